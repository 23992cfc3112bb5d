#include "programs/OrvexQVNcata/Profile.h"

namespace profiles {

const ProgramProfile& OrvexQVNcata()
{
    static const ProgramProfile p = [] {
        ProgramProfile p;
        p.program = "OrvexQVNcata";
        p.programColumn = "OrvexQVN";  // the series' column in the shared key tables
        p.title = "Orvex QV Catalog";
        // The settings sections keep the series name with " Serie".
        p.seriesKey = "Orvex QVN Serie";
        p.seriesFolder = "Orvex QVN Catalog/Datas";
        p.seriesDatabase = "DatasOrvexQVNcata";
        p.captionKey = "txt0525";  // "Orvex QVN"
        p.captionSuffix = " Catalog";
        // The offer dialogs' certificate box in every language.
        p.offerCertificateInEveryLanguage = true;
        p.offerCertificateUntickedIcons = {"DUSANO.ICO"};
        p.calculates = false;
        p.catalogue = true;
        // The start window takes flows up to 7200 m³/h (2000 l/s).
        p.flowLimit = 7200;
        p.componentSlots = 22;
        p.chartModels = {"OVQV04", "OVQV05", "OVQV06", "OVQV08", "OVQV10", "OVQV12", "OVQV13",
                         "OVQV14", "OVQV16", "OVQV18", "OVQV20", "OVQV24", "OVQV26"};
        return p;
    }();
    return p;
}

}  // namespace profiles
