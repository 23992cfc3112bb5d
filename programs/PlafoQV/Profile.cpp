#include "programs/PlafoQV/Profile.h"

namespace profiles {

const ProgramProfile& PlafoQV()
{
    static const ProgramProfile p = [] {
        ProgramProfile p;
        p.program = "PlafoQV";
        p.title = "Plafo QV Serie";
        p.seriesKey = "Plafo QV Serie";
        p.seriesFolder = "Plafo QV Serie/Datas";
        p.seriesDatabase = "DatasPlafoQV";
        p.captionKey = "txt0544";
        p.captionSuffix = " Serie";
        p.calculates = true;
        p.catalogue = false;
        p.flowLimit = 1050;
        p.componentSlots = 19;
        p.defaultValues = {
            {"SeaLevel", "0"},
            {"TAirInHeating", "-10"},
            {"TAirInCooling", "30"},
            {"HRAirInHeating", "90"},
            {"HRAirInCooling", "50"},
            {"TFluidInExternalHeating", "80"},
            {"TFluidInExternalCooling", "7"},
            {"TFluidInExternalCondensing", "30"},
            {"TFluidInExternalEvaporating", "5"},
            {"TFluidOutExternalHeating", "60"},
            {"TFluidOutExternalCooling", "12"},
        };
        return p;
    }();
    return p;
}

}  // namespace profiles
