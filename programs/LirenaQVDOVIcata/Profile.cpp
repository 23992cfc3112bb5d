#include "programs/LirenaQVDOVIcata/Profile.h"

namespace profiles {

const zhlirena::Variant& LirenaQVDOVIcataVariant()
{
    using H = zhlirena::Heating;
    using M = zhlirena::MarkerText;
    static const zhlirena::Variant variant = [] {
        zhlirena::Variant v;
        v.descriptionKey = "LirenaQVdovi";
        v.mainFanCode = "A";
        v.otherFanCode = "B";
        v.models = {{"LRQVd05", 2000}, {"LRQVd10", 4000}, {"LRQVd13", 6000}, {"LRQVd20", 8000}};
        // None, electric.
        v.postHeating = {H::None, H::Electric};
        // None, electric pre-heater, flow modulation, by-pass modulation.
        v.antifreezeItems = 4;
        v.unitSteps = {{1, 6}, {2, 3}, {1, 6}, {1, 6}};
        v.antifreezeCodes = {"4", "5", "4", "8"};
        v.markers = {{"KW_OUT", M::PostHeatingItem, 1, true},
                     {"KW_IN", M::AntifreezeItem, 1},
                     {"IBA", M::Nothing}};
        // The B fans fit the left-hand unit only.
        v.otherFans = zhlirena::OtherFans::LeftOnly;
        v.chartChoosesFan = true;
        v.chartPosition = {574, 265};
        return v;
    }();
    return variant;
}

const ProgramProfile& LirenaQVDOVIcata()
{
    static const ProgramProfile p = [] {
        ProgramProfile p;
        p.program = "LirenaQVDOVIcata";
        p.programColumn = "LirenaQVDOVI";  // the series' column in the shared key tables
        p.title = "Lirena QV DOVI Catalog";
        p.seriesKey = "Lirena QV DOVI Serie";
        p.seriesFolder = "Lirena QV DOVI Catalog/Datas";
        p.seriesDatabase = "DatasLirenaQVDOVIcata";
        p.captionKey = "txt0929";
        p.captionSuffix = " Catalog";
        p.calculates = false;
        p.catalogue = true;
        // The start window takes flows up to 3720 m³/h (1033 l/s).
        p.flowLimit = 3720;
        p.componentSlots = 20;
        p.chartModels = LirenaQVDOVIcataVariant().ModelCodes();
        p.hiddenChartModels = LirenaQVDOVIcataVariant().hiddenModels;
        return p;
    }();
    return p;
}

}  // namespace profiles
