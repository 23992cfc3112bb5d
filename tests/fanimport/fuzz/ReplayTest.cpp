// Replays the committed corpus of the laboratory-table reader's fuzz harness
// (corpus.txt: one input per line in hexadecimal, '#' starts a comment)
// through the same harness body, without libFuzzer.
#include "LabTablesFuzz.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::vector<std::uint8_t>> Corpus()
{
    std::vector<std::vector<std::uint8_t>> inputs;
    std::ifstream file(LABFUZZ_CORPUS);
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

TEST(LabTablesFuzz, CorpusReplays)
{
    const auto inputs = Corpus();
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
