#include "programs/Femo/Profile.h"

#include "fanunits/FanUnitProfile.h"

namespace profiles {

const ProgramProfile& Femo()
{
    static const ProgramProfile p = [] {
        ProgramProfile k = fanunits::FanUnitProfile("Femo");
        k.captionKey = "txt0671";
        k.flowLimit = 4400;  // m³/h, the largest casing's flow
        return k;
    }();
    return p;
}

}  // namespace profiles
