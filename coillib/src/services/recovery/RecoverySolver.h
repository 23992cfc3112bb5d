// The run-around recovery solver: finds the fluid temperatures at which the
// heat one group of coils takes from its air equals the heat the other
// group gives to its air, and by the recovery type the circuits of the
// coils or the fluid flow of the loop. The coils are rated quickly while
// the loop is balanced and with the full calculation once at the end.
#pragma once

#include "services/recovery/RecoveryCoils.h"

#include <functional>

namespace coilab {

// Rates the coils of one group; ComputeRecoveryGroup in a real run.
using GroupCalculation =
    std::function<int(const RecoveryRun& run, int group, const RecoveryWork& work, bool fast, RecoveryOutput& out)>;

struct RecoveryResult {
    int code = 0;
    std::vector<int> nCircuits;  // the circuits of each coil at the end
};

// One run: the input rules, then (types 0 and 4) the circuit search by
// nested solves at a searched loop flow, (type 1) the smallest circuits
// within the pressure drop limit, (type 2) the loop flow at the limit, and
// at last the balance of the loop. Arms the recovery slot with
// run.recoveryTimeout and disarms it at the end.
//
// `out.coils` receives one entry per coil; an entry already there keeps
// what the run does not write. Texts start empty and are made by the final
// calculation. Codes: COILAB_OK when the group capacities agree within
// 0.1 % (and, for types 1 and 2, every fluid pressure drop is within
// 1.01 x the limit); an input rule's code; kRecoveryNoCircuitCount;
// kRecoveryTimeLimit; kRecoveryNotConverged (also when the balance stalls
// short of the tolerance); kRecoveryZeroSum; a coil calculation's code.
RecoveryResult RunRecovery(const RecoveryRun& run, RecoveryOutput& out,
                           const GroupCalculation& calculate = ComputeRecoveryGroup);

}  // namespace coilab
