// The option picker of the Orvex ZH and Lirena catalogues: the catalogue
// rows of the series whose size is the model's (OptionListSize) or empty,
// the room control unit proposed as part of the base unit and the
// commissioning proposed beside it, prices in the user's currency, and the
// labels without article codes under the partner icon DUSANO.ICO.
#pragma once

#include "framework/offer/OptionTypes.h"

#include <QString>

namespace zhlirena {

OptionPickerSetup OptionPicker(const QString& model, const QString& iconName);

}  // namespace zhlirena
