// Descriptions, item hints and the hover zones of the plate unit picture.
#include "catalogue/plate/config/PlateTexts.h"

#include <gtest/gtest.h>

using namespace plate;

namespace {

// Keys stand for their texts.
const Txt kTxt = [](const QString& key) { return "<" + key + ">"; };

Choices Standard()
{
    Choices c;
    c.antifreeze = 0;
    c.duct = 0;
    return c;
}

}  // namespace

TEST(PlateDescriptions, PortsBySlipClampsAndOrientation)
{
    Choices c = Standard();
    const auto port = [&](Opening o, int item) { return GetDescription(Described::Port, o, item, c, kTxt)[0]; };
    EXPECT_EQ(port(PAV, 0), " (<txt0508>)");
    EXPECT_EQ(port(AAF, 3), "<txt0624> + <txt0650> (<txt0511>)");
    EXPECT_EQ(port(AAV, 4), "<txt0347> / <txt0348> (<txt0509>)");
    EXPECT_EQ(port(PAF, 7), "");
    c.duct = 1;
    EXPECT_EQ(port(PAV, 0), " <txt0791> (<txt0508>)");
    EXPECT_EQ(port(PAV, 1), "<txt0650> + <txt0791> (<txt0508>)");
    // Item 6 has no slip-clamp part in its description, but its hint has.
    EXPECT_EQ(port(PAF, 6), "<txt0351> / <txt0624> (<txt0510>)");
    EXPECT_EQ(PortItemHint(PAF, 6, c, kTxt), "<txt0351> / <txt0624> + <txt0791>");
    EXPECT_EQ(PortItemHint(PAV, 4, c, kTxt), "<txt0347> / <txt0348> + <txt0791>");
    c.orientation = 1;
    EXPECT_EQ(port(PAV, 5), "<txt0351> + <txt0791> (<txt0509>)");
    EXPECT_EQ(port(AAV, 2), "<txt0624> + <txt0791> (<txt0508>)");
    // Item 7 of a lower port reads "ECAc" only when the box side is joined.
    EXPECT_EQ(PortItemHint(AAF, 7, c, kTxt), "");
    c.coilRight = 5;
    EXPECT_EQ(PortItemHint(AAF, 7, c, kTxt), "<txt0888>");
    EXPECT_EQ(PortItemHint(PAV, 7, c, kTxt), "");
}

TEST(PlateDescriptions, OtherChoices)
{
    const Choices c = Standard();
    const auto first = [&](Described d, int item) { return GetDescription(d, PAV, item, c, kTxt)[0]; };
    EXPECT_EQ(first(Described::Climate, 0), "<txt0820>");
    EXPECT_EQ(first(Described::Climate, 1), "<txt0826>");
    EXPECT_EQ(first(Described::FanControl, 0), "<txt0858>");
    EXPECT_EQ(first(Described::FanControl, 1), "");
    EXPECT_EQ(first(Described::Mounting, 1), "<txt0353>");
    EXPECT_EQ(first(Described::Mounting, 0), "");
    EXPECT_EQ(first(Described::FireBypass, 1), "<txt0822>");
    EXPECT_EQ(first(Described::BoxSide, 5), "<txt0888>");
    EXPECT_EQ(first(Described::BoxSide, 0), "");
    const auto coil = GetDescription(Described::CoilApplication, PAV, 3, c, kTxt, "External coil box", "Condensing");
    EXPECT_EQ(coil[0], "<txt0803>");
    EXPECT_EQ(coil[1], "External coil box (Condensing)");
    EXPECT_EQ(ServoHint(0, kTxt), "");
    EXPECT_EQ(ServoHint(2, kTxt), "<txt0919>");
    EXPECT_EQ(BoxSideHint(3, 1, kTxt), " <txt0791>");
    EXPECT_EQ(BoxSideHint(2, 1, kTxt), "<txt0650> + <txt0791>");
}

TEST(PlateZones, RectanglesConditionsAndHints)
{
    Choices c = Standard();
    // OVQV18, right: (90, 110) is the pre-heater with an electric pre-heater only.
    c.antifreeze = 1;
    EXPECT_EQ(UnitZone("OVQV18", c, 90, 110), 8);
    c.antifreeze = 0;
    EXPECT_EQ(UnitZone("OVQV18", c, 90, 110), 0);
    // Zone 3 needs the pre-filter; zone 2 starts at x 27.
    EXPECT_EQ(UnitZone("OVQV05", c, 20, 100), 0);
    c.prefilter = true;
    EXPECT_EQ(UnitZone("OVQV05", c, 20, 100), 3);
    // Bounds are inclusive; the last matching rectangle wins (7 over 2 is
    // impossible here, but 8 lies inside 4 on the left of the small block).
    EXPECT_EQ(UnitZone("OVQV12", c, 112, 121), 4);
    EXPECT_EQ(UnitZone("OVQV12", c, 111, 121), 0);
    c.orientation = 1;
    EXPECT_EQ(UnitZone("OVQV24", c, 253, 145), 1);
    EXPECT_EQ(UnitZone("OVQV24", c, 20, 200), 0);
    c.postHeating = 2;
    EXPECT_EQ(UnitZone("OVQV24", c, 20, 200), 5);
    EXPECT_EQ(UnitZoneHint(5, c, kTxt), "<txt0334>\n+\n<txt0537>");
    c.postHeating = 1;
    EXPECT_EQ(UnitZoneHint(5, c, kTxt), "<txt0619>");
    EXPECT_EQ(UnitZoneHint(7, c, kTxt), "<txt0466>");
    EXPECT_EQ(UnitZoneHint(0, c, kTxt), "");
}

TEST(PlateSideView, LayerFilesAndAirNames)
{
    Choices c = Standard();
    c.mounting = 1, c.duct = 1;
    c.openings[PAV] = 3, c.openings[AAF] = 4;
    using Files = std::array<QString, 3>;
    EXPECT_EQ(SideViewFiles("OVQV12", c, "D"), (Files{"D12VEX.wmf", "D12T_CTMSSC.wmf", "D12B_SR.wmf"}));
    c.orientation = 1;
    EXPECT_EQ(SideViewFiles("OVQV12", c, "D"), (Files{"Di12VEX.wmf", "Di12T_CTMSSC.wmf", "Di12B_SR.wmf"}));
    // The upper ports keep "ER" for the reduction; side "G" follows AAV and PAF.
    c = Standard();
    c.openings[AAV] = 4, c.openings[PAF] = 2;
    EXPECT_EQ(SideViewFiles("OVQV05", c, "G"), (Files{"G05.wmf", "G05T_ER.wmf", "G05B_CT.wmf"}));
    using Keys = std::array<QString, 2>;
    EXPECT_EQ(SideViewNameKeys(c, "G"), (Keys{"txt0509", "txt0510"}));
    EXPECT_EQ(SideViewNameKeys(c, "D"), (Keys{"txt0508", "txt0511"}));
    c.orientation = 1;
    EXPECT_EQ(SideViewNameKeys(c, "D"), (Keys{"txt0509", "txt0510"}));
    EXPECT_EQ(SideViewNameKeys(c, "G"), (Keys{"txt0508", "txt0511"}));
    // A lower port joined to the coil box shows the coupling.
    c.openings[AAF] = 7;
    EXPECT_EQ(SideViewFiles("OVQV16", c, "D")[2], "Di12B_NONE.wmf");
    c.coilRight = 5;
    EXPECT_EQ(SideViewFiles("OVQV16", c, "D")[2], "Di12B_ECAc.wmf");
}
