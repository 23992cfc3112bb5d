// Prices, article lines, descriptions and the quality-control code of a
// rotary unit, and the article and drawing numbers of its external boxes,
// from the choices alone: price rows are a small fixture.
#include "catalogue/rotary/config/Prices.h"

#include "framework/offer/Accessories.h"
#include "tests/catalogue/rotary/RotaryChoices.h"

#include <gtest/gtest.h>

using namespace rotary;

using rotarytest::kTxt;

namespace {

Choices Right() { return rotarytest::Base(); }

// The braces fill PriceRow by position, so the four arguments and the constants after them must
// keep the order of the struct's fields.
offer::PriceRow Row(int nodessin, const QString& code, const QString& label, double price)
{
    return offer::PriceRow{nodessin, code, label, price, true, 0, {}, {}};
}

// Sets the decimals and leaves the other settings at their defaults; a test that needs a rate or
// another currency changes its own copy.
offer::PriceSettings Euro(int decimals = 2)
{
    offer::PriceSettings s;
    s.decimals = decimals;
    return s;
}

// Gives the number of the first call for the part, or -2 when the list has no such part. The -2
// must stay apart from -1, which is the number of a listed part without an article: a test
// expecting -1 therefore also proves that the part is in the list.
int Number(const QVector<ArticleCall>& calls, Part part)
{
    for (const ArticleCall& a : calls)
        if (a.part == part)
            return a.number;
    return -2;
}

}  // namespace

TEST(RotaryPrices, ArticleNumbersOfTheUnit)
{
    // The body is the unit drawing number; "OVWT13" has the size base 7000.
    Choices c = Right();
    c.orientation = 1;
    c.fan = 0;
    c.prefilter = true;
    c.postHeating = 1;
    // 7123 is the size base 7000, plus 100 for the rotor left at 0, 12 for Left and the step 11
    // for fan 0 with pre-filter and post-heating 1.
    EXPECT_EQ(Number(UnitArticles("OVWT13", c), Part::PostHeating), 7123);

    // An opening's number is a sum: size base, 100, 200 or 300 for duct 0, 1 or 2, the code of
    // opening and item, and 20000 or 40000 for servo 1 or 2 on the items that take one. First
    // case: 4000 + 200 + 73 + 20000 = 24273. The ER case has servo 2 and still gives 3000 + 100 +
    // 89 = 3189.
    const struct {
        const char* what;
        QString model;
        Opening opening;
        int item, servo, duct, orientation, coilRight;
        int number;
    } cases[] = {
        {"PAV CT/SC, SMO1, slip clamps", "OVWT12", PAV, 2, 1, 1, 0, 0, 24273},
        {"PAF ER on a small model: no servo-motor step", "OVWT10", PAF, 4, 2, 0, 0, 0, 3189},
        {"AAV AU/CT with SMO2 adds 40000", "OVWT08", AAV, 6, 2, 0, 0, 0, 42196},
        {"AAF none, Left, ECAc on the coil box's right side", "OVWT12", AAF, 7, 1, 1, 1, 5, 4268},
        {"AAF none, Right: no coupling", "OVWT12", AAF, 7, 1, 1, 0, 5, 4267},
        {"AAF none on size 13, Metu frame", "OVWT13", AAF, 7, 1, 2, 0, 0, 7367},
    };
    for (const auto& k : cases) {
        // Each case starts from a fresh unit, so no choice of the case before can leak into its
        // number.
        Choices o = Right();
        o.openings[k.opening] = k.item;
        o.servo = k.servo;
        o.duct = k.duct;
        o.orientation = k.orientation;
        // Item 5 on the coil box's right side changes the AAF code from 67 to 68 with Left, where
        // that side faces AAF. With Right the same choice leaves 67, hence 4268 against 4267.
        o.coilRight = k.coilRight;
        EXPECT_EQ(Number(UnitArticles(k.model, o), OpeningPart(k.opening)), k.number) << k.what;
    }

    // The options after the openings: fan control none, insulation, kit, roof.
    c = Right();
    // Options that are not chosen stay in the list with -1 instead of being left out.
    EXPECT_EQ(Number(UnitArticles("OVWT05", c), Part::Insulation), -1);
    EXPECT_EQ(Number(UnitArticles("OVWT05", c), Part::MountingKit), -1);
    EXPECT_EQ(Number(UnitArticles("OVWT05", c), Part::Mounting), -1);
    c.insulation = 1;
    c.mountingKit = true;
    c.mounting = 1;
    // The size base is 11000 here: insulation adds 997 and the roof 999, while the kit's 100000
    // lies outside the range of the size.
    const auto calls = UnitArticles("OVWT26", c);
    EXPECT_EQ(Number(calls, Part::FanControl), -1);
    EXPECT_EQ(Number(calls, Part::Insulation), 11997);
    EXPECT_EQ(Number(calls, Part::MountingKit), 100000);
    EXPECT_EQ(Number(calls, Part::Mounting), 11999);
    // The order of the grid: body, AAF, PAV, PAF, AAV, fan control, insulation, kit, roof.
    QVector<Part> order;
    // Collects the parts whatever their number, so FanControl, which has -1 here, still holds its
    // place in the sequence.
    for (const ArticleCall& a : calls)
        order << a.part;
    EXPECT_EQ(order, (QVector<Part>{Part::PostHeating, Part::AAF, Part::PAV, Part::PAF, Part::AAV, Part::FanControl,
                                    Part::Insulation, Part::MountingKit, Part::Mounting}));
}

