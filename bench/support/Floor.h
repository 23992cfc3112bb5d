// A benchmark's floor: what Qt itself, or the least work that gives the same
// kind of result, needs on this machine, timed in the same run between the
// iterations of the benchmark. Absolute figures move with the machine and
// its load; the ratio of the figure to a floor timed beside it does not, so
// every benchmark prints the three: `figure_ms` (the median iteration),
// `floor_ms` (the median floor run) and `ratio`, and where the goal is a
// ratio `goal`.
//
//     PairedFloor paired(state, [&] { ...the floor... });
//     for (auto _ : state)
//         paired.Time([&] { ...one iteration... });
//
// Each iteration is followed by one floor run while the benchmark's timer
// is paused, so the two are paired and the benchmark's own time stays the
// figure's.
//
// A second reference (AlsoReference) is timed after the floor the same way,
// and printed beside it as `<name>_ms` and `ratio<suffix>`; the floor, the
// ratio and the goal stay the floor's.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class PairedFloor {
public:
    PairedFloor(benchmark::State& state, std::function<void()> floor, double goal = 0)
        : state_(state), floor_(std::move(floor)), goal_(goal)
    {
    }
    PairedFloor(const PairedFloor&) = delete;
    PairedFloor& operator=(const PairedFloor&) = delete;
    ~PairedFloor() { Report(); }

    // A second reference run after each floor run: counters `name`_ms and
    // ratio`suffix`.
    void AlsoReference(std::string name, std::string suffix, std::function<void()> reference)
    {
        referenceName_ = std::move(name);
        referenceSuffix_ = std::move(suffix);
        reference_ = std::move(reference);
    }

    // One timed iteration, then one floor run outside the timer.
    template <class Work>
    void Time(Work&& work)
    {
        figures_.push_back(Seconds(work));
        state_.PauseTiming();
        runFloors();
        state_.ResumeTiming();
    }

    // Also the figure timed elsewhere (an iteration the benchmark timed
    // itself), with a floor run after it.
    void Add(double figureSeconds)
    {
        figures_.push_back(figureSeconds);
        runFloors();
    }

    // Sets the counters; called by the destructor, once.
    void Report()
    {
        if (reported_ || figures_.empty())
            return;
        reported_ = true;
        const double figure = Median(figures_), floor = Median(floors_);
        state_.counters["figure_ms"] = figure * 1e3;
        state_.counters["floor_ms"] = floor * 1e3;
        state_.counters["ratio"] = floor > 0 ? figure / floor : 0;
        if (goal_ > 0)
            state_.counters["goal"] = goal_;
        if (reference_) {
            const double reference = Median(references_);
            state_.counters[referenceName_ + "_ms"] = reference * 1e3;
            state_.counters["ratio" + referenceSuffix_] = reference > 0 ? figure / reference : 0;
        }
    }

    static double Median(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    }

private:
    void runFloors()
    {
        floors_.push_back(Seconds(floor_));
        if (reference_)
            references_.push_back(Seconds(reference_));
    }

    template <class Work>
    static double Seconds(Work& work)
    {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }

    benchmark::State& state_;
    std::function<void()> floor_;
    double goal_;
    std::function<void()> reference_;
    std::string referenceName_, referenceSuffix_;
    std::vector<double> figures_, floors_, references_;
    bool reported_ = false;
};
