// The vertical rotary unit's offer on the built data set: the page
// sequence, the page break at line 640, the places of the unit drawing's
// and the top view's texts in the PDF, the coil box's numbers and damper
// block (and the offer without its damper drawing), and the program's
// offer road: the PDF with its bar code, CSV pair and data sheet, a file
// in use, the CRM archive with its net total, an unusable archive folder,
// a refused history row and a document that fails half-way.
#include "catalogue/kit/offer/OfferConnection.h"
#include "catalogue/kit/offer/OfferRoad.h"
#include "catalogue/vertical/rotary/MainWindow.h"
#include "catalogue/vertical/rotary/Rules.h"
#include "catalogue/vertical/rotary/print/VerticalRotaryOffer.h"
#include "framework/Money.h"
#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/crm/CrmArchive.h"
#include "framework/crm/CrmConnection.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/OfferDialog.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/platform/System.h"
#include "printing/RecordingCanvas.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/OrvexWTUMAcata/Profile.h"
#include "tests/catalogue/kit/BoxRoundNotes.h"
#include "tests/catalogue/kit/PricedConfiguration.h"
#include "tests/framework/crm/CrmDatabase.h"
#include "tests/framework/offer/OfferFakes.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/ProgramTree.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>

using namespace verticalrotary::print;
using catalogue::Choices;
using printing::CanvasCall;
using printing::RecordingCanvas;

namespace {

const QString kPgm = profiles::OrvexWTUMAcata().ProgramColumn();

class VerticalRotaryOfferTest : public ::testing::Test {
protected:
    VerticalRotaryOfferTest() { form.SetRecordingChannel(); }

    void Configure(const QString& model, const Choices& c)
    {
        TDM1& dm = *tree.dm;
        catalogue::CatalogueState state(dm);
        state.modelCode = model;
        const verticalrotary::VerticalRotaryRules rules(dm, state);
        PriceConfiguration(dm, rules, config, model, c);
        config.supplyFlow = config.extractFlow = 1200;
        config.codeQC = verticalrotary::GetBarCode(c, {true, config.unitGrid.FirstCode(), 1, false});
    }

    const RecordingCanvas& Print(int nochoix, bool PEB = false)
    {
        const VerticalRotaryOffer offer(*tree.dm, config);
        PrintOffreOVWTuPDF(form, offer, "Offer", nochoix, PEB);
        return *form.Recording();
    }

    // One block drawn alone at line `start`.
    const RecordingCanvas& Block(const std::function<void(const VerticalRotaryOffer&)>& block)
    {
        const VerticalRotaryOffer offer(*tree.dm, config);
        form.PrintDocument([&] {
            form.Canvas().BeginDoc();
            block(offer);
        });
        return *form.Recording();
    }

    static Choices Base()
    {
        Choices c;
        c.openings = {0, 0, 0, 0};
        c.antifreeze = 0;
        c.duct = 0;
        c.servo = 1;
        return c;
    }

    ProgramTree tree{profiles::OrvexWTUMAcata(), true};
    TFrm_Impressions form{*tree.dm};
    VerticalRotaryConfiguration config;
};

// The configuration window of the program with its offer connected, on the
// data set, with the road's dialogs answered by `fakes`.
class VerticalRotaryOfferRoad : public ::testing::Test {
protected:
    VerticalRotaryOfferRoad() : state(*tree.dm)
    {
        InstallImpressionsOutput(VerticalRotaryOfferDriver, VerticalRotaryOfferCsv);
        state.modelCode = "OVWTu 12";
        state.supplyFlow = 1200;
        state.extractFlow = 1100;
    }
    QString File(const QString& name) const { return tree.root.file(name); }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static int Rows(const QString& table) { return static_cast<int>(ArchivedRows(table).size()); }
    // A click on the offer button with the plain dialog's PDF button pressed.
    void PlainPdf(verticalrotary::TFrm_Main& window)
    {
        controls::ScopedModalHandler handler([&](controls::Form& f) {
            if (auto* dlg = qobject_cast<TFrm_Offert_a*>(&f))
                dlg->BitBtn2Click();
            return f.ModalResult();
        });
        window.BitBtnWithColor1->click();
    }

    ProgramTree tree{profiles::OrvexWTUMAcata(), true};
    OfferFakes fakes;
    controls::MessageRecorder messages;
    catalogue::CatalogueState state;
};

}  // namespace

