// Moist air: saturation pressures against published tables, and the
// humidity that heating leaves.
#include "framework/units/MoistAir.h"

#include <gtest/gtest.h>

namespace {

struct Saturation {
    double t;    // °C
    double pws;  // Pa: over water the CRC Handbook of Chemistry and Physics (73rd
                 // edition), over ice a hygrometer manual's table in mmHg × 133.322
};

class SaturationTest : public ::testing::TestWithParam<Saturation> {};

TEST_P(SaturationTest, MatchesTheHandbook)
{
    const Saturation s = GetParam();
    EXPECT_NEAR(units::SaturationPressure(s.t), s.pws, s.pws * 1e-3) << s.t << " °C";
}

INSTANTIATE_TEST_SUITE_P(Table, SaturationTest,
                         ::testing::Values(Saturation{-10, 1.950 * 133.322},
                                           Saturation{0, 611.29}, Saturation{20, 2338.8}, Saturation{40, 7381.4}));

// Heating keeps the vapour pressure: 0 °C / 80 % heated to 20 °C is
// 80 · 611.29 / 2338.8 = 20.9 %; the outdoor air of -10 °C / 90 % after a
// pre-heater to -2.9 °C is at about 49 %, not at 90 %.
TEST(HeatedRelativeHumidityTest, KeepsTheVapourPressure)
{
    EXPECT_NEAR(units::HeatedRelativeHumidity(0, 80, 20), 80 * 611.29 / 2338.8, 0.02);
    const double heated = units::HeatedRelativeHumidity(-10, 90, -2.9);
    EXPECT_NEAR(heated * units::SaturationPressure(-2.9), 90 * units::SaturationPressure(-10), 1e-9);
    EXPECT_NEAR(heated, 48.7, 0.1);
    EXPECT_DOUBLE_EQ(units::HeatedRelativeHumidity(15, 55, 15), 55);
    // Cooled below its dew point the air is saturated, no more.
    EXPECT_DOUBLE_EQ(units::HeatedRelativeHumidity(20, 90, 5), 100);
}

}  // namespace
