// The Orvex QV UMA vertical plate catalogue program.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/vertical/MainWindow.h"
#include "catalogue/vertical/StartButtons.h"
#include "catalogue/vertical/print/VerticalOffer.h"
#include "programs/OrvexQVUMAcata/Profile.h"

int main(int argc, char** argv)
{
    catalogue::CatalogueProgram program;
    program.window = catalogue::MakeWindow<vertical::TFrm_Main>;
    program.configuration = catalogue::MakeConfiguration<vertical::print::VerticalConfiguration>;
    program.driver = vertical::print::VerticalOfferDriver;
    program.csv = vertical::print::VerticalOfferCsv;
    program.offerDialog = vertical::print::VerticalOfferDialog();
    program.prepareStartWindow = [](catalogue::TFrm_Menu& menu) { menu.ShowModelButtons(vertical::StartButtons()); };
    return catalogue::RunCatalogueProgram(argc, argv, profiles::OrvexQVUMAcata(), std::move(program));
}
