// The duty point of the fan-unit windows as the user types it: the flow in
// m³/h or in l/s (one edit shown, the other kept in step), each bounded by
// the program's limit. The fields themselves are number fields
// (framework/controls/NumberField.h); this is the conversion between the
// two flow units. No widgets.
#pragma once

#include <QString>

namespace fanunits {

// The flow of the other unit's edit for an accepted flow `text` typed in
// m³/h (`inLs` false) or in l/s, with the program's limit in m³/h. The l/s
// limit is the m³/h limit in l/s, rounded; since that can convert back to a
// flow just above the m³/h limit (1667 l/s is 6001 m³/h), the m³/h flow is
// bounded once more after the conversion. The typed text itself is left as
// it is.
QString FlowInOtherUnit(const QString& text, bool inLs, int limitM3h);

// The l/s limit of an m³/h limit: rounded (6000 m³/h: 1667 l/s).
int FlowLimitInLs(int limitM3h);

}  // namespace fanunits
