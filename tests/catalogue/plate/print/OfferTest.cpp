// The plate unit's offer on the built data set: the configuration is priced
// and coded with the rules the configuration window uses.
#include "catalogue/kit/offer/OfferRoad.h"
#include "catalogue/plate/MainWindow.h"
#include "catalogue/plate/config/PlateTexts.h"
#include "catalogue/plate/print/PlateOffer.h"
#include "framework/Money.h"
#include "printing/RecordingCanvas.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "programs/OrvexQVNcata/Profile.h"
#include "tests/catalogue/kit/BoxRoundNotes.h"
#include "tests/catalogue/kit/HeaterTitles.h"
#include "tests/catalogue/kit/PartnerKitLine.h"
#include "tests/catalogue/kit/PricedConfiguration.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/FrameLetters.h"
#include "tests/support/ProgramTree.h"

#include <QRegularExpression>

#include <map>
#include <tuple>

#include <gtest/gtest.h>

using namespace plate::print;
using catalogue::Choices;
using printing::CanvasCall;
using printing::RecordingCanvas;
using catalogue::print::Offer;
using catalogue::print::OrderForm;
using catalogue::print::TechnicalSheet;

namespace {

class PlateOfferTest : public ::testing::Test {
protected:
    PlateOfferTest() { form.SetRecordingChannel(); }

    void Configure(const QString& model, const Choices& c, const QString& fanType = "ZA")
    {
        TDM1& dm = *tree.dm;
        const plate::PlateRules rules(dm);
        PriceConfiguration(dm, rules, config, model, c);
        config.fanType = fanType;
        config.codeQC = plate::GetBarCode(c, {true, config.unitGrid.FirstCode(), 1, false});
    }

