// Log-mean and cross-flow differences and the multi-pass mean temperature
// difference of a water or brine coil.
#include "correlations/TemperatureDifference.h"

#include "correlations/PhysicalConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coilab {
namespace {

TEST(CoilTemperatureDifference, LogMeanDifferenceGuards)
{
    EXPECT_NEAR(LogMeanDifference(20, 10), 10 / std::log(2.0), 1e-12);
    EXPECT_NEAR(LogMeanDifference(-20, -10), -10 / std::log(2.0), 1e-12);
    EXPECT_EQ(LogMeanDifference(7.5, 7.5 + 1e-12), 7.5);
    for (auto [x, y] : {std::pair{0.0, 5.0}, {5.0, 0.0}, {5.0, -3.0}, {-5.0, 3.0}})
        EXPECT_EQ(LogMeanDifference(x, y), kTinyTerm) << x << " " << y;
}

// Outlet temperatures of a cross-flow exchanger, hot stream mixed and cold
// stream unmixed, from the effectiveness-NTU relation
// Pc = (1 - exp(-Rc (1 - exp(-NTUc)))) / Rc with Rc = Cc / Ch.
struct CrossFlowCase {
    double a, c, ntuCold, ratio;
};

TEST(CoilTemperatureDifference, OnePassIsTheEffectivenessNtuCrossFlow)
{
    const CrossFlowCase cases[] = {
        {80, 20, 0.5, 0.3}, {80, 20, 1.5, 0.8}, {60, 10, 3, 1.0}, {12, 28, 1, 0.5},  // a < c: air cooled
    };
    for (const CrossFlowCase& k : cases) {
        const double q = (1 - std::exp(-k.ratio * (1 - std::exp(-k.ntuCold)))) / k.ratio;
        const double e = k.c + q * (k.a - k.c);
        const double b = k.a - k.ratio * q * (k.a - k.c);
        const double expected = (e - k.c) / k.ntuCold;  // duty / UA
        EXPECT_NEAR(MeanTemperatureDifferences(k.a, b, k.c, e)[1], expected, 1e-9 * std::fabs(expected));
        // Mode 1, one in-line pass per row and as many rows as tubes per
        // circuit: one row, one pass.
        EXPECT_NEAR(*MeanTemperatureDifference(1, k.a, b, k.c, e, true, 1, 1), expected,
                    1e-9 * std::fabs(expected));
    }
}

TEST(CoilTemperatureDifference, PassesLieBetweenCrossFlowAndCounterflow)
{
    // Every correction factor stays at or below 1, every pass count at or
    // above the single cross-flow pass, and twelve passes come close to
    // counterflow (the effectiveness-NTU limits).
    int cases = 0;
    for (double p = 0.05; p < 1; p += 0.1) {
        for (double q = 0.05; q < 1; q += 0.1) {
            const double a = 70, c = 10;
            const double b = a - p * (a - c), e = c + q * (a - c);
            if (a - e <= 0 || b - c <= 0 || p + q > 1.2)
                continue;  // beyond what a few cross-flow passes can reach
            ++cases;
            const PassDifferences dt = MeanTemperatureDifferences(a, b, c, e);
            const double counterflow =
                p == q ? a - e : ((a - e) - (b - c)) / std::log((a - e) / (b - c));
            EXPECT_NEAR(dt[0], counterflow, 1e-9);
            for (int k = 1; k <= 12; ++k) {
                EXPECT_LE(dt[k], dt[0] * (1 + 1e-12)) << p << " " << q << " " << k;
                EXPECT_GE(dt[k], dt[1] * (1 - 1e-12)) << p << " " << q << " " << k;
            }
            EXPECT_GT(dt[12] / dt[0], 0.99) << p << " " << q;
        }
    }
    EXPECT_GT(cases, 40);
}

TEST(CoilTemperatureDifference, BalancedStreams)
{
    // Equal end differences: arithmetic counterflow difference and linear
    // pass profile, continuous with the exponential profile next to it.
    const PassDifferences balanced = MeanTemperatureDifferences(80, 60, 20, 40);
    const PassDifferences near = MeanTemperatureDifferences(80, 60, 20, 40.0001);
    EXPECT_EQ(balanced[0], 40);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_TRUE(std::isfinite(balanced[k])) << k;
        EXPECT_NEAR(balanced[k], near[k], 1e-4) << k;
    }
    EXPECT_EQ(MeanTemperatureDifferences(80, 60, 20, 40 + 1e-12)[0], 80 - (40 + 1e-12));
}

TEST(CoilTemperatureDifference, PassCountChosenByMode)
{
    // Heating: fluid 80 -> 60 (hot side), air 10 -> 35.
    const PassDifferences heating = MeanTemperatureDifferences(80, 60, 10, 35);
    // Cooling: air 30 -> 15 (hot side), fluid 7 -> 12.
    const PassDifferences cooling = MeanTemperatureDifferences(30, 15, 7, 12);
    struct Case {
        int mode;
        bool inLine;
        double rows, tubesPerCircuit;
        int passes;
    };
    const Case cases[] = {
        {1, true, 4, 4, 4},       // in-line, rows = tubes per circuit: one pass per row
        {1, true, 12, 12, 12},
        {1, true, 20, 20, 12},    // above 12 passes: 12
        {1, true, 4, 8, 2},       // otherwise half the rows
        {1, false, 4, 4, 2},
        {1, false, 5, 5, 3},      // 2.5 passes: a half goes up
        {1, false, 1, 1, 1},      // at least one pass
        {1, false, 40, 40, 12},
        {2, false, 6, 8, 3},      // cooling: min(tubes per circuit, rows / 2, 12)
        {2, false, 8, 3, 3},
        {2, false, 7, 2.5, 2},    // 2.5 truncated
        {2, false, 1, 1, 1},
        {2, false, 40, 40, 12},
    };
    for (const Case& c : cases) {
        const PassDifferences& dt = c.mode == 1 ? heating : cooling;
        const auto [a, b, cc, e] = c.mode == 1 ? std::array{80.0, 60.0, 10.0, 35.0}
                                                : std::array{30.0, 15.0, 7.0, 12.0};
        EXPECT_EQ(*MeanTemperatureDifference(c.mode, a, b, cc, e, c.inLine, c.rows, c.tubesPerCircuit),
                  dt[c.passes])
            << c.mode << " " << c.rows << " " << c.tubesPerCircuit;
    }
    EXPECT_FALSE(MeanTemperatureDifference(3, 80, 60, 10, 35, false, 4, 4));
    EXPECT_FALSE(MeanTemperatureDifference(4, 30, 15, 7, 12, false, 4, 4));
}

}  // namespace
}  // namespace coilab
