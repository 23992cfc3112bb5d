// A damaged fan table never gives the single-flow program's documents a
// wrong article: the fan's row gone from its table, or its code no article
// code, refuses the documents from the offer dialog with a message naming
// the article and the database file, and neither the PDF nor the CSV file
// is written.
#include "series/singleflow/DetailWindows.h"
#include "series/singleflow/SelectionState.h"
#include "series/singleflow/print/FanOffer.h"
#include "tests/series/singleflow/HamoraDocuments.h"
#include "tests/support/ProgramTree.h"

#include "framework/DM1.h"
#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "framework/dialogs/DocumentOutput.h"
#include "framework/dialogs/OfferDialog.h"

#include <QDir>
#include <QLineEdit>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace singleflow;

namespace {

// Plays the offer dialog for `w` (all documents, PDF, the CSV file asked
// for) into `folder`; gives what the program told.
QStringList PlayOffer(TFrm_Detail& w, const QString& folder)
{
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString pdf = folder + "/fan documents.pdf";
    const SaveFileQuestion save =
        SetSaveFileQuestion([&pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; });
    const ViewerCheck viewer = SetViewerCheck([](const QString&) { return false; });
    const auto previous = controls::Form::SetModalHandler([](controls::Form& f) {
        if (auto* d = qobject_cast<TFrm_Offert_a*>(&f)) {
            d->Activate();
            d->wwRadioGroup1->SetItemIndex(3);
            d->Edit1->setText("Fan Buyers Ltd");
            d->BitBtn2Click();
        }
        return static_cast<int>(controls::mrOk);
    });
    controls::MessageRecorder messages;
    OpenFanDocuments(w);
    controls::Form::SetModalHandler(previous);
    SetSaveFileQuestion(save);
    SetViewerCheck(viewer);
    return messages.Texts();
}

}  // namespace

TEST_F(HamoraDocuments, ADamagedFanRowRefusesTheDocumentsNamingTheArticleAndTheFile)
{
    InstallFanDocumentOutput();
    ProgramTree::User().WriteString("Commun\\User", "Add_CSV_file", "1");
    const struct {
        const char* name;
        bool ac;
        const char* sql;    // the fan's code bound
        bool beforeRating;  // the damage is in the table the rating reads
        const char* named;  // empty: the fan's code
    } cases[] = {
        {"good data", true, "", false, nullptr},
        {"AC fan row missing", true, "DELETE FROM Fan_ac WHERE CODEID = ?", false, ""},
        {"EC fan row missing", false, "DELETE FROM Fan_ecm WHERE CODEID = ?", false, ""},
        {"AC code that is no code", true, "UPDATE Fan_ac SET CODEID = 'HA 10;01' WHERE CODEID = ?", true,
         "HA 10;01"},
        {"EC code that is no code", false, "UPDATE Fan_ecm SET CODEID = 'HE 10;01' WHERE CODEID = ?", true,
         "HE 10;01"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSqlDatabase shared = tree.dm->SharedDb();
        ASSERT_TRUE(shared.transaction());
        const auto damage = [&](const QString& code) {
            QSqlQuery q(shared);
            ASSERT_TRUE(q.prepare(c.sql));
            q.addBindValue(code);
            ASSERT_TRUE(q.exec());
            ASSERT_EQ(q.numRowsAffected(), 1);
        };
        // The first candidate of a rating, to learn the fan's code.
        QString code = Rated(c.ac, "600", "200").Code();
        if (c.beforeRating)
            damage(code);
        std::unique_ptr<TFrm_Detail> w = Opened(c.ac, "600", "200");
        if (!c.beforeRating && *c.sql)
            damage(code);
        code = w->codeid;

        const QString folder = tree.root.file(QString("offers%1").arg(++n));
        const QStringList messages = PlayOffer(*w, folder);
        if (!c.named) {
            EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2) << messages.join('\n').toStdString();
        } else {
            ASSERT_FALSE(messages.isEmpty());
            const QString named = *c.named ? QString(c.named) : code;
            EXPECT_TRUE(messages.front().contains(named)) << messages.front().toStdString();
            EXPECT_TRUE(messages.front().contains(shared.databaseName())) << messages.front().toStdString();
            EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
        w.reset();
        ASSERT_TRUE(shared.rollback());
    }
}
