/*
 * Builds the modular profile once, on first use, passing true to ModularProfile, and replaces its
 * offer reference key.
 */
#include "programs/OrvexKeltocata/Profile.h"

#include "series/modular/Sizes.h"

namespace profiles {

const ProgramProfile& OrvexKeltocata()
{
    static const ProgramProfile p = [] {
        ProgramProfile p = modular::ModularProfile(true);
        p.offerReferenceKey = "txt0186";  // "Project reference"
        return p;
    }();
    return p;
}

}  // namespace profiles
