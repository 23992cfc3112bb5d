/*
 * Converts a typed flow between m³/h and l/s; only the m³/h result is capped, and text that yields
 * no integer counts as 0 and passes unchanged.
 */
#include "fanunits/windows/DutyPoint.h"

#include "framework/numbers/Numbers.h"
#include "framework/units/StartRules.h"

namespace fanunits {

int FlowLimitInLs(int limitM3h) { return static_cast<int>(num::M3hToLs(limitM3h)); }

QString FlowInOtherUnit(const QString& text, bool inLs, int limitM3h)
{
    const QString other = units::FlowInOtherUnit(text.trimmed(), !inLs);
    if (inLs && !other.isEmpty() && num::TryStrToInt(other).value_or(0) > limitM3h)
        return num::IntToStr(limitM3h);
    return other;
}

}  // namespace fanunits
