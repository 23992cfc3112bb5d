// The spline unit: axis steps, sorting, and the cubic spline against values
// computed independently (fmm_reference.py beside this file solves the
// spline's defining equations in exact rational arithmetic).
#include "framework/Spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One row of the table: n is the number of divisions asked for, divisions the number AxisStep
// leaves in its place.
struct AxisCase {
    double range;
    int n;
    double step;
    int divisions;
};

class AxisStepTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisStepTest, ChoosesTheSmallestStepWithinTheDivisions)
{
    const AxisCase c = GetParam();
    // A copy, because AxisStep changes its first argument to the number of divisions it chose.
    int n = c.n;
    EXPECT_DOUBLE_EQ(AxisStep(n, c.range), c.step);
    EXPECT_EQ(n, c.divisions);
}

// For 1840 and 8 divisions a step of 200 would need 10, so 300 is taken, which needs 7. The limit
// is inclusive: 1600 at 200 gives exactly 8. The count can also end above the limit: range 0 gives
// 10 divisions of 1, and 100000 gives 20 of 5000.
INSTANTIATE_TEST_SUITE_P(Table, AxisStepTest,
                         ::testing::Values(AxisCase{1840, 8, 300, 7}, AxisCase{0, 8, 1, 10},
                                           AxisCase{1000, 8, 200, 5}, AxisCase{5, 8, 1, 5},
                                           AxisCase{100000, 8, 5000, 20}, AxisCase{0.8, 8, 0.1, 8},
                                           AxisCase{1600, 8, 200, 8}));

// Puts the points at the front of a zeroed array. The array does not know how many are real, so
// the count goes to SplineCurve separately; the points must fit the array.
PlotArray curve(const std::vector<PlotPoint>& points)
{
    PlotArray a{};
    std::copy(points.begin(), points.end(), a.begin());
    return a;
}

// The size of expected is also the number of output points asked for. The name becomes part of the
// test's name, so it may hold only letters and digits.
struct Reference {
    const char* name;
    std::vector<PlotPoint> input;
    std::vector<PlotPoint> expected;  // from fmm_reference.py
};

class SplineReferenceTest : public ::testing::TestWithParam<Reference> {};