// The parts of each document kind: the technical part (two pages) for the
// offer and the data sheet, the commercial part always, the coil box page
// when chosen and the energy sheet (not numbered) when asked; every header
// counts the pages printed. The first page holds the unit's description,
// its drawing and its top view.
TEST_F(VerticalRotaryOfferTest, PageSequencePerDocumentKind)
{
    const struct {
        const char* what;
        int nochoix;
        bool coilBox, peb;
        int pages;
    } cases[] = {
        {"offer", Offer, false, false, 3},
        {"offer with box and sheet", Offer, true, true, 5},
        {"technical sheet with box", TechnicalSheet, true, false, 4},
        {"order form", OrderForm, false, false, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Choices c = Base();
        c.coilBox = k.coilBox;
        Configure("OVWTu 12", c);
        const RecordingCanvas& r = Print(k.nochoix, k.peb);
        ASSERT_EQ(r.PageCount(), k.pages);
        const QStringList numbers = HeaderPageNumbers(r);
        ASSERT_EQ(numbers.size(), k.pages - (k.peb ? 1 : 0));
        for (int p = 0; p < numbers.size(); ++p)
            EXPECT_EQ(numbers[p], QString("%1 / %2").arg(p + 1).arg(k.pages));
        if (k.nochoix != OrderForm) {
            EXPECT_TRUE(r.Texts(1).contains("A =") && r.Texts(1).contains("K ="));
            EXPECT_TRUE(r.Texts(1).contains(tree.dm->Txt("txt0508")));
            EXPECT_TRUE(r.Texts(2).contains(tree.dm->Txt("txt0331") + " : " + tree.dm->Txt("txt0664")));
        }
    }
}

// A block starts a new page when the running line plus the room it asks for
// reaches line 640, and not one line before; with long descriptions no
// frame after the first page runs past line 640.
TEST_F(VerticalRotaryOfferTest, PageBreaksAtLine640)
{
    for (const int line : {627, 628}) {
        form.PrintDocument([&] {
            form.Canvas().BeginDoc();
            form.LigneSuivante = line;
            EXPECT_EQ(form.TestPage(12, "Offer", Offer), line == 628) << line;
        });
    }
    Choices c = Base();
    c.prefilter = true;
    c.postHeating = 2;
    c.openings = {2, 3, 1, 0};
    c.mountingKit = true;
    c.insulation = 1;
    Configure("OVWTu 12", c);
    const int plain = Print(TechnicalSheet).PageCount();
    const QString text = QStringList(30, "a line of the description").join('\n');
    form.SetDescriptionSource([&text](const QString&) { return text; });
    const RecordingCanvas& r = Print(TechnicalSheet);
    EXPECT_GT(r.PageCount(), plain);
    for (const CanvasCall* frame : r.Calls(CanvasCall::Kind::Rectangle))
        if (frame->page > 1) {
            EXPECT_LT(frame->rect.y2, r.Grid().Y(640)) << "page " << frame->page;
        }
}

// The unit drawing: the pairs' weights over the ports, the unit's under it,
// the port heights beside it (45 mm for the round connections, the larger
// of each side's pair for the others); the block is 169 high.
TEST_F(VerticalRotaryOfferTest, UnitDrawingWeightsAndHeights)
{
    for (const QString model : {"OVWTu 08", "OVWTu 13"}) {
        SCOPED_TRACE(model.toStdString());
        Choices c = Base();
        c.openings = model == "OVWTu 08" ? std::array<int, 4>{4, 4, 4, 4} : std::array<int, 4>{1, 1, 1, 1};
        Configure(model, c);
        const RecordingCanvas& r = Block([&](const VerticalRotaryOffer& o) { PrintSchemaOVWTuPDF(form, o, 100); });
        EXPECT_EQ(form.LigneSuivante, 269);
        const QString texts = r.Texts().join('|');
        EXPECT_TRUE(texts.contains(" kg")) << texts.toStdString();
        if (model == "OVWTu 08")
            EXPECT_TRUE(r.Texts().contains("45 mm")) << texts.toStdString();
        else
            EXPECT_TRUE(r.Texts().contains("370 / 370 mm")) << texts.toStdString();
    }
}

// The damper block of the technical part: a damper is computed with the
// flow of the air its port carries and prints under that air's head, the
// supply one (the column ending at x 380) for the port captioned "outdoor
// air inlet", the extract one (x 420) for the "exhaust air outlet", in
// both orientations (with Left the captions stand at the opposite corners).
TEST_F(VerticalRotaryOfferTest, DamperFiguresUnderTheirPathsHead)
{
    const struct {
        int orientation;
        const char* caption;
        float flow;
        int right;
    } cases[] = {{0, "txt0508", 1500, 380}, {0, "txt0511", 1200, 420},
                 {1, "txt0508", 1500, 380}, {1, "txt0511", 1200, 420}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.orientation) + " " + k.caption);
        Choices c = Base();
        c.orientation = k.orientation;
        int port = 0;
        while (verticalrotary::PortCaptionKey(static_cast<catalogue::Opening>(port), k.orientation) != k.caption)
            ++port;
        c.openings[static_cast<size_t>(port)] = 2;
        Configure("OVWTu 12", c);
        config.supplyFlow = 1500;
        const VerticalRotaryOffer offer(*tree.dm, config);
        ASSERT_TRUE(HasDamper(offer));
        const auto damper = std::ranges::find_if(offer.sing, [](const MySING& r) { return r.sing.startsWith("CT"); });
        ASSERT_NE(damper, offer.sing.end());
        EXPECT_FLOAT_EQ(damper->debit, k.flow) << damper->sing.toStdString();
        const QString velocity = num::Fixed(damper->Vitesse, 6, 2);
        const RecordingCanvas& r = Print(TechnicalSheet);
        const CanvasCall* figure = r.FindText(velocity, 2);
        ASSERT_NE(figure, nullptr) << r.Texts().join('|').toStdString();
        EXPECT_EQ(figure->rect.x2, r.Grid().X(k.right));
    }
}

