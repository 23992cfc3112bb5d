/*
 * Turns a fan candidate into the texts of its detail window, with one builder for AC fans and one
 * for EC fans. Each builder returns label names paired with texts, plus the cells of the nominal
 * grids. The window calls a builder with a default-constructed fan to lay out its labels, and
 * again with the real fan to fill them. Names and their order must therefore not depend on the
 * fan's data, or the second call would miss labels made by the first.
 */
#include "series/singleflow/DetailRows.h"

#include "fanunits/Selection.h"
#include "framework/Captions.h"
#include "framework/numbers/Numbers.h"
#include "series/singleflow/CandidateViews.h"

namespace singleflow {

namespace {

// One row of the selection tab: caption, qualifier, value and unit, each
// with its label's name (an empty name: the row has no such label).
void Row(DetailContent& c, std::initializer_list<LabelText> cells)
{
    // The cells go into one flat list without row marks; the reader divides the index by
    // columnsPerRow. A row must therefore pass exactly that many cells, blanks included, or the
    // rows after it shift sideways.
    for (const LabelText& cell : cells)
        c.rows.push_back(cell);
}

QString Unit(int row) { return QString("Unit%1").arg(row); }

}  // namespace

DetailContent AcDetail(const fanunits::VAZ_fans& r, float f, const fanunits::TextOf& txt)
{
    DetailContent c;
    const QString unit = num::FlowUnit(f != 1);
    const QString atC = txt("txt0241") + " (C)", atA = txt("txt0242") + " (A)";
    // Label49 stays in the list even when its text is empty, so that showing another content
    // clears it.
    c.identity = {{"Label9", txt("txt0401")},
                  {"Label19", r.speed.isEmpty() ? r.nom : r.nom + " (S" + r.speed + ")"},
                  {"Label49", !r.tri && !r.capa.isEmpty() ? "(" + r.capa + ")" : QString()},
                  {"Label10", txt("txt0217")},
                  {"Label20", r.id}};
    Row(c, {{"Label1", txt("txt0110")}, {"Label48", atC}, {"Label11", ShownFlow(r.m3h_C, f)}, {"Label21", unit}});
    // The blank first cell keeps the row at four columns; the caption stands in the row above.
    Row(c, {{"", ""}, {"Label32", atA}, {"Label33", ShownFlow(r.m3h_A, f)}, {"Label34", unit}});
    Row(c, {{"Label2", txt("txt0211")}, {"Label47", atC}, {"Label12", r.pa_C}, {Unit(3), "Pa"}});
    Row(c, {{"", ""}, {"Label44", atA}, {"Label45", r.pa_A}, {Unit(4), "Pa"}});
    const struct {
        const char *caption, *key, *value;
        QString text, unit;
    } rows[] = {{"Label29", "txt0218", "Label30", r.padynC, "Pa"},
                {"Label3", "txt0047", "Label13", r.tri ? "3 x " + r.tension : r.tension, "V"},
                {"Label4", "txt0213", "Label14", r.watt_C, "W"},
                {"Label5", "txt0048", "Label15", r.amp_C, "A"},
                {"Label6", "txt0214", "Label16", r.rpmC, txt(SpeedUnitKey())},
                {"Label7", "txt0215", "Label17", r.NstatMot_C, "%"},
                {"Label8", "txt0446", "Label18", r.NAerStat_C, "%"},
                {"Label65", "txt0447", "Label66", r.NAerTot_C, "%"}};
    // Counts on from Unit3 and Unit4 of the two pressure rows, so these eight rows take Unit5 to
    // Unit12.
    int n = 5;
    for (const auto& row : rows)
        Row(c, {{row.caption, txt(row.key) + " (C)"}, {"", ""}, {row.value, row.text}, {Unit(n++), row.unit}});

    const QString dash = "-";
    // Captions and values alternate, and the closing Label64 has no partner: fifteen entries make
    // seven pairs and the heading of the grids. The window's layout loop relies on that odd count.
    c.dataSheet = {{"Label62", txt("txt0331")},
                   {"Label63", (r.tri ? "3 x " : "") + r.tension + " V - " + r.frequence + " Hz"},
                   {"Label50", txt("txt0424")}, {"Label56", r.motor},
                   {"Label51", txt("txt0425")}, {"Label57", r.tri ? dash : r.capa},
                   {"Label52", txt("txt0426")}, {"Label58", r.ipclass},
                   {"Label53", txt("txt0427")}, {"Label59", r.thclass},
                   {"Label54", txt("txt0428")}, {"Label60", r.conformity},
                   {"Label55", txt("txt0429")}, {"Label61", r.tri ? dash : r.esb},
                   {"Label64", txt("txt0435").toUpper()}};
    c.grid6 = {{txt("txt0110"), txt("txt0430"), txt("txt0048"), txt("txt0431"), txt("txt0432")},
               {"(" + unit + ")", "(Pa)", "(A)", "(W)", QString::fromUtf8("(°C)")}};
    // The columns follow the headings in grid6: flow, pressure, current, power, temperature.
    c.grid7 = {{ShownFlow(r.m3hTmin, f), r.pamin, r.amax, r.wmax, r.tmin},
               {ShownFlow(r.m3hTmax, f), r.pamax, r.amin, r.wmin, r.tmax}};
    c.soundHeading = txt("txt0229");
    return c;
}

DetailContent EcDetail(const fanunits::TECM_fans& r, float f, const fanunits::TextOf& txt)
{
    DetailContent c;
    // A padispo that is no number counts as 0 and so as point A, which is also what the empty fan
    // of the layout gets. For example "-12" gives " (B)", while "0" gives " (A)".
    const bool atA = num::StrToFloatDef(r.padispo, 0) >= 0;
    c.qualifier = atA ? " (A)" : " (B)";
    const QString& q = c.qualifier;
    c.identity = {{"Label9", txt("txt0401")}, {"Label19", r.nom}, {"Label10", txt("txt0217")}, {"Label44", r.id}};
    c.columnsPerRow = 3;
    // The fields that exist as an _A and a _B version switch with the point; m3h_A, padispo, padyn
    // and amp are shown whichever qualifier applies.
    const struct {
        const char *caption, *value;
        QString text, value_, unit;
    } rows[] = {{"Label1", "Label11", txt("txt0110") + q, ShownFlow(r.m3h_A, f), num::FlowUnit(f != 1)},
                {"Label2", "Label12", txt("txt0211") + q, atA ? r.pa_A : r.pa_B, "Pa"},
                {"Label32", "Label33", txt("txt0402") + " (B-A)", r.padispo, "Pa"},
                {"Label29", "Label30", txt("txt0218") + q, r.padyn, "Pa"},
                {"Label6", "Label16", txt("txt0214") + q, atA ? r.rpmA : r.rpmB, txt(SpeedUnitKey())},
                // The fan's own supply, as every program of the suite shows it.
                {"Label3", "Label13", txt("txt0047") + q, fanunits::EcSupplyVoltage(r), "V"},
                {"Label4", "Label14", txt("txt0213") + q, atA ? r.watt_A : r.watt_B, "W"},
                {"Label5", "Label15", txt("txt0048") + q, r.amp, "A"},
                {"Label7", "Label17", txt("txt0215") + q, atA ? r.NstatMot_A : r.NstatMot_B, "%"},
                {"Label8", "Label18", txt("txt0446") + q, atA ? r.NAerStat_A : r.NAerStat_B, "%"},
                {"Label20", "Label45", txt("txt0447") + q, atA ? r.NAerTot_A : r.NAerTot_B, "%"}};
    int n = 1;
    for (const auto& row : rows) {
        // The first unit label is Label21, the name the AC rows also give their flow unit, so the
        // window can rewrite it for both kinds. The other rows take Unit2 to Unit11.
        Row(c, {{row.caption, row.text}, {row.value, row.value_}, {n == 1 ? QString("Label21") : Unit(n), row.unit}});
        ++n;
    }
    // Eleven entries here, five pairs and Label64: the capacitor and esb rows of the AC sheet have
    // no counterpart.
    c.dataSheet = {{"Label62", txt("txt0331")}, {"Label63", fanunits::EcSupplyVoltage(r) + " V - " + r.frequence + " Hz"},
                   {"Label50", txt("txt0424")}, {"Label56", r.motor},
                   {"Label52", txt("txt0426")}, {"Label58", r.ipclass},
                   {"Label53", txt("txt0427")}, {"Label59", r.thclass},
                   {"Label54", txt("txt0428")}, {"Label60", r.conformity},
                   {"Label64", txt("txt0435").toUpper()}};
    c.grid6 = {{"", txt("txt0048"), txt("txt0431"), txt("txt0432")},
               {"", "(A)", "(W)", QString::fromUtf8("(°C)")},
               {"Max", r.amoy, r.wmoy, r.tmoy}};
    c.soundHeading = txt("txt0229") + q;
    return c;
}

QString LabelTextOf(const DetailContent& content, const QString& name)
{
    // The first match wins, in the order identity, rows, data sheet. Grid cells, sound heading and
    // qualifier are not searched, and an empty result does not tell a missing label from one
    // without text.
    for (const auto* list : {&content.identity, &content.rows, &content.dataSheet})
        for (const LabelText& l : *list)
            if (l.name == name)
                return l.text;
    return {};
}

}  // namespace singleflow
