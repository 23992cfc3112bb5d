// The Tovira offer end to end on the built data set: the document as the
// offer dialog's PDF button writes it, with the Tovira blocks in its
// technical and price sections and a page total that counts its pages, and
// the CRM dialog of the program, which archives every document.
#include "series/zh_tovira/print/ToviraOffer.h"
#include "series/zh_tovira/print/ToviraBlocks.h"

#include "tests/framework/crm/CrmDatabase.h"
#include "tests/framework/offer/OfferFakes.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/series/zh_tovira/OfferPages.h"
#include "tests/support/ProgramTree.h"

#include "series/plafo/MainState.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/OrvexZHYK/Wiring.h"
#include "programs/ToviraQV/Profile.h"
#include "series/zh_tovira/StartWindow.h"
#include "series/zh_tovira/ToviraWindow.h"
#include "series/zh_tovira/config/Tovira.h"

#include "framework/DM1.h"
#include "framework/controls/CheckBox.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/RadioGroup.h"
#include "framework/controls/MessageDlg.h"
#include "framework/crm/CrmArchive.h"
#include "framework/crm/CrmConnection.h"
#include "framework/numbers/Numbers.h"
#include "printing/blocks/CertificateBlocks.h"
#include "framework/dialogs/CrmOfferDialog.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

class ToviraOffer : public ::testing::Test {
protected:
    ToviraOffer()
    {
        plafo::Main() = plafo::MainState{};
        menu->show();
        menu->Edit1->setText("800");
        menu->Edit4->setText("800");
        menu->SpeedButton450MouseMove(menu->PictureButton());
        window = std::make_unique<zh::tovira::TFrm_Main>(*DM1, *menu);
        window->show();
        DM1->FanPulsion = Fan("800", "140", "150", "20", "160");
        DM1->FanExtraction = Fan("800", "130", "150", "30", "150");
        previousFactory = SetOfferPrintFormFactory({});
        zh::ConnectOffer(true);
    }
    ~ToviraOffer() override
    {
        zh::SetOfferDialog({});
        SetOfferPrintFormFactory(previousFactory);
        window.reset();
        plafo::Main() = plafo::MainState{};
    }

    // The offer of the open configuration as the PDF `name`, with or
    // without the ecodesign pages, and its CSV pair beside `csv` when given.
    QString PrintOffer(const QString& name, bool LOT6, const QString& csv = {}, bool PEB = false)
    {
        const zh::print::ConfigurationSource previous =
            zh::print::SetConfigurationSource([this] { return &window->Model(); });
        const QString pdf = tree.root.file(name);
        {
            std::unique_ptr<OfferPrintForm> form = CreateOfferPrintForm();
            form->SetPdfChannel(pdf, false);
            form->PrintOffreHRplPDF("Offre", 0, PEB, false, LOT6, false);
            if (!csv.isEmpty())
                form->ExportOffreCSV(csv);
        }
        zh::print::SetConfigurationSource(previous);
        return pdf;
    }
    QString OfferText(bool LOT6) { return Text(PrintOffer("offer.pdf", LOT6)); }

    ProgramTree tree{profiles::ToviraQV()};
    controls::MessageRecorder messages;
    std::unique_ptr<plafo::TFrm_Menu> menu = zh::tovira::MakeStartWindow();
    std::unique_ptr<zh::tovira::TFrm_Main> window;
    OfferPrintFormFactory previousFactory;
};

