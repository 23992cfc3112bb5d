#include "catalogue/rotary/print/HeaterBlock.h"

#include "framework/DM1.h"

namespace rotary::print {

void PrintKWPDF(TFrm_Impressions& form, const RotaryOffer& offer, const QString& MonKW, int start)
{
    TDM1& dm = offer.dm;
    const bool partner = dm.IconName.toUpper() == "DUSANO.ICO";
    // The catalogue knows no working point of the heater: the block is its
    // description, not the calculating programs' data table.
    if (MonKW.contains("KWin"))
        form.PrintFramedText(start, "KWin",
                             dm.Txt("txt0534") + " (" + dm.Txt("txt0532") + (partner ? ") - EV" : ") - KWin"));
    else if (MonKW.contains("KWout"))
        form.PrintFramedText(start, "KWout",
                             dm.Txt("txt0533") + " (" + dm.Txt("txt0532") + (partner ? ") - EN" : ") - KWout"));
}

}  // namespace rotary::print
