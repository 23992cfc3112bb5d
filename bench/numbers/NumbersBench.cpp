// One conversion of the number format, as the ratings make thousands of
// them (run by hand: build/bench/numbers_bench): a Fixed text of a
// measured value, reading such a text back, both together, and the same
// through the general routines the short paths fall back to.
#include "framework/numbers/Exact.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Values like the ratings' powers, pressures and efficiencies.
std::vector<double> Values()
{
    std::vector<double> values;
    for (int i = 0; i < 1024; ++i)
        values.push_back(12.3456789 * (i + 1) / 7.0 + 0.001 * i);
    return values;
}

template <bool Fast>
void BM_Fixed(benchmark::State& state)
{
    const std::vector<double> values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        const double v = values[i++ % values.size()];
        benchmark::DoNotOptimize(Fast ? num::Fixed(v, 6, 1) : num::exact::FloatToStrF(v, num::FloatFormat::Fixed, 6, 1));
    }
}
BENCHMARK(BM_Fixed<true>)->Name("Fixed/6,1");
BENCHMARK(BM_Fixed<false>)->Name("Fixed/6,1/general");

template <bool Fast>
void BM_Read(benchmark::State& state)
{
    std::vector<QString> texts;
    for (double v : Values())
        texts.push_back(num::Fixed(v, 6, 1));
    std::size_t i = 0;
    for (auto _ : state) {
        const QString& text = texts[i++ % texts.size()];
        benchmark::DoNotOptimize(Fast ? num::TryStrToFloat(text) : num::exact::TryStrToFloat(text));
    }
}
BENCHMARK(BM_Read<true>)->Name("TryStrToFloat");
BENCHMARK(BM_Read<false>)->Name("TryStrToFloat/general");

// Writing a value and going on with the number its text holds.
void BM_FixedHeld(benchmark::State& state)
{
    const std::vector<double> values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        double held = 0;
        benchmark::DoNotOptimize(num::Fixed(values[i++ % values.size()], 6, 1, held));
        benchmark::DoNotOptimize(held);
    }
}
BENCHMARK(BM_FixedHeld)->Name("Fixed/6,1/held");

}  // namespace

BENCHMARK_MAIN();
