// Replays the committed corpus of the laboratory-table reader's fuzz harness
// (corpus.txt: one input per line in hexadecimal, '#' starts a comment)
// through the same harness body, without libFuzzer.
#include "LabTablesFuzz.h"

#include "tests/support/HexCorpus.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LabTablesFuzz, CorpusReplays)
{
    const auto inputs = testenv::ReadHexCorpus(LABFUZZ_CORPUS);
    ASSERT_GE(inputs.size(), 6u);
    for (const auto& input : inputs)
        labfuzz::RunInput(input.data(), input.size());
}

TEST(LabTablesFuzz, EmptyAndShortInputs)
{
    labfuzz::RunInput(nullptr, 0);
    for (std::uint8_t n = 0; n < 40; ++n) {
        const std::vector<std::uint8_t> input(n, n);
        labfuzz::RunInput(input.data(), input.size());
    }
}

}  // namespace
