// The Orvex ZH YK series program.
#include "framework/dialogs/Program.h"
#include "framework/dialogs/TranslationEditor.h"
#include "plafo/FanWindow.h"
#include "programs/OrvexZHYK/Profile.h"
#include "zh_tovira/FanWindow.h"
#include "zh_tovira/MainWindow.h"
#include "zh_tovira/StartWindow.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::OrvexZHYK(), []() -> std::unique_ptr<QWidget> {
        std::unique_ptr<plafo::TFrm_Menu> menu = zh::MakeStartWindow();
        menu->OpenConfiguration = zh::OpenConfigurationWindow;
        menu->OpenTranslationEditor = [](plafo::TFrm_Menu& owner) {
            TFrm_language editor(&owner);
            editor.ShowModal();
        };
        plafo::InstallFanWindows();
        zh::InstallZhFanWindow();
        return menu;
    });
}
