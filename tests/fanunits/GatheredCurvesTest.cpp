#include "fanunits/Candidates.h"

#include <gtest/gtest.h>

#include <optional>

using namespace fanunits;

namespace {

PlotArray50 Points(double start, double step)
{
    PlotArray50 p{};
    for (int k = 0; k < kCurvePoints; ++k)
        p[k] = {start + step * k, 1000.0 - k};
    return p;
}

// Curves gathered into one allocation read as before, each holder writes
// its own points, and the points stay while any holder of one is left.
TEST(GatheredCurves, ReadAndWriteAsBeforeAndOutliveTheirFirstHolders)
{
    std::optional<CurvePoints> rising(Points(0, 10)), falling(Points(500, -10));
    CurvePoints none;
    const CurvePoints before = *rising;  // taken before gathering
    CurvePoints* const curves[] = {&*rising, &none, &*falling};
    CurvePoints::Gather(curves);

    EXPECT_EQ(rising->get(), Points(0, 10));
    EXPECT_EQ(falling->get(), Points(500, -10));
    EXPECT_TRUE(rising->KnownRising());
    EXPECT_FALSE(falling->KnownRising());
    EXPECT_EQ(none.get(), PlotArray50{});
    EXPECT_FALSE(before.SharesWith(*rising)) << "an earlier copy keeps its own points";

    CurvePoints copy = *falling;
    EXPECT_TRUE(copy.SharesWith(*falling));
    copy[3].y = -1;  // the copy's own points from now on
    EXPECT_EQ(falling->get()[3].y, 997);
    (*rising)[0].y = 5;
    EXPECT_EQ(rising->get()[0].y, 5);
    EXPECT_EQ(falling->get(), Points(500, -10)) << "writing one curve leaves the others of its block";
    EXPECT_EQ(before.get(), Points(0, 10));

    const CurvePoints kept = *falling;
    rising.reset();
    falling.reset();
    EXPECT_EQ(kept.get(), Points(500, -10)) << "the block stays while a curve of it is held";
}

}  // namespace
