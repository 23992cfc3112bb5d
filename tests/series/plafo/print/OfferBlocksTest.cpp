// The page printers of the offer on the recording canvas: framed text
// blocks, the electric heater block, the production block with its supply
// lines, the bar code, the price lists and the price block.
#include "tests/series/plafo/print/OfferFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace printing;
using namespace plafo::print;

namespace {

using Kind = CanvasCall::Kind;

}  // namespace

// ---- Framed text blocks ------------------------------------------------------------------------

TEST(FramedBlocks, ThreeLinesWithTitleAndNoLineWithoutTitle)
{
    OfferFixture f;  // 450 YK R: control box "CBHRpl", description "HRPlafo"
    // The empty line between "Box two" and "Box three" is dropped, so three rows remain. A titled
    // frame is 16 high plus 8 per row: 100 + 16 + 3 · 8 = 140. The next block starts 4 below that,
    // at 144.
    f.Descriptions({{"CBHRpl", "Box one\nBox two\n\nBox three"}});
    int next = 0;
    const RecordingCanvas& cb = f.Draw([&] {
        PrintCB4PDF(f.form, f.offer, 100, 0);
        next = f.form.LigneSuivante;
    });
    EXPECT_EQ(Rects(cb), std::vector<DeviceRect>{Box(30, 100, 450, 140)});
    EXPECT_EQ(next, 144);
    // Besides LigneSuivante the printer also leaves the line after the block in LigneBloc; both
    // have to move together.
    EXPECT_EQ(f.form.LigneBloc, 144);
    const CanvasCall* title = cb.FindText("Control and regulation");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Pos(), At(35, 103));
    EXPECT_TRUE(title->font.bold);
    // In a titled block the title stands 3 below the top and the text starts at 12, in steps of 8:
    // 112, 120, 128.
    EXPECT_EQ(cb.PositionOf("Box one"), At(35, 112));
    EXPECT_EQ(cb.PositionOf("Box three"), At(35, 128));
    EXPECT_FALSE(cb.FindText("Box three")->font.bold);

    // The unit's description is missing here: an empty frame 8 high.
    const RecordingCanvas& none = f.Draw([&] {
        PrintDescriptionPDF(f.form, f.offer, 100);
        next = f.form.LigneSuivante;
    });
    // Without a title the frame is 8 high plus 8 per row, so a missing text leaves only the 8 of
    // the margins. The block still takes its place: the next one starts at 108 + 4 = 112.
    EXPECT_EQ(Rects(none), std::vector<DeviceRect>{Box(30, 100, 450, 108)});
    EXPECT_TRUE(none.Calls(Kind::Text).empty());
    EXPECT_EQ(next, 112);

    // A titled block of no line: 16 high, 20 on.
    const RecordingCanvas& casing = f.Draw([&] {
        PrintCasingPDF(f.form, f.offer, 200, 0);
        next = f.form.LigneSuivante;
    });
    EXPECT_EQ(Rects(casing), std::vector<DeviceRect>{Box(30, 200, 450, 216)});
    EXPECT_EQ(casing.Texts(), QStringList{"Metal casing"});
    EXPECT_EQ(next, 220);
}

TEST(FramedBlocks, DescriptionIsCutAfterThirtyLinesAndLosesItsBlankLines)
{
    OfferFixture f;
    QStringList text;
    for (int i = 1; i <= 35; ++i)
        text << (i == 3 || i == 5 ? QString() : QString("Line %1").arg(i));
    f.Descriptions({{"HRPlafo", text.join('\n')}});
    const RecordingCanvas& rec = f.Draw([&] { PrintDescriptionPDF(f.form, f.offer, 100); });
    const QStringList printed = rec.Texts();
    ASSERT_EQ(printed.size(), 28);
    EXPECT_EQ(printed.mid(0, 3), (QStringList{"Line 1", "Line 2", "Line 4"}));
    EXPECT_EQ(printed.last(), "Line 30");
    EXPECT_EQ(rec.PositionOf("Line 4"), At(35, 100 + 8 * 3 - 4));
    // For 28 rows the frame ends at 100 + 224 + 8 = 332 and the next block starts at 336.
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, 100 + 8 * 28 + 8)});
    EXPECT_EQ(f.form.LigneSuivante, 100 + 8 * 28 + 12);
}

