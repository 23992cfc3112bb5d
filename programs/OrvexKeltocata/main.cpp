// Orvex Kelto Catalog: the catalogue edition of the modular programs.
#include "framework/dialogs/Program.h"
#include "programs/OrvexKeltocata/Profile.h"
#include "series/modular/StartWindow.h"
#include "series/modular/print/OfferWiring.h"

// A QWidget needs a running QApplication and none is created here, so the start window is built in
// a callback handed to RunProgram.
int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::OrvexKeltocata(),
                      []() -> std::unique_ptr<QWidget> {
                          auto menu = std::make_unique<modular::TFrm_Menu>();
                          // Wires the offer before ownership of the menu passes to the caller.
                          modular::InstallModularOffer(*menu);
                          return menu;
                      });
}
