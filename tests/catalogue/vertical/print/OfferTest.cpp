// The vertical unit's offer on the built data set: the page sequence of
// each document kind and the page break before a block that would reach
// line 640, the by-pass figures, the supply titles, the coil box's outdoor
// weight, the documentation preference, and the program's offer road: the
// PDF with its bar code, CSV pair and data sheet, the CRM archive and its
// rows, a document that fails half-way, a refused history row and an
// option changed and printed without a click on the strip.
#include "catalogue/kit/offer/OfferConnection.h"
#include "catalogue/kit/offer/OfferRoad.h"
#include "catalogue/plate/print/PlateOffer.h"
#include "catalogue/vertical/MainWindow.h"
#include "catalogue/vertical/config/Components.h"
#include "catalogue/vertical/config/VerticalConfigRules.h"
#include "catalogue/vertical/config/VerticalRules.h"
#include "catalogue/vertical/print/VerticalOffer.h"
#include "framework/Money.h"
#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/crm/CrmArchive.h"
#include "framework/crm/CrmConnection.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/OfferDialog.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/SettingsKeys.h"
#include "printing/RecordingCanvas.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/OrvexQVUMAcata/Profile.h"
#include "tests/catalogue/kit/BoxRoundNotes.h"
#include "tests/catalogue/kit/PricedConfiguration.h"
#include "tests/framework/crm/CrmDatabase.h"
#include "tests/framework/offer/OfferFakes.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/ProgramTree.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cmath>

using namespace vertical::print;
using catalogue::Choices;
using printing::CanvasCall;
using printing::RecordingCanvas;

namespace {

const QString kPgm = profiles::OrvexQVUMAcata().ProgramColumn();

class VerticalOfferTest : public ::testing::Test {
protected:
    VerticalOfferTest() { form.SetRecordingChannel(); }

    void Configure(const QString& model, const Choices& c)
    {
        TDM1& dm = *tree.dm;
        catalogue::CatalogueState state(dm);
        state.modelCode = model;
        const vertical::VerticalRules rules(dm, state);
        PriceConfiguration(dm, rules, config, model, c);
        config.supplyFlow = config.extractFlow = 1500;
        config.codeQC = vertical::GetBarCode(c, {true, config.unitGrid.FirstCode(), 1, false});
    }

    const RecordingCanvas& Print(int nochoix, bool PEB = false)
    {
        const VerticalOffer offer(*tree.dm, config);
        PrintOffreOVQVuPDF(form, offer, "Offer", nochoix, PEB);
        return *form.Recording();
    }

    static Choices Base()
    {
        Choices c;
        c.openings = {0, 0, 0, 0};
        c.antifreeze = 0;
        c.duct = 0;
        return c;
    }

    ProgramTree tree{profiles::OrvexQVUMAcata(), true};
    TFrm_Impressions form{*tree.dm};
    VerticalConfiguration config;
};

// The configuration window of the program with its offer connected, on the
// data set, with the road's dialogs answered by `fakes`.
class VerticalOfferRoad : public ::testing::Test {
protected:
    VerticalOfferRoad() : state(*tree.dm)
    {
        InstallImpressionsOutput(VerticalOfferDriver, VerticalOfferCsv);
        state.modelCode = "OVQVu12";
        state.supplyFlow = 1500;
        state.extractFlow = 1400;
    }
    QString File(const QString& name) const { return tree.root.file(name); }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The CRM and MIS databases and the archive folder, the program linked
    // with the CRM.
    QString CrmMode()
    {
        const QString archive = File("archive");
        UseTestCrm(tree.root.path(), archive);
        return archive;
    }

    ProgramTree tree{profiles::OrvexQVUMAcata(), true};
    OfferFakes fakes;
    controls::MessageRecorder messages;
    catalogue::CatalogueState state;
};

}  // namespace

