// The Lirena QV UMA catalogue program (vertical plate unit).
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/zh_lirena/MainWindow.h"
#include "catalogue/zh_lirena/StartWindow.h"
#include "catalogue/zh_lirena/print/ZhLirenaOffer.h"
#include "programs/LirenaQVUMAcata/Profile.h"

int main(int argc, char** argv)
{
    // The start window with its chart, the configuration window of the
    // model a bar chooses and the offer road of the unit configured there.
    catalogue::CatalogueProgram program;
    program.prepareStartWindow = zhlirena::PrepareStartWindow(profiles::LirenaQVUMAcataVariant());
    program.window = zhlirena::WindowMaker(profiles::LirenaQVUMAcataVariant());
    zhlirena::print::SetOfferRoad(program, profiles::LirenaQVUMAcataVariant());
    return catalogue::RunCatalogueProgram(argc, argv, profiles::LirenaQVUMAcata(), std::move(program));
}
