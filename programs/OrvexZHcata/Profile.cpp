#include "programs/OrvexZHcata/Profile.h"

namespace profiles {

const zhlirena::Variant& OrvexZHcataVariant()
{
    using H = zhlirena::Heating;
    using M = zhlirena::MarkerText;
    static const zhlirena::Variant variant = [] {
        zhlirena::Variant v;
        v.descriptionKey = "OrvexZH";
        v.mainFanCode = "ZA";
        // The other make is any fan type but ZA; OVZH02e has the EBM fans only.
        v.models = {{"OVZH02e", 21000, true, "EBM"}, {"OVZH02", 1000, true}, {"OVZH04", 2000, true},
                    {"OVZH06", 3000, true},          {"OVZH08", 4000, true}, {"OVZH10", 5000},
                    {"OVZH12", 6000},                {"OVZH13", 7000},       {"OVZH14", 8000},
                    {"OVZH16", 9000},                {"OVZH18", 10000}};
        v.hiddenModels = {"OVZH02e"};
        // None, hot water 2 rows, hot water 4 rows, electric.
        v.postHeating = {H::None, H::HotWater, H::HotWater, H::Electric};
        // None, electric pre-heater, flow modulation, by-pass modulation.
        v.antifreezeItems = 4;
        v.unitSteps = {{1, 7, 8, 6}, {2, 4, 5, 3}, {1, 7, 8, 6}, {1, 7, 8, 6}};
        v.antifreezeCodes = {"4", "5", "4", "8"};
        v.markers = {{"KW_OUT", M::PostHeatingItem, 3, true},
                     {"IBA_4H", M::PostHeatingItem, 2, true},
                     {"IBA_2H", M::PostHeatingItem, 1, true},
                     {"KW_IN", M::AntifreezeItem, 1},
                     {"IBA", M::Nothing}};
        v.bypassColdClimateKit = true;
        v.valveKit = true;
        v.otherFans = zhlirena::OtherFans::ByFlow;
        v.otherFanExcluded = {"OVZH02", "OVZH02e", "OVZH04"};
        v.chartPosition = {600, 240};
        v.offer.boxPictureDivisors = {{"OVZH02", 2.15}, {"OVZH02e", 2.15}, {"OVZH04", 2.15}, {"OVZH06", 2.55},
                                      {"OVZH08", 2.55}, {"OVZH10", 2.55}, {"OVZH12", 2.55}, {"OVZH13", 2.55},
                                      {"OVZH14", 2.95}, {"OVZH16", 3.25}, {"OVZH18", 3.25}};
        // The window.
        v.bypassRedirect = true;
        v.otherFanName = "VMG";
        v.otherFanEbmModels = {"OVZH16", "OVZH18"};
        v.rightDisabledModels = {"OVZH12", "OVZH13", "OVZH16", "OVZH18"};
        v.otherFanLeftModels = {"OVZH06", "OVZH08", "OVZH10", "OVZH14"};
        v.orientationFreeModels = {"OVZH02e"};
        v.orientationFallback = 1;
        v.verticalWithdrawn = true;
        v.erSideModels = {"OVZH02", "OVZH02e", "OVZH04", "OVZH06", "OVZH08"};
        v.largeCoilModels = {"OVZH14", "OVZH16", "OVZH18"};
        v.dusanoMountingTitle = true;
        // Drawing widths, zone blocks (Right, Left) and the coil box. The
        // OVZH02e drawing is that of the OVZH02, Left as well.
        v.drawings = {{{"OVZH02", "OVZH02e", "OVZH04"}, 360, 0, 3, {259, 217, 500, 172}},
                      {{"OVZH06", "OVZH08"}, 476, 1, 4, {259, 197, 500, 212}},
                      {{"OVZH10", "OVZH12", "OVZH13"}, 394, 2, 5, {209, 197, 600, 212}},
                      {{"OVZH14"}, 394, 2, 5, {209, 172, 600, 262}},
                      {{"OVZH16", "OVZH18"}, 431, -1, 6, {209, 172, 600, 262}}};
        return v;
    }();
    return variant;
}

const ProgramProfile& OrvexZHcata()
{
    static const ProgramProfile p = [] {
        ProgramProfile p = zhlirena::MakeProfile(
            {"OrvexZHcata", "OrvexZH", "Orvex ZH Catalog", "Orvex ZH Serie", "txt0643"}, OrvexZHcataVariant());
        // The partner's installations get the offer without the certificate ticked.
        p.offerCertificateUntickedIcons = {"DUSANO.ICO"};
        return p;
    }();
    return p;
}

}  // namespace profiles
