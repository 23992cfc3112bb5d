#include "programs/OrvexWTcata/Profile.h"

namespace profiles {

const ProgramProfile& OrvexWTcata()
{
    static const ProgramProfile p = [] {
        ProgramProfile p;
        p.program = "OrvexWTcata";
        p.programColumn = "OrvexWT";  // the series' column in the shared key tables
        p.title = "Orvex WT Catalog";
        // The settings sections keep the series name with " Serie".
        p.seriesKey = "Orvex WT Serie";
        p.seriesFolder = "Orvex WT Catalog/Datas";
        p.seriesDatabase = "DatasOrvexWTcata";
        p.captionKey = "txt0716";  // "Orvex WT"
        p.captionSuffix = " Catalog";
        // The offer dialogs' certificate box in every language.
        p.offerCertificateInEveryLanguage = true;
        p.calculates = false;
        p.catalogue = true;
        // The start window takes flows up to 7200 m³/h (2000 l/s).
        p.flowLimit = 7200;
        p.componentSlots = 22;
        p.chartModels = {"OVWT05", "OVWT08", "OVWT10", "OVWT12", "OVWT13", "OVWT14",
                         "OVWT16", "OVWT18", "OVWT20", "OVWT24", "OVWT26"};
        p.hiddenChartModels = {"OVWT05", "OVWT10", "OVWT12", "OVWT14", "OVWT24"};
        return p;
    }();
    return p;
}

}  // namespace profiles