TEST(FramedBlocks, AMissingTextPrintsNothingRatherThanTheTextBefore)
{
    OfferFixture f;
    // Only the control box gets a description here, so the casing block has a title without a
    // text.
    f.Descriptions({{"CBHRpl", "Control box text"}});
    // The control box's title has no translation in this data set.
    QSqlQuery q(f.dm().SharedDb());
    // The row is deleted from all four language tables, so no other language can supply the title.
    // The SQL changes the database directly, hence the call below that invalidates the texts.
    for (const char* table : {"languages01", "languages02", "languages03", "languages04"})
        ASSERT_TRUE(q.exec(QString("DELETE FROM %1 WHERE NOTXT = 'txt0666'").arg(table)));
    f.dm().InvalidateTexts();

    // The sequence is chosen so that a value left over from the block before would show. A kept
    // title would print "Metal casing" over the control box, and a kept description would print
    // "Control box text" under the second casing. Each block starts at the LigneSuivante of the
    // one before, so a wrong height would also move the frames that follow.
    const RecordingCanvas& rec = f.Draw([&] {
        PrintCasingPDF(f.form, f.offer, 100, 0);               // title found, description missing
        PrintCB4PDF(f.form, f.offer, f.form.LigneSuivante, 0);  // title missing, description found
        PrintCasingPDF(f.form, f.offer, f.form.LigneSuivante, 0);
    });
    // The missing title is still recorded as an empty text and keeps its room: the control box
    // frame is 16 + 8 = 24 high, from 120 to 144, just as with a title.
    EXPECT_EQ(rec.Texts(), (QStringList{"Metal casing", "", "Control box text", "Metal casing"}));
    EXPECT_EQ(Rects(rec), (std::vector<DeviceRect>{Box(30, 100, 450, 116), Box(30, 120, 450, 144),
                                                   Box(30, 148, 450, 164)}));
}

// ---- Electric heater block --------------------------------------------------------------------------

namespace {

// The numbers have more digits than the page shows, so the rounding is tested too: 1.874 prints as
// "1,87", 5.25 as "5,3" and a pressure drop of 23.6 as "24". The pressure drop is a parameter
// because the block is printed or left out by it.
MySING Heater(const QString& code, float pdc)
{
    MySING h;
    h.sing = code;
    h.txt1 = "2 x 1,2 kW";
    h.txt2 = "230 V - 1~";
    h.kw = 2.4f;
    h.Tin = -10;
    h.Tout = 5.25f;
    h.Vitesse = 1.874f;
    h.PDC = pdc;
    return h;
}

}  // namespace

TEST(HeaterBlock, DescriptionAndWorkingData)
{
    OfferFixture f;
    // The description is looked up under the heater's code with "Ext" added, so KWin and KWout
    // each need an entry of their own.
    f.Descriptions({{"KWinExt", "Heater line one\nHeater line two"}, {"KWoutExt", "Post line"}});
    int next = 0;
    const RecordingCanvas& rec = f.Draw([&] {
        PrintKWPDF(f.form, f.offer, Heater("KWin", 23.6f), 100);
        next = f.form.LigneSuivante;
    });
    // Two lines: from 100 to 154, next line 158.
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, 154)});
    EXPECT_EQ(next, 158);
    EXPECT_EQ(f.form.LigneBloc, 158);
    const CanvasCall* title = rec.FindText("Pre-heating (Electric) - KWin");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->Pos(), At(35, 103));
    EXPECT_EQ(rec.PositionOf("Heater line two"), At(35, 120));

    // The rows at B + 12 and B + 20 (B = 124); values end at x 260 and 405.
    EXPECT_EQ(rec.PositionOf("Total power :"), At(35, 136));
    EXPECT_EQ(rec.PositionOf("2 x 1,2 kW"), At(110, 136));
    EXPECT_EQ(rec.PositionOf("Power supply :"), At(35, 144));
    const CanvasCall* velocity = rec.FindText("1,87");
    ASSERT_NE(velocity, nullptr);
    // The values are right-aligned in boxes 40 wide, so numbers of different length end at the
    // same x; the unit follows 5 further right, at 265 or 410.
    EXPECT_EQ(velocity->rect, Box(220, 136, 260, 144));
    EXPECT_EQ(velocity->h, HAlign::Right);
    EXPECT_EQ(rec.FindText("24")->rect, Box(220, 144, 260, 152));
    EXPECT_EQ(rec.FindText("-10,0")->rect, Box(365, 136, 405, 144));
    EXPECT_EQ(rec.FindText("5,3")->rect, Box(365, 144, 405, 152));
    EXPECT_EQ(rec.PositionOf(QString::fromUtf8("°C  (2,4 kW)")), At(410, 144));
    EXPECT_EQ(rec.PositionOf("m/s"), At(265, 136));
    EXPECT_EQ(rec.PositionOf("Pa"), At(265, 144));

    // The other code changes both the title and the description key, while the working data comes
    // from the same fields.
    const RecordingCanvas& post = f.Draw([&] { PrintKWPDF(f.form, f.offer, Heater("KWout", 12), 100); });
    EXPECT_TRUE(post.FindText("Post-heating (Electric) - KWout"));
    EXPECT_TRUE(post.FindText("Post line"));
}

