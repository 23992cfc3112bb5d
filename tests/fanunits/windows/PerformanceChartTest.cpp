// The geometry of the full performance chart: axis steps and scales, the
// working-point markers, the AC motor-temperature limits clamped to the fan
// curve and the warning, and the EC recommended range.
#include "fanunits/windows/PerformanceChart.h"

#include <gtest/gtest.h>

using namespace fanunits;

namespace {

// A falling fan curve from (0, p0) to (qmax, 0) in 50 points.
PlotArray50 Curve(double qmax, double p0)
{
    PlotArray50 c{};
    for (int i = 0; i < kCurvePoints; ++i) {
        const double q = qmax * i / (kCurvePoints - 1);
        c[i] = {q, p0 * (1 - (q / qmax) * (q / qmax))};
    }
    return c;
}

}  // namespace

TEST(FanPerformanceChart, ScaleFromTheFanCurve)
{
    const FullChartScale s = FullScaleOf(Curve(4000, 500), QSize(548, 685), false);
    EXPECT_EQ(s.stepx, 1000);  // xmax 4080
    EXPECT_EQ(s.nx, 5);
    EXPECT_EQ(s.W, 548 - 70);
    EXPECT_EQ(s.H, 685 - 50);
    EXPECT_EQ(s.X(0), 35);
    EXPECT_EQ(s.Y(0), 685 - 25);
    EXPECT_EQ(s.X(5000), 35 + 478);
    // In l/s every flow is divided by 3,6 before it is scaled.
    const FullChartScale ls = FullScaleOf(Curve(4000, 500), QSize(548, 685), true);
    EXPECT_EQ(ls.stepx, 200);  // 1133 l/s
    EXPECT_EQ(ls.X(3600), ls.X(0) + static_cast<int>(1000 * ls.kx));
}

TEST(FanPerformanceChart, WorkingPointsByAvailablePressure)
{
    const FullChartScale s = FullScaleOf(Curve(4000, 500), QSize(548, 685), false);
    const auto above = WorkingPoints(s, 2000, 200, 50);
    ASSERT_EQ(above.size(), 2u);
    EXPECT_EQ(above[0].text, "(A)");
    EXPECT_EQ(above[1].text, "(B)");
    EXPECT_LT(above[1].centre.y(), above[0].centre.y());
    const auto below = WorkingPoints(s, 2000, 200, -50);
    ASSERT_EQ(below.size(), 2u);
    EXPECT_TRUE(below[1].alignRight);
    const auto same = WorkingPoints(s, 2000, 200, 0);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0].text, "(A=B)");
}

TEST(FanPerformanceChart, TemperatureLimitsAreClampedToTheCurve)
{
    PlotArray50 curve = Curve(4000, 500);
    // Above the shut-off pressure: the curve's first point.
    TemperatureLimit upper = ClampTemperatureLimit("800", curve, true);
    EXPECT_EQ(upper.pressure, "500");
    EXPECT_NEAR(upper.flow, 0, 1);
    // Below the last pressure (0): clamped to it, then taken as 1.
    curve = Curve(4000, 500);
    TemperatureLimit lower = ClampTemperatureLimit("-20", curve, false);
    EXPECT_EQ(lower.pressure, "1");
    EXPECT_GT(lower.flow, 3990);
    // A limit inside the curve keeps its text; the flow lies on the curve.
    curve = Curve(4000, 500);
    TemperatureLimit mid = ClampTemperatureLimit("375", curve, true);
    EXPECT_EQ(mid.pressure, "375");
    EXPECT_NEAR(mid.flow, 2000, 5);
}

TEST(FanPerformanceChart, WarningOnlyOutsideBothLimits)
{
    VAZ_fans fan;
    fan.splineM3HPA.out = Curve(4000, 500);
    fan.pamax = "375";
    fan.pamin = "0";
    const TemperatureLimits limits = ApplyTemperatureLimits(fan);
    ASSERT_TRUE(limits.qmax && limits.qmin);
    EXPECT_EQ(fan.pamin, "1");
    EXPECT_FALSE(OutsideTemperatureRange(*limits.qmax, limits));  // on the limit: no warning
    EXPECT_FALSE(OutsideTemperatureRange(3000, limits));
    EXPECT_TRUE(OutsideTemperatureRange(*limits.qmax - 10, limits));
    // One limit only: never a warning.
    EXPECT_FALSE(OutsideTemperatureRange(10, {limits.qmax, std::nullopt}));
}

TEST(FanPerformanceChart, RecommendedRangeNeedsBothLimits)
{
    TECM_fans fan;
    fan.splineM3HPA.out = Curve(4000, 500);
    fan.graphmax = "3000";
    EXPECT_FALSE(RecommendedRangeOf(fan));
    fan.graphmin = "1000";
    const std::optional<RecommendedRange> r = RecommendedRangeOf(fan);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->pmin, 500 * (1 - 1.0 / 16), 2);
    EXPECT_NEAR(r->pmax, 500 * (1 - 9.0 / 16), 2);
}

TEST(FanPerformanceChart, DrawsWithoutDataOnBothKinds)
{
    TECM_fans ec;
    ec.splineM3HPA.out = Curve(4000, 500);
    ec.courbesyst.out = Curve(4000, 500);
    ec.m3h_A = "2000";
    ec.pa_tot = "300";
    ec.padispo = "0";
    ec.graphmin = "1000";
    ec.graphmax = "3000";
    EXPECT_EQ(DrawEcPerformanceChart(ec, QSize(548, 685), false).size(), QSize(548, 685));
    VAZ_fans ac;
    ac.splineM3HPA.out = Curve(4000, 500);
    ac.m3h_A = "2000";
    ac.pa_tot = "300";
    ac.padispo = "-20";
    ac.m3h_C = "1000";
    ac.pamax = "900";
    ac.pamin = "100";
    const QImage image = DrawAcPerformanceChart(ac, QSize(548, 677), false, {"outside"});
    EXPECT_EQ(image.size(), QSize(548, 677));
    EXPECT_EQ(ac.pamax, "500");  // clamped in the candidate, as the documents read it
}
