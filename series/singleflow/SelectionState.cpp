/*
 * Holds the selection state shared by the whole program and fills it with rated fans.
 * RemplirDatasAC and RemplirDatasEC both go through Rate, which replaces one candidate list and
 * then the NoDutyPoint flag.
 */
#include "series/singleflow/SelectionState.h"

#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

namespace singleflow {

// Built on the first call; later calls return the same object, so a change made through one
// reference is seen by every user.
SelectionState& State()
{
    static SelectionState state;
    return state;
}

QString ReadAccesKMQ()
{
    const QString acces = platform::SettingsStore::User().ReadString(settingkeys::kUser, "AccesKMQ", "A");
    // The read default covers a missing key; this covers a key stored empty.
    return acces.isEmpty() ? QStringLiteral("A") : acces;
}

const fanunits::RatingRules& Rules()
{
    static const fanunits::RatingRules rules = fanunits::RatingRules::SingleFlow();
    return rules;
}

namespace {
// Rates into `list` and sets NoDutyPoint; a duty text that is not a number
// throws before anything changes.
template <class Request, class List, class Select>
void Rate(SelectionState& state, List& list, const fanunits::FanData& fans, const fanunits::DutyPoint& duty,
          Select select)
{
    Request request;
    request.duty = duty;
    const bool noDuty = !fanunits::HasDutyPoint(duty, Rules());
    list = select(fans, request, Rules());
    // Set only after the list is replaced, so a throw in selection leaves both as they were. AC
    // and EC share the flag, which describes the latest rating.
    state.NoDutyPoint = noDuty;
}
}  // namespace

void RemplirDatasAC(SelectionState& state, const fanunits::FanData& fans, const fanunits::DutyPoint& duty)
{
    Rate<fanunits::AcRequest>(state, state.AC_fans, fans, duty, &fanunits::SelectAC);
}

void RemplirDatasEC(SelectionState& state, const fanunits::FanData& fans, const fanunits::DutyPoint& duty)
{
    Rate<fanunits::EcRequest>(state, state.ECM_fans, fans, duty, &fanunits::SelectEC);
}

}  // namespace singleflow