TEST(HeaterBlock, NoPressureDropPrintsNothing)
{
    OfferFixture f;
    // A pressure drop of 0 is what suppresses the block: the code, the texts and the power are all
    // set. Both line counters must stay at 300, otherwise the page would show a gap where no
    // heater is printed.
    MySING h = Heater("KWin", 0);
    const RecordingCanvas& rec = f.Draw([&] { PrintKWPDF(f.form, f.offer, h, 300); }, 300);
    EXPECT_EQ(rec.Calls().size(), 1u);  // the page alone
    EXPECT_EQ(f.form.LigneSuivante, 300);
    EXPECT_EQ(f.form.LigneBloc, 300);
}

// ---- Production block and bar code -------------------------------------------------------------------

TEST(ProductionBlock, CodesRunDownThreeColumns)
{
    OfferFixture f;
    f.config.unitGrid.lines.clear();
    // Seven codes do not divide evenly by three columns. The rows are rounded up to 3, so the
    // columns hold 3, 3 and 1 codes, and the frame ends at 100 + 3 · 8 + 30 = 154.
    for (int i = 1; i <= 7; ++i)
        f.config.unitGrid.lines.push_back({QString("A%1").arg(i), "Label", "1,00", "EUR", "", "1"});
    int next = 0;
    const RecordingCanvas& rec = f.Draw([&] {
        PrintProductionPDF(f.form, f.offer, 100);
        next = f.form.LigneSuivante;
    });
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, 154)});
    // The title and the supply line also stand at x 35, so the first text is skipped and only the
    // three codes are taken.
    EXPECT_EQ(TextsAtX(rec, 35).mid(1, 3), (QStringList{"A1", "A2", "A3"}));
    EXPECT_EQ(TextsAtX(rec, 175), (QStringList{"A4", "A5", "A6"}));
    EXPECT_EQ(TextsAtX(rec, 310), QStringList{"A7"});
    EXPECT_EQ(rec.PositionOf("A3"), At(35, 128));
    EXPECT_EQ(rec.PositionOf("A7"), At(310, 112));
    EXPECT_EQ(rec.FindText("Production")->Pos(), At(35, 103));
    EXPECT_TRUE(rec.FindText("Production")->font.bold);
    // The supply line follows the longest column, at 100 + 3 · 8 + 20 = 144, not the last code in
    // the third column.
    EXPECT_EQ(rec.PositionOf("IG 1 : Unit - 1,6 A (230 V - 1~ - 50 Hz)"), At(35, 144));
    EXPECT_EQ(next, 158);

    // No article code: 30 units high with the title and the supply line.
    f.config.unitGrid.lines.clear();
    // With no rows the same sums give the supply line at 100 + 20 = 120 and the end of the frame
    // at 130.
    const RecordingCanvas& empty = f.Draw([&] {
        PrintProductionPDF(f.form, f.offer, 100);
        next = f.form.LigneSuivante;
    });
    EXPECT_EQ(Rects(empty), std::vector<DeviceRect>{Box(30, 100, 450, 130)});
    EXPECT_EQ(empty.PositionOf("IG 1 : Unit - 1,6 A (230 V - 1~ - 50 Hz)"), At(35, 120));
    EXPECT_EQ(next, 134);
}

