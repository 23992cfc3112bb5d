// The Orvex QV UMA vertical plate catalogue program.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "programs/OrvexQVUMAcata/Profile.h"

int main(int argc, char** argv)
{
    // The start window with its chart; the configuration window and the
    // offer of the vertical unit are not part of the program yet.
    catalogue::CatalogueProgram program;
    return catalogue::RunCatalogueProgram(argc, argv, profiles::OrvexQVUMAcata(), std::move(program));
}
