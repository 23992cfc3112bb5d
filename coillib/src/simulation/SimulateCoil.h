// One evaluation of a finned coil at one operating point: air process
// (moist air, dehumidification, frost), duty, air and fluid flows, tube-side
// and air-side heat transfer, overall coefficient, air, tube and header
// pressure drops and the weight. No iteration: the rating drivers search the
// air outlet temperature and call this once per step (twice in the wet
// modes 2 and 4).
//
// SI units throughout: m, m2, m3/s, kg/s, Pa, W, °C for temperatures, K for
// differences; the tube groove widths stay in mm as the correlations take
// them.
#pragma once

#include "correlations/AirSide.h"
#include "correlations/CondenserZones.h"
#include "correlations/FluidSide.h"
#include "geometry/GeometryTables.h"
#include "simulation/CoilResults.h"

namespace coilab {

// The coil as the rating drivers prepare it once per rating.
struct SimulatedCoil {
    // Tube.
    double tubeDiameter = 0;       // D, expanded outer diameter (outer diameter x 1.05), m
    double innerDiameter = 0;      // Di, m
    double wallThickness = 0;      // tw, m
    double hydraulicDiameter = 0;  // dh, m
    double tubeFlowArea = 0;       // Af1, flow area of one tube, m2
    double roughness = 0;          // ε, m
    TubeGrooves grooves;           // wr, wt (mm); Pg, Pi (m); tube conductivity
    double tubeDensity = 0;        // kg/m3

    // Block.
    double tubePitch = 0;          // Sq, across the air flow, m
    double rowPitch = 0;           // Sl, times the row-pitch correction factor, m
    double rowPitchCorrection = 1; // kc
    double length = 0;             // L, finned length, m
    double height = 0;             // H, coil height, m
    double depth = 0;              // B, m
    double casingHeight = 0;       // Hc, m
    double effectiveRows = 0;      // n, rows of used tubes (may be fractional)
    double nRows = 0;              // Nr
    double usedTubes = 0;          // Nt
    double nCircuits = 0;          // Nc
    double tubesPerCircuit = 0;    // Mc
    bool inLine = false;           // tubes of successive rows in line (else staggered)
    int finPatternClass = 0;       // c, 0..4

    // Fins.
    double finPitch = 0;           // s, m
    double finThickness = 0;       // δ, m
    double finConductivity = 0;    // W/(m K)
    double finDensity = 0;         // kg/m3
    double areaFactor = 1;         // kA of the corrugation
    double heatTransferFactor = 1; // kH, turbulator factor included
    double turbulatorFactor = 1;   // kT
    double pressureDropCoefficient = 0; // cP

    // Coating.
    double coatingThickness = 0;   // tc, m
    double coatingConductivity = 0;// W/(m K)
    double coatingDensity = 0;     // kg/m3
    double coatingWetFactor = 0;   // kw
    double modeFactor = 1;         // km

    // Headers: modes 1, 2 one size for both; modes 3, 4 the vapour header
    // (inlet) and the liquid header (outlet).
    HeaderData inletHeader;
    HeaderData outletHeader;
    double splitRatio = 0;         // xs
    double bendAngle = 90;         // θ, degrees