// The round connections of sizes 05, 08 and 10: all four ports carry "ER",
// so the note names the inlet and the outlet "ER", never "SR".
TEST_F(VerticalRotaryOfferTest, TheRoundConnectionNoteNamesWhatThePortsCarry)
{
    Choices c = Base();
    c.openings = {4, 4, 4, 4};
    Configure("OVWTu 05", c);
    const RecordingCanvas& r = Print(TechnicalSheet);
    const QString mm = QString::fromUtf8(" - ER \u00f8 250 mm");
    EXPECT_TRUE(r.Texts().contains(tree.dm->Txt("txt0347") + mm)) << r.Texts().join('|').toStdString();
    EXPECT_TRUE(r.Texts().contains(tree.dm->Txt("txt0348") + mm)) << r.Texts().join('|').toStdString();
    EXPECT_TRUE(r.Texts().filter(" - SR ").isEmpty());
}

// The top view's texts in the PDF: the eleven dimension captions
// right-aligned on x 425 one line (8 units) apart from line S + 32, the
// values from x 428, the left corner names from the picture's left edge
// (x 110), all inside the block's frame.
TEST_F(VerticalRotaryOfferTest, TopViewPositionsInThePdf)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils are not installed";
    Configure("OVWTu 12", Base());
    const QString pdf = tree.root.path() + "/top.pdf";
    form.SetPdfChannel(pdf);
    const VerticalRotaryOffer offer(*tree.dm, config);
    form.PrintDocument([&] {
        form.Canvas().BeginDoc();
        PrintSchemaTopOVWTuPDF(form, offer, 100);
    });
    const std::vector<PdfWord> words = PdfWords(pdf);
    ASSERT_FALSE(words.empty());
    const double points = 595.28 / 467.6;  // points per grid unit across
    const double down = 841.89 / 674.4;
    const auto find = [&](const QString& text) {
        const auto it = std::ranges::find_if(words, [&](const PdfWord& w) { return w.text == text; });
        return it == words.end() ? PdfWord{} : *it;
    };
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        const PdfWord equals = [&] {
            // The "=" of row k: the k-th one down the page.
            std::vector<PdfWord> signs;
            for (const PdfWord& w : words)
                if (w.text == "=")
                    signs.push_back(w);
            std::ranges::sort(signs, {}, &PdfWord::y1);
            return k < static_cast<int>(signs.size()) ? signs[static_cast<size_t>(k)] : PdfWord{};
        }();
        EXPECT_NEAR(equals.x2 / points, 425, 1.5);
        EXPECT_NEAR(equals.y1 / down, 132 + 8 * k, 2.5);
    }
    const PdfWord a = find("A");
    EXPECT_LT(a.x2 / points, 425);
    const QString topLeft = tree.dm->Txt("txt0508").split(' ').first();
    EXPECT_NEAR(find(topLeft).x1 / points, 110, 1.5);
    EXPECT_TRUE(WordsOutside(words, 1, QRectF(30 * points, 100 * down, 420 * points, 155 * down)).isEmpty());
}

