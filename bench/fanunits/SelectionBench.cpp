// Rating one duty point over 1,000 fan units (goal: 2 ms on one core).
// The floor, timed after every rating: the least a rating of those fans
// does, reading each fan's prepared pressure, speed and power curves at the
// duty flow and ranking the thousand efficiencies that gives
// (bench/support/Floor.h).
#include "bench/fanunits/ThousandFans.h"
#include "bench/support/Floor.h"
#include "fanunits/Curves.h"
#include "fanunits/Selection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The floor of the ratings over `data` at `flow`.
double FloorRating(const fanunits::FanData& data, double flow)
{
    std::vector<double> efficiency;
    efficiency.reserve(data.fans.size());
    for (const auto& [code, fan] : data.fans) {
        const auto at = [flow](const fanunits::CurvePoints& curve) {
            return fanunits::InterpValue(curve.get(), flow, nullptr, curve.KnownRising());
        };
        const double p = at(fan.fitted.pa.out);
        const double n = at(fan.fitted.rpm.out);
        const double w = at(fan.fitted.w.out);
        benchmark::DoNotOptimize(n);
        efficiency.push_back(w > 0 ? p * flow / (w * 36) : 0);
    }
    std::stable_sort(efficiency.begin(), efficiency.end(), std::greater<>());
    return efficiency.front();
}

// The benchmark's loop: a rating per iteration, then its floor.
template <class Rate>
void Ratings(benchmark::State& state, const fanunits::FanData& data, Rate rate)
{
    PairedFloor paired(state, [&] { benchmark::DoNotOptimize(FloorRating(data, 800)); });
    for (auto _ : state)
        paired.Time([&] { benchmark::DoNotOptimize(rate()); });
    paired.Report();
    state.counters["goal_ms"] = 2;
}

template <class Request, auto Select>
void BM_Select1000(benchmark::State& state)
{
    const fanunits::FanData data = fanbench::ThousandUnits();
    Request request;
    request.duty = {"800", "200"};
    request.typeVentilo = "ZOV3";
    const fanunits::RatingRules rules = fanunits::RatingRules::Kvadra();
    state.counters["candidates"] = static_cast<double>(Select(data, request, rules).size());
    Ratings(state, data, [&] { return Select(data, request, rules); });
}
BENCHMARK(BM_Select1000<fanunits::EcRequest, &fanunits::SelectEC>)->Name("SelectEC/1000units")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Select1000<fanunits::AcRequest, &fanunits::SelectAC>)->Name("SelectAC/1000units")->Unit(benchmark::kMillisecond);

// The single-flow program's ratings: every fan a unit of its own, AC fans
// rated at their working point with their motor's efficiency there.
template <class Request, auto Select>
void BM_SingleFlow1000(benchmark::State& state)
{
    fanunits::FanData data = fanbench::ThousandFansAsUnits();
    Request request;
    request.duty = {"800", "200"};
    const fanunits::RatingRules rules = fanunits::RatingRules::SingleFlow();
    // Listing the fans as units freed the thousand series rows the data
    // came with, and the allocator gathers such small blocks at the first
    // large request that follows: made here, so that the first timed
    // rating does not pay for the set-up (a run of one iteration per
    // repetition would count it a tenth of its time).
    benchmark::DoNotOptimize(std::make_unique<char[]>(64 * 1024).get());
    state.counters["candidates"] = static_cast<double>(Select(data, request, rules).size());
    Ratings(state, data, [&] { return Select(data, request, rules); });
}
BENCHMARK(BM_SingleFlow1000<fanunits::EcRequest, &fanunits::SelectEC>)->Name("SelectEC/1000fans/single-flow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleFlow1000<fanunits::AcRequest, &fanunits::SelectAC>)->Name("SelectAC/1000fans/single-flow")->Unit(benchmark::kMillisecond);

// What loading adds once: fitting the curves of 1,000 fans.
void BM_Prepare1000(benchmark::State& state)
{
    const fanunits::FanData data = fanbench::ThousandUnits();
    for (auto _ : state) {
        fanunits::FanData copy = data;
        fanunits::PrepareFanData(copy);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_Prepare1000)->Name("PrepareFanData/1000fans")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
