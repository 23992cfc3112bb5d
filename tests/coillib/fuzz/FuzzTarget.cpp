// libFuzzer entry point of the exports' harness. COILAB_FUZZ_ENTRY names
// one entry (its number or its name, as EntryName gives it) to fuzz that
// entry alone; without it the first byte of an input picks the entry.
#include "EntryFuzz.h"

#include <cstdlib>
#include <cstring>

namespace {

int ForcedEntry()
{
    const char* named = std::getenv("COILAB_FUZZ_ENTRY");
    if (named == nullptr || *named == '\0')
        return -1;
    for (int e = 0; e < coilab::fuzz::EntryCount(); ++e) {
        if (std::strcmp(named, coilab::fuzz::EntryName(e)) == 0)
            return e;
    }
    return std::atoi(named);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const int forced = ForcedEntry();
    coilab::fuzz::RunInput(data, size, forced);
    return 0;
}