// The coil box: the drawing numbers of its parts (size base + 500 + the
// element's code), the coil's weight and length always printed, and the
// damper block titled by the sides' dampers, each side with its own length
// mark and the model's section.
TEST_F(VerticalRotaryOfferTest, CoilBoxNumbersAndDamperBlock)
{
    Choices c = Base();
    c.coilBox = true;
    c.coilLeft = 3;
    c.coilRight = 3;
    c.coilApplication = 5;
    Configure("OVWTu 05", c);
    const BoxNumbers n = BoxNumbersOf(VerticalRotaryOffer(*tree.dm, config));
    EXPECT_EQ(n.left, 1553);
    EXPECT_EQ(n.right, 1563);
    EXPECT_EQ(n.centre, 1502);
    EXPECT_EQ(n.casing, 1502);

    const struct {
        const char* model;
        int left, right;
        QString title, upper, side;
        QStringList marks;
        int height;
    } cases[] = {
        {"OVWTu 12", 1, 2, " - MS / MS30", "568", "568", {"20", "30"}, 80},
        {"OVWTu 14", 0, 2, " - MS30", "828", "568", {"30"}, 80},
        {"OVWTu 08", 1, 0, " - MS", "828", "368", {"20"}, 80},
        {"OVWTu 12", 3, 0, "", "", "", {}, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.model << " " << k.left << "/" << k.right);
        c.coilLeft = k.left;
        c.coilRight = k.right;
        c.coilApplication = 1;
        Configure(k.model, c);
        const RecordingCanvas& r = Block([&](const VerticalRotaryOffer& o) { PrintHRbBAMSPDF(form, o, 200); });
        EXPECT_EQ(form.LigneSuivante, 200 + k.height);
        const QStringList texts = r.Texts();
        if (k.height == 0) {
            EXPECT_TRUE(texts.isEmpty());
            continue;
        }
        EXPECT_TRUE(texts.contains(tree.dm->Txt("txt0650") + k.title)) << texts.join('|').toStdString();
        const qsizetype both = k.upper == k.side ? 2 : 1;
        EXPECT_EQ(texts.count(k.upper), k.marks.size() * both);
        EXPECT_EQ(texts.count(k.side), k.marks.size() * both);
        QStringList marks;
        for (const QString& t : texts)
            if (t == "20" || t == "30")
                marks << t;
        EXPECT_EQ(marks, k.marks);
        EXPECT_EQ(r.Calls(CanvasCall::Kind::Picture).size(), static_cast<size_t>(k.marks.size()));
    }

    // The round connections of a small box name the unit's diameter and
    // what each side carries: the air enters on the side facing the unit's
    // supply outlet (left with Right, right with Left) and leaves on the
    // other; a box with one "ER" side names that side's air.
    const QString inlet = tree.dm->Txt("txt0347") + QString::fromUtf8(" - ER \u00d8 250 mm");
    const QString outlet = tree.dm->Txt("txt0348") + QString::fromUtf8(" - ER \u00d8 250 mm");
    const struct {
        int orientation, left, right;
        QStringList texts;  // from x 35, then x 215
    } rounds[] = {{0, 4, 4, {inlet, outlet}}, {1, 4, 4, {outlet, inlet}}, {1, 4, 0, {outlet}}, {1, 0, 4, {inlet}}};
    for (const auto& k : rounds) {
        SCOPED_TRACE(testing::Message() << k.orientation << " " << k.left << "/" << k.right);
        c.orientation = k.orientation;
        c.coilLeft = k.left;
        c.coilRight = k.right;
        Configure("OVWTu 05", c);
        const RecordingCanvas& round =
            Block([&](const VerticalRotaryOffer& o) { PrintBAextERSRPDF(form, o, 100); });
        EXPECT_EQ(round.Texts(), k.texts);
        for (qsizetype i = 0; i < k.texts.size(); ++i) {
            const CanvasCall* t = round.FindText(k.texts[i]);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->rect.x1, round.Grid().X(i == 0 ? 35 : 215));
        }
    }
    c.orientation = 0;
    c.coilLeft = c.coilRight = 4;

    // The box drawing: the coil's weight and length, and each side's only
    // when its rows give them.
    c.coilLeft = 1;
    c.coilRight = 0;
    Configure("OVWTu 12", c);
    const RecordingCanvas& r = Block([&](const VerticalRotaryOffer& o) { PrintHRbBASchemaPDF(form, o, 100); });
    EXPECT_EQ(form.LigneSuivante, 244);
    const BoxValues v = BoxValuesOf(VerticalRotaryOffer(*tree.dm, config));
    EXPECT_TRUE(r.Texts().contains(printing::Kilograms(v.centreWeight)));
    EXPECT_TRUE(r.Texts().contains(printing::Millimetres(v.centreLength)));
    EXPECT_TRUE(r.Texts().contains(v.height + " mm (H)"));
    EXPECT_EQ(r.Texts().filter(" kg").size(), (v.leftWeight != 0 ? 1 : 0) + 1 + (v.rightWeight != 0 ? 1 : 0));
}

