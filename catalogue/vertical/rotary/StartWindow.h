// The start window of the vertical rotary catalogue: the kit's window with
// its chart as the only road to a model.
#pragma once

#include "catalogue/kit/StartWindow.h"

namespace verticalrotary {

// Hides the inlet groups: the flows they hold stay those of the series'
// initial values, which the air paths read.
void PrepareStartWindow(catalogue::TFrm_Menu& menu);

}  // namespace verticalrotary