// One unit with its heaters and the texts its production block must show. The two flags go to
// OfferFixture::WithHeaters with the model's key. A nullptr means that nothing at all may be
// printed at that x, not that the text goes unchecked.
struct SupplyCase {
    const char* key;
    bool pre, post;      // electric heater chosen and fitted
    const char* line1;   // at x 35
    const char* line2;   // at x 230, nullptr: none
    const char* warning; // red, at x 385; nullptr: none
};

// Holds no state of its own; every case builds a new fixture, so heaters set for one model cannot
// reach the next.
class SupplyLines : public ::testing::TestWithParam<SupplyCase> {};

TEST_P(SupplyLines, FollowTheHeatersAndTheSupplyLinesOfTheModel)
{
    const SupplyCase& p = GetParam();
    const std::unique_ptr<OfferFixture> fixture = OfferFixture::WithHeaters(p.key, p.pre, p.post);
    OfferFixture& f = *fixture;

    CanvasFont after;
    const RecordingCanvas& rec = f.Draw([&] {
        PrintProductionPDF(f.form, f.offer, 100);
        // The font is copied while the printer's canvas is still in use, straight after the block,
        // to see what the following block would inherit.
        after = f.form.Canvas().Font;
    });
    const int supplyY = 100 + 8 * 1 + 20;  // one article code
    EXPECT_EQ(rec.PositionOf(QString::fromUtf8(p.line1)), At(35, supplyY)) << rec.Texts().join(" | ").toStdString();
    // The article columns start at 35, 175 and 310, so a text at x 230 can only be the second
    // supply line.
    const QStringList right = TextsAtX(rec, 230);
    if (p.line2)
        EXPECT_EQ(right, QStringList{QString::fromUtf8(p.line2)});
    else
        EXPECT_TRUE(right.isEmpty());
    const QStringList warning = TextsAtX(rec, 385);
    if (p.warning) {
        ASSERT_EQ(warning, QStringList{p.warning});
        const CanvasCall* w = rec.FindText(p.warning);
        EXPECT_EQ(w->font.color, QColor(255, 0, 0));
        EXPECT_TRUE(w->font.bold);
        EXPECT_EQ(w->Pos(), At(385, 103));
    } else {
        EXPECT_TRUE(warning.isEmpty());
    }
    // The block leaves Arial 8, regular and black, behind.
    EXPECT_EQ(after.color, QColor(Qt::black));
    EXPECT_FALSE(after.bold);
    EXPECT_EQ(after.size, 8);
}

// The cases differ in whether the heaters share the unit's supply line or get their own. On the
// 300T R one heater joins line IG 1, while two heaters move to IG 2/(3); on the 300T L two heaters
// stay on IG 1. The 400T R gives even a single heater its own line. The warning follows the number
// of heaters alone: it still prints in the last case, where the supply values are empty.
INSTANTIATE_TEST_SUITE_P(
    HeatersAndLines, SupplyLines,
    ::testing::Values(
        SupplyCase{"300T R", false, false, "IG 1 : Unit - 1,0 A (230 V - 1~ - 50 Hz)", nullptr, nullptr},
        SupplyCase{"300T R", true, false, "IG 1 : Unit + Electric heater KWin - 6,2 A (230 V - 1~ - 50 Hz)", nullptr,
                   "!! 1 KW = 1 extra IG"},
        SupplyCase{"400T R", false, true, "IG 1 : Unit - 1,4 A (230 V - 1~ - 50 Hz)",
                   "IG 2/(3) : Electric heater KWout - 6,5 A (230 V - 1~ - 50 Hz)", "!! 1 KW = 1 extra IG"},
        SupplyCase{"300T R", true, true, "IG 1 : Unit - 1,0 A (230 V - 1~ - 50 Hz)",
                   "IG 2/(3) : Electric heater KWin/KWout - 9,6 A (230 V - 1~ - 50 Hz)", "!!! 2 KW = 2 extra IG"},
        SupplyCase{"300T L", true, true, "IG 1 : Unit + Electric heater KWin/KWout - 1,0 A (230 V - 1~ - 50 Hz)",
                   nullptr, "!!! 2 KW = 2 extra IG"},
        // No AlimKW row for the model and heater count: empty values.
        SupplyCase{"450 YK R", true, false, " -  ()", nullptr, "!! 1 KW = 1 extra IG"}));

