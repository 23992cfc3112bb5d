// The coil program Ruvo: its main window is the coil window.
#include "framework/dialogs/Program.h"

#include "framework/DM1.h"
#include "programs/Ruvo/Profile.h"
#include "programs/Ruvo/Program.h"
#include "series/coils/CoilWindow.h"

int main(int argc, char** argv)
{
    // The catalogue is read while the fonts are prepared.
    coils::CoilCatalogue catalogue;
    return RunProgram(
        argc, argv, profiles::Ruvo(), [&] { return coils::StartCoilProgram(*DM1, std::move(catalogue)); },
        [&] { catalogue = coils::CoilCatalogue::Read(*DM1); });
}
