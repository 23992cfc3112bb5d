#include "fanunits/Curves.h"
#include "fanunits/Selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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

namespace {
// Interpolation as defined, visiting every segment and moving each point
// that lies at the value as its segment is visited.
double PlainInterp(std::vector<PlotPoint>& curve, double v)
{
    double result = 0;
    for (std::size_t s = 0; s + 1 < curve.size(); ++s) {
        PlotPoint& a = curve[s];
        const PlotPoint& b = curve[s + 1];
        if (a.x == v)
            a.x += 0.001;
        if (a.x <= v && v <= b.x)
            result = a.y + (b.y - a.y) / ((b.x - a.x) / (v - a.x));
    }
    return result;
}
}  // namespace

TEST(FanCurves, InterpolationOfAnyCurveReadsAndMovesAsDefined)
{
    // Rising curves (with a repeated flow), a falling one, one that folds
    // back, and flows so large that the move of 0,001 is lost.
    const std::vector<std::vector<PlotPoint>> curves = {
        {{100, 10}, {200, 20}, {300, 25}, {400, 21}},
        {{100, 10}, {200, 20}, {200, 30}, {300, 25}},
        {{400, 10}, {300, 20}, {200, 30}, {100, 40}},
        {{100, 10}, {300, 20}, {200, 30}, {400, 40}},
        {{1e15, 1}, {2e15, 2}, {3e15, 3}},
    };
    const double values[] = {50, 100, 150, 200, 250, 300, 350, 400, 450, 1e15, 1.5e15, 2e15, 3e15};
    for (std::size_t c = 0; c < curves.size(); ++c)
        for (const double v : values) {
            std::vector<PlotPoint> plain = curves[c], fast = curves[c];
            const double expected = PlainInterp(plain, v);
            bool moves = false;
            EXPECT_EQ(InterpValue(curves[c], v, &moves), expected) << c << " at " << v;
            const bool atAStart =
                std::any_of(curves[c].begin(), curves[c].end() - 1, [v](const PlotPoint& p) { return p.x == v; });
            EXPECT_EQ(moves, atAStart) << c << " at " << v;
            EXPECT_EQ(Interp(fast, v), expected) << c << " at " << v;
            EXPECT_EQ(fast, plain) << c << " at " << v << ": the same points moved";
        }
}

TEST(FanCurves, SharedPointsAreCopiedOnlyForTheHolderThatMovesOne)
{
    PlotArray50 points{};
    for (int k = 0; k < kCurvePoints; ++k)
        points[k] = {100.0 * (k + 1), 1000.0 - 10 * k};
    const CurvePoints fan(points);
    CurvePoints first = fan, second = fan;

    EXPECT_DOUBLE_EQ(Interp(first, 150), 995);
    EXPECT_TRUE(first.SharesWith(fan)) << "a read between points copies nothing";

    EXPECT_DOUBLE_EQ(Interp(first, 300), 980);
    EXPECT_FALSE(first.SharesWith(fan));
    EXPECT_DOUBLE_EQ(first.get()[2].x, 300.001) << "the holder keeps its moved point";
    EXPECT_DOUBLE_EQ(fan.get()[2].x, 300) << "the fan's points stay as fitted";
    EXPECT_TRUE(second.SharesWith(fan));
    EXPECT_NEAR(Interp(first, 300.0005), 990 - 10 * 100.0005 / 100.001, 1e-9) << "later reads see the moved point";
    EXPECT_NEAR(Interp(second, 300.0005), 980 - 10 * 0.0005 / 100, 1e-9) << "the other holder reads its own";

    CurvePoints empty;
    EXPECT_EQ(empty.get(), PlotArray50{}) << "a holder without points reads zeros";
    second[0].y = 5;
    EXPECT_DOUBLE_EQ(fan.get()[0].y, 1000) << "writing an element writes a copy";
}

