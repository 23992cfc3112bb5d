// The calculation entries as the product programs call them: a plain rating
// through DLLv5, and full designs (no rows given: rows and circuits chosen
// for an air outlet target) of a cooling coil and of a heating coil whose
// water flow is given. Goal: a design under 500 ms, far below the 5000 ms
// time limit of the product programs, also for the worst design.
#include "EntryCalls.h"

#include <benchmark/benchmark.h>

namespace {

using namespace coilab::testing;

void Call(benchmark::State& state, EntryCall call)
{
    for (auto _ : state) {
        const EntryResult r = CallDLLv5(call);
        if (r.code != COILAB_OK)
            state.SkipWithError("calculation failed");
        benchmark::DoNotOptimize(r.results.nominalCapacity);
    }
}

// Glycol cooling coil, 1200 x 800 mm: air 28 °C 50 % to 16 °C.
EntryCall CoolingDesign()
{
    EntryCall c;
    c.in.mode = 2;
    c.in.fluid = 2;
    c.in.fluidSpecification = 30;
    c.in.airFlowRate = 1.5;
    c.in.airInletTemperature = 28;
    c.in.airInletHumidity = 0.5;
    c.in.airOutletTemperature = 16;
    c.in.fluidInletTemperature = 7;
    c.in.fluidOutletTemperature = 12;
    c.in.length = 1200;
    c.in.height = 800;
    c.in.nRows = 0;
    c.in.nCircuits = 0;
    return c;
}

// Water heating coil with 0.4 l/s of water at 80 °C: air 5 °C to 30 °C.
EntryCall KnownFlowDesign()
{
    EntryCall c;
    c.in.airOutletTemperature = 30;
    c.in.fluidFlowRate = 0.0004;
    c.in.nRows = 0;
    c.in.nCircuits = 0;
    return c;
}

// The worst design met: a 2400 x 2000 mm heating coil with 1 l/s of water
// whose every candidate exceeds the pressure drop allowed, so that every
// feasible circuit count of every row count is rated.
EntryCall EveryCandidateDesign()
{
    EntryCall c = KnownFlowDesign();
    c.in.height = 2400;
    c.in.length = 2000;
    c.in.airFlowRate = 3;
    c.in.fluidFlowRate = 0.001;
    c.in.maxAllowFluidPressureDrop = 1;
    return c;
}

BENCHMARK_CAPTURE(Call, PlainRatingDLLv5, EntryCall{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Call, CoolingDesign, CoolingDesign())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Call, KnownFlowDesign, KnownFlowDesign())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Call, EveryCandidateDesign, EveryCandidateDesign())->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
