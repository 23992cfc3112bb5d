// What the rating drivers share: the coil data prepared once per rating,
// one step of the air outlet search, and the results written at its end.
#pragma once

#include "fluids/SecondaryFluids.h"
#include "rating/CoilVerify.h"
#include "simulation/SimulateCoil.h"

namespace coilab {

// How the coil height follows from the input height (mm).
enum class CoilHeightRule {
    TubePitches,  // tubes per row x tube pitch
    AsGiven,      // the height itself (later variants)
};

struct RatingSetup {
    SimulationInputs simulation;
    double tubesPerRow = 0;
    FluidProperties fluid;  // water or brine at the mean fluid temperature (modes 1, 2)
};

// Search direction: +1 where the air is warmed (modes 1, 3), -1 otherwise.
double SearchDirection(int mode);

// Checks the inputs, derives the coil and fluid data and clears the result
// slots the search fills. Returns COILAB_OK, or the code of an input that
// cannot be rated (nothing written): a table index, a coil without length,
// height, rows, circuits, used tubes or air flow, unused tubes that leave no
// row pitch with the block's surface (COILAB_BAD_NOT_USED_TUBES), a fin pitch
// not above the fin thickness, a safety factor of 1 or more, a header size
// outside its table, COILAB_FLUID_FREEZES.
int PrepareRating(const CoilInputs& in, const RatingConditions& conditions, CoilHeightRule rule,
                  RatingSetup& setup, CoilResults& out);

// One step of the air outlet search at the trial temperature t2.
struct SearchStep {
    int status = 0;            // COILAB_OK, or COILAB_STEP_REFUSED without a simulation
    bool accepted = false;     // status 0 and a defined required surface
    double difference = 0;     // to the requested capacity (W) or to the coil's surface (m2)
    bool more = false;         // the coil can take more duty: move away from the inlet temperature
};

// Refuses a trial beyond the fluid inlet temperature (modes 1, 2), else
// runs the simulation's passes and compares the surface the duty needs with
// the coil's (or the duty with the requested capacity).
SearchStep RateStep(const RatingSetup& setup, const CoilInputs& in, double t2, SimulationValues& values,
                    CoilResults& out);

// The results of a finished search whose last step ran at t2.
void WriteRatingResults(const RatingSetup& setup, const CoilInputs& in, double t2, const SimulationValues& values,
                        CoilResults& out);

// The difference of a trial without a value, far above the tolerance.
inline constexpr double kUnratedDifference = 666;

// Where the air outlet search of an unknown-flow rating stands: its last
// trial, the trial's difference to the target and whether the time limit
// ended the search. The drivers differ in how they move from one trial to
// the next.
struct AirOutletSearch {
    double t2 = 0;                           // air outlet temperature of the last trial, °C
    SearchStep last{};
    double difference = kUnratedDifference;  // of the last trial
    bool cut = false;                        // the time limit ended the search
};

// One trial of the search at `guess` (at airOutletTemperature, where the air
// outlet is fixed): false, with nothing rated, once the time limit has passed
// or had cut the search. A refused or undefined trial keeps the difference
// at kUnratedDifference.
bool RateAirOutletTrial(const RatingSetup& setup, const CoilInputs& in, bool fixedAirOutlet, double guess,
                        AirOutletSearch& search, SimulationValues& values, CoilResults& out);

// The end of a search: writes the results of its last trial and returns
// COILAB_TIMEOUT when the time limit cut it, `refused` when its last step
// was refused, COILAB_NO_SOLUTION when that step had no defined surface or
// the search ran out of step short of its target, else COILAB_OK.
int FinishAirOutletSearch(const RatingSetup& setup, const CoilInputs& in, bool fixedAirOutlet,
                          const AirOutletSearch& search, const SimulationValues& values, int refused,
                          CoilResults& out);

// True once the time limit of the calculation slot has passed; every search
// loop tests it once per step.
bool CalculationTimeIsUp();

// Ends of a search loop.
inline constexpr double kSearchTolerance = 1e-6;   // of the difference it drives to 0
inline constexpr double kSmallestStep = 1e-15;
// Every search loop also ends after this many steps, whatever its step: a
// search of sound inputs needs a few hundred at most, and inputs far outside
// the rules must not keep one walking until the time limit (or for ever,
// without one). A search so cut ends as one out of step.
inline constexpr int kMaxSearchSteps = 20000;

// A search ends when its step is 1e-15 or less, or when the step can no
// longer move the searched value x (below half its last digit), where a
// search that only shrinks its step on an overshoot would otherwise repeat
// the same point for ever.
inline bool OutOfStep(double x, double step)
{
    return step <= kSmallestStep || x + step == x;
}

}  // namespace coilab
