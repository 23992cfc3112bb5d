// What a result panel of the single-flow selection windows shows of an AC
// or EC candidate: its name, the nine values at its working point and the
// mini chart. Built without widgets from the candidate and the window's
// duty point.
#pragma once

#include "fanunits/windows/CandidateView.h"
#include "fanunits/windows/SelectionWindow.h"

namespace singleflow {

// Rows of a values pane, top to bottom; the last row is hidden and carries
// the test number (caption) and the code id (value).
enum PaneRow { kFlow, kPressure, kVoltage, kPower, kCurrent, kSpeed, kMotorEfficiency, kStaticEfficiency,
               kTotalEfficiency, kHidden };

const fanunits::PaneLayout& SingleFlowPane();

// A stored m³/h text in a window's unit: whole l/s (halves to even) when
// the flow factor is not 1, else the text as stored. A text that is not a
// number shows as 0 l/s.
QString ShownFlow(const QString& m3h, float flowFactor);

// How the window shows the candidates.
struct ViewContext {
    bool noDuty = true;       // the last rating had no duty point
    float flowFactor = 1;     // 3.6 when flows are shown in l/s
    bool accessC = false;     // the user's access class is "C": code ids in the charts
    QString flow, pressure;   // the duty fields as typed (m³/h, Pa)
};

fanunits::CandidateView ViewAc(const fanunits::VAZ_fans& r, const ViewContext& c, const fanunits::TextOf& txt);
fanunits::CandidateView ViewEc(const fanunits::TECM_fans& r, const ViewContext& c, const fanunits::TextOf& txt);

}  // namespace singleflow
