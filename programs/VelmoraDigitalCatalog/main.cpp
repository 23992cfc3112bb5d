// The catalogue launcher: one tile per program of the suite.
#include "framework/dialogs/Program.h"
#include "launcher/MenuWindow.h"
#include "programs/VelmoraDigitalCatalog/Profile.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::VelmoraDigitalCatalog(),
                      []() -> std::unique_ptr<QWidget> { return std::make_unique<launcher::TFrm_Menu>(); });
}
