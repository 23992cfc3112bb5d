// The vertical unit's price grids: the article numbers of the unit and coil
// box lines, the outdoor mounting's own article, the heater and silencer
// label forms and the total.
#include "catalogue/vertical/config/VerticalPrices.h"
#include "catalogue/vertical/config/VerticalRules.h"

#include <gtest/gtest.h>

using namespace vertical;
using catalogue::AAF;
using catalogue::AAV;
using catalogue::PAF;
using catalogue::PAV;

namespace {

// Sets only the four fields the grids are tested on; n is the drawing number by which a row is
// matched to an article call.
offer::PriceRow Row(int n, const QString& code, const QString& label, double price)
{
    offer::PriceRow r;
    r.nodessin = n, r.codeid = code, r.libelle = label, r.prix = price;
    return r;
}

}  // namespace

TEST(VerticalPrices, UnitLinesInTheirOrder)
{
    Choices c;
    c.openings[PAV] = 2, c.openings[AAF] = 1, c.openings[AAV] = 0, c.openings[PAF] = 3;
    c.servo = 1, c.duct = 0, c.climate = 1, c.insulation = 1, c.mountingKit = true;
    const QVector<ArticleCall> calls = UnitArticles("OVQVu12", c);
    // Positions are fixed: the unit first, then the four ports in the order PAV, AAF, AAV, PAF,
    // whatever order the choices were set in. The checks below therefore address lines by index.
    ASSERT_EQ(calls.size(), 9);
    EXPECT_EQ(calls[0].number, UnitDrawing("OVQVu12", c));
    // The last digit of a port's article is the chosen item: 2 gives 24612, 1 gives 4601, 0 gives
    // 4630 and 3 gives 24623.
    EXPECT_EQ(calls[1], (ArticleCall{Part::PAV, 2, 24612}));
    EXPECT_EQ(calls[2], (ArticleCall{Part::AAF, 1, 4601}));
    EXPECT_EQ(calls[3], (ArticleCall{Part::AAV, 0, 4630}));
    EXPECT_EQ(calls[4], (ArticleCall{Part::PAF, 3, 24623}));
    EXPECT_EQ(calls[5].number, offer::kNoDrawing);
    EXPECT_EQ(calls[6].number, 100005);
    EXPECT_EQ(calls[7].number, 4920);
    EXPECT_EQ(calls[8].number, 100000);
    c.climate = 0, c.insulation = 0, c.mountingKit = false;
    const QVector<ArticleCall> plain = UnitArticles("OVQVu12", c);
    // An option that is switched off keeps its line and only loses its number, so the lines after
    // it don't move up.
    for (int i = 6; i < 9; ++i)
        EXPECT_EQ(plain[i].number, offer::kNoDrawing) << i;
}

TEST(VerticalPrices, CoilBoxLinesAndTheOutdoorMountingsOwnArticle)
{
    Choices c;
    c.coilApplication = 5, c.coilLeft = 3, c.coilRight = 0, c.coilMounting = 1, c.valveKit = 1;
    const QVector<BoxCall> calls = CoilBoxArticles("OVQVu14", c);
    ASSERT_EQ(calls.size(), 5);
    // The side parts and the mounting count up from this base: left 3 is 5800 + 10 + 3, right 0 is
    // 5800 + 20 + 0, mounting 1 is 5800 + 30 + 1. The application's last digit is not its item, as
    // 5 gives 5802, and the valve kit lies outside the base's range.
    EXPECT_EQ(CoilBoxBase("OVQVu14"), 5800);
    EXPECT_EQ(calls[0].number, 5802);
    EXPECT_EQ(calls[1].number, 5813);
    EXPECT_EQ(calls[2].number, 5820);
    EXPECT_EQ(calls[3].number, 5831);  // not the right part's article
    EXPECT_EQ(calls[4].number, 5000 + 910 + 2);
    c.coilMounting = 0, c.valveKit = 0;
    EXPECT_EQ(CoilBoxArticles("OVQVu14", c)[3].number, offer::kNoDrawing);
    EXPECT_EQ(CoilBoxArticles("OVQVu14", c)[4].number, offer::kNoDrawing);
    c.valveKit = 2;
    EXPECT_EQ(CoilBoxArticles("OVQVu14", c)[4].number, 100001);

    // The right part and the mounting are each listed and totalled once.
    c.coilMounting = 1, c.valveKit = 0;
    // There is no row for the left part's 5813, so that call adds no line. The total is 1000 + 10
    // + 100; a mounting that took the right part's 5820 would list that row twice and give 1020.
    const QVector<offer::PriceRow> rows{Row(5802, "BA1402", "Coil box", 1000), Row(5820, "BA1420", "Right part", 10),
                                        Row(5831, "BA1431", "Outdoor frame", 100)};
    offer::PriceSettings s;
    s.decimals = 0;
    const offer::PriceGrid grid = PrixBA(rows, "OVQVu14", c, s);
    ASSERT_EQ(grid.lines.size(), 3);
    EXPECT_EQ(grid.total, "1110");
}

