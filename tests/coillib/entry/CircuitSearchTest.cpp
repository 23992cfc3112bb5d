// The circuit search (inverse 2 and 3 without a circuit count) against the
// exhaustive search it must agree with: one value search per circuit count
// from 1 up, in order, stopping at the first count whose value comes no
// closer to the requested one than the best before it. The value searches
// succeed or fail from one count to the next as their decimal steps happen
// to meet the target, so the table holds coils where failing counts lie
// between succeeding ones.
#include "EntryCalls.h"
#include "core/OrderedScan.h"
#include "design/CircuitRules.h"
#include "geometry/GeometryTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace coilab {
namespace {

using namespace coilab::testing;

struct Searched {
    int code = -1;
    CalculationOutput out;
};

// The exhaustive search, count after count on this thread.
Searched ExhaustiveSearch(const EntryCall& c)
{
    const CalculationOptions options = OptionsOf(c);
    const double requested = c.inverse == kFluidOutletSearch ? c.in.fluidOutletTemperature : c.in.fluidFlowRate;
    const auto found = [&](const CalculationOutput& out) {
        return c.inverse == kFluidOutletSearch ? out.results.fluidOutletTemperature : out.results.fluidFlowRate;
    };
    const double maxCircuits = GetMaxCCC(c.in.nRows, c.in.height / GetTubeStep(c.in.geometry));
    double best = 0;
    double bestDifference = 2147483647.0;
    for (double circuits = 1; maxCircuits > circuits; ++circuits) {
        CoilInputs in = c.in;
        in.nCircuits = circuits;
        CalculationOutput out;
        if (DLLv9Internal(in, options, out) != COILAB_OK)
            continue;
        const double difference = std::fabs(found(out) - requested);
        if (difference >= bestDifference)
            break;
        best = circuits;
        bestDifference = difference;
    }
    Searched s;
    if (best == 0) {
        s.code = COILAB_NO_SOLUTION;
        return s;
    }
    CoilInputs in = c.in;
    in.nCircuits = best;
    s.code = DLLv9Internal(in, options, s.out);
    return s;
}

Searched CircuitSearch(const EntryCall& c)
{
    Searched s;
    s.code = DLLv9Internal(c.in, OptionsOf(c), s.out);
    return s;
}

struct Case {
    std::string what;
    EntryCall call;
};

EntryCall Search(int inverse, double airOutlet, double start)
{
    EntryCall c;
    c.inverse = inverse;
    c.timeoutMs = 0;
    c.in.nCircuits = 0;
    c.in.airOutletTemperature = airOutlet;
    if (inverse == kFluidFlowSearch)
        c.in.fluidFlowRate = start;
    else
        c.in.fluidOutletTemperature = start;
    return c;
}

std::vector<Case> Coils()
{
    std::vector<Case> cases;
    const auto add = [&](std::string what, EntryCall c, auto&& change) {
        change(c.in);
        cases.push_back({std::move(what), c});
    };
    const auto none = [](CoilInputs&) {};
    add("water outlet to 40 °C", Search(kFluidOutletSearch, 30, 40), none);
    add("water outlet from 45 °C, 4 rows", Search(kFluidOutletSearch, 32, 45), [](CoilInputs& in) {
        in.nRows = 4;
        in.height = 800;
    });
    add("water flow from 0.4 l/s", Search(kFluidFlowSearch, 30, 0.0004), none);
    add("water flow from 2 l/s, 6 rows", Search(kFluidFlowSearch, 35, 0.002), [](CoilInputs& in) {
        in.nRows = 6;
        in.height = 1000;
        in.length = 1500;
        in.airFlowRate = 2;
    });
    add("glycol outlet from 12 °C", Search(kFluidOutletSearch, 18, 12), [](CoilInputs& in) {
        in = GlycolCoolingCoil();
        in.nCircuits = 0;
        in.airOutletTemperature = 18;
    });
    add("glycol flow from 1 l/s", Search(kFluidFlowSearch, 17, 0.001), [](CoilInputs& in) {
        in = GlycolCoolingCoil();
        in.nCircuits = 0;
        in.airOutletTemperature = 17;
        in.fluidFlowRate = 0.001;
    });
    // The largest face the tables allow, 8 rows: 191 circuit counts.
    add("large face, water outlet from 45 °C", Search(kFluidOutletSearch, 35, 45), [](CoilInputs& in) {
        in.length = 2000;
        in.height = 2400;
        in.nRows = 8;
        in.airFlowRate = 3;
    });
    return cases;
}

TEST(CoilCircuitSearch, GivesTheExhaustiveSearchsCircuitCount)
{
    int answered = 0;
    for (const Case& c : Coils()) {
        SCOPED_TRACE(c.what);
        const Searched expected = ExhaustiveSearch(c.call);
        const Searched got = CircuitSearch(c.call);
        EXPECT_EQ(got.code, expected.code);
        if (expected.code != COILAB_OK)
            continue;
        ++answered;
        EXPECT_EQ(got.out.results.nCircuits, expected.out.results.nCircuits);
        EXPECT_EQ(got.out.results.airOutletTemperature, expected.out.results.airOutletTemperature);
        EXPECT_EQ(got.out.results.fluidFlowRate, expected.out.results.fluidFlowRate);
        EXPECT_EQ(got.out.results.fluidOutletTemperature, expected.out.results.fluidOutletTemperature);
        EXPECT_EQ(got.out.results.nominalCapacity, expected.out.results.nominalCapacity);
        EXPECT_EQ(got.out.results.fluidPressureDrop, expected.out.results.fluidPressureDrop);
        EXPECT_EQ(got.out.code, expected.out.code);
    }
    // The table is of coils with an answer, but for one or two.
    EXPECT_GE(answered, 5);
}

// On one thread the counts are calculated as the walk reaches them: the
// same answers.
TEST(CoilCircuitSearch, OneThreadGivesTheSameAnswers)
{
    const std::vector<Case> cases = Coils();
    std::vector<Searched> parallel;
    for (const Case& c : cases)
        parallel.push_back(CircuitSearch(c.call));
    SetScanThreads(1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const Searched one = CircuitSearch(cases[i].call);
        EXPECT_EQ(one.code, parallel[i].code);
        EXPECT_EQ(one.out.results.nCircuits, parallel[i].out.results.nCircuits);
        EXPECT_EQ(one.out.results.nominalCapacity, parallel[i].out.results.nominalCapacity);
    }
    SetScanThreads(0);
}

}  // namespace
}  // namespace coilab
