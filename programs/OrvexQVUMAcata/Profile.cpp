#include "programs/OrvexQVUMAcata/Profile.h"

namespace profiles {

const ProgramProfile& OrvexQVUMAcata()
{
    static const ProgramProfile p = [] {
        ProgramProfile p;
        p.program = "OrvexQVUMAcata";
        p.programColumn = "OrvexQVUMA";  // the series' column in the shared key tables
        p.title = "Orvex QV UMA Catalog";
        p.seriesKey = "Orvex QV UMA Serie";
        p.seriesFolder = "Orvex QV UMA Catalog/Datas";
        p.seriesDatabase = "DatasOrvexQVUMAcata";
        p.captionKey = "txt0661";  // "Orvex QV UMA"
        p.captionSuffix = " Catalog";
        // The partner's installations get the offer without the certificate ticked.
        p.offerCertificateUntickedIcons = {"DUSANO.ICO"};
        p.calculates = false;
        p.catalogue = true;
        // The start window takes flows up to 3660 m³/h (1017 l/s).
        p.flowLimit = 3660;
        p.componentSlots = 20;
        p.chartModels = {"OVQVu05", "OVQVu08", "OVQVu10", "OVQVu12", "OVQVu14", "OVQVu18"};
        return p;
    }();
    return p;
}

}  // namespace profiles