// Without its damper drawing the coil box page leaves the damper block out
// and the offer prints whole.
TEST_F(VerticalRotaryOfferTest, WithoutTheDamperDrawingTheBoxPagePrintsWithoutIt)
{
    ASSERT_TRUE(QFile::remove(tree.dm->DrawingsFolder() + "mswtuma.svg"));
    Choices c = Base();
    c.coilBox = true;
    c.coilLeft = 1;
    Configure("OVWTu 12", c);
    const RecordingCanvas& r = Print(Offer);
    EXPECT_EQ(r.PageCount(), 4);
    EXPECT_FALSE(r.Texts(4).contains(tree.dm->Txt("txt0650") + " - MS"));
    EXPECT_FALSE(r.Texts(4).isEmpty());
}

// The offer as PDF: its pages, the bar code read back as the 23 characters
// of the quality-control code, and, for a look at the pages, one PNG a
// page in each language when VELMORA_PAGES names a folder.
TEST_F(VerticalRotaryOfferTest, PdfPagesAndBarCode)
{
    if (!HasTools({"pdftoppm", "zbarimg", "pdfinfo"}))
        GTEST_SKIP() << "poppler-utils and zbar-tools are not installed";
    const QString pages = qEnvironmentVariable("VELMORA_PAGES");
    TDM1& dm = *tree.dm;
    dm.OffrePrixDetail = dm.OffrePrixBrut = true;
    dm.Conditions.quantite = "2";
    dm.Conditions.remise = "10";
    for (int language = 1; language <= (pages.isEmpty() ? 1 : 4); ++language) {
        SCOPED_TRACE(language);
        ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", language);
        Choices c = Base();
        c.coilBox = true;
        c.coilLeft = 1;
        c.coilRight = 2;
        c.postHeating = 2;
        c.openings = {3, 1, 2, 0};
        Configure("OVWTu 12", c);
        ASSERT_EQ(config.codeQC.size(), 23);
        const QString pdf = tree.root.path() + QString("/offer%1.pdf").arg(language);
        form.SetPdfChannel(pdf);
        const VerticalRotaryOffer offer(*tree.dm, config);
        PrintOffreOVWTuPDF(form, offer, "Offer", Offer, true);
        const QString info = QString::fromUtf8(RunTool("pdfinfo", {pdf}).value_or(""));
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+5\\b"))) << info.toStdString();
        const QString prefix = tree.root.path() + "/page";
        ASSERT_TRUE(RunTool("pdftoppm", {"-r", "300", "-f", "3", "-l", "3", "-singlefile", "-png", pdf, prefix}));
        const QString read =
            QString::fromUtf8(RunTool("zbarimg", {"--raw", "-q", prefix + ".png"}).value_or("")).trimmed();
        EXPECT_EQ(read, config.codeQC);
        if (!pages.isEmpty())
            RunTool("pdftoppm", {"-r", "100", "-png", pdf, pages + QString("/lang%1").arg(language)});
    }
}

