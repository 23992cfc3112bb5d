// The profile of the plate catalogue program Orvex QVN: its names, folders,
// databases and chart models.
#pragma once

#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& OrvexQVNcata();
}
