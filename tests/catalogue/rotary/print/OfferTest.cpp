// The rotary unit's offer on the built data set: the configuration is
// made from choices with the rules the configuration window uses.
#include "catalogue/kit/print/ProductSheet.h"
#include "catalogue/rotary/config/Components.h"
#include "catalogue/rotary/config/Prices.h"
#include "catalogue/rotary/print/RotaryOffer.h"
#include "framework/Money.h"
#include "framework/offer/Accessories.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "printing/RecordingCanvas.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "printing/blocks/SoundLevelBlock.h"
#include "programs/OrvexWTcata/Profile.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/FrameLetters.h"
#include "tests/support/ProgramTree.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <tuple>

#include <gtest/gtest.h>

using namespace rotary;
using namespace rotary::print;
using printing::CanvasCall;
using printing::DeviceRect;
using printing::RecordingCanvas;

namespace {

class RotaryOfferTest : public ::testing::Test {
protected:
    RotaryOfferTest() : sing(kSingPositions) { form.SetRecordingChannel(); }

    // The configuration of `model` with `c`, priced and coded as the
    // configuration window does it.
    void Configure(const QString& model, const Choices& c)
    {
        TDM1& dm = *tree.dm;
        config.modele = model;
        config.choices = c;
        const Txt txt = [&dm](const QString& key) { return dm.Txt(key); };
        const QVector<offer::PriceRow> rows = offer::LoadPriceRows(dm.SeriesDb(), model);
        config.unitGrid = Prix(rows, model, c, UserPrices::Of(dm), txt);
        config.coilBoxGrid = PrixBA(rows, model, c, UserPrices::Of(dm), txt);
        BarCodeInput in;
        in.firstArticle = config.unitGrid.FirstCode();
        in.documentationLanguage = 1;
        config.codeQC = GetBarCode(c, in);
        config.supplyFlow = 1000;
        config.extractFlow = 900;
    }

    MySING& Record(const QString& code)
    {
        MySING& r = sing[static_cast<size_t>(SingPosition(code))];
        r.sing = code;
        return r;
    }

    const RecordingCanvas& Print(int nochoix, bool PEB = false)
    {
        RotaryOffer offer(*tree.dm, config, sing);
        PrintOffreOVWTPDF(form, offer, "Offer", nochoix, PEB);
        return *form.Recording();
    }

    static Choices Base()
    {
        Choices c;
        c.openings = {0, 0, 0, 0};
        return c;
    }

    ProgramTree tree{profiles::OrvexWTcata(), true};
    TFrm_Impressions form{*tree.dm};
    RotaryConfiguration config;
    std::vector<MySING> sing;
};

int PageCount(const RecordingCanvas& r) { return static_cast<int>(r.Calls(CanvasCall::Kind::Page).size()); }

}  // namespace

