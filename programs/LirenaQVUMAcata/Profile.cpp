#include "programs/LirenaQVUMAcata/Profile.h"

namespace profiles {

const zhlirena::Variant& LirenaQVUMAcataVariant()
{
    using H = zhlirena::Heating;
    using M = zhlirena::MarkerText;
    static const zhlirena::Variant variant = [] {
        zhlirena::Variant v;
        v.descriptionKey = "LirenaQVUMA";
        v.mainFanCode = "A";
        v.models = {{"LRQVu05", 2000, true}, {"LRQVu09", 4000, true}, {"LRQVu12", 6000}, {"LRQVu13", 8000}};
        // None, hot water, electric.
        v.postHeating = {H::None, H::HotWater, H::Electric};
        // None, electric pre-heater, flow modulation, by-pass modulation.
        v.antifreezeItems = 4;
        v.unitSteps = {{1, 7, 6}, {2, 4, 3}, {1, 7, 6}, {1, 7, 6}};
        v.antifreezeCodes = {"4", "5", "4", "8"};
        v.markers = {{"KW_OUT", M::PostHeatingItem, 2, true},
                     {"IBA", M::PostHeatingItem, 1, true},
                     {"KW_IN", M::AntifreezeItem, 1}};
        v.otherFans = zhlirena::OtherFans::Never;
        v.chartChoosesFan = true;
        v.chartPosition = {606, 330};
        v.offer = zhlirena::LirenaOfferPages();
        v.offer.labelledProduction = true;
        v.mountingShown = v.fanShown = v.externalCoilShown = v.pumpShown = false;
        v.fansRestored = false;
        v.corners = zhlirena::Variant::Corners::LirenaQV;
        // The window: the unit drawing of every size 394 pixels wide with
        // the zones of the Orvex ZH 10 to 14; the coil box stays closed.
        v.drawings = {{v.ModelCodes(), 394, 2, 5}};
        return v;
    }();
    return variant;
}

const ProgramProfile& LirenaQVUMAcata()
{
    static const ProgramProfile p = zhlirena::MakeProfile(
        {"LirenaQVUMAcata", "LirenaQVUMA", "Lirena QV UMA Catalog", "Lirena QV UMA Serie", "txt0927"}, LirenaQVUMAcataVariant());
    return p;
}

}  // namespace profiles
