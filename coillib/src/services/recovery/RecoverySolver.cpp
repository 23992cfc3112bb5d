#include "services/recovery/RecoverySolver.h"

#include "Coilab.h"
#include "core/Frame.h"
#include "core/Numbers.h"
#include "design/CircuitRules.h"
#include "geometry/GeometryTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace coilab {

namespace {

constexpr double kTolerance = 0.001;    // relative imbalance of the group capacities
constexpr int kMaxIterations = 50;
constexpr int kStalledAfter = 3;        // iterations with the same imbalance beyond this: stalled
constexpr int kMaxRetries = 2;          // group-0 failures retried with half the flow beyond this: given up
constexpr double kTurbulentReynolds = 4000;
constexpr int kAllGroups = -1;

// Relative fluid flow per circuit of a geometry (first loop flow estimate).
double FlowFactor(int geometry)
{
    switch (geometry) {
    case 3:
        return 1.3404255319148934;
    case 20:
        return 1.6808510638297873;
    default:
        return 1;
    }
}

// Circuit counts of the circuit rule from `start` up to the block's
// largest; when none, the largest allowed count below `start`.
std::vector<int> CircuitCandidates(int rows, double tubesPerRow, int start)
{
    const int largest = TruncToInt(std::min(GetMaxCCC(rows, tubesPerRow), kMaxCircuits));
    const auto allowed = [&](int k) {
        double used = 0;
        return CheckCCCRecovery(1, rows, k, 1, tubesPerRow, 0, used) == 0;
    };
    const int first = std::max(start, 1);
    std::vector<int> list;
    for (int k = first; k <= largest; ++k) {
        if (allowed(k))
            list.push_back(k);
    }
    for (int k = std::min(first - 1, largest); list.empty() && k >= 1; --k) {
        if (allowed(k))
            list.push_back(k);
    }
    return list;
}

// What one solve is asked to do.
struct Solve {
    int type = 3;
    double loopFlowRate = 0;
    double flowEstimate = 0;   // the loop flow to start from; 0: none
    double referenceFlow = 0;
    bool armTimeLimit = false;
    bool inner = false;        // a solve of the circuit search
    bool checkPressureDrops = false;
};

// The circuit candidates of types 0, 1 and 4, indexed by group (0, 1).
struct CircuitChoice {
    std::array<int, 2> representative{};
    std::array<std::vector<int>, 2> candidates;
    std::array<std::size_t, 2> index{};
    bool same = false;  // both representatives alike
};

class Solver {
public:
    Solver(const RecoveryRun& run, RecoveryOutput& out, const GroupCalculation& calculate)
        : run_(run), out_(out), calculate_(calculate)
    {
        const std::size_t count = run.coils.size();
        out_.coils.resize(count);
        work_.fluidInletTemperatures.assign(count, 0);
        work_.coilFluidFlows.assign(count, 0);
        work_.effectiveLengths.assign(count, 0);
        work_.identicalCoil.assign(count, -1);
        for (const RecoveryCoil& coil : run.coils)
            groups_.push_back(coil.coilGroup);
    }

    int Run(Solve s);

    std::vector<int> Circuits() const
    {
        std::vector<int> circuits;
        for (const RecoveryCoil& coil : run_.coils)
            circuits.push_back(coil.nCircuits);
        return circuits;
    }

private:
    std::size_t Count() const { return run_.coils.size(); }
    int GroupOf(std::size_t i) const { return InGroup1(groups_[i]) ? 1 : 0; }
    static bool TimeUp() { return IsTimeoutExpired(kRecoverySlot); }

    template <class Value>
    double Sum(int group, Value value) const
    {
        double sum = 0;
        for (std::size_t i = 0; i < Count(); ++i) {
            if (group == kAllGroups || GroupOf(i) == group)
                sum += value(i);
        }
        return sum;
    }

    double SumResult(int group, double CoilResults::*field) const
    {
        return Sum(group, [&](std::size_t i) { return out_.coils[i].results.*field; });
    }

    double SumAirFlow(int group) const
    {
        return Sum(group, [&](std::size_t i) { return run_.coils[i].airFlowRate; });
    }

    // Mean fluid outlet temperature of a group, weighted by the coil flows;
    // nullopt when the flows sum to 0.
    std::optional<double> MeanFluidOutlet(int group) const
    {
        const double flow = SumResult(group, &CoilResults::fluidFlowRate);
        if (flow == 0)
            return std::nullopt;
        return Sum(group, [&](std::size_t i) {
                   const CoilResults& r = out_.coils[i].results;
                   return r.fluidFlowRate * r.fluidOutletTemperature;
               }) / flow;
    }

