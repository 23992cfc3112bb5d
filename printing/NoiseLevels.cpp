#include "printing/NoiseLevels.h"

#include "framework/numbers/Numbers.h"

#include <cmath>

namespace printing::noise {

namespace {

// Per band, 63 to 8000 Hz: the transfer T = a · S + b from the fans' summed
// sound S to the casing, the A-weighting w and the correction c of the room.
struct Band {
    float a, b, w, c;
};
constexpr std::array<Band, Bands> kBands = {{
    {1.0f, 0.0f, -26.2f, 8.0f},
    {0.98f, -2.74f, -16.1f, 7.0f},
    {0.9014f, -1.94f, -8.6f, 1.5f},
    {0.9629f, -10.5f, -3.2f, -3.0f},
    {1.056f, -20.28f, 0.0f, -1.5f},
    {0.968f, -21.95f, 1.2f, -4.9f},
    {0.968f, -21.95f, 1.0f, -2.5f},
    {0.968f, -21.95f, -1.1f, -3.5f},
}};

float AtLeastZero(float level) { return level < 0 ? 0.0f : level; }

// The total of the bands when every band is known.
std::optional<float> Total(const BandLevels& levels)
{
    std::array<float, Bands> known{};
    for (size_t i = 0; i < Bands; ++i) {
        if (!levels[i])
            return std::nullopt;
        known[i] = *levels[i];
    }
    return EnergySum(known);
}

}  // namespace

float EnergySum(std::span<const float> levels)
{
    double sum = 0;
    for (const float level : levels)
        sum += std::pow(10.0, level / 10.0);
    return num::AsSingle(10.0 * std::log10(sum));
}

Levels LevelsOf(const BandLevels& supply, const BandLevels& exhaust, std::optional<float> z)
{
    Levels out;
    if (!z)
        return out;
    for (size_t i = 0; i < Bands; ++i) {
        if (!supply[i] || !exhaust[i])
            continue;
        const Band& band = kBands[i];
        const float s = EnergySum(std::array{*supply[i], *exhaust[i]});
        const float t = AtLeastZero(band.a * s + band.b);
        const float u = AtLeastZero(t - band.w + 3.0f + *z + band.c);
        out.unweighted[i] = u;
        out.weighted[i] = AtLeastZero(u + band.w);
    }
    out.unweightedTotal = Total(out.unweighted);
    out.weightedTotal = Total(out.weighted);
    return out;
}

}  // namespace printing::noise
