#include "programs/OrvexKeltocata/Profile.h"

#include "series/modular/Sizes.h"

namespace profiles {

const ProgramProfile& OrvexKeltocata()
{
    static const ProgramProfile p = modular::ModularProfile(true);
    return p;
}

}  // namespace profiles
