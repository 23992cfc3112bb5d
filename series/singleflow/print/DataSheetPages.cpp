/*
 * Draws the landscape data sheet of a fan, one layout for an AC record and one for an EC record,
 * in page units of 300 by 200. Each sheet sets the grid, prints the header, fills its left half
 * box by box, hands the box on the right to a chart routine through a CanvasSurface and ends with
 * the footer. Frames, inner lines and text rows have their positions written out separately, so
 * moving a row means moving its line and frame too. The helpers share the canvas font: a title
 * leaves Arial 8 set, and the rows after it count on that.
 */
#include "series/singleflow/print/CanvasSurface.h"
#include "series/singleflow/print/FanPages.h"
#include "series/singleflow/print/PageDrawing.h"

#include "fanunits/Selection.h"
#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "printing/PrintCanvas.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "series/singleflow/DetailChart.h"

#include <vector>

namespace singleflow {

using printing::PrintCanvas;

namespace {

// A box's title from the text of `key`.
void Title(PrintCanvas& c, TDM1& dm, double x, double y, const QString& key)
{
    // Qualified because this helper hides the shared function of the same name, which prints in
    // capitals and then sets Arial 8.
    singleflow::Title(c, dm.Txt(key), x, y);
}

// One row of a two-column box: the label at x 8, the value at x 64 (the
// name in Arial 14 bold), the line under it across the box (none: the
// frame's edge).
struct Row {
    // Top of the text, one unit under the line above: the row at 33 follows the frame's edge at
    // 32, its own line is at 38 and the next row starts at 39.
    double y;
    QString label, value;
    double lineUnder = 0;
    // Such a row needs more height than the 5 units of a plain one: it runs from 39 to 50 on the
    // AC sheet and from 39 to 46 on the EC sheet.
    bool big = false;
};

void Rows(PrintCanvas& c, const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        // The label shrinks to stay clear of the column line at 62; TextInCell then puts the font
        // back, so the value starts from Arial 8 unless the row is big.
        TextInCell(c, 8, r.y, 61, r.label);
        if (r.big)
            ArialFont(c, 14, true);
        c.TextOut(64, r.y, r.value);
        // Undoes the big font, which would otherwise carry over to the labels of the rows below.
        ArialFont(c, 8);
        if (r.lineUnder > 0)
            c.Line(6, r.lineUnder, 146, r.lineUnder);
    }
}

// The motor box from (6, 32) to (146, bottom) under its title.
void MotorBox(PrintCanvas& c, TDM1& dm, double bottom, const std::vector<Row>& rows)
{
    Title(c, dm, 6, 27, "txt0434");
    // Frame has to come before the inner lines: it leaves the pen black, solid and one wide, and
    // they are drawn with that pen.
    Frame(c, 6, 32, 146, bottom);
    c.Line(62, 32, 62, bottom);
    Rows(c, rows);
}

// A row of a working-point box: label at x 8, point label at x 64, the
// value right-aligned to x 129, the unit at x 133.
struct PointRow {
    // An empty label marks a row that continues the quantity above it at another point.
    QString label, point, value, unit;
};

void PointRows(PrintCanvas& c, double top, const std::vector<PointRow>& rows)
{
    double y = top;
    for (const PointRow& r : rows) {
        TextInCell(c, 8, y, 61, r.label);
        // The point's caption may run to the value's room: the values end
        // at 129 and take a few digits, so "Auslegungspunkt (A)" keeps its size.
        TextInCell(c, 64, y, 110, r.point);
        c.DrawText(89, y, 129, y + 1, printing::HAlign::Right, printing::VAlign::Top, r.value);
        c.TextOut(133, y, r.unit);
        // The step must match the caller's horizontal lines: rows from 127 go with lines at 132,
        // 138 and so on, each 5 units below its row's top.
        y += 6;
    }
}

// The grid lines of a box: vertical ones at `xs` over the box's height,
// horizontal ones at `ys` across its width.
void Lines(PrintCanvas& c, double x1, double y1, double x2, double y2, std::initializer_list<double> xs,
           std::initializer_list<double> ys)
{
    for (const double x : xs)
        c.Line(x, y1, x, y2);
    for (const double y : ys)
        c.Line(x1, y, x2, y);
}

// A table of cells 28 units wide from x 6, centred, each row one line.
void Cells(PrintCanvas& c, const std::vector<double>& rowTops, const std::vector<QStringList>& columns)
{
    for (std::size_t col = 0; col < columns.size(); ++col) {
        // Column 0 spans 6 to 34 and column 3 spans 90 to 118, so the vertical lines passed to
        // Lines have to stand at 34, 62, 90 and so on.
        const double x1 = 6 + 28.0 * static_cast<double>(col);
        // The table is given column by column, the heading first. A column with fewer strings than
        // row tops leaves its last cells blank, and surplus strings are not drawn.
        for (std::size_t row = 0; row < rowTops.size() && row < static_cast<std::size_t>(columns[col].size()); ++row)
            CentredInCell(c, x1, x1 + 28, rowTops[row], columns[col][static_cast<qsizetype>(row)]);
    }
}

QString Label(TDM1& dm, const QString& key, const QString& suffix = QString())
{
    // Only the translated text is put in capitals; the suffix is added afterwards so that a unit
    // such as "(Pa)" keeps its case.
    return dm.Txt(key).toUpper() + suffix;
}

// The right half of both sheets: title and the curve graph in its box.
template <class Draw>
void CurveBox(PrintCanvas& c, TDM1& dm, Draw draw)
{
    Title(c, dm, 154, 27, "txt0436");
    // The grid converts the page units to device units, which is what the chart routines and their
    // surface work in.
    draw(c.Grid().Rect(154, 32, 294, 192));
}

DetailChartOptions PaperOptions(TDM1& dm, const FanDocument& doc)
{
    DetailChartOptions o;
    o.speedUnit = dm.Txt(SpeedUnitKey());
    o.noDutyPoint = doc.noDutyPoint;
    // Factor and unit must follow the same flag: FacteurLS is also the divisor PrintedFlow uses
    // for the boxes, so chart and boxes agree.
    o.f = doc.ls ? num::FacteurLS : 1.0f;
    o.flowUnit = num::FlowUnit(doc.ls);
    return o;
}

ChartLook PaperLook(PrintCanvas& c, TDM1& dm)
{
    // EchelleX is the page width divided by 300 once SetFanPageGrid has run, so the grid must be
    // set before a chart is drawn.
    return ChartLook::Paper(c.Grid().EchelleX, dm.Txt("txt0412") + " AMCA/ASHRAE 210.85 fig.12");
}

}  // namespace