// The header of every page counts the pages the document has, whatever
// blocks and pages the options add (the coil box page included).
TEST_F(RotaryOfferTest, PageTotalIsThePagesPrinted)
{
    const struct {
        const char* what;
        QString model;
        int nochoix;
        bool coilBox, outdoor, kit, t2;
        int postHeating, rotor, antifreeze;
        int pages;
    } cases[] = {
        {"offer, plain", "OVWT08", Offer, false, false, false, false, 0, 0, 1, 3},
        {"offer with coil box", "OVWT08", Offer, true, false, false, false, 0, 0, 1, 4},
        {"technical sheet, outdoor, every note", "OVWT16", TechnicalSheet, true, true, true, true, 1, 1, 1, 4},
        {"order form", "OVWT08", OrderForm, false, false, false, false, 2, 0, 0, 1},
        {"order form with coil box", "OVWT20", OrderForm, true, true, false, false, 0, 0, 0, 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Choices c = Base();
        c.coilBox = k.coilBox;
        c.mounting = k.outdoor ? 1 : 0;
        c.coilMounting = k.outdoor ? 1 : 0;
        c.mountingKit = k.kit;
        c.insulation = k.t2 ? 1 : 0;
        c.postHeating = k.postHeating;
        c.rotor = k.rotor;
        c.antifreeze = k.antifreeze;
        Configure(k.model, c);
        const RecordingCanvas& r = Print(k.nochoix);
        const int pages = PageCount(r);
        EXPECT_EQ(pages, k.pages);
        QStringList expected;
        for (int p = 1; p <= pages; ++p)
            expected << QString("%1 / %2").arg(p).arg(pages);
        EXPECT_EQ(HeaderPageNumbers(r), expected);
    }
}

// The damper block writes each path's damper in its own column; the
// pressure drop of a path is the sum of its two records.
TEST_F(RotaryOfferTest, DamperBlockHasOneColumnPerPath)
{
    Choices c = Base();
    c.openings = {2, 2, 0, 0};
    Configure("OVWT08", c);
    MySING& extract = Record("CTtl");
    extract.Dim_ext = "400x200";
    extract.H = "180";
    extract.L = "380";
    extract.Vitesse = 2.5f;
    extract.PDC = 12;
    MySING& supply = Record("CTbr");
    supply.Dim_ext = "500x250";
    supply.H = "230";
    supply.L = "480";
    supply.Vitesse = 3.25f;
    supply.PDC = 20;
    Record("CTbl").PDC = 5;

    printing::PrintCanvas* canvas = nullptr;
    form.PrintDocument([&] {
        canvas = &form.Canvas();
        canvas->BeginDoc();
        RotaryOffer offer(*tree.dm, config, sing);
        PrintClapetHRbPDF(form, offer, 100);
    });
    const RecordingCanvas& r = *form.Recording();
    const auto extractDim = r.PositionOf("400x200 mm");
    const auto supplyDim = r.PositionOf("500x250 mm");
    ASSERT_TRUE(extractDim && supplyDim);
    EXPECT_NE(extractDim->x(), supplyDim->x());
    EXPECT_EQ(extractDim->y(), supplyDim->y());
    ASSERT_TRUE(r.FindText("180 x 380 mm") && r.FindText("230 x 480 mm"));
    // The supply path's column ("txt0358") comes first, the extract path's second.
    ASSERT_TRUE(r.FindText("2,50") && r.FindText("3,25"));
    EXPECT_LT(r.FindText("3,25")->rect.x2, r.FindText("2,50")->rect.x2);
    EXPECT_TRUE(r.FindText("12"));
    EXPECT_TRUE(r.FindText("25"));  // 20 + 5 on the supply path
    EXPECT_EQ(form.LigneSuivante, 100 + 8 * form.DescriptionLineCount("CTsmo0_2") + 16 + 34);
}

// The antifreeze note of a standard rotor: the catalogue's rotor
// calculation gives no result, which prints "-" rather than zeros; the
// flows follow the flow unit.
TEST_F(RotaryOfferTest, AntifreezeNoteWithoutRotorResult)
{
    Choices c = Base();
    c.rotor = 1;
    Configure("OVWT08", c);
    form.FacteurDebit = 3.6f;
    form.PrintDocument([&] {
        form.Canvas().BeginDoc();
        form.FacteurDebit = 3.6f;
        RotaryOffer offer(*tree.dm, config, sing);
        PrintAntigelStandardPDF(form, offer, 50, 1);
    });
    const RecordingCanvas& r = *form.Recording();
    EXPECT_EQ(r.Texts().filter(QRegularExpression("^-$")).size(), 4);
    EXPECT_FALSE(r.FindText("0,0"));
    EXPECT_TRUE(r.FindText("278"));  // 1000 m³/h in l/s
    EXPECT_TRUE(r.FindText("250"));
    EXPECT_TRUE(r.FindText("l/s"));
}

// Box weights: the centre carries the roof's weight when the box stands
// outdoors; the casing's section comes from its article.
TEST_F(RotaryOfferTest, BoxWeightsWithAndWithoutRoof)
{
    Choices c = Base();
    c.coilBox = true;
    c.coilLeft = 1;
    Configure("OVWT08", c);
    RotaryOffer offer(*tree.dm, config, sing);
    const BoxValues indoor = BoxValuesOf(offer);
    config.choices.coilMounting = 1;
    const BoxValues outdoor = BoxValuesOf(offer);
    const float roof = printing::GetPoids(*tree.dm, "OVWT08", 2998, -1, -1);
    EXPECT_GT(roof, 0);
    EXPECT_FLOAT_EQ(outdoor.centreWeight, indoor.centreWeight + roof);
    EXPECT_EQ(outdoor.leftWeight, indoor.leftWeight);
    EXPECT_FALSE(indoor.height.isEmpty());
    EXPECT_FALSE(indoor.width.isEmpty());
}

// Dampers MS on one side and MS30 on the other: each drawing shows its own
// side's damper article.
TEST_F(RotaryOfferTest, BoxDampersShowEachSidesOwnArticle)
{
    Choices c = Base();
    c.coilBox = true;
    c.coilLeft = 1;   // MS
    c.coilRight = 2;  // MS30
    Configure("OVWT08", c);
    form.PrintDocument([&] {
        form.Canvas().BeginDoc();
        RotaryOffer offer(*tree.dm, config, sing);
        PrintBAextMSPDF(form, offer, 100);
    });
    const RecordingCanvas& r = *form.Recording();
    // A damper number made of both offsets has no article: each drawing
    // must carry its own side's width and height.
    const printing::ArticleSection ms = printing::FirstArticleSection(*tree.dm, "OVWT08", 2551);
    const printing::ArticleSection ms30 = printing::FirstArticleSection(*tree.dm, "OVWT08", 2552);
    ASSERT_FALSE(ms.larg.isEmpty());
    ASSERT_FALSE(ms30.larg.isEmpty());
    const QStringList texts = r.Texts();
    EXPECT_EQ(texts.count(ms.larg) + (ms.larg == ms30.larg ? 0 : texts.count(ms30.larg)), 2);
    EXPECT_EQ(texts.count(ms.haut) + (ms.haut == ms30.haut ? 0 : texts.count(ms30.haut)), 2);
    EXPECT_TRUE(r.FindText("20"));  // MS flange, left
    EXPECT_TRUE(r.FindText("30"));  // MS30 flange, right
    EXPECT_FALSE(texts.filter("MS / MS30").isEmpty());
    EXPECT_EQ(r.Calls(CanvasCall::Kind::Picture).size(), 2u);
    EXPECT_EQ(form.LigneSuivante, 180);
}

// An offer written as PDF: its pages, the texts of the unit, and the bar
// code read back as the quality-control code.
TEST_F(RotaryOfferTest, PdfBarCodeReadsBackAsTheQualityCode)
{
    if (!HasTools({"pdftoppm", "zbarimg", "pdfinfo"}))
        GTEST_SKIP() << "poppler-utils and zbar-tools are not installed";
    Choices c = Base();
    c.coilBox = true;
    Configure("OVWT08", c);
    ASSERT_EQ(config.codeQC.size(), 23);
    const QString pdf = tree.root.path() + "/offer.pdf";
    form.SetPdfChannel(pdf);
    RotaryOffer offer(*tree.dm, config, sing);
    PrintOffreOVWTPDF(form, offer, "Offer", Offer, false);
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {pdf}).value_or(""));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+4\\b"))) << info.toStdString();
    const QString prefix = tree.root.path() + "/page";
    ASSERT_TRUE(RunTool("pdftoppm", {"-r", "300", "-f", "3", "-l", "3", "-singlefile", "-png", pdf, prefix}));
    const QString read = QString::fromUtf8(RunTool("zbarimg", {"--raw", "-q", prefix + ".png"}).value_or("")).trimmed();
    EXPECT_EQ(read, config.codeQC);
}