    const RecordingCanvas& Print(int nochoix, bool PEB = false)
    {
        const PlateOffer offer(*tree.dm, config);
        PrintOffreOVQVPDF(form, offer, "Offer", nochoix, PEB);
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

    ProgramTree tree{profiles::OrvexQVNcata(), true};
    TFrm_Impressions form{*tree.dm};
    PlateConfiguration config;
};

}  // namespace

// Heater count, voltage and marks from the antifreeze and post-heating
// items; the supply headlines of each count with one and two supplies.
TEST_F(PlateOfferTest, SupplyByHeaterCountAndVoltage)
{
    TDM1& dm = *tree.dm;
    const QString head = dm.Txt("txt0331") + " : ";
    const QString unit = head + dm.Txt("txt0664");
    const QString heater = dm.Txt("txt0620");
    const struct {
        int antifreeze, postHeating;
        bool dusano;
        int count;
        const char* voltage;
        QString oneSupply, secondOfTwo;
    } cases[] = {
        {0, 0, false, 0, "400", unit, QString()},
        {3, 1, false, 0, "400", unit, QString()},
        {1, 0, false, 1, "400", unit + " + " + heater + " EV", head + " " + heater + " EV"},
        {2, 1, false, 1, "230", unit + " + " + heater + " EV", head + " " + heater + " EV"},
        {0, 3, false, 1, "230", unit + " + " + heater + " EN", head + " " + heater + " EN"},
        {1, 2, false, 2, "400", unit + " + " + heater + " EV + EN", head + " " + heater + " EV + EN"},
        {1, 3, true, 2, "230", unit + " + " + heater + " KWin + KWout", head + " " + heater + " KWin + KWout"},
        {2, 0, true, 1, "230", unit + " + " + heater + " KWin", head + " " + heater + " KWin"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.antifreeze << "/" << k.postHeating << (k.dusano ? " dusano" : ""));
        Choices c = Base();
        c.antifreeze = k.antifreeze;
        c.postHeating = k.postHeating;
        const printing::ElectricHeaters h = Heaters(c, "VMG", k.dusano);
        EXPECT_EQ(h.count, k.count);
        EXPECT_EQ(h.voltage, k.voltage);
        EXPECT_EQ(printing::SupplyHeadlinesOf(dm, h, 1).first, k.oneSupply);
        const printing::SupplyHeadlines two = printing::SupplyHeadlinesOf(dm, h, 2);
        if (k.count > 0) {
            EXPECT_EQ(two.first, unit);
            EXPECT_EQ(two.second, k.secondOfTwo);
        }
    }
    // The production list joins both marks with a slash.
    Choices both = Base();
    both.antifreeze = 2;
    both.postHeating = 3;
    EXPECT_EQ(printing::HeaterMarks(Heaters(both, "ZA", false), "/"), " EV/EN");
}

// The supply row is the one of the model, heater count, fan type and
// voltage; a combination without a row gives no supply.
TEST_F(PlateOfferTest, SupplyRowFollowsFanTypeAndVoltage)
{
    TDM1& dm = *tree.dm;
    Choices c = Base();
    c.antifreeze = 1;
    const printing::AlimKWRow za400 = printing::ReadAlimKW(dm, "OVQV04", Heaters(c, "ZA", false));
    EXPECT_EQ(za400.NbreAlim, 2);
    EXPECT_EQ(za400.AlimV2, "400 V - 3~ + N - 50 Hz");
    EXPECT_EQ(printing::ReadAlimKW(dm, "OVQV99", Heaters(c, "ZA", false)).NbreAlim, 0);
    EXPECT_EQ(printing::ReadAlimKW(dm, "OVQV04", Heaters(c, "XX", false)).NbreAlim, 0);
}

// The fire by-pass flows in l/s and m³/h; the ZA fans print no flow
// table; a model without a row prints no flows.
TEST_F(PlateOfferTest, FireBypassFlows)
{
    const FireBypassRow row = ReadFireBypass(*tree.dm, "OVQV04", "VMG");
    ASSERT_TRUE(row.found);
    EXPECT_EQ(row.nominal, 450);
    EXPECT_FALSE(ReadFireBypass(*tree.dm, "OVQV99", "VMG").found);

    Configure("OVQV04", Base(), "VMG");
    const auto detail = [this](float factor) {
        const PlateOffer offer(*tree.dm, config);
        form.PrintDocument([&] {
            form.Canvas().BeginDoc();
            form.FacteurDebit = factor;
            PrintFireBypassDetailPDF(form, offer, 100);
        });
        return form.Recording()->Texts();
    };
    const QStringList ls = detail(3.6f);
    EXPECT_TRUE(ls.contains("125"));  // 450 m³/h
    EXPECT_TRUE(ls.contains("200"));  // 720 m³/h
    EXPECT_TRUE(ls.contains("l/s"));
    const QStringList m3h = detail(1);
    EXPECT_TRUE(m3h.contains("450"));
    EXPECT_TRUE(m3h.contains(QString::fromUtf8("m³/h")));

    config.fanType = "ZA";
    const int lines = form.DescriptionLineCount("FIREBYPASS1");
    const QStringList za = detail(3.6f);
    EXPECT_FALSE(za.contains("125"));
    EXPECT_EQ(form.LigneSuivante, 100 + (lines + 2) * 8 + 4);
}

// The antifreeze block through the by-pass is 8 units taller and ends with
// its note.
TEST_F(PlateOfferTest, AntifreezeBlockHeights)
{
    for (const int item : {1, 3, 4}) {
        SCOPED_TRACE(item);
        Choices c = Base();
        c.antifreeze = item;
        Configure("OVQV08", c);
        const PlateOffer offer(*tree.dm, config);
        form.PrintDocument([&] {
            form.Canvas().BeginDoc();
            PrintNewAntigelPDF(form, offer, 100, item);
        });
        const int i = form.DescriptionLineCount(AntifreezeKey(item));
        EXPECT_EQ(form.LigneSuivante, 100 + i * 8 + (item == 4 ? 28 : 20));
        EXPECT_EQ(form.Recording()->Texts().contains(tree.dm->Txt("txt0901")), item == 4);
    }
}

// The datasheet copied beside the PDF: the model's row before the generic
// one, the language's before language 0.
TEST_F(PlateOfferTest, DocumentationPrecedence)
{
    const TDM1& dm = *tree.dm;
    EXPECT_EQ(catalogue::DocumentationFile(dm, "OrvexQVN", "OVQV08", 2), "OrvexQVN08_Datasheet_FR.pdf");
    EXPECT_EQ(catalogue::DocumentationFile(dm, "OrvexQVN", "OVQV08", 3), "OrvexQVN_Datasheet.pdf");
    EXPECT_EQ(catalogue::DocumentationFile(dm, "OrvexQVN", "OVQV12", 1), "OrvexQVN_Datasheet.pdf");
}

// The small models print their round connections with a diameter; a model
// without a row prints "NA" rather than another model's.
TEST_F(PlateOfferTest, RoundConnectionDiameters)
{
    const TDM1& dm = *tree.dm;
    for (const QString model : {"OVQV04", "OVQV05", "OVQV06", "OVQV08", "OVQV10"}) {
        ASSERT_TRUE(plate::SmallGroup(model));
        bool number = false;
        EXPECT_GT(plate::print::RoundConnectionDiameter(dm, model).toInt(&number), 0) << model.toStdString();
        EXPECT_TRUE(number) << model.toStdString();
    }
    EXPECT_EQ(plate::print::RoundConnectionDiameter(dm, "OVQV99"), "NA");
}

// The side views and drawings take the plate unit's rules.
TEST_F(PlateOfferTest, PlateDrawingRules)
{
    const UnitDrawings d = PlateDrawings();
    Choices c = Base();
    c.orientation = 1;
    c.openings[0] = 2;
    EXPECT_EQ(d.sideViewFiles("OVQV12", c, "D"), plate::SideViewFiles("OVQV12", c, "D"));
    EXPECT_EQ(d.sizeBase("OVQV06"), 12000);
    EXPECT_EQ(d.bodyLength("OVQV24", 3780), "2100 + 1680 mm");
}

// The body's printed length and weight leave the pre-heater out: they are
// those of the unit without antifreeze whatever the antifreeze item, while
// the picture stays the window's; the coil box page finds its casing's
// height and width for every model.
TEST_F(PlateOfferTest, PrintedDimensionsOfTheBodyAndTheCoilBox)
{
    Choices c = Base();
    c.orientation = 1;
    c.prefilter = true;
    c.postHeating = 1;
    Configure("OVQV12", c);
    const FrontValues plain = FrontValuesOf(PlateOffer(*tree.dm, config));
    EXPECT_EQ(plain.bodyLength, 2100);
    EXPECT_FLOAT_EQ(plain.bodyWeight, 375);  // 4023: the unit and its coil
    for (int antifreeze : {1, 2, 3, 4}) {
        SCOPED_TRACE(antifreeze);
        c.antifreeze = antifreeze;
        Configure("OVQV12", c);
        const PlateOffer offer(*tree.dm, config);
        const FrontValues v = FrontValuesOf(offer);
        EXPECT_EQ(v.bodyLength, plain.bodyLength);
        EXPECT_FLOAT_EQ(v.bodyWeight, plain.bodyWeight);
        EXPECT_EQ(offer.drawings.unit("OVQV12", c), plate::UnitDrawing("OVQV12", c));
    }

    const struct {
        const char* model;
        const char* height;
        const char* width;
    } boxes[] = {{"OVQV04", "610", "700"}, {"OVQV08", "760", "900"}, {"OVQV26", "1650", "2100"}};
    for (const auto& k : boxes) {
        SCOPED_TRACE(k.model);
        Choices box = Base();
        box.coilBox = true;
        Configure(k.model, box);
        const BoxValues v = BoxValuesOf(PlateOffer(*tree.dm, config));
        EXPECT_EQ(v.height, k.height);
        EXPECT_EQ(v.width, k.width);
    }
}

// Every header counts the pages the document has, over option
// combinations (fire by-pass page, coil box page, energy sheet).
TEST_F(PlateOfferTest, PageTotalIsThePagesPrinted)
{
    const struct {
        const char* what;
        QString model;
        int nochoix;
        bool fireBypass, coilBox, peb;
        int antifreeze, postHeating, port;
        int pages;
    } cases[] = {
        {"offer, plain", "OVQV08", Offer, false, false, false, 0, 0, 0, 3},
        {"offer, fire by-pass", "OVQV08", Offer, true, false, false, 4, 0, 2, 4},
        {"technical sheet, everything", "OVQV16", TechnicalSheet, true, true, true, 1, 2, 3, 6},
        {"order form", "OVQV08", OrderForm, true, false, false, 0, 1, 0, 1},
        {"order form with box and sheet", "OVQV20", OrderForm, false, true, true, 3, 0, 1, 3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Choices c = Base();
        c.fireBypass = k.fireBypass;
        c.coilBox = k.coilBox;
        c.antifreeze = k.antifreeze;
        c.postHeating = k.postHeating;
        c.openings = {k.port, k.port, 0, 0};
        c.mountingKit = k.fireBypass;
        c.insulation = k.fireBypass ? 1 : 0;
        c.mounting = k.fireBypass ? 1 : 0;
        c.prefilter = k.fireBypass;
        c.climate = k.fireBypass ? 1 : 0;
        Configure(k.model, c, "VMG");
        const RecordingCanvas& r = Print(k.nochoix, k.peb);
        ASSERT_EQ(r.PageCount(), k.pages);
        // Every page but the energy sheet (last, without header) is numbered.
        const QStringList numbers = HeaderPageNumbers(r);
        ASSERT_EQ(numbers.size(), k.pages - (k.peb ? 1 : 0));
        for (int p = 0; p < numbers.size(); ++p)
            EXPECT_EQ(numbers[p], QString("%1 / %2").arg(p + 1).arg(k.pages));
    }
}

// A model the series does not know is refused instead of printing another
// model's data.
TEST_F(PlateOfferTest, UnknownModelIsRefused)
{
    Configure("OVQV08", Base());
    config.modele = "OVQV99";
    const auto previous = SetConfigurationSource([this] { return &config; });
    EXPECT_THROW(PlateOfferDriver(form, "Offer", Offer, false, false, false, false), printing::PrintError);
    SetConfigurationSource(previous);
    EXPECT_THROW(PlateOfferDriver(form, "Offer", Offer, false, false, false, false), printing::PrintError);
}

// The offer as PDF: the pages pdfinfo counts are the header total, and the
// bar code reads back as the quality-control code.
TEST_F(PlateOfferTest, PdfPagesAndBarCode)
{
    if (!HasTools({"pdftoppm", "zbarimg", "pdfinfo"}))
        GTEST_SKIP() << "poppler-utils and zbar-tools are not installed";
    Choices c = Base();
    c.fireBypass = true;
    c.coilBox = true;
    Configure("OVQV08", c, "VMG");
    ASSERT_EQ(config.codeQC.size(), 23);
    const QString pdf = tree.root.path() + "/offer.pdf";
    form.SetPdfChannel(pdf);
    const PlateOffer offer(*tree.dm, config);
    PrintOffreOVQVPDF(form, offer, "Offer", Offer, true);
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {pdf}).value_or(""));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+6\\b"))) << info.toStdString();
    const QString text = QString::fromUtf8(RunTool("pdftotext", {pdf, "-"}).value_or(""));
    EXPECT_TRUE(text.contains(QRegularExpression("5\\s*/\\s*6"))) << text.toStdString();
    const QString prefix = tree.root.path() + "/page";
    ASSERT_TRUE(RunTool("pdftoppm", {"-r", "300", "-f", "4", "-l", "4", "-singlefile", "-png", pdf, prefix}));
    const QString read = QString::fromUtf8(RunTool("zbarimg", {"--raw", "-q", prefix + ".png"}).value_or("")).trimmed();
    EXPECT_EQ(read, config.codeQC);
}