// The parts of each document kind: the technical part (two pages) for the
// offer and the data sheet, the commercial part always, the coil box page
// when chosen and the energy sheet (not numbered) when asked; every header
// counts the pages printed. The closing notes end the technical part of the
// data sheet only, and the commercial part of every kind.
TEST_F(VerticalOfferTest, PageSequencePerDocumentKind)
{
    const struct {
        const char* what;
        int nochoix;
        bool coilBox, peb;
        int pages;
        int notes;
    } cases[] = {
        {"offer", Offer, false, false, 3, 1},
        {"offer with box and sheet", Offer, true, true, 5, 1},
        {"technical sheet with box", TechnicalSheet, true, false, 4, 2},
        {"order form", OrderForm, false, false, 1, 1},
        {"order form with box and sheet", OrderForm, true, true, 3, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Choices c = Base();
        c.coilBox = k.coilBox;
        Configure("OVQVu12", c);
        const RecordingCanvas& r = Print(k.nochoix, k.peb);
        ASSERT_EQ(r.PageCount(), k.pages);
        const QStringList numbers = HeaderPageNumbers(r);
        ASSERT_EQ(numbers.size(), k.pages - (k.peb ? 1 : 0));
        for (int p = 0; p < numbers.size(); ++p)
            EXPECT_EQ(numbers[p], QString("%1 / %2").arg(p + 1).arg(k.pages));
        EXPECT_EQ(r.Texts().count(tree.dm->Txt("txt0437") + " " + tree.dm->Txt("txt0438")) +
                      r.Texts().count(tree.dm->Txt("txt0437") + tree.dm->Txt("txt0438")),
                  k.notes);
        // The technical part: the unit's description with both schemas, then
        // the supply on a page of its own.
        if (k.nochoix != OrderForm) {
            EXPECT_TRUE(r.Texts(2).contains(tree.dm->Txt("txt0331") + " : " + tree.dm->Txt("txt0664")));
        }
    }
}

// With long descriptions every block that would reach line 640 starts a new
// page: no frame after the first page runs past it, and the document takes
// more pages than with the data set's texts.
TEST_F(VerticalOfferTest, ABlockThatWouldPassLine640StartsANewPage)
{
    Choices c = Base();
    c.antifreeze = 4;
    c.prefilter = true;
    c.postHeating = 1;
    c.openings = {2, 3, 0, 1};
    c.mountingKit = true;
    c.insulation = 1;
    c.climate = 1;
    Configure("OVQVu12", c);
    const int plain = Print(TechnicalSheet).PageCount();
    const QString text = QStringList(30, "a line of the description").join('\n');
    form.SetDescriptionSource([&text](const QString&) { return text; });
    const RecordingCanvas& r = Print(TechnicalSheet);
    EXPECT_GT(r.PageCount(), plain);
    // The first page holds the description and both schemas as they come.
    for (const CanvasCall* frame : r.Calls(CanvasCall::Kind::Rectangle)) {
        if (frame->page > 1) {
            EXPECT_LT(frame->rect.y2, r.Grid().Y(640)) << "page " << frame->page;
        }
    }
}

// The by-pass figures belong to the modulating by-pass without post-heater
// and without a heating or condensing coil in the coil box.
TEST_F(VerticalOfferTest, BypassFiguresOnlyWithoutPostHeaterOrHeatingCoil)
{
    const struct {
        int antifreeze, postHeating;
        const char* coil;
        bool figures;
    } cases[] = {
        {4, 0, "", true},      {4, 0, "COOLING", true},  {4, 1, "", false},       {4, 3, "", false},
        {4, 0, "HEATING", false}, {4, 0, "Condensing", false}, {3, 0, "", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.antifreeze << "/" << k.postHeating << " " << k.coil);
        Choices c = Base();
        c.antifreeze = k.antifreeze;
        c.postHeating = k.postHeating;
        Configure("OVQVu10", c);
        config.boxCoilApplications = {QString(), k.coil};
        EXPECT_EQ(BypassFigures(config), k.figures);
        const VerticalOffer offer(*tree.dm, config);
        form.PrintDocument([&] {
            form.Canvas().BeginDoc();
            PrintNewAntigelPDF(form, offer, 100, k.antifreeze);
        });
        const int n = form.DescriptionLineCount(plate::print::AntifreezeKey(k.antifreeze));
        EXPECT_EQ(form.LigneSuivante, 100 + 8 * n + (k.figures ? 44 : 20));
        const QString texts = form.Recording()->Texts().join('|');
        EXPECT_EQ(texts.contains(tree.dm->Txt("txt0901")), k.figures);
        EXPECT_EQ(texts.contains(tree.dm->Txt("txt0916") + " : "), k.figures);
    }
}

// The supply titles by heaters: a single heater is named only once its
// record carries a pressure drop; two heaters always; the partner icon
// names them EV and EN.
TEST_F(VerticalOfferTest, PowerSupplyTitles)
{
    TDM1& dm = *tree.dm;
    const QString head = dm.Txt("txt0331") + " : ";
    const QString unit = head + dm.Txt("txt0664");
    const QString heater = unit + " + " + dm.Txt("txt0620");
    const struct {
        int antifreeze, postHeating;
        bool computed;
        const char* icon;
        const char* voltage;
        QString title;
    } cases[] = {
        {0, 0, true, "", "400", unit},
        {3, 1, true, "", "400", unit},
        {1, 0, true, "", "400", heater + " KWin"},
        {1, 0, false, "", "400", heater},
        {0, 4, true, "", "230", heater + " KWout"},
        {2, 0, true, "dusano.ico", "230", heater + " EV"},
        {1, 3, false, "", "400", heater + " KWin + KWout"},
        {2, 4, true, "Dusano.ico", "230", heater + " EV + EN"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.antifreeze << "/" << k.postHeating << (k.computed ? "" : " cleared"));
        dm.IconName = k.icon;
        Choices c = Base();
        c.antifreeze = k.antifreeze;
        c.postHeating = k.postHeating;
        Configure("OVQVu12", c);
        const VerticalOffer offer = k.computed ? VerticalOffer(dm, config) : VerticalOffer(dm, config, {});
        const printing::ElectricHeaters h = Heaters(offer);
        EXPECT_EQ(h.voltage, k.voltage);
        EXPECT_EQ(printing::SupplyHeadlinesOf(dm, h, 1).first, k.title);
    }
}

// The round connections of the small sizes: all four ports carry "ER", so
// the note names the inlet and the outlet "ER", never "SR"; the coil box's
// round sides name the air each carries and the unit's diameter (ø 250 on
// size 05, ø 315 on 08).
TEST_F(VerticalOfferTest, TheRoundConnectionNoteNamesWhatThePortsCarry)
{
    for (const auto& [model, diameter] : {std::pair{"OVQVu05", "250"}, {"OVQVu08", "315"}}) {
        SCOPED_TRACE(model);
        Choices c = Base();
        c.openings = {4, 4, 4, 4};
        c.coilBox = true;
        c.coilApplication = 1;
        c.coilLeft = c.coilRight = 4;
        Configure(model, c);
        const RecordingCanvas& r = Print(Offer);
        const QStringList notes = r.Texts().filter(QString::fromUtf8(" \u00f8 "));
        ASSERT_EQ(notes.size(), 2) << r.Texts().join('|').toStdString();
        EXPECT_EQ(notes[0], tree.dm->Txt("txt0347") + QString::fromUtf8(" - ER \u00f8 ") + diameter + " mm");
        EXPECT_EQ(notes[1], tree.dm->Txt("txt0348") + QString::fromUtf8(" - ER \u00f8 ") + diameter + " mm");
        const QString box = QString::fromUtf8(" - ER \u00d8 ") + diameter + " mm";
        EXPECT_EQ(r.Texts().filter(QString::fromUtf8(" \u00d8 ")),
                  (QStringList{tree.dm->Txt("txt0347") + box, tree.dm->Txt("txt0348") + box}));
    }
}

// The coil box: the outdoor mounting weighs what its own article weighs
// (box base + 31), the section is the centre's row.
TEST_F(VerticalOfferTest, CoilBoxOutdoorWeightAndSection)
{
    Choices c = Base();
    c.coilBox = true;
    c.coilApplication = 1;
    Configure("OVQVu10", c);
    const BoxValues indoor = BoxValuesOf(VerticalOffer(*tree.dm, config));
    EXPECT_EQ(VerticalBoxNumbers("OVQVu10", c).centre, 3801);
    EXPECT_EQ(indoor.height, "410");
    EXPECT_EQ(indoor.width, "855");
    c.coilMounting = 1;
    Configure("OVQVu10", c);
    EXPECT_EQ(VerticalBoxNumbers("OVQVu10", c).roof, 3831);
    const BoxValues outdoor = BoxValuesOf(VerticalOffer(*tree.dm, config));
    EXPECT_FLOAT_EQ(outdoor.centreWeight - indoor.centreWeight, 8);
    EXPECT_TRUE(config.coilBoxGrid.FirstCode().size() > 0);
    bool priced = false;
    for (const auto& line : config.coilBoxGrid.lines)
        priced = priced || line.code == "R03831";
    EXPECT_TRUE(priced) << "the article weighed is the article priced";
}

// The coil box page describes the box in the frame under its production
// block (the record of the external coil box is this program's), and its
// damper drawing carries the damper's section, the box's own.
TEST_F(VerticalOfferTest, TheCoilBoxPageDescribesTheBoxAndSizesItsDamper)
{
    Choices c = Base();
    c.coilBox = true;
    c.coilApplication = 1;
    c.coilLeft = 1;
    Configure("OVQVu12", c);
    const RecordingCanvas& r = Print(Offer);
    const QStringList lines = form.DescriptionLines("HR_BAextZOV6");
    ASSERT_FALSE(lines.isEmpty());
    const CanvasCall* first = r.FindText(lines.first());
    ASSERT_NE(first, nullptr) << r.Texts().join('|').toStdString();
    const int page = first->page;
    EXPECT_EQ(page, static_cast<int>(r.Calls(CanvasCall::Kind::Page).size())) << "the box page is the last";
    const auto production = r.PositionOf(tree.dm->Txt("txt0354"), page);
    ASSERT_TRUE(production.has_value());
    EXPECT_GT(r.PositionOf(lines.first(), page)->y(), production->y());
    const auto damper = r.PositionOf(tree.dm->Txt("txt0650") + " - MS", page);
    ASSERT_TRUE(damper.has_value());
    for (const char* mark : {"950", "440"}) {
        const auto at = r.PositionOf(mark, page);
        ASSERT_TRUE(at.has_value()) << mark;
        EXPECT_GT(at->y(), damper->y()) << mark;
    }
}

// The data sheet copied beside the PDF: the model's row before the general
// one, the language's before language 0.
TEST_F(VerticalOfferTest, DocumentationPreference)
{
    const TDM1& dm = *tree.dm;
    EXPECT_EQ(catalogue::DocumentationFile(dm, kPgm, "OVQVu10", 4), "OrvexQVUMA10_Datasheet_DE.pdf");
    EXPECT_EQ(catalogue::DocumentationFile(dm, kPgm, "OVQVu10", 1), "OrvexQVUMA10_Datasheet_EN.pdf");
    EXPECT_EQ(catalogue::DocumentationFile(dm, kPgm, "OVQVu10", 2), "OrvexQVUMA_Datasheet.pdf");
    EXPECT_EQ(catalogue::DocumentationFile(dm, kPgm, "OVQVu14", 4), "OrvexQVUMA_Datasheet.pdf");
}

// The offer as PDF: the pages pdfinfo counts are the header total, and the
// bar code reads back as the quality-control code.
TEST_F(VerticalOfferTest, PdfPagesAndBarCode)
{
    if (!HasTools({"pdftoppm", "zbarimg", "pdfinfo"}))
        GTEST_SKIP() << "poppler-utils and zbar-tools are not installed";
    Choices c = Base();
    c.coilBox = true;
    c.silencer = true;
    c.antifreeze = 1;
    Configure("OVQVu12", c);
    ASSERT_FALSE(config.codeQC.isEmpty());
    const QString pdf = tree.root.path() + "/offer.pdf";
    form.SetPdfChannel(pdf);
    const VerticalOffer offer(*tree.dm, config);
    PrintOffreOVQVuPDF(form, offer, "Offer", Offer, true);
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {pdf}).value_or(""));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+5\\b"))) << info.toStdString();
    const QString prefix = tree.root.path() + "/page";
    ASSERT_TRUE(RunTool("pdftoppm", {"-r", "300", "-f", "3", "-l", "3", "-singlefile", "-png", pdf, prefix}));
    const QString read = QString::fromUtf8(RunTool("zbarimg", {"--raw", "-q", prefix + ".png"}).value_or("")).trimmed();
    EXPECT_EQ(read, config.codeQC);
}

