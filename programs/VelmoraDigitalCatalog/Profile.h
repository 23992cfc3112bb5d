// The profile of the catalogue launcher VelmoraDigitalCatalog: a program of
// the suite without a series of its own.
#pragma once

#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& VelmoraDigitalCatalog();
}
