#include "programs/Ruvo/Profile.h"

namespace profiles {

const ProgramProfile& Ruvo()
{
    static const ProgramProfile p = [] {
        ProgramProfile p;
        p.program = "Ruvo";
        p.title = "Ruvo Serie";
        p.seriesKey = "Ruvo Serie";
        // Every table of the coil program lives in the shared database.
        p.seriesFolder.clear();
        p.seriesDatabase.clear();
        p.captionKey = "txt0657";
        p.captionSuffix = " Serie";
        p.calculates = true;
        p.catalogue = false;
        p.hasInitialValues = false;
        p.hasSoundTestRoom = false;
        p.offerReferenceKey = "txt0186";  // "Project reference"
        // The inputs of the coil window refilled when the user empties one.
        p.defaultValues = {
            {"SeaLevel", "0"},
            {"TAirInHeating", "-10"},
            {"TAirInCooling", "30"},
            {"TAirInCondensing", "-10"},
            {"TAirInEvaporating", "30"},
            {"HRAirInHeating", "95"},
            {"HRAirInCooling", "50"},
            {"HRAirInCondensing", "95"},
            {"HRAirInEvaporating", "50"},
            {"TFluidInHeating", "80"},
            {"TFluidInCooling", "7"},
            {"TFluidInCondensing", "40"},
            {"TFluidInEvaporating", "5"},
            {"TFluidOutHeating", "60"},
            {"TFluidOutCooling", "12"},
        };
        return p;
    }();
    return p;
}

}  // namespace profiles
