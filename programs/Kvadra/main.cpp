// The Kvadra fan-unit program.
#include "fanunits/windows/DataSheet.h"
#include "fanunits/windows/Detail.h"
#include "fanunits/windows/FanProgram.h"
#include "fanunits/windows/StartWindow.h"
#include "framework/dialogs/Program.h"
#include "printing/output/ImpressionsOutput.h"
#include "programs/Kvadra/Profile.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::Kvadra(), []() -> std::unique_ptr<QWidget> {
        // The offer dialog prints the unit's data sheet and writes its CSV
        // pair; the drawing viewer prints through the same printing form.
        InstallImpressionsOutput(fanunits::DataSheetDriver, fanunits::DataSheetCsv);
        auto menu = std::make_unique<fanunits::TFrm_Menu>(fanunits::FanProgram::Kvadra());
        fanunits::ConnectDetailWindows(*menu, fanunits::FanProgram::Kvadra());
        return menu;
    });
}