TEST(RotaryPrices, TheGridShowsPricesInTheCurrencyAndTotalsWhatItShows)
{
    Choices c = Right();
    c.fan = 1;
    c.rotor = 1;  // body 1000 on "OVWT05"
    // The first two rows share the body's number and both become lines. The third has the number
    // 2000, which this unit does not call, and must not appear.
    const QVector<offer::PriceRow> rows{Row(1000, "301000", "Orvex WT 05", 10.006),
                                        Row(1000, "301001", "Frame", 10.006),
                                        Row(2000, "302000", "Another model", 99)};
    offer::PriceGrid grid = Prix(rows, "OVWT05", c, Euro(), kTxt);
    // Two lines also means that the openings, which have no rows here, add none of their own; a
    // missing body is treated differently, as the label test shows.
    ASSERT_EQ(grid.lines.size(), 2);
    EXPECT_EQ(grid.lines[0].price, "10,01");
    // Each price is rounded before it is added: 10,01 + 10,01 = 20,02, where the raw sum 20.012
    // would show 20,01.
    EXPECT_EQ(grid.total, "20,02");  // the sum of the prices as shown
    EXPECT_EQ(grid.Row(grid.TotalRow())[1], "Total");

    offer::PriceSettings s = Euro();
    // The factors 2 and 0.5 cancel out, so the markup alone shows in the result: 100 x 1.1 =
    // 110,00.
    s.taux = 2;
    s.coeff = 0.5;
    s.markup = 1.1;
    s.devise = "CHF";
    grid = Prix({Row(1000, "301000", "Orvex WT 05", 100)}, "OVWT05", c, s, kTxt);
    EXPECT_EQ(grid.lines[0].price, "110,00");
    EXPECT_EQ(grid.lines[0].devise, "CHF");
    // The total row carries the currency in column 3, as its caption stands in column 1.
    EXPECT_EQ(grid.Row(grid.TotalRow())[3], "CHF");
}

TEST(RotaryPrices, EveryLineIsKeptAndTheTotalStandsAfterTheLast)
{
    // Twenty lines: more than a fixed grid of 13 article rows holds.
    Choices c = Right();
    c.fan = 1;
    c.rotor = 1;
    QVector<offer::PriceRow> rows;
    for (int i = 0; i < 20; ++i)
        rows << Row(1000, QString("30%1").arg(1000 + i), "Part", 1);
    const offer::PriceGrid grid = Prix(rows, "OVWT05", c, Euro(), kTxt);
    EXPECT_EQ(grid.lines.size(), 20);
    // Rows count from 0, so the twenty lines take 0 to 19 and the total's row equals the number of
    // lines.
    EXPECT_EQ(grid.TotalRow(), 20);
    EXPECT_EQ(grid.Row(19)[0], "301019");
    EXPECT_EQ(grid.total, "20,00");
}