// A unit with a pre-heater has its energy-performance figures like any other.
TEST_F(PlateOfferTest, ThePreHeaterUnitsEnergyPerformancePageStatesItsFigures)
{
    Choices c = Base();
    c.antifreeze = 1;
    Configure("OVQV13", c);
    const QStringList texts = Print(Offer, true).Texts();
    EXPECT_FALSE(texts.join(' ').contains(tree.dm->Txt("txt1873")));
    EXPECT_TRUE(texts.contains("91,5")) << texts.join('|').toStdString();
}

// The outdoor notes of the unit and of the coil box carry " - OUT", the
// text alone under the partner icon.
TEST_F(PlateOfferTest, OutdoorNotesUnderEachIcon)
{
    for (const char* icon : {"", "Dusano.ico"}) {
        SCOPED_TRACE(icon);
        tree.dm->IconName = icon;
        Choices c = Base();
        c.mounting = 1;
        c.coilBox = true;
        c.coilMounting = 1;
        Configure("OVQV08", c);
        const QStringList texts = Print(Offer).Texts();
        const QString outdoor = tree.dm->Txt("txt0353");
        const bool partner = *icon != 0;
        EXPECT_EQ(texts.count(outdoor + " - OUT"), partner ? 0 : 2) << texts.join('|').toStdString();
        EXPECT_EQ(texts.count(outdoor), partner ? 2 : 0);
    }
}

