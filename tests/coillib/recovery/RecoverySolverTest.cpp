// The recovery solver: real loops balanced by every recovery type, the time
// limit and non-convergence, and its control flow on a simple stand-in for
// the coil ratings.
#include "RecoveryCases.h"
#include "core/Frame.h"
#include "services/recovery/RecoverySolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace coilab {
namespace {

using testing::FourCoilLoop;
using testing::TwoCoilLoop;

double GroupCapacity(const RecoveryRun& run, const RecoveryOutput& out, int group)
{
    double sum = 0;
    for (std::size_t i = 0; i < run.coils.size(); ++i) {
        if (InGroup1(run.coils[i].coilGroup) == (group == 1))
            sum += out.coils[i].results.nominalCapacity;
    }
    return sum;
}

double Imbalance(const RecoveryRun& run, const RecoveryOutput& out)
{
    const double q1 = GroupCapacity(run, out, 1);
    const double q0 = GroupCapacity(run, out, 0);
    return std::fabs(q1 - q0) / (q1 + q0);
}

// Restores the clock and disarms the slots after a test.
class RecoverySolver : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetClockForTesting(nullptr);
        SetTimeout(kRecoverySlot, 0);
        SetTimeout(kCalculationSlot, 0);
    }
};

struct LoopCase {
    const char* name;
    RecoveryRun run;
};

TEST_F(RecoverySolver, EveryTypeBalancesTheLoop)
{
    RecoveryRun cooledByGroup1 = TwoCoilLoop(3);
    cooledByGroup1.group1Heats = 0;
    std::swap(cooledByGroup1.coils[0], cooledByGroup1.coils[1]);
    cooledByGroup1.coils[0].coilGroup = 1;
    cooledByGroup1.coils[1].coilGroup = 0;
    const LoopCase cases[] = {
        {"type 3", TwoCoilLoop(3)},        {"type 2", TwoCoilLoop(2)},        {"type 1", TwoCoilLoop(1)},
        {"type 0", TwoCoilLoop(0)},        {"type 4", TwoCoilLoop(4)},        {"four coils, type 3", FourCoilLoop(3)},
        {"four coils, type 0", FourCoilLoop(0)}, {"group 1 cools", cooledByGroup1},
    };
    for (const LoopCase& c : cases) {
        RecoveryOutput out;
        const RecoveryResult result = RunRecovery(c.run, out);
        ASSERT_EQ(result.code, COILAB_OK) << c.name;
        EXPECT_LE(Imbalance(c.run, out), 0.001) << c.name;
        EXPECT_GT(GroupCapacity(c.run, out, 1), 10000) << c.name;
        const double limit = c.run.maxAllowFluidPressureDrop;
        double drops = 0;
        for (std::size_t i = 0; i < out.coils.size(); ++i) {
            const RecoveryCoilOutput& coil = out.coils[i];
            EXPECT_EQ(coil.results.nCircuits, result.nCircuits[i]) << c.name;
            EXPECT_NE(coil.code.find(".W."), std::string::npos) << c.name << ": " << coil.code;
            EXPECT_EQ(coil.fluidName, "Etylen Glycol  30%") << c.name;
            if (c.run.recoveryType == 1 || c.run.recoveryType == 2) {
                EXPECT_LE(coil.results.fluidPressureDrop, 1.01 * limit) << c.name;
            }
            drops += coil.results.fluidPressureDrop;
        }
        // Types 0, 2 and 4 search the loop flow that puts the mean fluid
        // pressure drop at the limit.
        if (c.run.recoveryType == 0 || c.run.recoveryType == 2 || c.run.recoveryType == 4) {
            EXPECT_NEAR(drops / static_cast<double>(out.coils.size()), limit, 0.01 * limit) << c.name;
        }
        for (std::size_t i = 0; c.run.recoveryType == 3 && i < c.run.coils.size(); ++i)
            EXPECT_EQ(result.nCircuits[i], c.run.coils[i].nCircuits) << c.name;
    }
}

