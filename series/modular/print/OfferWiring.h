// Connects the modular programs' assembly window to the offer: its
// "Imprimer" opens the offer dialog (with the plan as a fourth document),
// and the offer dialogs print the open unit and write its CSV pair.
#pragma once

namespace modular {

class TFrm_Menu;

// Installs the offer printing for the program whose start window is `menu`;
// called once, when the start window is created.
void InstallModularOffer(TFrm_Menu& menu);

}  // namespace modular
