// The profile of the calculating modular program: its names, folders and databases.
#pragma once

#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& Kelto();
}