// The PDF button of the program's offer: the offer, its CSV pair and the
// model's data sheet beside it.
TEST_F(VerticalOfferRoad, ThePdfButtonWritesTheOfferItsCsvPairAndTheDataSheet)
{
    ProgramTree::User().WriteBool(settingkeys::kUser, settingkeys::kAddCsvFile, true);
    state.modelCode = "OVQVu10";
    const QString sheet = catalogue::DocumentationFolder(*tree.dm) + "OrvexQVUMA10_Datasheet_EN.pdf";
    QDir().mkpath(catalogue::DocumentationFolder(*tree.dm));
    {
        QFile f(sheet);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF data sheet");
    }
    const QString pdf = File("out/OVQVu10 offer.pdf");
    QDir().mkpath(File("out"));
    fakes.saveAnswer = pdf;
    vertical::TFrm_Main window(*tree.dm, state);
    const catalogue::OfferConnection connection(window, state, kPgm,
                                                catalogue::MakeConfiguration<VerticalConfiguration>);
    ASSERT_TRUE(window.BitBtnWithColor1->isEnabled());
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (auto* dlg = qobject_cast<TFrm_Offert_a*>(&f))
            dlg->BitBtn2Click();
        return f.ModalResult();
    });
    window.show();
    window.BitBtnWithColor1->click();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    EXPECT_TRUE(Read(pdf).startsWith("%PDF"));
    EXPECT_TRUE(Read(File("out/OVQVu10 offer_IdBase.csv")).contains(window.Model().unitGrid.FirstCode().toLatin1()));
    EXPECT_TRUE(Read(File("out/OVQVu10 offer_IdOption.csv")).startsWith("Codeid"));
    EXPECT_EQ(Read(File("out/OVQVu10 offer_Datasheet.pdf")), "%PDF data sheet");
}

