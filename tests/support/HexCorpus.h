// The committed corpus of a fuzz harness: a text file with one input per
// line in hexadecimal, '#' starting a comment line. Header only, so that a
// replay test without the Qt support library (the coil library's) can use it.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace testenv {

inline std::vector<std::vector<std::uint8_t>> ReadHexCorpus(const char* path)
{
    std::vector<std::vector<std::uint8_t>> inputs;
    std::ifstream file(path);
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

}  // namespace testenv