TEST(RotaryPrices, LabelsTakeTheDescriptionsOfTheirChoice)
{
    Choices c = Right();
    c.duct = 1;
    c.openings[AAF] = 2;  // CT/SC
    // The rows take their number from OpeningDrawing itself, so this test depends on the labels
    // and not on how the number is built up.
    const int aaf = OpeningDrawing("OVWT12", AAF, c);
    QVector<offer::PriceRow> rows;
    for (int i = 0; i < 7; ++i)
        rows << Row(aaf, QString("40%1").arg(i), QString("Line%1").arg(i + 1), 1);
    offer::PriceGrid grid = Prix(rows, "OVWT12", c, Euro(), kTxt);
    // The rows hold no unit body: its line stands first, telling it missing.
    ASSERT_EQ(grid.lines.front().fault, offer::LineFault::NotFound);
    // With the fault line gone, index i is again the row made with i, which the checks below rely
    // on.
    grid.lines.removeFirst();
    ASSERT_EQ(grid.lines.size(), 7);
    // CT and the slip clamps each give a text, joined by a plus sign; the caption of the opening
    // follows in brackets.
    EXPECT_EQ(grid.lines[0].label, "Line1 <txt0624> + <txt0791> (<txt0508>)");
    // Only the first description holds text; the other lines keep their
    // label (a line beyond the fifth keeps it too: a label is never lost).
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(grid.lines[i].label, QString("Line%1").arg(i + 1)) << i;

    // The body's heater lines name the chosen post-heating.
    c = Right();
    c.fan = 1;
    c.rotor = 1;
    c.postHeating = 2;  // body 1002
    // The label of each row decides its text: no heater code, KW, IBA, and both codes at once.
    const QVector<offer::PriceRow> body{Row(1002, "1", "Orvex", 1), Row(1002, "2", "KW-WT05", 1),
                                        Row(1002, "3", "IBA-WT05", 1), Row(1002, "4", "KW IBA", 1)};
    const offer::PriceGrid heaters = Prix(body, "OVWT05", c, Euro(), kTxt);
    EXPECT_EQ(heaters.lines[0].label, "Orvex");
    EXPECT_EQ(heaters.lines[1].label, "KW-WT05 <txt0533> (<txt0620> - 3x400V)");
    // The IBA row gets txt0619 although post-heating 2 is chosen, so its text comes from the
    // label's code. A label with both codes is read as KW, as the last line shows.
    EXPECT_EQ(heaters.lines[2].label, "IBA-WT05 <txt0533> (<txt0619>)");
    EXPECT_EQ(heaters.lines[3].label, "KW IBA <txt0533> (<txt0620> - 3x400V)");
}

TEST(RotaryDescriptions, OpeningsBoxesAndOptions)
{
    Choices c = Right();
    // Item 0 on the Standard duct has no accessory to name, which leaves the caption after a
    // leading space; duct 1 puts its own text in between.
    EXPECT_EQ(GetDescription(Part::PAV, 0, c, kTxt)[0], " (<txt0511>)");
    c.duct = 1;
    EXPECT_EQ(GetDescription(Part::PAV, 0, c, kTxt)[0], " <txt0791> (<txt0511>)");
    // ER and AU/CT leave out the duct text even though duct 1 is set, and item 7 drops the caption
    // as well.
    EXPECT_EQ(GetDescription(Part::PAV, 4, c, kTxt)[0], "<txt0347> / <txt0348> (<txt0511>)");
    EXPECT_EQ(GetDescription(Part::PAV, 6, c, kTxt)[0], "<txt0351> / <txt0624> (<txt0511>)");
    EXPECT_EQ(GetDescription(Part::PAV, 7, c, kTxt)[0], "");
    EXPECT_EQ(GetDescription(Part::CoilLeft, 3, c, kTxt)[0], " <txt0791>");
    EXPECT_EQ(GetDescription(Part::CoilRight, 5, c, kTxt)[0], "<txt0888>");
    EXPECT_EQ(GetDescription(Part::Mounting, 0, c, kTxt)[0], "");
    EXPECT_EQ(GetDescription(Part::Mounting, 1, c, kTxt)[0], "<txt0353>");
    // Fan control works the other way round from the mounting above: item 0 has the text and item
    // 1 is empty.
    EXPECT_EQ(GetDescription(Part::FanControl, 0, c, kTxt)[0], "<txt0858>");
    EXPECT_EQ(GetDescription(Part::FanControl, 1, c, kTxt)[0], "");
    c.coilApplication = 2;
    // A coil application fills two descriptions, the first for the first row of the centre article
    // and the second for the next; the box grid test below shows them on its casing and coil rows.
    const auto coil = GetDescription(Part::CoilApplication, 2, c, kTxt);
    EXPECT_EQ(coil[0], "<txt0803>");
    EXPECT_EQ(coil[1], "<txt0667> (<txt0150>)");
    EXPECT_EQ(GetDescription(Part::ValveKit, 1, c, kTxt)[0], "<txt0802>");
    // The whole set is compared, so the body must have no description in any place; its heater
    // texts come from the row labels instead.
    EXPECT_EQ(GetDescription(Part::PostHeating, 1, c, kTxt), catalogue::Descriptions{});
}

