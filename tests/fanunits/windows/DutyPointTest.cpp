// The duty point of the fan-unit windows: the flow limits of both programs
// in both units (the l/s limit bounded again in m³/h).
#include "fanunits/windows/DutyPoint.h"
#include "fanunits/windows/SelectionWindow.h"

#include <gtest/gtest.h>

using namespace fanunits;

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