// The offer dialog of this program: the certificate box in every language,
// captioned by the certificate the language gets, ticked from the series
// switch but never under the two brand icons; the caption ends in " Catalog".
TEST_F(VerticalOfferRoad, TheCertificateBoxInEveryLanguage)
{
    tree.Machine().WriteString("Velmora Group\\Orvex QV UMA Serie\\Customize", "wwCheckBoxPEB.Checked", "True");
    const struct {
        int language;
        QString icon, caption;
        bool ticked;
    } cases[] = {
        {1, "", "txt0688", true},
        {4, "velmora.ico", "txt0688", true},
        {5, "", "txt0859", true},
        {2, "dusano.ico", "txt0688", false},
        {3, "BRANTEL.ICO", "txt0688", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.language);
        ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", k.language);
        tree.dm->IconName = k.icon;
        vertical::TFrm_Main window(*tree.dm, state);
        const catalogue::OfferConnection connection(window, state, kPgm,
                                                    catalogue::MakeConfiguration<VerticalConfiguration>);
        bool seen = false;
        controls::ScopedModalHandler handler([&](controls::Form& f) {
            if (auto* dlg = qobject_cast<TFrm_Offert_a*>(&f)) {
                seen = true;
                EXPECT_TRUE(dlg->wwCheckBoxPEB->isVisible());
                EXPECT_EQ(dlg->wwCheckBoxPEB->text(), tree.dm->Txt(k.caption));
                EXPECT_EQ(dlg->wwCheckBoxPEB->Checked(), k.ticked);
                EXPECT_EQ(dlg->windowTitle(), tree.dm->Txt("txt0661") + " Catalog");
                return static_cast<int>(controls::mrCancel);
            }
            return f.ModalResult();
        });
        window.show();
        window.BitBtnWithColor1->click();
        EXPECT_TRUE(seen);
    }
}

