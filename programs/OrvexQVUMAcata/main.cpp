// The Orvex QV UMA vertical plate catalogue program.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/vertical/MainWindow.h"
#include "catalogue/vertical/StartButtons.h"
#include "programs/OrvexQVUMAcata/Profile.h"

int main(int argc, char** argv)
{
    // The start window with its model buttons and chart, and the
    // configuration window of the vertical unit; the offer of the vertical
    // unit is not part of the program yet.
    catalogue::CatalogueProgram program;
    program.window = catalogue::MakeWindow<vertical::TFrm_Main>;
    program.prepareStartWindow = [](catalogue::TFrm_Menu& menu) { menu.ShowModelButtons(vertical::StartButtons()); };
    return catalogue::RunCatalogueProgram(argc, argv, profiles::OrvexQVUMAcata(), std::move(program));
}
