#include "programs/OrvexZHYK/Profile.h"

namespace profiles {

const ProgramProfile& OrvexZHYK()
{
    static const ProgramProfile profile = [] {
        ProgramProfile p;
        p.program = "OrvexZHYK";
        p.title = "Orvex ZH YK Serie";
        p.seriesKey = p.title;
        p.seriesFolder = "Orvex ZH YK Serie/Datas";
        p.seriesDatabase = "DatasOrvexZHYK";
        p.captionKey = "txt0855";
        p.captionSuffix = " Serie";
        // The largest size takes 2100 m³/h (583 l/s).
        p.flowLimit = 2100;
        p.componentSlots = 19;
        p.defaultValues = SeriesCoilDefaultValues();
        return p;
    }();
    return profile;
}

}  // namespace profiles
