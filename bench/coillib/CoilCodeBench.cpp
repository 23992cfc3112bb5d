// The price, dimension and availability services read coil codes back many
// times per selection, and every calculation writes one: code writing and
// field reading, and the header sizing of every simulation step.
#include "geometry/CoilCode.h"
#include "geometry/GeometryTables.h"
#include "input/AirInputs.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

coilab::CoilCodeInput Condenser()
{
    coilab::CoilCodeInput in;
    in.geometry = 20;
    in.tubesType = 14;
    in.finType = 24;
    in.rippleEdgeFins = 1;
    in.finSpacing = 21;
    in.headerConfiguration = 1;
    in.freeFinSpacing = 12.0;
    in.height = 1000;
    in.nRows = 6;
    in.length = 2000;
    in.nCircuits = 24;
    in.notUsedTubes = 2;
    in.headerText = "28";
    in.mode = 3;
    return in;
}

void BuildCoilCode(benchmark::State& state)
{
    const coilab::CoilCodeInput in = Condenser();
    std::string code;
    for (auto _ : state) {
        benchmark::DoNotOptimize(coilab::BuildCoilCode(in, code));
        benchmark::DoNotOptimize(code.data());
    }
}
BENCHMARK(BuildCoilCode);

void ReadCodeFields(benchmark::State& state)
{
    const std::string code = "F.32.CR.20.ZL.25.06.2000.C0.C.X.X.024.148.R 28 T";
    for (auto _ : state) {
        int sum = coilab::GetGeometryFromCode(code) + coilab::GetTubesForRowFromCode(code) +
                  coilab::GetRowsFromCode(code) + coilab::GetLengthFromCode(code) +
                  coilab::GetCircuitsFromCode(code) + coilab::GetUtilizedTubesFromCode(code);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(coilab::GetFinSpacingFromCode(code));
    }
}
BENCHMARK(ReadCodeFields);

void HeaderData(benchmark::State& state)
{
    int circuits = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            coilab::GetHeaderData(1, 20, -1, circuits, 1, coilab::AddFivePercent(0.015875), 1, 0, 0));
        circuits = circuits % 96 + 1;
    }
}
BENCHMARK(HeaderData);

void PressureAtAltitude(benchmark::State& state)
{
    double z = -500;
    for (auto _ : state) {
        double pressure = 0;
        benchmark::DoNotOptimize(coilab::PressureAtAltitude(z, pressure));
        benchmark::DoNotOptimize(pressure);
        z = z > 7000 ? -500 : z + 1;
    }
}
BENCHMARK(PressureAtAltitude);

}  // namespace

BENCHMARK_MAIN();
