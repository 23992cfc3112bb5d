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
        // The one size takes up to 1050 m³/h (292 l/s).
        p.flowLimit = 1050;
        // Every version of the one size: "1000", "UMA 1000 VDI" ...
        p.lowFanPowerModels = "1000";
        p.componentSlots = 19;
        p.defaultValues = SeriesCoilDefaultValues();
        return p;
    }();
    return profile;
}

}  // namespace profiles
