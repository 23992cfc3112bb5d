// Replays the committed corpus of the calculation entries' fuzz harness
// (corpus.txt: one input per line in hexadecimal, '#' starts a comment)
// through the same harness body, without libFuzzer.
#include "EntryFuzz.h"

#include "tests/support/HexCorpus.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CoilEntryFuzz, CorpusReplays)
{
    const auto inputs = testenv::ReadHexCorpus(COILAB_FUZZ_CORPUS);
    ASSERT_GE(inputs.size(), 20u);
    for (const auto& input : inputs)
        coilab::fuzz::RunInput(input.data(), input.size());
}

TEST(CoilEntryFuzz, EmptyAndShortInputs)
{
    coilab::fuzz::RunInput(nullptr, 0);
    for (std::uint8_t entry = 0; entry < 16; ++entry) {
        const std::uint8_t input[] = {entry, entry, 0, 10};
        coilab::fuzz::RunInput(input, sizeof input);
    }
}

}  // namespace
