// The library frame: texts handed out, time-limit slots, floating-point
// environment of the exports.
#include "Coilab.h"
#include "core/Frame.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>

// Inside the library's namespace, unqualified names are the C++ API and
// ::Name is the C export of the same name.
namespace coilab {
namespace {

void* FailingAllocator(std::size_t, std::size_t)
{
    return nullptr;
}

struct AllocatorFailure {
    AllocatorFailure() { SetAllocatorForTesting(FailingAllocator); }
    ~AllocatorFailure() { SetAllocatorForTesting(nullptr); }
};

TEST(CoilFrame, VersionIsAZeroFilledLibraryText)
{
    char* text = nullptr;
    Version(&text);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "1.3.66");
    for (std::size_t i = std::strlen("1.3.66"); i < kTextSize; ++i)
        ASSERT_EQ(text[i], '\0') << "byte " << i;
    CoilabFree(text);
}

TEST(CoilFrame, VersionWithoutMemoryLeavesTheCallersPointer)
{
    char marker = 'x';
    char* text = &marker;
    {
        AllocatorFailure failure;
        Version(&text);
    }
    EXPECT_EQ(text, &marker);
    Version(nullptr);  // no place to store the text: nothing happens
}

TEST(CoilFrame, MakeTextKeepsTheTextSize)
{
    const std::string longest(kTextSize - 1, 'a');
    char* text = MakeText(longest);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::strlen(text), kTextSize - 1);
    FreeText(text);
    EXPECT_EQ(MakeText(std::string(kTextSize, 'a')), nullptr);
    CoilabFree(nullptr);
}

// ---- Time-limit slots ----------------------------------------------------

std::int64_t g_now = 0;
std::int64_t TestClock()
{
    return g_now;
}

class CoilTimeLimit : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_now = 1000;
        SetClockForTesting(TestClock);
        SetTimeout(kCalculationSlot, 0);
        SetTimeout(kRecoverySlot, 0);
    }
    void TearDown() override
    {
        SetTimeout(kCalculationSlot, 0);
        SetTimeout(kRecoverySlot, 0);
        SetClockForTesting(nullptr);
    }
};

TEST_F(CoilTimeLimit, ExpiresOneMillisecondAfterTheDeadline)
{
    SetTimeout(kCalculationSlot, 100);
    EXPECT_EQ(*GetTimeoutSlot(kCalculationSlot), 1100.0);
    g_now = 1099;
    EXPECT_FALSE(IsTimeoutExpired(kCalculationSlot));
    g_now = 1100;
    EXPECT_FALSE(IsTimeoutExpired(kCalculationSlot)) << "the very tick of the deadline";
    g_now = 1101;
    EXPECT_TRUE(IsTimeoutExpired(kCalculationSlot));
    EXPECT_FALSE(IsTimeoutExpired(kRecoverySlot)) << "the other slot is not armed";
}

TEST_F(CoilTimeLimit, NoLimitForZeroNegativeOrNaN)
{
    for (double limit : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        SetTimeout(kCalculationSlot, 100);
        SetTimeout(kCalculationSlot, limit);
        EXPECT_EQ(*GetTimeoutSlot(kCalculationSlot), 0.0) << limit;
        g_now += 1000000;
        EXPECT_FALSE(IsTimeoutExpired(kCalculationSlot)) << limit;
    }
}

TEST_F(CoilTimeLimit, UnknownSlotsAreIgnored)
{
    for (int slot : {0, 3, -1}) {
        EXPECT_EQ(GetTimeoutSlot(slot), nullptr);
        SetTimeout(slot, 1);
        g_now += 10;
        EXPECT_FALSE(IsTimeoutExpired(slot));
    }
    EXPECT_EQ(*GetTimeoutSlot(kCalculationSlot), 0.0);
    EXPECT_EQ(*GetTimeoutSlot(kRecoverySlot), 0.0);
}

