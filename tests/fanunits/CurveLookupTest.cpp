// A curve's values read through its holder: the same as read from its
// points, for the curve as made and after its points were written.
#include "fanunits/Curves.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <utility>
#include <vector>

using namespace fanunits;

namespace {
PlotArray50 Points(double first, double step)
{
    PlotArray50 points{};
    for (int i = 0; i < kCurvePoints; ++i)
        points[static_cast<std::size_t>(i)] = {first + step * i, 1000.0 - 7.5 * i};
    return points;
}
}  // namespace

TEST(CurveLookup, AHolderReadsWhatItsPointsGive)
{
    struct Case {
        const char* name;
        PlotArray50 points;
    };
    PlotArray50 uneven = Points(10, 30);
    uneven[20].x = uneven[19].x + 0.25;  // rising, not evenly spaced
    PlotArray50 flat = Points(500, 0);   // every flow equal
    const Case cases[] = {{"evenly spaced", Points(10, 30)}, {"uneven", uneven}, {"one flow", flat}};
    const std::vector<double> flows = {-5, 0, 10, 10.5, 39.9, 40, 610, 655.25, 1480, 1480.1, 500, 5000};
    for (const Case& c : cases) {
        for (const bool written : {false, true}) {
            CurvePoints curve(c.points);
            PlotArray50 expected = c.points;
            if (written) {
                // The points spread out after the curve was made.
                for (std::size_t k = 0; k < expected.size(); ++k)
                    curve.edit()[k].x = expected[k].x = expected[k].x * 1.5 + 3;
            }
            for (const double v : flows) {
                const double want = Interp(std::span<PlotPoint>(expected), v);
                EXPECT_EQ(Interp(curve, v), want) << c.name << (written ? ", written" : "") << ", at " << v;
            }
        }
    }
}

// The searches for where a test starts to hold, from a guess of the place,
// find what bisection finds: every place in every length, from every guess.
TEST(CurveLookups, SearchesFromAGuessFindWhatBisectionFinds)
{
    for (int n = 0; n <= kCurvePoints; ++n)
        for (int place = 0; place <= n; ++place) {
            int tests = 0;
            const auto holds = [&](int i) {
                EXPECT_GE(i, 0);
                EXPECT_LT(i, n);
                ++tests;
                return i >= place;
            };
            ASSERT_EQ(FirstHolding(n, holds), place);
            for (int guess = -3; guess <= n + 3; ++guess) {
                SCOPED_TRACE(testing::Message() << "n " << n << " place " << place << " guess " << guess);
                tests = 0;
                EXPECT_EQ(FirstHoldingNear(n, guess, holds), place);
                // A right guess takes two tests at most.
                if (n > 0 && (guess == place || guess + 1 == place) && guess >= 0 && guess < n) {
                    EXPECT_LE(tests, 2);
                }
                EXPECT_EQ(FirstHoldingFrom(n, static_cast<double>(guess), holds), place);
            }
            EXPECT_EQ(FirstHoldingFrom(n, std::numeric_limits<double>::quiet_NaN(), holds), place);
            EXPECT_EQ(FirstHoldingFrom(n, 1e300, holds), place);
        }
}

// A flow placed on one curve and read on others gives what Interp gives on
// each of them, and moves the points Interp moves: curves of the same
// flows, of other flows, falling back, uneven, not yet known to rise (a
// curve written through its holder), at flows on points, between them and
// beyond the ends.
TEST(CurveLookup, AFlowPlacedOnOneCurveReadsOthersAsInterpDoes)
{
    PlotArray50 uneven = Points(10, 30);
    uneven[20].x = uneven[19].x + 0.25;
    PlotArray50 folded = Points(10, 30);
    folded[30].x = folded[29].x - 5;  // flows falling back once
    const PlotArray50 shapes[] = {Points(10, 30), Points(10, 31), Points(12, 30), uneven, folded, Points(500, 0)};
    const std::vector<double> flows = {-5, 0, 10, 10.5, 39.9, 40, 580, 610, 655.25, 1480, 1480.1, 500, 5000};
    for (std::size_t from = 0; from < std::size(shapes); ++from)
        for (std::size_t to = 0; to < std::size(shapes); ++to)
            for (const bool written : {false, true})
                for (const double v : flows) {
                    SCOPED_TRACE(testing::Message() << "from " << from << " to " << to << " written " << written << " at " << v);
                    const CurvePoints on(shapes[from]);
                    const FlowPlace place(on, v);
                    EXPECT_EQ(place.flow(), v);
                    CurvePoints read(shapes[to]), plain(shapes[to]);
                    if (written) {
                        read.edit()[3].y += 1;  // no longer known to rise
                        plain.edit()[3].y += 1;
                    }
                    // Twice: the second read sees the points the first moved.
                    for (int pass = 0; pass < 2; ++pass) {
                        EXPECT_EQ(place.Interp(read), Interp(plain, v));
                        EXPECT_EQ(static_cast<const PlotArray50&>(std::as_const(read)),
                                  static_cast<const PlotArray50&>(std::as_const(plain)));
                    }
                    EXPECT_EQ(FlowPlace(v).Interp(read), Interp(plain, v));
                }
}