// The accessory lists' price modes: gross and net prices, the technical
// data sheet without prices, and free articles shown as "txt0714".
TEST_F(RotaryOfferTest, AccessoryTablePriceModes)
{
    Configure("OVWT08", Base());
    TDM1& dm = *tree.dm;
    dm.Accessoires1.resize(3);
    dm.Accessoires4 = QVector<MyAccessories>(3);
    dm.Accessoires4[0] = MyAccessories{1, "900001", "1", true, "100", "", "900001 Sensor", "100", ""};
    dm.Accessoires4[1] = MyAccessories{2, "900002", "1", true, "0", "", "900002 Cable", "0", ""};
    dm.Accessoires3 = QVector<MyAccessories>(3);
    dm.Accessoires3[0] = MyAccessories{3, "900003", "2", false, "0", "1", "900003 Kit", "0", ""};
    const QString free = dm.Txt("txt0714");
    ASSERT_FALSE(free.isEmpty());

    const struct {
        const char* what;
        bool gross, sheet;
        double factor;
        QStringList shown, hidden;
    } cases[] = {
        {"net prices", false, false, 0.9, {"90,00 EUR", free, "(" + dm.Txt("txt0108") + ") " + free, dm.Txt("txt0776")},
         {"100,00 EUR"}},
        {"gross prices", true, false, 1, {"100,00 EUR", dm.Txt("txt0775")}, {"90,00 EUR"}},
        {"technical data sheet", false, true, 0.9, {"900001 Sensor"}, {"90,00 EUR", free, dm.Txt("txt0776")}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        dm.OffrePrixDetail = true;
        dm.OffrePrixBrut = k.gross;
        dm.OffreFicheTechnique = k.sheet;
        dm.OffreFacteurNet = k.factor;
        const QStringList texts = Print(OrderForm).Texts();
        for (const QString& t : k.shown)
            EXPECT_TRUE(texts.contains(t)) << t.toStdString();
        for (const QString& t : k.hidden)
            EXPECT_FALSE(texts.contains(t)) << t.toStdString();
    }
}

// The front drawing and the side views: their heights, the roof bar and
// roof weight of outdoor mounting, and the model's dimensions A to L.
TEST_F(RotaryOfferTest, DrawingBlocks)
{
    Choices c = Base();
    Configure("OVWT16", c);
    RotaryOffer offer(*tree.dm, config, sing);
    const FrontValues indoor = FrontValuesOf(offer);
    config.choices.mounting = 1;
    const FrontValues outdoor = FrontValuesOf(offer);
    const float roof = printing::GetPoids(*tree.dm, "OVWT16", 6999, -1, -1);
    EXPECT_GT(roof, 0);
    EXPECT_FLOAT_EQ(outdoor.bodyWeight, indoor.bodyWeight + roof);
    EXPECT_GT(indoor.bodyLength, 0);

    form.PrintDocument([&] {
        form.Canvas().BeginDoc();
        PrintSchemaOVWTPDF(form, offer, 100);
        EXPECT_EQ(form.LigneSuivante, 244);
        PrintSchemaLateralOVWTPDF(form, offer, form.LigneSuivante);
        EXPECT_EQ(form.LigneSuivante, 434);
    });
    const RecordingCanvas& r = *form.Recording();
    EXPECT_TRUE(r.FindText(printing::Kilograms(outdoor.bodyWeight)));
    EXPECT_TRUE(r.FindText(printing::Millimetres(outdoor.bodyLength)));
    // The roof bar over the body, drawn with a pen 2 wide.
    const auto rects = r.Calls(CanvasCall::Kind::Rectangle);
    EXPECT_TRUE(std::ranges::any_of(rects, [](const CanvasCall* k) { return k->pen.width == 2; }));
    // Both side views and the twelve dimensions.
    EXPECT_GE(r.Calls(CanvasCall::Kind::Picture).size(), 5u + 2u);
    const auto a = r.PositionOf("A =");
    const auto l = r.PositionOf("L =");
    ASSERT_TRUE(a && l);
    EXPECT_GT(l->y(), a->y());
    EXPECT_TRUE(r.FindText("2200"));  // CoteA of OVWT16
}

// An MS port is a flexible connection: the unit's MS note names it so in
// the four languages.
TEST_F(RotaryOfferTest, TheMsNoteNamesTheFlexibleConnection)
{
    Configure("OVWT08", Base());
    Record("MSbl");
    RotaryOffer offer(*tree.dm, config, sing);
    const char* expected[] = {"Flexible connection - MS", "Manchette souple - MS", "Flexibele aansluiting - MS",
                              "Segeltuchstutzen - MS"};
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        tree.dm->LangueId = language;
        TFrm_Impressions page{*tree.dm};
        page.SetRecordingChannel();
        page.PrintDocument([&] {
            page.Canvas().BeginDoc();
            PrintMSHRbPDF(page, offer, 100);
        });
        EXPECT_TRUE(page.Recording()->FindText(expected[language - 1]))
            << page.Recording()->Texts().join('|').toStdString();
    }
}

