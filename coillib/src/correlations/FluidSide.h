// Tube-side (fluid-side) correlations of the coil simulation: friction
// factor, heat-transfer coefficient and resistance, two-phase friction
// multiplier, flow-boiling coefficient, circuit length and header pressure
// drop. SI units (m, kg, s, W, Pa, K) unless a name says mm.
#pragma once

namespace coilab {

// ---- Friction ------------------------------------------------------------

// Darcy friction factor of the Colebrook equation, evaluated 15 times from
// the start value 0.03 (a fixed count, converged or not). Diameter and
// roughness in the same length unit.
double ColebrookFrictionFactor(double reynolds, double diameter, double roughness);

// Darcy friction factor of a tube: the larger of the laminar value 64/Re and
// the Colebrook value (no transition band). Diameter and roughness in m.
double FrictionFactor(double reynolds, double diameter, double roughness);

// ---- Heat transfer -------------------------------------------------------

// Inner grooves of a tube; they act as fins on the fluid side. A smooth tube
// has zero widths and zero flank length.
struct TubeGrooves {
    double rootWidthMm = 0;        // wr, mm
    double tipWidthMm = 0;         // wt, mm
    double flankLength = 0;        // Pg, same unit as innerPerimeter
    double innerPerimeter = 1;     // Pi
    double tubeConductivity = 0;   // λt, W/(m K)
};

// Single-phase coefficient inside a tube, W/(m2 K): the largest of the
// Gnielinski Nusselt number and the two developing-laminar ones (the
// Gnielinski term is negative below Re 1000). Viscosity Pa s, specific heat
// J/(kg K), conductivity W/(m K); hydraulic diameter and finned length in m.
double TubeSideCoefficient(double viscosity, double specificHeat, double conductivity,
                           double reynolds, double hydraulicDiameter, double finnedLength);

// Efficiency of the inner surface with its grooves at the coefficient
// `coefficient` (W/(m2 K)): 1 - (1 - groove fin efficiency) x Pg / Pi; 1 for
// a smooth tube.
double GrooveSurfaceEfficiency(double coefficient, const TubeGrooves& grooves);

// Tube-side resistance referred to the outer surface, m2 K/W:
// areaRatio / (inner surface efficiency x coefficient). areaRatio is the
// outer surface per inner surface. For the computed form pass
// TubeSideCoefficient(...), for a given coefficient pass that coefficient.
double TubeSideResistance(double coefficient, const TubeGrooves& grooves, double areaRatio);

// Mean two-phase friction multiplier over the vapour qualities 0.05 .. 0.95,
// applied to the vapour-only dynamic pressure G^2 / (2 rho_v). Viscosities
// Pa s, densities kg/m3, mass flux G kg/(m2 s).
double TwoPhaseMultiplier(double liquidViscosity, double vapourViscosity, double liquidDensity,
                          double vapourDensity, double massFlux);

struct EvaporationInputs {
    double inletVapourFraction = 0;  // xin after the expansion
    double massFlux = 0;             // G, kg/(m2 s)
    double hydraulicDiameter = 0;    // m
    double heatFlux = 0;             // q, duty / inner surface, W/m2
    double roughness = 0;            // m
    double liquidDensity = 0;        // kg/m3
    double vapourDensity = 0;        // kg/m3
    double liquidConductivity = 0;   // W/(m K)
    double liquidViscosity = 0;      // Pa s
    double vapourViscosity = 0;      // Pa s
    double surfaceTension = 0;       // N/m
    double saturationTemperature = 0;  // °C
    double latentHeatToEvaporate = 0;  // (1 - xin) x latent heat, J/kg
};

// Flow-boiling coefficient of an evaporator tube, W/(m2 K): the larger of
// the convective and the nucleate part.
double EvaporationCoefficient(const EvaporationInputs& in);

// ---- Lengths and pressure drops ------------------------------------------

// Flow length of one circuit, m: the finned length of each tube plus 0.27 m
// per return bend and 0.54 m of connections.
double CircuitLength(double finnedLength, double tubesPerCircuit);

// Pressure drop of a header, Pa. Mode 1..4; header velocity m/s, header
// inner diameter m, density kg/m3, viscosity Pa s, header length m, velocity
// in the tubes m/s, bend and split loss coefficient, header size index. Modes
// 3 and 4 halve the result, and with size index 0 (no separate header) use a
// form without the header length and the tube velocity.
double HeaderPressureDrop(int mode, double velocity, double innerDiameter, double density,
                          double viscosity, double headerLength, double tubeVelocity,
                          double lossCoefficient, int sizeIndex);

}  // namespace coilab
