// The profile of the rotary catalogue program Orvex WT: its names, folders,
// databases, chart models and component layout.
#pragma once

#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& OrvexWTcata();
}
