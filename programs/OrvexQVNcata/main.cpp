// The Orvex QVN plate catalogue program.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/plate/MainWindow.h"
#include "catalogue/plate/StartButtons.h"
#include "catalogue/plate/print/PlateOffer.h"
#include "programs/OrvexQVNcata/Profile.h"

int main(int argc, char** argv)
{
    catalogue::CatalogueProgram program;
    program.window = catalogue::MakeWindow<plate::TFrm_Main>;
    program.configuration = catalogue::MakeConfiguration<plate::print::PlateConfiguration>;
    program.driver = plate::print::PlateOfferDriver;
    program.csv = plate::print::PlateOfferCsv;
    program.prepareStartWindow = [](catalogue::TFrm_Menu& menu) { menu.ShowModelButtons(plate::StartButtons()); };
    return catalogue::RunCatalogueProgram(argc, argv, profiles::OrvexQVNcata(), std::move(program));
}
