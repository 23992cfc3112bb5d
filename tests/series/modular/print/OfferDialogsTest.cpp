// The offer dialogs of the modular programs with the modular driver behind
// them: the four documents written as PDF, the CRM archive's rows of each
// kind in the customer database (SQLite), the shortest delivery time of the
// unit's lines, the header as the next dialog reads it back, and the
// catalogue edition's documentation copy.
#include "tests/framework/crm/CrmDatabase.h"
#include "tests/framework/offer/OfferFakes.h"
#include "tests/support/ProgramTree.h"

#include "catalogue/kit/offer/OfferRoad.h"
#include "framework/controls/Controls.h"
#include "framework/controls/RadioGroup.h"
#include "framework/crm/CrmArchive.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/platform/SettingsKeys.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/Kelto/Profile.h"
#include "programs/OrvexKeltocata/Profile.h"
#include "series/modular/print/OfferWiring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace modular;
using namespace modular::print;

namespace {

// A unit of a fan section, a coil and a damper with their delivery times.
ModularUnit Unit(bool catalogue)
{
    ModularUnit unit;
    unit.model = catalogue ? "Orvex Kelto U3" : "Kelto U3";
    unit.flowM3h = "3600";
    unit.flowLS = "1000";
    unit.catalogue = catalogue;
    Assembly& a = unit.assembly;
    // The middle delay is no number on purpose, so the delivery time has to be found among 3 and
    // 6.
    const QStringList sings{"ZOV", "KYR 7-4+", "CT"}, delays{"3", "x", "6"};
    for (int p = 1; p <= 3; ++p) {
        // Price lines count from 1 while the two lists count from 0, hence the p - 1 below.
        MyPrix& m = a.TabPrix[static_cast<size_t>(p)];
        m.sing = sings[p - 1];
        m.codeid = QString::number(410000 + p);
        m.libelle = "/" + m.sing;
        // The details come out as "-ZOV", "-KYR" and "-CT"; left(3) drops the size from "KYR
        // 7-4+". The archive test expects them joined behind the model name.
        m.detail = "-" + m.sing.left(3);
        m.prix = "100";
        m.monte = "0";
        m.delaimin = delays[p - 1];
    }
    a.NbPrix = 3;
    // Set by hand to three lines of 100 each; a change to the prices above has to be carried over
    // here.
    a.TotalOffre = 300;
    return unit;
}

// Gives the unit's price grid as plain rows of text, the form in which the CRM dialog receives its
// price detail. It goes through the global DM1, so it may only run while a program tree is alive.
QVector<QStringList> Detail(const ModularUnit& unit)
{
    const ModularOffer offer(*DM1, unit);
    const offer::PriceGrid grid = offer.UnitGrid();
    QVector<QStringList> rows;
    for (int r = 0; r < grid.RowCount(); ++r)
        rows.push_back(grid.Row(r));
    return rows;
}

// Shared ground of the dialog tests. The tree is declared first and therefore destroyed last,
// after the fakes, the message recorder and the unit.
class ModularOfferDialogs : public ::testing::Test {
protected:
    explicit ModularOfferDialogs(const ProgramProfile& profile = profiles::Kelto()) : tree(profile) {}

    ProgramTree tree;
    OfferFakes fakes;
    controls::MessageRecorder messages;
    ModularUnit unit = Unit(false);
    UnitSource previous;

    void SetUp() override
    {
        // The real driver behind the dialogs, on the unit of the test.
        InstallImpressionsOutput(ModularOfferDriver, ModularOfferCsv);
        // The source copies the unit at each call, so a test can change it after SetUp and the
        // next document shows the change. The former source is kept for TearDown.
        previous = SetUnitSource([this]() -> std::optional<ModularUnit> { return unit; });
    }
    // The installed source holds a pointer to this fixture; left in place, it would be called on a
    // destroyed object by a later test.
    void TearDown() override { SetUnitSource(previous); }

    QString File(const QString& name) const { return tree.root.file(name); }
};

class ModularCrm : public ModularOfferDialogs {
protected:
    // A fixed time makes all documents of a test fall in the same second, which puts the
    // uniqueness of the archive's file names to the proof.
    const QDateTime clock{QDate(2024, 4, 3), QTime(14, 5, 9)};

