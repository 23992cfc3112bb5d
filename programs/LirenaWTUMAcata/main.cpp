// The Lirena WT UMA catalogue program (vertical rotary unit).
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/zh_lirena/MainWindow.h"
#include "catalogue/zh_lirena/StartWindow.h"
#include "catalogue/zh_lirena/print/ZhLirenaOffer.h"
#include "programs/LirenaWTUMAcata/Profile.h"

int main(int argc, char** argv)
{
    // The start window with its chart, the configuration window of the
    // model a bar chooses and the offer road of the unit configured there.
    catalogue::CatalogueProgram program;
    program.prepareStartWindow = zhlirena::PrepareStartWindow(profiles::LirenaWTUMAcataVariant());
    program.window = zhlirena::WindowMaker(profiles::LirenaWTUMAcataVariant());
    zhlirena::print::SetOfferRoad(program, profiles::LirenaWTUMAcataVariant());
    return catalogue::RunCatalogueProgram(argc, argv, profiles::LirenaWTUMAcata(), std::move(program));
}