// In CRM mode the offer is archived with both rows and its total net cost;
// a technical sheet's is 0.00.
TEST_F(VerticalOfferRoad, InCrmModeTheArchiveAndBothRowsWithTheTotalNetCost)
{
    const QString archive = CrmMode();
    vertical::TFrm_Main window(*tree.dm, state);
    const catalogue::OfferConnection connection(window, state, kPgm,
                                                catalogue::MakeConfiguration<VerticalConfiguration>);
    int clock = 0;
    QString gross;
    int kind = Offer;
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (auto* dlg = qobject_cast<TFrm_VMGsql*>(&f)) {
            dlg->Clock = [&clock] { return QDateTime(QDate(2025, 2, 3), QTime(9, 8, clock)); };
            dlg->wwRadioGroup1->SetItemIndex(kind);
            dlg->Edit6->setText("10");
            dlg->Edit8->setText("2");
            gross = dlg->Edit5->text();
            dlg->BitBtn2Click();
        }
        return f.ModalResult();
    });
    window.show();
    const struct {
        int kind;
        const char* document;
        bool priced;
    } cases[] = {{Offer, "Offre de prix", true}, {TechnicalSheet, "Fiche technique", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.document);
        kind = k.kind;
        ++clock;
        window.BitBtnWithColor1->click();
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
        const QString name = QString("2025020309080%1").arg(clock) + crm::NomUtilisateur() + ".pdf";
        EXPECT_TRUE(Read(archive + "/" + name).startsWith("%PDF"));
        const double net = k.priced ? std::round(num::StrToFloat(gross) * 2 * 0.9 * 100) / 100 : 0;
        crm::Connection c;
        for (const QString table : {"TeFile01", "HsVMGSoftSelection01"}) {
            SCOPED_TRACE(table.toStdString());
            QSqlQuery q(c.Crm());
            ASSERT_TRUE(q.exec("SELECT DocumentType, Modele, TotalNetCost FROM " + table + " WHERE eFileName = '" +
                               name + "'"));
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toString(), k.document);
            EXPECT_EQ(q.value(1).toString(), window.Model().unitGrid.Row(0).value(1));
            EXPECT_DOUBLE_EQ(q.value(2).toDouble(), net);
        }
    }
    EXPECT_GT(num::StrToFloat(gross), 0);
}

// A refused history row takes the document row back and is reported; the
// archived PDF stays.
TEST_F(VerticalOfferRoad, ARefusedHistoryRowIsReported)
{
    const QString archive = CrmMode();
    {
        crm::Connection c;
        QSqlQuery q(c.Crm());
        ASSERT_TRUE(q.exec("CREATE TRIGGER refuse BEFORE INSERT ON HsVMGSoftSelection01 "
                           "BEGIN SELECT RAISE(ABORT, 'history refused'); END"));
    }
    vertical::TFrm_Main window(*tree.dm, state);
    const catalogue::OfferConnection connection(window, state, kPgm,
                                                catalogue::MakeConfiguration<VerticalConfiguration>);
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (auto* dlg = qobject_cast<TFrm_VMGsql*>(&f))
            dlg->BitBtn2Click();
        return f.ModalResult();
    });
    window.show();
    window.BitBtnWithColor1->click();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("history refused"));
    // The archived PDF stays; neither table has a row of it.
    const QStringList files = QDir(archive).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    crm::Connection c;
    for (const QString table : {"TeFile01", "HsVMGSoftSelection01"}) {
        QSqlQuery q(c.Crm());
        ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM " + table + " WHERE eFileName = '" + files[0] + "'"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0) << table.toStdString();
    }
}

