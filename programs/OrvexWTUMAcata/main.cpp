// The Orvex WT UMA vertical rotary catalogue program.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/vertical/rotary/StartWindow.h"
#include "programs/OrvexWTUMAcata/Profile.h"

int main(int argc, char** argv)
{
    // The start window with its chart, the only road to a model; the
    // configuration window and the offer of the vertical rotary unit are
    // not part of the program yet, so a click on a bar only chooses it.
    catalogue::CatalogueProgram program;
    program.prepareStartWindow = verticalrotary::PrepareStartWindow;
    return catalogue::RunCatalogueProgram(argc, argv, profiles::OrvexWTUMAcata(), std::move(program));
}
