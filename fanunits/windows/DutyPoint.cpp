#include "fanunits/windows/DutyPoint.h"

#include "fanunits/windows/FanProgram.h"
#include "framework/numbers/Numbers.h"
#include "framework/units/StartRules.h"

namespace fanunits {

bool DigitsOnly(const QString& text)
{
    for (const QChar c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

namespace {

// The common check: digits only, at most `limit`.
DutyEdit Bounded(const QString& text, int limit)
{
    DutyEdit e;
    e.limit = limit;
    e.text = text;
    if (!DigitsOnly(text))
        return e;
    const units::InletCheck check = units::CheckFlow(text, limit);
    e.accepted = check.accepted;
    e.limited = check.outOfRange;
    e.text = check.text;
    return e;
}

}  // namespace

int FlowLimitInLs(int limitM3h) { return static_cast<int>(num::M3hToLs(limitM3h)); }

QString FlowInOtherUnit(const QString& text, bool inLs, int limitM3h)
{
    const QString other = units::FlowInOtherUnit(text.trimmed(), !inLs);
    if (inLs && !other.isEmpty() && num::TryStrToInt(other).value_or(0) > limitM3h)
        return num::IntToStr(limitM3h);
    return other;
}

DutyEdit FlowTyped(const QString& text, bool inLs, int limitM3h)
{
    DutyEdit e = Bounded(text, inLs ? FlowLimitInLs(limitM3h) : limitM3h);
    if (!e.accepted)
        return e;
    e.other = FlowInOtherUnit(e.text, inLs, limitM3h);
    return e;
}

DutyEdit PressureTyped(const QString& text) { return Bounded(text, kPressureLimit); }

}  // namespace fanunits
