// The rating drivers: what a coil of known construction does under given
// air and fluid conditions. They turn the construction indices into coil
// data once, search the air outlet temperature (and, with a given fluid
// flow, the fluid outlet temperature) by repeated simulations, and fill the
// result record.
//
// Inputs are those of a calculation (CoilInputs: lengths in mm, air flow in
// m3/s at the reference air state, temperatures in °C, humidity 0..1); the
// fields a rating reads are listed at RatingConditions. Results in
// CoilResults, with the units given there: note that fluidFlowRate is m3/s
// of water or brine in modes 1, 2 but kg/s of refrigerant in modes 3, 4, and
// fluidMassFlowRate kg/s in modes 1, 2 but kg/h in modes 3, 4.
//
// The searches test the time limit of the calculation slot once per step.
#pragma once

#include "input/AirInputs.h"
#include "input/CoilInputs.h"
#include "fluids/SecondaryFluids.h"
#include "simulation/CoilResults.h"

#include <optional>

namespace coilab {

// What a rating takes beyond the CoilInputs. Of the CoilInputs it reads
// mode, geometry, tubesType, finSpacing, freeFinSpacing, finType, turboFins,
// fluid, fluidSpecification, headerValue1, headerValue2, notUsedTubes,
// foulingFactor, safetyFactor, airFlowRate, airInletTemperature,
// airInletHumidity, airOutletTemperature, fluidInletTemperature,
// fluidOutletTemperature, fluidSuperheating (K), fluidSubcooling (K),
// tEvaporationOrCondensation, fluidFlowRate (m3/s, the known-flow target),
// tCondensation, capacity (W), length (mm), height (mm), nRows, nCircuits,
// headerConfiguration and percentualDehumidification.
struct RatingConditions {
    double airPressure = 101325;      // Pa
    AirState referenceAir;            // the state at which airFlowRate is stated
    bool fixedAirOutlet = false;      // one simulation at airOutletTemperature, no search
    double minCapacity = 0;           // W; 0 = no bound (not used by the later variants)
    double maxCapacity = 0;           // W; 0 = no bound (not used by the later variants)
    UserFluid userFluid;              // properties of the user-defined fluid 10
    // Later variants: non-zero skips the air pressure drop and the weight.
    int reservedFlag = 0;
    // An air outlet temperature close to the answer (°C), which the
    // known-flow search passes from its previous rating: the unknown-flow
    // search then brackets the answer from there and narrows it by regula
    // falsi to its usual tolerance, and falls back to its standard search
    // (from the air inlet temperature) on a refused or undefined step. Not
    // used with fixedAirOutlet or capacity bounds.
    std::optional<double> airOutletStart;
};

// Rating with the fluid flow as a result (fluid temperatures given; always
// used for condensers and evaporators). Returns COILAB_OK; COILAB_STEP_REFUSED
// (-500) when the last step was refused (trial air outlet temperature beyond
// the fluid inlet temperature); COILAB_FLUID_FREEZES (nothing written);
// COILAB_BELOW_MIN_CAPACITY / COILAB_ABOVE_MAX_CAPACITY; COILAB_TIMEOUT when
// the time limit cut the search before it converged (results of the last
// step written); COILAB_NO_SOLUTION when the last step gave no defined
// surface; an index or input code (CheckTableIndices, rows, circuits,
// length, height, unused tubes, air flow, header size, fin spacing) when
// the coil cannot be rated at all (nothing written).
int CoilVerify_FlowRateUnknown(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out);

// The same rating, telling in `unresolvedBalance` whether it failed only
// because its air outlet search narrowed the surface balance to air outlets
// the search can no longer tell apart without meeting its tolerance
// (COILAB_NO_SOLUTION, with the results of that balance point written).
int UnknownFlowRating(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out,
                      bool* unresolvedBalance);

// Rating of a water or brine coil with fluidFlowRate (m3/s) given: searches
// the fluid outlet temperature by repeated ratings of the unknown-flow kind,
// each started from the answer of the one before. Near the end of the
// laminar range the surface balance of one fluid outlet can hold at several
// air outlets, and the flow of the search jumps; a search that jumps over
// the given flow is made again with every rating searched from the air
// inlet, and if that one jumps too, the given flow is rated along the air
// outlet temperature, where its balance is unique (not with capacity bounds
// or a fixed air outlet). Returns what its last inner rating returned,
// COILAB_BELOW_MIN_CAPACITY / COILAB_ABOVE_MAX_CAPACITY, COILAB_TIMEOUT when
// the time limit cut the search before the flow matched, COILAB_NO_SOLUTION
// when the search ran out of step with the flow unmatched, or
// COILAB_BAD_FLUID_FLOW_RATE for a flow that is not positive (nothing
// written).
int CoilVerify_FlowRateKnown(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out);

// The choice of the calculation sequence and the design: the known-flow
// rating for a water or brine coil whose fluidFlowRate is given, else the
// unknown-flow rating.
bool UsesKnownFluidFlow(const CoilInputs& in);
int CoilVerify(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out);

// The later rating variants (used by the later design driver): another
// search schedule, no capacity bounds, the given height as the coil height,
// COILAB_NO_SOLUTION (1002) instead of -500 for a refused last step, and
// the known-flow search predicts the fluid outlet temperature by a heat
// balance between simulations. Other codes as above.
int NewCoilVerify_FlowRateUnknown(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out);
int NewCoilVerify_FlowRateKnown(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out);
int NewCoilVerify(const CoilInputs& in, const RatingConditions& conditions, CoilResults& out);

// Row-pitch factor that gives a block with unused tubes (effectiveRows) the
// finned surface of the full block (nRows): walks the factor from 1 in steps
// of 0.1, a tenth as long after each overshoot, until the surfaces agree to
// kSearchTolerance (m2). Lengths in m; tubeDiameter is the expanded
// diameter. 1 without unused tubes. Nothing when the walk cannot meet the
// surface: its step no longer moves the factor, or kMaxCorrectionSteps steps
// were made (unused tubes beyond any coil: a negative count, or nearly
// every tube of a block).
inline constexpr int kMaxCorrectionSteps = 20000;
std::optional<double> FindCorrectionFactor(double tubePitch, double rowPitch, double tubeDiameter,
                                           double finThickness, double finPitch, double tubesPerRow,
                                           double effectiveRows, double nRows, double length, int finPatternClass);

}  // namespace coilab
