// The duty point of the fan-unit start window: the flow limits of both
// programs in both units (the l/s limit bounded again in m³/h), the
// pressure limit, and texts that are no whole number.
#include "fanunits/windows/DutyPoint.h"
#include "fanunits/windows/SelectionWindow.h"

#include <gtest/gtest.h>

using namespace fanunits;

TEST(DutyPoint, FlowsAreBoundedInTheUnitTypedAndCarriedToTheOther)
{
    const struct {
        const char* text;
        bool inLs;
        int limitM3h;
        bool limited;
        int limit;
        const char* shown;
        const char* other;
    } cases[] = {
        // Kvadra: 6000 m³/h, 1667 l/s
        {"6000", false, 6000, false, 6000, "6000", "1667"},
        {"7000", false, 6000, true, 6000, "6000", "1667"},
        {"1667", true, 6000, false, 1667, "1667", "6000"},  // 6001 m³/h bounded to 6000
        {"2000", true, 6000, true, 1667, "1667", "6000"},
        {"1666", true, 6000, false, 1667, "1666", "5998"},
        // Femo: 4400 m³/h, 1222 l/s
        {"4401", false, 4400, true, 4400, "4400", "1222"},
        {"1500", true, 4400, true, 1222, "1222", "4399"},
        // the single-precision factor: 9 m³/h is just above 2,5 l/s
        {"9", false, 6000, false, 6000, "9", "3"},
        {"0", false, 6000, false, 6000, "0", "0"},
        {"", false, 6000, false, 6000, "", ""},
        // digits beyond any integer are a flow above the limit
        {"99999999999999999999", false, 6000, true, 6000, "6000", "1667"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.inLs ? " l/s" : " m3/h"));
        const DutyEdit e = FlowTyped(c.text, c.inLs, c.limitM3h);
        EXPECT_TRUE(e.accepted);
        EXPECT_EQ(e.limited, c.limited);
        EXPECT_EQ(e.limit, c.limit);
        EXPECT_EQ(e.text, c.shown);
        EXPECT_EQ(e.other, c.other);
    }
}

TEST(DutyPoint, PressureStopsAt950AndTextsThatAreNoWholeNumberAreRefused)
{
    EXPECT_FALSE(PressureTyped("950").limited);
    const DutyEdit above = PressureTyped("951");
    EXPECT_TRUE(above.limited);
    EXPECT_EQ(above.text, "950");
    EXPECT_EQ(above.limit, 950);
    for (const char* bad : {"12,5", "1.5", "-20", "abc", " 12", "1e3"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(PressureTyped(bad).accepted);
        EXPECT_FALSE(FlowTyped(bad, false, 6000).accepted);
        EXPECT_FALSE(FlowTyped(bad, true, 6000).accepted);
    }
}

TEST(DutyPoint, AnAcceptedFlowIsCarriedToTheOtherUnitTheM3hFlowBounded)
{
    const struct {
        const char* text;
        bool inLs;
        int limitM3h;
        const char* other;
    } cases[] = {
        // Kvadra: 6000 m³/h, 1667 l/s
        {"6000", false, 6000, "1667"},
        {"1667", true, 6000, "6000"},  // 6001 m³/h bounded to 6000
        {"1666", true, 6000, "5998"},
        // Femo: 4400 m³/h, 1222 l/s
        {"1222", true, 4400, "4399"},
        // the single-precision factor: 9 m³/h is just above 2,5 l/s
        {"9", false, 6000, "3"},
        {"", false, 6000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.inLs ? " l/s" : " m3/h"));
        EXPECT_EQ(FlowInOtherUnit(c.text, c.inLs, c.limitM3h), c.other);
    }
    EXPECT_EQ(FlowLimitInLs(6000), 1667);
    EXPECT_EQ(FlowLimitInLs(4400), 1222);
}

TEST(Paging, NextStopsWhenTheFourPanelsEndAtTheLastValidCandidate)
{
    const struct {
        int valid;
        int presses;  // that move on from position 0
    } cases[] = {{0, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 2}, {7, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valid);
        int first = 0;
        for (int press = 0; press < 10; ++press)
            first = NextFirstIndex(first, c.valid);
        EXPECT_EQ(first, c.presses);
    }
}
