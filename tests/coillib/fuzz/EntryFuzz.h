// The fuzz harness of the calculation entries: one input of bytes becomes
// one call of an entry (DLLv3, DLLv4, DLLv5, DLLv10, DLLvBase, FA_DLLv5,
// VBA_DLLv5, CoilProject or the circuit rules) on one of a few coils, with
// any of its inputs replaced by values read from the bytes, with input
// checking on or off. A broken promise aborts: a call that runs past its
// time limit (plus a margin for the slowest machine), a text not handed
// out as a library text. Crashes, reads out of bounds, undefined behaviour
// and leaks are the sanitizers' to report.
#pragma once

#include <cstddef>
#include <cstdint>

namespace coilab::fuzz {

// Time a call may take beyond its time limit before it counts as a hang.
inline constexpr double kMarginMs = 1500;

void RunInput(const std::uint8_t* data, std::size_t size);

}  // namespace coilab::fuzz