TEST(VerticalPrices, HeaterAndSilencerLabelsNameTheChoice)
{
    Choices c;
    c.antifreeze = 1, c.postHeating = 3, c.silencer = true;
    // The drawing number depends on the choices, so they have to be set first. All four rows share
    // it, and one call yields four lines.
    const int unit = UnitDrawing("OVQVu08", c);
    const QVector<offer::PriceRow> rows{Row(unit, "QVU081", "Unit", 5000), Row(unit, "QVU082", "Pre-heater KW_IN", 300),
                                        Row(unit, "QVU083", "Heater KW_OUT", 200), Row(unit, "QVU084", "Box GD 600", 150)};
    offer::PriceSettings s;
    s.decimals = 2;
    // KW_IN and KW_OUT cause the whole label to be replaced, by the antifreeze and the
    // post-heating text respectively, while GD keeps the label and appends the silencer text. The
    // markers take post-heating first, the reverse of the row order.
    const offer::PriceGrid grid =
        Prix(rows, "OVQVu08", c, s, {}, PriceMarkers("Post-heating(Electric 400 V)", "Antifreeze(Pre-heater)", "Silencer"));
    ASSERT_EQ(grid.lines.size(), 4);
    EXPECT_EQ(grid.FirstCode(), "QVU081");
    EXPECT_EQ(grid.lines[1].label, "Antifreeze(Pre-heater)");
    EXPECT_EQ(grid.lines[2].label, "Post-heating(Electric 400 V)");
    EXPECT_EQ(grid.lines[3].label, "Box GD 600 Silencer");
    EXPECT_EQ(grid.total, "5650,00");
}

TEST(VerticalPrices, DescriptionsOfTheLinesChoices)
{
    // Echoing the key in brackets makes the expected texts independent of language and shows
    // exactly which keys are joined.
    const Txt txt = [](const QString& key) { return "<" + key + ">"; };
    Choices c;
    c.duct = 1;
    // Captures the choices by reference, so changing the duct below changes what the same call
    // returns.
    const auto port = [&](int item) { return UnitDescription({Part::PAF, item, 0}, c, txt, "PAF")[0]; };
    // With duct 1, items 0 to 3 end in txt0791; item 0 has nothing to join it to and keeps a
    // leading blank. Item 4 goes without it.
    EXPECT_EQ(port(0), " <txt0791> (PAF)");
    EXPECT_EQ(port(1), "<txt0650> + <txt0791> (PAF)");
    EXPECT_EQ(port(2), "<txt0624> + <txt0791> (PAF)");
    EXPECT_EQ(port(3), "<txt0624> + <txt0650> + <txt0791> (PAF)");
    EXPECT_EQ(port(4), "<txt0347> / <txt0348> (PAF)");
    c.duct = 0;
    EXPECT_EQ(port(0), " (PAF)");
    EXPECT_EQ(port(1), "<txt0650> (PAF)");
    // The fan control is described for item 0 and left blank for item 1, the opposite of the other
    // options.
    EXPECT_EQ(UnitDescription({Part::FanControl, 0, -1}, c, txt, "")[0], "<txt0858>");
    EXPECT_EQ(UnitDescription({Part::FanControl, 1, -1}, c, txt, "")[0], "");
    EXPECT_EQ(UnitDescription({Part::Climate, 1, 100005}, c, txt, "")[0], "<txt0826>");
    EXPECT_EQ(UnitDescription({Part::MountingKit, 1, 100000}, c, txt, "")[0], "<txt0788>");
    EXPECT_EQ(UnitDescription({Part::Insulation, 1, 4920}, c, txt, ""), catalogue::Descriptions{});

    // The duct is still 0 here, so the sides are described without txt0791 until it is set again
    // at the end.
    const auto box = [&](BoxPart part, int item) { return BoxDescription({part, item, 0}, c, txt, "Coil box", "Heating"); };
    EXPECT_EQ(box(BoxPart::Application, 2)[0], "<txt0803>");
    EXPECT_EQ(box(BoxPart::Application, 2)[1], "Coil box (Heating)");
    EXPECT_EQ(box(BoxPart::Left, 0)[0], "");
    EXPECT_EQ(box(BoxPart::Right, 2)[0], "<txt0650>");
    EXPECT_EQ(box(BoxPart::Right, 4)[0], "<txt0347> / <txt0348>");
    EXPECT_EQ(box(BoxPart::Mounting, 1)[0], "<txt0353>");
    EXPECT_EQ(box(BoxPart::ValveKit, 1)[0], "<txt0802>");
    EXPECT_EQ(box(BoxPart::ValveKit, 0)[0], "");
    c.duct = 1;
    EXPECT_EQ(box(BoxPart::Left, 3)[0], " <txt0791>");
}
