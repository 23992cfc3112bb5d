// Moist-air properties against the ASHRAE psychrometric formulas.
#include "moistair/MoistAir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coilab {
namespace {

constexpr double kSeaLevel = 101325;

// Reference states from psychrolib 1.1.1 (npm package "psychrolib", MIT
// licence), which implements the ASHRAE Handbook Fundamentals 2017
// formulas (Hyland-Wexler saturation pressure over ice at and below 0 °C,
// over water above), in SI units at 101325 Pa: saturation pressure (Pa),
// humidity ratio at 50 % relative humidity (kg/kg), enthalpy of that state
// (J/kg dry air), saturation humidity ratio (kg/kg).
struct Reference {
    double t, ps, x50, h50, xs;
};
const Reference kAshrae[] = {
    {-20, 103.2604, 0.000317074, -19338.79, 0.000634471},
    {-10, 259.9029, 0.000798682, -8077.352, 0.00159942},
    {-5, 401.7641, 0.00123549, -1951.536, 0.00247589},
    {0, 611.1536, 0.00188134, 4705.233, 0.00377410},
    {0.01, 611.6570, 0.00188290, 4719.216, 0.00377723},
    {5, 872.4867, 0.00268929, 11780.93, 0.00540194},
    {10, 1227.995, 0.00379177, 19613.74, 0.00763005},
    {15, 1705.448, 0.00527854, 28438.91, 0.0106475},
    {20, 2338.804, 0.00726174, 38551.74, 0.0146951},
    {25, 3169.216, 0.00988104, 50321.96, 0.0200811},
    {30, 4246.030, 0.0133102, 64211.53, 0.0272026},
    {35, 5627.819, 0.0177655, 80798.01, 0.0365757},
    {40, 7383.460, 0.0235171, 100806.0, 0.0488826},
    {45, 9593.220, 0.0309052, 125150.6, 0.0650424},
    {50, 12349.86, 0.0403622, 154999.5, 0.0863267},
};

double Relative(double value, double reference)
{
    return std::fabs(value / reference - 1);
}

TEST(CoilMoistAir, HumidityRatioAndEnthalpyFormulas)
{
    // Given the same saturation pressure and humidity ratio, the humidity
    // ratio and enthalpy formulas agree with ASHRAE within 0.3 %.
    for (const Reference& r : kAshrae) {
        EXPECT_LT(Relative(HumidityRatio(0.5, r.ps, kSeaLevel), r.x50), 0.003) << r.t;
        EXPECT_LT(Relative(HumidityRatio(1, r.ps, kSeaLevel), r.xs), 0.003) << r.t;
        EXPECT_LT(Relative(MoistAirEnthalpy(r.t, r.x50), r.h50), 0.003) << r.t;
    }
}

TEST(CoilMoistAir, SaturationPressureAgainstAshrae)
{
    // The library's saturation-pressure fit keeps within 0.3 % of ASHRAE from
    // 0 to 20 °C; above it falls to 0.6 % low at 50 °C and, over ice, to
    // 1.35 % low at -20 °C. The humidity ratios and enthalpies built on it
    // follow.
    for (const Reference& r : kAshrae) {
        const double tolerance = r.t >= 0 && r.t <= 20 ? 0.003 : (r.t > 0 ? 0.0065 : 0.014);
        const double ps = SaturationPressure(r.t);
        EXPECT_LT(Relative(ps, r.ps), tolerance) << r.t;
        const double x = HumidityRatio(0.5, ps, kSeaLevel);
        EXPECT_LT(Relative(x, r.x50), tolerance) << r.t;
        EXPECT_LT(Relative(SaturationHumidityRatio(r.t, kSeaLevel), r.xs), tolerance) << r.t;
        EXPECT_LT(std::fabs(MoistAirEnthalpy(r.t, x) - r.h50), tolerance * std::fabs(r.h50) + 20) << r.t;
    }
}

TEST(CoilMoistAir, IceBelowAndWaterAboveZero)
{
    // 0 °C takes the ice coefficients, 0.01 °C the water ones: the water fit
    // starts 1.7 Pa higher.
    EXPECT_LT(Relative(SaturationPressure(0), 611.15), 0.001);
    EXPECT_NEAR(SaturationPressure(0.01) - SaturationPressure(0), 1.7, 0.1);
}

TEST(CoilMoistAir, RelativeHumidityInvertsHumidityRatio)
{
    for (double t = -20; t <= 50; t += 5) {
        for (double phi : {0.0, 0.3, 0.75, 1.0}) {
            const double x = HumidityRatio(phi, SaturationPressure(t), kSeaLevel);
            EXPECT_NEAR(RelativeHumidity(x, t, kSeaLevel), phi, 1e-12) << t << " " << phi;
        }
    }
    // A vapour pressure above the air pressure has no humidity ratio.
    EXPECT_EQ(HumidityRatio(1, 120000, kSeaLevel), kImpossibleHumidityRatio);
    EXPECT_EQ(SaturationHumidityRatio(101, kSeaLevel), kImpossibleHumidityRatio);
    EXPECT_LT(SaturationHumidityRatio(99, kSeaLevel), kImpossibleHumidityRatio);
}

TEST(CoilMoistAir, DensityAndTransportProperties)
{
    // Density of moist air at 50 % against psychrolib (1.1989 kg/m3 at 20 °C,
    // 1.0672 at 50 °C, 1.3942 at -20 °C).
    EXPECT_LT(Relative(MoistAirDensity(20, 0.00726174, kSeaLevel), 1.1988980), 0.003);
    EXPECT_LT(Relative(MoistAirDensity(50, 0.0403622, kSeaLevel), 1.0671958), 0.003);
    EXPECT_LT(Relative(MoistAirDensity(-20, 0.000317074, kSeaLevel), 1.3941502), 0.003);
    // Dry air at 1 atm (Incropera, Fundamentals of Heat and Mass Transfer,
    // table A.4): 250 K 0.0223 W/(m K), 15.96e-6 Pa s; 300 K 0.0263, 18.46e-6.
    EXPECT_LT(Relative(AirConductivity(250 - 273.15), 0.0223), 0.03);
    EXPECT_LT(Relative(AirConductivity(300 - 273.15), 0.0263), 0.03);
    EXPECT_LT(Relative(AirViscosity(250 - 273.15), 15.96e-6), 0.03);
    EXPECT_LT(Relative(AirViscosity(300 - 273.15), 18.46e-6), 0.03);
    // Specific heats near 0 °C: 1006 and 1837 J/(kg K).
    EXPECT_NEAR(DryAirSpecificHeat(0), 1006.156, 1e-9);
    EXPECT_NEAR(VapourSpecificHeat(0), 1836.906, 1e-9);
}

// Over water the saturation humidity ratio as computed rises steadily with
// the temperature, by more than 1e-5 of itself per millikelvin, up to where
// the vapour pressure is half the air pressure: the wet-coil process line
// relies on it to leave out the saturation of surfaces a millikelvin or more
// above a dew point.
TEST(CoilMoistAir, SaturationHumidityRatioRisesSteadilyOverWater)
{
    for (double p : {60000.0, kSeaLevel, 150000.0}) {
        double previous = SaturationHumidityRatio(0.01, p);
        for (int i = 1; 0.01 + i * 1e-3 < 200 && SaturationPressure(0.01 + i * 1e-3) <= p / 2; ++i) {
            const double x = SaturationHumidityRatio(0.01 + i * 1e-3, p);
            ASSERT_GT(x, previous * (1 + 1e-5)) << p << " " << 0.01 + i * 1e-3;
            previous = x;
        }
    }
}

}  // namespace
}  // namespace coilab
