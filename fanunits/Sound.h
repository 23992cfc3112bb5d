// Octave-band sound estimate of a fan unit at its working point: the
// sound power from flow and pressure, corrected for the blade-passing tone,
// for the distance from the fan's efficiency peak and (AC fans) for speed
// regulation; its A-weighted form; the sound pressure at the listener, plain
// and A-weighted; and every term of the estimate for the verification grid.
#pragma once

#include "fanunits/Candidates.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace fanunits {

inline constexpr int kBands = 8;  // 63 .. 8000 Hz
using Bands = std::array<float, kBands>;
extern const std::array<int, kBands> kBandHz;

// The fan's row of the efficiency table `AD`: reference speed, flows and
// static efficiencies (%) at that speed, as texts.
struct AdRow {
    QString rpm;
    std::array<QString, kTablePoints> flow, nstat;
};

// The working point the estimate is made at (the displayed point of the
// record: A when `padispo` is zero or more, B otherwise).
struct SoundPoint {
    double flow = 0;      // m³/h
    double pressure = 0;  // Pa (0 is taken as 1)
    double speed = 0;     // rpm
    double padispo = 0;
};
SoundPoint SoundPointOf(const TECM_fans& fan);
SoundPoint SoundPointOf(const VAZ_fans& fan);

struct SoundInput {
    SoundPoint point;
    int blades = 0;
    // AC fans: the pole count ("2", "4", "6") gives the synchronous speed of
    // the speed term; empty for EC fans, which have none.
    QString poles;
    float z = 20.4f;  // room term of the listener's pressure, dB
};

struct SoundSpectrum {
    // Terms (verification grid rows L1..L6 and the calibration).
    Bands Kw{}, BFI{}, T6{}, Lcal{};
    float B = 0, off = 0, corr = 0;
    float Np = 0, Nmax = 0;
    // The four spectra and their totals.
    Bands Lw{}, LwA{}, Lp{}, LpA{};
    float LwTotal = 0, LwATotal = 0, LpTotal = 0, LpATotal = 0;
    // The A-weighted pressure brought back to a power (second verification grid).
    Bands W{};
    float WTotal = 0;
};

enum class SoundFailure {
    NoEfficiencyCurve,  // fewer than two usable points in the fan's AD row
    NoPeak,             // the efficiency curve never rises above 0
};

// The estimate, or why there is none.
struct SoundResult {
    std::optional<SoundSpectrum> spectrum;
    SoundFailure failure = SoundFailure::NoEfficiencyCurve;
};
SoundResult CalculSonVentilo(const SoundInput& input, const AdRow& ad);

// Single rules, exposed for the windows and for tests.
int BladeToneBand(double frequencyHz);          // band index 0..7 of the blade-passing tone
float OffPeakTerm(float ratio);                 // dB, from the efficiency ratio Np / Nmax
float OffPeakWeight(float b);                   // G of the off-peak term, from the flow-pressure term
int SynchronousSpeed(const QString& poles);     // 1000, 1500, 3000 rpm; 0 for an unknown count
float BandTotal(const Bands& levels);           // 10·log10 Σ 10^(L/10)

// Display texts: a band with one decimal (4 significant digits), a total
// with one decimal (3 significant digits).
QString BandText(float level);
QString TotalText(float level);

// The four spectra of a sound panel (sound power, A-weighted power,
// pressure, A-weighted pressure) as their grid rows and caption totals show
// them: eight bands then the unit, and "caption : total".
inline constexpr const char* kSpectrumUnits[4] = {"dBL", "dBA", "dBL", "dBA"};
QStringList SpectrumCells(const Bands& levels, int spectrum);
QString TotalCaption(const QString& caption, float total);

}  // namespace fanunits