TEST(RotaryQualityCode, TheTwentyThreeCharacters)
{
    Choices c = Right();
    c.postHeating = 1;
    c.openings = {2, 2, 2, 2};
    BarCodeInput in{true, "123456", 2, false};
    // By position from 0: article code 0 to 5, mounting with antifreeze at 6, fan control with
    // post-heating at 7, two characters per opening from 8 to 15, language at 17, orientation with
    // flow unit at 18, the 230 V mark at 19.
    EXPECT_EQ(GetBarCode(c, in), "123456A2040404040210000");

    // Turned Left: AAF ER, AAV ER, PAV SC, PAF none in the order PAF, PAV, AAV, AAF.
    c.orientation = 1;
    c.openings[AAF] = 4;
    c.openings[AAV] = 4;
    c.openings[PAV] = 0;
    c.openings[PAF] = 7;
    const QString left = GetBarCode(c, in);
    ASSERT_EQ(left.size(), 23);
    // Read in pairs: PAF 00, PAV 00, AAV 01, AAF 01. Item 7 and SC on the Standard duct both read
    // 00.
    EXPECT_EQ(left.mid(8, 8), "00000101");
    EXPECT_EQ(left.mid(18, 1), "3");

    // Each case names the one position it looks at, since a change may touch other characters too.
    const struct {
        const char* what;
        std::function<void(Choices&, BarCodeInput&)> change;
        int at;
        QString expected;
    } cases[] = {
        {"outdoor with antifreeze", [](Choices& c, BarCodeInput&) { c.mounting = 1; c.antifreeze = 1; }, 6, "2"},
        {"outdoor without antifreeze", [](Choices& c, BarCodeInput&) { c.mounting = 1; }, 6, "B"},
        {"indoor with antifreeze", [](Choices& c, BarCodeInput&) { c.antifreeze = 1; }, 6, "0"},
        {"constant flow, electric", [](Choices& c, BarCodeInput&) { c.fanControl = 1; c.postHeating = 3; }, 7, "4"},
        {"constant flow, none", [](Choices& c, BarCodeInput&) { c.fanControl = 1; c.postHeating = 0; }, 7, "3"},
        {"230 V", [](Choices& c, BarCodeInput&) { c.postHeating = 3; }, 19, "1"},
        {"language 8", [](Choices&, BarCodeInput& i) { i.documentationLanguage = 8; }, 17, "9"},
        {"language 9", [](Choices&, BarCodeInput& i) { i.documentationLanguage = 9; }, 17, "E"},
        {"language not chosen", [](Choices&, BarCodeInput& i) { i.documentationLanguage = 0; }, 17, "1"},
        {"Right in l/s", [](Choices&, BarCodeInput& i) { i.flowLs = true; }, 18, "2"},
    };
    for (const auto& k : cases) {
        // Starts from Right() and not from c, which has been turned Left above and would alter
        // position 18.
        Choices o = Right();
        BarCodeInput i = in;
        k.change(o, i);
        EXPECT_EQ(GetBarCode(o, i).mid(k.at, 1), k.expected) << k.what;
    }

    // ER reads by its place in the order.
    EXPECT_EQ(OpeningQualityCode(4, 0, 1), "02");
    EXPECT_EQ(OpeningQualityCode(4, 0, 2), "01");
    EXPECT_EQ(OpeningQualityCode(3, 2, 0), "17");
    EXPECT_EQ(OpeningQualityCode(6, 0, 0), "28");

    // Switched off, or an article code of another length: no code.
    EXPECT_EQ(GetBarCode(c, {false, "123456", 2, false}), "");
    // The article code must have exactly six characters, because the positions after it are fixed.
    EXPECT_EQ(GetBarCode(c, {true, "12345", 2, false}), "");
    EXPECT_EQ(GetBarCode(c, {true, "", 2, false}), "");
}

