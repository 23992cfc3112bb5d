#include "programs/OrvexWTUMAcata/Profile.h"

namespace profiles {

const ProgramProfile& OrvexWTUMAcata()
{
    static const ProgramProfile p = [] {
        ProgramProfile p;
        p.program = "OrvexWTUMAcata";
        p.programColumn = "OrvexWTUMA";  // the series' column in the shared key tables
        p.title = "Orvex WT UMA Catalog";
        p.seriesKey = "Orvex WT UMA Serie";
        p.seriesFolder = "Orvex WT UMA Catalog/Datas";
        p.seriesDatabase = "DatasOrvexWTUMAcata";
        p.captionKey = "txt0839";  // "Orvex WT UMA"
        p.captionSuffix = " Catalog";
        p.calculates = false;
        p.catalogue = true;
        // The start window takes flows up to 3290 m³/h (914 l/s).
        p.flowLimit = 3290;
        p.componentSlots = 18;  // verticalrotary::kSingPositions
        p.chartModels = {"OVWTu 05", "OVWTu 08", "OVWTu 10", "OVWTu 12", "OVWTu 13", "OVWTu 14", "OVWTu 16"};
        p.hiddenChartModels = {"OVWTu 10", "OVWTu 12", "OVWTu 14"};
        return p;
    }();
    return p;
}

}  // namespace profiles
