// The Orvex ZH offer on the built data set: the fan block's arrangement and
// figures, the coil box's blocks, the ecodesign sheet when SFPint cannot be
// computed, and whole documents as the offer dialog's PDF button writes
// them (page totals against the pages, the CSV pair).
#include "series/zh_tovira/print/OrvexOffer.h"

#include "tests/framework/crm/CrmDatabase.h"
#include "tests/framework/offer/OfferFakes.h"
#include "tests/printing/BlockPage.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/series/zh_tovira/OfferPages.h"
#include "tests/support/ProgramTree.h"

#include "series/plafo/MainState.h"
#include "series/plafo/print/CertificatePages.h"
#include "series/plafo/print/UnitPages.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/OrvexZHYK/Profile.h"
#include "programs/OrvexZHYK/Wiring.h"
#include "series/zh_tovira/MainWindow.h"
#include "series/zh_tovira/calc/Layout.h"
#include "series/zh_tovira/StartWindow.h"

#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/crm/CrmArchive.h"
#include "framework/crm/CrmConnection.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/controls/CheckBox.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/MessageDlg.h"
#include "framework/exchanger/Exchanger.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace printing;

namespace {

using Kind = CanvasCall::Kind;
using a4::At;
using a4::Box;

// Each test starts with an open 1000 YK R window, both fan records filled and the Orvex offer
// installed as the print output. Blocks are drawn on the recording form and checked call by call;
// whole documents go through Print() and are read back from the PDF.
class OrvexOffer : public ::testing::Test {
protected:
    OrvexOffer() : tree(profiles::OrvexZHYK(), true), menu(zh::MakeStartWindow())
    {
        // The main state is global and outlives a test, so it is reset here and again in the
        // destructor.
        plafo::Main() = plafo::MainState{};
        menu->show();
        // The start window's fields must be filled before Open(), which passes them to the
        // exchanger calculation.
        menu->Edit1->setText("800");
        menu->Edit4->setText("800");
        window = Open("1000 YK R");
        DM1->FanPulsion = Fan("800", "120", "150", "30", "180");
        DM1->FanExtraction = Fan("800", "110", "150", "40", "170");
        // The source looks up the window at the moment it is asked, so a test that replaces the
        // window through Open() prints the new model without installing the source again.
        previousSource = zh::print::SetConfigurationSource([this] { return &window->Model(); });
        // Clearing the factory hands back the one in place; it has to be taken before the Orvex
        // output is installed, so that the destructor can restore the earlier state.
        previousFactory = SetOfferPrintFormFactory({});
        InstallImpressionsOutput(zh::print::OrvexOfferDriver, zh::print::OrvexOfferCsv);
        form.SetRecordingChannel();
    }
    // The configuration source goes first because it dereferences the window, which is released
    // right after it. The start window and the program tree, which the window was built on, are
    // destroyed only after this body, as members.
    ~OrvexOffer() override
    {
        SetOfferPrintFormFactory(previousFactory);
        zh::print::SetConfigurationSource(previousSource);
        window.reset();
        plafo::Main() = plafo::MainState{};
    }

    // The model is set and the exchanger calculated before the window is built. When the result is
    // assigned to the member, the old window still exists while the new one is constructed and is
    // destroyed afterwards.
    std::unique_ptr<zh::TFrm_Main> Open(const QString& key)
    {
        DM1->ModeleCourant = key;
        exchanger::CalculJKV(*DM1, menu->Edit1->text(), menu->Edit2->text(), menu->Edit3->text(), menu->Edit4->text(),
                             menu->Edit5->text(), menu->Edit6->text());
        auto w = std::make_unique<zh::TFrm_Main>(*DM1, *menu);
        w->show();
        return w;
    }

    // A document as the offer dialog's PDF button writes it, with its CSV pair.
    QString Print(int kind, bool LOT6, const QString& name)
    {
        const QString pdf = tree.root.path() + "/" + name + ".pdf";
        // A fresh form is used instead of the recording one, and the same form writes the CSV
        // after the PDF. The CSV call gets the base name without an extension; the tests read the
        // file back as name + "_IdBase.csv".
        std::unique_ptr<OfferPrintForm> f = CreateOfferPrintForm();
        f->SetPdfChannel(pdf, false);
        f->PrintOffreHRplPDF("Offre", kind, false, false, LOT6, true);
        f->ExportOffreCSV(tree.root.path() + "/" + name);
        return pdf;
    }

