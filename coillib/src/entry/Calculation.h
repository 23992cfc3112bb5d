// The calculation sequence behind every calculation entry: one run
// (DLLvBase: air preparation, input rules, table checks, altitude pressure,
// design step, rating, code and fluid name, saturation pressure, warnings)
// and the call around it (DLLv9Internal: time limit, and by `inverse` one
// run or a search of a free input by repeated runs).
#pragma once

#include "fluids/SecondaryFluids.h"
#include "input/CoilInputs.h"
#include "simulation/CoilResults.h"

#include <string>

namespace coilab {

// Calculation kinds (`inverse`).
enum CalculationKind : int {
    kOneRun = 1,
    kFluidOutletSearch = 2,   // fluidOutletTemperature (and circuits when nCircuits is 0) to the air outlet target
    kFluidFlowSearch = 3,     // fluidFlowRate (and circuits when nCircuits is 0) to the air outlet target
    kSafetyFactorSearch = 4,  // the largest safety factor that still reaches the air outlet target
    kDesignRun = 999,         // one run with the design step even when nRows is given
};

bool IsCalculationKind(int inverse);

struct CalculationOptions {
    int inverse = kOneRun;
    int timeoutMs = 0;         // time limit of the call; 0 or less: none
    bool checkInput = false;   // run the input rules first
    bool makeTexts = true;     // make the coil code and the fluid name
    double minCapacity = 0;    // W; 0 = no bound
    double maxCapacity = 0;    // W; 0 = no bound
    UserFluid userFluid;       // properties of the user-defined fluid 10
};

// Warning flags.
inline constexpr int kHighRefrigerantPressureDrop = 2;

// What a calculation gives back. The entries copy it to the caller's
// variables; CoilResults gives the units.
struct CalculationOutput {
    CoilResults results;
    double saturationPressure = 0;  // _EVAPORATIONORCONDENSATIONPRESSURE, kPa (modes 3, 4)
    int warnings = 0;               // _WARNINGS
    bool written = false;           // the calculation began: every result is the call's
    // The coil code and the fluid name of the latest run that made them.
    bool hasTexts = false;
    std::string code;
    std::string fluidName;
};

// One run on the working inputs `in`: writes back the height rounded to
// whole tube pitches and the air flow derived from the face velocity;
// nRows and nCircuits come back as they were. Uses the time limit armed by
// the caller. Returns COILAB_OK or the first failure: an input rule
// (with checkInput), an index outside its table, COILAB_BAD_ALTITUDE, the
// design step's or the rating's code, COILAB_CODE_FIELD_OVERFLOW (a value
// does not fit its field of the coil code), COILAB_TEXT_FAILED (no coil
// code otherwise), COILAB_NO_SOLUTION (negative capacity).
int DLLvBase(CoilInputs& in, const CalculationOptions& options, CalculationOutput& out);

// One call: arms the time limit of the calculation slot with
// options.timeoutMs and runs the calculation kind. Returns
// COILAB_BAD_INVERSE for an unknown kind (nothing written),
// COILAB_NO_SOLUTION when a search finds nothing, COILAB_NOMINAL_ABOVE_MAX,
// COILAB_TIMEOUT when the time limit passed, else the last run's code.
// out.results.maxCapacity is the capacity the coil can give (the design's,
// or the first run's in a safety-factor search; the nominal capacity
// otherwise).
int DLLv9Internal(CoilInputs in, const CalculationOptions& options, CalculationOutput& out);

// The checks that end every calculation kind but an unmatched value search:
// a maximum capacity left at 0 becomes the nominal capacity; then
// COILAB_NOMINAL_ABOVE_MAX when the nominal capacity is above the maximum
// (whatever `result`), COILAB_TIMEOUT when `result` is COILAB_OK but the
// time limit has passed, else `result`.
int EndOfCall(int result, CoilResults& results);

// True when both values agree to two decimals (halves rounded up).
bool SameAtTwoDecimals(double a, double b);

}  // namespace coilab
