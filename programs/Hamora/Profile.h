// The profile of the single-flow fan program: its names, folders, the
// shared database as its only database, and its settings defaults.
#pragma once

#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& Hamora();
}