    void SetUp() override
    {
        // The base class installs the driver and the unit source first; then the CRM is pointed at
        // a database and an archive folder inside the test's own tree.
        ModularOfferDialogs::SetUp();
        UseTestCrm(tree.root.path(), File("archive"));
    }

    // Opens a new dialog on the unit as it is now. Clock, price detail and header are set before
    // show(), so the dialog appears with its data in place.
    std::unique_ptr<TFrm_VMGsql> Dialog()
    {
        auto dlg = std::make_unique<TFrm_VMGsql>();
        dlg->Clock = [this] { return clock; };
        dlg->SetPriceDetail(Detail(unit));
        PrepareModularOfferDialog(*dlg, unit);
        dlg->show();
        return dlg;
    }

};

TEST_F(ModularCrm, EveryKindIsArchivedAsAPdfWithItsTypeTheUnitAndItsNetCost)
{
    struct Case {
        // The kind is the index of the choice in the dialog's radio group.
        int kind;
        QString type;
        double total;
    };
    // Gross 1000, quantity 2, discount 10: only the offer carries an amount.
    const std::vector<Case> cases{
        {0, "Offre de prix", 1800.0}, {1, "Fiche technique", 0.0}, {2, "Bon de commande", 0.0}, {3, "Plan", 0.0}};
    // All four documents are written first and the tables read afterwards, so row i of each table
    // belongs to case i. The offer's amount is 1000 × 2 = 2000, less 10 percent, which is 1800.
    for (const Case& c : cases) {
        auto dlg = Dialog();
        dlg->Edit5->setText("1000");
        dlg->Edit8->setText("2");
        dlg->Edit6->setText("10");
        dlg->wwRadioGroup1->SetItemIndex(c.kind);
        dlg->BitBtn2Click();
        EXPECT_TRUE(messages.Texts().isEmpty()) << qPrintable(messages.Texts().join("\n"));
    }
    const std::vector<QSqlRecord> files = ArchivedRows("TeFile01");
    const std::vector<QSqlRecord> history = ArchivedRows("HsVMGSoftSelection01");
    // The loop below indexes both tables by case, so a wrong row count has to stop the test here.
    ASSERT_EQ(files.size(), cases.size());
    ASSERT_EQ(history.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].type.toStdString());
        // The file table and the history table carry the same type, model text and amount, so one
        // set of checks serves both.
        for (const QSqlRecord& r : {files[i], history[i]}) {
            EXPECT_EQ(r.value("DocumentType").toString(), cases[i].type);
            EXPECT_EQ(r.value("Modele").toString(), QString::fromUtf8("Kelto U3-ZOV-KYR-CT - (3600 m³/h)"));
            EXPECT_DOUBLE_EQ(r.value("TotalNetCost").toDouble(), cases[i].total);
        }
        // The document itself, drawn by the modular driver.
        const QString pdf = File("archive/" + files[i].value("eFileName").toString());
        QFile in(pdf);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << pdf.toStdString();
        // The first five bytes are the signature of a PDF, which shows that a document was written
        // and not just an empty file created.
        EXPECT_TRUE(in.read(5) == "%PDF-");
    }
    // Four documents in the same second keep four files.
    EXPECT_EQ(QDir(File("archive")).entryList({"*.pdf"}).size(), 4);
}

TEST_F(ModularCrm, TheShortestDeliveryTimeIsTheLargestWholeNumberOfWeeksOfTheUnitsLines)
{
    // Each call builds a new dialog, because the label is read from one prepared after the unit
    // was changed.
    const auto label = [this] {
        auto dlg = Dialog();
        return dlg->LabelDelaiMin->text();
    };
    // Of "3", "x" and "6" the largest whole number wins: the unit is ready only when its slowest
    // line is.
    EXPECT_EQ(label(), QString::fromUtf8(" Délai minimum (semaines) : 6"));
    // A line that is no whole number counts nothing.
    unit.assembly.TabPrix[3].delaimin = "6,5";
    EXPECT_EQ(label(), QString::fromUtf8(" Délai minimum (semaines) : 3"));
    // No line of a week or more.
    for (int p = 1; p <= 3; ++p)
        unit.assembly.TabPrix[static_cast<size_t>(p)].delaimin = p == 1 ? "0" : "";
    // With no usable number of weeks the caption ends in "s" in place of a figure.
    EXPECT_EQ(label(), QString::fromUtf8(" Délai minimum (semaines) : s"));
}

