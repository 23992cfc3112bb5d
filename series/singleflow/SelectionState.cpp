#include "singleflow/SelectionState.h"

#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

namespace singleflow {

SelectionState& State()
{
    static SelectionState state;
    return state;
}

QString ReadAccesKMQ()
{
    const QString acces = platform::SettingsStore::User().ReadString(settingkeys::kUser, "AccesKMQ", "A");
    return acces.isEmpty() ? QStringLiteral("A") : acces;
}

const fanunits::RatingRules& Rules()
{
    static const fanunits::RatingRules rules = fanunits::RatingRules::SingleFlow();
    return rules;
}

void RemplirDatasAC(SelectionState& state, const fanunits::FanData& fans, const fanunits::DutyPoint& duty)
{
    fanunits::AcRequest request;
    request.duty = duty;
    const bool noDuty = !fanunits::HasDutyPoint(duty, Rules());
    state.AC_fans = fanunits::SelectAC(fans, request, Rules());
    state.NoDutyPoint = noDuty;
}

void RemplirDatasEC(SelectionState& state, const fanunits::FanData& fans, const fanunits::DutyPoint& duty)
{
    fanunits::EcRequest request;
    request.duty = duty;
    const bool noDuty = !fanunits::HasDutyPoint(duty, Rules());
    state.ECM_fans = fanunits::SelectEC(fans, request, Rules());
    state.NoDutyPoint = noDuty;
}

}  // namespace singleflow
