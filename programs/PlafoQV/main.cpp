// The Plafo QV series program.
#include "framework/dialogs/Program.h"

#include "series/plafo/StartWindow.h"
#include "programs/PlafoQV/Wiring.h"
#include "programs/PlafoQV/Profile.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::PlafoQV(), []() -> std::unique_ptr<QWidget> {
        auto menu = std::make_unique<plafo::TFrm_Menu>();
        plafo::ConnectWindows(*menu);
        return menu;
    });
}
