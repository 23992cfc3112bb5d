// The single-flow program in CRM mode: the fan's documents archived from the
// CRM offer dialog, with the PDF in the archive folder and its two rows, the
// dialog reduced to what a fan's pages print.
#include "framework/controls/CheckBox.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "framework/crm/CrmArchive.h"
#include "framework/crm/CrmConnection.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/DM1.h"
#include "programs/Hamora/Profile.h"
#include "series/singleflow/DetailWindows.h"
#include "series/singleflow/SelectionState.h"
#include "series/singleflow/SelectionWindows.h"
#include "series/singleflow/print/FanArchive.h"
#include "series/singleflow/print/FanOffer.h"
#include "tests/framework/crm/CrmDatabase.h"
#include "tests/framework/offer/OfferFakes.h"
#include "tests/support/ProgramTree.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace singleflow;
using fanunits::FanKind;

namespace {

// Each test starts with its own program tree, a CRM set up by UseTestCrm and an open detail window
// for one selected AC fan. A test drives the CRM dialog through Offer and then checks what was
// stored through Rows.
class HamoraCrm : public ::testing::Test {
protected:
    ProgramTree tree{profiles::Hamora()};
    // Must stay declared after tree, because members are initialised in declaration order and this
    // one reads tree.root.
    QString archive = tree.root.file("archive");
    // Declared last so that the window is destroyed before the program tree it was opened on.
    std::unique_ptr<TFrm_Detail_AC> detail;

    void SetUp() override
    {
        UseTestCrm(tree.root.path(), archive);
        QStringList problems;
        fanunits::FanData fans = fanunits::LoadSingleFlowFanData(tree.dm->SharedDb(), FanKind::AC, problems);
        TFrm_Choix_AC choice(fans);
        choice.show();
        choice.Refresh();
        choice.Edit1->setText("600");
        choice.Edit2->setText("200");
        // The timer handler is called by hand, so the selection for 600 and 200 does not wait for
        // the event loop.
        choice.Timer1Timer();
        State().FanKind = "AC";
        detail = std::make_unique<TFrm_Detail_AC>();
        // The first fan of the selection is taken, so the values typed above must yield at least
        // one.
        detail->codeid = State().AC_fans.at(0).id;
        detail->Tnumb = State().AC_fans.at(0).test;
        detail->show();
        detail->Refresh();
    }

    // Opens the offer road of the detail window; `play` acts in the dialog.
    void Offer(const std::function<void(TFrm_VMGsql&)>& play)
    {
        // The handler has to be in place before OpenFanDocuments runs, since it stands in for the
        // user while the dialog is modal. It is scoped to this call, so each Offer brings its own
        // `play`.
        controls::ScopedModalHandler handler([&](controls::Form& f) -> int {
            auto* dlg = dynamic_cast<TFrm_VMGsql*>(&f);
            if (!dlg) {
                // ADD_FAILURE is used because a fatal ASSERT cannot be placed in a lambda that
                // returns a value. Returning mrCancel then lets the unexpected form close.
                ADD_FAILURE() << "not the CRM dialog: " << f.objectName().toStdString();
                return controls::mrCancel;
            }
            dlg->Activate();
            play(*dlg);
            return dlg->ModalResult();
        });
        OpenFanDocuments(*detail);
    }

    // Reads the rows that carry a file name, ordered by the table's first column. The table name
    // is concatenated because SQL cannot bind it, so pass literals only. A failed query returns an
    // empty list but also fails the test, so an isEmpty check cannot hide it.
    static QList<QSqlRecord> Rows(const QString& table)
    {
        // Declared before the query, so the query is destroyed first and the connection last.
        crm::Connection c;
        QSqlQuery q(c.Crm());
        EXPECT_TRUE(q.exec("SELECT *, typeof(CreationDate) AS dateType FROM " + table +
                           " WHERE eFileName IS NOT NULL ORDER BY 1"));
        QList<QSqlRecord> rows;
        while (q.next())
            rows << q.record();
        return rows;
    }
};

}  // namespace

TEST(FanArchiveTypes, OneTypePerDocumentChoice)
{
    // The order matters as well as the texts: the tests below pick by radio index, where 0
    // archives as "Fiche technique", 2 as "Plan" and 3 as "Tout".
    EXPECT_EQ(FanArchiveDocumentTypes(), (QStringList{"Fiche technique", "Niveau sonore", "Plan", "Tout"}));
}