TEST(BarCodeBlock, FramesTheQualityControlCode)
{
    OfferFixture f;
    // The length is checked first, so that a failure in the fixture's code is not taken for one of
    // the printer.
    ASSERT_EQ(f.config.codeQC.size(), 23);
    int next = 0;
    const RecordingCanvas& rec = f.Draw([&] {
        PrintBarCodeQCPDF(f.form, f.offer, 160);
        next = f.form.LigneSuivante;
    });
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 160, 450, 190)});
    const auto bars = rec.Calls(Kind::Barcode);
    ASSERT_EQ(bars.size(), 1u);
    // The bars keep 3 clear above and below within the frame of 30, and 70 on either side.
    EXPECT_EQ(bars[0]->rect, Box(100, 163, 380, 187));
    EXPECT_EQ(bars[0]->text, f.config.codeQC);
    EXPECT_EQ(next, 194);
}

// ---- Price section ------------------------------------------------------------------------------------

namespace {

// The total is a finished text for the whole quantity, which the price list does not multiply
// again. Passing "Net" marks an article whose price is exempt from the offer's net factor.
MyAccessories Accessory(const QString& id, const QString& qty, const QString& total, const QString& net = {})
{
    MyAccessories a;
    a.id = id;
    a.quantite = qty;
    a.libelle = id + " label";
    a.total = total;
    a.net = net;
    a.monte = "0";
    return a;
}

// A unit of two articles, one base article and two options (one net-priced).
void PriceFixture(OfferFixture& f)
{
    using offer::PriceLine;
    // The amounts fit together: 1000,00 + 200,20 = 1200,20 for the unit, and with the base
    // article's 490,00 the gross price PB is 1690,20. The options' 100,00 and 295,20 are not part
    // of it.
    f.config.unitGrid.lines = {PriceLine{"145001", "Unit", "1000,00", "EUR", "15", "1"},
                               PriceLine{"145080", "Kit", "200,20", "EUR", "15", "1"}};
    f.config.unitGrid.total = "1200,20";
    f.config.unitGrid.devise = "EUR";
    TDM1& dm = f.dm();
    dm.Accessoires1 = QVector<MyAccessories>(4);
    // Accessoires4 supplies the list printed with 1, Accessoires3 the one printed with 2. The
    // empty entries fill up the four places and must not print a row.
    dm.Accessoires4 = {Accessory("510110", "2", "490,00"), {}, {}, {}};
    dm.Accessoires3 = {Accessory("370005", "1", "100,00", "Net"), Accessory("510042", "1", "295,20"), {}, {}};
    dm.Conditions.PB = "1690,20";
    dm.Conditions.devise = "EUR";
    dm.Conditions.remise = "25";
    dm.Conditions.quantite = "1";
    dm.Conditions.paiement = "30 days";
    dm.Conditions.delai = "6 weeks";
    dm.Conditions.validite = "3 months";
}

}  // namespace

// The offer's switches and net factor, with the prices each of the three lists must then show. An
// empty list means that neither the price heading nor a single amount may appear.
struct PriceCase {
    const char* name;
    bool detail, gross, sheet;
    float factor;
    const char* detailTitle;
    QStringList detailPrices;  // right-aligned at x 445, in order (heading, rows, total)
    QStringList basePrices;
    QStringList optionPrices;
};

class PriceVisibility : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceVisibility, PricesOnlyWhereTheOfferShowsThem)
{
    const PriceCase& p = GetParam();
    OfferFixture f;
    PriceFixture(f);
    TDM1& dm = f.dm();
    dm.OffrePrixDetail = p.detail;
    dm.OffrePrixBrut = p.gross;
    dm.OffreFicheTechnique = p.sheet;
    dm.OffreFacteurNet = p.factor;