// A document that fails on its coil box page (the damper drawing is
// missing) writes no part of itself: the earlier offer of that name stays,
// no CSV pair is written and the user is told.
TEST_F(VerticalOfferRoad, ADocumentFailingHalfWayLeavesTheEarlierFile)
{
    ProgramTree::User().WriteBool(settingkeys::kUser, settingkeys::kAddCsvFile, true);
    ASSERT_TRUE(QFile::remove(tree.dm->DrawingsFolder() + "msqv.svg"));
    const QString pdf = File("out/offer.pdf");
    QDir().mkpath(File("out"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier offer");
    }
    fakes.saveAnswer = pdf;
    vertical::TFrm_Main window(*tree.dm, state);
    const catalogue::OfferConnection connection(window, state, kPgm,
                                                catalogue::MakeConfiguration<VerticalConfiguration>);
    window.show();
    window.wwRadioGroupDUCT->SetItemIndex(0);
    window.wwCheckBox1->SetChecked(true);
    window.wwRadioGroupBAL->SetItemIndex(1);  // the coil box with an MS side
    ASSERT_TRUE(window.Model().choices.coilBox);
    ASSERT_EQ(window.Model().choices.coilLeft, 1);
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (auto* dlg = qobject_cast<TFrm_Offert_a*>(&f))
            dlg->BitBtn2Click();
        return f.ModalResult();
    });
    window.BitBtnWithColor1->click();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("msqv")) << messages.Texts()[0].toStdString();
    EXPECT_EQ(Read(pdf), "earlier offer");
    EXPECT_EQ(QDir(File("out")).entryList(QDir::Files), QStringList{"offer.pdf"});
}

// An option changed and printed without a click on the strip carries the
// records of the choices printed: the silencer's block with its figures,
// the pre-heater named in the supply title; after a change back, neither.
TEST_F(VerticalOfferRoad, AnOptionChangedAndPrintedWithoutAClickCarriesTheCurrentRecords)
{
    TDM1& dm = *tree.dm;
    vertical::TFrm_Main window(dm, state);
    const catalogue::OfferConnection connection(window, state, kPgm,
                                                catalogue::MakeConfiguration<VerticalConfiguration>);
    window.show();
    const auto expected = [&](const Choices& c) {
        units::SingRecords records(vertical::kSingPositions);
        vertical::VerticalComponents paths(dm.SharedDb(), records);
        vertical::ReadAirData(dm, paths);
        paths.model = state.modelCode;
        paths.supplyFlow = 1500;
        paths.extractFlow = 1400;
        paths.CalculPDCAirVicie(c, false);
        paths.CalculPDCAirNeuf(c, false);
        return records;
    };
    const auto printed = [&] {
        TFrm_Impressions form(dm);
        form.SetRecordingChannel();
        VerticalOfferDriver(form, "Offer", TechnicalSheet, false, false, false, false);
        return form.Recording()->Texts();
    };
    const QString silencer = dm.Txt("txt0912") + " - GD";
    // The unit and its pre-heater have a supply each.
    const QString preHeated = dm.Txt("txt0331") + " :  " + dm.Txt("txt0620") + " KWin";

    window.wwCheckBoxSilencieux->SetChecked(true);
    window.wwRadioGroup1->SetItemIndex(1);
    ASSERT_TRUE(window.Model().choices.silencer);
    ASSERT_TRUE(std::ranges::all_of(dm.SingTab, [](const MySING& r) { return r.PDC == 0; }))
        << "nothing computed the records on the window";
    const units::SingRecords first = expected(window.Model().choices);
    const MySING& gd = first[static_cast<size_t>(vertical::SingPosition("GD"))];
    ASSERT_GT(gd.PDC, 0);
    const QStringList before = printed();
    EXPECT_TRUE(before.contains(silencer)) << before.join(" | ").toStdString();
    EXPECT_TRUE(before.contains(num::Fixed(gd.Vitesse, 6, 2)));
    EXPECT_TRUE(before.contains(preHeated));

    window.wwCheckBoxSilencieux->SetChecked(false);
    window.wwRadioGroup1->SetItemIndex(0);
    const QStringList after = printed();
    EXPECT_FALSE(after.contains(silencer));
    EXPECT_FALSE(after.contains(preHeated));
}