void PrintCourbeACPDF(PrintCanvas& c, TDM1& dm, const FanDocument& doc, const printing::DeviceRect& box)
{
    // A document of the other kind has no record here, and the box stays empty.
    if (!doc.ac)
        return;
    // The chart gets only a size; the surface adds the box's top left corner to each coordinate it
    // draws.
    CanvasSurface g(c, box.TopLeft());
    DrawAcChart(g, *doc.ac, QSize(box.Width(), box.Height()), PaperOptions(dm, doc), PaperLook(c, dm));
}

void PrintCourbeECMPDF(PrintCanvas& c, TDM1& dm, const FanDocument& doc, const printing::DeviceRect& box)
{
    if (!doc.ec)
        return;
    CanvasSurface g(c, box.TopLeft());
    DrawEcChart(g, *doc.ec, QSize(box.Width(), box.Height()), PaperOptions(dm, doc), PaperLook(c, dm));
}

void PrintFicheACPDF(PrintCanvas& c, const printing::OfferContext& offer, const FanDocument& doc, PageNotes& notes)
{
    // Tested before anything touches the canvas, so a document without an AC record leaves the
    // page as it was.
    if (!doc.ac)
        return;
    TDM1& dm = offer.dm;
    const fanunits::VAZ_fans& f = *doc.ac;
    const QString unit = num::FlowUnit(doc.ls);
    // Comes first because the header, the boxes and the footer all give their positions in units
    // of this grid.
    SetFanPageGrid(c);
    PrintEnteteFichePDF(c, offer, notes);

    // With tension 400 and frequence 50 a three-phase fan reads "3 x 400 V - 50 Hz"; a
    // single-phase one has no prefix.
    const QString supply = (f.tri ? "3 x " : "") + f.tension + " V - " + f.frequence + " Hz";
    // The bottom at 92 closes the last row, which starts at 87 and so has no line of its own. The
    // txt0425 row shows a dash for a three-phase fan and also for a single-phase one whose capa is
    // empty.
    MotorBox(c, dm, 92,
             {{33, "CODEID", f.id, 38},
             {39, Label(dm, "txt0401"), f.nom, 50, true},
             {51, Label(dm, "txt0331"), supply, 56},
             {57, Label(dm, "txt0424"), f.motor, 62},
             {63, Label(dm, "txt0425"), f.tri || f.capa.isEmpty() ? "-" : f.capa.text(), 68},
             {69, Label(dm, "txt0426"), f.ipclass, 74},
             {75, Label(dm, "txt0427"), f.thclass, 80},
             {81, Label(dm, "txt0428"), f.conformity, 86},
             // A speed regulator is offered for single-phase motors only:
             // a three-phase fan shows "-" here, as in the detail window.
             {87, Label(dm, "txt0429"), f.tri ? "-" : f.esb.text()}});

    // Limits.
    Title(c, dm, 6, 95, "txt0435");
    // Five columns of 28 units from 6 end at 146, and three rows of 6 units from 100 end at 118.
    Frame(c, 6, 100, 146, 118);
    Lines(c, 6, 100, 146, 118, {34, 62, 90, 118}, {106, 112});
    Cells(c, {101, 107, 113},
          {{Label(dm, "txt0430", " (Pa)"), f.pamin, f.pamax},
           {Label(dm, "txt0110", " (" + unit + ")"), PrintedFlow(f.m3hTmin, doc.ls), PrintedFlow(f.m3hTmax, doc.ls)},
           {Label(dm, "txt0048", " (A)"), f.amax, f.amin},
           {Label(dm, "txt0431", " (W)"), f.wmax, f.wmin},
           {Label(dm, "txt0432", QString::fromUtf8(" (°C)")), f.tmin, f.tmax}});

    // Working point.
    Title(c, dm, 6, 121, "txt0411");
    Frame(c, 6, 126, 146, 192);
    // Ten lines divide 126 to 192 into eleven rows of 6 units, the number of rows passed to
    // PointRows below.
    Lines(c, 6, 126, 146, 192, {62}, {132, 138, 144, 150, 156, 162, 168, 174, 180, 186});
    const QString atC = dm.Txt("txt0241") + " (C)", atA = dm.Txt("txt0242") + " (A)";
    // Flow and pressure are printed at both points, C and A; the other quantities are given at C
    // alone and carry the point in their label instead.
    PointRows(c, 127,
              {{Label(dm, "txt0110"), atC, PrintedFlow(f.m3h_C, doc.ls), unit},
               {QString(), atA, PrintedFlow(f.m3h_A, doc.ls), unit},
               {Label(dm, "txt0211"), atC, f.pa_C, "Pa"},
               {QString(), atA, f.pa_A, "Pa"},
               {Label(dm, "txt0218", " (C)"), QString(), f.padynC, "Pa"},
               {Label(dm, "txt0213", " (C)"), QString(), f.watt_C, "W"},
               {Label(dm, "txt0048", " (C)"), QString(), f.amp_C, "A"},
               {Label(dm, "txt0214", " (C)"), QString(), f.rpmC, dm.Txt(SpeedUnitKey())},
               {Label(dm, "txt0215", " (C)"), QString(), f.NstatMot_C, "%"},
               {Label(dm, "txt0446", " (C)"), QString(), f.NAerStat_C, "%"},
               {Label(dm, "txt0447", " (C)"), QString(), f.NAerTot_C, "%"}});

    CurveBox(c, dm, [&](const printing::DeviceRect& box) { PrintCourbeACPDF(c, dm, doc, box); });
    // The surface writes pen, brush and font straight into the canvas, so what follows the chart
    // must set its own, as the footer does with its font.
    PrintPiedFichePDF(c, dm);
}

