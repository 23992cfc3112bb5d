// What the single-flow program's windows share while it runs: the AC and EC
// candidate lists of the last ratings, whether the last rating had a duty
// point, the fan kind chosen on the start window and the user's access
// class. The selection windows fill the lists; the detail windows, the
// offer dialogs and the pages read them and find a candidate again by its
// test number and code id (fanunits::FindCandidate).
#pragma once

#include "fanunits/FanDataLoader.h"
#include "fanunits/Selection.h"

#include <QString>

namespace singleflow {

struct SelectionState {
    fanunits::AC_fans AC_fans;
    fanunits::ECM_fans ECM_fans;
    // True when the last rating (AC or EC) had no duty point: a flow or
    // pressure field empty, or 0.
    bool NoDutyPoint = true;
    QString FanKind = "AC";  // "AC" or "ZOV"
    QString AccesKMQ = "A";  // access class of the fan ranges
};

// The program's one state.
SelectionState& State();

// The user's access class (`AccesKMQ` of Commun\User); "A" when the value
// is missing or empty.
QString ReadAccesKMQ();

// The rules the single-flow program rates with.
const fanunits::RatingRules& Rules();

// Rates the fans of `fans` (loaded with fanunits::LoadSingleFlowFanData,
// listed in the order the window shows them) at the typed duty point
// (flow m³/h, static pressure Pa) into the state's list of that kind, and
// sets NoDutyPoint. A duty text that is not a number throws
// num::ConversionError and leaves the state as it was.
void RemplirDatasAC(SelectionState& state, const fanunits::FanData& fans, const fanunits::DutyPoint& duty);
void RemplirDatasEC(SelectionState& state, const fanunits::FanData& fans, const fanunits::DutyPoint& duty);

}  // namespace singleflow
