// The Orvex WT UMA vertical rotary catalogue program.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/vertical/rotary/MainWindow.h"
#include "catalogue/vertical/rotary/StartWindow.h"
#include "programs/OrvexWTUMAcata/Profile.h"

int main(int argc, char** argv)
{
    // The start window with its chart, the only road to a model, and the
    // configuration window of the vertical rotary unit with its top view;
    // the offer of the unit is not part of the program yet.
    catalogue::CatalogueProgram program;
    program.window = catalogue::MakeWindow<verticalrotary::TFrm_Main>;
    program.prepareStartWindow = verticalrotary::PrepareStartWindow;
    return catalogue::RunCatalogueProgram(argc, argv, profiles::OrvexWTUMAcata(), std::move(program));
}
