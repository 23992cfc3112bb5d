// The texts of the vertical unit's accessories, shared by the price lines'
// descriptions and the hints: a port's accessory by item and a coil-box
// side's by item, with the slip clamps named when the ducts have them; the
// hot spots of the unit drawing and their hints.
#pragma once

#include "catalogue/kit/rules/CatalogueChoices.h"
#include "catalogue/kit/rules/OpeningItems.h"

#include <QString>

#include <functional>

struct MySING;

namespace vertical {

using catalogue::Choices;
using Txt = std::function<QString(const QString& key)>;

// " + " and the slip clamps' name with slip clamps (duct item 1), else empty.
QString SlipClampSuffix(const Choices& c, const Txt& txt);
// A port's accessory: 0 none (the slip clamps alone), 1 MS, 2 CT, 3 CT and
// MS, 4 ER; the reduction names the slip clamps only in the hints.
QString PortAccessoryText(int item, const Choices& c, const Txt& txt, bool reductionWithSlipClamps);
// A coil-box side's accessory: 0 none, 1 and 2 MS, 3 SC, 4 ER.
QString BoxSideText(int item, const Choices& c, const Txt& txt);
// The servo-motor items' hints.
using catalogue::ServoHint;

// The zone (0 to 9) of the unit drawing under the point (x, y) of the
// picture: the last of the model's hot spots that holds the point and whose
// condition the choices meet; 0 elsewhere and for an unknown model.
int BodyZone(const QString& model, const Choices& c, int x, int y);
// The hint of a zone; the filter hints name the filters of the component
// records (`record` gives the record of a component code).
QString BodyHint(int zone, const Choices& c, const Txt& txt, const std::function<const MySING&(const QString&)>& record);

}  // namespace vertical
