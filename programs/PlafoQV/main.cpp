// The Plafo QV series program.
#include "Program.h"

#include "StartWindow.h"
#include "Wiring.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::PlafoQV(), []() -> std::unique_ptr<QWidget> {
        auto menu = std::make_unique<plafo::TFrm_Menu>();
        plafo::ConnectWindows(*menu);
        return menu;
    });
}