TEST_F(RecoverySolver, CircuitsChosenPerGroup)
{
    // Type 1 within a generous limit keeps the smallest candidates; a tight
    // limit takes more circuits.
    RecoveryRun run = TwoCoilLoop(1);
    run.maxAllowFluidPressureDrop = 200000;
    RecoveryOutput generous;
    const RecoveryResult smallest = RunRecovery(run, generous);
    ASSERT_EQ(smallest.code, COILAB_OK);
    run.maxAllowFluidPressureDrop = 20000;
    RecoveryOutput tight;
    const RecoveryResult more = RunRecovery(run, tight);
    ASSERT_EQ(more.code, COILAB_OK);
    EXPECT_GT(more.nCircuits[0] + more.nCircuits[1], smallest.nCircuits[0] + smallest.nCircuits[1]);

    // The search gives every coil of a group the same circuits.
    const RecoveryRun four = FourCoilLoop(0);
    RecoveryOutput out;
    const RecoveryResult searched = RunRecovery(four, out);
    ASSERT_EQ(searched.code, COILAB_OK);
    EXPECT_EQ(searched.nCircuits[0], searched.nCircuits[2]);
    EXPECT_EQ(searched.nCircuits[1], searched.nCircuits[3]);
    EXPECT_GT(searched.nCircuits[0], 0);
    EXPECT_GT(searched.nCircuits[1], 0);
}

TEST_F(RecoverySolver, IdenticalCoilsShareResultsAndTexts)
{
    RecoveryRun run = TwoCoilLoop(3);
    run.coils = {run.coils[0], run.coils[1], run.coils[0], run.coils[1]};
    RecoveryOutput out;
    ASSERT_EQ(RunRecovery(run, out).code, COILAB_OK);
    for (const auto& [copy, original] : {std::pair{2, 0}, std::pair{3, 1}}) {
        const RecoveryCoilOutput& a = out.coils[static_cast<std::size_t>(copy)];
        const RecoveryCoilOutput& b = out.coils[static_cast<std::size_t>(original)];
        EXPECT_EQ(a.results.nominalCapacity, b.results.nominalCapacity);
        EXPECT_EQ(a.results.fluidOutletTemperature, b.results.fluidOutletTemperature);
        EXPECT_EQ(a.results.weight, b.results.weight);
        EXPECT_FALSE(a.code.empty());
        EXPECT_EQ(a.code, b.code);
        EXPECT_EQ(a.fluidName, b.fluidName);
    }
}

// A clock that moves one millisecond each time it is read.
std::int64_t g_ticks = 0;
std::int64_t TickingClock()
{
    return ++g_ticks;
}

TEST_F(RecoverySolver, RunTimeLimit)
{
    for (const int type : {3, 0}) {
        RecoveryRun run = TwoCoilLoop(type);
        run.timeoutMilliseconds = 0;  // only the run reads the clock
        run.recoveryTimeout = 5;
        g_ticks = 0;
        SetClockForTesting(TickingClock);
        RecoveryOutput out;
        EXPECT_EQ(RunRecovery(run, out).code, kRecoveryTimeLimit) << type;
        // The run leaves no deadline behind.
        EXPECT_EQ(*GetTimeoutSlot(kRecoverySlot), 0) << type;

        // Without a limit the same clock does not matter.
        run.recoveryTimeout = 0;
        EXPECT_EQ(RunRecovery(run, out).code, COILAB_OK) << type;
    }
}

TEST_F(RecoverySolver, UnequalPressureDropsDoNotConverge)
{
    // Type 2 scales the loop flow to the mean pressure drop; with 6
    // circuits against 24 one coil stays far above the limit.
    RecoveryRun run = TwoCoilLoop(2);
    run.coils[0].nCircuits = 24;
    run.coils[1].nCircuits = 6;
    RecoveryOutput out;
    EXPECT_EQ(RunRecovery(run, out).code, kRecoveryNotConverged);
    EXPECT_LE(Imbalance(run, out), 0.001);  // balanced, but not within the limit
    EXPECT_GT(out.coils[1].results.fluidPressureDrop, 1.01 * run.maxAllowFluidPressureDrop);

    // The same coils with both flows given balance.
    run.recoveryType = 3;
    EXPECT_EQ(RunRecovery(run, out).code, COILAB_OK);
}

// ---- Control flow on a stand-in for the coil ratings -------------------------

// Each coil exchanges 60 % of the heat the smaller heat capacity flow could
// carry; the pressure drop grows with the flow per circuit. `change` may
// alter a coil's results or fail its rating.
struct StandIn {
    std::vector<std::pair<int, bool>> passes;  // group, fast
    std::function<int(int group, bool fast, CoilResults& r)> change = [](int, bool, CoilResults&) { return 0; };

