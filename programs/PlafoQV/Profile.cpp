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
        p.defaultValues = SeriesCoilDefaultValues();
        return p;
    }();
    return p;
}

}  // namespace profiles
