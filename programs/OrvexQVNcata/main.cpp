// The Orvex QVN plate catalogue program.
#include "catalogue/kit/StartWindow.h"
#include "catalogue/plate/StartButtons.h"
#include "framework/dialogs/Program.h"
#include "programs/OrvexQVNcata/Profile.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::OrvexQVNcata(), []() -> std::unique_ptr<QWidget> {
        auto menu = std::make_unique<catalogue::TFrm_Menu>();
        menu->ShowModelButtons(plate::StartButtons());
        return menu;
    });
}