    // Expected captions are read from the data set by key, so the checks don't depend on the
    // wording.
    QString Txt(const char* key) const { return DM1->Txt(key); }

    // The tree has to stay the first member: the start window and the print form below are built
    // on its data and must be destroyed before it.
    ProgramTree tree;
    controls::MessageRecorder messages;
    std::unique_ptr<plafo::TFrm_Menu> menu;
    std::unique_ptr<zh::TFrm_Main> window;
    zh::print::ConfigurationSource previousSource;
    OfferPrintFormFactory previousFactory;
    TFrm_Impressions form{*DM1};
};

TEST_F(OrvexOffer, TheFanBlockPlacesModelCountAndSpecificFanPowerBesideTheTable)
{
    const zh::print::SeriesOffer offer(*DM1, window->Model(), zh::ComponentLayout());
    // The first three figures come back in the checks below: 94 is the frame's end below T, 20 the
    // offset of the model line and 44 that of the specific fan power.
    const plafo::print::FanBlockStyle style{94, 20, 44, 60, false};
    const RecordingCanvas& block =
        DrawOnFirstPage(form, [&] { plafo::print::PrintVentiloPDF(form, offer.offer, 100, style); });
    // T lies below the description, which takes 8 per line plus 8. With three lines it would be
    // 100 + 24 + 8 = 132, the frame would end at 226 and the next block start at 230.
    const int T = 100 + 8 * form.DescriptionLineCount("ZOV") + 8;
    EXPECT_EQ(block.Calls(Kind::Rectangle).front()->rect, Box(30, 100, 450, T + 94));
    EXPECT_EQ(form.LigneSuivante, T + 98);
    EXPECT_EQ(block.PositionOf(Txt("txt0279") + " :"), At(250, T + 20));
    EXPECT_EQ(block.PositionOf("K3G250"), At(340, T + 20));
    // The fan counts of the supply and the extract record are shown as a sum that is not worked
    // out.
    EXPECT_EQ(block.PositionOf("1 + 1"), At(340, T + 28));
    EXPECT_EQ(block.PositionOf(Txt("txt0847") + " :"), At(250, T + 44));
    // SFP = 180 × 3,6 / 800 + 170 × 3,6 / 800 = 1,575; the pressure share
    // of the supply fan (120 + 150) × 100 / 300.
    const CanvasCall* sfp = block.FindText("1,58");
    ASSERT_NE(sfp, nullptr);
    // The right edge is compared because the figure ends at x = 400, whatever its width.
    EXPECT_EQ(sfp->rect.x2, At(400, 0).x());
    // The 300 of the share is 120 + 150 plus the 30 still available, which gives 90,0.
    EXPECT_NE(block.FindText("90,0"), nullptr);
    // No sound panel in this block: the unit's sound block follows it.
    EXPECT_EQ(block.FindText(Txt("txt0500")), nullptr);
}

TEST_F(OrvexOffer, APressureShareWithoutAvailablePressureIsWholeAndFlowsFollowTheUnit)
{
    // With nothing left available the share is 270 × 100 / 270, hence 100,0.
    DM1->FanPulsion = Fan("800", "120", "150", "0", "180");
    form.FacteurDebit = 3.6f;
    const zh::print::SeriesOffer offer(*DM1, window->Model(), zh::ComponentLayout());
    const RecordingCanvas& block = DrawOnFirstPage(
        form, [&] { plafo::print::PrintVentiloPDF(form, offer.offer, 100, {94, 20, 44, 60, false}); });
    EXPECT_NE(block.FindText("100,0"), nullptr);
    EXPECT_NE(block.FindText("222"), nullptr);  // 800 / 3,6 = 222,2
}

TEST_F(OrvexOffer, TheCoilBoxBlocksFollowTheModel)
{
    struct Case {
        const char* key;
        QString connection;  // the coil box's connection text, empty: no block
        const char* height;
    };
    const QString er = Txt("txt0347") + QString::fromUtf8(" - ER \u00d8 250 mm");
    const QString sr = Txt("txt0348") + QString::fromUtf8(" - SR \u00d8 250 mm");
    // The 2000 has no connection text, so its connection block is not drawn at all and only the
    // drawing is checked.
    for (const Case& c : {Case{"450 YK R", er, "320"}, Case{"1000 YK L", er, "400"}, Case{"2000 YK R", {}, "400"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(zh::print::CoilBoxHasConnections(c.key), !c.connection.isEmpty());
        // The window is reopened before the offer is made, because the offer is built from the
        // window's model.
        window = Open(c.key);
        const zh::print::SeriesOffer offer(*DM1, window->Model(), zh::ComponentLayout());
        if (!c.connection.isEmpty()) {
            const RecordingCanvas& block =
                DrawOnFirstPage(form, [&] { zh::print::PrintHRsBAERSRHRsPDF(form, offer, 100); });
            // The box's inlet and outlet, not its inlet twice.
            EXPECT_EQ(block.PositionOf(c.connection), At(35, 104));
            EXPECT_EQ(block.PositionOf(sr), At(215, 104));
            EXPECT_EQ(block.Texts().count(c.connection), 1);
            // The connection block moves the next line from 100 to 118.
            EXPECT_EQ(form.LigneSuivante, 118);
        }
        const RecordingCanvas& drawing =
            DrawOnFirstPage(form, [&] { zh::print::PrintHRsBACotesPoidsPDF(form, offer, 100); });
        EXPECT_NE(drawing.FindText(QString(c.height) + " mm (H)"), nullptr);
        // The drawing leaves the next line at its own start, so it takes no height from the blocks
        // that follow.
        EXPECT_EQ(form.LigneSuivante, 100);
    }
    EXPECT_EQ(zh::print::ControlBoxKey("1300 YK L"), "CBHRsZOV5");
    // An unknown model falls back to a control box key instead of an empty one.
    EXPECT_EQ(zh::print::ControlBoxKey("unknown"), "CBHRsZOV3");
}

TEST_F(OrvexOffer, APumpDescriptionWithoutLinesIsATitledFrame)
{
    // An empty description leaves only the title: the frame is 16 high, from 100 to 116, and the
    // next block starts 4 below it, the same gap as after the fan block.
    form.SetDescriptionSource([](const QString&) { return QString(); });
    const RecordingCanvas& block = DrawOnFirstPage(form, [&] { zh::print::PrintPompeCondensatPDF(form, 100); });
    EXPECT_EQ(block.Calls(Kind::Rectangle).front()->rect, Box(30, 100, 450, 116));
    EXPECT_EQ(block.PositionOf(Txt("txt0874")), At(35, 103));
    EXPECT_EQ(form.LigneSuivante, 120);
}

TEST_F(OrvexOffer, AnSfpIntThatCannotBeComputedPrintsADashAndNoVerdict)
{
    // Fan records without a rated flow: neither the fans nor the exchanger
    // can be rated at the reference point, so there is no SFPint (never a
    // 0 that passes for compliant).
    DM1->FanPulsion = Fan("", "120", "150", "30", "180");
    DM1->FanExtraction = Fan("", "110", "150", "40", "170");
    const zh::print::SeriesOffer offer(*DM1, window->Model(), zh::ComponentLayout());
    const RecordingCanvas& sheet = DrawOnFirstPage(
        form, [&] { plafo::print::PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(form, offer.offer, 10, false); }, 10);
    // The label is looked up first because its height on the sheet identifies the row whose values
    // are collected below.
    const CanvasCall* label = sheet.FindText(Txt("txt0783") + QString::fromUtf8(" (W/(m³/s))"));
    ASSERT_NE(label, nullptr);
    QStringList values;
    // Every other text at the label's height counts as a value of that row, so a figure printed
    // beside the dash would fail the comparison too.
    for (const CanvasCall* t : sheet.Calls(Kind::Text))
        if (t->rect.y1 == label->rect.y1 && t != label)
            values << t->text;
    EXPECT_EQ(values, QStringList{"-"});
    EXPECT_EQ(sheet.FindText(Txt("txt0086")), nullptr);
    EXPECT_EQ(sheet.FindText(Txt("txt0087")), nullptr);
}

TEST_F(OrvexOffer, EveryDocumentCountsThePagesItPrints)
{
    if (!HasTools({"pdfinfo", "pdftotext"}))
        GTEST_SKIP() << "poppler tools missing";
    // The plan flag says whether the document has the drawing page, recognised by its footer text;
    // here kinds 0 and 1 have it and kind 2 doesn't.
    struct Case {
        int kind;
        bool lot6;
        bool plan;
    };
    for (const Case& c : {Case{0, true, true}, Case{1, false, true}, Case{2, false, false}, Case{2, true, false}}) {
        // The trace joins kind and sheet flag into one number: 21 is kind 2 with the ecodesign
        // sheet, 1 is kind 0 with it.
        SCOPED_TRACE(c.kind * 10 + c.lot6);
        const QString pdf = Print(c.kind, c.lot6, QString("doc%1%2").arg(c.kind).arg(c.lot6));
        const int pages = Pages(pdf);
        ASSERT_GT(pages, 0);
        // The totals are collected as a set, so the comparison below fails when a single header
        // differs and also when no header is found.
        const QString text = Text(pdf);
        // Every page header shows "k / n" with n the document's pages.
        EXPECT_EQ(PageTotals(text), QSet<int>{pages});
        // The drawing page's footer names the program that printed it.
        EXPECT_EQ(text.contains("Printed by"), c.plan);
        if (c.kind == 0) {
            EXPECT_TRUE(text.contains(Txt("txt0480")));  // fan block
            EXPECT_TRUE(text.contains(WithoutHotKey(Txt("txt0833"))));  // sound block
        }
    }
    // The name is made of kind and flag, so doc01 is the first case, kind 0 with the ecodesign
    // sheet.
    EXPECT_TRUE(QFile::exists(tree.root.path() + "/doc01_IdBase.csv"));
}

TEST_F(OrvexOffer, ANonResidentialUnitGetsTheSheetAtTheOperatingPointWithItsChart)
{
    if (!HasTools({"pdfinfo", "pdftotext"}))
        GTEST_SKIP() << "poppler tools missing";
    // The residential 1000 has the ecodesign page alone; the 1300 also the
    // sheet computed at the operating point, with its working area.
    const int residential = Pages(Print(0, true, "residential"));
    window = Open("1300 YK R");
    // Both fan records are replaced to suit the larger unit; the start window keeps its 800.
    DM1->FanPulsion = Fan("1000", "150", "150", "60", "260");
    DM1->FanExtraction = Fan("1000", "140", "150", "70", "250");
    const QString pdf = Print(0, true, "nonresidential");
    const int pages = Pages(pdf);
    EXPECT_EQ(pages, residential + 1);
    const QString text = Text(pdf);
    EXPECT_EQ(PageTotals(text), QSet<int>{pages});
    EXPECT_TRUE(text.contains(Txt("txt0778")));
    EXPECT_TRUE(text.contains(Txt("txt0786")));  // the working area's title
}

TEST_F(OrvexOffer, TheCoilBoxAddsItsPageAndItsArticlesToTheCsvPair)
{
    if (!HasTools({"pdfinfo", "pdftotext"}))
        GTEST_SKIP() << "poppler tools missing";
    // The same document without the coil box gives the page count to compare with, so the test
    // holds whatever the number of pages.
    const int without = Pages(Print(0, false, "plain"));
    window->wwCheckBox1->SetChecked(true);
    DM1->Batterie.NVapplication = "HEATING";
    const QString pdf = Print(0, false, "box");
    EXPECT_EQ(Pages(pdf), without + 1);
    EXPECT_EQ(PageTotals(Text(pdf)), QSet<int>{without + 1});
    QFile csv(tree.root.path() + "/box_IdBase.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString lines = QString::fromLatin1(csv.readAll());
    // The article code is taken from the model's own grid. It must not be empty, because every
    // text contains the empty string and the check would then prove nothing.
    const QString boxArticle = window->Model().boxGrid.FirstCode();
    ASSERT_FALSE(boxArticle.isEmpty());
    EXPECT_TRUE(lines.contains(boxArticle));
    // The coil record is set back to its defaults, so the heating application doesn't stay in the
    // data module.
    DM1->Batterie = Mybatterie{};
}

TEST_F(OrvexOffer, TheOfferButtonsCrmDialogArchivesTheOrvexDocumentWithItsRows)
{
    UseTestCrm(tree.root.path(), tree.root.file("archive"));
    OfferFakes fakes;
    zh::ConnectWindows(*menu);
    // The real Orvex ZH document, in place of the fakes' recording form.
    InstallImpressionsOutput(zh::print::OrvexOfferDriver, zh::print::OrvexOfferCsv);
    // Fans and options are marked as chosen, the state in which the offer button is pressed here.
    plafo::Main().FanPulsionChoisi = plafo::Main().FanExtractionChoisi = true;
    DM1->OptionsChosen = true;
    // A fixed clock makes the archive name predictable: 5 March 2024, 14:07:09 becomes
    // 20240305140709, followed by the user name.
    const QDateTime clock(QDate(2024, 3, 5), QTime(14, 7, 9));
    // This starts as true so that the later check fails if the dialog never opens.
    bool noiseOffered = true;
    // The handler plays the user while the dialog is modal. Any other form is cancelled, so an
    // unexpected window can't block the test.
    controls::ScopedModalHandler handler([&](controls::Form& f) -> int {
        auto* dlg = dynamic_cast<TFrm_VMGsql*>(&f);
        if (!dlg)
            return controls::mrCancel;
        dlg->Clock = [clock] { return clock; };
        noiseOffered = dlg->wwCheckBoxNS->isVisible();
        dlg->JvDBLookupCombo1->SetKeyValue("2");
        dlg->Edit5->setText("1000");
        dlg->Edit8->setText("2");
        dlg->Edit6->setText("10");
        dlg->BitBtn2Click();
        // The result set by the button's own handler is passed on, so the caller sees the dialog
        // end as it would after a real click.
        return dlg->ModalResult();
    });
    // The click returns only after the handler has run, so the archive and both tables can be read
    // directly below.
    window->BitBtnWithColor1Click();

    EXPECT_FALSE(noiseOffered);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    const QString pdf = tree.root.file("archive/20240305140709" + crm::NomUtilisateur() + ".pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    if (HasTools({"pdfinfo"})) {
        EXPECT_GT(Pages(pdf), 2);
    }
    crm::Connection c;
    // Both tables must hold the same single offer row: the first next() has to find it and the
    // last one has to find nothing more.
    for (const char* table : {"TeFile01", "HsVMGSoftSelection01"}) {
        QSqlQuery q(c.Crm());
        ASSERT_TRUE(q.exec(QString("SELECT Modele, DocumentType, CustNo, TotalNetCost, eFileName FROM %1 "
                                   "WHERE eFileName IS NOT NULL")
                               .arg(table)));
        ASSERT_TRUE(q.next()) << table;
        EXPECT_EQ(q.value(0).toString(), "Orvex ZH 1000 YK R");
        EXPECT_EQ(q.value(1).toString(), "Offre de prix");
        EXPECT_EQ(q.value(2).toInt(), 2);
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 1800.0);  // 1000 × 2 × 90 %
        EXPECT_EQ(q.value(4).toString(), QFileInfo(pdf).fileName());
        EXPECT_FALSE(q.next());
    }
    // The fixture's destructor doesn't touch the offer dialog hook, so the test clears it itself.
    zh::SetOfferDialog({});
}

TEST_F(OrvexOffer, TheOfferDialogsDocumentationLanguageListSetsTheQualityCode)
{
    OfferFakes fakes;
    zh::ConnectWindows(*menu);
    plafo::Main().FanPulsionChoisi = plafo::Main().FanExtractionChoisi = true;
    DM1->OptionsChosen = true;
    const QString before = window->GetBarCode();
    // Both start values are ones the checks below reject, so a dialog that never opens is noticed.
    bool listShown = false;
    int shownIndex = -1;
    controls::ScopedModalHandler handler([&](controls::Form& f) -> int {
        auto* dlg = dynamic_cast<OfferDialogBase*>(&f);
        if (!dlg)
            return controls::mrCancel;
        listShown = dlg->ComboBox1->isVisible();
        shownIndex = dlg->ComboBox1->currentIndex();
        // The language is changed and the dialog then cancelled: the choice must reach the quality
        // code without an offer being made.
        dlg->ComboBox1->setCurrentIndex(2);
        return controls::mrCancel;
    });
    window->BitBtnWithColor1Click();

    EXPECT_TRUE(listShown);
    EXPECT_EQ(shownIndex, 0);
    const QString after = window->GetBarCode();
    // Equal lengths are required first, because the digit is read by position.
    ASSERT_EQ(after.size(), before.size());
    // Position 17, counted from 0, holds the list index plus one: index 0 gives "1" and index 2
    // gives "3".
    EXPECT_EQ(before.mid(17, 1), "1") << before.toStdString();
    EXPECT_EQ(after.mid(17, 1), "3") << after.toStdString();
    zh::SetOfferDialog({});
}

}  // namespace
