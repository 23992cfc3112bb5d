#include "programs/LirenaWTUMAcata/Profile.h"

namespace profiles {

const zhlirena::Variant& LirenaWTUMAcataVariant()
{
    using H = zhlirena::Heating;
    using M = zhlirena::MarkerText;
    static const zhlirena::Variant variant = [] {
        zhlirena::Variant v;
        v.descriptionKey = "LirenaWTUMA";
        v.mainFanCode = "A";
        v.models = {{"LRWTu04", 2000, true}, {"LRWTu05", 4000, true}, {"LRWTu12", 6000}, {"LRWTu16", 8000}};
        // None, hot water, electric.
        v.postHeating = {H::None, H::HotWater, H::Electric};
        // None, wheel speed modulation.
        v.antifreezeItems = 2;
        v.unitSteps = {{1, 7, 6}, {1, 7, 6}};
        v.antifreezeCodes = {"A", "0"};
        v.markers = {{"KW_OUT", M::PostHeatingItem, 2, true}, {"IBA", M::PostHeatingItem, 1, true}};
        v.otherFans = zhlirena::OtherFans::Never;
        v.chartChoosesFan = true;
        v.chartPosition = {606, 330};
        return v;
    }();
    return variant;
}

const ProgramProfile& LirenaWTUMAcata()
{
    static const ProgramProfile p = [] {
        ProgramProfile p;
        p.program = "LirenaWTUMAcata";
        p.programColumn = "LirenaWTUMA";  // the series' column in the shared key tables
        p.title = "Lirena WT UMA Catalog";
        p.seriesKey = "Lirena WT UMA Serie";
        p.seriesFolder = "Lirena WT UMA Catalog/Datas";
        p.seriesDatabase = "DatasLirenaWTUMAcata";
        p.captionKey = "txt0928";
        p.captionSuffix = " Catalog";
        p.calculates = false;
        p.catalogue = true;
        // The start window takes flows up to 3720 m³/h (1033 l/s).
        p.flowLimit = 3720;
        p.componentSlots = 20;
        p.chartModels = LirenaWTUMAcataVariant().ModelCodes();
        p.hiddenChartModels = LirenaWTUMAcataVariant().hiddenModels;
        return p;
    }();
    return p;
}

}  // namespace profiles