TEST(RotaryBoxes, ArticleAndDrawingNumbers)
{
    Choices c = Right();
    c.coilApplication = 5;
    c.coilMounting = 1;
    c.coilLeft = c.coilRight = 4;
    c.valveKit = 1;
    // Positional: application, left side, right side, mounting, valve kit. The filter box below
    // uses the same order, so its {1, 0, 3, 0, 0} means right side 3.
    const catalogue::BoxChoices box{c.coilApplication, c.coilLeft, c.coilRight, c.coilMounting, c.valveKit};
    // On base 2000 the left side is 550 plus its item and the right side 560 plus its item, so
    // item 4 gives 2554 and 2564; the roof adds 998.
    EXPECT_EQ(catalogue::CoilBoxArticles(2000, box),
              (QVector<catalogue::BoxArticle>{{catalogue::BoxLine::Centre, 5, 2502},
                                              {catalogue::BoxLine::Left, 4, 2554},
                                              {catalogue::BoxLine::Right, 4, 2564},
                                              {catalogue::BoxLine::Roof, 1, 2998},
                                              {catalogue::BoxLine::ValveKit, 1, 2512}}));
    // The valve kit by application (item 1) and the control kit (item 2).
    const int kitByApplication[] = {2511, 2514, 2513, 2510, 2510, 2512, 2510};
    for (int app = 0; app < 7; ++app)
        EXPECT_EQ(catalogue::ValveKitArticle(2000, app, 1), kitByApplication[app]) << app;
    EXPECT_EQ(catalogue::ValveKitArticle(2000, 3, 2), 100001);
    EXPECT_EQ(catalogue::ValveKitArticle(2000, 3, 0), -1);
    // The filter box: centre 600 whatever its item, no kit; indoor: no roof.
    const auto filter = catalogue::FilterBoxArticles(7000, {1, 0, 3, 0, 0});
    // Four lines are centre, left, right and roof. The roof line stays in the list with -1 when
    // the box stands indoors.
    ASSERT_EQ(filter.size(), 4);
    EXPECT_EQ(filter[0].number, 7600);
    EXPECT_EQ(filter[2].number, 7563);
    EXPECT_EQ(filter[3].number, -1);
    EXPECT_EQ(catalogue::FilterBoxCentreDrawing(7000, 0), 7600);
    // The centre's drawing does depend on the item, unlike its article: item 1 draws 7000 while
    // the article stays 7600.
    EXPECT_EQ(catalogue::FilterBoxCentreDrawing(7000, 1), 7000);
    EXPECT_EQ(catalogue::CoilBoxCentreDrawing(1000, 6), 1503);
    // Connection pictures: LARG 60 is 21 pixels on a small box, 19 on a large one.
    EXPECT_EQ(catalogue::PictureWidth(60, catalogue::BoxSideScale(true)), 21);
    EXPECT_EQ(catalogue::PictureWidth(60, catalogue::BoxSideScale(false)), 19);
}

