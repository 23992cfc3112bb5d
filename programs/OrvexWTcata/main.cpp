// The Orvex WT rotary catalogue program.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/rotary/MainWindow.h"
#include "catalogue/rotary/print/RotaryOffer.h"
#include "programs/OrvexWTcata/Profile.h"

int main(int argc, char** argv)
{
    catalogue::CatalogueProgram program;
    program.window = catalogue::MakeWindow<rotary::TFrm_Main>;
    program.configuration = catalogue::MakeConfiguration<rotary::print::RotaryConfiguration>;
    program.driver = rotary::print::RotaryOfferDriver;
    program.csv = rotary::print::RotaryOfferCsv;
    return catalogue::RunCatalogueProgram(argc, argv, profiles::OrvexWTcata(), std::move(program));
}
