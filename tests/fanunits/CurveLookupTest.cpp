// A curve's values read through its holder: the same as read from its
// points, for the curve as made and after its points were written.
#include "fanunits/Curves.h"

#include <gtest/gtest.h>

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