    // Collects the price column by its layout: right-aligned texts ending at x 445. Quantities,
    // labels and the "Total :" caption, which ends at 400, stay out. The order of drawing is kept,
    // so the heading comes first and the total last.
    const auto prices = [](const RecordingCanvas& rec) {
        QStringList out;
        for (const CanvasCall* c : rec.Calls(Kind::Text))
            if (c->h == HAlign::Right && c->rect.x2 == At(445, 0).x())
                out << c->text;
        return out;
    };
    const RecordingCanvas& detail = f.Draw([&] { PrintDetailPrixPDF(f.form, f.offer, 100, 2); });
    EXPECT_TRUE(detail.FindText(p.detailTitle));
    EXPECT_EQ(prices(detail), p.detailPrices);
    // Two articles give 100 + 2 · 8 + 34 = 150 in all the cases: hiding the prices does not make
    // the block shorter.
    EXPECT_EQ(f.form.LigneSuivante, 100 + 16 + 34);
    const RecordingCanvas& base = f.Draw([&] { PrintOptionsPDF(f.form, f.offer, 100, 1, "base"); });
    EXPECT_EQ(prices(base), p.basePrices);
    const RecordingCanvas& options = f.Draw([&] { PrintOptionsPDF(f.form, f.offer, 100, 2, "option"); });
    EXPECT_EQ(prices(options), p.optionPrices);
}

// Worked for the factor 0,75: 1000,00 becomes 750,00 and 200,20 becomes 150,15, together 900,15.
// The option of 295,20 becomes 221,40, but the net one stays at 100,00. In the last case both
// price switches are on and the technical sheet still hides the prices.
INSTANTIATE_TEST_SUITE_P(
    Offers, PriceVisibility,
    ::testing::Values(
        PriceCase{"Gross", true, true, false, 1.0f, "Price details",
                  {"Gross prices", "1000,00 EUR", "200,20 EUR", "1200,20 EUR"},
                  {"Gross prices", "490,00 EUR", "490,00 EUR"},
                  {"Gross prices", "(Net) 100,00 EUR", "295,20 EUR"}},
        // 25 % off: every price × 0,75 but the net-priced option's; the
        // total is the sum of the prices printed above it.
        PriceCase{"NetFactor", true, false, false, 0.75f, "Price details",
                  {"Net prices", "750,00 EUR", "150,15 EUR", "900,15 EUR"},
                  {"Net prices", "367,50 EUR", "367,50 EUR"},
                  {"Net prices", "(Net) 100,00 EUR", "221,40 EUR"}},
        // 10 % off: the single-precision factor is taken as 0,9.
        PriceCase{"NetFactorOfSingle", true, false, false, 0.9f, "Price details",
                  {"Net prices", "900,00 EUR", "180,18 EUR", "1080,18 EUR"},
                  {"Net prices", "441,00 EUR", "441,00 EUR"},
                  {"Net prices", "(Net) 100,00 EUR", "265,68 EUR"}},
        PriceCase{"NoDetail", false, true, false, 1.0f, "Details", {}, {}, {}},
        PriceCase{"TechnicalSheet", true, true, true, 1.0f, "Details", {}, {}, {}}),
    [](const ::testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

TEST(PriceLists, LayoutOfTheRowsAndSeparators)
{
    OfferFixture f;
    PriceFixture(f);
    f.dm().OffrePrixDetail = true;
    f.dm().OffrePrixBrut = true;
    const RecordingCanvas& rec = f.Draw([&] { PrintOptionsPDF(f.form, f.offer, 100, 2, "option"); });
    // The heading row stands at 112 and the two options at 120 and 128. The frame runs to 100 + 2
    // · 8 + 30 = 146, the same as for a list with a total.
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, 146)});
    EXPECT_EQ(rec.PositionOf("Optional accessories"), At(35, 103));
    const CanvasCall* heading = rec.FindText("Quantity");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->font.underline);
    EXPECT_EQ(heading->Pos(), At(70, 112));
    // The article-number heading ends before the quantity's and is set
    // smaller when it is longer.
    const CanvasCall* code = rec.FindText(f.dm().Txt("txt0471"));
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->text.isEmpty());
    EXPECT_TRUE(code->font.fitWidth);
    EXPECT_LT(code->rect.x2, heading->rect.x1);
    EXPECT_EQ(rec.PositionOf("370005"), At(35, 120));
    EXPECT_EQ(rec.PositionOf("510042 label"), At(110, 128));
    EXPECT_FALSE(rec.FindText("510042 label")->font.underline);
    const auto lines = rec.Calls(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // A dotted line lies 7 below the top of each row, the last one included, and keeps 3 clear of
    // the frame on both sides.
    EXPECT_EQ(lines[0]->rect, Box(33, 127, 447, 127));
    EXPECT_EQ(lines[1]->rect, Box(33, 135, 447, 135));
    EXPECT_EQ(lines[0]->pen.style, PenStyle::Dot);
    EXPECT_EQ(f.form.LigneSuivante, 100 + 16 + 34);
    // Options have no total line.
    EXPECT_FALSE(rec.FindText("Total :"));

    const RecordingCanvas& detail = f.Draw([&] { PrintDetailPrixPDF(f.form, f.offer, 100, 2); });
    EXPECT_EQ(detail.PositionOf("145080"), At(35, 128));
    const CanvasCall* total = detail.FindText("Total :");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->rect.x2, At(400, 0).x());
    // The total takes the row after the two articles, 120 + 2 · 8 = 136.
    EXPECT_EQ(total->rect.y1, At(0, 136).y());
}