TEST_F(CoilTimeLimit, SlotsAreSeparateAndReArmingOverwrites)
{
    SetTimeout(kRecoverySlot, 50);
    SetTimeout(kCalculationSlot, 10);
    g_now = 1020;
    EXPECT_TRUE(IsTimeoutExpired(kCalculationSlot));
    EXPECT_FALSE(IsTimeoutExpired(kRecoverySlot));
    SetTimeout(kCalculationSlot, 10);  // a nested calculation re-arms slot 1
    EXPECT_FALSE(IsTimeoutExpired(kCalculationSlot));
    EXPECT_EQ(*GetTimeoutSlot(kCalculationSlot), 1030.0);
}

TEST_F(CoilTimeLimit, SlotsBelongToTheCallingThread)
{
    SetTimeout(kCalculationSlot, 10);
    g_now = 2000;
    bool otherExpired = true;
    double otherDeadline = -1;
    std::thread([&] {
        otherExpired = IsTimeoutExpired(kCalculationSlot);
        otherDeadline = *GetTimeoutSlot(kCalculationSlot);
    }).join();
    EXPECT_FALSE(otherExpired);
    EXPECT_EQ(otherDeadline, 0.0);
    EXPECT_TRUE(IsTimeoutExpired(kCalculationSlot));
}

TEST(CoilFrame, TheSystemClockIsMonotonicMilliseconds)
{
    SetClockForTesting(nullptr);
    const std::int64_t before = NowMilliseconds();
    SetTimeout(kCalculationSlot, 1);
    EXPECT_FALSE(IsTimeoutExpired(kRecoverySlot));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(NowMilliseconds(), before + 5);
    EXPECT_TRUE(IsTimeoutExpired(kCalculationSlot));
    SetTimeout(kCalculationSlot, 0);
}

// ---- Floating-point environment ------------------------------------------

// Enables traps and an odd rounding mode like a caller might have them, and
// restores the default afterwards.
class CoilFloatingPoint : public ::testing::Test {
protected:
    static constexpr int kTraps = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

    void SetUp() override
    {
        std::feclearexcept(FE_ALL_EXCEPT);
        std::fesetround(FE_UPWARD);
        feenableexcept(kTraps);
    }
    void TearDown() override
    {
        fedisableexcept(FE_ALL_EXCEPT);
        std::fesetround(FE_TONEAREST);
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    void ExpectCallerEnvironment()
    {
        EXPECT_EQ(fegetexcept(), kTraps);
        EXPECT_EQ(std::fegetround(), FE_UPWARD);
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    }
};

TEST_F(CoilFloatingPoint, ScopeRunsNonTrappingAndRestoresTheCaller)
{
    {
        FloatingPointScope scope;
        EXPECT_EQ(fegetexcept(), 0);
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
        volatile double zero = 0.0;
        volatile double inf = 1.0 / zero;             // would trap with the caller's mask
        volatile double nan = zero / zero;
        EXPECT_TRUE(std::isinf(inf));
        EXPECT_TRUE(std::isnan(nan));
    }
    ExpectCallerEnvironment();
}

TEST_F(CoilFloatingPoint, ExportsGiveBackTheCallersEnvironmentAlsoOnFailure)
{
    const int result = RunExport(-7, []() -> int {
        volatile double zero = 0.0;
        volatile double inf = 1.0 / zero;
        (void)inf;
        throw std::runtime_error("no C++ exception leaves an export");
    });
    EXPECT_EQ(result, -7);
    ExpectCallerEnvironment();

    EXPECT_EQ(::PressureAMSL(0.0), 101325.0);
    EXPECT_EQ(::PressureAMSL(-1000.0), 1022.0);
    char* code = ::GetCoilCode(2, 1, 1, 0, 0, 3, 0, 0.0, 500, 4, 1000, 10, 0, "1 1/4", 1);
    EXPECT_NE(code, nullptr);
    CoilabFree(code);
    ExpectCallerEnvironment();
}

}  // namespace
}  // namespace coilab
