// The end of the fan units' offer road: the offer dialog (or the CRM offer
// dialog) for the unit of a detail window, whose documents are the priced
// offer and the technical data sheet of that unit.
#pragma once

#include <QString>

struct UserPrices;

namespace fanunits {

class TFrm_Detail;

// The gross price the dialog proposes: the stored price `prix` times the
// user's coefficient, mark-up and currency rate, fixed with 8 digits and
// the user's decimals. Throws num::ConversionError when `prix` is no number.
QString FanGrossPriceText(const QString& prix, const UserPrices& prices);

// Opens the offer dialog for the unit the detail window shows: the data
// sheet prints a snapshot of the window taken now; EC units offer the
// ecodesign box, AC units never pass it.
void OpenFanOffer(TFrm_Detail& detail);

}  // namespace fanunits
