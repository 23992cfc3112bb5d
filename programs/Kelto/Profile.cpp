#include "programs/Kelto/Profile.h"

#include "series/modular/Sizes.h"

namespace profiles {

const ProgramProfile& Kelto()
{
    static const ProgramProfile p = modular::ModularProfile(false);
    return p;
}

}  // namespace profiles