TEST_P(SplineReferenceTest, MatchesTheIndependentSolution)
{
    const Reference& r = GetParam();
    const int m = static_cast<int>(r.expected.size());
    // The same points in reverse must give the same curve, because SplineCurve sorts its input
    // before it computes.
    for (bool descending : {false, true}) {
        std::vector<PlotPoint> in = r.input;
        if (descending)
            std::reverse(in.begin(), in.end());
        PlotArray input = curve(in);
        PlotArray output{};
        SplineCurve(input, static_cast<int>(in.size()), output, m);
        for (int i = 0; i < m; ++i) {
            SCOPED_TRACE(::testing::Message() << r.name << (descending ? " descending" : "") << " point " << i);
            EXPECT_NEAR(output[i].x, r.expected[i].x, 1e-9);
            // The tolerance is relative for values above 1 and absolute below, so that expected
            // values at or near 0 do not demand an exact match.
            EXPECT_NEAR(output[i].y, r.expected[i].y, 1e-9 * std::max(1.0, std::abs(r.expected[i].y)));
        }
        // The caller's input comes back sorted.
        EXPECT_TRUE(std::is_sorted(input.begin(), input.begin() + static_cast<long>(in.size()),
                                   [](const PlotPoint& a, const PlotPoint& b) { return a.x < b.x; }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplineReferenceTest,
    ::testing::Values(
        Reference{"irregular",
                  {{0, 0}, {1, 2}, {2.5, 1}, {3, 3.5}, {4.5, 2}, {6, 0}},
                  {{0.0, 0.0},
                   {0.6, 2.142841514041514},
                   {1.2, 1.6478415049970605},
                   {1.8, 0.41226413421968977},
                   {2.4, 0.6572943336498892},
                   {3.0, 3.5},
                   {3.6, 4.375331868131868},
                   {4.2, 3.021482783882784},
                   {4.8, 1.0004102564102564},
                   {5.4, -0.3668131868131868},
                   {6.0, 0.0}}},
        Reference{"fan",
                  {{31, 655}, {85, 658}, {138, 653}, {192, 641}, {245, 621}, {299, 593}, {352, 558}, {406, 515},
                   {459, 464}, {513, 406}, {566, 340}, {620, 266}, {673, 185}, {727, 96}, {780, 0}},
                  {{31.0, 655.0},
                   {155.83333333333334, 649.868205862825},
                   {280.6666666666667, 603.3751592141535},
                   {405.5, 515.4417729612948},
                   {530.3333333333334, 385.3406164873056},
                   {655.1666666666666, 213.0495602106847},
                   {780.0, 0.0}}},
        Reference{"three",
                  {{0, 1}, {2, 3}, {5, 2}},
                  {{0.0, 1.0},
                   {1.0, 2.2666666666666666},
                   {2.0, 3.0},
                   {3.0, 3.2},
                   {4.0, 2.8666666666666667},
                   {5.0, 2.0}}}),
    [](const ::testing::TestParamInfo<Reference>& info) { return std::string(info.param.name); });

// With four or more points the end conditions reproduce any cubic exactly.
TEST(SplineCurveTest, ReproducesACubic)
{
    const auto f = [](double x) { return 0.5 * x * x * x - 2 * x * x + x - 3; };
    std::vector<PlotPoint> in;
    // The spacing is uneven on purpose: equal intervals would hide an error in how their widths
    // enter the equations.
    for (double x : {-1.0, 0.3, 1.0, 2.2, 4.0, 4.5, 7.0})
        in.push_back({x, f(x)});
    PlotArray input = curve(in);
    PlotArray output{};
    SplineCurve(input, 7, output, 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_NEAR(output[i].y, f(output[i].x), 1e-9) << "x = " << output[i].x;
    EXPECT_DOUBLE_EQ(output[0].x, -1.0);
    EXPECT_DOUBLE_EQ(output[49].x, 7.0);
}

TEST(SplineCurveTest, ThreePointsComeBackThroughThemselves)
{
    PlotArray input = curve({{0, 0}, {1, 1}, {2, 0}});
    PlotArray output{};
    // Three output points over 0 to 2 fall on x = 0, 1 and 2, the input points themselves.
    SplineCurve(input, 3, output, 3);
    EXPECT_NEAR(output[0].y, 0, 1e-12);
    EXPECT_NEAR(output[1].y, 1, 1e-12);
    EXPECT_NEAR(output[2].y, 0, 1e-12);
}

TEST(SplineCurveTest, TwoPointsGiveTheStraightLine)
{
    // Given in descending order and sorted first. Five points from 100 to 300 lie 50 apart, and y
    // falls from 50 to 10 in steps of 10.
    PlotArray input = curve({{300, 10}, {100, 50}});
    PlotArray output{};
    SplineCurve(input, 2, output, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(output[i].x, 100 + 50.0 * i);
        EXPECT_NEAR(output[i].y, 50 - 10.0 * i, 1e-12);
    }
}

TEST(SplineCurveTest, OnePointIsRepeated)
{
    PlotArray input = curve({{4, 7}});
    PlotArray output{};
    SplineCurve(input, 1, output, 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(output[i], (PlotPoint{4, 7}));
    EXPECT_EQ(output[50], (PlotPoint{}));  // beyond m nothing is written
}

TEST(SplineCurveTest, PointsAtOneXAreCopiedThenTheLastRepeated)
{
    // With a single x there is no interval to resample, and this is not reported as RepeatedX. The
    // order 5, 1, 9 survives because the sorting is stable.
    PlotArray input = curve({{2, 5}, {2, 1}, {2, 9}});
    PlotArray output{};
    SplineCurve(input, 3, output, 6);
    const std::vector<PlotPoint> expected = {{2, 5}, {2, 1}, {2, 9}, {2, 9}, {2, 9}, {2, 9}};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), output.begin()));
}

TEST(SplineCurveTest, ResamplingReachesEveryIntervalOfALongCurve)
{
    // A resampled point can sit just outside the interval found last; the
    // search must find the right one (values on a line stay on the line).
    std::vector<PlotPoint> in;
    // The input gaps repeat as 1.25, 1.25 and 0.5, while the 100 output points from 0 to 99 lie 1
    // apart, so the two grids drift against each other and meet again at every third point.
    for (int i = 0; i < 100; ++i)
        in.push_back({i * 1.0 + (i % 3) * 0.25, 2.0 * (i * 1.0 + (i % 3) * 0.25) + 1});
    PlotArray input = curve(in);
    PlotArray output{};
    SplineCurve(input, 100, output, 100);
    for (int i = 0; i < 100; ++i)
        EXPECT_NEAR(output[i].y, 2 * output[i].x + 1, 1e-9);
}

// n and m are passed as they stand and need not match the input: TooMany claims 101 points with an
// empty list, so the count has to be refused before the points are used.
struct Failure {
    const char* name;
    std::vector<PlotPoint> input;
    int n;
    int m;
    SplineError::Reason reason;
};

class SplineFailureTest : public ::testing::TestWithParam<Failure> {};

TEST_P(SplineFailureTest, ReportsAndWritesNothing)
{
    const Failure& f = GetParam();
    PlotArray input = curve(f.input);
    PlotArray output;
    // A mark that no case would produce, so that even a partly written output is noticed after the
    // error.
    output.fill({-1, -1});
    try {
        SplineCurve(input, f.n, output, f.m);
        FAIL() << "no error";
    } catch (const SplineError& e) {
        EXPECT_EQ(e.reason(), f.reason);
        if (f.reason == SplineError::Reason::TooFewPoints) {
            EXPECT_STREQ(e.what(), "Error2");
        }
    }
    EXPECT_TRUE(std::all_of(output.begin(), output.end(), [](const PlotPoint& p) { return p == PlotPoint{-1, -1}; }));
}

// TooFewPoints covers both sides: no input point, or fewer than two output points. Equal x values
// are an error only beside different ones, as in RepeatedInnerX, where the interval from 1 to 1
// has no width.
INSTANTIATE_TEST_SUITE_P(
    Table, SplineFailureTest,
    ::testing::Values(Failure{"NoPoint", {}, 0, 50, SplineError::Reason::TooFewPoints},
                      Failure{"OneOutputPoint", {{0, 0}, {1, 1}, {2, 0}}, 3, 1, SplineError::Reason::TooFewPoints},
                      Failure{"TooMany", {}, 101, 50, SplineError::Reason::TooManyPoints},
                      Failure{"RepeatedInnerX", {{0, 0}, {1, 1}, {1, 2}, {3, 0}}, 4, 10, SplineError::Reason::RepeatedX},
                      Failure{"OutputTooSmall", {{0, 0}, {1, 1}}, 2, 101, SplineError::Reason::OutputTooSmall}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST(SortPointsTest, StableAndInPlace)
{
    // The two points at x = 3 must keep their order, 1 before 0; a sort that also compared y would
    // swap them.
    PlotArray a = curve({{3, 1}, {1, 2}, {3, 0}, {2, 4}, {9, 9}});
    SortPoints(a, 4);  // the fifth point is not part of the curve
    const std::vector<PlotPoint> expected = {{1, 2}, {2, 4}, {3, 1}, {3, 0}, {9, 9}};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), a.begin()));
}

}  // namespace
