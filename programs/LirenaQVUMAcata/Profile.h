// The profile of the Lirena QV UMA catalogue program (vertical plate unit): its names, folders,
// databases and chart models, and the values of the Orvex ZH and Lirena
// rules object it runs on.
#pragma once

#include "catalogue/zh_lirena/config/Variant.h"
#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& LirenaQVUMAcata();
const zhlirena::Variant& LirenaQVUMAcataVariant();
}
