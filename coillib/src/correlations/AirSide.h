// Air-side correlations of a block of finned tubes: the two heat-transfer
// coefficients (tube bank and finned tube) that the simulation averages, the
// fin efficiency of the equivalent circular fin and the air pressure drop.
// SI units: lengths m, velocities m/s, densities kg/m3, viscosity Pa s,
// conductivity W/(m K), specific heat J/(kg K), coefficients W/(m2 K).
#pragma once

namespace coilab {

// The finned block as the air sees it.
struct FinnedTubeBlock {
    double tubeDiameter = 0;   // d, coated (expanded) tube outer diameter
    double tubePitch = 0;      // Sq, across the air flow
    double rowPitch = 0;       // Sl, along the air flow, times the row-pitch correction factor
    double finPitch = 0;       // s
    double finThickness = 0;   // δe, coated fin thickness
    bool inLine = false;       // tubes of successive rows in line (else staggered)
};

struct AirFlowState {
    double faceVelocity = 0;   // w, air volume flow over the face (height x length)
    double density = 0;
    double viscosity = 0;
    double conductivity = 0;
    double specificHeat = 0;   // cA, apparent: enthalpy change over temperature change
};

// Gnielinski's tube-bank coefficient (VDI Heat Atlas) with the row factor of
// `effectiveRows` (may be fractional).
double TubeBankCoefficient(const FinnedTubeBlock& block, double effectiveRows, const AirFlowState& air);

// Finned-tube bundle coefficient (VDI Heat Atlas); its constant depends on
// the arrangement and on `effectiveRows` (staggered: 0.36 only at exactly 3).
double FinnedTubeCoefficient(const FinnedTubeBlock& block, double effectiveRows, const AirFlowState& air);

// Radius ratio of Schmidt's equivalent circular fin. The tube-bank
// coefficient always takes the in-line expression; the finned-tube
// coefficient takes the one of the block's arrangement.
double TubeBankFinRadiusRatio(const FinnedTubeBlock& block);
double FinnedTubeFinRadiusRatio(const FinnedTubeBlock& block);

// Fin efficiency tanh(X) x multiplier / X of the equivalent circular fin,
// with the coefficient (W/(m2 K)), the radius ratio, the coated tube
// diameter (m), the effective fin conductivity (W/(m K)), the coated fin
// thickness (m) and the fin-efficiency multiplier of the used rows.
double FinEfficiency(double coefficient, double radiusRatio, double tubeDiameter,
                     double finConductivity, double finThickness, double multiplier);

// Air pressure drop of the block, Pa: tube bank (Gaddis and Gnielinski) plus
// fin channels, for the block's arrangement. The block's row pitch is the
// corrected one; the drop is computed with rowPitch / rowPitchCorrection.
// nRows is the number of tube rows, finPatternClass 0..4 (corrugation),
// turbulatorFactor and pressureDropCoefficient those of the rating tables.
// In the wet modes 2 and 4 the result is multiplied by
// (air.specificHeat / sensibleSpecificHeat)^0.75; other modes ignore
// sensibleSpecificHeat.
double AirPressureDrop(int mode, const FinnedTubeBlock& block, const AirFlowState& air, double nRows,
                       double rowPitchCorrection, int finPatternClass, double sensibleSpecificHeat,
                       double turbulatorFactor, double pressureDropCoefficient);

}  // namespace coilab