    int operator()(const RecoveryRun& run, int group, const RecoveryWork& work, bool fast, RecoveryOutput& out)
    {
        passes.emplace_back(group, fast);
        for (std::size_t i = 0; i < run.coils.size(); ++i) {
            const RecoveryCoil& c = run.coils[i];
            if (InGroup1(c.coilGroup) != (group == 1))
                continue;
            CoilResults& r = out.coils[i].results;
            const double flow = work.coilFluidFlows[i];
            const double fluid = flow * 3.7e6;
            const double exchanged = 0.6 * std::min(c.airFlowRate * 1200, fluid);
            const double tf = work.fluidInletTemperatures[i];
            r.fluidInletTemperature = tf;
            r.fluidFlowRate = flow;
            r.nominalCapacity = exchanged * std::fabs(c.airInletTemperature - tf);
            r.fluidOutletTemperature = tf + exchanged * (c.airInletTemperature - tf) / fluid;
            r.fluidPressureDrop = 1e12 * std::pow(flow / std::max(c.nCircuits, 1), 1.75);
            r.reynoldsNumber = 6.7e7 * flow / std::max(c.nCircuits, 1);
            r.nCircuits = c.nCircuits;
            if (!fast)
                out.coils[i].code = "stand-in";
            if (const int code = change(group, fast, r))
                return code;
        }
        return COILAB_OK;
    }
};

RecoveryResult RunStandIn(const RecoveryRun& run, StandIn& standIn, RecoveryOutput& out)
{
    return RunRecovery(run, out, std::ref(standIn));
}

TEST_F(RecoverySolver, StandInBalancesAndEndsWithOneFullPass)
{
    StandIn standIn;
    RecoveryOutput out;
    const RecoveryRun run = TwoCoilLoop(3);
    ASSERT_EQ(RunStandIn(run, standIn, out).code, COILAB_OK);
    EXPECT_LE(Imbalance(run, out), 0.001);
    ASSERT_GE(standIn.passes.size(), 4u);
    // Group 1 then group 0 in every iteration; only the last is full.
    for (std::size_t k = 0; k < standIn.passes.size(); ++k) {
        EXPECT_EQ(standIn.passes[k].first, k % 2 == 0 ? 1 : 0);
        EXPECT_EQ(standIn.passes[k].second, k + 2 < standIn.passes.size());
    }
    EXPECT_EQ(out.coils[0].code, "stand-in");
}

TEST_F(RecoverySolver, EqualCapacitiesAtOnceMakeTheNextPassFinal)
{
    StandIn standIn;
    standIn.change = [](int, bool, CoilResults& r) {
        r.nominalCapacity = 20000;
        return 0;
    };
    RecoveryOutput out;
    ASSERT_EQ(RunStandIn(TwoCoilLoop(3), standIn, out).code, COILAB_OK);
    EXPECT_EQ(standIn.passes,
              (std::vector<std::pair<int, bool>>{{1, true}, {0, true}, {1, false}, {0, false}}));
}

TEST_F(RecoverySolver, StandInFailures)
{
    struct Case {
        const char* name;
        int type;
        std::function<int(int group, bool fast, CoilResults& r)> change;
        int code;
    };
    const Case cases[] = {
        // Capacities that do not move with the fluid temperatures stall
        // short of the balance: no success is reported.
        {"stalled imbalance", 3,
         [](int group, bool, CoilResults& r) {
             r.nominalCapacity = group == 1 ? 20000 : 21000;
             return 0;
         },
         kRecoveryNotConverged},
        // The final calculation of group 0 must succeed.
        {"final pass fails", 3, [](int group, bool fast, CoilResults&) { return group == 0 && !fast ? 1002 : 0; },
         COILAB_NO_SOLUTION},
        // Failed iteration ratings of group 0 are retried three times with
        // half the flow, then given up.
        {"group 0 keeps failing", 2, [](int group, bool, CoilResults&) { return group == 0 ? 1001 : 0; },
         COILAB_TIMEOUT},
        {"other codes end the run", 3, [](int group, bool, CoilResults&) { return group == 1 ? 1027 : 0; }, 1027},
        {"no capacity", 3,
         [](int, bool, CoilResults& r) {
             r.nominalCapacity = 0;
             return 0;
         },
         kRecoveryZeroSum},
        // No capacity in group 1 cannot move its fluid temperatures.
        {"no group-1 capacity", 3,
         [](int group, bool, CoilResults& r) {
             if (group == 1)
                 r.nominalCapacity = 0;
             return 0;
         },
         kRecoveryZeroSum},
        {"no group-1 flow", 3,
         [](int group, bool, CoilResults& r) {
             if (group == 1)
                 r.fluidFlowRate = 0;
             return 0;
         },
         kRecoveryZeroSum},
        // Type 1 whose candidates run out above the pressure drop limit.
        {"circuits run out", 1,
         [](int, bool, CoilResults& r) {
             r.fluidPressureDrop = 1e9;
             return 0;
         },
         kRecoveryNotConverged},
    };
    for (const Case& c : cases) {
        StandIn standIn;
        standIn.change = c.change;
        RecoveryOutput out;
        EXPECT_EQ(RunStandIn(TwoCoilLoop(c.type), standIn, out).code, c.code) << c.name;
    }
}

