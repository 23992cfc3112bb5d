#include "design/CircuitRules.h"

#include "core/Numbers.h"
#include "input/CoilInputs.h"

#include <algorithm>
#include <cmath>

namespace coilab {

namespace {

constexpr int kWaterList[] = {2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48};
constexpr int kBrineList[] = {2, 4, 5, 6, 7, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48};
constexpr int kEvaporatorList[] = {2, 4, 6, 8, 10, 12, 14, 16, 20, 24, 28, 32};
constexpr int kCondenserList[] = {2, 4, 6, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64};
constexpr int kRecoveryList[] = {2, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 54, 56, 64};

// How the two circuit rules differ.
struct CircuitRule {
    std::span<const int> lengths;
    bool leastLengthPerRowGroup;  // skip lengths below two tubes per started group of four rows
    bool cutOddCounts;            // odd circuits: count of a length cut down instead of rounded
};

// Groups of four rows, a started group counting whole.
double RowGroups(double rows)
{
    return std::trunc((rows + 3) / 4);
}

int CheckCircuits(const CircuitRule& rule, int mode, double rows, double circuits, double x, double tubesPerRow,
                  int oddAllowed, double& utilizedTubes)
{
    // Short circuits of `base` tubes (even for X = 1, odd for X = 3) and
    // long circuits of two tubes more share the tubes of the block.
    double utilized = rows * tubesPerRow;
    const double f = std::trunc((x - 1) / 2);
    const double base = 2 * std::trunc((std::trunc(utilized / circuits) - f) / 2) + f;
    const double rest = utilized - circuits * base;
    const double shortCircuits = circuits - std::trunc(rest / 2);
    const double longCircuits = circuits - shortCircuits;
    utilized = shortCircuits * base + longCircuits * (base + 2);
    utilizedTubes = utilized;

    const double leastBase = IsRefrigerantMode(mode) ? 6 : 3;
    if (longCircuits > 0 && base < leastBase)
        return -1;

    bool matched = false;
    for (const int length : rule.lengths) {
        if (oddAllowed == 0 && (length == 5 || length == 7))
            continue;
        if (rule.leastLengthPerRowGroup && length < 2 * RowGroups(rows))
            continue;
        double count = 0;
        if (x == 1 || x == 2)
            count = RoundToDecimals(utilized / length, 0);
        else if (x == 3 || x == 4)
            count = rule.cutOddCounts ? std::floor(utilized / (length - 1))
                                      : RoundToDecimals(utilized / (length - 1), 0);
        if (count == circuits) {
            matched = true;
            break;
        }
    }
    if (circuits > kMaxCircuits)
        return -1;
    return matched ? 0 : -1;
}

}  // namespace

int SimpleRank(int nRows)
{
    return std::find(kAdmissibleRows.begin(), kAdmissibleRows.end(), nRows) != kAdmissibleRows.end() ? 1 : 0;
}

int MaxRank()
{
    return kMaxRows;
}

double GetX(int circuitsType)
{
    switch (circuitsType) {
    case 1:
    case 3:
        return 1.0;
    case 2:
        return 3.0;
    default:
        return 0.0;
    }
}

double GetMaxCCC(double rows, double tubesPerRow)
{
    return RoundToDecimals(rows * tubesPerRow / (2 * std::floor((rows + 3) / 4)), 0);
}

std::span<const int> TubesPerCircuitList(int mode, int fluid)
{
    if (mode == 4)
        return kEvaporatorList;
    if (mode == 3)
        return kCondenserList;
    return fluid == 1 ? std::span<const int>(kWaterList) : std::span<const int>(kBrineList);
}

std::span<const int> RecoveryTubesPerCircuitList()
{
    return kRecoveryList;
}

int CheckCCC(int mode, int fluid, double rows, double circuits, double circuitFactor, double tubesPerRow,
             int oddAllowed, double& utilizedTubes)
{
    const CircuitRule rule{TubesPerCircuitList(mode, fluid), true, false};
    return CheckCircuits(rule, mode, rows, circuits, circuitFactor, tubesPerRow, oddAllowed, utilizedTubes);
}

int CheckCCCRecovery(int mode, double rows, double circuits, double circuitFactor, double tubesPerRow,
                     int oddAllowed, double& utilizedTubes)
{
    const CircuitRule rule{kRecoveryList, false, true};
    return CheckCircuits(rule, mode, rows, circuits, circuitFactor, tubesPerRow, oddAllowed, utilizedTubes);
}

}  // namespace coilab
