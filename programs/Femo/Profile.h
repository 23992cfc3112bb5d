// The profile of the Femo fan-unit program: its names, folders, databases
// and settings defaults.
#pragma once

#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& Femo();
}
