// Replays the committed corpus of the calculation entries' fuzz harness
// (corpus.txt: one input per line in hexadecimal, '#' starts a comment)
// through the same harness body, without libFuzzer.
#include "EntryFuzz.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::vector<std::uint8_t>> Corpus()
{
    std::vector<std::vector<std::uint8_t>> inputs;
    std::ifstream file(COILAB_FUZZ_CORPUS);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i + 1 < line.size(); i += 2)
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
        inputs.push_back(std::move(bytes));
    }
    return inputs;
}

TEST(CoilEntryFuzz, CorpusReplays)
{
    const auto inputs = Corpus();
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
