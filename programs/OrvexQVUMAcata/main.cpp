// The Orvex QV UMA vertical plate catalogue program.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/vertical/StartButtons.h"
#include "programs/OrvexQVUMAcata/Profile.h"

int main(int argc, char** argv)
{
    // The start window with its model buttons and chart; the configuration
    // window and the offer of the vertical unit are not part of the program
    // yet.
    catalogue::CatalogueProgram program;
    program.prepareStartWindow = [](catalogue::TFrm_Menu& menu) { menu.ShowModelButtons(vertical::StartButtons()); };
    return catalogue::RunCatalogueProgram(argc, argv, profiles::OrvexQVUMAcata(), std::move(program));
}
