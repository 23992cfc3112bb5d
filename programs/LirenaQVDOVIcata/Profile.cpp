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
        v.offer = zhlirena::LirenaOfferPages();
        v.fanShown = v.externalCoilShown = v.pumpShown = false;
        v.orientationFallback = 1;
        v.corners = zhlirena::Variant::Corners::LirenaQV;
        // The window: the unit drawing of every size 394 pixels wide with
        // the zones of the Orvex ZH 10 to 14; the coil box stays closed.
        v.drawings = {{v.ModelCodes(), 394, 2, 5}};
        return v;
    }();
    return variant;
}

const ProgramProfile& LirenaQVDOVIcata()
{
    static const ProgramProfile p = zhlirena::MakeProfile(
        {"LirenaQVDOVIcata", "LirenaQVDOVI", "Lirena QV DOVI Catalog", "Lirena QV DOVI Serie", "txt0929"}, LirenaQVDOVIcataVariant());
    return p;
}

}  // namespace profiles