TEST(PriceBlock, GrossNetAndComments)
{
    OfferFixture f;
    PriceFixture(f);
    TDM1& dm = f.dm();
    dm.OffrePrixBrut = true;
    const RecordingCanvas& gross = f.Draw([&] { PrintPrixPDF(f.form, f.offer, 100); });
    EXPECT_EQ(Rects(gross), std::vector<DeviceRect>{Box(30, 100, 450, 130)});
    EXPECT_EQ(f.form.LigneSuivante, 134);
    EXPECT_EQ(gross.PositionOf("Gross price :"), At(35, 104));
    // The gross offer prints PB as it is and leaves the 25 % to the discount line; the discount is
    // not taken off the amount.
    EXPECT_EQ(gross.PositionOf("1690,20 EUR"), At(110, 104));
    EXPECT_EQ(gross.PositionOf("Discount :"), At(35, 112));
    EXPECT_EQ(gross.PositionOf("25 % (1 piece)"), At(110, 112));
    EXPECT_EQ(gross.PositionOf("6 weeks"), At(340, 112));
    EXPECT_EQ(gross.PositionOf("Validity of the offer :"), At(250, 120));
    EXPECT_TRUE(gross.FindText("30 days")->font.bold);

    dm.OffrePrixBrut = false;
    // The net price comes from the factor: 1690,20 × 0,75 = 1267,65. The conditions still hold the
    // discount of 25, but its line must go, since it would seem to apply a second time.
    dm.OffreFacteurNet = 0.75f;
    // With 100 characters the comment is longer than one row takes; the text found at y 138 holds
    // 90 of them.
    dm.Conditions.commentaires2 = QString(100, 'x');
    const RecordingCanvas& net = f.Draw([&] { PrintPrixPDF(f.form, f.offer, 100); });
    EXPECT_EQ(net.PositionOf("Net price :"), At(35, 104));
    EXPECT_EQ(net.PositionOf("1267,65 EUR"), At(110, 104));
    EXPECT_FALSE(net.FindText("Discount :"));
    // Only the second comment: label at s + 30, text at s + 38, frame to s + 48.
    EXPECT_EQ(net.PositionOf("Comments :"), At(35, 130));
    EXPECT_EQ(net.PositionOf(QString(90, 'x')), At(90, 138));
    EXPECT_EQ(Rects(net), std::vector<DeviceRect>{Box(30, 100, 450, 148)});
    EXPECT_EQ(f.form.LigneSuivante, 152);
}

