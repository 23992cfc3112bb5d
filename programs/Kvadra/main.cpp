// The Kvadra fan-unit program.
#include "fanunits/windows/Detail.h"
#include "fanunits/windows/FanProgram.h"
#include "fanunits/windows/StartWindow.h"
#include "framework/dialogs/Program.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/Kvadra/Profile.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::Kvadra(), []() -> std::unique_ptr<QWidget> {
        // The drawing viewer prints through the printing form; the data
        // sheet is not part of the program yet.
        InstallImpressionsOutput({}, {});
        auto menu = std::make_unique<fanunits::TFrm_Menu>(fanunits::FanProgram::Kvadra());
        fanunits::ConnectDetailWindows(*menu, fanunits::FanProgram::Kvadra());
        return menu;
    });
}
