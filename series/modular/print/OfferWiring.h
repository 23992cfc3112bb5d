// Connects the modular programs' assembly window to the offer: its
// "Imprimer" opens the offer dialog (with the plan as a fourth document),
// and the offer dialogs print the open unit and write its CSV pair.
#pragma once

#include "series/modular/print/ModularOffer.h"

class OfferDialogBase;

namespace modular {

class TFrm_Menu;

// Sets an offer dialog up for the modular unit `unit`: the four documents
// (offer, technical data sheet, order form, plan) under the series'
// caption, no extra pages; the CRM dialog archives the unit with its price
// lines' details and flow, and the catalogue edition's plain dialog copies
// the model's documentation beside the PDF it writes ("_Datasheet.pdf").
void PrepareModularOfferDialog(OfferDialogBase& dialog, const print::ModularUnit& unit);

// Installs the offer printing for the program whose start window is `menu`;
// called once, when the start window is created.
void InstallModularOffer(TFrm_Menu& menu);

}  // namespace modular
