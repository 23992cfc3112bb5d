// Kelto Serie: the calculating modular program.
#include "framework/dialogs/Program.h"
#include "programs/Kelto/Profile.h"
#include "series/modular/FanWindow.h"
#include "series/modular/FilterWindow.h"
#include "series/modular/StartWindow.h"
#include "series/modular/print/OfferWiring.h"

#include "series/plafo/FanWindow.h"

int main(int argc, char** argv)
{
    // The fan windows' sound-unit help closes when the user turns away from it.
    plafo::FanWindowDialogs fanDialogs;
    fanDialogs.help = [](QWidget* fanWindow) { modular::ShowHelpUnit(fanWindow); };
    plafo::SetFanWindowDialogs(std::move(fanDialogs));
    modular::InstallFanDrawingViewer();
    return RunProgram(argc, argv, profiles::Kelto(),
                      []() -> std::unique_ptr<QWidget> {
                          auto menu = std::make_unique<modular::TFrm_Menu>();
                          modular::InstallModularOffer(*menu);
                          return menu;
                      });
}
