// Kelto Serie: the calculating modular program.
#include "framework/dialogs/Program.h"
#include "programs/Kelto/Profile.h"
#include "series/modular/StartWindow.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::Kelto(),
                      []() -> std::unique_ptr<QWidget> { return std::make_unique<modular::TFrm_Menu>(); });
}
