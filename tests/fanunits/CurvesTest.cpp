#include "fanunits/Curves.h"
#include "fanunits/Selection.h"

#include <gtest/gtest.h>

using namespace fanunits;

TEST(FanCurves, InterpolationAtTheFirstPointAnExactPointAndBetween)
{
    const struct {
        double v;
        double expected;
        const char* what;
    } cases[] = {
        {100, 0, "the first point is moved past the value: nothing holds it"},
        {200, 20, "an exact inner point gives the end of the segment before it"},
        {150, 15, "between points: linear"},
        {250, 22.5, "second segment"},
        {300, 25, "the last point"},
        {99, 0, "below the curve"},
        {301, 0, "beyond the curve"},
    };
    for (const auto& c : cases) {
        PlotPoint curve[] = {{100, 10}, {200, 20}, {300, 25}};
        EXPECT_DOUBLE_EQ(Interp(curve, c.v), c.expected) << c.what;
    }
    PlotPoint curve[] = {{100, 10}, {200, 20}, {300, 25}};
    Interp(curve, 100);
    EXPECT_DOUBLE_EQ(curve[0].x, 100.001) << "the move stays in the curve";
}

TEST(FanCurves, LinesCrossOnlyWhenBothHaveASlopeAndTheSlopesDiffer)
{
    EXPECT_FLOAT_EQ(IntersectionDroites(0, 0, 10, 10, 0, 10, 10, 0), 5);
    EXPECT_EQ(IntersectionDroites(0, 0, 10, 10, 0, 5, 10, 15), kNoCrossing) << "parallel";
    EXPECT_EQ(IntersectionDroites(5, 0, 5, 10, 0, 10, 10, 0), kNoCrossing) << "vertical first segment";
    EXPECT_EQ(IntersectionDroites(0, 0, 10, 10, 3, 0, 3, 9), kNoCrossing) << "vertical second segment";
}

TEST(FanCurves, EachCurveCountsItsOwnPointsAndTooFewAreNotFitted)
{
    TFandata data;
    for (int k = 0; k < 15; ++k) {
        data[kFlowRow][k] = QString::number(100 * (k + 1));
        data[kPressureRow][k] = QString::number(500 - 20 * k);
    }
    data[kPowerRow][0] = "120";  // one point only
    data[kSpeedRow][0] = "3000";
    data[kSpeedRow][1] = "2990";
    data[kSpeedRow][3] = "2980";  // the gap ends the usable run

    CurvePair pressure, power, speed;
    EXPECT_TRUE(FitFanCurve(data, kPressureRow, pressure));
    EXPECT_FALSE(FitFanCurve(data, kPowerRow, power));
    EXPECT_TRUE(FitFanCurve(data, kSpeedRow, speed));
    EXPECT_EQ(pressure.count, 15);
    EXPECT_EQ(power.count, 1);
    EXPECT_EQ(speed.count, 2);
    EXPECT_DOUBLE_EQ(pressure.out[49].x, 1500);
    for (const PlotPoint& p : power.out)
        EXPECT_EQ(p, PlotPoint{}) << "an unfitted curve reads 0 everywhere";
}

TEST(FanCurves, PowerFactorIsHeldAtTheTableEnds)
{
    PlotPoint table[] = {{25, 55}, {100, 72}, {3000, 97}};
    const struct {
        double watt;
        double expected;
    } cases[] = {{0, 55}, {25, 55}, {62.5, 63.5}, {100, 72}, {3000, 97}, {8000, 97}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CosPhiAt(table, c.watt), c.expected) << c.watt;
}
