// The start window of the Orvex ZH and Lirena catalogues: the catalogue
// kit's, with the chart where the program's rules object places it and the
// program's main fan type.
#pragma once

#include "catalogue/kit/StartWindow.h"
#include "catalogue/zh_lirena/config/Variant.h"

#include <functional>

namespace zhlirena {

// What the program does to the kit's start window before it shows it.
std::function<void(catalogue::TFrm_Menu&)> PrepareStartWindow(const Variant& variant);

}  // namespace zhlirena