namespace {

// The text of every page of a PDF, in drawing order, pages split by "\f".
QString PdfText(const QString& file)
{
    return QString::fromUtf8(RunTool("pdftotext", {"-raw", file, "-"}).value_or("<unreadable>"));
}

// A printer that prints into a PDF file, for the printer channel's pages.
class PrinterIntoFile {
public:
    explicit PrinterIntoFile(const QString& file)
    {
        previous_ = TFrm_Impressions::SetPrinterMaker([this, file](const QString& name) {
            names.append(name);
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return printer;
        });
    }
    ~PrinterIntoFile() { TFrm_Impressions::SetPrinterMaker(std::move(previous_)); }
    PrinterIntoFile(const PrinterIntoFile&) = delete;
    PrinterIntoFile& operator=(const PrinterIntoFile&) = delete;

    QStringList names;

private:
    TFrm_Impressions::PrinterMaker previous_;
};

}  // namespace

// Both dialogs of this program print on the printer the user picks: the
// printed pages are the PDF button's pages; a cancelled printer dialog
// prints nothing. The CRM dialog also archives the printed offer as a PDF
// with the same pages.
TEST_F(VerticalOfferRoad, ThePrinterButtonPrintsThePagesOfThePdf)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString printed = File("printed.pdf");
    PrinterIntoFile printer(printed);
    fakes.saveAnswer = File("offer.pdf");
    // The model's documentation, which the PDF button copies beside the offer.
    QDir().mkpath(catalogue::DocumentationFolder(*tree.dm));
    {
        QFile sheet(catalogue::DocumentationFolder(*tree.dm) + "OrvexQVUMA_Datasheet.pdf");
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        sheet.write("%PDF data sheet");
    }
    vertical::TFrm_Main window(*tree.dm, state);
    const catalogue::OfferConnection connection(window, state, kPgm,
                                                catalogue::MakeConfiguration<VerticalConfiguration>,
                                                VerticalOfferDialog());
    bool printButton = true;
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (auto* dlg = qobject_cast<TFrm_Offert_a*>(&f)) {
            EXPECT_TRUE(dlg->BitBtn1->isVisible());
            printButton ? dlg->BitBtn1Click() : dlg->BitBtn2Click();
        }
        if (auto* dlg = qobject_cast<TFrm_VMGsql*>(&f)) {
            EXPECT_TRUE(dlg->BitBtn1->isVisible());
            dlg->BitBtn1Click();
        }
        return f.ModalResult();
    });
    window.show();

    // Cancelled: nothing printed.
    window.BitBtnWithColor1->click();
    EXPECT_EQ(fakes.printerAsked, 1);
    EXPECT_FALSE(QFile::exists(printed));
    EXPECT_TRUE(printer.names.isEmpty());

    fakes.printerAnswer = "Office";
    window.BitBtnWithColor1->click();
    printButton = false;
    window.BitBtnWithColor1->click();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    EXPECT_EQ(printer.names, QStringList{"Office"});
    const QString pages = PdfText(printed);
    EXPECT_EQ(pages.count('\f'), 3);
    EXPECT_TRUE(pages.contains(tree.dm->Txt("txt0331")));
    EXPECT_EQ(pages, PdfText(*fakes.saveAnswer));

    // The CRM dialog: printed, and the archive holds the same pages.
    const QString archive = CrmMode();
    QFile::remove(printed);
    window.BitBtnWithColor1->click();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    const QStringList archived = QDir(archive).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(archived.size(), 1);
    EXPECT_EQ(PdfText(printed), PdfText(archive + "/" + archived[0]));
    EXPECT_EQ(printer.names.size(), 2);
}

// The electric heater blocks print the heater's total power after the
// label that announces it.
TEST_F(VerticalOfferTest, TheHeaterBlocksPrintTheTotalPower)
{
    Choices c = Base();
    c.antifreeze = 1;
    c.postHeating = 3;
    Configure("OVQVu10", c);
    const QStringList texts = Print(Offer).Texts();
    const QString label = tree.dm->Txt("txt0536") + " :";
    ASSERT_EQ(texts.count(label), 2) << texts.join('|').toStdString();
    for (qsizetype i = texts.indexOf(label); i >= 0; i = texts.indexOf(label, i + 1))
        EXPECT_TRUE(QRegularExpression("^[0-9]+,[0-9] kW$").match(texts.value(i + 1)).hasMatch())
            << texts.value(i + 1).toStdString();
    EXPECT_EQ(texts.value(texts.indexOf(label) + 1), "6,0 kW");
}

// The coil box's round connections: ø 250 mm on size 05, ø 315 mm on 08
// and 10.
TEST_F(VerticalOfferTest, TheCoilBoxRoundConnectionDiameterBySize)
{
    for (const auto& [model, diameter] :
         {std::pair<QString, QString>{"OVQVu05", "250"}, {"OVQVu08", "315"}, {"OVQVu10", "315"}}) {
        SCOPED_TRACE(model.toStdString());
        Configure(model, WithRoundBoxSides(Base()));
        form.SetRecordingChannel();
        ExpectBoxRoundNotes(Print(Offer), 2, diameter);
    }
}

