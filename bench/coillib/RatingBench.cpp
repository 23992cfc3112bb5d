// One rating per mode, as the calculation sequence runs it: the air outlet
// search with the fluid temperatures given (goal: under 2 ms each). The
// known-flow searches of modes 1 and 2 rate the coil once per step of their
// own search and are measured beside them.
#include "RatingCases.h"

#include "Coilab.h"

#include <benchmark/benchmark.h>

namespace {

using namespace coilab;
using namespace coilab::testing;

void Rate(benchmark::State& state, CoilInputs in)
{
    const RatingConditions conditions = InletConditions(in);
    for (auto _ : state) {
        CoilResults r;
        if (CoilVerify(in, conditions, r) != COILAB_OK)
            state.SkipWithError("rating failed");
        benchmark::DoNotOptimize(r.nominalCapacity);
    }
}

CoilInputs WithFlow(CoilInputs in, double flow)
{
    in.fluidFlowRate = flow;
    return in;
}

BENCHMARK_CAPTURE(Rate, Mode1WaterHeating, WaterHeatingCoil())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rate, Mode2GlycolCooling, GlycolCoolingCoil())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rate, Mode3R410ACondenser, R410ACondenser())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rate, Mode4R410AEvaporator, R410AEvaporator())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rate, Mode1WaterHeatingFlowGiven, WithFlow(WaterHeatingCoil(), 0.0004))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rate, Mode2GlycolCoolingFlowGiven, WithFlow(GlycolCoolingCoil(), 0.0015))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