    double foulingFactor = 0;      // Rf, m2 K/W referred to the inner surface
    double tubeOverhang = 0.03;    // beyond the fins at each end, m
    double casingDensity = 7850;   // kg/m3
};

// The fluid side: temperatures set by the driver and the properties of the
// water or brine, or of the refrigerant liquid and vapour.
struct SimulatedFluid {
    // Modes 1, 2: inlet and outlet. Mode 3: vapour entering and liquid
    // leaving. Mode 4: liquid before the expansion and vapour leaving.
    double inletTemperature = 0;       // tf1, °C
    double outletTemperature = 0;      // tf2, °C
    double saturationTemperature = 0;  // ts, °C (0 in modes 1, 2)
    PhaseProperties liquid;            // the water or brine in modes 1, 2
    PhaseProperties vapour;            // zero in modes 1, 2
    double latentHeat = 0;             // r, J/kg
    double surfaceTension = 0;         // σ, N/m
    double saturatedLiquidEnthalpy = 0;// hl,s at the saturation temperature, J/kg
    double liquidEnthalpy = 0;         // hl,L at the liquid-line temperature, J/kg
    double saturationSlope = 0;        // β, Pa/K
    double glide = 0;                  // Δtg, K
    // Mode 3: mean specific heat of the liquid from its bubble point down to
    // the outlet (the liquid enthalpy's fall per kelvin), J/(kg K).
    double subcoolingSpecificHeat = 0;
};

struct SimulatedAir {
    double pressure = 0;              // p, Pa
    double inletTemperature = 0;      // t1, °C
    double inletHumidity = 0;         // φ1, 0..1
    double referenceTemperature = 0;  // tr: the state at which flowRate is stated, °C
    double referenceHumidity = 0;     // φr, 0..1
    double flowRate = 0;              // V̇r, m3/s at the reference state
    double dehumidification = 1;      // kDh, 1 = full
};

struct SimulationInputs {
    int mode = 1;                     // 1 heating, 2 cooling, 3 condenser, 4 evaporator
    // Non-zero: no air pressure drop and no weight (the later rating variant).
    int reservedFlag = 0;
    SimulatedCoil coil;
    SimulatedFluid fluid;
    SimulatedAir air;
};

// Values that stay with the driver and link the passes of a step.
struct SimulationValues {
    // Mode 4: written by pass 0, read by pass 1.
    double saturationDrop = 0;        // of the evaporating zone, K
    double superheatingShare = 0;     // fluid-side share of the superheating zone's resistance
    // Modes 1, 2: the driver's value; mode 4: replaced by the zone-weighted value.
    double meanTemperatureDifference = 0;  // K
    double fluidVolumeFlow = 0;       // m3/s: water or brine (modes 1, 2), vapour (modes 3, 4)
    double overallCoefficient = 0;    // U, W/(m2 K) referred to the outer surface
    double requiredSurface = 0;       // mode 3: outer surface the condenser zones need, m2
    double inletHeaderPressureDrop = 0;   // Pa (the vapour header in modes 3, 4)
    double outletHeaderPressureDrop = 0;  // Pa (the liquid header in modes 3, 4)

    // The air pressure drop of the latest evaluation that computes one, and
    // the tube friction of a water or brine coil, kept as their inputs: a
    // search keeps only its last step's pressure drops, so each (a
    // friction-factor iteration, and a dozen powers for the air) is
    // computed once, by WriteDeferredResults, when the results are written.
    struct PendingAirPressureDrop {
        bool set = false;
        int mode = 0;
        FinnedTubeBlock block{};
        AirFlowState air{};
        double nRows = 0;
        double rowPitchCorrection = 1;
        int finPatternClass = 0;
        double sensibleSpecificHeat = 0;
        double turbulatorFactor = 1;
        double pressureDropCoefficient = 1;
    } airPressureDrop;
    struct PendingTubeFriction {
        bool set = false;
        double reynolds = 0, hydraulicDiameter = 0, roughness = 0;
        double circuitLength = 0, density = 0, velocity = 0;  // m, kg/m3, m/s
        double headerPressureDrop = 0;                         // Pa
    } tubeFriction;
    // The relative humidity of the air leaving a dry coil (a saturation
    // pressure at the air outlet), likewise kept as its inputs.
    struct PendingOutletHumidity {
        bool set = false;
        double humidityRatio = 0, temperature = 0, pressure = 0;  // kg/kg, °C, Pa
    } outletHumidity;

    // The inlet and reference air states, which stay the same over every
    // step of a rating: computed by the first evaluation (two saturation
    // pressures and three moist-air functions), then reused while the
    // inputs they came from are unchanged.
    struct InletAir {
        bool set = false;
        double temperature = 0, humidity = 0, referenceTemperature = 0, referenceHumidity = 0, pressure = 0;
        double humidityRatio = 0, referenceHumidityRatio = 0;  // kg/kg
        double density = 0, referenceDensity = 0;              // kg/m3
        double enthalpy = 0;                                   // J/kg
    } inletAir;
};

// Writes the air pressure drop and (water or brine) the fluid pressure drop
// of the latest evaluation that set them into `values`; a drop no
// evaluation set is left as it is.
void WriteDeferredResults(const SimulationValues& values, CoilResults& out);

// Evaluates the coil at the air outlet temperature t2. Pass 0 of the wet
// modes 2 and 4 uses built-in fluid-side shares and returns the fluid-side
// share of the thermal resistance; pass 1 takes that share as
// previousShare and produces the final outputs. Every other call returns 0.
// Degenerate inputs are not reported: they give infinite or NaN results,
// which the driver rejects.
double SimulateCoil(const SimulationInputs& in, double t2, int pass, double previousShare,
                    SimulationValues& values, CoilResults& out);

}  // namespace coilab