// The side views list the dimensions A to L beside them: each end-view
// frame draws the twelve letters on its dimension lines, where no
// accessory of its openings covers them.
TEST_F(RotaryOfferTest, TheSideViewsDrawTheLettersTheyList)
{
    EXPECT_EQ(frameletters::ExpectFramesDrawTheirLetters(testenv::SourceDir() + "/data/Drawings/OrvexWTcata/"), 16);
}

// The sound block: a silent opening prints "-", the fifth row its zeros,
// and the block takes 104 lines.
TEST_F(RotaryOfferTest, SoundLevelBlock)
{
    printing::SoundLevels levels;
    levels.L[0] = {50, 55, 60, 58, 54, 50, 45, 40, 65};
    levels.A[0][8] = 58.25f;
    levels.P[8] = 31.5f;
    form.PrintDocument([&] {
        form.Canvas().BeginDoc();
        printing::PrintSoundLevelPDF(form, *tree.dm, levels, 100);
        EXPECT_EQ(form.LigneSuivante, 204);
    });
    const QStringList texts = form.Recording()->Texts();
    EXPECT_EQ(texts.count("-"), 3 * 9);  // rows 2 to 4
    EXPECT_EQ(texts.count("0,0"), 9);    // row 5
    EXPECT_TRUE(texts.contains("58,3"));
    EXPECT_TRUE(texts.contains("60,0"));
    EXPECT_TRUE(texts.contains("31,5"));
    EXPECT_TRUE(texts.contains("63Hz") && texts.contains("Tot"));
}

