/*
 * Turns an AC or EC fan record and the window's duty context into a CandidateView: captions and
 * values for the pane rows, and the data of the mini chart. ViewAc and ViewEc both start from
 * Common, which creates the chart they then fill through v.single, so it has to run first. The AC
 * pane shows its values at point C; the EC pane shows flow and pressure at A and picks most other
 * values at A or B by the sign of padispo.
 */
#include "series/singleflow/CandidateViews.h"

#include "fanunits/Selection.h"
#include "framework/Captions.h"
#include "framework/numbers/Numbers.h"

namespace singleflow {

using fanunits::CandidateView;

const fanunits::PaneLayout& SingleFlowPane()
{
    static const fanunits::PaneLayout layout{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                             {"", "Pa", "V", "W", "A", "", "%", "%", "%", ""},
                                             5};
    return layout;
}

namespace {

// A text that does not convert counts as 0.
double Num(const QString& text) { return num::StrToFloatDef(text, 0); }

}  // namespace

QString ShownFlow(const QString& m3h, float flowFactor)
{
    // With factor 3.6 a stored "360" shows as "100"; with factor 1 the text passes through
    // unconverted, decimals included.
    return flowFactor != 1 ? num::IntToStr(num::Round(Num(m3h) / flowFactor)) : m3h;
}

namespace {

// What both kinds fill alike.
template <class Record>
CandidateView Common(const Record& r, const ViewContext& c)
{
    CandidateView v;
    // The comparison is on the text itself: a candidate is hidden only when there was a duty point
    // and both flow and pressure at A read exactly "0".
    v.visible = c.noDuty || r.m3h_A != "0" || r.pa_A != "0";
    v.showPane = !c.noDuty;
    v.id = r.id;
    v.test = r.test;
    v.captions[kHidden] = r.test;
    v.values[kHidden] = r.id;
    fanunits::SingleFlowChart& chart = v.single.emplace();
    chart.fan = r.splineM3HPA.out;
    chart.system = r.courbesyst.out;
    chart.duty = !c.noDuty;
    chart.padispo = Num(r.padispo);
    chart.flowFactor = c.flowFactor;
    chart.corner = c.accessC ? r.test + "/" + r.id : r.test;
    chart.first = {Num(r.m3h_A), Num(r.pa_A)};
    return v;
}

}  // namespace

CandidateView ViewAc(const fanunits::VAZ_fans& r, const ViewContext& c, const fanunits::TextOf& txt)
{
    CandidateView v = Common(r, c);
    v.button = r.speed.isEmpty() ? r.nom : r.nom + " (S" + r.speed + ")";
    // In the order of PaneRow from kFlow to kTotalEfficiency, because the loop uses the row number
    // as index; a row added before kHidden needs its key here.
    static const char* const keys[] = {"txt0110", "txt0211", "txt0047", "txt0213", "txt0048",
                                       "txt0214", "txt0215", "txt0446", "txt0447"};
    for (int row = kFlow; row < kHidden; ++row)
        v.captions[static_cast<std::size_t>(row)] = txt(keys[row]) + " (C)";
    v.values[kFlow] = ShownFlow(r.m3h_C, c.flowFactor);
    v.values[kPressure] = r.pa_C;
    v.values[kVoltage] = r.tri ? "3 x " + r.tension : r.tension;
    v.values[kPower] = r.watt_C;
    v.values[kCurrent] = r.amp_C;
    v.values[kSpeed] = r.rpmC;
    v.values[kMotorEfficiency] = r.NstatMot_C;
    v.values[kStaticEfficiency] = r.NAerStat_C;
    v.values[kTotalEfficiency] = r.NAerTot_C;

    fanunits::SingleFlowChart& chart = *v.single;
    chart.second = {Num(r.m3h_C), Num(r.pa_C)};
    chart.secondName = "C";
    if (chart.duty) {
        chart.flowLine = chart.second.x();
        chart.pressureLine = chart.second.y();
    }
    chart.bands = {{r.splineM3HA.out, "A"}, {r.splineM3HW.out, "W"}, {r.splineM3HRPM.out, txt(SpeedUnitKey())}};
    return v;
}

CandidateView ViewEc(const fanunits::TECM_fans& r, const ViewContext& c, const fanunits::TextOf& txt)
{
    CandidateView v = Common(r, c);
    v.button = r.nom;
    // A padispo of 0, or one that is not a number, counts as A. Power, speed and the efficiencies
    // follow this choice.
    const bool atA = Num(r.padispo) >= 0;
    const QString s = atA ? " (A)" : " (B)";
    v.captions[kFlow] = txt("txt0110") + " (A)";
    v.captions[kPressure] = txt("txt0211") + " (A)";
    v.captions[kVoltage] = txt("txt0047") + s;
    v.captions[kPower] = txt("txt0213") + s;
    v.captions[kCurrent] = txt("txt0048") + s;
    v.captions[kSpeed] = txt("txt0214") + s;
    v.captions[kMotorEfficiency] = txt("txt0215") + (atA ? " (A)" : "");
    v.captions[kStaticEfficiency] = txt("txt0446") + s;
    v.captions[kTotalEfficiency] = txt("txt0447") + s;
    v.values[kFlow] = ShownFlow(r.m3h_A, c.flowFactor);
    v.values[kPressure] = r.pa_A;
    // The fan's own supply, as every program of the suite shows it.
    v.values[kVoltage] = fanunits::EcSupplyVoltage(r);
    v.values[kPower] = atA ? r.watt_A : r.watt_B;
    v.values[kCurrent] = r.amp;
    v.values[kSpeed] = atA ? r.rpmA : r.rpmB;
    v.values[kMotorEfficiency] = atA ? r.NstatMot_A : r.NstatMot_B;
    v.values[kStaticEfficiency] = atA ? r.NAerStat_A : r.NAerStat_B;
    v.values[kTotalEfficiency] = atA ? r.NAerTot_A : r.NAerTot_B;

    fanunits::SingleFlowChart& chart = *v.single;
    chart.second = {Num(r.m3h_B), Num(r.pa_B)};
    chart.secondName = "B";
    if (!r.plagemin.isEmpty() && !r.plagemax.isEmpty())
        chart.range = std::make_pair(Num(r.plagemin), Num(r.plagemax));
    // The typed duty lines, each only within the fan curve.
    const PlotArray50& fan = chart.fan;
    // With a curve ending at 2000 m³/h a typed 1800 gets its line and 2200 gets none. The limits
    // are the last point's flow and the first point's pressure, which presumes points ordered by
    // rising flow.
    if (!c.flow.isEmpty() && Num(c.flow) <= fan.back().x)
        chart.flowLine = Num(c.flow);
    if (!c.pressure.isEmpty() && Num(c.pressure) <= fan.front().y)
        chart.pressureLine = Num(c.pressure);
    return v;
}

}  // namespace singleflow