// The PDF button: the offer, its CSV pair and the model's data sheet beside
// it; the same file again while another program holds it is refused with
// the message and nothing written.
TEST_F(VerticalRotaryOfferRoad, ThePdfButtonWritesTheOfferItsCsvPairAndTheDataSheetAndRefusesAFileInUse)
{
    ProgramTree::User().WriteBool(settingkeys::kUser, settingkeys::kAddCsvFile, true);
    QDir().mkpath(catalogue::DocumentationFolder(*tree.dm));
    {
        QFile sheet(catalogue::DocumentationFolder(*tree.dm) + "OrvexWTUMA12_Datasheet_EN.pdf");
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        sheet.write("%PDF data sheet");
    }
    const QString pdf = File("out/A12.pdf");
    QDir().mkpath(File("out"));
    fakes.saveAnswer = pdf;
    verticalrotary::TFrm_Main window(*tree.dm, state);
    const catalogue::OfferConnection connection(window, state, kPgm,
                                                catalogue::MakeConfiguration<VerticalRotaryConfiguration>);
    ASSERT_TRUE(window.BitBtnWithColor1->isEnabled());
    window.show();
    PlainPdf(window);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("\n").toStdString();
    EXPECT_TRUE(Read(pdf).startsWith("%PDF"));
    EXPECT_TRUE(Read(File("out/A12_IdBase.csv")).contains(window.Model().unitGrid.FirstCode().toLatin1()));
    EXPECT_TRUE(Read(File("out/A12_IdOption.csv")).startsWith("Codeid"));
    EXPECT_EQ(Read(File("out/A12_Datasheet.pdf")), "%PDF data sheet");

    // Another program holds the CSV file: the message, and the files stay.
    const QByteArray before = Read(pdf);
    QProcess holder;
    holder.start("flock", {File("out/A12_IdBase.csv"), "sleep", "30"});
    ASSERT_TRUE(holder.waitForStarted());
    for (int i = 0; i < 100 && !platform::IsFileInUse(File("out/A12_IdBase.csv")); ++i)
        usleep(20000);
    PlainPdf(window);
    holder.kill();
    holder.waitForFinished();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], tree.dm->Txt("txt0852"));
    EXPECT_EQ(Read(pdf), before);
}

// The offer dialog of this program shows the certificate box in every
// language, captioned by the certificate the language gets: the
// energy-performance sheet in languages 1 to 4, the building-product sheet
// in the others; ticked from the series switch, unticked under "BRANTEL.ICO"
// alone (the partner's "DUSANO.ICO" keeps it).
TEST_F(VerticalRotaryOfferRoad, TheCertificateBoxInEveryLanguage)
{
    tree.Machine().WriteString("Velmora Group\\Orvex WT UMA Serie\\Customize", "wwCheckBoxPEB.Checked", "True");
    const struct {
        int language;
        const char* caption;
        QString icon;
        bool ticked;
    } cases[] = {{1, "txt0688", "", true}, {4, "txt0688", "DUSANO.ICO", true}, {5, "txt0859", "brantel.ico", false}};
    for (const auto& [language, caption, icon, ticked] : cases) {
        SCOPED_TRACE(language);
        ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", language);
        tree.dm->IconName = icon;
        verticalrotary::TFrm_Main window(*tree.dm, state);
        const catalogue::OfferConnection connection(window, state, kPgm,
                                                    catalogue::MakeConfiguration<VerticalRotaryConfiguration>);
        bool seen = false;
        controls::ScopedModalHandler handler([&](controls::Form& f) {
            if (auto* dlg = qobject_cast<TFrm_Offert_a*>(&f)) {
                seen = true;
                EXPECT_TRUE(dlg->wwCheckBoxPEB->isVisible());
                EXPECT_EQ(dlg->wwCheckBoxPEB->text(), tree.dm->Txt(caption));
                EXPECT_EQ(dlg->wwCheckBoxPEB->Checked(), ticked);
                EXPECT_EQ(dlg->windowTitle(), tree.dm->Txt("txt0839") + " Catalog");
                return static_cast<int>(controls::mrCancel);
            }
            return f.ModalResult();
        });
        window.show();
        window.BitBtnWithColor1->click();
        EXPECT_TRUE(seen);
    }
}

