// The fuzz harness of the library's exports. One input of bytes becomes one
// call of an entry: a calculation entry (DLLv3 to DLLv10, DLLvBase,
// FA_DLLv5, VBA_DLLv5, OO_DLLv5, the rating drivers, CoilProject and
// NewCoilProject, the circuit rules) on one of a few coils, with
// any of its inputs replaced by values read from the bytes, with input
// checking on or off; or one of the exports beside them (ServicesFuzz.cpp).
// A broken promise aborts: a call that runs past its
// time limit (plus a margin for the slowest machine), a text not handed
// out as a library text. Crashes, reads out of bounds, undefined behaviour
// and leaks are the sanitizers' to report.
#pragma once

#include "FuzzInput.h"

#include <cstddef>
#include <cstdint>

namespace coilab::fuzz {

// Time a call may take beyond its time limit before it counts as a hang.
inline constexpr double kMarginMs = 1500;

// The entries a harness input calls: the first byte picks one, unless a
// run names the one it fuzzes (the libFuzzer target reads
// COILAB_FUZZ_ENTRY).
int EntryCount();
const char* EntryName(int entry);

// One input. `entry` 0 or more calls that entry whatever the first byte.
void RunInput(const std::uint8_t* data, std::size_t size, int entry = -1);

// The entries beside the calculation (ServicesFuzz.cpp), in their order
// after the calculation entries; each reads its inputs from `r` and
// returns the time limit the call had (ms, 0 for none).
enum ServiceEntry {
    kServiceTexts,
    kServiceCoilCode,
    kServiceAvailability,
    kServiceDimensions,
    kServicePrice,
    kServiceFluids,
    kServiceRecovery,
    kServiceRecoveryGroup,
    kServiceEntries
};
double CallService(int which, Reader& r);

// A library text: NUL-terminated within its 500 bytes, else the harness
// aborts. Releases it and clears the caller's pointer.
void ExpectLibraryText(char*& text);

}  // namespace coilab::fuzz