// The bold lines of the other fan makes wrap at 650 pixels, the block's
// other texts at the memo's usual 695.
TEST_F(PlateOfferTest, FireBypassBoldLinesWrapNarrower)
{
    const QString text = QString("word ").repeated(60).trimmed();
    ASSERT_NE(printing::DescriptionMemo::CountedLines(text, 650), printing::DescriptionMemo::CountedLines(text));
    form.SetDescriptionSource([&text](const QString& key) { return key.startsWith("FIREBYPASS") ? text : QString(); });
    Configure("OVQV04", Base(), "VMG");
    const PlateOffer offer(*tree.dm, config);
    form.PrintDocument([&] {
        form.Canvas().BeginDoc();
        PrintFireBypassDetailPDF(form, offer, 100);
    });
    QStringList bold, regular;
    for (const CanvasCall* c : form.Recording()->Calls(CanvasCall::Kind::Text))
        if (c->text.startsWith("word"))
            (c->font.bold ? bold : regular) << c->text;
    EXPECT_EQ(regular, printing::DescriptionMemo::CountedLines(text));
    EXPECT_EQ(bold, printing::DescriptionMemo::CountedLines(text, 650));
}

// The offer and the order form as PDF, in the four languages, with every
// option that adds a price row: no word of the price pages runs over
// another or past the list frame.
TEST_F(PlateOfferTest, PriceTablesKeepTheirWordsApartAndInsideTheFrame)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    Choices c = Base();
    c.fireBypass = true;
    c.coilBox = true;
    c.antifreeze = 3;
    c.postHeating = 1;
    c.openings = {2, 2, 0, 0};
    c.mountingKit = true;
    c.insulation = 1;
    c.mounting = 1;
    c.prefilter = true;
    c.climate = 1;
    // The list frame (grid 30 to 450) in points.
    const auto pt = [](double grid) { return grid * printing::A4Width / printing::PageGrid::Width * 72 / 254; };
    tree.dm->OffrePrixDetail = true;
    for (int language = 1; language <= 4; ++language) {
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        tree.dm->RereadLanguage();
        for (const int nochoix : {int(Offer), int(OrderForm)}) {
            SCOPED_TRACE(QString("language %1, document %2").arg(language).arg(nochoix).toStdString());
            Configure("OVQV16", c, "VMG");
            // A description that runs to the price column and beyond.
            ASSERT_GE(config.unitGrid.lines.size(), 5);
            config.unitGrid.lines[4].label += " " + config.unitGrid.lines[4].label + " " + config.unitGrid.lines[1].label;
            config.coilBoxGrid.lines[0].label += " " + config.unitGrid.lines[4].label;
            const QString pdf = tree.root.path() + QString("/prices%1%2.pdf").arg(language).arg(nochoix);
            form.SetPdfChannel(pdf);
            const PlateOffer offer(*tree.dm, config);
            PrintOffreOVQVPDF(form, offer, "Offer", nochoix, false);
            const std::vector<PdfWord> words = PdfWords(pdf);
            ASSERT_FALSE(words.empty());
            EXPECT_EQ(OverlappingWords(words), QStringList());
            const int pages = words.back().page;
            for (int p = 1; p <= pages; ++p)
                EXPECT_EQ(WordsOutside(words, p, QRectF(QPointF(pt(30), 0), QPointF(pt(450), 842))), QStringList());
        }
    }
}

