// Every step of a rating search evaluates these once or twice and the
// design driver rates many candidates: the mean temperature difference of a
// water coil, the wet-coil process line, the condenser zones and the air
// pressure drop.
#include "correlations/AirSide.h"
#include "correlations/CondenserZones.h"
#include "correlations/TemperatureDifference.h"
#include "moistair/MoistAir.h"
#include "moistair/WetCoilProcessLine.h"

#include <benchmark/benchmark.h>

namespace {

void MeanTemperatureDifference(benchmark::State& state)
{
    double outlet = 14;
    for (auto _ : state) {
        benchmark::DoNotOptimize(coilab::MeanTemperatureDifference(2, 27, outlet, 7, 12, false, 6, 6));
        outlet += 1e-9;
    }
}
BENCHMARK(MeanTemperatureDifference);

void WetCoilProcessLine(benchmark::State& state)
{
    coilab::WetCoilInputs in;
    in.mode = 2;
    in.pass = 1;
    in.airInletTemperature = 27;
    in.airOutletTemperature = 14;
    in.fluidAtAirInlet = 12;
    in.fluidAtAirOutlet = 7;
    in.fluidSideShare = 0.2;
    in.areaRatio = 20;
    in.airPressure = 101325;
    in.inletHumidityRatio = coilab::HumidityRatio(0.5, coilab::SaturationPressure(27), 101325);
    for (auto _ : state) {
        benchmark::DoNotOptimize(coilab::WetCoilProcessLine(in));
        in.airOutletTemperature += 1e-9;
    }
}
BENCHMARK(WetCoilProcessLine);

void CondenserZones(benchmark::State& state)
{
    coilab::CondenserZoneInputs in;
    in.airInletTemperature = 25;
    in.airOutletTemperature = 35;
    in.saturationTemperature = 45;
    in.refrigerantInletTemperature = 65;
    in.refrigerantOutletTemperature = 40;
    in.liquid = {950, 1750, 0.085, 1.0e-4};
    in.vapour = {115, 1600, 0.02, 1.6e-5};
    in.latentHeat = 165000;
    in.saturationSlope = 70000;
    in.hydraulicDiameter = 0.0085;
    in.nCircuits = 4;
    in.tubeFlowArea = 5.67e-5;
    in.roughness = 1.5e-6;
    in.duty = 10000;
    in.tubesPerCircuit = 12;
    in.finnedLength = 1.0;
    in.grooves = {0.3, 0.1, 0.02, 0.04, 390};
    in.areaRatio = 20;
    in.airSideResistance = 0.02;
    in.wallResistance = 2e-5;
    for (auto _ : state) {
        const coilab::CondenserZoneResults first = coilab::CondenserZones(in);
        benchmark::DoNotOptimize(coilab::CondenserZones(coilab::AfterSaturationDrops(in, first)));
        in.airOutletTemperature += 1e-9;
    }
}
BENCHMARK(CondenserZones);

void AirPressureDrop(benchmark::State& state)
{
    const coilab::FinnedTubeBlock block{0.009996, 0.025, 0.02165, 0.0025, 0.00012, false};
    coilab::AirFlowState air{2.5, 1.2, 1.8e-5, 0.026, 1006};
    for (auto _ : state) {
        benchmark::DoNotOptimize(coilab::AirPressureDrop(2, block, air, 4, 1.0, 3, 1006, 1, 0.2));
        air.specificHeat += 1e-9;
    }
}
BENCHMARK(AirPressureDrop);

}  // namespace
BENCHMARK_MAIN();
