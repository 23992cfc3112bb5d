// What the fan-unit programs share in their profiles: the series key and
// folders follow the program's name, and the start-up defaults are the
// common sections plus the series' SoundTestRoom and PDF sections (no
// InitialValues, no DefaultValues).
#pragma once

#include "framework/Profile.h"

namespace fanunits {

ProgramProfile FanUnitProfile(const QString& program);

}  // namespace fanunits
