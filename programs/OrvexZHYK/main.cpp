// The Orvex ZH YK series program.
#include "framework/dialogs/Program.h"
#include "programs/OrvexZHYK/Profile.h"
#include "zh_tovira/MainWindow.h"
#include "zh_tovira/StartWindow.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::OrvexZHYK(), []() -> std::unique_ptr<QWidget> {
        std::unique_ptr<plafo::TFrm_Menu> menu = zh::MakeStartWindow();
        menu->OpenConfiguration = zh::OpenConfigurationWindow;
        zh::InstallProgramWindows(*menu);
        return menu;
    });
}
