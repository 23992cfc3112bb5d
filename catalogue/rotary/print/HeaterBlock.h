// The electric heater block of the rotary offer's technical part.
#pragma once

#include "catalogue/rotary/print/RotaryOffer.h"

#include <QString>

namespace rotary::print {

// The electric heater as a titled description block: the pre-heater when
// `MonKW` holds "KWin" (description "KWin"), the post-heater when it holds
// "KWout" (description "KWout"); the rest of `MonKW` ("KWout400",
// "KWout230") does not change the block. The partner installation (icon
// "DUSANO.ICO") titles it " - EV" / " - EN" in place of " - KWin" / " - KWout".
void PrintKWPDF(TFrm_Impressions& form, const RotaryOffer& offer, const QString& MonKW, int start);

}  // namespace rotary::print
