/*
 * Takes the shared fan-unit defaults once, on first use, and replaces the caption key and flow
 * limit.
 */
#include "programs/Kvadra/Profile.h"

#include "fanunits/FanUnitProfile.h"

namespace profiles {

const ProgramProfile& Kvadra()
{
    static const ProgramProfile p = [] {
        ProgramProfile k = fanunits::FanUnitProfile("Kvadra");
        k.captionKey = "txt0656";
        k.flowLimit = 6000;  // m³/h, the largest casing's flow
        return k;
    }();
    return p;
}

}  // namespace profiles
