// The duty point of the fan-unit start window as the user types it: the
// flow in m³/h or in l/s (one edit shown, the other kept in step) and the
// external static pressure, each bounded by its limit. No widgets.
#pragma once

#include <QString>

namespace fanunits {

// What a change of one of the duty edits leads to.
struct DutyEdit {
    bool accepted = false;  // digits only (or empty); otherwise the edit keeps its last text
    bool limited = false;   // above the limit: the message is due and the text is the limit
    int limit = 0;          // the limit in the edit's unit (for the message)
    QString text;           // the edit's text afterwards
    QString other;          // flows: the other unit's edit afterwards
};

// True when the text holds only the digits 0 to 9 (or nothing).
bool DigitsOnly(const QString& text);

// A flow typed in m³/h (`inLs` false) or in l/s, with the program's limit in
// m³/h. The l/s limit is the m³/h limit in l/s, rounded; since that can
// convert back to a flow just above the m³/h limit (1667 l/s is 6001 m³/h),
// the m³/h flow is bounded once more after the conversion.
DutyEdit FlowTyped(const QString& text, bool inLs, int limitM3h);

// The flow of the other unit's edit for an accepted flow `text` typed in
// m³/h (`inLs` false) or in l/s, the m³/h flow bounded as above; the typed
// text itself is left as it is.
QString FlowInOtherUnit(const QString& text, bool inLs, int limitM3h);

// A pressure typed in Pa, bounded by kPressureLimit.
DutyEdit PressureTyped(const QString& text);

// The l/s limit of an m³/h limit: rounded (6000 m³/h: 1667 l/s).
int FlowLimitInLs(int limitM3h);

}  // namespace fanunits