TEST(RotaryBoxes, ApplicationValveKitAndPostHeatingRules)
{
    // Applications 3, 4 and 6 take the "Kit EBA control" and withdraw item 1.
    const struct {
        int application, kit;
        // Tells whether item 1 may still be picked, not whether the application has a kit at all.
        bool kitOffered;
    } kits[] = {{0, 1, true}, {1, 1, true}, {2, 1, true}, {3, 2, false}, {4, 2, false}, {5, 1, true}, {6, 2, false}};
    for (const auto& k : kits) {
        EXPECT_EQ(catalogue::ValveKitFor(k.application).item, k.kit) << k.application;
        EXPECT_EQ(catalogue::ValveKitFor(k.application).kitOffered, k.kitOffered) << k.application;
    }
    // With a post-heating only the applications 2 and 4; without, 1 to 6.
    EXPECT_EQ(catalogue::CoilApplicationFor(1, 2), 2);
    EXPECT_EQ(catalogue::CoilApplicationFor(4, 1), 4);
    // Application 5 is not accepted beside a post-heating and falls back to 2; without one, the 0
    // in the next check is raised to 1.
    EXPECT_EQ(catalogue::CoilApplicationFor(5, 3), 2);
    EXPECT_EQ(catalogue::CoilApplicationFor(0, 0), 1);
    EXPECT_EQ(catalogue::CoilApplicationFor(6, 0), 6);
    // This set is wider than the 2 and 4 accepted above: 5 is true here, yet CoilApplicationFor(5,
    // 3) gives 2. The two rules cannot stand in for each other.
    for (int app : {2, 4, 5, 6})
        EXPECT_TRUE(catalogue::PostHeatingWithApplication(app)) << app;
    for (int app : {0, 1, 3})
        EXPECT_FALSE(catalogue::PostHeatingWithApplication(app)) << app;
    // Sides when a box is switched on.
    EXPECT_EQ(catalogue::BoxSideDefault(true, 1), 4);
    EXPECT_EQ(catalogue::BoxSideDefault(false, 0), 0);
    EXPECT_EQ(catalogue::BoxSideDefault(false, 1), 3);
    EXPECT_EQ(catalogue::BoxSideDefault(false, 2), 0);
}

TEST(RotaryBoxes, BoxGridsCarryTheirDescriptions)
{
    Choices c = Right();
    c.coilApplication = 2;
    c.coilLeft = 4;
    c.valveKit = 1;
    // The right side is left at item 0, whose article is 2000 + 560 = 2560. The row labelled
    // "never" is therefore part of the grid, as its fourth line.
    const QVector<offer::PriceRow> rows{Row(2502, "702502", "Coil box casing", 702), Row(2502, "702522", "Coil", 1032),
                                        Row(2554, "702554", "Round spigot", 175), Row(2513, "702513", "Kit", 940),
                                        Row(2560, "x", "never", 1)};
    const offer::PriceGrid grid = PrixBA(rows, "OVWT08", c, Euro(), kTxt);
    ASSERT_EQ(grid.lines.size(), 5);
    EXPECT_EQ(grid.lines[0].label, "Coil box casing <txt0803>");
    EXPECT_EQ(grid.lines[1].label, "Coil <txt0667> (<txt0150>)");
    EXPECT_EQ(grid.lines[2].label, "Round spigot <txt0347> / <txt0348>");
    // The kit comes last although its row stands before 2560: lines follow the order of the
    // articles, not that of the rows.
    EXPECT_EQ(grid.lines[4].label, "Kit <txt0802>");
    // 702 + 1032 + 175 + 1 + 940 = 2850, the right side's 1 included.
    EXPECT_EQ(grid.total, "2850,00");
}

TEST(CatalogueAccessories, TotalsOfPickedAccessories)
{
    // The result lists get the size of the picked list, enough even if all three entries went to
    // the same one.
    QVector<MyAccessories> picked(3), packed(3), optional(3), base(3);
    picked[0] = {1, "A", "2", true, "12,5", "", "", "", "1"};
    picked[1] = {2, "B", "x", false, "10", "", "", "", "0"};
    picked[2] = {3, "C", "1", false, "7", "", "", "", "0"};
    // The four lists are changed in place, and the checks read the caller's own vectors. The label
    // is found by the entry's number, here 1.
    offer::CalculAccessoires({picked, packed, optional, base}, {{1, "A Filter"}}, 2,
                             offer::BadAccessoryNumber::ZeroTotal);
    EXPECT_EQ(picked[0].libelle, "A Filter");
    // The price is text with a decimal comma: 2 x 12,5 = 25,00. With ZeroTotal an unreadable
    // quantity gives a bare "0" without decimals.
    EXPECT_EQ(packed[0].total, "25,00");
    EXPECT_EQ(packed[1].total, "0");  // a quantity that is no number
    EXPECT_EQ(packed[2].total, "7,00");
    EXPECT_EQ(base[0].id, "A");
    // Packed keeps the order of the picked list, while base and optional are filled from their own
    // start: B is entry 1 of the picked list but entry 0 here.
    EXPECT_EQ(optional[0].id, "B");
    EXPECT_EQ(optional[1].id, "C");
}
