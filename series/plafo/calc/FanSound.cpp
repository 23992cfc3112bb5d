/*
 * Works out the sound of a rated fan in eight octave bands, from its flow, pressure, speed, blade
 * count and efficiency. The rated record and the AD curve give the numbers, from which the band
 * sound powers are built; A-weighted and pressure levels are derived from these, then totalled and
 * turned into texts. Faults in the data come back as issues beside an uncomputed sound. The
 * working record is filled last, whether or not a sound was computed.
 */
#include "series/plafo/calc/FanSound.h"

#include "framework/acoustics/FanNoiseRules.h"

#include "series/plafo/calc/FanRating.h"

#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace plafo {

namespace {

// Per band, 63 to 8000 Hz: base sound power, sound pressure correction and
// A-weighting (dB), and the lower limit of each blade-passing range (Hz).
constexpr std::array<float, kBands> kBase = {53, 48, 43, 36, 36, 31, 26, 21};
constexpr std::array<float, kBands> kPressureCorrection = acoustics::kCasingCorrection;
constexpr std::array<float, kBands> kAWeighting = acoustics::kAWeighting;
constexpr float kBladeIncrement = 2;

float clamped(float level) { return level < 0 ? 0 : level; }

std::array<QString, kBands> bandTexts(const std::array<float, kBands>& levels)
{
    std::array<QString, kBands> texts;
    for (int j = 0; j < kBands; ++j)
        texts[static_cast<size_t>(j)] = num::Fixed(levels[static_cast<size_t>(j)], 4, 1);
    return texts;
}

QString totalText(float total) { return num::Fixed(total, 3, 1); }

}  // namespace

const std::array<const char*, kBands + 1> kBandHeader = {"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"};

int BladeBand(float fb) { return acoustics::BladeToneBand(fb); }

float EfficiencyCorrection(float r) { return acoustics::OffPeakTerm(r); }

float CorrectionWeight(float level) { return acoustics::OffPeakWeight(level); }

// Both arguments must be above zero for the logarithms, which SoundOfFan ensures. Doubling the
// flow adds about 3 dB, doubling the pressure about 6: 1699.2 m³/h at 249 Pa gives 30 + 0 = 30 dB.
float FlowPressureLevel(float Q, float P)
{
    return 10 * std::log10(Q / 1.6992f) + 20 * std::log10(P / 249.0f);
}

// Adds energies, not decibels: two equal bands total 3 dB more than one. Since callers cut levels
// at 0, each band adds at least 1, so eight silent bands still total 9.0 dB and the logarithm
// never meets zero.
float EnergyTotal(const std::array<float, kBands>& levels)
{
    float sum = 0;
    for (float x : levels)
        sum += std::pow(10.0f, x / 10);
    return 10 * std::log10(sum);
}

SoundSpectra Spectra(float Q, float P, float N, int blades, float Np, float Nmax, float z)
{
    std::array<float, kBands> Lw{};
    const float level = FlowPressureLevel(Q, P);
    // Blade-passing frequency in Hz, from the speed in 1/min: 7 blades at 1800 give 210. Only the
    // band it falls in gets the increment below.
    const int band = BladeBand(static_cast<float>(blades) * N / 60);
    // One value for all bands, so running off the efficiency peak shifts the whole spectrum
    // without changing its shape. Nmax must not be zero.
    const float correction = EfficiencyCorrection(Np / Nmax) * CorrectionWeight(level);
    for (size_t j = 0; j < kBands; ++j) {
        const float increment = static_cast<int>(j) == band ? kBladeIncrement : 0;
        Lw[j] = clamped(kBase[j] + level + increment + correction);
    }
    return SpectraFromPower(Lw, z);
}

SoundSpectra SpectraFromPower(const std::array<float, kBands>& Lw, float z)
{
    SoundSpectra s;
    s.Lw = Lw;
    for (size_t j = 0; j < kBands; ++j) {
        // The derived levels start from values already cut at 0, so the order counts: LpA weights
        // the cut Lp. With z = 20.4, a band of 60 dB gives Lp = 60 − 3 − 20.4 = 36.6 before its
        // correction. Lw itself is taken as passed, uncut.
        s.LwA[j] = clamped(s.Lw[j] + kAWeighting[j]);
        s.Lp[j] = clamped(s.Lw[j] - 3 - z + kPressureCorrection[j]);
        s.LpA[j] = clamped(s.Lp[j] + kAWeighting[j]);
    }
    s.totalLw = EnergyTotal(s.Lw);
    s.totalLwA = EnergyTotal(s.LwA);
    s.totalLp = EnergyTotal(s.Lp);
    s.totalLpA = EnergyTotal(s.LpA);
    return s;
}

std::optional<AdRow> LoadAdRow(QSqlDatabase shared, const QString& typead, CalcIssues& issues)
{
    QSqlQuery q(shared);
    q.setForwardOnly(true);
    q.prepare("SELECT * FROM AD WHERE TYPEAD = :typead");
    q.bindValue(":typead", typead);
    if (!q.exec() || !q.next()) {
        issues << CalcIssue{CalcIssue::Kind::MissingRow, "AD " + typead};
        return std::nullopt;
    }
    AdRow row;
    const QSqlRecord columns = q.record();
    const QVariant rpm = q.value(columns.indexOf("RPM"));
    // A null speed becomes 0, which SoundOfFan reports as a bad coefficient instead of dividing by
    // it.
    row.rpm = rpm.isNull() ? 0 : num::AsSingle(rpm.toDouble());
    for (int k = 1; k <= 15; ++k) {
        const QVariant flow = q.value(columns.indexOf(QString("M3_%1").arg(k)));
        const QVariant efficiency = q.value(columns.indexOf(QString("NSTAT%1").arg(k)));
        // The curve ends at the first gap: with points 1 to 9 and 11 filled, 9 are kept. This
        // keeps the points contiguous for the spline.
        if (flow.isNull() || efficiency.isNull())
            break;
        row.points[static_cast<size_t>(row.count++)] = {flow.toDouble(), efficiency.toDouble()};
    }
    return row;
}

