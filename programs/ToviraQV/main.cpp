// The Tovira QV series program.
#include "framework/dialogs/Program.h"
#include "framework/dialogs/TranslationEditor.h"
#include "plafo/FanWindow.h"
#include "programs/ToviraQV/Profile.h"
#include "zh_tovira/FanWindow.h"
#include "plafo/StartWindow.h"
#include "zh_tovira/ToviraWindow.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::ToviraQV(), []() -> std::unique_ptr<QWidget> {
        std::unique_ptr<plafo::TFrm_Menu> menu = zh::tovira::MakeStartWindow();
        menu->OpenTranslationEditor = [](plafo::TFrm_Menu& owner) {
            TFrm_language editor(&owner);
            editor.ShowModal();
        };
        plafo::InstallFanWindows();
        zh::InstallZhFanWindow();
        return menu;
    });
}
