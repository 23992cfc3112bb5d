// The texts that explain a plate unit's choices: the descriptions added to
// the labels of the price lines, the hints of the port, box-side and
// servo-motor items, and the hover zones of the unit picture with their
// hints. Keys stand for their texts through `Txt`.
#pragma once

#include "catalogue/kit/rules/CataloguePrices.h"
#include "catalogue/kit/rules/OpeningItems.h"
#include "catalogue/plate/config/PlateRules.h"

#include <array>

#include <QString>

#include <functional>

namespace plate {

using Txt = std::function<QString(const QString& key)>;

// The caption key of a port's group (its air name) by orientation.
QString PortCaptionKey(Opening opening, int orientation);

// The choice a description is asked for.
enum class Described {
    Port, BoxSide, Mounting, FanControl, Climate, FireBypass, MountingKit, CoilApplication, ValveKit, FilterKind, Other
};
// The descriptions of a choice's price lines (only the first two are ever
// filled). `boxCaption` is the caption of the box's check box and
// `applicationText` the chosen application's item text (coil box only).
catalogue::Descriptions GetDescription(Described what, Opening port, int item, const Choices& c, const Txt& txt,
                                       const QString& boxCaption = {}, const QString& applicationText = {});
// The hint of a port item, of a box-side item and of a servo-motor item.
QString PortItemHint(Opening opening, int item, const Choices& c, const Txt& txt);
QString BoxSideHint(int item, int duct, const Txt& txt);
using catalogue::ServoHint;

// The air-name keys of the upper and lower port of side "D" or "G".
std::array<QString, 2> SideViewNameKeys(const Choices& c, const QString& gd);

// The unit picture (326 x 280 pixels): the zone under (x, y) and its hint.
int UnitZone(const QString& model, const Choices& c, int x, int y);
QString UnitZoneHint(int zone, const Choices& c, const Txt& txt);

}  // namespace plate
