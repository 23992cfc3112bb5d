// The profile of the Lirena WT UMA catalogue program (vertical rotary unit): its names, folders,
// databases and chart models, and the values of the Orvex ZH and Lirena
// rules object it runs on.
#pragma once

#include "catalogue/zh_lirena/config/Variant.h"
#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& LirenaWTUMAcata();
const zhlirena::Variant& LirenaWTUMAcataVariant();
}
