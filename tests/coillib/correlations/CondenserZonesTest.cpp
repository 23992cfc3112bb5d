// The three refrigerant zones of a condenser.
#include "correlations/CondenserZones.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coilab {
namespace {

// A 10 kW condenser: air 25 -> 35 °C, condensing at 45 °C with 20 K of
// superheating and 5 K of subcooling, R410A-like properties, 4 circuits of
// 12 smooth 3/8" tubes, 1 m long.
CondenserZoneInputs Condenser(double superheating = 20, double subcooling = 5, double glide = 0)
{
    CondenserZoneInputs in;
    in.airInletTemperature = 25;
    in.airOutletTemperature = 35;
    in.saturationTemperature = 45;
    in.glide = glide;
    in.refrigerantInletTemperature = 45 + superheating;
    in.refrigerantOutletTemperature = 45 - glide - subcooling;
    in.liquid = {950, 1750, 0.085, 1.0e-4};
    in.vapour = {115, 1600, 0.02, 1.6e-5};
    in.latentHeat = 165000;
    in.saturationSlope = 70000;
    in.hydraulicDiameter = 0.0085;
    in.nCircuits = 4;
    in.tubeFlowArea = 3.14159265359 / 4 * 0.0085 * 0.0085;
    in.roughness = 1.5e-6;
    in.duty = 10000;
    in.tubesPerCircuit = 12;
    in.finnedLength = 1.0;
    in.grooves = {0, 0, 0, 0.0267, 390};
    in.foulingFactor = 0;
    in.areaRatio = 20;
    in.airSideResistance = 0.02;
    in.wallResistance = 2e-5;
    return in;
}

void ExpectBalanced(const CondenserZoneInputs& in, const CondenserZoneResults& r)
{
    const CondenserZone* zones[] = {&r.desuperheating, &r.condensing, &r.subcooling};
    double duty = 0, surface = 0, drop = 0;
    for (const CondenserZone* zone : zones) {
        duty += zone->duty;
        surface += zone->surface;
        drop += zone->pressureDrop;
        EXPECT_NEAR(zone->saturationDrop, zone->pressureDrop / in.saturationSlope, 1e-15);
        if (zone->duty > 0) {
            EXPECT_NEAR(zone->surface, zone->duty / zone->overallCoefficient / zone->meanTemperatureDifference,
                        1e-12);
        }
    }
    EXPECT_NEAR(duty, in.duty, 1e-9);
    EXPECT_NEAR(surface, r.requiredSurface, 1e-12);
    EXPECT_NEAR(drop, r.tubePressureDrop, 1e-9);
    EXPECT_NEAR(r.overallCoefficient * r.requiredSurface * r.meanTemperatureDifference, in.duty, 1e-6);

    const double superheat = (in.refrigerantInletTemperature - in.saturationTemperature) * in.vapour.specificHeat;
    const double subcool =
        (in.saturationTemperature - in.glide - in.refrigerantOutletTemperature) * in.liquid.specificHeat;
    const double massFlow = in.duty / (superheat + in.latentHeat + subcool);
    EXPECT_NEAR(r.refrigerantMassFlow, massFlow, 1e-15);
    EXPECT_NEAR(r.desuperheating.duty, massFlow * superheat, 1e-9);
    EXPECT_NEAR(r.vapourVolumeFlow, massFlow / in.vapour.density, 1e-15);
    EXPECT_NEAR(r.liquidVelocity, massFlow / in.liquid.density / (in.tubeFlowArea * in.nCircuits), 1e-12);
}

TEST(CoilCondenserZones, ZoneDutiesAddUpToTheTotal)
{
    for (const CondenserZoneInputs& in : {Condenser(), Condenser(30, 8, 5), Condenser(0, 0, 0)}) {
        const CondenserZoneResults r = CondenserZones(in);
        ExpectBalanced(in, r);
        EXPECT_GT(r.requiredSurface, 0);
        EXPECT_GT(r.tubePressureDrop, 0);
    }
    // Film condensation transfers more heat than the single-phase zones.
    const CondenserZoneResults r = CondenserZones(Condenser());
    EXPECT_GT(r.condensing.overallCoefficient, r.desuperheating.overallCoefficient);
    EXPECT_GT(r.condensing.overallCoefficient, r.subcooling.overallCoefficient);
    EXPECT_LT(r.condensing.overallCoefficient, 1 / 0.02);  // bounded by the air side
}

TEST(CoilCondenserZones, ZeroSubcoolingAndZeroSuperheating)
{
    const CondenserZoneResults noSubcooling = CondenserZones(Condenser(20, 0));
    EXPECT_EQ(noSubcooling.subcooling.duty, 0);
    EXPECT_EQ(noSubcooling.subcooling.surface, 0);
    EXPECT_EQ(noSubcooling.subcooling.pressureDrop, 0);
    EXPECT_EQ(noSubcooling.subcooling.meanTemperatureDifference, 45 - 25);  // cross-flow factor 1

    const CondenserZoneResults noSuperheating = CondenserZones(Condenser(0, 5));
    EXPECT_EQ(noSuperheating.desuperheating.duty, 0);
    EXPECT_EQ(noSuperheating.desuperheating.surface, 0);
    EXPECT_EQ(noSuperheating.desuperheating.pressureDrop, 0);
}

TEST(CoilCondenserZones, CondensingDifferenceWithAndWithoutGlide)
{
    // A pure refrigerant condenses at one temperature: log-mean difference
    // between the air temperatures at the zone's ends.
    const CondenserZoneInputs pure = Condenser();
    const CondenserZoneResults r = CondenserZones(pure);
    const double dh = 20 * 1600 + 165000 + 5 * 1750;
    const double ta = 35 - 10 * 20 * 1600 / dh;  // air between condensing and desuperheating
    const double tc = 25 + 10 * 5 * 1750 / dh;   // air between subcooling and condensing
    EXPECT_NEAR(r.condensing.meanTemperatureDifference, ((45 - ta) - (45 - tc)) / std::log((45 - ta) / (45 - tc)),
                1e-9);

    // With a glide the zone is a cross-flow exchanger: the mean difference
    // lies below the difference to the inlet air of the zone.
    const CondenserZoneResults gliding = CondenserZones(Condenser(20, 5, 5));
    EXPECT_GT(gliding.condensing.meanTemperatureDifference, 0);
    EXPECT_LT(gliding.condensing.meanTemperatureDifference, 45 - 25);
    EXPECT_NE(gliding.condensing.meanTemperatureDifference, r.condensing.meanTemperatureDifference);
}

TEST(CoilCondenserZones, SecondCallSeesTheSaturationDrops)
{
    const CondenserZoneInputs in = Condenser(20, 5, 2);
    const CondenserZoneResults first = CondenserZones(in);
    const CondenserZoneInputs second = AfterSaturationDrops(in, first);
    const double d1 = first.desuperheating.saturationDrop;
    const double d2 = first.condensing.saturationDrop;
    const double d3 = first.subcooling.saturationDrop;
    EXPECT_GT(d1 + d2 + d3, 0);
    EXPECT_EQ(second.saturationTemperature, in.saturationTemperature - d1);
    EXPECT_EQ(second.refrigerantOutletTemperature, in.refrigerantOutletTemperature - (d1 + d2 + d3));
    EXPECT_EQ(second.glide, in.glide + d2);
    EXPECT_EQ(second.refrigerantInletTemperature, in.refrigerantInletTemperature);
    ExpectBalanced(second, CondenserZones(second));
}

// The condensing film coefficient and the subcooling zone's pressure drop
// computed by hand from the film forms and the tube flow. Without air-side,
// wall and fouling resistances the film takes the zone's whole temperature
// difference, so the iteration settles on the forms at ΔTc.
TEST(CoilCondenserZones, FilmCoefficientAndSubcoolingDropByHand)
{
    CondenserZoneInputs in = Condenser();
    in.airSideResistance = 0;
    in.wallResistance = 0;
    const CondenserZoneResults r = CondenserZones(in);

    // Heat per kg and the air temperatures between the zones.
    const double qd = 20 * 1600.0, qc = 165000, qs = 5 * 1750.0, dh = qd + qc + qs;
    const double ta = 35 - 10 * qd / dh, tc = 25 + 10 * qs / dh;
    const double dTc = ((45 - ta) - (45 - tc)) / std::log((45 - ta) / (45 - tc));
    EXPECT_NEAR(r.condensing.meanTemperatureDifference, dTc, 1e-9);

    const PhaseProperties& l = in.liquid;
    const double L = in.finnedLength;
    const double nusselt =
        0.943 * std::pow(std::pow(l.conductivity, 3) * l.density * l.density * 9.81 * qc / (l.viscosity * L * dTc), 0.25);
    const double turbulent = 0.003 * std::sqrt(std::pow(l.conductivity, 3) * l.density * l.density * 9.81 * L * dTc /
                                               (std::pow(l.viscosity, 3) * qc));
    EXPECT_NEAR(r.condensing.overallCoefficient, std::max(nusselt, turbulent) / in.areaRatio, 1e-6);

    // Subcooling: liquid flow in the tubes, Colebrook friction, the zone's
    // share of the circuit length, times 1.3.
    const double massFlow = in.duty / dh;
    const double area = in.tubeFlowArea * in.nCircuits;
    const double wl = massFlow / l.density / area;
    const double reynolds = l.density * wl * in.hydraulicDiameter / l.viscosity;
    double f = 0.02;
    for (int i = 0; i < 50; ++i)
        f = std::pow(-2 * std::log10(in.roughness / (3.7 * in.hydraulicDiameter) + 2.51 / (reynolds * std::sqrt(f))), -2);
    f = std::max(f, 64 / reynolds);
    const double circuit = L * in.tubesPerCircuit + 0.27 * (in.tubesPerCircuit - 1) + 0.54;
    const double drop = 1.3 * circuit * f / in.hydraulicDiameter * (r.subcooling.surface / r.requiredSurface) *
                        l.density * wl * wl / 2;
    EXPECT_NEAR(r.liquidReynolds, reynolds, 1e-6 * reynolds);
    // (The library stops the Colebrook iteration after 15 steps.)
    EXPECT_NEAR(r.subcooling.pressureDrop, drop, 1e-4 * drop);
}

}  // namespace
}  // namespace coilab
