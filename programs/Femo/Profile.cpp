#include "programs/Femo/Profile.h"

#include "fanunits/FanUnitProfile.h"

namespace profiles {

const ProgramProfile& Femo()
{
    static const ProgramProfile p = fanunits::FanUnitProfile("Femo");
    return p;
}

}  // namespace profiles
