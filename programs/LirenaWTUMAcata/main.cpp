// The Lirena WT UMA catalogue program (vertical rotary unit).
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/zh_lirena/MainWindow.h"
#include "catalogue/zh_lirena/StartWindow.h"
#include "programs/LirenaWTUMAcata/Profile.h"

int main(int argc, char** argv)
{
    // The start window with its chart and the configuration window of the
    // model a bar chooses; the offer is not part of the program yet.
    catalogue::CatalogueProgram program;
    program.prepareStartWindow = zhlirena::PrepareStartWindow(profiles::LirenaWTUMAcataVariant());
    program.window = zhlirena::WindowMaker(profiles::LirenaWTUMAcataVariant());
    return catalogue::RunCatalogueProgram(argc, argv, profiles::LirenaWTUMAcata(), std::move(program));
}
