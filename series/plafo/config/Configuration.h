// The state of one configuration, as the configuration window keeps it and
// the printing and the offer dialog read it: the model key, the item of
// every choice control, the two price grids, the weight, the
// quality-control code and the offer total. Also the slot map of the
// remembered choices, which carry a configuration's choices to the next
// configuration window of the program run.
#pragma once

#include "series/plafo/config/Prices.h"

#include "framework/units/StartRules.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace plafo::config {

// Item indexes of the choice controls (check boxes: checked or not).
struct Choices {
    int preHeating = 0;         // wwRadioGroup1: 0 none, 1 electric
    int postHeating = 0;        // wwRadioGroup8: 0 none, 1 electric
    int mounting = 0;           // wwRadioGroupVEX: 0 indoor, 1 outdoor
    int orientation = 0;        // wwRadioGroupRL: 0 right, 1 left
    int fanControl = 0;         // wwRadioGroupKitCA: 0 constant torque, 1 constant flow (kit CA)
    bool metalCasing = false;   // wwCheckBoxHabillage
    bool passiveHouse = false;  // wwCheckBoxPassiveHouse
    bool coilModule = false;    // wwCheckBox1: external coil module
    int application = 1;        // wwRadioGroupBAC: 0..4
    int leftConnection = 0;     // wwRadioGroupBAL
    int rightConnection = 0;    // wwRadioGroupBAR
    int valveKit = 0;           // wwRadioGroupBAV3V: 0 none, 1 V3V+SMO+SAT, 2 SAT ZOV5 BA/KW
    int moduleMounting = 0;     // wwRadioGroupBAVEX: 0 indoor, 1 outdoor

    bool operator==(const Choices&) const = default;
};

// What the price grids read of the choices of model `key`.
UnitChoices UnitChoicesOf(const QString& key, const Choices& choices);
ModuleChoices ModuleChoicesOf(const QString& key, const Choices& choices);

// The configuration window's model.
struct ConfigModel {
    QString modele;        // model key, also the data module's ModeleCourant
    Choices choices;
    PriceGrid unitGrid;    // StringGridDetail
    QString poids;         // unit weight, kg, one decimal
    QString codeQC;        // quality-control code, empty when there is none
    PriceGrid moduleGrid;  // StringGridBA
    double offerTotal = 0;     // the last offer's gross price
    QString offerTotalText;    // the same as the offer dialog receives it
    units::AirInlet inlet;     // the start window's air conditions the window last computed with
};

// Whether an offer of the configuration can be priced: the unit grid has its
// articles and every price is known, in the coil module's grid too when the
// offer carries the module. An offer with an unknown price is not printed.
bool OfferPricesKnown(const ConfigModel& model, bool withModule);
// The damage of the series database `file` that forbids the offer, as a
// translated message naming the article and the file (a unit article
// without its row, a price or the unit's weight that is no number, a code
// that is no article code); empty when there is none.
QString OfferPriceFault(const ConfigModel& model, bool withModule, const QString& file);

// The remembered choices: one byte per slot, the item index of a control.
using RememberedChoices = std::array<quint8, 30>;

namespace slot {
inline constexpr int PreHeating = 0;
inline constexpr int Mounting = 1;
inline constexpr int PostHeating = 7;
inline constexpr int FanControl = 8;
inline constexpr int CoilModule = 10;
inline constexpr int Application = 11;
inline constexpr int LeftConnection = 12;
inline constexpr int RightConnection = 13;
inline constexpr int ValveKit = 14;
inline constexpr int ModuleMounting = 15;
inline constexpr int Orientation = 17;
}  // namespace slot

// Which choice groups the model offers. A hidden group is no choice of this
// configuration: closing keeps what its slot held, so a choice made on an
// earlier model is not lost, and activation does not restore it.
struct OfferedGroups {
    bool heating = true;        // wwRadioGroup1, wwRadioGroup8 (T models)
    bool fanControl = true;     // wwRadioGroupKitCA (keys without "YK")
    bool mountingAndOrientation = true;  // wwRadioGroupVEX, wwRadioGroupRL
};
OfferedGroups OfferedGroupsOf(const QString& key);

// Writes the choices into their slots (slots 19, 20 and 21 are cleared);
// the slots of the groups the model does not offer keep their value.
void StoreChoices(RememberedChoices& stored, const Choices& choices, const OfferedGroups& offered);

// The item a control gets back at activation: the remembered item when that
// item exists and is enabled, else `fallback`.
template <typename Enabled>
int RestoredItem(int remembered, int itemCount, Enabled&& enabled, int fallback)
{
    return remembered < itemCount && enabled(remembered) ? remembered : fallback;
}

}  // namespace plafo::config
