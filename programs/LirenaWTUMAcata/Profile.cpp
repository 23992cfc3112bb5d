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
        v.offer = zhlirena::LirenaOfferPages();
        // The wheel's speed modulation is its antifreeze: no pre-heater.
        v.offer.preHeaterKey.clear();
        v.offer.rotaryExchanger = true;
        v.offer.labelledProduction = true;
        v.mountingShown = v.fanShown = v.externalCoilShown = v.pumpShown = false;
        // Antifreeze item 1 is the wheel's speed modulation: no pre-heater.
        v.electricPreheater = -1;
        v.fansRestored = false;
        v.corners = zhlirena::Variant::Corners::LirenaWT;
        // The window: the unit drawing of every size 394 pixels wide with
        // the zones of the Orvex ZH 10 to 14; the coil box stays closed.
        v.drawings = {{v.ModelCodes(), 394, 2, 5}};
        return v;
    }();
    return variant;
}

const ProgramProfile& LirenaWTUMAcata()
{
    static const ProgramProfile p = zhlirena::MakeProfile(
        {"LirenaWTUMAcata", "LirenaWTUMA", "Lirena WT UMA Catalog", "Lirena WT UMA Serie", "txt0928"}, LirenaWTUMAcataVariant());
    return p;
}

}  // namespace profiles
