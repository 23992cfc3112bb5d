/*
 * Turns a fan's operating point into octave-band levels of sound power and sound pressure, plain
 * and A-weighted, with their totals. FanSoundOf picks the point, the speed term and the wheel type
 * from the fan record, SoundWithCurve loads the efficiency curve, and CalculSonVentilo adds six
 * terms per band. A missing curve or estimate travels back as nullopt, so callers must test the
 * result before reading levels.
 */
#include "series/singleflow/FanSound.h"

#include "fanunits/FanDataLoader.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"

namespace singleflow {

using fanunits::Bands;
using fanunits::kBands;

namespace {

constexpr Bands kForwardCurved = {53, 48, 43, 36, 36, 31, 26, 21};
constexpr Bands kBackwardCurved = {45, 45, 43, 39, 34, 28, 24, 19};
// The usual A-weighting of the octave bands from 63 Hz to 8 kHz; the other tables are indexed by
// the same k, so their band order must match.
constexpr Bands kAWeighting = {-26.2f, -16.1f, -8.6f, -3.2f, 0, 1.2f, 1.0f, -1.1f};
constexpr Bands kRoomCorrection = {-8, -7, -1.5f, 3, 1.5f, 4.9f, 2.5f, 3.5f};

float NonNegative(float v) { return v < 0 ? 0.0f : v; }

// Text that is not a number counts as 0, so an empty field does not stop the calculation.
double Num(const QString& text) { return num::StrToFloatDef(text, 0); }

}  // namespace

float SpeedCorrection(SpeedTerm term, double speed, const QString& poles)
{
    switch (term) {
    case SpeedTerm::None:
        return 0;
    case SpeedTerm::Synchronous: {
        const int ns = fanunits::SynchronousSpeed(poles);
        // With ns = 1500 and a speed of 1350 this gives 10 - 9 = 1 dB. A speed above ns makes the
        // term negative.
        return ns > 0 ? static_cast<float>(10 - 10 * speed / ns) : 0.0f;
    }
    case SpeedTerm::BackwardCurved:
        if (speed <= 1000)
            return 0;
        // The ramp meets both flat parts without a step: 1000 gives 0, 1600 gives 2, and from 2500
        // on it stays at 5.
        return speed < 2500 ? static_cast<float>((speed - 1000) / 300) : 5.0f;
    }
    return 0;
}

std::optional<FanSound> CalculSonVentilo(const FanSoundInput& input, const fanunits::AdRow& ad)
{
    // The engine's estimate gives the flow-pressure term, the tone band and
    // the off-peak correction; its speed term is left out (no poles).
    fanunits::SoundInput engine;
    engine.point = input.point;
    engine.blades = input.blades;
    engine.z = input.z;
    const fanunits::SoundResult estimate = fanunits::CalculSonVentilo(engine, ad);
    if (!estimate.spectrum)
        return std::nullopt;
    const fanunits::SoundSpectrum& e = *estimate.spectrum;

    FanSound s;
    const Bands& base = input.backwardCurved ? kBackwardCurved : kForwardCurved;
    const float tone = input.backwardCurved ? 3.0f : 2.0f;
    const float l6 = SpeedCorrection(input.speedTerm, input.point.speed, input.poles);
    for (int k = 0; k < kBands; ++k) {
        // BFI only marks the band that holds the tone; the amount added is this program's own 3 or
        // 2 dB, not the engine's figure.
        const float terms[6] = {base[k], e.B, e.BFI[k] > 0 ? tone : 0.0f, e.off, e.corr, l6};
        float lw = 0;
        for (int t = 0; t < 6; ++t) {
            // Terms are kept with their sign, before any clamping, so their sum can lie below the
            // Lw shown.
            s.terms[static_cast<std::size_t>(t)][k] = terms[t];
            lw += terms[t];
        }
        // Each level is cut at 0 before the next is derived from it. An Lw of 20 in the first band
        // gives 20 - 26.2, hence an LwA of 0.
        s.Lw[k] = NonNegative(lw);
        s.LwA[k] = NonNegative(s.Lw[k] + kAWeighting[k]);
        // With Lw = 60 and z = 20.4 the first band gives 60 - 3 - 20.4 - 8 = 28.6 dB.
        s.Lp[k] = NonNegative(s.Lw[k] - 3 - input.z + kRoomCorrection[k]);
        s.LpA[k] = NonNegative(s.Lp[k] + kAWeighting[k]);
    }
    s.LwTotal = fanunits::BandTotal(s.Lw);
    s.LwATotal = fanunits::BandTotal(s.LwA);
    s.LpTotal = fanunits::BandTotal(s.Lp);
    s.LpATotal = fanunits::BandTotal(s.LpA);
    return s;
}

fanunits::SoundPoint AcSoundPoint(const fanunits::VAZ_fans& fan, bool atDutyPoint)
{
    fanunits::SoundPoint p;
    p.padispo = Num(fan.padispo);
    p.flow = Num(atDutyPoint ? fan.m3h_A : fan.m3h_C);
    p.pressure = Num(atDutyPoint ? fan.pa_A : fan.pa_C);
    p.speed = Num(atDutyPoint ? fan.rpmA : fan.rpmC);
    return p;
}

fanunits::SoundPoint EcSoundPoint(const fanunits::TECM_fans& fan)
{
    fanunits::SoundPoint p;
    p.padispo = Num(fan.padispo);
    // A negative padispo selects point B. Zero, and text that cannot be read, select A; flow,
    // pressure and speed must come from the same point.
    const bool atA = p.padispo >= 0;
    p.flow = Num(atA ? fan.m3h_A : fan.m3h_B);
    p.pressure = Num(atA ? fan.pa_A : fan.pa_B);
    p.speed = Num(atA ? fan.rpmA : fan.rpmB);
    return p;
}

namespace {

std::optional<FanSound> SoundWithCurve(const FanSoundInput& input, const QString& ad, const QString& blades,
                                       const QSqlDatabase& shared)
{
    FanSoundInput in = input;
    in.blades = num::TryStrToInt(blades).value_or(0);
    // A fan without a usable efficiency curve gets no estimate rather than a
    // made-up level.
    const std::optional<fanunits::AdRow> row = fanunits::LoadAdRow(shared, ad);
    return row ? CalculSonVentilo(in, *row) : std::nullopt;
}

}  // namespace

// backwardCurved keeps its default of false, so an AC fan takes the forward-curved spectrum and
// the 2 dB tone whatever its name.
std::optional<FanSound> FanSoundOf(const fanunits::VAZ_fans& fan, bool atDutyPoint, float z,
                                   const QSqlDatabase& shared)
{
    FanSoundInput input;
    input.z = z;
    input.point = AcSoundPoint(fan, atDutyPoint);
    input.speedTerm = atDutyPoint ? SpeedTerm::Synchronous : SpeedTerm::None;
    input.poles = fan.poles;
    return SoundWithCurve(input, fan.ad, fan.blades, shared);
}

std::optional<FanSound> FanSoundOf(const fanunits::TECM_fans& fan, float z, const QSqlDatabase& shared)
{
    FanSoundInput input;
    input.z = z;
    input.point = EcSoundPoint(fan);
    // This one flag settles base spectrum, tone and speed term together. The test respects letter
    // case and finds "BW" anywhere in the name.
    input.backwardCurved = fan.nom.contains("BW");
    input.speedTerm = input.backwardCurved ? SpeedTerm::BackwardCurved : SpeedTerm::None;
    return SoundWithCurve(input, fan.ad, fan.blades, shared);
}

TestRoom SoundTestRoom(const QString& section)
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    TestRoom room;
    room.R = static_cast<float>(num::StrToFloatDef(store.ReadString(section, "R", "600000000"), room.R));
    // A missing key gives the text default and unreadable text the numeric one; both stand for
    // 20.4, so the two must be changed together.
    room.z = static_cast<float>(num::StrToFloatDef(store.ReadString(section, "z", "20,40"), 20.4));
    return room;
}

}  // namespace singleflow
