// Octave-band sound of a fan at its shown working point: sound power,
// unweighted and A-weighted, and the sound pressure at the listener of the
// sound test room. The spectrum is estimated from flow, static pressure,
// speed and number of blades, with a correction for how far the working
// point lies from the fan's best efficiency (acoustic table AD).
//
// The tabulated-fan window computes it after each rating (SoundOfFan on the
// fan's AD row, as ZovFanSound::CalculSonVentilo does), with the room
// attenuation z it reads from the sound test room settings (value "z", see
// RoomAttenuation); the EC fan window takes its sound power from the fan
// sound library and the rest from SpectraFromPower. Both show the texts in
// their grids StringGrid1 to StringGrid5 and the totals after the captions
// "txt0222", "txt0224", "txt0497" and "txt0499" + " : ".
#pragma once

#include "series/plafo/calc/CalcIssue.h"
#include "series/plafo/calc/FanRecords.h"

#include "framework/Profile.h"
#include "framework/Records.h"

#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>

namespace plafo {

inline constexpr int kBands = 8;
// Header of the band grid: "63" ... "8000", "Hz".
extern const std::array<const char*, kBands + 1> kBandHeader;

// Band of the blade-passing frequency fb (Hz): 0 for 63 Hz (below 95) ...
// 7 for 8000 Hz (6000 and above); each range holds its lower limit.
int BladeBand(float fb);
// Correction for the distance from the best efficiency, r = Np / Nmax.
float EfficiencyCorrection(float r);
// Weight of that correction from the flow and pressure level L.
float CorrectionWeight(float level);
// Level of flow and pressure: 10·lg(Q / 1.6992) + 20·lg(P / 249), Q in m³/h,
// P in Pa (cubic feet per minute and inches of water).
float FlowPressureLevel(float Q, float P);
// Energy sum 10·lg(Σ 10^(x/10)) of the eight bands.
float EnergyTotal(const std::array<float, kBands>& levels);

struct SoundSpectra {
    std::array<float, kBands> Lw{}, LwA{}, Lp{}, LpA{};  // clamped at 0
    float totalLw = 0, totalLwA = 0, totalLp = 0, totalLpA = 0;
};

// The four spectra for flow Q (m³/h, > 0), pressure P (Pa, > 0), speed N
// (1/min), the number of blades, the efficiency Np at Q and the best
// efficiency Nmax (> 0) of the fan at that speed, and the room attenuation z.
SoundSpectra Spectra(float Q, float P, float N, int blades, float Np, float Nmax, float z);

// The spectra that follow from a sound power spectrum Lw (dB per band, taken
// as given): LwA = Lw + A, Lp = Lw − 3 − z + D and LpA = Lp + A, each
// clamped at 0, and the energy totals of the four.
SoundSpectra SpectraFromPower(const std::array<float, kBands>& Lw, float z);

// An AD row: reference speed and the static efficiency over the flow.
struct AdRow {
    float rpm = 0;
    PlotArray points{};  // (M3_k, NSTAT_k)
    int count = 0;
};
// The AD row of an acoustic type; none (and an issue) when absent.
std::optional<AdRow> LoadAdRow(QSqlDatabase shared, const QString& typead, CalcIssues& issues);

// The sound panel's texts: each band fixed with precision 4 and 1 decimal,
// each total with precision 3 and 1 decimal.
struct FanSound {
    bool computed = false;
    SoundSpectra spectra;
    std::array<QString, kBands> Lw, LwA, Lp, LpA;  // StringGrid2 .. StringGrid5, cells 0..7
    QString totalLw, totalLwA, totalLp, totalLpA;  // after Label36, Label38, Label41, Label42
    CalcIssues issues;
};

// The panel's texts of computed spectra (`computed` set).
FanSound SoundTexts(const SoundSpectra& spectra);

// The sound of the rated fan at its shown point (A, or B when the available
// pressure is negative) with the efficiency curve of its AD row. An unrated
// fan (flow or speed "0"), or an AD row without points, gives no sound.
FanSound SoundOfFan(const TZOV_fans& fan, const AdRow& ad, float z);

// The working fan record: dbL63 .. dbL8000 the unweighted sound power and
// dbATot the A-weighted pressure total; all empty when no sound was computed.
// (dbA63 .. dbA8000 are taken from the pressure grid when the window closes.)
void FillWorkingSound(MyFan& working, const FanSound& sound);

// The room attenuation z the fan windows read: value "z" of the series'
// SoundTestRoom section, default "20,40"; none when it is not a number.
std::optional<float> RoomAttenuation(const ProgramProfile& profile);

class ZovFanSound {
public:
    explicit ZovFanSound(QSqlDatabase shared) : shared_(std::move(shared)) {}
    // Reads the fan's AD row, computes the sound and fills the working record.
    FanSound CalculSonVentilo(const TZOV_fans& fan, MyFan& working, float z) const;

private:
    QSqlDatabase shared_;
};

}  // namespace plafo
