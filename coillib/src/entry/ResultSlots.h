// The caller's result variables of an export and the fields of the result
// record they mirror. A null variable is skipped.
#pragma once

#include "core/Frame.h"
#include "simulation/CoilResults.h"

#include <initializer_list>

namespace coilab {

struct ResultSlot {
    double* target;
    double CoilResults::*field;
};

using ResultSlots = std::initializer_list<ResultSlot>;

// Copies the caller's values into the record (for exports whose results
// keep what the calculation does not write).
inline void LoadResults(ResultSlots slots, CoilResults& results)
{
    for (const ResultSlot& slot : slots) {
        if (slot.target)
            results.*slot.field = *slot.target;
    }
}

inline void StoreResults(ResultSlots slots, const CoilResults& results)
{
    for (const ResultSlot& slot : slots) {
        if (slot.target)
            *slot.target = results.*slot.field;
    }
}

}  // namespace coilab
