#include "programs/VelmoraDigitalCatalog/Profile.h"

namespace profiles {

const ProgramProfile& VelmoraDigitalCatalog()
{
    static const ProgramProfile p = [] {
        ProgramProfile p;
        p.program = "VelmoraDigitalCatalog";
        p.title = "Velmora Group Suite";
        // No series: the launcher opens the shared database only, with its
        // translations and the country table of the tiles.
        p.sharedTables = {"SoftByCountry"};
        p.calculates = false;
        p.catalogue = false;
        p.hasInitialValues = false;
        p.hasSoundTestRoom = false;
        return p;
    }();
    return p;
}

}  // namespace profiles
