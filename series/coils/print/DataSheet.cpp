/*
 * Turns the arguments and results of a coil calculation into positioned rows, then draws them in a
 * frame. DataSheetRows does no drawing and no translation: it fills rows with text keys, formatted
 * numbers and fixed line offsets, so its output can be compared without a form. PrintBatteriePDF
 * takes these rows, looks up the keys in the form's language data and places each row in the
 * columns of its half. Since offsets are fixed, a row left out for an application leaves a gap and
 * moves nothing below it.
 */
#include "series/coils/print/DataSheet.h"

#include "framework/DM1.h"
#include "framework/coilclient/CoilTables.h"
#include "framework/numbers/Numbers.h"
#include "printing/Impressions.h"

namespace coils::print {

using namespace printing;

namespace {

const QString kDegrees = QString::fromUtf8("\u00b0C");

// A number in fixed notation with `decimals` decimals and 8 significant
// digits (6 for the rows of sizes, counts and the altitude).
QString N(double v, int decimals, int precision = 8) { return num::Fixed(v, precision, decimals); }
// Both numbers share one count of decimals, so a pair such as 7.0 and 12.0 keeps its zeros.
QString InOut(double in, double out, int decimals) { return N(in, decimals) + " / " + N(out, decimals); }

// Where each half prints: title, label, value box and unit columns.
struct Half {
    int title, label, valueFrom, valueTo, unit;
};
// Values end at valueTo, being drawn right-aligned, and the unit starts 5 further right: 180 and
// 185 here, 420 and 425 in the right half.
constexpr Half kLeft{35, 40, 120, 180, 185};
constexpr Half kRight{275, 280, 340, 420, 425};

SheetRow Title(bool right, int line, const QString& key)
{
    SheetRow r;
    r.right = right;
    r.line = line;
    r.title = true;
    r.labelKey = key;
    return r;
}

SheetRow Value(bool right, int line, const QString& key, const QString& value, const QString& unit = {},
               const QString& suffix = {})
{
    SheetRow r;
    r.right = right;
    r.line = line;
    r.labelKey = key;
    r.value = value;
    r.unit = unit;
    r.labelSuffix = suffix;
    return r;
}

// A row of an inlet and an outlet value, "(in/out)" after its label in the
// user's language.
SheetRow InOutRow(bool right, int line, const QString& key, const QString& value, const QString& unit)
{
    // The literal suffix stays in the row as data only: once suffixKey is set, PrintBatteriePDF
    // prints its translation in parentheses and ignores labelSuffix.
    SheetRow r = Value(right, line, key, value, unit, " (in/out)");
    r.suffixKey = "txt2515";
    return r;
}

// A row whose value is the translation of `valueKey`.
SheetRow Valued(bool right, int line, const QString& key, const QString& valueKey)
{
    // The value is left empty because a non-empty valueKey takes precedence over it when the row
    // is drawn.
    SheetRow r = Value(right, line, key, QString());
    r.valueKey = valueKey;
    return r;
}

// The air the coil is rated with: the list's item, printed translated.
SheetRow AirProperty(int line, int item)
{
    // The item's own text is kept as the value, which prints only if the item has no translation
    // key.
    SheetRow r = Value(false, line, "txt0200", coilclient::ItemText(coilclient::AirPropertyItems(), item));
    r.valueKey = coilclient::AirPropertyKey(item);
    return r;
}

}  // namespace

QVector<SheetRow> DataSheetRows(const coilclient::Dllv5Arguments& a, const coilclient::Dllv5Results& r,
                                float facteurDebit)
{
    using coilclient::ItemText;
    // The mode steers the optional rows: 1 and 2 get the water rows, 3 the condensing and 4 the
    // evaporating ones, while 2 and 4 also get the rows for sensible capacity and condensed water.
    const int mode = a.MODE;
    const bool water = mode == 1 || mode == 2;
    const bool moist = mode == 2 || mode == 4;
    const double capacity = r.out_NOMINALCAPACITY;
    // The sensible part is the total times the heat factor, still in W: 10000 W at 0.75 gives 7500
    // W, printed as 7.5 kW and, divided by 1.163, as 6449 kcal/h.
    const double sensible = r.out_SHF * capacity;
    // From m³/s to m³/h. With a factor of 3.6 the l/s row then gets 1000 for a flow of 1 m³/s.
    const double flowM3h = r.out_AIRFLOWRATE * 3600;
    const bool flowsInLs = facteurDebit != 1.0f;

    // These rows appear in every mode. GEOMETRY, TUBESTYPE, FINTYPE and FINSPACING count from 1
    // but the item lists from 0, hence the - 1; AIRPROPERTIES is rounded to a whole number and
    // used as the index unshifted.
    QVector<SheetRow> rows = {
        Title(false, 4, "txt0162"),
        Value(false, 12, "txt0188", ItemText(coilclient::GeometryItems(), a.GEOMETRY - 1)),
        Value(false, 20, "txt0166", N(a.RE_HEIGHT, 0, 6), "mm"),
        Value(false, 28, "txt0167", N(a.RE_LENGTH, 0, 6), "mm"),
        Value(false, 36, "txt0189", ItemText(coilclient::TubeItems(), a.TUBESTYPE - 1)),
        Value(false, 44, "txt0190", ItemText(coilclient::FinItems(), a.FINTYPE - 1)),
        Value(false, 52, "txt0168", ItemText(coilclient::FinSpacingItems(), a.FINSPACING - 1), "mm"),
        Value(false, 60, "txt0164", N(r.out_NROWS, 0, 6)),
        Value(false, 68, "txt0165", N(r.out_NCIRCUITS, 0, 6)),
        Value(false, 76, "txt0023", N(r.out_WEIGHT, 2), "kg"),
        Value(false, 84, "txt0191", N(r.out_PRIMARYSURFACE, 2), QString::fromUtf8("m\u00b2")),
        Value(false, 92, "txt0192", N(r.out_SECONDARYSURFACE, 2), QString::fromUtf8("m\u00b2")),
        Value(false, 100, "txt0193", N(r.out_VOLUME, 2), QString::fromUtf8("dm\u00b3")),
        Title(false, 116, "txt0194"),
        Value(false, 124, "txt0181", N(a.AMSL, 0, 6), "m"),
        Value(false, 132, "txt0195", N(r.out_AIRPRESSURE, 0), "Pa"),
        Value(false, 140, "txt0196", N(a.SAFETYFACTOR * 100, 0), "%"),
        Value(false, 148, "txt0197", N(a.FOULINGFACTOR, 6), QString::fromUtf8("m\u00b2K/W")),
        Valued(false, 156, "txt0198", "txt0199"),
        AirProperty(164, static_cast<int>(num::Round(a.AIRPROPERTIES))),

        Title(true, 4, "txt0201"),
        Value(true, 12, "txt0170", N(capacity / 1000, 2), "kW"),
        Value(true, 20, QString(), N(capacity / 1.163, 0), "kcal/h"),
    };
    if (moist) {
        rows.push_back(Value(true, 28, "txt0171", N(sensible / 1000, 2), "kW"));
        rows.push_back(Value(true, 36, QString(), N(sensible / 1.163, 0), "kcal/h"));
    }
    rows.push_back(Title(true, 52, "txt0169"));
    if (flowsInLs)
        rows.push_back(Value(true, 60, "txt0110", N(flowM3h / facteurDebit, 0), "l/s"));
    else
        rows.push_back(Value(true, 60, "txt0110", N(flowM3h, 0), QString::fromUtf8("m\u00b3/h")));
    rows.push_back(Value(true, 68, "txt0175", N(r.out_AIRVELOCITY, 2), "m/s"));
    rows.push_back(InOutRow(true, 76, "txt0174", InOut(r.out_AIRINLETTEMPERATURE, r.out_AIROUTLETTEMPERATURE, 1),
                            kDegrees));
    rows.push_back(InOutRow(true, 84, "txt0156", InOut(r.out_AIRINLETHUMIDITY * 100, r.out_AIROUTLETHUMIDITY * 100, 1),
                            "%"));
    rows.push_back(Value(true, 92, "txt0176", N(r.out_AIRPRESSUREDROP, 0), "Pa"));
    if (moist) {
        rows.push_back(Value(true, 100, "txt0202", N(r.out_SHF * 100, 2), "%"));
        rows.push_back(Value(true, 108, "txt0203", N(r.out_CONDENSEDWATER * 1000, 2), "g/s"));
    }
    rows.push_back(Title(true, 124, "txt0177"));
    // A fluid without a translation key prints under the name the calculation returned.
    if (const QString key = coilclient::FluidNameKey(r.out_FLUIDNAME); !key.isEmpty())
        rows.push_back(Valued(true, 132, "txt0153", key));
    else
        rows.push_back(Value(true, 132, "txt0153", r.out_FLUIDNAME));
    // Water is shown by volume, from m³/s to l/h (0.001 becomes 3600); other modes show the mass
    // flow as returned.
    if (water)
        rows.push_back(Value(true, 140, "txt0178", N(r.out_FLUIDFLOWRATE * 3600000, 0), "l/h"));
    else
        rows.push_back(Value(true, 140, "txt0178", N(r.out_FLUIDMASSFLOWRATE, 2), "kg/h"));
    rows.push_back(Value(true, 148, "txt0176", N(r.out_FLUIDPRESSUREDROP / 1000, 2), "kPa"));
    if (water) {
        rows.push_back(InOutRow(true, 156, "txt0174",
                                InOut(r.out_FLUIDINLETTEMPERATURE, r.out_FLUIDOUTLETTEMPERATURE, 1), kDegrees));
        rows.push_back(Value(true, 164, "txt0179", N(r.out_FLUIDVELOCITY, 1), "m/s"));
    } else if (mode == 3 || mode == 4) {
        // Modes 3 and 4 share the same four result fields and lines; only the label keys differ.
        // The last row, at 180, still fits the frame of 198.
        const bool condensing = mode == 3;
        rows.push_back(
            Value(true, 156, condensing ? "txt0160" : "txt0159", N(r.out_TEVAPORATIONORCONDENSATION, 1), kDegrees));
        rows.push_back(Value(true, 164, "txt0204", N(r.out_FLUIDSUBCOOLING, 1), kDegrees));
        rows.push_back(Value(true, 172, condensing ? "txt0205" : "txt0206", N(r.out_FLUIDSUPERHEATING, 1), kDegrees));
        rows.push_back(
            Value(true, 180, condensing ? "txt0207" : "txt0208", N(r.out_EVAPORATIONORCONDENSATIONPRESSURE, 2), "kPa"));
    }
    return rows;
}

void PrintBatteriePDF(TFrm_Impressions& form, const CoilDocument& doc, int start)
{
    TDM1& dm = form.DM();
    PrintCanvas& c = form.Canvas();
    // Both running lines are set together, here and at the end, so that they agree with the
    // caller's start and then with the block's bottom.
    form.LigneSuivante = form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(30, start, 450, start + 198);
    for (const SheetRow& row : DataSheetRows(doc.args, doc.results, form.FacteurDebit)) {
        const Half& h = row.right ? kRight : kLeft;
        const int y = start + row.line;
        if (row.title) {
            // Bold is switched on for the title alone and must be reset before continuing, or the
            // following rows would print bold too.
            form.SetBlockFont(true);
            c.TextOut(h.title, y, dm.Txt(row.labelKey));
            form.SetBlockFont();
            continue;
        }
        // An empty label key marks a continuation row, such as the kcal/h value under the kW one:
        // only value and unit are drawn.
        if (!row.labelKey.isEmpty())
            c.TextOut(h.label, y,
                      dm.Txt(row.labelKey) + (row.suffixKey.isEmpty() ? row.labelSuffix : " (" + dm.Txt(row.suffixKey) + ")"));
        const QString value = row.valueKey.isEmpty() ? row.value : dm.Txt(row.valueKey);
        c.DrawText(h.valueFrom, y, h.valueTo, y + 6, HAlign::Right, VAlign::Top, value);
        if (!row.unit.isEmpty())
            c.TextOut(h.unit, y, row.unit);
    }
    // Two grid lines below the frame's bottom edge, so the next block does not touch it.
    form.LigneSuivante = form.LigneBloc = start + 200;
}

}  // namespace coils::print
