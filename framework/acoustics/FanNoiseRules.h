// Rules of the fan sound estimate that every program's fans share: the
// octave band of the blade-passing tone and the off-peak term with its
// weight (a fan running away from its best efficiency is louder).
#pragma once

#include <array>

namespace acoustics {

// Per octave band, 63 Hz .. 8 kHz: the A-weighting added to a linear level,
// and the correction from a fan's sound power to the sound pressure its
// casing gives in the test room (dB).
inline constexpr std::array<float, 8> kAWeighting = {-26.2f, -16.1f, -8.6f, -3.2f, 0, 1.2f, 1.0f, -1.1f};
inline constexpr std::array<float, 8> kCasingCorrection = {-8, -7, -1.5f, 3, 1.5f, 4.9f, 2.5f, 3.5f};

// Octave band index 0..7 (63 Hz .. 8 kHz) of the blade-passing tone of
// frequency `frequencyHz` (blades × speed / 60): a band holds its lower
// limit (95, 185, 375, 750, 1500, 3000, 6000 Hz).
int BladeToneBand(double frequencyHz);

// The off-peak term in dB from the ratio of the efficiency at the working
// point to the fan's best efficiency: 18 dB below 0.42, falling linearly to
// 0 at 0.92.
float OffPeakTerm(float ratio);

// The weight of the off-peak term from the flow-pressure level b: 0 below
// -10, rising linearly to 1 at 30.
float OffPeakWeight(float b);

}  // namespace acoustics
