#include "framework/platform/Threads.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>

using namespace platform;

namespace {

cpu_set_t Affinity()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    EXPECT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    return set;
}

// Runs `body` with the calling thread limited to `set`, then gives the
// thread its processors back.
template <class Body>
void WithAffinity(const cpu_set_t& set, Body body)
{
    const cpu_set_t before = Affinity();
    ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
    body();
    sched_setaffinity(0, sizeof before, &before);
}

struct Started {
    int firstProcessor = -1;
    cpu_set_t allowed{};
};

// The caller stays busy until the thread has begun, as a program's main
// thread does: a thread left on the caller's processor would begin there,
// once the caller is preempted.
Started RunBeside()
{
    Started seen;
    std::atomic<bool> begun = false;
    std::thread thread = StartBeside([&seen, &begun] {
        seen.firstProcessor = sched_getcpu();
        seen.allowed = Affinity();
        begun = true;
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!begun && std::chrono::steady_clock::now() < until) {
    }
    thread.join();
    return seen;
}

}  // namespace

TEST(StartBeside, BeginsBesideTheCallerAndThenMayRunWhereTheCallerMay)
{
    const cpu_set_t all = Affinity();
    if (CPU_COUNT(&all) < 2)
        GTEST_SKIP() << "one processor";
    // Two processors: the thread must begin on the one the caller is not on.
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, found = 0; cpu < CPU_SETSIZE && found < 2; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &two);
            ++found;
        }
    WithAffinity(two, [&] {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int before = sched_getcpu();
            const Started seen = RunBeside();
            if (sched_getcpu() != before)
                continue;  // the caller moved meanwhile: nothing to compare
            EXPECT_NE(seen.firstProcessor, before);
            EXPECT_TRUE(CPU_EQUAL(&seen.allowed, &two)) << "the thread keeps a narrower set than its caller's";
            return;
        }
        GTEST_SKIP() << "the caller kept moving";
    });
}

TEST(StartBeside, RunsOnTheCallersOnlyProcessor)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    WithAffinity(one, [&] {
        const Started seen = RunBeside();
        EXPECT_TRUE(CPU_ISSET(seen.firstProcessor, &one));
        EXPECT_TRUE(CPU_EQUAL(&seen.allowed, &one));
    });
}