TEST_F(RecoverySolver, RepresentativeIsTheLastCoilBeforeTheOtherGroup)
{
    // Scanning in index order, each coil stands for its group until both
    // groups have one: with two supply coils ahead of the exhaust coil, the
    // second supply coil chooses the group's circuits. The flow is small, so
    // that the smallest candidates hold the pressure drops.
    const auto smallestCircuits = [](std::vector<RecoveryCoil> coils) {
        RecoveryRun run = TwoCoilLoop(1);
        run.maxAllowFluidPressureDrop = 200000;
        run.loopFlowRate = 0.0003;
        run.coils = std::move(coils);
        StandIn standIn;
        RecoveryOutput out;
        const RecoveryResult result = RunStandIn(run, standIn, out);
        EXPECT_EQ(result.code, COILAB_OK);
        return result.nCircuits;
    };
    const RecoveryRun two = TwoCoilLoop(1);
    const RecoveryCoil& tall = two.coils[0];
    const RecoveryCoil& exhaust = two.coils[1];
    RecoveryCoil low = tall;
    low.height = 500;
    const std::vector<int> byTall = smallestCircuits({tall, exhaust});
    const std::vector<int> byLow = smallestCircuits({low, exhaust});
    ASSERT_NE(byTall[0], byLow[0]);
    EXPECT_EQ(smallestCircuits({low, tall, exhaust}), (std::vector<int>{byTall[0], byTall[0], byTall[1]}));
    EXPECT_EQ(smallestCircuits({tall, low, exhaust}), (std::vector<int>{byLow[0], byLow[0], byLow[1]}));
}

TEST_F(RecoverySolver, CircuitCandidatesAtTheEdges)
{
    // An estimate above what the block takes falls back to the largest
    // count that fits: 6 rows of 40 tubes take 60 circuits of 4 tubes.
    RecoveryRun run = TwoCoilLoop(1);
    run.circuitLength = 0.5;
    StandIn standIn;
    RecoveryOutput out;
    RecoveryResult result = RunStandIn(run, standIn, out);
    EXPECT_EQ(result.code, COILAB_OK);
    EXPECT_EQ(result.nCircuits, (std::vector<int>{60, 60}));

    // A coil without tubes takes no circuits at all.
    run = TwoCoilLoop(0);
    run.coils[1].height = 0;
    result = RunStandIn(run, standIn, out);
    EXPECT_EQ(result.code, kRecoveryNoCircuitCount);
    EXPECT_EQ(out.errorCoil, 1);
}

TEST_F(RecoverySolver, GroupZeroRetriedWithHalfTheFlow)
{
    StandIn standIn;
    int failures = 2;
    std::vector<double> flows;
    standIn.change = [&](int group, bool fast, CoilResults& r) {
        if (group == 0 && fast)
            flows.push_back(r.fluidFlowRate);
        return group == 0 && fast && failures-- > 0 ? 1002 : 0;
    };
    RecoveryOutput out;
    ASSERT_EQ(RunStandIn(TwoCoilLoop(2), standIn, out).code, COILAB_OK);
    ASSERT_GE(flows.size(), 3u);
    EXPECT_DOUBLE_EQ(flows[1], flows[0] / 2);
    EXPECT_DOUBLE_EQ(flows[2], flows[1] / 2);
}

}  // namespace
}  // namespace coilab

namespace coilab {
namespace {

// Type 2 estimates the loop flow from the circuit counts: a count of two
// billion once overflowed the integer product. Now the run ends with the
// coil calculation's refusal, whatever the time limit.
TEST_F(RecoverySolver, HugeCircuitCountEndsWithoutOverflow)
{
    RecoveryRun run = TwoCoilLoop(2);
    run.timeoutMilliseconds = 0;
    for (RecoveryCoil& coil : run.coils)
        coil.nCircuits = 2000000000;
    RecoveryOutput out;
    EXPECT_NE(RunRecovery(run, out).code, COILAB_OK);
}

}  // namespace
}  // namespace coilab
