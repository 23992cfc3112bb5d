// The Orvex WT rotary catalogue program.
#include "catalogue/kit/StartWindow.h"
#include "framework/dialogs/Program.h"
#include "programs/OrvexWTcata/Profile.h"
#include "catalogue/rotary/MainWindow.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::OrvexWTcata(), []() -> std::unique_ptr<QWidget> {
        auto menu = std::make_unique<catalogue::TFrm_Menu>();
        menu->OpenConfiguration = [](catalogue::TFrm_Menu& owner) {
            rotary::TFrm_Main window(*DM1, owner.State());
            window.ShowModal();
        };
        return menu;
    });
}
