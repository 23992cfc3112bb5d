// The coil program's own settings and price rules: the defaults it writes
// beside the shared ones, the special mode that offers a free coil
// geometry, the price settings of its offers, the gross price of a
// catalogue coil and which catalogue coils an application offers.
#pragma once

#include "framework/coilclient/CoilTables.h"

#include <QString>

class TDM1;

namespace coils {

// Writes the missing values of "Ruvo Serie\Special" (RuvoSpecial "no") and
// "Ruvo Serie\Prices Settings" (ShowPrixAvecDetail and ShowPrixBrut "1",
// ShowPrixNetCoeff "0,75"). `seriesKey` is the program's settings key.
void WriteCoilProgramDefaults(const QString& seriesKey);

// The special mode: RuvoSpecial is exactly "YES" (any other text, "yes"
// too, keeps it off).
bool SpecialMode(const QString& seriesKey);

// Reads the price settings into the data module's offer values: price
// detail, gross prices and the net factor (single precision). A net
// factor that is no number keeps its default 0,75.
void ReadPriceSettings(TDM1& dm);

// The gross price of a catalogue coil as the offer dialog shows it: PV ×
// coefficient × mark-up × rate, with 10 significant digits and the user's
// decimals ("1320,00").
QString GrossPrice(const TDM1& dm, double pv);

// Whether a catalogue coil of rows designation `rows` is offered for an
// application: water coils are every coil but direct expansion ("4DX"),
// condensers the coils of 4 rows ("4" or "4DX"), evaporators the direct
// expansion coils only.
bool CoilOffered(const QString& rows, coilclient::Application a);

}  // namespace coils
