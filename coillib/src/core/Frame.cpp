#include "core/Frame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace coilab {

namespace {

Allocator g_allocator = nullptr;
MillisecondClock g_clock = nullptr;

thread_local double t_calculationDeadline = 0.0;
thread_local double t_recoveryDeadline = 0.0;
// Set by an AbandonScope: the item this thread calculates and the last
// item its search still needs.
thread_local const std::atomic<int>* t_lastNeeded = nullptr;
thread_local int t_item = 0;

std::int64_t SteadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// ---- Library texts -------------------------------------------------------

void* AllocateZeroed(std::size_t size)
{
    if (size == 0)
        size = 1;
    return g_allocator ? g_allocator(1, size) : std::calloc(1, size);
}

char* AllocateText()
{
    return static_cast<char*>(AllocateZeroed(kTextSize));
}

char* MakeText(std::string_view text)
{
    if (text.size() >= kTextSize)
        return nullptr;
    char* buffer = AllocateText();
    if (buffer != nullptr && !text.empty())
        std::memcpy(buffer, text.data(), text.size());
    return buffer;
}

void FreeText(void* text)
{
    std::free(text);
}

void GiveText(char* text, char** target)
{
    if (target != nullptr)
        *target = text;
    else
        FreeText(text);
}

bool HandOutText(std::string_view text, char** target)
{
    char* buffer = MakeText(text);
    if (buffer == nullptr)
        return false;
    GiveText(buffer, target);
    return true;
}

std::string ReadTextBuffer(const char* buffer)
{
    return buffer ? std::string(buffer, strnlen(buffer, kTextSize - 1)) : std::string();
}

void WriteTextBuffer(std::string_view text, char* buffer)
{
    if (buffer == nullptr)
        return;
    const std::size_t n = std::min(text.size(), kTextSize - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

void SetAllocatorForTesting(Allocator allocator)
{
    g_allocator = allocator;
}

// ---- Time-limit slots ----------------------------------------------------

std::int64_t NowMilliseconds()
{
    return g_clock ? g_clock() : SteadyMilliseconds();
}

void SetClockForTesting(MillisecondClock clock)
{
    g_clock = clock;
}

double* GetTimeoutSlot(int slot)
{
    switch (slot) {
    case kCalculationSlot:
        return &t_calculationDeadline;
    case kRecoverySlot:
        return &t_recoveryDeadline;
    default:
        return nullptr;
    }
}

void SetTimeout(int slot, double limitMs)
{
    double* deadline = GetTimeoutSlot(slot);
    if (deadline == nullptr)
        return;
    if (!(limitMs > 0.0)) {
        *deadline = 0.0;
        return;
    }
    *deadline = static_cast<double>(NowMilliseconds()) + limitMs;
}

double CalculationDeadline()
{
    return t_calculationDeadline;
}

void SetCalculationDeadline(double deadline)
{
    t_calculationDeadline = deadline;
}

AbandonScope::AbandonScope(const std::atomic<int>& lastNeeded, int item)
{
    t_lastNeeded = &lastNeeded;
    t_item = item;
}

AbandonScope::~AbandonScope()
{
    t_lastNeeded = nullptr;
}

bool IsTimeoutExpired(int slot)
{
    if (slot == kCalculationSlot && t_lastNeeded != nullptr
        && t_lastNeeded->load(std::memory_order_relaxed) < t_item)
        return true;
    const double* deadline = GetTimeoutSlot(slot);
    if (deadline == nullptr || *deadline == 0.0)
        return false;
    return static_cast<double>(NowMilliseconds()) > *deadline;
}

// ---- Floating-point environment ------------------------------------------

FloatingPointScope::FloatingPointScope()
{
    std::fegetenv(&saved_);
    // The default environment masks every exception (denormal operand
    // included on x86), clears the flags and rounds to nearest.
    std::fesetenv(FE_DFL_ENV);
}

FloatingPointScope::~FloatingPointScope()
{
    std::fesetenv(&saved_);
}

}  // namespace coilab
