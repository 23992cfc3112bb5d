// libFuzzer entry point of the laboratory-table reader's harness.
#include "LabTablesFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    labfuzz::RunInput(data, size);
    return 0;
}
