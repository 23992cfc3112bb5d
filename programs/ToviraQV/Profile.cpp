#include "programs/ToviraQV/Profile.h"

namespace profiles {

const ProgramProfile& ToviraQV()
{
    static const ProgramProfile profile = [] {
        ProgramProfile p;
        p.program = "ToviraQV";
        // The texts and options of the Orvex ZH series serve this program.
        p.programColumn = "OrvexZHYK";
        // Its options are its own.
        p.optionColumn = "ToviraQV";
        p.title = "Tovira QV Serie";
        p.seriesKey = p.title;
        p.seriesFolder = "Tovira QV Serie/Datas";
        p.seriesDatabase = "DatasToviraQV";
        p.captionKey = "txt0712";
        p.captionSuffix = " Serie";
        // The one size takes up to 1100 m³/h.
        p.flowLimit = 1100;
        p.componentSlots = 19;
        p.defaultValues = SeriesCoilDefaultValues();
        return p;
    }();
    return profile;
}

}  // namespace profiles
