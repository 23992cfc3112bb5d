// The Plafo QV series program.
#include "framework/Program.h"

#include "plafo/StartWindow.h"
#include "programs/PlafoQV/Wiring.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::PlafoQV(), []() -> std::unique_ptr<QWidget> {
        auto menu = std::make_unique<plafo::TFrm_Menu>();
        plafo::ConnectWindows(*menu);
        return menu;
    });
}
