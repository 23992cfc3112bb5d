// The Plafo QV series program.
#include "Program.h"

#include "MainWindow.h"
#include "StartWindow.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::PlafoQV(), [] {
        auto menu = std::make_unique<plafo::TFrm_Menu>();
        menu->OpenConfiguration = plafo::OpenConfigurationWindow;
        return menu;
    });
}