// The printed drawings keep the proportions of the window's: the strip over
// the unit as high as the window's strip (56 or 49 pixels) over 2.55, the
// coil box's centre and sides as wide and high as the box panel gives them
// (its width less the two side panels of 100, its height less the roof
// strip), over 2.55.
TEST_F(VerticalOfferTest, TheDrawingsKeepTheWindowsProportions)
{
    const struct {
        const char* model;
        int strip, centreWidth, boxHeight;
    } cases[] = {{"OVQVu05", 56, 300, 200}, {"OVQVu12", 49, 400, 200}, {"OVQVu14", 49, 400, 250}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.model);
        Choices c = Base();
        c.coilBox = true;
        c.coilApplication = 1;
        c.coilLeft = 1;
        c.coilRight = 1;
        Configure(k.model, c);
        form.SetRecordingChannel();
        const RecordingCanvas& r = Print(Offer);
        const printing::PageGrid& g = r.Grid();
        const auto units = [](int pixels) { return static_cast<int>(pixels / 2.55); };
        const auto high = [&](const CanvasCall* p, int gridUnits) {
            EXPECT_NEAR(p->rect.Height(), g.Y(gridUnits) - g.Y(0), 1) << p->text.toStdString();
        };
        const auto wide = [&](const CanvasCall* p, int gridUnits) {
            EXPECT_NEAR(p->rect.Width(), g.X(gridUnits) - g.X(0), 1) << p->text.toStdString();
        };
        const CanvasCall *centre = nullptr, *unit = nullptr;
        for (const CanvasCall* p : r.Calls(CanvasCall::Kind::Picture))
            if (!centre && p->text.contains("_5_PE"))
                centre = p;
        ASSERT_NE(centre, nullptr);
        high(centre, units(k.strip));
        for (const CanvasCall* p : r.Calls(CanvasCall::Kind::Picture, centre->page))
            if (p->rect.y1 == centre->rect.y2 && p->rect.x1 == g.X(150))
                unit = p;
        ASSERT_NE(unit, nullptr) << "the unit stands under the strip";

        const int box = r.PageCount();
        std::vector<const CanvasCall*> parts;
        for (const CanvasCall* p : r.Calls(CanvasCall::Kind::Picture, box))
            if (p->rect.x1 == g.X(150) || p->rect.x2 == g.X(150) || (!parts.empty() && p->rect.x1 == parts[0]->rect.x2))
                parts.push_back(p);
        ASSERT_EQ(parts.size(), 3u) << "centre, left and right";
        wide(parts[0], units(k.centreWidth));
        for (const CanvasCall* p : parts)
            high(p, units(k.boxHeight));
    }
}

// Commissioning is proposed with one piece and sold at its list price in
// the user's currency and coefficients, as the picker shows it: the offer
// prints that price beside it, without the net mark, and the options'
// total carries it.
TEST_F(VerticalOfferRoad, CommissioningIsPricedAtItsListPrice)
{
    TDM1& dm = *tree.dm;
    dm.CoeffPrix = 2;
    dm.CoeffNetPrix = 0.5;
    vertical::TFrm_Main window(dm, state);
    const catalogue::OfferConnection connection(window, state, kPgm,
                                                catalogue::MakeConfiguration<VerticalConfiguration>);
    window.show();
    QVector<OptionRow> rows;
    {
        controls::ScopedModalHandler user([&rows](controls::Form& f) {
            rows = dynamic_cast<TFrm_Options&>(f).Rows();
            return int(controls::mrOk);
        });
        window.BitBtnWithColor2Click();
    }
    const UserPrices prices = UserPrices::Of(dm);
    const QString price = MoneyText(PriceInCurrency(480, prices, false), prices.decimals);
    const OptionRow* commissioning = nullptr;
    for (const OptionRow& r : rows)
        if (r.id == "370005")
            commissioning = &r;
    ASSERT_NE(commissioning, nullptr);
    EXPECT_EQ(commissioning->qty, "1");
    EXPECT_TRUE(commissioning->net.isEmpty());
    EXPECT_EQ(commissioning->prixdev, price);

    // The offer with its detailed prices.
    dm.OffrePrixDetail = true;
    dm.OffreFicheTechnique = false;
    TFrm_Impressions form(dm);
    form.SetRecordingChannel();
    VerticalOfferDriver(form, "Offer", Offer, false, false, false, false);
    const QStringList texts = form.Recording()->Texts();
    const qsizetype at = texts.indexOf("370005");
    ASSERT_GE(at, 0) << texts.join(" | ").toStdString();
    const QString line = texts.mid(at, 4).join(" | ");
    EXPECT_TRUE(line.contains(price)) << line.toStdString();
    EXPECT_FALSE(line.contains(dm.Txt("txt0108"))) << line.toStdString();
}
