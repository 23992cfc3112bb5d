// Refrigerant side of a condenser: the coil is divided by duty into a
// desuperheating, a condensing and a subcooling zone, each with its own mean
// temperature difference, heat-transfer coefficient, surface and share of
// the refrigerant pressure drop.
#pragma once

#include "correlations/FluidSide.h"

namespace coilab {

// Properties of one refrigerant phase.
struct PhaseProperties {
    double density = 0;        // kg/m3
    double specificHeat = 0;   // J/(kg K)
    double conductivity = 0;   // W/(m K)
    double viscosity = 0;      // Pa s
};

struct CondenserZoneInputs {
    double airInletTemperature = 0;          // t1, °C
    double airOutletTemperature = 0;         // t2, °C
    double refrigerantInletTemperature = 0;  // tin: saturation + superheating, °C
    double refrigerantOutletTemperature = 0; // tout: saturation - glide - subcooling, °C
    double saturationTemperature = 0;        // ts, °C
    PhaseProperties liquid;
    PhaseProperties vapour;
    double latentHeat = 0;            // r, J/kg
    // Mean specific heat of the subcooled liquid, J/(kg K): the heat of the
    // subcooling zone; 0 takes the liquid's specific heat.
    double subcoolingSpecificHeat = 0;
    double saturationSlope = 0;       // β, slope of the saturation pressure curve, Pa/K
    double glide = 0;                 // Δtg, K
    double hydraulicDiameter = 0;     // dh, m
    double nCircuits = 0;             // Nc
    double tubeFlowArea = 0;          // Af1, flow area of one tube, m2
    double roughness = 0;             // ε, m
    double duty = 0;                  // Q, W
    double tubesPerCircuit = 0;       // Mc
    double finnedLength = 0;          // L, m
    TubeGrooves grooves;              // wr, wt (mm), Pg, Pi, λt
    double foulingFactor = 0;         // Rf, m2 K/W per inner surface
    double areaRatio = 0;             // βa, outer surface per inner surface
    double airSideResistance = 0;     // Rair, m2 K/W
    double wallResistance = 0;        // Rw, wall and coating, m2 K/W (outer surface)
};

// One zone of the condenser.
struct CondenserZone {
    double duty = 0;                   // W
    double meanTemperatureDifference = 0;  // K
    double overallCoefficient = 0;     // W/(m2 K), outer surface
    double surface = 0;                // outer surface the zone needs, m2
    double pressureDrop = 0;           // Pa
    double saturationDrop = 0;         // pressure drop / β, K
};

struct CondenserZoneResults {
    CondenserZone desuperheating;
    CondenserZone condensing;
    CondenserZone subcooling;
    double refrigerantMassFlow = 0;    // kg/s
    double vapourVolumeFlow = 0;       // m3/s
    double liquidVolumeFlow = 0;       // m3/s
    double vapourVelocity = 0;         // in the tubes, m/s
    double liquidVelocity = 0;         // in the tubes, m/s
    double liquidReynolds = 0;
    double meanTemperatureDifference = 0;  // duty-weighted over the zones, K
    double requiredSurface = 0;        // A, outer surface, m2
    double overallCoefficient = 0;     // U = Q / A / ΔTm, W/(m2 K)
    double tubePressureDrop = 0;       // sum of the zones, Pa
};

// One evaluation of the three zones. A zone without duty (no superheating,
// no subcooling) has no surface and no pressure drop.
CondenserZoneResults CondenserZones(CondenserZoneInputs in);

// The inputs of the second evaluation, which accounts for the pressure drop
// of the first: saturation temperature lowered by the desuperheating drop,
// liquid leaving lower by all three drops, glide raised by the condensing drop.
CondenserZoneInputs AfterSaturationDrops(const CondenserZoneInputs& in, const CondenserZoneResults& first);

}  // namespace coilab
