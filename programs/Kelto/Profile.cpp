/*
 * Builds the modular profile once, on first use, passing false to ModularProfile, and replaces its
 * offer reference key.
 */
#include "programs/Kelto/Profile.h"

#include "series/modular/Sizes.h"

namespace profiles {

const ProgramProfile& Kelto()
{
    static const ProgramProfile p = [] {
        ProgramProfile p = modular::ModularProfile(false);
        p.offerReferenceKey = "txt0186";  // "Project reference"
        return p;
    }();
    return p;
}

}  // namespace profiles
