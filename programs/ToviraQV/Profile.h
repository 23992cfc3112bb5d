// The profile of the Tovira series program: its names, folders, databases,
// settings defaults and component layout.
#pragma once

#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& ToviraQV();
}
