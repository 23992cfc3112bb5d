#include "series/plafo/config/Configuration.h"

#include "series/plafo/config/ModelKeys.h"

namespace plafo::config {

OfferedGroups OfferedGroupsOf(const QString& key)
{
    return {IsTModel(key), HasFanControl(key), !IsCompactModel(key)};
}

UnitChoices UnitChoicesOf(const QString& key, const Choices& c)
{
    UnitChoices unit;
    unit.key = key;
    unit.preElectric = c.preHeating == 1;
    unit.postElectric = c.postHeating == 1;
    unit.passiveHouse = c.passiveHouse;
    unit.fanControl = c.fanControl;
    unit.metalCasing = c.metalCasing;
    return unit;
}

ModuleChoices ModuleChoicesOf(const QString& key, const Choices& c)
{
    ModuleChoices module;
    module.key = key;
    module.application = c.application;
    module.left = c.leftConnection;
    module.right = c.rightConnection;
    module.mounting = c.moduleMounting;
    module.valveKit = c.valveKit;
    return module;
}

bool OfferPricesKnown(const ConfigModel& model, bool withModule)
{
    return !model.unitGrid.lines.isEmpty() && model.unitGrid.PricesKnown() &&
           (!withModule || model.moduleGrid.PricesKnown());
}

QString OfferPriceFault(const ConfigModel& model, bool withModule, const QString& file)
{
    const QString unit = offer::PriceFaultMessage(model.unitGrid, file, true);
    return unit.isEmpty() && withModule ? offer::PriceFaultMessage(model.moduleGrid, file, false) : unit;
}

void StoreChoices(RememberedChoices& stored, const Choices& c, const OfferedGroups& offered)
{
    const auto put = [&stored](int index, int value) { stored[static_cast<size_t>(index)] = static_cast<quint8>(value); };
    if (offered.heating) {
        put(slot::PreHeating, c.preHeating);
        put(slot::PostHeating, c.postHeating);
    }
    if (offered.mountingAndOrientation) {
        put(slot::Mounting, c.mounting);
        put(slot::Orientation, c.orientation);
    }
    if (offered.fanControl)
        put(slot::FanControl, c.fanControl);
    put(slot::CoilModule, c.coilModule ? 1 : 0);
    put(slot::Application, c.application);
    put(slot::LeftConnection, c.leftConnection);
    put(slot::RightConnection, c.rightConnection);
    put(slot::ValveKit, c.valveKit);
    put(slot::ModuleMounting, c.moduleMounting);
    for (int s : {19, 20, 21})
        put(s, 0);
}

}  // namespace plafo::config
