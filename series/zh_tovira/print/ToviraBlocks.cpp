/*
 * Draws the blocks in which the Tovira offer differs (power supply, production, measured noise)
 * and writes its CSV pair. SupplyOf gathers the supply data once, and the supply and production
 * blocks both print from that Supply, so they agree on voltage and current. The noise block takes
 * the measured points of a model, which MeasuredNoisePoints reads from the series database, and
 * has MeasuredLevel find the level at the unit's flow. Each block sets LigneSuivante and LigneBloc
 * to the line after its frame, where the next block starts.
 */
#include "series/zh_tovira/print/ToviraBlocks.h"

#include "printing/OfferCsv.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/MessageTexts.h"

#include <QSqlQuery>

#include <array>

namespace zh::tovira {

using namespace printing;

namespace {

// "Unit" with " + Electric heater KWout" when the post-heater is fitted.
QString SupplyName(TDM1& dm, const Supply& supply)
{
    QString name = dm.Txt("txt0664");
    if (supply.postHeater)
        name += " + " + dm.Txt("txt0620") + " KWout";
    return name;
}

// Number of points the spline is resampled to, which makes 49 straight segments for MeasuredLevel
// to search.
constexpr int kResampled = 50;

}  // namespace

// A post-heater with PDC above 0 replaces the unit's own supply data entirely, and the HR table is
// not read. Otherwise the row of the model code gives the three texts; with no such row, or a
// failed query, they stay empty and the blocks print empty values.
Supply SupplyOf(const MySING& postHeater, QSqlDatabase series, const QString& modelCode)
{
    Supply s;
    if (postHeater.PDC > 0) {
        s.postHeater = true;
        s.voltage = postHeater.txt2;
        s.current = postHeater.Dim_ext;
        s.protection = postHeater.txt3;
        return s;
    }
    QSqlQuery q(series);
    q.setForwardOnly(true);
    q.prepare("SELECT AlimV, AlimA, AlimProt FROM HR WHERE MODELE = ?");
    q.addBindValue(modelCode);
    if (q.exec() && q.next()) {
        s.voltage = q.value(0).toString();
        s.current = q.value(1).toString();
        s.protection = q.value(2).toString();
    }
    return s;
}

// The frame has a fixed height for a title and three rows: a start of 100 draws it to 140 and
// leaves the next line at 144. A fourth row would need both numbers raised. The post-heater's
// current gets " A max." here, while the table's current is printed as it is stored.
void PrintAlimentationPDF(TFrm_Impressions& form, const Supply& supply, int start)
{
    TDM1& dm = form.DM();
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    c.Rectangle(30, start, 450, start + 40);
    form.SetBlockFont(true);
    c.TextOut(35, start + 3, dm.Txt("txt0331") + " : " + SupplyName(dm, supply));
    form.SetBlockFont();
    const std::array<std::pair<const char*, QString>, 3> rows = {{
        {"txt0047", supply.voltage},
        {"txt0048", supply.postHeater ? supply.current + " A max." : supply.current},
        {"txt0442", supply.protection},
    }};
    int y = start + 12;
    for (const auto& [key, value] : rows) {
        c.TextOut(35, y, LabelOf(dm, key));
        c.TextOut(105, y, value);
        y += layout::LinePitch;
    }
    form.LigneSuivante = form.LigneBloc = start + 44;
}

// The height follows the number of code lines, so `below` must use the same rows that
// PrintArticleCodes prints. The supply line stands at below + 4 inside a frame that ends at below
// + 14, and the next block starts 4 units under that frame.
void PrintProductionPDF(TFrm_Impressions& form, const offer::PriceGrid& grid, const Supply& supply, int start)
{
    TDM1& dm = form.DM();
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    form.SetBlockFont();
    const QVector<QStringList> rows = ArticleRows(grid);
    // One rule for every number of lines: two lines more than the codes take
    // (title and supply line), and the frame's margin.
    const int below = start + layout::LinePitch * (ArticleCodeLines(static_cast<int>(rows.size())) + 2);
    c.Rectangle(30, start, 450, below + 14);
    PrintArticleCodes(form, rows, start, true);
    QString line = "IG 1 : " + SupplyName(dm, supply) + " - ";
    line += supply.postHeater ? supply.current + " A max. (" + supply.voltage + ")"
                              : supply.current + " (" + supply.voltage + ")";
    c.TextOut(35, below + 4, line);
    form.LigneSuivante = form.LigneBloc = below + 18;
}

QVector<PlotPoint> MeasuredNoisePoints(QSqlDatabase db, const QString& program, const QString& modelCode)
{
    QVector<PlotPoint> points;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Exact, case-sensitive match of both keys (SQLite's = compares bytes).
    q.prepare("SELECT * FROM BruitMesure WHERE PGM = ? AND GROUPE = ? LIMIT 1");
    q.addBindValue(program);
    q.addBindValue(modelCode);
    if (!q.exec() || !q.next())
        return points;
    // The columns are numbered with two digits, so i = 7 reads M3H_07 and dBA_07. The first pair
    // with an empty half ends the list, and later pairs are not read even if they are filled.
    for (int i = 1; i <= 15; ++i) {
        const QString n = QString("%1").arg(i, 2, 10, QChar('0'));
        const QString flow = q.value("M3H_" + n).toString().trimmed();
        const QString level = q.value("dBA_" + n).toString().trimmed();
        if (flow.isEmpty() || level.isEmpty())
            break;
        // Text that is no number stops the print with the model and both values named, so that a
        // damaged row is not taken for a shorter curve.
        const std::optional<double> x = num::TryStrToFloat(flow);
        const std::optional<double> y = num::TryStrToFloat(level);
        if (!x || !y)
            throw PrintError(MessageText("txt2586")
                                 .arg(modelCode, flow, level));
        points.push_back({*x, *y});
    }
    return points;
}

// The key carries the program and the model code, the same two values the query matches, so that
// the points of one unit are never handed to another.
QVector<PlotPoint> MeasuredNoisePoints(const TDM1& dm, const QString& modelCode)
{
    const QString program = dm.Profile().program;
    return *dm.Kept<QVector<PlotPoint>>("zh.tovira.BruitMesure/" + program + '/' + modelCode, [&] {
        return std::make_shared<const QVector<PlotPoint>>(MeasuredNoisePoints(dm.SeriesDb(), program, modelCode));
    });
}

// Gives the level at flow q on a spline through the points, by straight interpolation between
// resampled points. There is no level for fewer than two points, for points that give no curve, or
// for a flow outside the curve: nothing is extrapolated.
std::optional<float> MeasuredLevel(const QVector<PlotPoint>& points, float q)
{
    if (points.size() < 2)
        return std::nullopt;
    QVector<PlotPoint> input = points;
    std::array<PlotPoint, kResampled> curve{};
    try {
        SplineCurve(input, static_cast<int>(input.size()), curve, kResampled);
    } catch (const SplineError&) {
        return std::nullopt;  // the points give no curve (two at one flow)
    }
    // The resampled points stay as they are; a flow on a point or on either
    // end of the range belongs to the segment that holds it.
    std::optional<float> level;
    // For a segment from (100, 30) to (120, 32), q = 110 gives 30 + 2 × 0.5 = 31. The loop does
    // not stop at a hit, so a flow on a shared point takes the later segment, which starts at that
    // same point. A segment of no width gives y0, which avoids a division by zero.
    for (int k = 0; k + 1 < kResampled; ++k) {
        const float x0 = num::AsSingle(curve[k].x), x1 = num::AsSingle(curve[k + 1].x);
        const float y0 = num::AsSingle(curve[k].y), y1 = num::AsSingle(curve[k + 1].y);
        if (x0 <= q && q <= x1)
            level = x1 > x0 ? y0 + (y1 - y0) * ((q - x0) / (x1 - x0)) : y0;
    }
    return level;
}

void PrintBruitMesureHRtvPDF(TFrm_Impressions& form, const QVector<PlotPoint>& points, float q, int start)
{
    TDM1& dm = form.DM();
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    const QStringList lines = form.DescriptionLines("BruitHRtv");
    // The description's line count moves everything below it: t is the foot of the text, the level
    // stands at t + 12, the frame ends at t + 22 and the next block starts at t + 26.
    const int t = start + layout::LinePitch * static_cast<int>(lines.size()) + 8;
    c.Rectangle(30, start, 450, t + 22);
    BlockHead(form, start, dm.Txt("txt0451"), lines);
    // "txt0713", the key that holds the label: the five-digit "txt00713"
    // holds no text in any language and left the line without its label.
    c.TextOut(35, t + 12, LabelOf(dm, "txt0713"));
    const std::optional<float> level = MeasuredLevel(points, q);
    // A missing level prints as "-", so the line keeps its place and no false 0 appears.
    c.DrawText(340, t + 12, 420, t + 12 + layout::LinePitch, HAlign::Right, VAlign::Top,
               level ? num::Fixed(*level, 5, 1) : QString("-"));
    c.TextOut(430, t + 12, "dBA");
    form.LigneSuivante = form.LigneBloc = t + 26;
}

// The first list holds the unit's articles followed by the base accessories, the second the
// options. All lines get the same `now`.
void ExportOffreCSV(const QString& FileNamePath, const offer::PriceGrid& unitGrid,
                    const QVector<MyAccessories>& baseList, const QVector<MyAccessories>& optionList,
                    const QDateTime& now)
{
    WriteCsvPair(FileNamePath, CsvGridLines(unitGrid, now) + CsvAccessoryLines(baseList, now),
                 CsvAccessoryLines(optionList, now));
}

}  // namespace zh::tovira
