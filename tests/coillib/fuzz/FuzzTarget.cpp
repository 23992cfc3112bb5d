// libFuzzer entry point of the calculation entries' harness.
#include "EntryFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    coilab::fuzz::RunInput(data, size);
    return 0;
}
