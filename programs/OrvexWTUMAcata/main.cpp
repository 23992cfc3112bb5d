// The Orvex WT UMA vertical rotary catalogue program.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/vertical/rotary/MainWindow.h"
#include "catalogue/vertical/rotary/StartWindow.h"
#include "catalogue/vertical/rotary/print/VerticalRotaryOffer.h"
#include "programs/OrvexWTUMAcata/Profile.h"

int main(int argc, char** argv)
{
    // The start window with its chart, the only road to a model, the
    // configuration window of the vertical rotary unit with its top view,
    // and the unit's offer.
    catalogue::CatalogueProgram program;
    program.window = catalogue::MakeWindow<verticalrotary::TFrm_Main>;
    program.configuration = catalogue::MakeConfiguration<verticalrotary::print::VerticalRotaryConfiguration>;
    program.driver = verticalrotary::print::VerticalRotaryOfferDriver;
    program.csv = verticalrotary::print::VerticalRotaryOfferCsv;
    program.prepareStartWindow = verticalrotary::PrepareStartWindow;
    return catalogue::RunCatalogueProgram(argc, argv, profiles::OrvexWTUMAcata(), std::move(program));
}
