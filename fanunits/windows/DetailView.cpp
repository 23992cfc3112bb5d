/*
 * Turns a candidate record into the texts of the detail window: captions, values and units, one
 * entry per DetailRow. ViewEcDetail and ViewAcDetail both start from CommonRows, which fills the
 * rows from flow to speed and all the units, and then add the rows from voltage down themselves.
 * The sign of padispo decides the working point: an EC unit's lower rows follow it in their
 * captions, an AC unit's stay at (B).
 */
#include "fanunits/windows/DetailView.h"

#include "fanunits/Selection.h"
#include "fanunits/windows/CandidateView.h"

#include "framework/Captions.h"
#include "framework/numbers/Numbers.h"

namespace fanunits {

namespace {

// The rows every detail window shows alike: flow, pressures, outlet
// pressure, speed and the unit texts.
template <class Record>
DetailView CommonRows(const Record& r, bool ls, const TextOf& txt, const QString& dynamicSuffix)
{
    DetailView v;
    v.suffix = WorkingPointSuffix(r.padispo);
    const bool b = v.suffix == " (B)";
    v.name = r.kvadra;
    v.cid = "(CID : " + r.codeid + ")";
    v.flowLs = num::IntToStr(num::M3hToLs(num::StrToInt(r.m3h_A)));
    // Six captions for eleven rows, in DetailRow order; the other five stay empty until the caller
    // fills them. A row added to the enum has to be matched here and in the units below.
    v.captions = {txt("txt0110") + " (A)", txt("txt0254") + " (A)", txt("txt0253") + " (A)",
                  txt("txt0219") + " (B-A)", txt("txt0218") + dynamicSuffix, txt("txt0214") + v.suffix};
    v.values[kDetailFlow] = ls ? v.flowLs : r.m3h_A.text();
    v.values[kDetailPressure] = r.pa_A;
    v.values[kDetailCasingDrop] = r.pdc_int;
    v.values[kDetailAvailable] = r.padispo;
    v.values[kDetailDynamic] = r.padyn;
    v.values[kDetailSpeed] = b ? r.rpmB : r.rpmA;
    v.units = {num::FlowUnit(ls), "Pa", "Pa", "Pa", "Pa", txt(SpeedUnitKey()), "V", "W", "A", "%", "%"};
    v.soundHeading = txt("txt0229") + v.suffix;
    return v;
}

}  // namespace

// "-12" gives (B); "0" and "35" give (A).
QString WorkingPointSuffix(const QString& padispo) { return num::StrToFloat(padispo) < 0 ? " (B)" : " (A)"; }

DetailView ViewEcDetail(const TECM_fans& r, bool ls, const TextOf& txt)
{
    DetailView v = CommonRows(r, ls, txt, WorkingPointSuffix(r.padispo));
    const bool b = v.suffix == " (B)";
    const QString& s = v.suffix;
    v.captions[kDetailVoltage] = txt("txt0047") + s;
    v.captions[kDetailPower] = txt("txt0213") + s;
    v.captions[kDetailCurrent] = txt("txt0048") + s;
    v.captions[kDetailMotorEfficiency] = txt("txt0215") + s;
    v.captions[kDetailTotalEfficiency] = txt("txt0216") + s;
    // The fan's own supply, as the selection window states it and as its
    // current is computed: "230", or "3 x 400" for a three-phase fan.
    v.values[kDetailVoltage] = EcSupplyVoltage(r);
    v.values[kDetailPower] = b ? r.watt_B : r.watt_A;
    v.values[kDetailCurrent] = r.amp;
    v.values[kDetailMotorEfficiency] = b ? r.NstatMot_B : r.NstatMot_A;
    v.values[kDetailTotalEfficiency] = r.NTotFan;
    return v;
}

DetailView ViewAcDetail(const VAZ_fans& r, bool ls, const TextOf& txt)
{
    // The dynamic pressure caption stays at (A) here whatever the sign of padispo, while the speed
    // and sound captions still follow it.
    DetailView v = CommonRows(r, ls, txt, " (A)");
    v.captions[kDetailVoltage] = txt("txt0047") + " (B)";
    v.captions[kDetailPower] = txt("txt0213") + " (B)";
    v.captions[kDetailCurrent] = txt("txt0048") + " (B)";
    v.captions[kDetailMotorEfficiency] = txt("txt0240") + " (B)";
    v.captions[kDetailTotalEfficiency] = txt("txt0216") + " (B)";
    // With tri set, a tension of "400" reads "3 x 400"; otherwise the tension stands alone.
    v.values[kDetailVoltage] = (r.tri ? QString("3 x ") : QString()) + r.tension;
    v.values[kDetailPower] = r.watt_B;
    v.values[kDetailCurrent] = r.amp_B;
    v.values[kDetailMotorEfficiency] = r.NstatFan;
    v.values[kDetailTotalEfficiency] = r.NTotFan;
    return v;
}

}  // namespace fanunits
