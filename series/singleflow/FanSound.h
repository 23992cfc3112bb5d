// The octave-band sound of a single-flow fan at the operating point its
// detail window shows: the fan-unit engine's estimate (flow-pressure term,
// blade-passing tone, off-peak correction on the fan's efficiency curve),
// with the single-flow program's own base spectrum and tone of
// backward-curved wheels, its speed term, and the sound pressure in the
// test room taken straight from the sound power.
#pragma once

#include "fanunits/Sound.h"

#include <optional>

class QSqlDatabase;
class QString;

namespace singleflow {

// Where the speed term comes from.
enum class SpeedTerm {
    None,          // AC fan at its working point C, forward-curved EC fan
    Synchronous,   // AC fan at the duty point A: 10 - 10 N / Ns
    BackwardCurved,  // EC fan with a backward-curved wheel: 0 .. 5 dB above 1000 rpm
};

struct FanSoundInput {
    fanunits::SoundPoint point;  // flow, pressure (0 taken as 1), speed
    int blades = 0;
    bool backwardCurved = false;  // an EC fan whose name holds "BW"
    SpeedTerm speedTerm = SpeedTerm::None;
    QString poles;                // AC at A: "2", "4", "6"
    float z = 20.4f;              // room term, dB
};

struct FanSound {
    // Verification terms L1 .. L6 per band.
    std::array<fanunits::Bands, 6> terms{};
    fanunits::Bands Lw{}, LwA{}, Lp{}, LpA{};
    float LwTotal = 0, LwATotal = 0, LpTotal = 0, LpATotal = 0;
};

// The speed term, dB (every band alike); 0 for a pole count without a
// synchronous speed.
float SpeedCorrection(SpeedTerm term, double speed, const QString& poles);

// The sound, or nothing when the fan's efficiency curve (its AD row) gives
// no estimate: fewer than two complete points, no reference speed, no peak.
std::optional<FanSound> CalculSonVentilo(const FanSoundInput& input, const fanunits::AdRow& ad);

// The operating point of the AC detail window (C, or the duty point A) and
// of the EC one (A, or B when the fan does not reach the duty pressure).
fanunits::SoundPoint AcSoundPoint(const fanunits::VAZ_fans& fan, bool atDutyPoint);
fanunits::SoundPoint EcSoundPoint(const fanunits::TECM_fans& fan);

// The sound of a listed fan as its detail window shows it, in a room of
// term z: an AC fan at its working point C, or at the duty point A when
// `atDutyPoint`; an EC fan at its point. Its efficiency curve is the AD row
// of the shared database; nothing without an estimate.
std::optional<FanSound> FanSoundOf(const fanunits::VAZ_fans& fan, bool atDutyPoint, float z,
                                   const QSqlDatabase& shared);
std::optional<FanSound> FanSoundOf(const fanunits::TECM_fans& fan, float z, const QSqlDatabase& shared);

// The sound test room of the user's settings (section `section`): its room
// constant R and room term z, a damaged value taking its default.
struct TestRoom {
    float R = 600000000.0f;
    float z = 20.4f;
};
TestRoom SoundTestRoom(const QString& section);

}  // namespace singleflow
