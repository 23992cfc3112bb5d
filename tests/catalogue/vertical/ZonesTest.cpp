// The hot spots of the vertical unit's drawing by orientation, size and
// choices, and the hints of the zones, ports, coil-box sides and servo-motor.
#include "catalogue/vertical/config/VerticalTexts.h"
#include "framework/Records.h"

#include <gtest/gtest.h>

using namespace vertical;

// Rows come in near pairs so that one changed input explains the changed result: point 20,170 hits
// zone 1 on OVQVu05 but nothing on OVQVu12, and point 30,200 is zone 1 in orientation 0 but zone 7
// in orientation 1.
TEST(VerticalZones, HotSpotsByOrientationSizeAndChoices)
{
    Choices c;  // orientation right, no pre-filter, silencer or heaters
    c.antifreeze = 0, c.postHeating = 0;
    const struct {
        const char* model;
        int orientation, x, y;
        bool prefilter, silencer, heaters;
        // 0 means that no hot spot lies under the point.
        int zone;
    } cases[] = {
        {"OVQVu05", 0, 30, 200, false, false, false, 1},
        {"OVQVu12", 0, 30, 200, false, false, false, 1},
        {"OVQVu05", 0, 20, 170, false, false, false, 1},
        {"OVQVu12", 0, 20, 170, false, false, false, 0},
        {"OVQVu05", 0, 100, 50, false, false, false, 0},  // the pre-filter's spot without a pre-filter
        {"OVQVu05", 0, 100, 50, true, false, false, 3},
        {"OVQVu05", 0, 100, 60, false, false, false, 2},
        {"OVQVu08", 0, 150, 150, false, false, false, 4},
        {"OVQVu14", 0, 280, 140, false, false, false, 0},  // no post-heater
        {"OVQVu14", 0, 280, 140, false, false, true, 5},
        {"OVQVu10", 0, 100, 90, false, false, true, 8},
        {"OVQVu18", 0, 305, 50, false, true, false, 9},   // the silencer's second rectangle
        {"OVQVu18", 0, 280, 50, false, true, false, 0},
        {"OVQVu05", 1, 270, 200, false, false, false, 1},
        {"OVQVu05", 1, 30, 200, false, false, false, 7},
        {"OVQVu12", 1, 10, 40, false, true, false, 9},
        {"OVQVu12", 0, 400, 50, false, false, false, 0},  // outside the picture
        {"OVQV12", 0, 30, 200, false, false, false, 0},   // another series' model
    };
    for (const auto& k : cases) {
        // One Choices object serves all rows, so each pass writes every field the table varies;
        // otherwise a row would inherit the options of the row before.
        c.orientation = k.orientation, c.prefilter = k.prefilter, c.silencer = k.silencer;
        // One flag switches both heaters, so the rows for zones 5 and 8 run with the same choices
        // and differ in model and point.
        c.antifreeze = k.heaters ? 1 : 0, c.postHeating = k.heaters ? 3 : 0;
        EXPECT_EQ(BodyZone(k.model, c, k.x, k.y), k.zone) << k.model << " " << k.orientation << " " << k.x << "," << k.y;
    }
}

TEST(VerticalZones, Hints)
{
    // Echoes the key in angle brackets, so the expected strings show which texts were looked up
    // and, outside the brackets, the separators the hint adds itself.
    const Txt txt = [](const QString& key) { return "<" + key + ">"; };
    MySING filter;
    filter.txt2 = "ePM1 55%";
    const MySING empty;
    // The return type is spelled out because a deduced one would copy the record instead of
    // referring to filter or empty.
    const auto record = [&](const QString& code) -> const MySING& { return code == "FILTREpul" ? filter : empty; };
    Choices c;
    EXPECT_EQ(BodyHint(0, c, txt, record), "");
    EXPECT_EQ(BodyHint(2, c, txt, record), "<txt0296> (ePM1 55%)");
    EXPECT_EQ(BodyHint(6, c, txt, record), "<txt0296> ()");  // before the pressure drops are computed
    c.postHeating = 2;
    EXPECT_EQ(BodyHint(5, c, txt, record), "<txt0619>");
    // Value 2 gave a single text; 4 joins two, with the plus sign on a line of its own.
    c.postHeating = 4;
    EXPECT_EQ(BodyHint(5, c, txt, record), "<txt0334>\n+\n<txt0537>");
    EXPECT_EQ(BodyHint(9, c, txt, record), "<txt0912>");

    c.duct = 1;
    // With nothing before it, the duct text keeps its leading space.
    EXPECT_EQ(PortAccessoryText(0, c, txt, true), " <txt0791>");
    EXPECT_EQ(PortAccessoryText(3, c, txt, true), "<txt0624> + <txt0650> + <txt0791>");
    EXPECT_EQ(PortAccessoryText(4, c, txt, true), "<txt0347> / <txt0348> + <txt0791>");
    // Same choices as the line above: the last argument alone removes the duct text.
    EXPECT_EQ(PortAccessoryText(4, c, txt, false), "<txt0347> / <txt0348>");
    EXPECT_EQ(BoxSideText(4, c, txt), "<txt0347> / <txt0348>");
    // Value 3 gives just the duct text here, whereas PortAccessoryText puts two more texts before
    // it.
    EXPECT_EQ(BoxSideText(3, c, txt), " <txt0791>");
    c.duct = 2;
    // Without the duct text the result is truly empty, with no space left over.
    EXPECT_EQ(PortAccessoryText(0, c, txt, true), "");
    EXPECT_EQ(BoxSideText(2, c, txt), "<txt0650>");
    EXPECT_EQ(ServoHint(0, txt), "");
    EXPECT_EQ(ServoHint(2, txt), "<txt0919>");
}