TEST_F(ToviraOffer, TheOfferPrintsTheToviraBlocksAndCountsItsPages)
{
    if (!HasTools({"pdfinfo", "pdftotext"}))
        GTEST_SKIP() << "poppler tools missing";
    const QString pdf = PrintOffer("tovira.pdf", false, tree.root.file("tovira"));
    const int pages = Pages(pdf);
    ASSERT_GT(pages, 2);
    const QString text = Text(pdf);
    EXPECT_EQ(PageTotals(text), QSet<int>{pages});
    EXPECT_TRUE(text.contains(DM1->Txt("txt0451")));  // measured sound level
    EXPECT_TRUE(text.contains("IG 1"));               // Tovira production block
    EXPECT_TRUE(text.contains("Printed by"));         // plan page
    // The post-heater block gives the heater's power and its supply.
    EXPECT_TRUE(text.contains(QRegularExpression(DM1->Txt("txt0536") + " :\\s+1,5 kW"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(DM1->Txt("txt0331") + " :\\s+230 V - 1~ - 50 Hz")));
    EXPECT_TRUE(QFile::exists(tree.root.file("tovira_IdBase.csv")));
}

// The level is read at the start window's supply flow, whatever flow the
// supply fan record holds; the data set measures every flow the start
// window takes.
TEST_F(ToviraOffer, TheMeasuredLevelIsReadAtTheStartWindowsSupplyFlow)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler tools missing";
    DM1->FanPulsion = Fan("1250", "140", "150", "20", "160");  // outside the measured range
    ASSERT_EQ(window->Model().supplyFlow, "800");
    const QVector<PlotPoint> points =
        zh::tovira::MeasuredNoisePoints(DM1->SeriesDb(), "ToviraQV", window->Model().modele);
    const std::optional<float> level = zh::tovira::MeasuredLevel(points, 800);
    ASSERT_TRUE(level);
    const QString text = OfferText(false);
    EXPECT_TRUE(text.contains(num::Fixed(*level, 5, 1))) << text.toStdString();

    zh::ConfigModel model;
    for (const auto& [flow, expected] : {std::pair{"", -1.0f}, {"abc", -1.0f}, {"1000", 1000.0f}}) {
        model.supplyFlow = flow;
        EXPECT_EQ(zh::print::MeasuredNoiseFlow(model), expected) << flow;
    }
    for (const zh::tovira::Version& v : zh::tovira::Versions()) {
        const QVector<PlotPoint> measured = zh::tovira::MeasuredNoisePoints(DM1->SeriesDb(), "ToviraQV", v.modelCode);
        for (float q : {150.0f, 1000.0f, static_cast<float>(profiles::ToviraQV().flowLimit)})
            EXPECT_TRUE(zh::tovira::MeasuredLevel(measured, q)) << v.modelCode << q;
    }
}

// The ecodesign page prints the row of the version's type, not one of the
// unit's article code; every version has its row in the data set.
TEST_F(ToviraOffer, TheEcodesignPageTakesTheRowOfTheVersionsType)
{
    for (const zh::tovira::Version& v : zh::tovira::Versions())
        EXPECT_TRUE(printing::CertificateRow::SelectBy(*DM1, "CertifLOT6", "TYPEHR",
                                                       zh::print::CertificateType(v.modelCode))
                        .Found())
            << v.modelCode;
    EXPECT_EQ(zh::print::CertificateType("UMA 1000 VDI"), "Tovira QV UMA 1000 VDI");
    EXPECT_TRUE(zh::print::CertificateType("2000").isEmpty());

    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler tools missing";
    window->wwRadioGroupUMA->SetItemIndex(3);
    QSqlQuery q(DM1->SeriesDb());
    // Rows no article code finds, one of them marked.
    ASSERT_TRUE(q.exec("UPDATE CertifLOT6 SET CODEID = 'K' || CODEID"));
    ASSERT_TRUE(q.exec("UPDATE CertifLOT6 SET RENDTHERM = '77,7' WHERE TYPEHR = 'Tovira QV UMA 1000 VDI'"));
    const QString text = OfferText(true);
    EXPECT_TRUE(text.contains(DM1->Txt("txt0724")));
    EXPECT_TRUE(text.contains("77,7")) << text.toStdString();
}

// Every unit of the data set has its energy-performance row, so the EPB
// sheet an offer may add states the unit's figures, not empty cells.
TEST_F(ToviraOffer, TheEnergyPerformanceSheetHasTheUnitsFigures)
{
    QSqlQuery q(DM1->SeriesDb());
    ASSERT_TRUE(q.exec("SELECT CODEID FROM CertifLOT6"));
    int units = 0;
    while (q.next()) {
        ++units;
        EXPECT_TRUE(printing::CertificateRow::Select(*DM1, "CertifPEB", q.value(0).toString()).Found())
            << q.value(0).toString().toStdString();
    }
    EXPECT_GT(units, 0);
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler tools missing";
    const QString text = Text(PrintOffer("peb.pdf", false, {}, true));
    EXPECT_TRUE(text.contains(DM1->Txt("txt0673"))) << text.toStdString();
    for (const char* figure : {"2 x 210 W", "88,7", "84,4"})
        EXPECT_TRUE(text.contains(figure)) << figure;
}

