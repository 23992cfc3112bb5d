// The unit's sound in the Orvex ZH program: from the sound power of the fan
// just rated (the Plafo fan sound estimate, plafo/calc/FanSound.h) the
// spectra at the unit's connections of that fan's air side, and from the
// latest results of both sides the sound radiated by the casing.
//
// The results live in one program-wide store of 22 spectra (Spectra()). A
// rating overwrites the arrays of its own side and the casing arrays; the
// other side keeps its last result, so the casing combines both fans.
#pragma once

#include "series/plafo/calc/FanSound.h"

#include <QString>

#include <array>
#include <optional>

namespace zh {

// Eight octave bands (63 .. 8000 Hz) and, in element 8, their energy total.
using SoundSpectrum = std::array<float, 9>;
inline constexpr int kSpectrumTotal = 8;

// The air side of the fan being rated (FluxVentilo).
inline constexpr char kSupplySide[] = "PULSION";
inline constexpr char kExtractSide[] = "EXTRACTION";

struct SpectraStore {
    // Connections: 1 through the unit ((Lw − 3)·F, fresh or extract air),
    // 2 direct (Lw, supply or exhaust air); each with its A-weighted partner.
    SoundSpectrum LwPulsion1{}, LwPulsion2{}, LwExtraction1{}, LwExtraction2{};
    SoundSpectrum LwPulsion1A{}, LwPulsion2A{}, LwExtraction1A{}, LwExtraction2A{};
    // The fans' sound power.
    SoundSpectrum LwPulsionFan{}, LwExtractionFan{}, LwPulsionFanA{}, LwExtractionFanA{};
    // Casing sound pressure in the test room per side and of both sides.
    SoundSpectrum LpPulsionCaisson{}, LpExtractionCaisson{}, LpPulsionCaissonA{}, LpExtractionCaissonA{};
    SoundSpectrum LpCaisson{}, LpCaissonA{};
    // The corrected casing sound pressure and the sound power derived from it.
    SoundSpectrum LpCaissonCorr{}, LpCaissonCorrA{}, LwCaisson{}, LwCaissonA{};
};

// The program's store (zero at start, never reset) and the side now rated.
SpectraStore& Spectra();
QString& FluxVentilo();

// Sets element 8 to the energy total of elements 0..7.
void Total(SoundSpectrum& s);

// The fan's sound power per band as the window shows it (texts with one
// decimal); a band whose text is no number counts 0.
std::array<float, 8> BandLevels(const std::array<QString, 8>& texts);

// Computes the arrays of side `monFlux` ("PULSION" or "EXTRACTION"; any
// other text computes no side) from the fan's sound power `L`, then the
// casing arrays from both sides. `z` is the test room's level difference
// between sound power and sound pressure. A fan with no sound power (none:
// its sound could not be estimated) leaves its side at zero, so no spectrum
// of an earlier fan is shown or printed for it.
void SoundLevelCalculation(SpectraStore& store, const QString& monFlux, const std::optional<std::array<float, 8>>& L,
                           float z);

// The sound step after a rating: the fan's sound (as the Plafo estimate
// gave it; not computed when its fan type has no usable sound data) into
// the store for side `monFlux`.
void RateSound(SpectraStore& store, const QString& monFlux, const plafo::FanSound& sound, float z);

// The two connection spectra of a side and their A-weighted partners, as
// the fan window's sound panel shows them.
struct SideSpectra {
    const SoundSpectrum* first = nullptr;   // fresh air / extract air
    const SoundSpectrum* second = nullptr;  // supply air / exhaust air
    const SoundSpectrum* firstA = nullptr;
    const SoundSpectrum* secondA = nullptr;
    const char* firstKey = nullptr;  // the air streams' translation keys
    const char* secondKey = nullptr;
};
std::optional<SideSpectra> SideOf(const SpectraStore& store, const QString& monFlux);

// A row of the sound panel: eight band texts and the A-weighted total, "-"
// throughout when every band is 0.
struct PanelRow {
    std::array<QString, 8> bands;
    QString total;
};
PanelRow PanelRowOf(const SoundSpectrum& linear, const SoundSpectrum& weighted);

}  // namespace zh
