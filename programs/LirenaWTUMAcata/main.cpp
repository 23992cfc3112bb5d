// The Lirena WT UMA catalogue program (vertical rotary unit).
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/zh_lirena/StartWindow.h"
#include "programs/LirenaWTUMAcata/Profile.h"

int main(int argc, char** argv)
{
    // The start window with its chart; the configuration window and the
    // offer are not part of the program yet: a bar chooses the model.
    catalogue::CatalogueProgram program;
    program.prepareStartWindow = zhlirena::PrepareStartWindow(profiles::LirenaWTUMAcataVariant());
    return catalogue::RunCatalogueProgram(argc, argv, profiles::LirenaWTUMAcata(), std::move(program));
}
