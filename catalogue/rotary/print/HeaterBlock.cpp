#include "catalogue/rotary/print/HeaterBlock.h"

#include "framework/DM1.h"

namespace rotary::print {

void PrintKWPDF(TFrm_Impressions& form, const RotaryOffer& offer, const QString& MonKW, int start)
{
    // The catalogue knows no working point of the heater: the block is its
    // description, not the calculating programs' data table.
    if (MonKW.contains("KWin"))
        form.PrintFramedText(start, "KWin", ElectricHeaterTitle(offer.dm, true));
    else if (MonKW.contains("KWout"))
        form.PrintFramedText(start, "KWout", ElectricHeaterTitle(offer.dm, false));
}

}  // namespace rotary::print
