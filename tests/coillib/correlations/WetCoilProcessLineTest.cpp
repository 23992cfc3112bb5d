// The wet-coil process line: condensation and frost along the air path.
#include "moistair/WetCoilProcessLine.h"

#include "moistair/MoistAir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coilab {
namespace {

constexpr double kP = 101325;

// Water coil cooling air from t1 to t2 with fluid tB -> tA (counterflow),
// inlet air at relative humidity phi, pass 1 with a fluid-side share of 0.2.
WetCoilInputs WaterCoil(double t1, double t2, double phi, double tA, double tB)
{
    WetCoilInputs in;
    in.mode = 2;
    in.pass = 1;
    in.airInletTemperature = t1;
    in.airOutletTemperature = t2;
    in.fluidAtAirInlet = tA;
    in.fluidAtAirOutlet = tB;
    in.fluidSideShare = 0.2;
    in.areaRatio = 20;
    in.airPressure = kP;
    in.inletHumidityRatio = HumidityRatio(phi, SaturationPressure(t1), kP);
    return in;
}

TEST(CoilWetCoilProcessLine, DryLineKeepsTheHumidity)
{
    // Dew point of 30 °C / 30 % is about 10.5 °C; the surface stays above it.
    const WetCoilInputs in = WaterCoil(30, 24, 0.3, 20, 16);
    const WetCoilResult r = WetCoilProcessLine(in);
    EXPECT_EQ(r.outletHumidityRatio, in.inletHumidityRatio);
    EXPECT_EQ(r.meanHumidityRatio, in.inletHumidityRatio);
    EXPECT_EQ(r.frostRatio, 0);
    ASSERT_TRUE(r.outletRelativeHumidity);
    EXPECT_NEAR(*r.outletRelativeHumidity, RelativeHumidity(in.inletHumidityRatio, 24, kP), 1e-15);
    for (const WetCoilPoint& p : r.points)
        EXPECT_EQ(p.humidityOut, p.humidityIn);
}

TEST(CoilWetCoilProcessLine, CondensingLine)
{
    const WetCoilInputs in = WaterCoil(27, 14, 0.5, 12, 7);
    const WetCoilResult r = WetCoilProcessLine(in);
    EXPECT_LT(r.outletHumidityRatio, in.inletHumidityRatio);
    EXPECT_LE(r.outletHumidityRatio, SaturationHumidityRatio(14, kP));
    EXPECT_LT(r.meanHumidityRatio, in.inletHumidityRatio);
    EXPECT_GT(r.meanHumidityRatio, r.outletHumidityRatio);
    EXPECT_EQ(r.frostRatio, 0);  // every surface above 0 °C

    // The profile: air linear from t1 to t2, fluid linear from tA to tB,
    // surfaces 20 % of the way from the fluid to the air.
    for (int k = 0; k < 16; ++k) {
        const WetCoilPoint& p = r.points[k];
        EXPECT_NEAR(p.airTemperature, 27 - 13.0 * k / 15, 1e-12);
        EXPECT_NEAR(p.fluidTemperature, 12 - 5.0 * k / 15, 1e-12);
        EXPECT_NEAR(p.surfaceTemperature, p.fluidTemperature + 0.2 * (p.airTemperature - p.fluidTemperature), 1e-12);
        EXPECT_LE(p.humidityOut, p.humidityIn);
    }
}

TEST(CoilWetCoilProcessLine, SaturatedOutletAndDehumidificationFactor)
{
    // A cold surface drives the air to saturation: the outlet humidity is
    // capped at saturation and pass 1 reports 100 %.
    const WetCoilInputs in = WaterCoil(30, 10, 0.9, 6, 2);
    const WetCoilResult full = WetCoilProcessLine(in);
    EXPECT_DOUBLE_EQ(full.outletHumidityRatio, SaturationHumidityRatio(10, kP));
    EXPECT_EQ(full.outletRelativeHumidity, 1.0);

    // Pass 0 reports no outlet humidity.
    WetCoilInputs pass0 = in;
    pass0.pass = 0;
    EXPECT_FALSE(WetCoilProcessLine(pass0).outletRelativeHumidity);

    // The dehumidification factor scales the drop of the humidity ratio,
    // not the march.
    const double drop = in.inletHumidityRatio - full.outletHumidityRatio;
    for (double factor : {0.0, 0.5}) {
        WetCoilInputs scaled = in;
        scaled.dehumidification = factor;
        const WetCoilResult r = WetCoilProcessLine(scaled);
        EXPECT_NEAR(r.outletHumidityRatio, in.inletHumidityRatio - factor * drop, 1e-15) << factor;
        EXPECT_EQ(r.meanHumidityRatio, full.meanHumidityRatio) << factor;
        EXPECT_EQ(r.frostRatio, full.frostRatio) << factor;
        EXPECT_EQ(r.points[15].humidityOut, full.points[15].humidityOut) << factor;
    }
}

TEST(CoilWetCoilProcessLine, FrostCountsOnlySurfacesBelowZero)
{
    // Brine from -8 to -2 °C: the surfaces near the air outlet are below
    // 0 °C, those near the inlet above.
    const WetCoilInputs in = WaterCoil(20, 2, 0.6, -2, -8);
    const WetCoilResult r = WetCoilProcessLine(in);
    double frozen = 0, melted = 0;
    for (const WetCoilPoint& p : r.points)
        (p.surfaceTemperature < 0 ? frozen : melted) += p.humidityIn - p.humidityOut;
    EXPECT_GT(frozen, 0);
    EXPECT_GT(melted, 0);
    EXPECT_DOUBLE_EQ(r.frostRatio, frozen);

    // Everything below 0 °C: all the water removed is ice.
    const WetCoilResult cold = WetCoilProcessLine(WaterCoil(5, -5, 0.8, -15, -20));
    EXPECT_GT(cold.frostRatio, 0);
    EXPECT_NEAR(cold.frostRatio, cold.points[0].humidityIn - cold.points[15].humidityOut, 1e-15);
}

TEST(CoilWetCoilProcessLine, BuiltInSharesOfPassZero)
{
    WetCoilInputs water = WaterCoil(27, 14, 0.5, 12, 7);
    water.pass = 0;
    water.fluidSideShare = 0.9;  // ignored in pass 0
    const double share = (3.025 * 20 + 1) / (3.025 * 20 + 201);
    const WetCoilPoint p = WetCoilProcessLine(water).points[5];
    EXPECT_NEAR(p.surfaceTemperature, p.fluidTemperature + share * (p.airTemperature - p.fluidTemperature), 1e-12);
}

TEST(CoilWetCoilProcessLine, EvaporatorProfile)
{
    // Vapour leaves at 10 °C (air inlet side) after evaporating at 4 °C; the
    // two-phase end at the air outlet is at 3 °C.
    WetCoilInputs in = WaterCoil(26, 12, 0.5, 10, 3);
    in.mode = 4;
    in.saturationTemperature = 4;
    in.superheatingShare = 0.6;
    const WetCoilResult r = WetCoilProcessLine(in);
    const double expected[16] = {10, 7, 4, 4, 4 - 1.0 / 12, 4 - 2.0 / 12, 4 - 3.0 / 12, 4 - 4.0 / 12,
                                 4 - 5.0 / 12, 4 - 6.0 / 12, 4 - 7.0 / 12, 4 - 8.0 / 12, 4 - 9.0 / 12,
                                 4 - 10.0 / 12, 4 - 11.0 / 12, 3};
    for (int k = 0; k < 16; ++k) {
        const WetCoilPoint& p = r.points[k];
        EXPECT_NEAR(p.fluidTemperature, expected[k], 1e-12) << k;
        const double share = k <= 2 ? 0.6 : 0.2;  // superheating zone at the first three points
        EXPECT_NEAR(p.surfaceTemperature, p.fluidTemperature + share * (p.airTemperature - p.fluidTemperature), 1e-12)
            << k;
    }
    EXPECT_LT(r.outletHumidityRatio, in.inletHumidityRatio);

    // Pass 0 uses the evaporator's built-in shares.
    in.pass = 0;
    const WetCoilResult estimated = WetCoilProcessLine(in);
    const double superheating = (51.025 * 20 + 1) / (51.025 * 20 + 201);
    const double twoPhase = (6.025 * 20 + 1) / (6.025 * 20 + 201);
    for (int k : {1, 8}) {
        const WetCoilPoint& p = estimated.points[k];
        const double share = k <= 2 ? superheating : twoPhase;
        EXPECT_NEAR(p.surfaceTemperature, p.fluidTemperature + share * (p.airTemperature - p.fluidTemperature), 1e-12)
            << k;
    }
}

// Surfaces a hair above and below the dew point of the inlet air: a surface
// below it condenses at the first point, one at or above it leaves the
// humidity alone, however close. The line skips the saturation of surfaces
// it knows to lie clear above the dew point; this holds it to the edge. Two
// dew points alternate, as the inlet air of successive calls changes.
TEST(CoilWetCoilProcessLine, SurfaceAtTheDewPoint)
{
    for (int round = 0; round < 2; ++round) {
        for (double dew : {16.0, 9.5}) {
            for (double offset : {-1.0, -2e-3, -1e-3, -1e-9, 0.0, 1e-9, 1e-3, 1.001e-3, 2e-3, 1.0}) {
                // A fluid-side share of 0 puts every surface at the fluid
                // temperature, here one for the whole line.
                WetCoilInputs in = WaterCoil(25, 20, 0.5, dew + offset, dew + offset);
                in.fluidSideShare = 0;
                in.inletHumidityRatio = SaturationHumidityRatio(dew, kP);
                const WetCoilResult r = WetCoilProcessLine(in);
                ASSERT_EQ(r.points[0].surfaceTemperature, dew + offset);
                if (offset < 0)
                    EXPECT_LT(r.points[0].humidityOut, in.inletHumidityRatio) << dew << " " << offset;
                else
                    EXPECT_EQ(r.outletHumidityRatio, in.inletHumidityRatio) << dew << " " << offset;
            }
        }
    }
}

}  // namespace
}  // namespace coilab
