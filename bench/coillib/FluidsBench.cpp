// Fluid properties are read for every rated candidate of a design: the
// refrigerant sets (with and without oil), the brine correlations and the
// saturation pressure.
#include "fluids/RefrigerantProperties.h"
#include "fluids/Refrigerants.h"
#include "fluids/SecondaryFluids.h"

#include <benchmark/benchmark.h>

namespace {

void RefrigerantProperties(benchmark::State& state)
{
    const int number = static_cast<int>(state.range(0));
    double t = -10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(coilab::GetRefrigerantProperties(number, t + 30, t, 1, 0));
        t = t > 40 ? -10 : t + 0.37;
    }
}
BENCHMARK(RefrigerantProperties)->Arg(3)->Arg(9)->Arg(21)->Arg(28);

void RefrigerantPropertiesWithOil(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(coilab::GetRefrigerantProperties(6, 30, 0, 4, 0.05));
}
BENCHMARK(RefrigerantPropertiesWithOil);

void BrineProperties(benchmark::State& state)
{
    const int fluid = static_cast<int>(state.range(0));
    const double shareOrGrade = fluid == 9 ? 3 : 30;
    for (auto _ : state)
        benchmark::DoNotOptimize(coilab::GetFluidProperties(fluid, shareOrGrade, 5));
}
BENCHMARK(BrineProperties)->Arg(1)->Arg(2)->Arg(3)->Arg(9)->Arg(11);

void SaturationPressure(benchmark::State& state)
{
    const int number = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(coilab::GetSaturationPressure(12.3, number));
}
BENCHMARK(SaturationPressure)->Arg(1)->Arg(2)->Arg(10)->Arg(28);

}  // namespace