// The end views list the dimensions A to L beside them: each frame of an
// end view draws the twelve letters on its dimension lines, once each,
// where no opening of its side (drawn over the frame) covers them.
TEST_F(PlateOfferTest, TheEndViewsDrawTheLettersTheyList)
{
    EXPECT_EQ(frameletters::ExpectFramesDrawTheirLetters(testenv::SourceDir() + "/data/Drawings/OrvexQVNcata/"), 16);
}

// The front drawing labels each opening with the air the configuration
// window captions it with, on the first page and again before the
// commercial part, for both orientations.
TEST_F(PlateOfferTest, TheFrontDrawingLabelsTheOpeningsAsTheWindowCaptionsThem)
{
    TDM1& dm = *tree.dm;
    const QStringList airs = {dm.Txt("txt0508"), dm.Txt("txt0509"), dm.Txt("txt0510"), dm.Txt("txt0511")};
    for (const int orientation : {0, 1}) {
        SCOPED_TRACE(orientation == 0 ? "Right" : "Left");
        Choices c = Base();
        c.orientation = orientation;
        Configure("OVQV12", c);
        form.SetRecordingChannel();
        const RecordingCanvas& r = Print(Offer);
        // Per page: the labels left of the drawing (right-aligned) and right
        // of it (left-aligned), from top to bottom.
        std::map<int, std::pair<QStringList, QStringList>> pages;
        for (const CanvasCall* t : r.Calls(CanvasCall::Kind::Text)) {
            if (!airs.contains(t->text) || t->font.size != 6 || t->rect.Width() != 200)
                continue;
            auto& sides = pages[t->page];
            (t->h == printing::HAlign::Right ? sides.first : sides.second).append(t->text);
        }
        EXPECT_GE(pages.size(), 2u);
        for (const auto& [page, sides] : pages) {
            SCOPED_TRACE(page);
            const QStringList left = {dm.Txt(plate::PortCaptionKey(catalogue::PAV, orientation)),
                                      dm.Txt(plate::PortCaptionKey(catalogue::AAF, orientation))};
            const QStringList right = {dm.Txt(plate::PortCaptionKey(catalogue::AAV, orientation)),
                                       dm.Txt(plate::PortCaptionKey(catalogue::PAF, orientation))};
            EXPECT_EQ(sides.first, left);
            EXPECT_EQ(sides.second, right);
        }
        // OVQV12 Right: fresh air in at the upper left, exhaust out below it.
        if (orientation == 0) {
            ASSERT_FALSE(pages.empty());
            EXPECT_EQ(pages.begin()->second.first, (QStringList{airs[0], airs[3]}));
        }
    }
}

