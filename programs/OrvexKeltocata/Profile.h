// The profile of the catalogue edition of the modular programs: its names, folders and databases.
#pragma once

#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& OrvexKeltocata();
}
