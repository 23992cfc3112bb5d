// The design step: the number of tube rows and circuits of a coil whose
// face (geometry, length, height, fins, tubes) is fixed, chosen so that the
// coil meets the duty without exceeding the allowed fluid pressure drop.
#pragma once

#include "rating/CoilVerify.h"

namespace coilab {

// Walks the admissible row counts from few to many and, within each, the
// feasible circuit counts from few to many (only trunc(nRows) when nRows is
// given, only nCircuits when it is given, then without the circuit rule),
// rates every candidate (the known-flow rating for a water or brine coil
// whose fluidFlowRate is given) and stops at the first that meets the duty
// and whose fluid pressure drop is not above maxAllowFluidPressureDrop.
//
// The duty is airOutletTemperature when capacity is 0, else capacity (W).
// Candidates are rated at full capacity: without air outlet target and
// capacity, with conditions as given. A candidate short of the duty ends its
// row count (modes 1, 2), or does so once its capacity falls below the
// previous candidate's (modes 3, 4).
//
// Returns COILAB_OK with out.nRows, out.nCircuits (the design),
// out.maxCapacity (its capacity) and the other results of the last
// candidate rated; when every candidate that met the duty exceeded the
// pressure drop, the design is the last such candidate of the first row
// count that met the duty. COILAB_NO_SOLUTION when no candidate met the
// duty; COILAB_DESIGN_TIMEOUT when the time limit of the calculation passed.
// designSafetyFactor receives the safety factor.
int CoilProject(const CoilInputs& in, const RatingConditions& conditions, double& designSafetyFactor,
                CoilResults& out);

// The same with the later rating variants (no capacity bounds), and
// COILAB_TIMEOUT when the time limit passed.
int NewCoilProject(const CoilInputs& in, const RatingConditions& conditions, double& designSafetyFactor,
                   CoilResults& out);

}  // namespace coilab
