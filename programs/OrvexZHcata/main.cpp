// The Orvex ZH catalogue program.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/zh_lirena/MainWindow.h"
#include "catalogue/zh_lirena/StartWindow.h"
#include "catalogue/zh_lirena/print/ZhLirenaOffer.h"
#include "programs/OrvexZHcata/Profile.h"

int main(int argc, char** argv)
{
    // The start window with its chart, the configuration window of the
    // model a bar chooses and the offer road of the unit configured there.
    catalogue::CatalogueProgram program;
    program.prepareStartWindow = zhlirena::PrepareStartWindow(profiles::OrvexZHcataVariant());
    program.window = zhlirena::WindowMaker(profiles::OrvexZHcataVariant());
    zhlirena::print::SetOfferRoad(program, profiles::OrvexZHcataVariant());
    return catalogue::RunCatalogueProgram(argc, argv, profiles::OrvexZHcata(), std::move(program));
}
