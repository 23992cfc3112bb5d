// The profile of the vertical plate catalogue program Orvex QV UMA: its
// names, folders, databases and chart models.
#pragma once

#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& OrvexQVUMAcata();
}
