// The Tovira QV series program.
#include "framework/dialogs/Program.h"
#include "series/plafo/StartWindow.h"
#include "programs/ToviraQV/Profile.h"
#include "series/zh_tovira/StartWindow.h"
#include "series/zh_tovira/ToviraWindow.h"
#include "series/zh_tovira/print/OfferWiring.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::ToviraQV(), []() -> std::unique_ptr<QWidget> {
        std::unique_ptr<plafo::TFrm_Menu> menu = zh::tovira::MakeStartWindow();
        zh::InstallProgramWindows(*menu);
        zh::ConnectOffer(true);
        return menu;
    });
}
