// The worst searches of the calculation entries, as the product programs
// call them (time limit 5000 ms): the circuit searches (inverse 3 and 2) on
// the largest face the tables allow with 8 rows, ratings and designs with
// the fluid flow given (also absurd flows), and an air outlet target the
// coil cannot reach. Goals: a rating under 2 ms, every search and design
// under 500 ms, and no answer decided by the time limit.
#include "EntryCalls.h"

#include "core/OrderedScan.h"

#include <benchmark/benchmark.h>

namespace {

using namespace coilab::testing;

void Call(benchmark::State& state, EntryCall call, int expected)
{
    for (auto _ : state) {
        const EntryResult r = CallDLLv5(call);
        if (r.code != expected)
            state.SkipWithError(("unexpected result code " + std::to_string(r.code)).c_str());
        benchmark::DoNotOptimize(r.results.nominalCapacity);
    }
}

// The same call with the circuit counts calculated on the calling thread
// alone: the processor time the search needs without calculating ahead.
void CallOnOneThread(benchmark::State& state, EntryCall call, int expected)
{
    coilab::SetScanThreads(1);
    Call(state, std::move(call), expected);
    coilab::SetScanThreads(0);
}

// Water heating coil of 2000 x 2400 mm with 8 rows and 3 m3/s of air at
// 5 °C: the circuits are searched with the air outlet held at 30 °C (the
// water flow searched from 2 l/s: 65 circuits) or at 35 °C (the water
// outlet searched from 45 °C: 188 circuits).
EntryCall LargeCircuitSearch(int inverse)
{
    EntryCall c;
    c.in.length = 2000;
    c.in.height = 2400;
    c.in.nRows = 8;
    c.in.nCircuits = 0;
    c.in.airFlowRate = 3;
    c.in.airOutletTemperature = inverse == 3 ? 30 : 35;
    c.in.fluidFlowRate = inverse == 3 ? 0.002 : 0;
    c.in.fluidOutletTemperature = inverse == 3 ? 60 : 45;
    c.inverse = inverse;
    return c;
}

// Glycol cooling coil, 6 rows, with 1 l/s given, and absurd flows: 100 l/s
// and 10 ml/s have an answer (the glycol leaving 0.15 K above its inlet, or
// 27 µK below the air inlet temperature); at 1 ml/s every rating fails
// before the flow falls that far (2 µK short of the air inlet; with 4 rows
// 0.4 mK short), and the rating finds no solution.
EntryCall GlycolFlowGiven(double flow, int rows = 6)
{
    EntryCall c;
    c.in = GlycolCoolingCoil();
    c.in.nRows = rows;
    c.in.nCircuits = 4 * rows;
    c.in.fluidFlowRate = flow;
    return c;
}

// The glycol coil on a square face of 1000 x 1000 mm, 6 rows, 24 circuits,
// with 1 l/s given (goal of every flow-given rating: under 1 ms).
EntryCall SquareGlycolFlowGiven(double flow)
{
    EntryCall c = GlycolFlowGiven(flow);
    c.in.length = 1000;
    c.in.height = 1000;
    return c;
}

// Water heating coil of one row with an absurd flow given: at 1 ml/s no
// rating meets the flow within a hundredth (the flow still twice the given
// one with the water 0.2 nK above the air inlet temperature), at 100 l/s the
// water leaves 0.14 K below its own inlet.
EntryCall WaterFlowGiven(double flow)
{
    EntryCall c;
    c.in = WaterHeatingCoil();
    c.in.fluidFlowRate = flow;
    return c;
}

// The same glycol coil designed (rows and circuits chosen) for 16 °C within 5 kPa.
EntryCall GlycolFlowGivenDesign(double flow)
{
    EntryCall c = GlycolFlowGiven(flow);
    c.in.nRows = 0;
    c.in.nCircuits = 0;
    c.in.airOutletTemperature = 16;
    c.in.maxAllowFluidPressureDrop = 5000;
    return c;
}

// Two rows cannot cool the air to 16 °C: the flow search ends with its own
// "not reached" result.
EntryCall UnreachableTarget()
{
    EntryCall c;
    c.in = GlycolCoolingCoil();
    c.in.nRows = 2;
    c.in.nCircuits = 8;
    c.in.fluidFlowRate = 0.001;
    c.in.airOutletTemperature = 16;
    c.inverse = 3;
    return c;
}

// The circuit searches calculate on helper threads: their CPU column is the
// processor time of the whole process (goal: under 500 ms), their time the
// wall time.
BENCHMARK_CAPTURE(Call, CircuitSearchFlow8Rows, LargeCircuitSearch(3), COILAB_OK)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(Call, CircuitSearchOutlet8Rows, LargeCircuitSearch(2), COILAB_OK)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(CallOnOneThread, CircuitSearchFlow8RowsOneThread, LargeCircuitSearch(3), COILAB_OK)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(Call, GlycolRating1ls, GlycolFlowGiven(0.001), COILAB_OK)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Call, GlycolRating1ls1000x1000, SquareGlycolFlowGiven(0.001), COILAB_OK)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Call, GlycolRating100ls, GlycolFlowGiven(0.1), COILAB_OK)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Call, GlycolRating1mls, GlycolFlowGiven(1e-6), COILAB_NO_SOLUTION)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Call, GlycolRating4Rows1mls, GlycolFlowGiven(1e-6, 4), COILAB_NO_SOLUTION)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Call, GlycolRating10mls, GlycolFlowGiven(1e-5), COILAB_OK)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Call, WaterRating1mls, WaterFlowGiven(1e-6), COILAB_NO_SOLUTION)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Call, WaterRating100ls, WaterFlowGiven(0.1), COILAB_OK)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Call, GlycolDesign1ls5kPa, GlycolFlowGivenDesign(0.001), COILAB_OK)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Call, UnreachableTarget, UnreachableTarget(), COILAB_NO_SOLUTION)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
