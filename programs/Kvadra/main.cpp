// The Kvadra fan-unit program.
#include "fanunits/windows/FanProgram.h"
#include "fanunits/windows/StartWindow.h"
#include "framework/dialogs/Program.h"
#include "programs/Kvadra/Profile.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::Kvadra(), []() -> std::unique_ptr<QWidget> {
        return std::make_unique<fanunits::TFrm_Menu>(fanunits::FanProgram::Kvadra());
    });
}