// Without a discount the block prints no "Discount : % ( pieces)" line,
// without a validity no caption beside an empty value (the discount's
// cases are in the shared blocks' test).
TEST(PriceBlock, NoDiscountOrValidityPrintsNoEmptyLine)
{
    OfferFixture f;
    PriceFixture(f);
    TDM1& dm = f.dm();
    dm.OffrePrixBrut = true;
    // The percentage and the quantity share one text, so both are cleared to get the case in which
    // only the signs around them would be left.
    dm.Conditions.remise.clear();
    dm.Conditions.quantite.clear();
    dm.Conditions.validite.clear();
    const RecordingCanvas& block = f.Draw([&] { PrintPrixPDF(f.form, f.offer, 100); });
    EXPECT_EQ(block.PositionOf("Gross price :"), At(35, 104));
    EXPECT_FALSE(block.FindText("Discount :"));
    EXPECT_FALSE(block.FindText(" % ( pieces)"));
    EXPECT_FALSE(block.FindText("Validity of the offer :"));
    // The delivery time shares its row with the discount, and must not move up when that side is
    // empty.
    EXPECT_EQ(block.PositionOf("6 weeks"), At(340, 112));
    // The frame keeps its height: the terms beside stay where they were.
    EXPECT_EQ(Rects(block), std::vector<DeviceRect>{Box(30, 100, 450, 130)});
}

// The terms and comments are the user's words: a long one (French is
// often the longest) is set smaller to end inside the frame instead of
// running over its right edge.
TEST(PriceBlock, LongTermsAndCommentsEndInsideTheFrame)
{
    OfferFixture f;
    PriceFixture(f);
    TDM1& dm = f.dm();
    dm.OffrePrixBrut = true;
    dm.Conditions.paiement = QString::fromUtf8("30 jours fin de mois à compter de la date de facturation");
    dm.Conditions.delai = QString::fromUtf8("Disponible en stock, livraison sous huit jours ouvrables");
    dm.Conditions.validite = QString::fromUtf8("30 jours à compter de la date de l'offre");
    // Ninety of a very wide letter: as long as a comment row may be, so the text stays whole and
    // has to be fitted by its size.
    dm.Conditions.commentaires1 = QString(90, QChar('W'));
    const RecordingCanvas& block = f.Draw([&] { PrintPrixPDF(f.form, f.offer, 100); });
    const int frameRight = At(450, 0).x();
    for (const QString& text : {dm.Conditions.paiement, dm.Conditions.delai, dm.Conditions.validite,
                                dm.Conditions.commentaires1}) {
        SCOPED_TRACE(text.toStdString());
        const CanvasCall* call = block.FindText(text);
        ASSERT_NE(call, nullptr);
        EXPECT_TRUE(call->font.fitWidth);
        // The box must have a width of its own. One without width would pass the check against the
        // frame's edge and yet put no limit on the text.
        EXPECT_GT(call->rect.x2, call->rect.x1);
        EXPECT_LT(call->rect.x2, frameRight);
    }
    EXPECT_EQ(block.PositionOf(dm.Conditions.validite), At(340, 120));
    EXPECT_EQ(block.PositionOf(dm.Conditions.commentaires1), At(90, 130));
}

TEST(PriceBlock, TechnicalSheetShowsCommentsOnly)
{
    OfferFixture f;
    PriceFixture(f);
    f.dm().OffreFicheTechnique = true;
    // A technical sheet without comments prints no frame either, so the line stays at 300 although
    // prices and terms are set.
    const RecordingCanvas& none = f.Draw([&] { PrintPrixPDF(f.form, f.offer, 300); }, 300);
    EXPECT_EQ(none.Calls().size(), 1u);
    EXPECT_EQ(f.form.LigneSuivante, 300);

    f.dm().Conditions.commentaires1 = "Delivered on site";
    const RecordingCanvas& comment = f.Draw([&] { PrintPrixPDF(f.form, f.offer, 300); }, 300);
    // The comment moves up to the block's first row, at 304 instead of 30 below the top, and the
    // frame is only 16 high. The next block starts at 316 + 4 = 320.
    EXPECT_EQ(Rects(comment), std::vector<DeviceRect>{Box(30, 300, 450, 316)});
    EXPECT_EQ(comment.PositionOf("Comments :"), At(35, 304));
    EXPECT_FALSE(comment.FindText("Delivered on site")->font.bold);
    EXPECT_FALSE(comment.FindText("Net price :"));
    EXPECT_EQ(f.form.LigneSuivante, 320);
}