// The building-product sheet: its logo, its boxes and its fixed codes, and
// the languages for which a document ends with it instead of the
// energy-performance sheet.
TEST_F(RotaryOfferTest, ProductSheetLayoutAndLogo)
{
    // The sixth and seventh rows of the product table start at these lines.
    DeviceRect rows67;
    const auto sheet = [&] {
        const printing::OfferContext offer{*tree.dm};
        form.PrintDocument([&] {
            form.Canvas().BeginDoc();
            catalogue::PrintCertificatFeldmoPDF(form, offer, 10);
            rows67 = form.Canvas().Grid().Rect(0, 10 + 260, 0, 10 + 280);
        });
        return form.Recording();
    };
    const RecordingCanvas* r = sheet();
    const auto logos = r->Calls(CanvasCall::Kind::Picture);
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_TRUE(logos[0]->text.endsWith("Drawings/logoFeldmo.png")) << logos[0]->text.toStdString();
    EXPECT_TRUE(logos[0]->whiteTransparent);

    const CanvasCall* cls = r->FindText("A");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->font.size, 48);
    EXPECT_TRUE(cls->font.bold);
    EXPECT_EQ(cls->h, printing::HAlign::Right);
    // Labels bold in the left column, values regular in the right one, each
    // row 20 grid units below the one before.
    const CanvasCall* bsab = r->FindText("BSAB-Kod");
    const CanvasCall* qab = r->FindText("QAB - Air handling unit with rotary heat exchanger");
    const CanvasCall* bk04 = r->FindText("BK04");
    ASSERT_TRUE(bsab && qab && bk04);
    EXPECT_TRUE(bsab->font.bold);
    EXPECT_FALSE(qab->font.bold);
    EXPECT_EQ(bsab->rect.y1, qab->rect.y1);
    EXPECT_LT(bsab->rect.x1, qab->rect.x1);
    EXPECT_EQ(bsab->rect.y1, rows67.y1);
    EXPECT_EQ(bk04->rect.y1, rows67.y2);
    EXPECT_NE(r->FindText("24101 - Air handling units"), nullptr);
    EXPECT_NE(r->FindText("Velmora AB"), nullptr);
    EXPECT_NE(r->FindText("Orvex WT Air handling unit with rotary heat exchanger"), nullptr);
    // Title frame, the maker's two rows and the product's seven.
    EXPECT_EQ(r->Calls(CanvasCall::Kind::Rectangle).size(), 1u + 2u + 7u);
    EXPECT_EQ(form.LigneSuivante, 10 + 60 + 50 + 50 + 7 * 20);

    const QString own = tree.root.path() + "/ourLogo.png";
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(own));
    ProgramTree::User().WriteString(settingkeys::kPath, "logopathPrint", own);
    EXPECT_EQ(sheet()->Calls(CanvasCall::Kind::Picture).at(0)->text, own);
}

