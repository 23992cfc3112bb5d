#include "programs/Kvadra/Profile.h"

#include "fanunits/FanUnitProfile.h"

namespace profiles {

const ProgramProfile& Kvadra()
{
    static const ProgramProfile p = fanunits::FanUnitProfile("Kvadra");
    return p;
}

}  // namespace profiles
