#include "design/CoilProject.h"

#include "Coilab.h"
#include "core/Numbers.h"
#include "design/CircuitRules.h"
#include "geometry/GeometryTables.h"
#include "rating/RatingSetup.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace coilab {

namespace {

using Rating = int (*)(const CoilInputs&, const RatingConditions&, CoilResults&);

struct Design {
    double rows = 0;
    double circuits = 0;
    double capacity = 0;  // W
};

enum class Next { Circuit, RowCount, Done };

int RunDesign(Rating rate, int timeoutCode, const CoilInputs& in, const RatingConditions& conditions,
              double& designSafetyFactor, CoilResults& out)
{
    const double d = SearchDirection(in.mode);
    const double tubesPerRow = in.height / GetTubeStep(in.geometry);
    const double circuitFactor = GetX(in.circuitsType);
    const int oddAllowed = IsWaterMode(in.mode) ? 1 : 0;
    const bool chooseRows = in.nRows == 0;
    const bool chooseCircuits = in.nCircuits == 0;

    // Candidates are rated at full capacity.
    CoilInputs candidate = in;
    candidate.airOutletTemperature = 0;
    candidate.capacity = 0;

    std::optional<Design> chosen;
    std::optional<Design> fallback;
    double previousCapacity = 0;

    const auto tryCandidate = [&](double rows, double circuits) {
        double utilized = 0;
        const int rule = CheckCCC(in.mode, in.fluid, rows, circuits, circuitFactor, tubesPerRow, oddAllowed,
                                  utilized);
        if (chooseCircuits && rule != 0)
            return Next::Circuit;
        candidate.notUsedTubes = TruncToInt(rows * tubesPerRow - utilized);
        designSafetyFactor = in.safetyFactor;
        candidate.safetyFactor = designSafetyFactor;
        candidate.nRows = rows;
        candidate.nCircuits = circuits;
        if (rate(candidate, conditions, out) != COILAB_OK)
            return Next::Circuit;

        const bool shortOfDuty = in.capacity == 0 ? d * in.airOutletTemperature > d * out.airOutletTemperature
                                                  : in.capacity > out.nominalCapacity;
        if (shortOfDuty) {
            if ((in.mode != 3 && in.mode != 4) || previousCapacity > out.nominalCapacity)
                return Next::RowCount;
            previousCapacity = out.nominalCapacity;
            return Next::Circuit;
        }
        if (!fallback || fallback->rows == rows)
            fallback = Design{rows, circuits, out.nominalCapacity};
        if (in.maxAllowFluidPressureDrop >= out.fluidPressureDrop) {
            chosen = Design{rows, circuits, out.nominalCapacity};
            return Next::Done;
        }
        return Next::Circuit;
    };

    for (const int rows : kAdmissibleRows) {
        if (CalculationTimeIsUp())
            break;
        if (!chooseRows && std::trunc(in.nRows) != rows)
            continue;
        previousCapacity = 0;
        Next next = Next::Circuit;
        if (chooseCircuits) {
            // Counts above kMaxCircuits never pass the circuit rule.
            const double last = std::min(GetMaxCCC(rows, tubesPerRow), kMaxCircuits);
            for (double c = 1; c <= last && next == Next::Circuit && !CalculationTimeIsUp(); ++c)
                next = tryCandidate(rows, c);
        } else if (!CalculationTimeIsUp()) {
            next = tryCandidate(rows, in.nCircuits);
        }
        if (next == Next::Done)
            break;
    }

    if (CalculationTimeIsUp())
        return timeoutCode;
    if (!chosen) {
        if (!fallback)
            return COILAB_NO_SOLUTION;
        chosen = fallback;
    }
    out.maxCapacity = chosen->capacity;
    out.nRows = chosen->rows;
    out.nCircuits = chosen->circuits;
    designSafetyFactor = in.safetyFactor;
    return COILAB_OK;
}

}  // namespace

int CoilProject(const CoilInputs& in, const RatingConditions& conditions, double& designSafetyFactor,
                CoilResults& out)
{
    return RunDesign(&CoilVerify, COILAB_DESIGN_TIMEOUT, in, conditions, designSafetyFactor, out);
}

int NewCoilProject(const CoilInputs& in, const RatingConditions& conditions, double& designSafetyFactor,
                   CoilResults& out)
{
    RatingConditions later = conditions;
    later.minCapacity = 0;
    later.maxCapacity = 0;
    return RunDesign(&NewCoilVerify, COILAB_TIMEOUT, in, later, designSafetyFactor, out);
}

}  // namespace coilab
