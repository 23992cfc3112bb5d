// The option picker as the catalogue programs set it up: the model's size
// text, the two fixed rows (the room control unit is always proposed as
// part of the base unit; commissioning is proposed too, and joins the base
// unit when a coil heats or condenses) and prices on request for options
// without a list price.
#pragma once

#include "framework/offer/OptionTypes.h"
#include "framework/Records.h"

#include <QString>

#include <span>

namespace catalogue {

// Option ids of the two fixed rows.
inline const QString kRoomControlOption = QStringLiteral("372194");
inline const QString kCommissioningOption = QStringLiteral("370005");

// The size text of a model code: the whole number at its end, without
// leading zeros ("OVWT05" "5", "OVWT26" "26", "OVWTu 08" "8"); empty when
// the code does not end with digits.
QString SizeText(const QString& modelCode);

// True when one of the coil records heats or condenses.
bool AnyCoilHeats(std::span<const Mybatterie* const> coils);

OptionPickerSetup OptionSetup(const QString& modelCode, bool coilKitInBase);

}  // namespace catalogue
