/*
 * Draws the large fan chart, AC or EC, through a ChartSurface, so that the same routines serve the
 * screen picture and the printed page; ChartLook carries the differences. A chart first derives a
 * DetailScale from the fan curve, and the later steps turn flows and pressures into coordinates
 * through it. Later strokes cover earlier ones, so frames, grid and fan curve come first and the
 * point markers last. The surface keeps pen, brush and font between calls, and helpers such as
 * Arrowhead and RangeLine draw with the pen their caller left.
 */
#include "series/singleflow/DetailChart.h"

#include "fanunits/windows/CandidateView.h"
#include "fanunits/windows/PerformanceChart.h"
#include "framework/numbers/Numbers.h"
#include "framework/Spline.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace singleflow {

using fanunits::ChartFont;
using fanunits::ChartPen;
using fanunits::ChartText;

namespace {

const QColor kBackground(0xF0, 0xF0, 0xF0);
const QColor kDark(0x66, 0x66, 0x66);
const QColor kGrid(0xC0, 0xC0, 0xC0);
const QColor kScale(0x80, 0x80, 0x80);
const QColor kSystem(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kYellow(0xFF, 0xFF, 0x00);
// Room the motor-temperature warning leaves on either side of the chart's top
// edge, where the window puts its "Tm ?" button at the right.
constexpr int kWarningMargin = 95;

// Cuts towards zero, while Rnd rounds. Curve points are placed with Trunc and grid lines with Rnd,
// so exchanging one for the other can shift the drawing by a pixel.
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }
int Rnd(double v) { return static_cast<int>(num::Round(v)); }
double Num(const QString& text) { return num::StrToFloatDef(text, 0); }

// The look's pieces: the colour of lines and texts, the fonts, and a pen
// width (paper takes the heavier one).
QColor Ink(const ChartLook& l) { return l.paper ? QColor(Qt::black) : kDark; }
QString TextFont(const ChartLook& l) { return l.paper ? "Arial" : "Tahoma"; }
QString SmallFont(const ChartLook& l) { return l.paper ? "Arial" : "Small Fonts"; }
int Width(const ChartLook& l, int screen, int paper) { return l.paper ? paper : screen; }
// Screen circles are outlines over what lies below; paper keeps the white
// brush of its frames.
void EndFill(ChartSurface& g, const ChartLook& l)
{
    if (!l.paper)
        g.Brush(std::nullopt);
}

// An arrowhead at (x, y): two lines back along the axis, pointing left
// (towards the pressure axis, dir 1) or right (towards the band labels, -1).
void Arrowhead(ChartSurface& g, int x, int y, int d, int dir)
{
    // With d 4 and dir 1 the two strokes end at x + 12, one 4 above and one 4 below, so the tip
    // points left.
    g.Line(QPoint(x, y), QPoint(x + dir * 3 * d, y - d));
    g.Line(QPoint(x, y), QPoint(x + dir * 3 * d, y + d));
}

void Polyline(ChartSurface& g, const DetailScale& s, const PlotArray50& curve)
{
    QPolygon line;
    for (const PlotPoint& p : curve)
        line << QPoint(s.X(p.x), s.Y(p.y));
    g.Polyline(line);
}

// Frames, axis units, grid with its labels, test label and the fan curve:
// what both charts begin with.
void DrawBase(ChartSurface& g, const DetailScale& s, const DetailChartOptions& o, const ChartLook& look,
              const QString& test, const QString& id, const PlotArray50& curve)
{
    g.Pen(Ink(look), 2);
    g.Brush(QColor(Qt::white));
    // Only paper gets an outer frame; on screen the cleared image supplies the background around
    // the plot.
    if (look.paper)
        g.Rect(0, 0, s.W, s.H);
    g.Rect(s.M, s.M, s.W - s.M, s.H - s.M);
    EndFill(g, look);
    g.Font(TextFont(look), 8);
    g.Pen(Ink(look), 1);
    g.Text(QPoint(s.M, s.M - 10), "Pa ", Qt::AlignRight | Qt::AlignTop);
    g.Text(QPoint(s.W - s.M, s.H - s.M + s.d), o.flowUnit);
    // Only the inner divisions get a line and a label, as the frame stands at both ends: with NX 5
    // and Xmax 1000 the labels read 200, 400, 600 and 800.
    for (int i = 1; i < s.NX; ++i) {
        g.Pen(kGrid, 1, Qt::DotLine);
        g.Line(QPoint(s.GridX(i), s.M), QPoint(s.GridX(i), s.H - s.M));
        g.Pen(Ink(look), 1);
        g.Text(QPoint(Rnd(i * s.plotW / double(s.NX) + s.M), s.H - s.M + s.d), num::Fixed(i * s.Xmax / s.NX, 5, 0),
               Qt::AlignHCenter | Qt::AlignTop);
    }
    for (int i = 1; i < s.NY; ++i) {
        g.Pen(kGrid, 1, Qt::DotLine);
        g.Line(QPoint(s.M, s.GridY(i)), QPoint(s.W - s.M, s.GridY(i)));
        g.Pen(Ink(look), 1);
        // Rows count from the top while pressure grows upwards, hence NY - i: with NY 5 and Ymax
        // 500 the topmost grid line reads 400.
        g.Text(QPoint(s.M, s.GridY(i)), num::Fixed((s.NY - i) * s.Ymax / s.NY, 4, 0) + " ",
               Qt::AlignRight | Qt::AlignVCenter);
    }
    if (look.paper) {
        g.Text(QPoint(s.W - s.d, s.d), test, Qt::AlignRight | Qt::AlignTop);
        g.Text(QPoint(s.d, s.d), look.title);
    } else {
        g.Pen(kRed, 1);
        if (o.accessC)
            g.Text(QPoint(s.W - s.M - 2 * s.d, s.M + s.d), test + "/" + id, Qt::AlignRight | Qt::AlignTop);
        else
            g.Text(QPoint(s.W - s.M - s.d, s.M + s.d), test, Qt::AlignRight | Qt::AlignTop);
    }
    // The curve comes after the grid so that it lies over the dotted lines.
    g.Pen(Ink(look), Width(look, 2, 6));
    Polyline(g, s, curve);
}

// Red guide lines through a point and an arrowhead at the pressure axis.
void DrawGuides(ChartSurface& g, const DetailScale& s, const ChartLook& look, double flow, double pressure)
{
    g.Pen(kRed, Width(look, 1, 2));
    // The vertical line runs the full height of the plot, the horizontal one only from the
    // pressure axis to the point. The flow is in m³/h whatever unit the axis shows, since X
    // converts it.
    const int x = s.X(flow), y = s.Y(pressure);
    g.Line(QPoint(x, s.M), QPoint(x, s.H - s.M));
    g.Line(QPoint(s.M, y), QPoint(x, y));
    Arrowhead(g, look.paper ? s.M : s.M + s.d, y, s.d, 1);
}

void DrawSystemCurve(ChartSurface& g, const DetailScale& s, const ChartLook& look, const PlotArray50& curve)
{
    g.Pen(kSystem, Width(look, 1, 2));
    Polyline(g, s, curve);
}

// The outlet's dynamic-pressure scale below the plot, and the red mark of
// the working flow on it when there is one.
void DrawDynamicScale(ChartSurface& g, const DetailScale& s, const ChartLook& look, double area,
                      std::optional<double> mark, const QString& tickFont)
{
    // The scale shares the flow axis of the plot: DynamicScaleOf gives the flow at which each step
    // of dynamic pressure is reached, and X places it. The ticks are therefore not evenly spaced.
    const DynamicScale dyn = DynamicScaleOf(area, s);
    const int y = s.H - s.M / 2;
    g.Pen(kScale, Width(look, 1, 2));
    g.Line(QPoint(s.M, y), QPoint(s.W - s.M, y));
    g.Font(look.paper ? TextFont(look) : tickFont, 8);
    for (std::size_t i = 0; i < dyn.tickFlows.size(); ++i) {
        const int x = s.X(dyn.tickFlows[i]);
        g.Line(QPoint(x, y), QPoint(x, y + 2 * s.d));
        // Index 0 holds the first step, not zero: with a step of 10 the ticks read 10, 20, 30 and
        // so on.
        g.Text(QPoint(x, y + 2 * s.d), num::Fixed((i + 1) * dyn.step, 5, 0), Qt::AlignHCenter | Qt::AlignTop);
    }
    g.Font(TextFont(look), 8);
    g.Text(QPoint(s.M, y + s.d), " Pa dyn", Qt::AlignRight | Qt::AlignTop);
    if (mark) {
        g.Pen(kRed, Width(look, 1, 2));
        // The mark stands above the scale line while the ticks hang below it, so the two do not
        // overlap.
        g.Line(QPoint(s.X(*mark), y - s.d), QPoint(s.X(*mark), y));
    }
}

void DrawMarkers(ChartSurface& g, const DetailScale& s, const ChartLook& look, QPoint a, QPoint other,
                 double padispo, const QString& second)
{
    g.Pen(Ink(look), 1);
    // Filled white, so that the lines crossing at a point do not run through its circle. The brush
    // has to be set anew because EndFill removes it on screen.
    g.Brush(QColor(Qt::white));
    g.Circle(a, s.d);
    g.Circle(other, s.d);
    EndFill(g, look);
    g.Font(SmallFont(look), 6);
    for (const PointLabel& l : PointLabels(a, other, s.d, padispo, second))
        g.Text(l.at, l.text, (l.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, !look.paper);
}

// One band of the AC chart with its labels, its curve and, when given, the
// marker of the value at C.
void DrawBand(ChartSurface& g, const DetailScale& s, const ChartLook& look, const BandPlace& place,
              const PlotArray50& curve, const QString& unit, std::optional<double> atC, double m3hC)
{
    // A band has its own vertical scale, taken from its own curve, but shares the flow axis with
    // the pressure curve. That is why the points below combine s.X with BandY and cannot go
    // through the Polyline helper.
    const BandScale scale = BandScaleOf(curve, place.divisions);
    g.Font(TextFont(look), 8);
    g.Pen(kNavy, 1);
    // On screen a unit wider than the right margin ("omw/min") would be cut
    // at the picture's edge: it stands above its band's top line, ending at
    // the edge, as "Pa" stands above the pressure axis. Paper's margin
    // holds every unit.
    if (!look.paper && QFontMetrics(ChartFont(TextFont(look), 8, false)).horizontalAdvance(" " + unit) > s.M)
        g.Text(QPoint(s.W - 2, Trunc(place.labelTop) - 12), unit, Qt::AlignRight | Qt::AlignTop);
    else
        g.Text(QPoint(s.W - s.M, Trunc(place.labelTop)), " " + unit, Qt::AlignLeft | Qt::AlignVCenter);
    g.Pen(look.paper ? kScale : kDark, 1);
    for (int v = 1; v < place.divisions; ++v) {
        // Labels run downwards from the band's top, so the value falls as v grows: with 4
        // divisions, min 10 and step 5 they read 25, 20 and 15. The band's own top and bottom
        // lines stay without a number.
        const double value = scale.min + (place.divisions - v) * scale.step;
        g.Text(QPoint(s.W - s.M, Rnd(place.labelTop + v * place.height / place.divisions)),
               " " + num::Fixed(value, 6, scale.decimals), Qt::AlignLeft | Qt::AlignVCenter);
    }
    g.Pen(kNavy, Width(look, 2, 6));
    QPolygon line;
    for (const PlotPoint& p : curve)
        line << QPoint(s.X(p.x), BandY(place, scale, p.y));
    g.Polyline(line);
    if (!atC)
        return;
    // The guide leads right, to the band's labels, where the value is read off. The circle is
    // drawn last to cover the start of the guide and the curve beneath it.
    const QPoint c(s.X(m3hC), BandY(place, scale, *atC));
    g.Pen(kRed, Width(look, 1, 2));
    g.Line(c, QPoint(s.W - s.M, c.y()));
    Arrowhead(g, look.paper ? s.W - s.M : s.W - s.M - s.d, c.y(), s.d, -1);
    g.Pen(Qt::black, 1);
    g.Brush(QColor(Qt::white));
    g.Circle(c, s.d);
    EndFill(g, look);
}

// A motor-temperature limit: its system parabola from the origin and the
// point; the place of its label, none when it is not drawn.
std::optional<QPoint> DrawLimit(ChartSurface& g, const DetailScale& s, const ChartLook& look, double pressure,
                                std::optional<double> flow, bool upper)
{
    // No flow means that the limit is empty or that LimitFlow found no place for it on the curve.
    // Truncation lets a pressure between -1 and 0 pass.
    if (!flow || Trunc(pressure) < 0)
        return std::nullopt;
    g.Pen(Ink(look), Width(look, 1, 2));
    QPolygon line;
    line << QPoint(s.M, s.H - s.M);
    // Pressure grows with the square of the flow: for a limit of 400 Pa at 2000 m³/h the halfway
    // point, 1000 m³/h, lies at 100 Pa. A flow of 0 skips the loop, which also avoids dividing by
    // it.
    for (int i = 1; i <= 100 && *flow > 0; ++i) {
        const double q = *flow * i / 100;
        line << QPoint(s.X(q), s.Y(pressure * (q / *flow) * (q / *flow)));
    }
    g.Polyline(line);
    const QPoint p(s.X(*flow), s.Y(pressure));
    g.Brush(QColor(Qt::white));
    g.Circle(p, s.d);
    EndFill(g, look);
    if (upper)
        return QPoint(p.x() + Rnd(1.5 * s.d), p.y() - Rnd(2.5 * s.d));
    // The lower limit's label ends to the left of its point and the upper one's starts to the
    // right, which keeps them apart. At pressure 0 the point lies on the flow axis, so the label
    // is lifted by 3.5 d instead of 1.5 d.
    return QPoint(p.x() - Rnd(1.5 * s.d), p.y() - Rnd(pressure > 0 ? 1.5 * s.d : 3.5 * s.d));
}

// A vertical line from the flow axis up to the curve at a flow: the EC
// ranges. On paper a flow off the curve draws to the axis' height 0.
void RangeLine(ChartSurface& g, const DetailScale& s, const ChartLook& look, const PlotArray50& curve, double q)
{
    // CurvePressureAt has no answer beyond the ends of the curve, nor at the flow of its first
    // point; on screen such a line is left out.
    const std::optional<double> p = CurvePressureAt(curve, q);
    if (p || look.paper)
        g.Line(QPoint(s.X(q), s.H - s.M), QPoint(s.X(q), s.Y(p.value_or(0))));
}

QImage Cleared(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A QImage made from a size holds undefined pixels until it is filled.
    image.fill(kBackground);
    return image;
}

bool NothingToDraw(const QString& m3hA, const QString& paA, const DetailChartOptions& o)
{
    // The texts are compared, not their numbers, and both must read "0". A rating without a duty
    // point is drawn in any case.
    return !o.noDutyPoint && m3hA == "0" && paA == "0";
}

}  // namespace

// ---- Surfaces -------------------------------------------------------------------------

void PainterSurface::Pen(const QColor& colour, int width, Qt::PenStyle style) { ChartPen(g_, colour, width, style); }
void PainterSurface::Brush(std::optional<QColor> colour)
{
    g_.setBrush(colour ? QBrush(*colour) : QBrush(Qt::NoBrush));
}
void PainterSurface::Font(const QString& family, int points, bool bold) { g_.setFont(ChartFont(family, points, bold)); }
void PainterSurface::Line(QPoint from, QPoint to) { g_.drawLine(from, to); }
void PainterSurface::Lines(std::span<const QLine> lines) { g_.drawLines(lines.data(), static_cast<int>(lines.size())); }
void PainterSurface::Polyline(const QPolygon& points) { g_.drawPolyline(points); }
// An outline drawn by QPainter reaches one pixel beyond the rectangle's width and height, so the
// plain differences already include both corners: 10 to 50 gives a width of 40 and strokes at 10
// and at 50.
void PainterSurface::Rect(int x1, int y1, int x2, int y2) { g_.drawRect(QRect(x1, y1, x2 - x1, y2 - y1)); }
void PainterSurface::Circle(QPoint centre, int radius) { g_.drawEllipse(centre, radius, radius); }
void PainterSurface::FillPolygon(const QPolygon& points, const QColor& colour)
{
    // Pen and brush are put back afterwards, so a caller can go on drawing with the settings it
    // made before the shading.
    const QPen pen = g_.pen();
    const QBrush brush = g_.brush();
    g_.setPen(Qt::NoPen);
    g_.setBrush(colour);
    g_.drawPolygon(points);
    g_.setPen(pen);
    g_.setBrush(brush);
}
void PainterSurface::Text(QPoint at, const QString& text, Qt::Alignment align, bool opaque)
{
    // Only the horizontal alignment is handed on to ChartText, so vertical centring is done here
    // by moving the text up half a line of the current font. The font must therefore be set before
    // the text is placed.
    if (align & Qt::AlignVCenter)
        at.ry() -= QFontMetrics(g_.font()).height() / 2;
    ChartText(g_, at, text, align & Qt::AlignHorizontal_Mask, opaque);
}

ChartLook ChartLook::Paper(float gridUnit, const QString& title)
{
    ChartLook l;
    l.paper = true;
    // The margin grows with the page's grid unit: a unit of 10 gives 150.
    l.margin = Trunc(15 * gridUnit);
    l.dDivisor = 150;
    l.title = title;
    return l;
}

// Takes m³/h; Xmax is in the shown unit, and f brings it back to m³/h. With plotW 400, M 50, Xmax
// 500 and f 3.6, a flow of 900 is half of 1800 and lands at 250.
int DetailScale::X(double q) const { return Trunc(q * plotW / (Xmax * f) + M); }
// Coordinates grow downwards, so pressure 0 lies at H - M and Ymax at the top of the plot.
int DetailScale::Y(double p) const { return Trunc((H - M) - p * plotH / Ymax); }
int DetailScale::GridX(int i) const { return Rnd(i * plotW / double(NX)) + M; }
int DetailScale::GridY(int i) const { return Rnd(i * plotH / double(NY)) + M; }

DetailScale DetailScaleOf(const PlotArray50& curve, QSize size, float f, int margin, int dDivisor)
{
    DetailScale s;
    s.W = size.width();
    s.H = size.height();
    s.M = margin;
    // The base length for arrowheads, circles and label offsets. The division is whole: a width of
    // 1500 with divisor 150 gives 10, and a width below the divisor gives 0.
    s.d = s.W / dDivisor;
    s.plotW = s.W - 2 * s.M;
    s.plotH = s.H - 2 * s.M;
    s.f = f;
    float flowLimit = 0, pressureLimit = 0;
    for (const PlotPoint& p : curve) {
        // Points with neither flow nor pressure carry no curve and must not influence the axes.
        if (p.x <= 0 && p.y <= 0)
            continue;
        const float q = static_cast<float>(p.x / f);
        // A point raises the limit only once it passes the already padded one: flows of 100, 105
        // and 120 give 110, 110 and 132. The room left beyond the largest flow is thus at most a
        // tenth. Pressure works the same way below.
        if (q > flowLimit)
            flowLimit = 1.1f * q;
        if (p.y > pressureLimit)
            pressureLimit = static_cast<float>(1.1 * p.y);
    }
    s.stepX = AxisStep(s.NX, flowLimit);
    s.stepY = AxisStep(s.NY, pressureLimit);
    // Each axis ends on a whole number of steps, so every grid line carries a multiple of the
    // step.
    s.Xmax = s.NX * s.stepX;
    s.Ymax = s.NY * s.stepY;
    return s;
}

std::array<BandPlace, 3> BandPlaces(const DetailScale& s)
{
    // The bands divide the grid rows among themselves, and the lowest one takes the remainder:
    // with NY 8 the speed and power bands get 2 rows each and the current band 4. Their borders
    // thus fall on grid lines.
    const int a = s.NY / 3, b = s.NY / 3, c = s.NY - a - b;
    const double unit = s.plotH / double(s.NY);
    std::array<BandPlace, 3> p;
    // Built from the bottom up, as each band's base is the top of the one below; the current band
    // must be filled before power, and power before speed.
    p[kCurrentBand] = {c, double(s.H - s.M), c * unit, s.H - s.M - c * unit};
    p[kPowerBand] = {b, p[kCurrentBand].labelTop, b * unit, p[kCurrentBand].labelTop - b * unit};
    p[kSpeedBand] = {a, p[kPowerBand].labelTop, a * unit, double(s.M)};
    return p;
}

BandScale BandScaleOf(const PlotArray50& curve, int divisions)
{
    BandScale b;
    double max = 0, min = 9999999;
    bool any = false;
    for (const PlotPoint& p : curve) {
        if (p.x <= 0 && p.y <= 0)
            continue;
        any = true;
        if (p.y > max)
            max = 1.1 * p.y;
        min = std::min(min, p.y);
    }
    // Without a usable point the starting values would pose as a range, so both ends become 0.
    if (!any)
        min = max = 0;
    // The order counts: min is lowered by a range that already includes the raised max. Points at
    // 10 and 20 give a max of 22, then 23.8, and a min of 10 - 0.15 * 13.8 = 7.93.
    max += 0.15 * (max - min);
    min -= 0.15 * (max - min);
    int n = divisions;
    // The helper gets a copy, so the span below keeps the number of divisions the band has on the
    // grid.
    b.step = fanunits::AxisStepOnly(n, max - min);
    // Starts the scale on a multiple of the step: with step 5 a min of 7.93 becomes 5.
    b.min = Trunc(min / b.step) * b.step;
    b.max = max;
    b.span = divisions * b.step;
    b.decimals = max < 8 ? 1 : 0;
    return b;
}

int BandY(const BandPlace& place, const BandScale& scale, double value)
{
    // With base 300, height 100, min 10 and span 50, a value of 35 lies halfway up, at 250.
    return Trunc(place.base - (value - scale.min) * place.height / scale.span);
}

std::optional<double> LimitFlow(const PlotArray50& curve, double pressure)
{
    // Pressure 0 stands for the free end of the curve, so its last flow is taken without a search.
    if (pressure == 0)
        return curve.back().x;
    for (std::size_t j = 1; j < curve.size(); ++j) {
        const PlotPoint& a = curve[j - 1];
        const PlotPoint& b = curve[j];
        // Only falling or level segments can match, and the first one wins. Between (1000, 200)
        // and (1200, 100) a pressure of 150 gives 1100; a level segment has no slope to divide by
        // and gives its start.
        if (a.y >= pressure && pressure >= b.y)
            return a.y == b.y ? a.x : a.x + (pressure - a.y) * (b.x - a.x) / (b.y - a.y);
    }
    return std::nullopt;
}

bool OutsideTemperatureLimits(double m3hC, std::optional<double> flowP1, std::optional<double> flowP2)
{
    // The lower pressure P1 belongs to the higher flow, so the range lies between flowP2 and
    // flowP1. With 800 and 2000 a flow of exactly 800 or 2000 already counts as outside; a limit
    // without a flow is not tested.
    return (flowP1 && m3hC >= *flowP1) || (flowP2 && m3hC <= *flowP2);
}

// The curve is taken by value because the search moves points that coincide with q.
std::optional<double> CurvePressureAt(PlotArray50 curve, double q)
{
    std::optional<double> p;
    for (std::size_t j = 0; j + 1 < curve.size(); ++j) {
        PlotPoint& a = curve[j];
        const PlotPoint& b = curve[j + 1];
        // A flow that equals a curve point is answered by the segment ending there, not by the one
        // starting there. The first point has no segment before it, so its flow gives no pressure.
        if (a.x == q)
            a.x += 0.001;
        if (a.x <= q && q <= b.x && q != a.x && b.x != a.x)
            p = a.y + (b.y - a.y) * (q - a.x) / (b.x - a.x);
    }
    return p;
}

double OutletArea(const QString& nom, const QString& sectH, const QString& sectL)
{
    // Sides in mm give m²: 300 by 400 is 0.12, which becomes 0.24 for a "DP" or "DF" name and 0.36
    // for "DM". A side that is not a number makes the area 0.
    double area = Num(sectH) * Num(sectL) / 1000000;
    if (nom.startsWith("DP") || nom.startsWith("DF"))
        area *= 2;
    else if (nom.startsWith("DM"))
        area *= 3;
    return area;
}

DynamicScale DynamicScaleOf(double area, const DetailScale& s)
{
    DynamicScale dyn;
    if (area > 0) {
        // The air speed in m/s at the right end of the flow axis, which sets the largest dynamic
        // pressure on the scale. The check on the area keeps this from dividing by 0.
        const double v = s.Xmax * s.f / 3600 / area;
        dyn.pd = (v / 4.04) * (v / 4.04) * 9.81;
    }
    dyn.step = AxisStep(dyn.N, dyn.pd);
    // The pressure formula above solved for the flow: 9.81 Pa with an area of 0.1 m² gives 4.04 *
    // 0.1 * 3600 = 1454.4 m³/h. As the flow follows the square root, the ticks move closer
    // together to the right.
    for (int i = 1; i < dyn.N; ++i)
        dyn.tickFlows.push_back(std::sqrt(i * dyn.step / 9.81) * 4.04 * area * 3600);
    return dyn;
}

std::vector<PointLabel> PointLabels(QPoint a, QPoint other, int d, double padispo, const QString& second)
{
    const QString o = "(" + second + ")";
    // The labels go to opposite sides so that they do not cover each other: A to the left for a
    // positive padispo, to the right for a negative one. At 0 one shared label such as "(A=C)"
    // serves both points.
    if (padispo > 0)
        return {{"(A)", a - QPoint(2 * d, 2 * d), true}, {o, other + QPoint(2 * d, -2 * d), false}};
    if (padispo < 0)
        return {{"(A)", a + QPoint(2 * d, -2 * d), false}, {o, other + QPoint(-2 * d, 2 * d), true}};
    return {{"(A=" + second + ")", a + QPoint(2 * d, -2 * d), false}};
}

bool DrawAcChart(ChartSurface& g, const fanunits::VAZ_fans& fan, QSize size, const DetailChartOptions& o,
                 const ChartLook& look)
{
    // A fan without working point at the duty point: nothing to draw.
    if (NothingToDraw(fan.m3h_A, fan.pa_A, o))
        return false;
    const PlotArray50& curve = fan.splineM3HPA.out;
    const DetailScale s = DetailScaleOf(curve, size, o.f, look.margin, look.dDivisor);
    DrawBase(g, s, o, look, fan.test, fan.id, curve);

    // The motor-temperature limits: P1 at the lower pressure, P2 at the
    // higher one; an empty limit is not drawn.
    const std::optional<double> q1 = fan.pamin.isEmpty() ? std::nullopt : LimitFlow(curve, Num(fan.pamin));
    const std::optional<double> q2 = fan.pamax.isEmpty() ? std::nullopt : LimitFlow(curve, Num(fan.pamax));
    const std::optional<QPoint> label1 = DrawLimit(g, s, look, Num(fan.pamin), q1, false);
    const std::optional<QPoint> label2 = DrawLimit(g, s, look, Num(fan.pamax), q2, true);

    const double m3hC = Num(fan.m3h_C);
    if (!o.noDutyPoint) {
        DrawGuides(g, s, look, m3hC, Num(fan.pa_C));
        DrawSystemCurve(g, s, look, fan.courbesyst.out);
    }
    // Paper marks the working values whether or not the rating had a duty
    // point; the screen only with one.
    const bool marked = look.paper || !o.noDutyPoint;
    DrawDynamicScale(g, s, look, OutletArea(fan.nom, fan.sect_h, fan.sect_l),
                     marked && m3hC > 0 ? std::optional<double>(m3hC) : std::nullopt, "Tahoma");

    const std::array<BandPlace, 3> places = BandPlaces(s);
    // Each row names its band, which selects the place, so the order of this table only decides
    // which band is drawn first. The pointers refer into the fan record and are used only within
    // this call.
    const struct {
        const fanunits::CurvePoints* curve;
        const fanunits::NumberText* atC;
        QString unit;
        BandIndex band;
    } bands[] = {{&fan.splineM3HA.out, &fan.amp_C, "A", kCurrentBand},
                 {&fan.splineM3HW.out, &fan.watt_C, "W", kPowerBand},
                 {&fan.splineM3HRPM.out, &fan.rpmC, o.speedUnit, kSpeedBand}};
    for (const auto& b : bands)
        DrawBand(g, s, look, places[b.band], *b.curve, b.unit,
                 marked ? std::optional<double>(Num(*b.atC)) : std::nullopt, m3hC);

    if (!look.paper && !o.noDutyPoint && !fan.pamin.isEmpty() && !fan.pamax.isEmpty() &&
        OutsideTemperatureLimits(m3hC, q1, q2)) {
        // A long warning (French, Dutch, German) is set smaller rather than
        // cut at the chart's edges or hidden under the "Tm ?" button, which
        // takes the top right corner.
        int points = 12;
        // Stops at 7 points even if the text is still too wide. A picture 600 wide leaves 600 - 2
        // * 95 = 410 pixels.
        while (points > 7 &&
               QFontMetrics(QFont("Tahoma", points, QFont::Bold)).horizontalAdvance(o.warning) > s.W - 2 * kWarningMargin)
            --points;
        g.Font("Tahoma", points, true);
        g.Pen(kRed, 1);
        g.Text(QPoint(s.W / 2, s.M / 3), o.warning, Qt::AlignHCenter | Qt::AlignTop);
    }

    // The limits' labels: the motor temperature on screen, P1 and P2 on paper.
    g.Font(SmallFont(look), 6);
    g.Pen(look.paper ? QColor(Qt::black) : kDark, 1);
    const QString text1 = look.paper ? "P1" : "Tm=" + fan.tmin + QString::fromUtf8("°C");
    const QString text2 = look.paper ? "P2" : "Tm=" + fan.tmax + QString::fromUtf8("°C");
    bool labelled = false;
    // The labels wait until the bands are drawn because their white boxes on screen must lie over
    // the curves. One whose anchor falls left of the picture is dropped and does not count for the
    // result.
    if (label1 && label1->x() >= 0) {
        g.Text(*label1, text1, Qt::AlignRight | Qt::AlignTop, !look.paper);
        labelled = true;
    }
    if (label2 && label2->x() >= 0) {
        g.Text(*label2, text2, Qt::AlignLeft | Qt::AlignTop, !look.paper);
        labelled = true;
    }
    if (!o.noDutyPoint)
        DrawMarkers(g, s, look, QPoint(s.X(Num(fan.m3h_A)), s.Y(Num(fan.pa_A))), QPoint(s.X(m3hC), s.Y(Num(fan.pa_C))),
                    Num(fan.padispo), "C");
    // True only on screen and with at least one temperature label drawn; DrawAcDetailChart hands
    // it on with the picture.
    return labelled && !look.paper;
}

void DrawEcChart(ChartSurface& g, const fanunits::TECM_fans& fan, QSize size, const DetailChartOptions& o,
                 const ChartLook& look)
{
    if (NothingToDraw(fan.m3h_A, fan.pa_A, o))
        return;
    const PlotArray50& curve = fan.splineM3HPA.out;
    const DetailScale s = DetailScaleOf(curve, size, o.f, look.margin, look.dDivisor);
    DrawBase(g, s, o, look, fan.test, fan.id, curve);

    // The recommended range: shaded under the curve between its flows on
    // screen, two thin lines on paper.
    if (!fan.graphmin.isEmpty() && !fan.graphmax.isEmpty()) {
        const double q1 = Num(fan.graphmin), q2 = Num(fan.graphmax);
        const std::optional<double> p1 = CurvePressureAt(curve, q1), p2 = CurvePressureAt(curve, q2);
        if (!look.paper && p1 && p2) {
            QPolygon area;
            area << QPoint(s.X(q1), s.H - s.M) << QPoint(s.X(q1), s.Y(*p1));
            // Only points strictly inside the range are added, as the corners at q1 and q2 are
            // interpolated on the curve. The shading thus ends exactly at the range's flows, even
            // between two curve points.
            for (const PlotPoint& p : curve)
                if (p.x > q1 && p.x < q2)
                    area << QPoint(s.X(p.x), s.Y(p.y));
            area << QPoint(s.X(q2), s.Y(*p2)) << QPoint(s.X(q2), s.H - s.M);
            g.FillPolygon(area, kYellow);
            g.Pen(kDark, 1);
            RangeLine(g, s, look, curve, q1);
            RangeLine(g, s, look, curve, q2);
            // The yellow area covers the lower half of the curve's stroke, so the curve is drawn
            // once more on top.
            g.Pen(kDark, 2);
            Polyline(g, s, curve);
        } else if (look.paper) {
            g.Pen(Qt::black, 1);
            RangeLine(g, s, look, curve, q1);
            RangeLine(g, s, look, curve, q2);
        }
    }
    // The operating range: dotted on screen, heavy on paper.
    if (!fan.plagemin.isEmpty() && !fan.plagemax.isEmpty()) {
        if (look.paper)
            g.Pen(Qt::black, 6);
        else
            g.Pen(kDark, 1, Qt::DotLine);
        for (const QString& bound : {fan.plagemin, fan.plagemax})
            RangeLine(g, s, look, curve, Num(bound));
    }
    const double padispo = Num(fan.padispo);
    const double m3hA = Num(fan.m3h_A);
    if (!o.noDutyPoint) {
        // The guides follow the sign of padispo: the flow is that of A in both cases, but a
        // negative value reads the pressure at B.
        DrawGuides(g, s, look, m3hA, Num(padispo >= 0 ? fan.pa_A : fan.pa_B));
        DrawSystemCurve(g, s, look, fan.courbesyst.out);
    }
    // The working flow's mark: at A, on paper whenever the record has a
    // working point at C.
    const bool marked = look.paper ? Num(fan.m3h_C) > 0 : !o.noDutyPoint && m3hA > 0;
    DrawDynamicScale(g, s, look, OutletArea(fan.nom, fan.sect_h, fan.sect_l),
                     marked ? std::optional<double>(m3hA) : std::nullopt, "MS Sans Serif");
    if (!o.noDutyPoint)
        DrawMarkers(g, s, look, QPoint(s.X(m3hA), s.Y(Num(fan.pa_A))), QPoint(s.X(Num(fan.m3h_B)), s.Y(Num(fan.pa_B))),
                    padispo, "B");
}

DetailChart DrawAcDetailChart(const fanunits::VAZ_fans& fan, QSize size, const DetailChartOptions& o)
{
    DetailChart chart;
    // Cleared before anything is drawn, so a fan with nothing to draw still yields a plain
    // background picture.
    chart.image = Cleared(size);
    QPainter painter(&chart.image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    PainterSurface g(painter);
    chart.temperatureLabels = DrawAcChart(g, fan, size, o, ChartLook::Screen());
    return chart;
}

DetailChart DrawEcDetailChart(const fanunits::TECM_fans& fan, QSize size, const DetailChartOptions& o)
{
    DetailChart chart;
    chart.image = Cleared(size);
    QPainter painter(&chart.image);
    PainterSurface g(painter);
    // The EC chart has no temperature labels to report, so only the image is filled in here.
    DrawEcChart(g, fan, size, o, ChartLook::Screen());
    return chart;
}

}  // namespace singleflow