TEST_F(ModularCrm, TheHeaderTheCrmDialogStoresIsReadBackByThePlainDialog)
{
    {
        auto dlg = Dialog();
        // The customer is chosen by key, yet the plain dialog shows a name. That name holds an
        // apostrophe and an ampersand, so the test also proves that both survive the way through
        // the database.
        dlg->JvDBLookupCombo1->SetKeyValue("2");
        dlg->Edit3->setText("School");
        dlg->Edit4->setText("Ref 7");
        dlg->Edit6->setText("12");
        dlg->Edit7->setText("1 month");
        dlg->Edit8->setText("3");
        dlg->Edit9->setText("First line");
        dlg->BitBtn2Click();
        ASSERT_TRUE(messages.Texts().isEmpty()) << qPrintable(messages.Texts().join("\n"));
    }
    // The CRM dialog writes "Societe", "Concerne"...; the plain one reads
    // "societe", "concerne"...: the names match whatever their case.
    TFrm_Offert_a plain;
    // The CRM dialog is already destroyed at this point, so the values can only come from what it
    // stored.
    PrepareModularOfferDialog(plain, unit);
    plain.show();
    EXPECT_EQ(plain.Edit1->text(), "O'Brien & Sons");
    EXPECT_EQ(plain.Edit3->text(), "School");
    EXPECT_EQ(plain.Edit4->text(), "Ref 7");
    EXPECT_EQ(plain.Edit6->text(), "12");
    EXPECT_EQ(plain.Edit7->text(), "1 month");
    EXPECT_EQ(plain.Edit8->text(), "3");
    EXPECT_EQ(plain.Edit9->text(), "First line");
}

TEST_F(ModularOfferDialogs, ThePlainDialogWritesEveryKindAsPdfAndTheCsvPair)
{
    // The CSV export depends on this user setting; without it the check for the CSV file at the
    // end of the loop would have nothing to find.
    ProgramTree::User().WriteBool(settingkeys::kUser, settingkeys::kAddCsvFile, true);
    for (int kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        // Each kind writes to its own folder, so a file left by an earlier pass cannot satisfy the
        // checks of a later one.
        const QString pdf = File(QString("out%1/doc.pdf").arg(kind));
        QDir().mkpath(QFileInfo(pdf).path());
        // Stands in for the user's answer to the save dialog and has to be set before the button
        // is clicked.
        fakes.saveAnswer = pdf;
        TFrm_Offert_a dlg;
        PrepareModularOfferDialog(dlg, unit);
        // The count is asserted first because the last pass selects index 3.
        dlg.show();
        // The plan is the fourth choice; the ecodesign box stays hidden.
        ASSERT_EQ(dlg.wwRadioGroup1->ItemCount(), 4);
        EXPECT_EQ(dlg.wwRadioGroup1->ItemCaption(0), "Offer");
        EXPECT_EQ(dlg.windowTitle(), DM1->SeriesCaption());
        EXPECT_FALSE(dlg.wwCheckBoxLOT6->isVisible());
        dlg.wwRadioGroup1->SetItemIndex(kind);
        dlg.BitBtn2Click();
        EXPECT_TRUE(messages.Texts().isEmpty()) << qPrintable(messages.Texts().join("\n"));
        QFile in(pdf);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_TRUE(in.read(5) == "%PDF-");
        EXPECT_TRUE(QFileInfo::exists(File(QString("out%1/doc_IdBase.csv").arg(kind))));
    }
}

// The catalogue edition copies the documentation of its model, a file of
// the model before a general one and one of the user's language before
// one for every language.
class CatalogueOfferDialogs : public ModularOfferDialogs {
protected:
    // The tree is built in the base constructor, so the edition has to be chosen here; SetUp would
    // be too late.
    CatalogueOfferDialogs() : ModularOfferDialogs(profiles::OrvexKeltocata()) {}

