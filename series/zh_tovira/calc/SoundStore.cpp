/*
 * Turns a fan's sound power per band into the spectra at the unit's connections and the sound of
 * the casing. RateSound() reads the fan's texts and passes them to SoundLevelCalculation(), which
 * rewrites one side of the store and then rebuilds the casing arrays from both sides. SideOf() and
 * PanelRowOf() prepare the stored results for display. The steps build on each other: A-weighted
 * casing pressure, its corrected form, and from that the casing's sound power.
 */
#include "series/zh_tovira/calc/SoundStore.h"

#include "framework/acoustics/FanNoiseRules.h"

#include "framework/numbers/Numbers.h"

#include <cmath>

namespace zh {

namespace {

constexpr int kBands = 8;
// Share of the fan's sound that reaches the connection through the unit.
constexpr std::array<float, kBands> kConnection = {0.90f, 0.91f, 0.87f, 0.87f, 0.87f, 0.87f, 0.83f, 0.79f};
// Regression from the measured to the corrected casing pressure, A-weighted,
// for the bands 125 .. 8000 Hz (63 Hz is taken as it is).
constexpr std::array<float, kBands> kRegressionFactor = {1, 0.98f, 0.9014f, 0.9629f, 1.056f, 0.968f, 0.968f, 0.968f};
constexpr std::array<float, kBands> kRegressionOffset = {0, -2.74f, -1.94f, -10.5f, -20.28f, -21.95f, -21.95f, -21.95f};

float clamped(float level) { return level < 0 ? 0 : level; }

// The total is formed anew from the weighted bands; the total of `s` is not used.
SoundSpectrum weighted(const SoundSpectrum& s)
{
    SoundSpectrum out{};
    for (size_t b = 0; b < kBands; ++b)
        out[b] = clamped(s[b] + acoustics::kAWeighting[b]);
    Total(out);
    return out;
}

// Not an exact inverse of weighted(), since both stop at 0. With a weighting of -26 dB, a band of
// 10 dB becomes 0 there and comes back as 26.
SoundSpectrum unweighted(const SoundSpectrum& s)
{
    SoundSpectrum out{};
    for (size_t b = 0; b < kBands; ++b)
        out[b] = clamped(s[b] - acoustics::kAWeighting[b]);
    Total(out);
    return out;
}

// References into the store, so writing to a Side changes the store itself. All members have the
// same type: a wrong order in the braces of SoundLevelCalculation() would compile and mix up the
// spectra.
struct Side {
    SoundSpectrum &one, &two, &oneA, &twoA, &fan, &fanA, &casing, &casingA;
};

// For 63 dB in the first band, `one` gets (63 - 3) * 0.90 = 54 dB, while `two` and `fan` keep 63.
void computeSide(Side side, const std::array<float, kBands>& L, float z)
{
    for (size_t b = 0; b < kBands; ++b) {
        side.one[b] = (L[b] - 3) * kConnection[b];  // a level below 3 dB stays negative
        side.two[b] = L[b];
        side.fan[b] = L[b];
        side.casing[b] = clamped(L[b] - 3 - z + acoustics::kCasingCorrection[b]);
    }
    for (SoundSpectrum* s : {&side.one, &side.two, &side.fan, &side.casing})
        Total(*s);
    side.oneA = weighted(side.one);
    side.twoA = weighted(side.two);
    side.fanA = weighted(side.fan);
    side.casingA = weighted(side.casing);
}

// Sets the totals to 0 too. Total() over eight bands of 0 dB would give about 9 dB instead.
void clearSide(Side side)
{
    for (SoundSpectrum* s : {&side.one, &side.two, &side.oneA, &side.twoA, &side.fan, &side.fanA, &side.casing,
                             &side.casingA})
        s->fill(0);
}

}  // namespace

SpectraStore& Spectra()
{
    static SpectraStore store;
    return store;
}

QString& FluxVentilo()
{
    static QString side;
    return side;
}

// Adds energies, not decibels: eight bands of 50 dB total about 59 dB. Element 8 is not read, so a
// repeated call changes nothing.
void Total(SoundSpectrum& s)
{
    double sum = 0;
    for (size_t b = 0; b < kBands; ++b)
        sum += std::pow(10.0, s[b] / 10.0);
    s[kSpectrumTotal] = static_cast<float>(10 * std::log10(sum));
}

std::array<float, 8> BandLevels(const std::array<QString, 8>& texts)
{
    std::array<float, kBands> L{};
    for (size_t b = 0; b < kBands; ++b)
        L[b] = num::AsSingle(num::StrToFloatDef(texts[b], 0));
    return L;
}

void SoundLevelCalculation(SpectraStore& st, const QString& monFlux, const std::optional<std::array<float, 8>>& L,
                           float z)
{
    std::optional<Side> side;
    if (monFlux == QLatin1String(kSupplySide))
        side.emplace(Side{st.LwPulsion1, st.LwPulsion2, st.LwPulsion1A, st.LwPulsion2A, st.LwPulsionFan,
                          st.LwPulsionFanA, st.LpPulsionCaisson, st.LpPulsionCaissonA});
    else if (monFlux == QLatin1String(kExtractSide))
        side.emplace(Side{st.LwExtraction1, st.LwExtraction2, st.LwExtraction1A, st.LwExtraction2A,
                          st.LwExtractionFan, st.LwExtractionFanA, st.LpExtractionCaisson, st.LpExtractionCaissonA});
    // Without a matching side no side's arrays change, but the casing arrays below are still
    // rebuilt.
    if (side) {
        if (L)
            computeSide(*side, *L, z);
        else
            clearSide(*side);
    }

    // Both sides' casing pressure; a side never rated counts 0 dB per band.
    for (size_t b = 0; b < kBands; ++b)
        st.LpCaissonA[b] = static_cast<float>(
            10 * std::log10(std::pow(10.0, st.LpPulsionCaissonA[b] / 10.0) + std::pow(10.0, st.LpExtractionCaissonA[b] / 10.0)));
    // The sum above is one of energies: 40 dB from both sides gives about 43 dB, and 40 dB beside
    // 0 dB stays at about 40.
    Total(st.LpCaissonA);
    st.LpCaisson = unweighted(st.LpCaissonA);

    st.LpCaissonCorrA[0] = st.LpCaissonA[0];
    // For 40 dB at 125 Hz this gives 0.98 * 40 - 2.74 = 36.46 dB. At 8000 Hz, 20 dB gives 19.36 -
    // 21.95, which is below zero and is stored as 0.
    for (size_t b = 1; b < kBands; ++b)
        st.LpCaissonCorrA[b] = clamped(kRegressionFactor[b] * st.LpCaissonA[b] + kRegressionOffset[b]);
    Total(st.LpCaissonCorrA);
    st.LpCaissonCorr = unweighted(st.LpCaissonCorrA);

    // Reverses the step from power to casing pressure in computeSide(), term by term; a change to
    // one formula has to be made in the other.
    for (size_t b = 0; b < kBands; ++b)
        st.LwCaisson[b] = clamped(st.LpCaissonCorr[b] + 3 + z - acoustics::kCasingCorrection[b]);
    Total(st.LwCaisson);
    st.LwCaissonA = weighted(st.LwCaisson);
}

void RateSound(SpectraStore& store, const QString& monFlux, const plafo::FanSound& sound, float z)
{
    std::optional<std::array<float, kBands>> L;
    if (sound.computed)
        L = BandLevels(sound.Lw);
    SoundLevelCalculation(store, monFlux, L, z);
}

// The result points into `st` and copies nothing: it is valid as long as the store lives, and
// later ratings show through it.
std::optional<SideSpectra> SideOf(const SpectraStore& st, const QString& monFlux)
{
    if (monFlux == QLatin1String(kSupplySide))
        return SideSpectra{&st.LwPulsion1, &st.LwPulsion2, &st.LwPulsion1A, &st.LwPulsion2A, "txt0508", "txt0510"};
    if (monFlux == QLatin1String(kExtractSide))
        return SideSpectra{&st.LwExtraction1, &st.LwExtraction2, &st.LwExtraction1A, &st.LwExtraction2A, "txt0509",
                           "txt0511"};
    return std::nullopt;
}

// One band other than 0 is enough for the whole row to show numbers, its zero bands included. The
// test looks at the linear bands, while the total comes from the weighted spectrum, so both have
// to be of the same connection.
PanelRow PanelRowOf(const SoundSpectrum& linear, const SoundSpectrum& weighted)
{
    bool data = false;
    for (size_t b = 0; b < kBands; ++b)
        data = data || linear[b] != 0;
    PanelRow row;
    for (size_t b = 0; b < kBands; ++b)
        row.bands[b] = data ? num::Fixed(linear[b], 4, 1) : QStringLiteral("-");
    row.total = data ? num::Fixed(weighted[kSpectrumTotal], 4, 1) : QStringLiteral("-");
    return row;
}

}  // namespace zh