TEST_F(ToviraOffer, TheCrmDialogArchivesEveryDocumentWithTheVersionsName)
{
    window->wwRadioGroupUMA->SetItemIndex(3);
    ASSERT_EQ(window->Model().modele, "UMA 1000 VDI");
    UseTestCrm(tree.root.path(), tree.root.file("archive"));
    OfferFakes fakes;
    zh::ConnectOffer(true);  // the real printing, in place of the fakes' recording form
    plafo::Main().FanPulsionChoisi = plafo::Main().FanExtractionChoisi = true;
    DM1->OptionsChosen = true;
    const QDateTime clock(QDate(2024, 3, 5), QTime(14, 7, 9));
    bool archiveBoxShown = true;
    bool archived = false;
    controls::ScopedModalHandler handler([&](controls::Form& f) -> int {
        auto* dlg = dynamic_cast<TFrm_VMGsql*>(&f);
        if (!dlg)
            return controls::mrCancel;
        dlg->Clock = [clock] { return clock; };
        archiveBoxShown = dlg->wwCheckBox1->isVisible();
        archived = dlg->wwCheckBox1->Checked();
        dlg->BitBtn2Click();
        return dlg->ModalResult();
    });
    window->BitBtnWithColor1Click();

    EXPECT_FALSE(archiveBoxShown);
    EXPECT_TRUE(archived);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    ASSERT_TRUE(QFile::exists(tree.root.file("archive/20240305140709" + crm::NomUtilisateur() + ".pdf")));
    crm::Connection c;
    QSqlQuery q(c.Crm());
    ASSERT_TRUE(q.exec("SELECT Modele FROM TeFile01 WHERE eFileName IS NOT NULL"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Tovira QV " + window->Model().modele);
}

}  // namespace

// The article drawing's page of the offer writes the drawing's captions in
// the user's language, as the program's windows do, also when the offer
// is printed on its own.
TEST_F(ToviraOffer, TheDrawingPageWritesItsCaptionsInTheUsersLanguage)
{
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        DM1->RereadLanguage();
        const QString text = Text(PrintOffer("offer.pdf", false));
        EXPECT_FALSE(text.contains("{txt"));
        for (const char* key : {"txt2205", "txt2206", "txt2208"})
            EXPECT_TRUE(text.contains(DM1->Txt(key))) << key;
    }
}

// The post-heater block describes the heater under its own code "KWout",
// the text its page test counts, not the Plafo series' "KWoutExt".
TEST_F(ToviraOffer, TheHeaterBlockPrintsTheDescriptionOfItsOwnCode)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler tools missing";
    const QString own = DM1->Text(TextFamily::Description, "KWout").section("\n", 0, 0);
    ASSERT_FALSE(own.isEmpty());
    const QString text = OfferText(false).simplified();
    EXPECT_TRUE(text.contains(own.simplified())) << text.toStdString();
    const QString plafo = DM1->Text(TextFamily::Description, "KWoutExt").section("\n", 0, 0);
    ASSERT_FALSE(plafo.isEmpty());
    EXPECT_FALSE(text.contains(plafo.simplified())) << text.toStdString();
}

// The drawing page's line naming the program starts at x 110 (11 mm).
TEST_F(ToviraOffer, TheDrawingPagesFooterStartsAt110)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler tools missing";
    const QString pdf = PrintOffer("plan.pdf", false);
    const QString bbox = QString::fromUtf8(RunTool("pdftotext", {"-bbox", pdf, "-"}).value_or(""));
    const QRegularExpressionMatch m =
        QRegularExpression(R"re(<word xMin="([0-9.]+)"[^>]*>Printed</word>)re").match(bbox);
    ASSERT_TRUE(m.hasMatch()) << bbox.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 11.0 / 25.4 * 72, 0.6);
}

// The header's unit box names the program and the model with its weight.
TEST_F(ToviraOffer, TheHeaderNamesTheProgramAndTheModel)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler tools missing";
    const QString text = OfferText(false).simplified();
    const QString unit = DM1->Txt("txt0712") + " " + window->Model().modele + " (" + DM1->Txt("txt0023") + ": ";
    EXPECT_TRUE(text.contains(unit)) << unit.toStdString() << "\n" << text.toStdString();
}
