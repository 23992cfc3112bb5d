// Preparation of the air inputs and the air pressure at an altitude.
#pragma once

#include "input/CoilInputs.h"

namespace coilab {

// The air state at which the air flow is stated (°C, relative humidity).
struct AirState {
    double temperature = 0;
    double humidity = 0;
};

// Rounds `height` down to whole tube pitches of the geometry (unchanged for
// a geometry without a pitch) and, when `airFlowRate` is 0, derives it from
// `airVelocity` (m/s) over length x height (mm). Returns the working air
// state: the inlet air for airProperties 0, dry air at 15 °C for 1, dry air
// at 21 °C for any other value.
AirState PrepareAirInputs(int geometry, double airInletTemperature, double airInletHumidity,
                          double& airFlowRate, double airVelocity, double length, double& height,
                          double airProperties);

// The same on a working copy of the inputs (writes height and airFlowRate).
AirState PrepareAirInputs(CoilInputs& inputs);

// Altitudes the library computes: -500..7000 m, or the altitude plus 10^9
// for -2000..7000 m. Not a number is refused.
bool IsAltitudeAccepted(double amsl);

// Air pressure in Pa at an accepted altitude: COILAB_OK and `pressure`
// written, or COILAB_BAD_ALTITUDE and `pressure` untouched.
int PressureAtAltitude(double amsl, double& pressure);

// The exported form: the pressure, or the value 1022 for a refused
// altitude. Inside the library use PressureAtAltitude, which cannot be
// mistaken for a pressure.
double PressureAMSL(double amsl);

}  // namespace coilab