// Under the partner's icon the base file orders the partner's QV kit after
// the unit's articles and before the coil box's; without it no such line.
TEST_F(PlateOfferTest, ThePartnersKitLineOfTheBaseFile)
{
    Choices c = Base();
    c.coilBox = true;
    Configure("OVQV08", c);
    const auto previous = SetConfigurationSource([this] { return &config; });
    for (const auto& [icon, ordered] : {std::pair<QString, bool>{"Dusano.ico", true}, {"BRANTEL.ICO", false}}) {
        SCOPED_TRACE(icon.toStdString());
        tree.dm->IconName = icon;
        const QString base = tree.root.file("kit");
        PlateOfferCsv(form, base);
        ExpectPartnerKitLine(base + "_IdBase.csv", "883729;1;Kit perso DUSANO (QV);1", ordered,
                             config.unitGrid.FirstCode(), config.coilBoxGrid.FirstCode());
    }
    SetConfigurationSource(previous);
}

// The coil box's round connections: ø 315 mm on sizes 04 and 05, ø 400 mm
// on 06, 08 and 10, no note on the others.
TEST_F(PlateOfferTest, TheCoilBoxRoundConnectionDiameterBySize)
{
    for (const auto& [model, diameter] : {std::pair<QString, QString>{"OVQV04", "315"}, {"OVQV05", "315"},
                                          {"OVQV06", "400"}, {"OVQV10", "400"}, {"OVQV12", ""}}) {
        SCOPED_TRACE(model.toStdString());
        Configure(model, WithRoundBoxSides(Base()));
        form.SetRecordingChannel();
        ExpectBoxRoundNotes(Print(Offer), diameter.isEmpty() ? 0 : 2, diameter);
    }
}

// The titles under and without the partner's icon: the heaters by the one
// rule of the catalogue programs, the control box with " - ZOV" always,
// the coil box's damper with its name alone under the partner's icon.
TEST_F(PlateOfferTest, TheHeaterControlBoxAndDamperTitles)
{
    TDM1& dm = *tree.dm;
    Choices c = Base();
    c.antifreeze = 1;
    c.postHeating = 2;
    c.coilBox = true;
    c.coilLeft = 1;  // MS
    Configure("OVQV08", c);
    for (const auto& [icon, pre, post, damper] :
         {std::tuple<QString, QString, QString, QString>{"", "KWin", "KWout", " - MS"},
          {"DUSANO.ICO", "EV", "EN", ""}}) {
        SCOPED_TRACE(icon.toStdString());
        dm.IconName = icon;
        form.SetRecordingChannel();
        const QStringList texts = Print(Offer).Texts();
        ExpectHeaterTitles(dm, texts, pre, post);
        EXPECT_TRUE(texts.contains(dm.Txt("txt0666") + " - ZOV"));
        EXPECT_TRUE(texts.contains(dm.Txt("txt0650") + damper)) << texts.join('|').toStdString();
    }
}