TEST_F(RotaryOfferTest, LastPageIsTheEnergySheetOrTheProductSheetByLanguage)
{
    Configure("OVWT08", Base());
    const struct {
        int langue;
        bool productSheet;
    } cases[] = {{1, false}, {2, false}, {4, false}, {5, true}, {9, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.langue);
        ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", k.langue);
        const RecordingCanvas& r = Print(Offer, true);
        const int last = PageCount(r);
        EXPECT_EQ(r.FindText("BSAB-Kod", last) != nullptr, k.productSheet);
        EXPECT_EQ(r.FindText("BSAB-Kod") != nullptr, k.productSheet);  // nowhere else
    }
}

// The offer computes the components of the printed choices itself: the
// round connections of the small sizes reach the technical part without a
// zone click, and a size without them prints no note.
TEST_F(RotaryOfferTest, TheDriverPrintsTheRoundConnectionNoteOfTheSmallSizes)
{
    const ConfigurationSource previous = SetConfigurationSource([this] { return &config; });
    const struct {
        QString model;
        int opening;
        QString diameter;  // empty: no note
    } cases[] = {{"OVWT05", 4, "315"}, {"OVWT08", 4, "315"}, {"OVWT10", 4, "400"}, {"OVWT16", 0, ""}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.model.toStdString());
        Choices c = Base();
        c.openings.fill(k.opening);
        Configure(k.model, c);
        tree.dm->SingTab.assign(kSingPositions, MySING{});
        form.SetRecordingChannel();
        RotaryOfferDriver(form, "Offer", TechnicalSheet, false, false, false, false);
        // Inlet and outlet both named by the ER all four openings carry.
        const QStringList texts = form.Recording()->Texts();
        const QStringList notes = texts.filter(" - ER " + QString::fromUtf8("ø"));
        EXPECT_EQ(notes.size(), k.diameter.isEmpty() ? 0 : 2) << notes.join('|').toStdString();
        EXPECT_TRUE(texts.filter(" - SR ").isEmpty()) << texts.filter(" - SR ").join('|').toStdString();
        if (!k.diameter.isEmpty()) {
            const QString mm = QString::fromUtf8(" - ER ø ") + k.diameter + " mm";
            EXPECT_TRUE(notes.contains(tree.dm->Txt("txt0347") + mm)) << notes.join('|').toStdString();
            EXPECT_TRUE(notes.contains(tree.dm->Txt("txt0348") + mm)) << notes.join('|').toStdString();
        }
    }
    SetConfigurationSource(previous);
}

