// The sound pressure of the unit in the test room, per octave band and in
// total, from the A-weighted sound of its two fans per band (63 to
// 8000 Hz): the bands of both fans add up energetically, a fixed transfer
// per band turns their sum into the level at the unit's casing, and the
// room term z, 3 dB and a fixed correction per band give the unweighted
// level; the A-weighting gives the weighted one. A level that comes out
// negative counts as 0 dB. Levels are single precision.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace printing::noise {

inline constexpr size_t Bands = 8;
using BandLevels = std::array<std::optional<float>, Bands>;

// 10 · log10 of the sum of 10^(level / 10).
float EnergySum(std::span<const float> levels);

struct Levels {
    BandLevels unweighted, weighted;                     // dBL, dBA
    std::optional<float> unweightedTotal, weightedTotal;
};

// The levels for the fans' bands and the room term z (dB). A band is known
// when both fans' sound of that band is; a total when every band is; none
// at all without z.
Levels LevelsOf(const BandLevels& supply, const BandLevels& exhaust, std::optional<float> z);

}  // namespace printing::noise
