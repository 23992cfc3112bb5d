// Run-around recovery loops with the circuit search (type 0): nested solves
// per circuit candidate, then the balance of the best. Goal: under 500 ms
// for four coils of twelve rows.
#include "RecoveryCases.h"
#include "services/recovery/RecoverySolver.h"

#include <benchmark/benchmark.h>

namespace {

using namespace coilab;

void Solve(benchmark::State& state, const RecoveryRun& run)
{
    for (auto _ : state) {
        RecoveryOutput out;
        const RecoveryResult result = RunRecovery(run, out);
        if (result.code != COILAB_OK)
            state.SkipWithError("recovery failed");
        benchmark::DoNotOptimize(out.coils[0].results.nominalCapacity);
    }
}

// The deepest search met: twelve rows give the longest candidate lists.
RecoveryRun TwelveRows()
{
    RecoveryRun run = testing::FourCoilLoop(0);
    for (RecoveryCoil& coil : run.coils)
        coil.nRows = 12;
    return run;
}

BENCHMARK_CAPTURE(Solve, TwoCoilCircuitSearch, testing::TwoCoilLoop(0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, FourCoilCircuitSearch, testing::FourCoilLoop(0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, FourCoilTwelveRowsCircuitSearch, TwelveRows())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, TwoCoilGivenCircuitsAndFlow, testing::TwoCoilLoop(3))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