// A coil box side with a flexible connection prints the MS drawing: without
// it the document stops with a message that names the missing drawing as the
// block's title does (a flexible connection, no damper), in the four
// languages.
TEST_F(RotaryOfferTest, AMissingMsDrawingIsNamedAFlexibleConnectionDrawing)
{
    QDir drawings(tree.dm->DrawingsFolder());
    const QStringList files = drawings.entryList({"mswt.*"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files)
        ASSERT_TRUE(drawings.remove(file));
    Choices c = Base();
    c.coilBox = true;
    c.coilLeft = 1;  // MS
    Configure("OVWT08", c);
    const QString damper[] = {"damper", "registre", "klep", "Klappe"};
    for (const int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", language);
        tree.dm->RereadLanguage();
        QString message;
        try {
            Print(Offer);
        } catch (const printing::PrintError& e) {
            message = e.message();
        }
        ASSERT_FALSE(message.isEmpty());
        EXPECT_TRUE(message.contains("\"mswt\"") || message.contains(QString::fromUtf8("« mswt »")) ||
                    message.contains(QString::fromUtf8("„mswt“")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(tree.dm->Txt("txt0650"), Qt::CaseInsensitive)) << message.toStdString();
        EXPECT_FALSE(message.contains(damper[language - 1], Qt::CaseInsensitive)) << message.toStdString();
    }
    ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", 1);
    tree.dm->RereadLanguage();
}

// The supply block and the production block give the post-heater's own
// supply: the row of the unit's fan and of the heater's voltage.
TEST_F(RotaryOfferTest, TheHeaterSupplyIsTheRowOfTheFanAndTheVoltage)
{
    const struct {
        QString model;
        int fan, postHeating;
        QString volts, amps, protection;
    } cases[] = {
        {"OVWT10", 0, 2, "400 V - 3~ + N - 50 Hz", "24,5 A", "C 32 A"},
        {"OVWT10", 1, 2, "400 V - 3~ + N - 50 Hz", "24,5 A", "C 32 A"},
        {"OVWT05", 0, 2, "400 V - 3~ + N - 50 Hz", "10,8 A", "C 13 A"},
        {"OVWT10", 0, 3, "230 V - 3~ - 50 Hz", "42,7 A", "C 50 A"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE((k.model + " fan " + QString::number(k.fan) + " post " + QString::number(k.postHeating))
                         .toStdString());
        Choices c = Base();
        c.fan = k.fan;
        c.postHeating = k.postHeating;
        Configure(k.model, c);
        form.SetRecordingChannel();
        const QStringList texts = Print(Offer).Texts();
        // In the technical part's supply block, and in the production block's
        // supply line.
        for (const QString& value : {k.volts, k.amps, k.protection})
            EXPECT_EQ(texts.count(value), 1) << value.toStdString() << " in " << texts.join('|').toStdString();
        EXPECT_EQ(texts.filter(" - " + k.amps + " (" + k.volts + ")").size(), 1) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.filter(k.postHeating == 2 ? "42,7 A" : "24,5 A").isEmpty());
    }
}

// The header's contact with first name, fax and telephone follows the
// user's CRM alias, not the CRM link switch.
TEST_F(RotaryOfferTest, TheHeadersCrmContactFollowsTheCrmAlias)
{
    platform::SettingsStore user = ProgramTree::User();
    user.WriteString(settingkeys::kLastOffre, "PrenomContact", "Anna");
    user.WriteString(settingkeys::kLastOffre, "NomContact", "Peeters");
    Configure("OVWT08", Base());
    const QString fax = printing::LabelOf(*tree.dm, "txt1457");
    for (const auto& [alias, linked, crm] :
         {std::tuple<QString, int, bool>{"apeeters", 0, true}, {"", 1, false}, {"", 0, false}}) {
        SCOPED_TRACE((alias + " " + QString::number(linked)).toStdString());
        user.WriteString("CRM\\Commun", "AliasPath", alias);
        user.WriteInteger(settingkeys::kCrm, settingkeys::kLinkedWithCrm, linked);
        form.SetRecordingChannel();
        const QStringList page = Print(Offer).Texts(1);
        EXPECT_EQ(page.contains("Anna Peeters"), crm) << page.join('|').toStdString();
        EXPECT_EQ(page.contains("Peeters"), !crm);
        EXPECT_EQ(page.contains(fax), crm);
    }
}

// The energy sheet of a catalogue program marks both flow-measurement rows
// " (**)" and explains the mark in a second footnote above the moved date
// line, in the four languages of the sheet.
TEST_F(RotaryOfferTest, TheEnergySheetsFlowMeasurementFootnote)
{
    Configure("OVWT08", Base());
    for (const int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", language);
        tree.dm->RereadLanguage();
        form.SetRecordingChannel();
        const RecordingCanvas& r = Print(Offer, true);
        const int sheet = PageCount(r);
        const QStringList texts = r.Texts(sheet);
        const QString note = tree.dm->Txt("txt0825");
        ASSERT_FALSE(note.isEmpty());
        ASSERT_NE(note, "txt0825");
        EXPECT_EQ(texts.filter(QRegularExpression(".+ \\(\\*\\*\\)$")).size(), 2) << texts.join('|').toStdString();
        const auto mark = r.PositionOf("(**)", sheet);
        const std::vector<const CanvasCall*> calls = r.Calls(CanvasCall::Kind::Text, sheet);
        const auto date = std::ranges::find_if(calls, [&](const CanvasCall* t) {
            return t->text.startsWith(tree.dm->Txt("txt0687") + " ");
        });
        ASSERT_TRUE(mark);
        ASSERT_NE(date, calls.end());
        EXPECT_TRUE(texts.join(' ').contains(note.section(' ', 0, 2))) << texts.join('|').toStdString();
        EXPECT_GT((*date)->rect.y1, mark->y());
    }
    ProgramTree::User().WriteInteger(settingkeys::kUser, "Languageid", 1);
    tree.dm->RereadLanguage();
}
