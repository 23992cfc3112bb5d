// The model buttons of the vertical catalogue's start window: the series
// name over the size or the partner's flow designation.
#pragma once

#include "catalogue/kit/StartWindow.h"

namespace vertical {

catalogue::TFrm_Menu::ModelButtonVariant StartButtons();

}  // namespace vertical
