/*
 * Stateless threshold and straight-line rules that turn a tone's frequency into a band index, and
 * an efficiency ratio or a level into a term or weight.
 */
#include "framework/acoustics/FanNoiseRules.h"

#include <array>
#include <cstddef>

namespace acoustics {

namespace {

constexpr std::array<double, 7> kToneFrom = {95, 185, 375, 750, 1500, 3000, 6000};

}  // namespace

int BladeToneBand(double frequencyHz)
{
    int band = 0;
    // The last limit reached wins: 400 Hz passes 95, 185 and 375, giving 3.
    for (std::size_t k = 0; k < kToneFrom.size(); ++k)
        if (frequencyHz >= kToneFrom[k])
            band = static_cast<int>(k) + 1;
    return band;
}

float OffPeakTerm(float ratio)
{
    if (ratio < 0.42f)
        return 18;
    if (ratio < 0.92f)
        return 33.12f - 36 * ratio;
    return 0;
}

float OffPeakWeight(float b)
{
    if (b < -10)
        return 0;
    if (b < 30)
        return 0.025f * b + 0.25f;
    return 1;
}

}  // namespace acoustics