// In CRM mode the offer is archived with both rows; an empty quantity
// counts one piece in the net total, and a technical sheet's is 0.00.
TEST_F(VerticalRotaryOfferRoad, InCrmModeTheArchiveAndBothRowsWithTheTotalNetCost)
{
    const QString archive = File("archive");
    QDir().mkpath(archive);
    UseTestCrm(tree.root.path(), archive);
    verticalrotary::TFrm_Main window(*tree.dm, state);
    const catalogue::OfferConnection connection(window, state, kPgm,
                                                catalogue::MakeConfiguration<VerticalRotaryConfiguration>);
    int clock = 0;
    QString gross;
    int kind = Offer;
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (auto* dlg = qobject_cast<TFrm_VMGsql*>(&f)) {
            dlg->Clock = [&clock] { return QDateTime(QDate(2025, 2, 3), QTime(9, 8, clock)); };
            dlg->wwRadioGroup1->SetItemIndex(kind);
            dlg->Edit6->setText("10");
            dlg->Edit8->setText("");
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
        const double net = k.priced ? std::round(num::StrToFloat(gross) * 0.9 * 100) / 100 : 0;
        crm::Connection c;
        for (const QString table : {"TeFile01", "HsVMGSoftSelection01"}) {
            SCOPED_TRACE(table.toStdString());
            QSqlQuery q(c.Crm());
            ASSERT_TRUE(q.exec("SELECT DocumentType, Modele, TotalNetCost FROM " + table + " WHERE eFileName = '" +
                               name + "'"));
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toString(), k.document);
            EXPECT_EQ(q.value(1).toString(), window.Model().unitGrid.Row(0).value(1));
            EXPECT_NEAR(q.value(2).toDouble(), net, 0.005);
        }
    }
    EXPECT_GT(num::StrToFloat(gross), 0);
}

// An archive folder that is no folder is reported before anything is
// printed; a refused history row takes the document row back and is
// reported, the archived PDF stays.
TEST_F(VerticalRotaryOfferRoad, AnUnusableArchiveFolderAndARefusedHistoryRowAreReported)
{
    {
        QFile notAFolder(File("archive-file"));
        ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    }
    UseTestCrm(tree.root.path(), File("archive-file"));
    const int documents = Rows("TeFile01"), history = Rows("HsVMGSoftSelection01");
    verticalrotary::TFrm_Main window(*tree.dm, state);
    const catalogue::OfferConnection connection(window, state, kPgm,
                                                catalogue::MakeConfiguration<VerticalRotaryConfiguration>);
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        if (auto* dlg = qobject_cast<TFrm_VMGsql*>(&f))
            dlg->BitBtn2Click();
        return f.ModalResult();
    });
    window.show();
    window.BitBtnWithColor1->click();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(Rows("TeFile01"), documents);

    messages.Clear();
    const QString archive = File("archive");
    QDir().mkpath(archive);
    ProgramTree::User().WriteString(settingkeys::kCrm, "DossierPdfPath", archive);
    {
        crm::Connection c;
        QSqlQuery q(c.Crm());
        ASSERT_TRUE(q.exec("CREATE TRIGGER refuse BEFORE INSERT ON HsVMGSoftSelection01 "
                           "BEGIN SELECT RAISE(ABORT, 'history refused'); END"));
    }
    window.BitBtnWithColor1->click();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("history refused"));
    EXPECT_EQ(QDir(archive).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(Rows("TeFile01"), documents);
    EXPECT_EQ(Rows("HsVMGSoftSelection01"), history);
}

