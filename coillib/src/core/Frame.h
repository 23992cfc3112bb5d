// What every part of the coil library shares: the texts it hands out, the two
// time-limit slots, and the floating-point environment of an export.
#pragma once

#include <atomic>
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace coilab {

// ---- Library texts -------------------------------------------------------

// Size of every text buffer the library hands out.
inline constexpr std::size_t kTextSize = 500;

// A new zero-filled kTextSize-byte buffer, or nullptr when none can be
// allocated. The caller releases it with FreeText (CoilabFree in C).
char* AllocateText();

// A new library text holding `text`; nullptr when the text does not fit
// (kTextSize - 1 characters at most) or no buffer can be allocated.
char* MakeText(std::string_view text);

void FreeText(void* text);

// Gives a library text to the caller through `target`, or releases it when
// the caller takes none.
void GiveText(char* text, char** target);

// Makes a library text and gives it to the caller (GiveText); false when no
// buffer can be allocated, and `target` is then left as it was.
bool HandOutText(std::string_view text, char** target);

// The text in a caller's kTextSize-byte buffer: up to its terminator, at most
// kTextSize - 1 characters; empty for a null buffer.
std::string ReadTextBuffer(const char* buffer);

// Copies `text` into a caller's kTextSize-byte buffer, cut to kTextSize - 1
// characters and terminated; a null buffer is skipped.
void WriteTextBuffer(std::string_view text, char* buffer);

// A text the caller passes; a null pointer reads as an empty text.
inline std::string_view CallerText(const char* text)
{
    return text ? std::string_view(text) : std::string_view();
}

// Zero-filled heap memory of `size` bytes from the allocator of the library
// texts (released with FreeText); nullptr on failure.
void* AllocateZeroed(std::size_t size);

// Tests replace the allocator to see how callers handle a failure; nullptr
// restores the C run-time's calloc.
using Allocator = void* (*)(std::size_t count, std::size_t size);
void SetAllocatorForTesting(Allocator allocator);

// ---- The caller's variables ----------------------------------------------

// Writes `value` to a caller's variable; a null variable is skipped.
template <class T>
void Store(T* target, T value)
{
    if (target)
        *target = value;
}

// A caller's variable, or `fallback` when it is null.
template <class T>
T ReadOr(const T* value, T fallback)
{
    return value ? *value : fallback;
}

// ---- Version -------------------------------------------------------------

inline constexpr std::string_view kVersion = "1.3.66";

// ---- Time-limit slots ----------------------------------------------------

// Slot 1 bounds one coil calculation, slot 2 the run-around recovery. Each
// holds a deadline in milliseconds of a monotonic clock, or 0 when unarmed.
// The slots belong to the calling thread: a calculation on another thread
// neither sees nor re-arms them.
inline constexpr int kCalculationSlot = 1;
inline constexpr int kRecoverySlot = 2;

// The deadline variable of slot 1 or 2; nullptr for any other slot.
double* GetTimeoutSlot(int slot);

// Arms `slot` with a deadline `limitMs` milliseconds from now; a limit of 0
// or less (or not a number) disarms it. Unknown slots are ignored.
void SetTimeout(int slot, double limitMs);

// True when `slot` is armed and the clock has passed its deadline (false at
// the very millisecond of the deadline, true one millisecond later). False
// for an unknown or unarmed slot.
bool IsTimeoutExpired(int slot);

// The deadline of slot 1 as SetTimeout armed it (0 when unarmed), and the
// same deadline given to another thread's slot 1, for the helper threads of
// a search that runs under the deadline of its call.
double CalculationDeadline();
void SetCalculationDeadline(double deadline);

// A calculation that a helper thread runs for a search that may stop
// needing it: while the scope lives, slot 1 of the thread reads as expired
// once `lastNeeded` falls below `item`, so that the calculation ends at its
// next time-limit test and the thread moves on.
class AbandonScope {
public:
    AbandonScope(const std::atomic<int>& lastNeeded, int item);
    ~AbandonScope();
    AbandonScope(const AbandonScope&) = delete;
    AbandonScope& operator=(const AbandonScope&) = delete;
};

// The clock in whole milliseconds. Tests inject their own; nullptr restores
// the monotonic system clock.
using MillisecondClock = std::int64_t (*)();
std::int64_t NowMilliseconds();
void SetClockForTesting(MillisecondClock clock);

// ---- Floating-point environment ------------------------------------------

// Runs its scope with non-trapping IEEE arithmetic: every floating-point
// exception masked, status flags clear, rounding to nearest, so that a
// division by zero gives an infinity and an invalid operation a NaN. The
// caller's whole environment (mask, flags, rounding) is restored on leaving.
class FloatingPointScope {
public:
    FloatingPointScope();
    ~FloatingPointScope();
    FloatingPointScope(const FloatingPointScope&) = delete;
    FloatingPointScope& operator=(const FloatingPointScope&) = delete;

private:
    std::fenv_t saved_;
};

// The body of a C export: runs `body` in a FloatingPointScope and turns any
// C++ exception into `onFailure`, so that none crosses the C boundary.
template <class Result, class Body>
Result RunExport(Result onFailure, Body&& body) noexcept
{
    try {
        FloatingPointScope scope;
        return body();
    } catch (...) {
        return onFailure;
    }
}

template <class Body>
void RunExport(Body&& body) noexcept
{
    try {
        FloatingPointScope scope;
        body();
    } catch (...) {
    }
}

}  // namespace coilab