    void SetUp() override
    {
        ModularOfferDialogs::SetUp();
        // Replaces the base fixture's unit. The installed source reads the member at each call and
        // therefore needs no second installation.
        unit = Unit(true);
    }
    // Writes one documentation file where the program looks for it, creating the folder when
    // needed. The ASSERT leaves only this helper, not the calling test, but still marks the test
    // as failed.
    void Documentation(const QString& name, const QByteArray& bytes)
    {
        const QString path = catalogue::DocumentationFolder(*tree.dm) + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(CatalogueOfferDialogs, ThePdfIsFollowedByTheModelsDocumentationInTheUsersLanguage)
{
    QSqlQuery q(tree.dm->SharedDb());
    // Rows delivered with the data set would compete with those of the test, so this program's
    // rows are cleared first.
    ASSERT_TRUE(q.exec("DELETE FROM Documentation WHERE PGM = 'OrvexKelto'"));
    ASSERT_TRUE(q.exec("INSERT INTO Documentation VALUES ('OrvexKelto', '', 0, 'all.pdf'), "
                       "('OrvexKelto', 'Orvex Kelto U3', 0, 'u3.pdf'), "
                       "('OrvexKelto', 'Orvex Kelto U3', 2, 'u3_fr.pdf'), "
                       "('OrvexKelto', 'Orvex Kelto U4', 1, 'u4_en.pdf')"));
    // Each file contains its own name, so the copy's content tells which one was picked.
    for (const char* name : {"all.pdf", "u3.pdf", "u3_fr.pdf", "u4_en.pdf"})
        Documentation(name, QByteArray("%PDF ") + name);
    struct Case {
        QString model;
        int langue;
        QByteArray copied;
    };
    // U3 in language 2 has its own file; in language 1 it falls back to u3.pdf, the model's file
    // for every language. U4 has only a file for language 1, so language 3 ends at the general
    // all.pdf.
    for (const Case& c : {Case{"Orvex Kelto U3", 2, "%PDF u3_fr.pdf"}, Case{"Orvex Kelto U3", 1, "%PDF u3.pdf"},
                          Case{"Orvex Kelto U4", 1, "%PDF u4_en.pdf"}, Case{"Orvex Kelto U4", 3, "%PDF all.pdf"}}) {
        SCOPED_TRACE((c.model + " " + QString::number(c.langue)).toStdString());
        ProgramTree::User().WriteInteger(settingkeys::kUser, settingkeys::kLanguageId, c.langue);
        unit.model = c.model;
        // The copy is called offer_Datasheet.pdf in each case, so a folder per case keeps the
        // results apart.
        const QString pdf = File(c.model + QString::number(c.langue) + "/offer.pdf");
        QDir().mkpath(QFileInfo(pdf).path());
        fakes.saveAnswer = pdf;
        TFrm_Offert_a dlg;
        PrepareModularOfferDialog(dlg, unit);
        dlg.show();
        dlg.BitBtn2Click();
        QFile copy(QFileInfo(pdf).path() + "/offer_Datasheet.pdf");
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), c.copied);
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << qPrintable(messages.Texts().join("\n"));
}

}  // namespace

// The catalogue edition reads its own option column: an article of the
// calculating program alone is not offered in it.
TEST(ModularOptionColumns, EachEditionListsTheArticlesOfItsOwnColumn)
{
    for (const bool catalogue : {false, true}) {
        SCOPED_TRACE(catalogue);
        // Each pass gets a new tree, so the update below starts from the unchanged data set.
        ProgramTree tree(catalogue ? profiles::OrvexKeltocata() : profiles::Kelto());
        QSqlQuery q(tree.dm->SharedDb());
        // Clears the article's entry in the catalogue edition's column only; the calculating
        // program must go on listing it.
        ASSERT_TRUE(q.exec("UPDATE listeoptions00 SET OrvexKelto = NULL WHERE ID = '020009'"));
        const QVector<OptionCatalogueRow> rows = OptionCatalogue(*tree.dm, "3");
        const auto has = [&rows](const char* id) {
            return std::any_of(rows.begin(), rows.end(), [id](const OptionCatalogueRow& r) { return r.id == id; });
        };
        // This article is expected in both editions, so an empty list cannot pass for a correctly
        // filtered one.
        EXPECT_TRUE(has("010007"));
        EXPECT_EQ(has("020009"), !catalogue);
    }
}
