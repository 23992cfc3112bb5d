// The framed sound block of the catalogue programs and the Orvex ZH
// program: the sound power per octave band of the four duct openings and
// a fifth source with their A-weighted totals, and the A-weighted sound
// pressure in the user's test room with the room's data.
#pragma once

#include "printing/Impressions.h"

#include <array>

class TDM1;

namespace printing {

// Eight octave bands (63 Hz .. 8 kHz), then the total.
using SoundSpectrum = std::array<float, 9>;

struct SoundLevels {
    std::array<SoundSpectrum, 5> L{};  // sound power, dB, rows 1 to 5
    std::array<SoundSpectrum, 5> A{};  // the same A-weighted; [8] the total, dBA
    SoundSpectrum P{};                 // sound pressure in the room; [8] its total, dBA
};

// The block from line `start`; an opening (rows 1 to 4) whose eight bands
// are all 0 prints "-" in its bands and total. Next line start + 104.
void PrintSoundLevelPDF(TFrm_Impressions& form, TDM1& dm, const SoundLevels& levels, int start);

}  // namespace printing
