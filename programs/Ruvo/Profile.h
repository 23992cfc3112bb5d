// The coil program Ruvo.
#pragma once

#include "framework/Profile.h"

namespace profiles {

const ProgramProfile& Ruvo();

}  // namespace profiles