TEST_F(HamoraCrm, ThePdfButtonArchivesTheChosenDocumentWithBothRows)
{
    controls::MessageRecorder messages;
    OfferFakes fakes;
    InstallFanDocumentOutput();
    const QDateTime clock(QDate(2026, 3, 5), QTime(14, 7, 9));
    bool compact = false;
    Offer([&](TFrm_VMGsql& d) {
        // The layout can only be read while the dialog is open, so it is gathered into one flag
        // here and checked after Offer returns.
        compact = d.SpeedButton3->isHidden() && d.LabelDelaiMin->isHidden() && d.Edit5->isHidden()
                  && d.wwRadioGroup1->ItemCount() == 4 && d.wwRadioGroup1->ItemEnabled(1) && d.width() == 574
                  && d.height() == 379 && d.wwCheckBox1->Checked() && d.Edit1->geometry().bottom() < 379;
        // Set before the button is clicked, because both the file name and CreationDate are
        // expected to carry this time.
        d.Clock = [clock] { return clock; };
        d.JvDBLookupCombo1->SetKeyValue("2");
        // The close-up handler is called by hand after the key is set, as if the user had picked
        // the entry. Key "2" is expected back as CustNo 2 in both rows.
        d.JvDBLookupCombo1CloseUp();
        d.Edit3->setText("Kitchen extract");
        d.wwRadioGroup1->SetItemIndex(3);
        d.BitBtn2Click();
    });
    EXPECT_TRUE(compact);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();

    // Year to second without separators, then the user name: 5 March 2026 at 14:07:09 gives
    // 20260305140709.
    const QString name = "20260305140709" + crm::NomUtilisateur() + ".pdf";
    const QString pdf = archive + "/" + name;
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    info.start("pdfinfo", {pdf});
    // Needs pdfinfo on the machine; if it cannot start, the wait returns false and the test stops
    // here.
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+3\\n")));
    EXPECT_EQ(fakes.shell, QStringList{"start xdg-open | " + pdf});

    const QString designation = detail->Label("Label19")->text();
    ASSERT_FALSE(designation.isEmpty());
    const QList<QSqlRecord> docs = Rows("TeFile01");
    const QList<QSqlRecord> history = Rows("HsVMGSoftSelection01");
    ASSERT_EQ(docs.size(), 1);
    ASSERT_EQ(history.size(), 1);
    for (const QSqlRecord& r : {docs[0], history[0]}) {
        EXPECT_EQ(r.value("DocumentType").toString(), "Tout");
        EXPECT_EQ(r.value("Modele").toString(), designation);
        EXPECT_EQ(r.value("eFileName").toString(), name);
        EXPECT_EQ(r.value("CustNo").toInt(), 2);
        EXPECT_EQ(r.value("ContactNo").toInt(), 0);
        EXPECT_EQ(r.value("Concern").toString(), "Kitchen extract");
        EXPECT_EQ(r.value("PaymentTerms").toString(), "");
        EXPECT_EQ(r.value("Comments").toString(), "");
        EXPECT_DOUBLE_EQ(r.value("TotalNetCost").toDouble(), 0.0);
        // The date is a date, not the text of a locale.
        EXPECT_EQ(r.value("CreationDate").toDateTime(), clock);
        // typeof yields the text "null" for an SQL NULL, which shows that a value was really
        // stored.
        EXPECT_NE(r.value("dateType").toString(), "null");
    }
    // Both rows must share one eFileNo, which ties the history entry to its document.
    EXPECT_EQ(history[0].value("eFileNo"), docs[0].value("eFileNo"));
}

TEST_F(HamoraCrm, TwoArchivesInOneSecondKeepTwoFiles)
{
    controls::MessageRecorder messages;
    OfferFakes fakes;
    InstallFanDocumentOutput();
    const QDateTime clock(QDate(2026, 3, 5), QTime(9, 0, 0));
    // The same fixed second is used for both archives, so their names collide and the second is
    // expected to get the suffix _2.
    for (int item : {0, 2})
        Offer([&](TFrm_VMGsql& d) {
            d.Clock = [clock] { return clock; };
            d.wwRadioGroup1->SetItemIndex(item);
            d.BitBtn2Click();
        });
    const QString base = "20260305090000" + crm::NomUtilisateur();
    const QList<QSqlRecord> docs = Rows("TeFile01");
    ASSERT_EQ(docs.size(), 2);
    EXPECT_EQ(docs[0].value("eFileName").toString(), base + ".pdf");
    EXPECT_EQ(docs[0].value("DocumentType").toString(), "Fiche technique");
    EXPECT_EQ(docs[1].value("eFileName").toString(), base + "_2.pdf");
    EXPECT_EQ(docs[1].value("DocumentType").toString(), "Plan");
    // QFileInfo gives size 0 for a file that does not exist, so this checks presence and content
    // together.
    for (const QString& file : {base + ".pdf", base + "_2.pdf"})
        EXPECT_GT(QFileInfo(archive + "/" + file).size(), 0) << file.toStdString();
}

TEST_F(HamoraCrm, WithoutArchiveOrArchiveFolderNoRowIsWritten)
{
    controls::MessageRecorder messages;
    OfferFakes fakes;
    InstallFanDocumentOutput();

    // The archive box cleared: the PDF button writes the file the user names.
    const QString chosen = tree.root.file("fan.pdf");
    fakes.saveAnswer = chosen;
    Offer([&](TFrm_VMGsql& d) {
        // The box starts checked, as the first test shows, so it has to be cleared to reach the
        // save dialog.
        d.wwCheckBox1->SetChecked(false);
        d.BitBtn2Click();
    });
    EXPECT_EQ(fakes.saveAsked, 1);
    EXPECT_GT(QFileInfo(chosen).size(), 0);

    // No archive folder: refused with a message, nothing written to the root.
    platform::SettingsStore::User().WriteString(settingkeys::kCrm, "DossierPdfPath", "");
    int result = -1;
    Offer([&](TFrm_VMGsql& d) {
        d.BitBtn2Click();
        result = d.ModalResult();
    });
    EXPECT_NE(result, controls::mrOk);
    // Exactly one message for the whole test: the save to a chosen file stays silent and only the
    // refusal speaks.
    ASSERT_EQ(messages.Texts().size(), 1);
    // These last checks cover both halves, since neither attempt may leave a row or an archived
    // file.
    EXPECT_TRUE(Rows("TeFile01").isEmpty());
    EXPECT_TRUE(Rows("HsVMGSoftSelection01").isEmpty());
    EXPECT_TRUE(QDir(archive).entryList(QDir::Files).isEmpty());
}
