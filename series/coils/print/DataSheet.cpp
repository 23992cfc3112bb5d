#include "coils/print/DataSheet.h"

#include "framework/DM1.h"
#include "framework/coilclient/CoilTables.h"
#include "framework/numbers/Numbers.h"
#include "printing/Impressions.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"  // rows name only what they print

namespace coils::print {

using namespace printing;

namespace {

const QString kDegrees = QString::fromUtf8("\u00b0C");

// A number in fixed notation with `decimals` decimals and 8 significant
// digits (6 for the rows of sizes, counts and the altitude).
QString N(double v, int decimals, int precision = 8) { return num::Fixed(v, precision, decimals); }
QString InOut(double in, double out, int decimals) { return N(in, decimals) + " / " + N(out, decimals); }

// Where each half prints: title, label, value box and unit columns.
struct Half {
    int title, label, valueFrom, valueTo, unit;
};
constexpr Half kLeft{35, 40, 120, 180, 185};
constexpr Half kRight{275, 280, 340, 420, 425};

}  // namespace

QVector<SheetRow> DataSheetRows(const coilclient::Dllv5Arguments& a, const coilclient::Dllv5Results& r,
                                float facteurDebit)
{
    using coilclient::ItemText;
    const int mode = a.MODE;
    const bool water = mode == 1 || mode == 2;
    const bool moist = mode == 2 || mode == 4;
    const double capacity = r.out_NOMINALCAPACITY;
    const double sensible = r.out_SHF * capacity;
    const double flowM3h = r.out_AIRFLOWRATE * 3600;
    const bool flowsInLs = facteurDebit != 1.0f;

    QVector<SheetRow> rows = {
        {false, 4, true, "txt0162"},
        {false, 12, false, "txt0188", {}, ItemText(coilclient::GeometryItems(), a.GEOMETRY - 1)},
        {false, 20, false, "txt0166", {}, N(a.RE_HEIGHT, 0, 6), "mm"},
        {false, 28, false, "txt0167", {}, N(a.RE_LENGTH, 0, 6), "mm"},
        {false, 36, false, "txt0189", {}, ItemText(coilclient::TubeItems(), a.TUBESTYPE - 1)},
        {false, 44, false, "txt0190", {}, ItemText(coilclient::FinItems(), a.FINTYPE - 1)},
        {false, 52, false, "txt0168", {}, ItemText(coilclient::FinSpacingItems(), a.FINSPACING - 1), "mm"},
        {false, 60, false, "txt0164", {}, N(r.out_NROWS, 0, 6)},
        {false, 68, false, "txt0165", {}, N(r.out_NCIRCUITS, 0, 6)},
        {false, 76, false, "txt0023", {}, N(r.out_WEIGHT, 2), "kg"},
        {false, 84, false, "txt0191", {}, N(r.out_PRIMARYSURFACE, 2), QString::fromUtf8("m\u00b2")},
        {false, 92, false, "txt0192", {}, N(r.out_SECONDARYSURFACE, 2), QString::fromUtf8("m\u00b2")},
        {false, 100, false, "txt0193", {}, N(r.out_VOLUME, 2), QString::fromUtf8("dm\u00b3")},
        {false, 116, true, "txt0194"},
        {false, 124, false, "txt0181", {}, N(a.AMSL, 0, 6), "m"},
        {false, 132, false, "txt0195", {}, N(r.out_AIRPRESSURE, 0), "Pa"},
        {false, 140, false, "txt0196", {}, N(a.SAFETYFACTOR * 100, 0), "%"},
        {false, 148, false, "txt0197", {}, N(a.FOULINGFACTOR, 6), QString::fromUtf8("m\u00b2K/W")},
        {false, 156, false, "txt0198", {}, {}, {}, "txt0199"},
        {false, 164, false, "txt0200", {}, ItemText(coilclient::AirPropertyItems(), static_cast<int>(num::Round(a.AIRPROPERTIES)))},

        {true, 4, true, "txt0201"},
        {true, 12, false, "txt0170", {}, N(capacity / 1000, 2), "kW"},
        {true, 20, false, {}, {}, N(capacity / 1.163, 0), "kcal/h"},
    };
    if (moist) {
        rows.push_back({true, 28, false, "txt0171", {}, N(sensible / 1000, 2), "kW"});
        rows.push_back({true, 36, false, {}, {}, N(sensible / 1.163, 0), "kcal/h"});
    }
    rows.push_back({true, 52, true, "txt0169"});
    if (flowsInLs)
        rows.push_back({true, 60, false, "txt0110", {}, N(flowM3h / facteurDebit, 0), "l/s"});
    else
        rows.push_back({true, 60, false, "txt0110", {}, N(flowM3h, 0), QString::fromUtf8("m\u00b3/h")});
    rows.push_back({true, 68, false, "txt0175", {}, N(r.out_AIRVELOCITY, 2), "m/s"});
    rows.push_back({true, 76, false, "txt0174", " (in/out)", InOut(r.out_AIRINLETTEMPERATURE, r.out_AIROUTLETTEMPERATURE, 1), kDegrees});
    rows.push_back({true, 84, false, "txt0156", " (in/out)",
                    InOut(r.out_AIRINLETHUMIDITY * 100, r.out_AIROUTLETHUMIDITY * 100, 1), "%"});
    rows.push_back({true, 92, false, "txt0176", {}, N(r.out_AIRPRESSUREDROP, 0), "Pa"});
    if (moist) {
        rows.push_back({true, 100, false, "txt0202", {}, N(r.out_SHF * 100, 2), "%"});
        rows.push_back({true, 108, false, "txt0203", {}, N(r.out_CONDENSEDWATER * 1000, 2), "g/s"});
    }
    rows.push_back({true, 124, true, "txt0177"});
    rows.push_back({true, 132, false, "txt0153", {}, r.out_FLUIDNAME});
    if (water)
        rows.push_back({true, 140, false, "txt0178", {}, N(r.out_FLUIDFLOWRATE * 3600000, 0), "l/h"});
    else
        rows.push_back({true, 140, false, "txt0178", {}, N(r.out_FLUIDMASSFLOWRATE, 2), "kg/h"});
    rows.push_back({true, 148, false, "txt0176", {}, N(r.out_FLUIDPRESSUREDROP / 1000, 2), "kPa"});
    if (water) {
        rows.push_back({true, 156, false, "txt0174", " (in/out)",
                        InOut(r.out_FLUIDINLETTEMPERATURE, r.out_FLUIDOUTLETTEMPERATURE, 1), kDegrees});
        rows.push_back({true, 164, false, "txt0179", {}, N(r.out_FLUIDVELOCITY, 1), "m/s"});
    } else if (mode == 3 || mode == 4) {
        const bool condensing = mode == 3;
        rows.push_back({true, 156, false, condensing ? "txt0160" : "txt0159", {}, N(r.out_TEVAPORATIONORCONDENSATION, 1), kDegrees});
        rows.push_back({true, 164, false, "txt0204", {}, N(r.out_FLUIDSUBCOOLING, 1), kDegrees});
        rows.push_back({true, 172, false, condensing ? "txt0205" : "txt0206", {}, N(r.out_FLUIDSUPERHEATING, 1), kDegrees});
        rows.push_back({true, 180, false, condensing ? "txt0207" : "txt0208", {},
                        N(r.out_EVAPORATIONORCONDENSATIONPRESSURE, 2), "kPa"});
    }
    return rows;
}

void PrintBatteriePDF(TFrm_Impressions& form, const CoilDocument& doc, int start)
{
    TDM1& dm = form.DM();
    PrintCanvas& c = form.Canvas();
    form.LigneSuivante = form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(30, start, 450, start + 198);
    for (const SheetRow& row : DataSheetRows(doc.args, doc.results, form.FacteurDebit)) {
        const Half& h = row.right ? kRight : kLeft;
        const int y = start + row.line;
        if (row.title) {
            form.SetBlockFont(true);
            c.TextOut(h.title, y, dm.Txt(row.labelKey));
            form.SetBlockFont();
            continue;
        }
        if (!row.labelKey.isEmpty())
            c.TextOut(h.label, y, dm.Txt(row.labelKey) + row.labelSuffix);
        const QString value = row.valueKey.isEmpty() ? row.value : dm.Txt(row.valueKey);
        c.DrawText(h.valueFrom, y, h.valueTo, y + 6, HAlign::Right, VAlign::Top, value);
        if (!row.unit.isEmpty())
            c.TextOut(h.unit, y, row.unit);
    }
    form.LigneSuivante = form.LigneBloc = start + 200;
}

}  // namespace coils::print