FanSound SoundOfFan(const TZOV_fans& fan, const AdRow& ad, float z)
{
    FanSound sound;
    const auto number = [](const QString& text) { return num::AsSingle(num::StrToFloatDef(text, 0)); };
    // Same choice as the window's labels: zero available pressure still counts as A, and only a
    // negative one takes pressure and speed from B. The flow is the duty flow in both cases.
    const bool pointB = number(fan.padispo) < 0;
    const float Q = number(fan.m3h_A);
    float P = number(pointB ? fan.pa_B : fan.pa_tot);
    const float N = number(pointB ? fan.rpmB : fan.rpmA);
    // Keeps the logarithm of the pressure defined; 1 Pa contributes about −48 dB.
    if (P <= 0)
        P = 1;
    // Tested before the blades and the AD speed, so that a fan without flow or speed raises no
    // data issues.
    if (Q <= 0 || N <= 0)
        return sound;  // an unrated fan has no sound
    const std::optional<int> blades = num::TryStrToInt(fan.blades);
    if (!blades) {
        sound.issues << CalcIssue{CalcIssue::Kind::BadNumber, "Fan_ecm BLADES = '" + fan.blades + "'"};
        return sound;
    }
    if (ad.rpm <= 0) {
        sound.issues << CalcIssue{CalcIssue::Kind::BadCoefficient, "AD " + fan.ad + " RPM"};
        return sound;
    }

    // The efficiency curve moved to the fan's speed.
    PlotArray in = ad.points, curve{};
    try {
        SplineCurve(in, ad.count, curve, kResampled);
    } catch (const SplineError&) {
        sound.issues << CalcIssue{CalcIssue::Kind::IncompleteCurve, "AD " + fan.ad};
        return sound;
    }
    // Flow follows speed while efficiency stays: for a curve taken at 1400 1/min and a fan at
    // 2100, the point at 2000 m³/h moves to 3000 with the same y.
    const float shift = N / ad.rpm;
    float nmax = 0;
    for (int i = 0; i < kResampled; ++i) {
        PlotPoint& p = curve[static_cast<size_t>(i)];
        p.x *= shift;
        nmax = std::max(nmax, num::AsSingle(p.y));
    }
    // The peak is the divisor of the efficiency ratio in Spectra.
    if (nmax <= 0) {
        sound.issues << CalcIssue{CalcIssue::Kind::IncompleteCurve, "AD " + fan.ad};
        return sound;
    }
    // A flow outside the moved curve reads as efficiency 0; the sound is then still computed, with
    // a ratio of 0.
    const float np = num::AsSingle(CurveValue({curve.data(), kResampled}, Q));

    return SoundTexts(Spectra(Q, P, N, *blades, np, nmax, z));
}

FanSound SoundTexts(const SoundSpectra& s)
{
    FanSound sound;
    sound.computed = true;
    sound.spectra = s;
    sound.Lw = bandTexts(s.Lw);
    sound.LwA = bandTexts(s.LwA);
    sound.Lp = bandTexts(s.Lp);
    sound.LpA = bandTexts(s.LpA);
    sound.totalLw = totalText(s.totalLw);
    sound.totalLwA = totalText(s.totalLwA);
    sound.totalLp = totalText(s.totalLp);
    sound.totalLpA = totalText(s.totalLpA);
    return sound;
}

void FillWorkingSound(MyFan& working, const FanSound& sound)
{
    const std::array<QString*, 8> bands = working.dbL();
    for (int j = 0; j < kBands; ++j)
        *bands[static_cast<size_t>(j)] = sound.Lw[static_cast<size_t>(j)];
    // The bands stored above are unweighted sound power, but this total is the A-weighted sound
    // pressure, so it is not their sum.
    working.dbATot = sound.totalLpA;
}

std::optional<float> RoomAttenuation(const ProgramProfile& profile)
{
    // An absent setting yields the default text and raises no issue; only a stored text that does
    // not parse returns none.
    const QString z = platform::SettingsStore::User().ReadString(profile.Section("SoundTestRoom"), "z", "20,40");
    const std::optional<double> value = num::TryStrToFloat(z);
    if (!value)
        return std::nullopt;
    return num::AsSingle(*value);
}

FanSound ZovFanSound::CalculSonVentilo(const TZOV_fans& fan, MyFan& working, float z) const
{
    FanSound sound;
    if (num::StrToFloatDef(fan.m3h_A, 0) > 0) {
        CalcIssues issues;
        if (const std::optional<AdRow> ad = LoadAdRow(shared_, fan.ad, issues))
            sound = SoundOfFan(fan, *ad, z);
        sound.issues = issues + sound.issues;
    }
    // Runs without a sound too, so that the bands of an earlier fan do not stay in the record.
    FillWorkingSound(working, sound);
    return sound;
}

}  // namespace plafo