    const CoilResults& Results(std::size_t coil) const { return out_.coils[coil].results; }

    const CoilResults& RepresentativeResults(const CircuitChoice& c, int group) const
    {
        return Results(static_cast<std::size_t>(c.representative[static_cast<std::size_t>(group)]));
    }

    bool DropsWithinLimit() const
    {
        std::vector<double> drops;
        for (const RecoveryCoilOutput& coil : out_.coils)
            drops.push_back(coil.results.fluidPressureDrop);
        return PressureDropsWithinLimit(run_.maxAllowFluidPressureDrop, drops);
    }

    void SplitFlow(double loopFlowRate) { SplitLoopFlow(groups_, loopFlowRate, work_.coilFluidFlows); }

    void SetEffectiveLengths(int type);
    void SetCircuits(const CircuitChoice& c);
    int ChooseCandidates(CircuitChoice& c);
    int SearchCircuits(CircuitChoice& c, Solve& s);
    bool StepUp(CircuitChoice& c);
    int AdjustLoopFlow(Solve& s, int n);
    int Iterate(Solve& s, CircuitChoice& choice);

    RecoveryRun run_;  // the circuits change as the run goes
    RecoveryOutput& out_;
    const GroupCalculation& calculate_;
    RecoveryWork work_;
    std::vector<int> groups_;
};

int Solver::Run(Solve s)
{
    if (s.armTimeLimit)
        SetTimeout(kRecoverySlot, run_.recoveryTimeout);
    if (!s.inner) {
        if (const int code = ValidateRecoveryInputs(run_, out_.errorCoil))
            return code;
        work_.identicalCoil = FindIdenticalCoils(run_.coils);
        for (RecoveryCoilOutput& coil : out_.coils) {
            coil.code.clear();
            coil.fluidName.clear();
        }
    }
    if (s.flowEstimate == 0) {
        // Every fluid enters at the air temperature of the last group-0 coil.
        double t0 = 0;
        for (std::size_t i = 0; i < Count(); ++i) {
            if (GroupOf(i) == 0)
                t0 = run_.coils[i].airInletTemperature;
        }
        std::fill(work_.fluidInletTemperatures.begin(), work_.fluidInletTemperatures.end(), t0);
    }
    SetEffectiveLengths(s.type);

    CircuitChoice choice;
    if (s.type == 0 || s.type == 1 || s.type == 4) {
        if (const int code = ChooseCandidates(choice))
            return code;
        if (s.type == 1) {
            SetCircuits(choice);
            SetEffectiveLengths(1);
        } else if (const int code = SearchCircuits(choice, s)) {
            return code;
        }
    }
    if (s.type == 2) {
        s.loopFlowRate = s.flowEstimate > 0 ? s.flowEstimate : Sum(kAllGroups, [&](std::size_t i) {
            const double k = FlowFactor(run_.coils[i].geometry);
            // In doubles: a circuit count of millions would overflow an int.
            return static_cast<double>(run_.coils[i].nCircuits) * 450 * k * k / 7200000;
        });
    }
    SplitFlow(s.loopFlowRate);
    return Iterate(s, choice);
}

// The finned length of each coil: the length itself, or the overall length
// less the header allowance, which for types 1 and 3 follows the header
// that the circuits take.
void Solver::SetEffectiveLengths(int type)
{
    for (std::size_t i = 0; i < Count(); ++i) {
        const RecoveryCoil& c = run_.coils[i];
        double length = c.length;
        if (run_.lengthIsOverall != 0) {
            const double allowance = HeaderAllowance(c.geometry);
            if (type == 1 || type == 3)
                length -= RoundHalfEven(1.6 * 1000 * RecoveryHeaderDiameter(c.geometry, c.nCircuits) + 35 + allowance);
            else
                length -= RoundHalfEven(allowance + 70.2);
        }
        work_.effectiveLengths[i] = length;
    }
}

void Solver::SetCircuits(const CircuitChoice& c)
{
    for (std::size_t i = 0; i < Count(); ++i) {
        const auto g = static_cast<std::size_t>(GroupOf(i));
        run_.coils[i].nCircuits = c.candidates[g][c.index[g]];
    }
}

// The candidates of each group: from an estimate of the circuits that give
// each circuit the reference tube length, up to the most the block takes;
// then the candidates of one group are cut to those that match the other
// group's largest.
int Solver::ChooseCandidates(CircuitChoice& c)
{
    struct Figures {
        double tubesPerRow, tubeLength, resistance, size;
    };
    // Scanning in index order, each coil stands for its group until both
    // groups have one: the group met first keeps the last coil before the
    // other group begins.
    c.representative = {-1, -1};
    for (std::size_t i = 0; i < Count() && (c.representative[0] < 0 || c.representative[1] < 0); ++i)
        c.representative[static_cast<std::size_t>(GroupOf(i))] = static_cast<int>(i);
    std::array<Figures, 2> f{};
    for (int g = 0; g < 2; ++g) {
        const auto rep = static_cast<std::size_t>(c.representative[static_cast<std::size_t>(g)]);
        const RecoveryCoil& coil = run_.coils[rep];
        const double length = work_.effectiveLengths[rep];
        const double t = coil.height / (GetGeometryData(coil.geometry).tubePitch * 1000);
        const double size = RecoveryTubeSize(coil.geometry);
        f[static_cast<std::size_t>(g)] = {t, coil.nRows * t * (length / 1000 + 0.25),
                                          coil.nRows * t * (length + 250) / std::pow(size, 4.75), size};
    }
    const auto& coil0 = run_.coils[static_cast<std::size_t>(c.representative[0])];
    const auto& coil1 = run_.coils[static_cast<std::size_t>(c.representative[1])];
    c.same = coil0.geometry == coil1.geometry && f[0].tubesPerRow == f[1].tubesPerRow &&
             work_.effectiveLengths[static_cast<std::size_t>(c.representative[0])] ==
                 work_.effectiveLengths[static_cast<std::size_t>(c.representative[1])] &&
             coil0.nRows == coil1.nRows;

    // A circuit count of group `from` carried over to group `to`.
    const auto transfer = [&](std::size_t to, std::size_t from) {
        return std::pow(f[to].tubeLength / f[from].tubeLength * std::pow(f[from].size / f[to].size, 4.75), 4.0 / 11);
    };
    const std::size_t lead = f[1].resistance > f[0].resistance ? 1 : 0;
    const std::size_t other = 1 - lead;
    const RecoveryCoil& leadCoil = lead == 1 ? coil1 : coil0;
    std::array<double, 2> estimate{};
    estimate[lead] = f[lead].tubeLength / (ScaledCircuitLength(leadCoil.geometry, run_.circuitLength) *
                                           std::pow(leadCoil.nRows / 6.0, 4.0 / 7));
    estimate[other] = estimate[lead] * transfer(other, lead);

    for (std::size_t g = 0; g < 2; ++g) {
        const RecoveryCoil& coil = g == 1 ? coil1 : coil0;
        c.candidates[g] = CircuitCandidates(coil.nRows, f[g].tubesPerRow, FloorToInt(estimate[g] + 0.5));
        if (c.candidates[g].empty()) {
            out_.errorCoil = c.representative[g];
            return kRecoveryNoCircuitCount;
        }
    }
    const auto y = [&](std::size_t g) { return f[g].resistance / std::pow(c.candidates[g].back(), 2.75); };
    const std::size_t cut = y(0) < y(1) ? 0 : 1;
    const int limit = FloorToInt(c.candidates[1 - cut].back() * transfer(cut, 1 - cut) + 0.5);
    // The smallest candidate stays, so that every group keeps one.
    while (c.candidates[cut].size() > 1 && c.candidates[cut].back() > limit)
        c.candidates[cut].pop_back();
    return COILAB_OK;
}

// Types 0 and 4: from the largest candidates down, one nested solve per
// step at a loop flow that puts the mean fluid pressure drop at the limit,
// while the total capacity stays within 1 % of the best; the group whose
// circuits matter less steps down. The best step's circuits and loop flow
// are then balanced as type 3.
int Solver::SearchCircuits(CircuitChoice& c, Solve& s)
{
    c.index = {c.candidates[0].size() - 1, c.candidates[1].size() - 1};
    std::array<std::size_t, 2> best = c.index;
    double bestCapacity = 0;
    double acceptedCapacity = 0;
    double bestGroup1Flow = 0;
    bool equal = false;
    s.flowEstimate = 0;
    s.referenceFlow = 0;
    // The flow estimate after group g stepped down by one candidate.
    const auto stepped = [&](std::size_t g) {
        const auto i = c.index[g];
        return std::pow(static_cast<double>(c.candidates[g][i]) / c.candidates[g][i + 1], 11.0 / 7);
    };
    while (!TimeUp()) {
        SetCircuits(c);
        Solve inner;
        inner.type = 2;
        inner.flowEstimate = s.flowEstimate;
        inner.referenceFlow = s.referenceFlow;
        inner.inner = true;
        if (const int code = Run(inner))
            return code;
        const double capacity = SumResult(kAllGroups, &CoilResults::nominalCapacity);
        if (capacity < 0.99 * bestCapacity && !equal)
            break;
        if (capacity >= 0.99 * bestCapacity) {
            best = c.index;
            acceptedCapacity = capacity;
            bestGroup1Flow = SumResult(1, &CoilResults::fluidFlowRate);
            bestCapacity = std::max(bestCapacity, capacity);
        }
        if (c.same) {
            equal = false;
            if (c.index[0] == 0 || c.index[1] == 0)
                break;
            --c.index[0];
            --c.index[1];
            s.referenceFlow = SumResult(1, &CoilResults::fluidFlowRate);
            s.flowEstimate = stepped(1) * s.referenceFlow;
        } else {
            equal = capacity == acceptedCapacity;
            const CoilResults& r1 = RepresentativeResults(c, 1);
            const CoilResults& r0 = RepresentativeResults(c, 0);
            const double reynolds = std::min(r1.reynoldsNumber, r0.reynoldsNumber);
            const bool group1Steps = reynolds >= kTurbulentReynolds ? r0.fluidPressureDrop > r1.fluidPressureDrop
                                                                    : r0.reynoldsNumber > r1.reynoldsNumber;
            const std::size_t g = group1Steps ? 1 : 0;
            if (c.index[g] == 0)
                break;
            --c.index[g];
            s.referenceFlow = SumResult(static_cast<int>(g), &CoilResults::fluidFlowRate);
            s.flowEstimate = stepped(g) * s.referenceFlow / 2;
        }
    }
    c.index = best;
    SetCircuits(c);
    SetEffectiveLengths(3);
    s.type = 3;
    s.loopFlowRate = bestGroup1Flow;
    return COILAB_OK;
}

// Type 1: the next candidate of both groups when alike, else of the group
// with the higher fluid pressure drop; false when that list has run out.
bool Solver::StepUp(CircuitChoice& c)
{
    const auto canStep = [&](std::size_t g) { return c.index[g] + 1 < c.candidates[g].size(); };
    if (c.same) {
        if (!canStep(0) || !canStep(1))
            return false;
        ++c.index[0];
        ++c.index[1];
    } else {
        const std::size_t g =
            RepresentativeResults(c, 1).fluidPressureDrop > RepresentativeResults(c, 0).fluidPressureDrop ? 1 : 0;
        if (!canStep(g))
            return false;
        ++c.index[g];
    }
    SetCircuits(c);
    return true;
}

// Types 0 (nested), 2 and 4: scales the loop flow so that the mean fluid
// pressure drop meets the limit (pressure drop ~ flow^1.75), and early on
// moves the group-1 fluid temperatures by the change of the loop flow.
int Solver::AdjustLoopFlow(Solve& s, int n)
{
    const double drops = SumResult(kAllGroups, &CoilResults::fluidPressureDrop);
    if (drops == 0)
        return COILAB_OK;
    if (s.referenceFlow == 0)
        s.referenceFlow = s.loopFlowRate;
    s.loopFlowRate *= std::pow(static_cast<double>(Count()) * run_.maxAllowFluidPressureDrop / drops, 4.0 / 7);
    if ((n == 1 && s.flowEstimate == 0) || (n == 0 && s.flowEstimate > 0)) {
        const std::optional<double> m0 = MeanFluidOutlet(0);
        const std::optional<double> m1 = MeanFluidOutlet(1);
        if (!m0 || !m1)
            return kRecoveryZeroSum;
        const double raise = std::fabs(*m0 - *m1) * s.referenceFlow / s.loopFlowRate / 2;
        for (std::size_t i = 0; i < Count(); ++i) {
            if (GroupOf(i) == 1)
                work_.fluidInletTemperatures[i] += raise;
        }
    }
    SplitFlow(s.loopFlowRate);
    return COILAB_OK;
}

int Solver::Iterate(Solve& s, CircuitChoice& choice)
{
    double rel = 1;
    double lastSeen = -1;
    int unchanged = 0;
    int retries = 0;
    int n = 0;
    bool done = false;
    double p1 = 0, p0 = 0, a1 = 0, a0 = 0;
    while (!done && n < kMaxIterations && !TimeUp()) {
        if (rel != lastSeen) {
            lastSeen = rel;
            unchanged = 0;
        } else {
            ++unchanged;
        }
        if ((rel <= kTolerance || unchanged > kStalledAfter) && (!s.checkPressureDrops || DropsWithinLimit())) {
            if (s.inner)
                break;
            done = true;  // one more pass, with the full calculation
        }
        if (!done && (n > 0 || s.flowEstimate > 0)) {
            if (retries == 0) {
                p1 = SumResult(1, &CoilResults::nominalCapacity);
                p0 = SumResult(0, &CoilResults::nominalCapacity);
                a1 = SumAirFlow(1);
                a0 = SumAirFlow(0);
                if (p1 == 0)
                    return kRecoveryZeroSum;
            }
            // Moves the group-1 fluid temperatures toward the balance of the
            // capacities per air flow; after a failure, halfway to the air.
            const double factor = retries == 0 ? (p1 * a0 + p0 * a1) / ((a1 + a0) * p1) : 0.5;
            for (std::size_t i = 0; i < Count(); ++i) {
                if (GroupOf(i) == 1) {
                    const double air = run_.coils[i].airInletTemperature;
                    double& t = work_.fluidInletTemperatures[i];
                    t = air + (t - air) * factor;
                }
            }
            if (s.type == 1) {
                const double limit = run_.maxAllowFluidPressureDrop;
                if (limit >= RepresentativeResults(choice, 1).fluidPressureDrop &&
                    limit >= RepresentativeResults(choice, 0).fluidPressureDrop) {
                    s.type = 3;
                    continue;
                }
                if (!StepUp(choice))
                    break;
            } else if (s.type != 3) {
                if (retries == 0) {
                    if (const int code = AdjustLoopFlow(s, n))
                        return code;
                } else {
                    s.loopFlowRate /= 2;
                    SplitFlow(s.loopFlowRate);
                }
            }
        }

        if (const int code = calculate_(run_, 1, work_, !done, out_))
            return code;
        if (TimeUp())
            break;
        const std::optional<double> m1 = MeanFluidOutlet(1);
        if (!m1)
            return kRecoveryZeroSum;
        for (std::size_t i = 0; i < Count(); ++i) {
            if (GroupOf(i) == 0)
                work_.fluidInletTemperatures[i] = *m1;
        }
        const int code = calculate_(run_, 0, work_, !done, out_);
        // A group-0 rating that fails in the iteration is tried again with
        // half the flow; the final pass must succeed.
        if (!done && (code == COILAB_TIMEOUT || code == COILAB_NO_SOLUTION)) {
            if (retries > kMaxRetries)
                return code;
            ++retries;
        } else if (code != COILAB_OK) {
            return code;
        } else {
            retries = 0;
        }
        if (TimeUp())
            break;
        if (retries == 0) {
            const double total = SumResult(kAllGroups, &CoilResults::nominalCapacity);
            if (total == 0)
                return kRecoveryZeroSum;
            rel = std::fabs(SumResult(1, &CoilResults::nominalCapacity) - SumResult(0, &CoilResults::nominalCapacity)) /
                  total;
        }
        ++n;
    }

    if (TimeUp())
        return kRecoveryTimeLimit;
    // A nested solve may end stalled; the run itself must balance.
    const bool stalled = unchanged > kStalledAfter;
    if (!(rel <= kTolerance) && !(s.inner && stalled))
        return kRecoveryNotConverged;
    if (s.checkPressureDrops && !DropsWithinLimit())
        return kRecoveryNotConverged;
    return COILAB_OK;
}

}  // namespace

RecoveryResult RunRecovery(const RecoveryRun& run, RecoveryOutput& out, const GroupCalculation& calculate)
{
    out.warnings = 0;
    Solver solver(run, out, calculate);
    Solve s;
    s.type = run.recoveryType;
    s.loopFlowRate = run.loopFlowRate;
    s.armTimeLimit = true;
    s.checkPressureDrops = run.recoveryType == 1 || run.recoveryType == 2;
    RecoveryResult result;
    result.code = solver.Run(s);
    // A later group rating must not see this run's deadline.
    SetTimeout(kRecoverySlot, 0);
    result.nCircuits = solver.Circuits();
    return result;
}

}  // namespace coilab