// A document that fails on its coil box page (the coil's drawing cannot be
// read) writes no part of itself: the earlier offer of that name stays, no
// CSV pair is written and the user is told.
TEST_F(VerticalRotaryOfferRoad, ADocumentFailingHalfWayLeavesTheEarlierFile)
{
    ProgramTree::User().WriteBool(settingkeys::kUser, settingkeys::kAddCsvFile, true);
    const QString pdf = File("out/offer.pdf");
    QDir().mkpath(File("out"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier offer");
    }
    fakes.saveAnswer = pdf;
    verticalrotary::TFrm_Main window(*tree.dm, state);
    const catalogue::OfferConnection connection(window, state, kPgm,
                                                catalogue::MakeConfiguration<VerticalRotaryConfiguration>);
    window.show();
    window.wwCheckBox1->SetChecked(true);
    ASSERT_TRUE(window.Model().choices.coilBox);
    // Every coil picture of the box unreadable.
    for (const QString& name : QDir(tree.dm->DrawingsFolder()).entryList({"WTUBAL_*.svg"})) {
        QFile broken(tree.dm->DrawingsFolder() + name);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("<svg not a drawing");
    }
    PlainPdf(window);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(Read(pdf), "earlier offer");
    EXPECT_EQ(QDir(File("out")).entryList(QDir::Files), QStringList{"offer.pdf"});
}

// The coil box's round connections: ø 250 mm on sizes 05 and 08, none on
// the larger sizes.
TEST_F(VerticalRotaryOfferTest, TheCoilBoxRoundConnectionDiameterBySize)
{
    for (const auto& [model, notes] :
         {std::pair<QString, int>{"OVWTu 05", 2}, {"OVWTu 08", 2}, {"OVWTu 10", 0}, {"OVWTu 12", 0}}) {
        SCOPED_TRACE(model.toStdString());
        Configure(model, WithRoundBoxSides(Base()));
        form.SetRecordingChannel();
        ExpectBoxRoundNotes(Print(Offer), notes, "250");
    }
}

// The coil box's outdoor note: " - VEX" after its text, nothing under the
// partner's icon.
TEST_F(VerticalRotaryOfferTest, TheCoilBoxOutdoorNote)
{
    Choices c = Base();
    c.coilBox = true;
    c.coilMounting = 1;
    Configure("OVWTu 08", c);
    for (const auto& [icon, mark] : {std::pair<QString, QString>{"", " - VEX"}, {"DUSANO.ICO", ""}}) {
        SCOPED_TRACE(icon.toStdString());
        tree.dm->IconName = icon;
        form.SetRecordingChannel();
        const QStringList texts = Print(Offer).Texts();
        EXPECT_TRUE(texts.contains(tree.dm->Txt("txt0353") + mark)) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.filter(" - OUT").isEmpty());
    }
}
// The unit's description on page 1 promises no frost protection: what the
// unit does against frost is the antifreeze block's, after the choice.
TEST_F(VerticalRotaryOfferTest, ThePageOneDescriptionLeavesFrostProtectionToTheChosenBlock)
{
    Choices c = Base();
    c.antifreeze = 0;
    Configure("OVWTu 12", c);
    const RecordingCanvas& r = Print(Offer);
    for (const QString& t : r.Texts(1))
        EXPECT_FALSE(t.contains("frost", Qt::CaseInsensitive)) << t.toStdString();
    EXPECT_TRUE(r.Texts().contains(form.DescriptionLines("ANTIFREEZEWTDisabled").value(0)));
}

// The frost-protection note of the standard rotor promises no figures the
// catalogue cannot compute: its text names no table in any language, while
// its cells stay without a value. Without frost protection the note says
// so, and the first page speaks of no frost protection.
TEST_F(VerticalRotaryOfferTest, TheFrostNotePromisesOnlyWhatItPrints)
{
    const QString table[] = {"table", "tableau", "tabel", "Tabelle"};
    const QString frost[] = {"frost", "gel", "vorst", "Frost"};
    for (const int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", language);
        tree.dm->RereadLanguage();
        const size_t l = static_cast<size_t>(language - 1);
        Choices c = Base();
        c.rotor = 1;
        c.antifreeze = 1;
        Configure("OVWTu 05", c);
        QStringList lines = form.DescriptionLines("ANTIFREEZEWTStandard");
        ASSERT_FALSE(lines.isEmpty());
        const RecordingCanvas& r = Print(Offer);
        ASSERT_NE(r.FindText(lines.first()), nullptr);
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains(table[l], Qt::CaseInsensitive)) << line.toStdString();

        c.antifreeze = 0;
        Configure("OVWTu 05", c);
        form.SetRecordingChannel();
        const RecordingCanvas& none = Print(Offer);
        EXPECT_EQ(none.FindText(lines.first()), nullptr);
        ASSERT_NE(none.FindText(form.DescriptionLines("ANTIFREEZEWTDisabled").value(0)), nullptr);
        for (const QString& text : none.Texts(1))
            EXPECT_FALSE(text.contains(frost[l], Qt::CaseInsensitive)) << text.toStdString();
        form.SetRecordingChannel();
    }
}
