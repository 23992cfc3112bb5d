// A walk over items 0, 1, 2, ... that stops at an item only its own result
// and those of the items before it decide (the circuit search stops at the
// first count that comes no closer than the best before it). The items are
// calculated ahead of the walk on helper threads, each as the walk would
// calculate it on its own, so the walk's answer is the one of a walk that
// calculates item after item; an item beyond the one the walk stops at is
// abandoned at its next time-limit test, its result never read.
#pragma once

#include "core/Frame.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace coilab {

// Helper threads of a scan: 0 (the default) takes the processors the
// system reports, at most kMaxScanThreads; 1 calculates every item on the
// walking thread, when the walk asks for it. Process-wide; tests use it to
// compare both ways.
inline constexpr int kMaxScanThreads = 8;
void SetScanThreads(int threads);
int ScanThreads();

template <class Result>
class OrderedScan {
public:
    // Calculates item i into `result`; false when it was not calculated
    // (the time limit had passed), which ends the walk there. Runs with the
    // calling thread's calculation deadline and a non-trapping
    // floating-point environment on every thread.
    using Calculate = std::function<bool(int item, Result& result)>;

    OrderedScan(int count, Calculate calculate)
        : count_(count > 0 ? count : 0), calculate_(std::move(calculate)), results_(count_), state_(count_, kPending)
    {
        const int threads = std::min(ScanThreads(), count_);
        if (threads <= 1)
            return;
        const double deadline = CalculationDeadline();
        workers_.reserve(threads);
        for (int t = 0; t < threads; ++t)
            workers_.emplace_back([this, deadline] { Work(deadline); });
    }

    ~OrderedScan()
    {
        StopAfter(-1);
        for (std::thread& w : workers_)
            w.join();
    }

    OrderedScan(const OrderedScan&) = delete;
    OrderedScan& operator=(const OrderedScan&) = delete;

    // The result of item i, once calculated; nullptr when it was not. New
    // items must be asked for in ascending order; an item asked for before
    // is not calculated again.
    const Result* Get(int i)
    {
        if (i < 0 || i >= count_)
            return nullptr;
        if (workers_.empty()) {
            if (state_[i] == kPending)
                state_[i] = calculate_(i, results_[i]) ? kDone : kSkipped;
        } else {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return state_[i] != kPending; });
            if (failure_)
                std::rethrow_exception(failure_);
        }
        return state_[i] == kDone ? &results_[i] : nullptr;
    }

    // Items after `last` are no longer needed: none is begun and those
    // under way are abandoned.
    void StopAfter(int last)
    {
        int needed = lastNeeded_.load();
        while (last < needed && !lastNeeded_.compare_exchange_weak(needed, last)) {
        }
    }

private:
    enum State : char { kPending, kDone, kSkipped };

    void Work(double deadline)
    {
        FloatingPointScope floatingPoint;
        SetCalculationDeadline(deadline);
        for (;;) {
            const int i = next_.fetch_add(1);
            if (i >= count_)
                return;
            State state = kSkipped;
            if (i <= lastNeeded_.load()) {
                try {
                    AbandonScope abandon(lastNeeded_, i);
                    state = calculate_(i, results_[i]) ? kDone : kSkipped;
                } catch (...) {
                    std::lock_guard lock(mutex_);
                    if (!failure_)
                        failure_ = std::current_exception();
                }
            }
            {
                std::lock_guard lock(mutex_);
                state_[i] = state;
            }
            ready_.notify_all();
        }
    }

    const int count_;
    const Calculate calculate_;
    std::vector<Result> results_;
    std::vector<State> state_;
    std::atomic<int> next_{0};
    std::atomic<int> lastNeeded_{std::numeric_limits<int>::max()};
    std::mutex mutex_;
    std::condition_variable ready_;
    std::exception_ptr failure_;
    std::vector<std::thread> workers_;
};

}  // namespace coilab
