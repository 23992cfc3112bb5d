// The model buttons of the plate catalogue's start window: the partner
// designations and the models no longer made.
#pragma once

#include "catalogue/kit/StartWindow.h"

namespace plate {

catalogue::TFrm_Menu::ModelButtonVariant StartButtons();

}  // namespace plate
