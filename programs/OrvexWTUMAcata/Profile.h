// The profile of the vertical rotary catalogue program Orvex WT UMA: its
// names, folders, databases, chart models and component layout.
#pragma once

#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& OrvexWTUMAcata();
}
