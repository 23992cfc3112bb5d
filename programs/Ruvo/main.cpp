// The coil program Ruvo: its main window is the coil window.
#include "framework/dialogs/Program.h"

#include "framework/DM1.h"
#include "programs/Ruvo/Profile.h"
#include "programs/Ruvo/Program.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::Ruvo(), [] { return coils::StartCoilProgram(*DM1); });
}