// A reader of a curve held elsewhere gives, look-up after look-up, what a
// copy of the curve read by Interp gives, a point moved by one look-up
// included, and leaves the curve it reads as it was: on a rising curve and
// on one whose flows fold back (read off the short path from the start).
TEST(FanCurves, AReaderReadsLikeACopyAndLeavesItsCurveAlone)
{
    PlotArray50 rising{}, folding{};
    for (int k = 0; k < kCurvePoints; ++k) {
        rising[k] = {100.0 * (k + 1), 1000.0 - 10 * k};
        folding[k] = {100.0 * (k + 1), 1000.0 - 10 * k};
    }
    std::swap(folding[10].x, folding[11].x);
    const double flows[] = {150, 300, 300.0005, 50, 5000, 1250, 1200, 1200.0005};
    for (const PlotArray50& points : {rising, folding}) {
        const CurvePoints fan(points);
        CurvePoints copy = fan;
        CurveReader reader(&fan);
        for (const double v : flows)
            EXPECT_EQ(reader.Interp(v), Interp(copy, v)) << "at " << v;
        EXPECT_EQ(fan.get(), points) << "the curve read keeps its points";
    }
    EXPECT_FALSE(CurveReader(nullptr));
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

namespace {
// The crossing as the definition reads: every system segment in order,
// every fan segment in order, the first hit per system segment, the last
// system segment with a hit wins.
std::optional<float> ForwardScan(const PlotArray50& sys, const PlotArray50& fan)
{
    std::optional<float> found;
    for (int o = 0; o + 1 < kCurvePoints; ++o) {
        for (int f = 0; f + 1 < kCurvePoints; ++f) {
            const float s0 = float(sys[o].x), s1 = float(sys[o + 1].x), f0 = float(fan[f].x), f1 = float(fan[f + 1].x);
            const float x = IntersectionDroites(s0, float(sys[o].y), s1, float(sys[o + 1].y), f0, float(fan[f].y), f1,
                                                float(fan[f + 1].y));
            if (s0 <= x && x < s1 && f0 <= x && x < f1) {
                found = x;
                break;
            }
        }
    }
    return found;
}

// Checks the search against the definition; 1 when the curves cross.
int CrossesAsDefined(const PlotArray50& sys, const PlotArray50& fan, const std::string& what)
{
    const std::optional<float> fast = FindCrossing(sys, fan);
    const std::optional<float> plain = ForwardScan(sys, fan);
    EXPECT_EQ(fast.has_value(), plain.has_value()) << what;
    if (!fast || !plain)
        return 0;
    EXPECT_EQ(*fast, *plain) << what;
    return 1;
}
}  // namespace

TEST(FanCurves, CrossingSearchMatchesTheSegmentBySegmentDefinition)
{
    // Wavy fan curves that a parabola may meet several times, parabolas of
    // several steepnesses, and a system curve that stops short of the fan.
    int crossings = 0;
    for (int wave = 0; wave < 6; ++wave) {
        for (int steep = 1; steep <= 12; ++steep) {
            PlotArray50 fan{}, sys{};
            for (int k = 0; k < kCurvePoints; ++k) {
                const double q = 100 + 30.0 * k;
                fan[k] = {q, 600 - 0.0002 * q * q + 40 * wave * std::sin(q / 90.0)};
                const double qs = (steep % 4 == 0 ? 10.0 : 35.0) * k;
                sys[k] = {qs, steep * 0.00008 * qs * qs};
            }
            crossings += CrossesAsDefined(sys, fan, std::to_string(wave) + " " + std::to_string(steep));
        }
    }
    EXPECT_GT(crossings, 20);
}

TEST(FanCurves, CrossingSearchOnAFanCurveWhoseFlowsFoldBack)
{
    // Resampled curves rise in flow; a curve that does not still finds the
    // crossing the definition gives.
    int crossings = 0;
    for (int fold = 5; fold < kCurvePoints; fold += 11) {
        for (int steep = 1; steep <= 6; ++steep) {
            PlotArray50 fan{}, sys{};
            for (int k = 0; k < kCurvePoints; ++k) {
                const double q = k < fold ? 100 + 30.0 * k : 100 + 30.0 * (2 * fold - k);
                fan[k] = {q, 700 - 0.0002 * q * q - 3 * k};
                const double qs = 35.0 * k;
                sys[k] = {qs, steep * 0.0001 * qs * qs};
            }
            crossings += CrossesAsDefined(sys, fan, std::to_string(fold) + " " + std::to_string(steep));
        }
    }
    EXPECT_GT(crossings, 5);
}

TEST(FanCurves, CrossingSearchWhereRoundingDecidesTheCrossing)
{
    // System curves that start a hair above or below a flat fan curve, or
    // run along a falling one: whether single precision finds a crossing
    // there is up to rounding, and the search, which passes over system
    // segments that lie above the fan curve, must find just what the
    // definition finds.
    int crossings = 0;
    for (const double gap : {0.0, 1e-8, 1e-7, 3e-7, 1e-6, 3e-6, 1e-5, 1e-3, -1e-7, -1e-5}) {
        for (const double slope : {0.01, 1.0, 37.0, 1000.0}) {
            for (const double start : {310.0, 1234.5, 1990.0}) {
                PlotArray50 flat{}, falling{}, rising{}, along{};
                for (int k = 0; k < kCurvePoints; ++k) {
                    const double q = 40.0 * k;
                    flat[k] = {q, 512.3};
                    falling[k] = {q, 9000 - 0.3 * q};
                    const double qs = start + 7.0 * k;
                    rising[k] = {qs, 512.3 * (1 + gap) + slope * 7.0 * k};
                    along[k] = {qs, (9000 - 0.3 * qs) * (1 + gap) - 1e-3 * slope * 7.0 * k};
                }
                const std::string what = std::to_string(gap) + " " + std::to_string(slope) + " " + std::to_string(start);
                crossings += CrossesAsDefined(rising, flat, "flat " + what);
                crossings += CrossesAsDefined(along, falling, "falling " + what);
            }
        }
    }
    EXPECT_GT(crossings, 10);
}

TEST(FanCurves, CrossingWithAParabolaMatchesItsResampledPoints)
{
    // The crossing worked out on a system parabola, which passes over the
    // segments far above the fan curve without visiting them, finds what
    // the definition finds on the parabola's fifty points: parabolas from
    // far above the fan curve to grazing it, on rising, flat, wavy and
    // folded fan curves.
    int crossings = 0;
    for (int shape = 0; shape < 4; ++shape) {
        PlotArray50 fan{};
        for (int k = 0; k < kCurvePoints; ++k) {
            const double q = shape == 3 && k > 30 ? 100 + 30.0 * (60 - k) : 100 + 30.0 * k;
            const double p = shape == 1 ? 512.3 : 600 - 0.0002 * q * q + (shape == 2 ? 60 * std::sin(q / 90.0) : 0);
            fan[k] = {q, p};
        }
        const SingleCurve single = ToSingle(fan);
        for (const double qA : {150.0, 700.0, 1234.5, 1800.0}) {
            for (const double pTot : {20.0, 200.0, 512.3, 512.3000001, 599.0, 5000.0}) {
                for (const double reach : {0.3, 1.0, 1.7, 4.0}) {
                    const SystemParabola parabola{qA, pTot, qA / 25 * reach, qA * reach / kCurvePoints};
                    PlotArray50 sys{};
                    for (int i = 0; i < kCurvePoints; ++i)
                        sys[static_cast<std::size_t>(i)] = parabola.Resampled(i);
                    const std::string what = std::to_string(shape) + " " + std::to_string(qA) + " " +
                                             std::to_string(pTot) + " " + std::to_string(reach);
                    const std::optional<float> found = FindCrossing(parabola, single);
                    const std::optional<float> plain = ForwardScan(sys, fan);
                    ASSERT_EQ(found.has_value(), plain.has_value()) << what;
                    if (found) {
                        EXPECT_EQ(*found, *plain) << what;
                        ++crossings;
                    }
                    // Looked for near where the last curves' passed-over
                    // segments began, from anywhere: the same crossing.
                    for (int near = -1; near <= kCurvePoints; ++near) {
                        int from = near;
                        const std::optional<float> nearFound = FindCrossing(parabola, single, &from);
                        ASSERT_EQ(nearFound.has_value(), plain.has_value()) << what << " near " << near;
                        if (nearFound) {
                            EXPECT_EQ(*nearFound, *plain) << what << " near " << near;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(crossings, 100);
}

TEST(FanCurves, ACandidatesCurveReadsLikeItsPoints)
{
    // What the windows and documents do with a candidate's curves: copy
    // them, view them, walk and index them, pass them as arrays.
    TECM_fans r;
    PlotArray50 points{};
    for (int k = 0; k < kCurvePoints; ++k)
        points[k] = {10.0 * k, 500.0 - k};
    r.splineM3HPA.out = points;
    const TECM_fans& shown = r;

    const PlotArray50 copy = shown.splineM3HPA.out;
    const std::span<const PlotPoint> view = shown.splineM3HPA.out;
    const PlotArray50& ref = shown.splineM3HPA.out;
    double sum = 0;
    for (const PlotPoint& p : shown.splineM3HPA.out)
        sum += p.y;
    EXPECT_EQ(copy, points);
    EXPECT_EQ(view.size(), static_cast<std::size_t>(kCurvePoints));
    EXPECT_EQ(view[3], points[3]);
    EXPECT_EQ(&ref[0], shown.splineM3HPA.out.data()) << "a reference, not a copy";
    EXPECT_DOUBLE_EQ(sum, 50 * 500.0 - 49 * 50 / 2.0);
    EXPECT_EQ(shown.splineM3HPA.out[49].x, 490);
    EXPECT_EQ(shown.courbesyst.out.get(), PlotArray50{}) << "a curve never given reads zeros";

    TECM_fans other = r;
    EXPECT_TRUE(other.splineM3HPA.out.SharesWith(r.splineM3HPA.out)) << "copying a record shares its curves";
}
