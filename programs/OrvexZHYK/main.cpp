// The Orvex ZH YK series program.
#include "framework/dialogs/Program.h"
#include "programs/OrvexZHYK/Profile.h"
#include "programs/OrvexZHYK/Wiring.h"
#include "series/zh_tovira/StartWindow.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::OrvexZHYK(), []() -> std::unique_ptr<QWidget> {
        std::unique_ptr<plafo::TFrm_Menu> menu = zh::MakeStartWindow();
        zh::ConnectWindows(*menu);
        return menu;
    });
}