void PrintFicheECMPDF(PrintCanvas& c, const printing::OfferContext& offer, const FanDocument& doc, PageNotes& notes)
{
    if (!doc.ec)
        return;
    TDM1& dm = offer.dm;
    const fanunits::TECM_fans& f = *doc.ec;
    const QString unit = num::FlowUnit(doc.ls);
    SetFanPageGrid(c);
    PrintEnteteFichePDF(c, offer, notes);

    const QString range = PrintedFlow(f.plagemin, doc.ls) + " - " + PrintedFlow(f.plagemax, doc.ls) + " " + unit;
    // One row fewer than on the AC sheet and a lower name row end this box at 82 instead of 92.
    // The boxes below therefore sit higher, which makes room for the calibration box.
    MotorBox(c, dm, 82,
             {{33, "CODEID", f.id, 38},
             {39, Label(dm, "txt0401"), f.nom, 46, true},
             {47, Label(dm, "txt0331"), fanunits::EcSupplyVoltage(f) + " V - " + f.frequence + " Hz", 52},
             {53, Label(dm, "txt0424"), f.motor, 58},
             {59, Label(dm, "txt0426"), f.ipclass, 64},
             {65, Label(dm, "txt0427"), f.thclass, 70},
             {71, Label(dm, "txt0441"), range, 76},
             {77, Label(dm, "txt0428"), f.conformity}});

    // Limits.
    Title(c, dm, 6, 85, "txt0435");
    // Four columns of 28 units end at 118, so this frame is narrower than the others on the sheet.
    Frame(c, 6, 90, 118, 102);
    Lines(c, 6, 90, 118, 102, {34, 62, 90}, {96});
    // The empty string keeps the corner cell blank, so that MAXIMUM heads the row of values.
    Cells(c, {91, 97},
          {{QString(), "MAXIMUM"},
           {Label(dm, "txt0048", " (A)"), f.amoy},
           {Label(dm, "txt0431", " (W)"), f.wmoy},
           {Label(dm, "txt0432", QString::fromUtf8(" (°C)")), f.tmoy}});

    // Working point: B when the fan gives less than the duty pressure.
    const bool atB = num::StrToFloat(f.padispo) < 0;
    // The suffix and the values chosen below depend on the same flag: a padispo of -12 prints
    // point B, while 0 or more prints point A.
    const QString P = atB ? " (B)" : " (A)";
    Title(c, dm, 6, 105, "txt0411");
    Frame(c, 6, 110, 146, 170);
    Lines(c, 6, 110, 146, 170, {62}, {116, 122, 128, 134, 140, 146, 152, 158, 164});
    // Ten rows for the nine lines above. The fields padispo, padyn and amp exist once and are
    // printed whichever point is chosen.
    PointRows(c, 111,
              {{Label(dm, "txt0110", P), QString(), PrintedFlow(atB ? f.m3h_B : f.m3h_A, doc.ls), unit},
               {Label(dm, "txt0211", P), QString(), atB ? f.pa_B : f.pa_A, "Pa"},
               {Label(dm, "txt0402", " (B-A)"), QString(), f.padispo, "Pa"},
               {Label(dm, "txt0218", P), QString(), f.padyn, "Pa"},
               {Label(dm, "txt0214", P), QString(), atB ? f.rpmB : f.rpmA, dm.Txt(SpeedUnitKey())},
               {Label(dm, "txt0213", P), QString(), atB ? f.watt_B : f.watt_A, "W"},
               {Label(dm, "txt0048", P), QString(), f.amp, "A"},
               {Label(dm, "txt0215", P), QString(), atB ? f.NstatMot_B : f.NstatMot_A, "%"},
               {Label(dm, "txt0446", P), QString(), atB ? f.NAerStat_B : f.NAerStat_A, "%"},
               {Label(dm, "txt0447", P), QString(), atB ? f.NAerTot_B : f.NAerTot_A, "%"}});

    // Calibration.
    Title(c, dm, 6, 173, "txt0442");
    Frame(c, 6, 178, 146, 192);
    // These three lines stand 4 units apart with no rules between them, and the frame ends at 192,
    // level with the curve box.
    c.TextOut(8, 179, dm.Txt("txt0443"));
    c.TextOut(8, 183, dm.Txt("txt0444"));
    c.TextOut(8, 187, dm.Txt("txt0445") + " " + f.calib_prot);

    CurveBox(c, dm, [&](const printing::DeviceRect& box) { PrintCourbeECMPDF(c, dm, doc, box); });
    PrintPiedFichePDF(c, dm);
}

}  // namespace singleflow
