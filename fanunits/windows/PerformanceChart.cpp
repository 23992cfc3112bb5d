/*
 * Paints the performance chart of an EC or AC fan candidate into an image. The largest flow and
 * pressure of the fan curve fix a FullChartScale, and that scale turns flows in m³/h and pressures
 * in Pa into pixels for the drawing steps, which paint from back to front. The AC chart also works
 * out the temperature limits, and in doing so writes to the candidate it is given. A few of the
 * internal drawing helpers are offered to other charts through thin wrappers.
 */
#include "fanunits/windows/PerformanceChart.h"

#include "fanunits/Curves.h"
#include "framework/numbers/Numbers.h"
#include "framework/Spline.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace fanunits {

namespace {

constexpr int kLeft = 35;  // left and right margin
constexpr int kTop = 25;   // top and bottom margin

const QColor kBackground(0xF0, 0xF0, 0xF0);
const QColor kDark(0x66, 0x66, 0x66);
const QColor kGrid(0xC0, 0xC0, 0xC0);
const QColor kSystem(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);

// Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2; Rnd goes through the shared rounding
// instead, and the two can differ by a pixel.
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }
int Rnd(double v) { return static_cast<int>(num::Round(v)); }

QFont Font(const QString& family, int points, bool bold = false)
{
    QFont f(family);
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// Text with its top-left corner (or top-right, or top-centre) at p.
void TextAt(QPainter& g, QPoint p, const QString& text, Qt::Alignment h = Qt::AlignLeft, bool opaque = false)
{
    const QFontMetrics m(g.font());
    const int w = m.horizontalAdvance(text);
    int x = p.x();
    if (h == Qt::AlignRight)
        x -= w;
    else if (h == Qt::AlignHCenter)
        x -= w / 2;
    const QRect box(x, p.y(), w, m.height());
    // The white box keeps the text legible over lines already drawn.
    if (opaque)
        g.fillRect(box, Qt::white);
    g.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

void SetPen(QPainter& g, const QColor& c, int width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(c, width, style);
    // A flat cap keeps wide lines from running past their end points.
    pen.setCapStyle(Qt::FlatCap);
    g.setPen(pen);
}

// A curve from its first point (or from `start`), skipping the points more
// than 3 pixels below the flow axis.
void DrawCurve(QPainter& g, const FullChartScale& s, const PlotArray50& curve, std::optional<QPoint> start,
               int first)
{
    // Callers pass `first` as 1 because point 0 is the start; with a `start` of their own, point 0
    // is not drawn at all.
    QPoint at = start ? *start : QPoint(s.X(curve[0].x), s.Y(curve[0].y));
    for (int i = first; i < kCurvePoints; ++i) {
        // A height of -3 pixels is still drawn and -4 is not. `at` stays put on a skip, so the
        // next visible point is joined to the last one drawn.
        if (Trunc(curve[i].y * s.ky) < -3)
            continue;
        const QPoint to(s.X(curve[i].x), s.Y(curve[i].y));
        g.drawLine(at, to);
        at = to;
    }
}

void DrawFrameAndAxes(QPainter& g, const FullChartScale& s, bool ls)
{
    g.fillRect(0, 0, s.Wi, s.Hi, kBackground);
    SetPen(g, kDark, 1);
    g.setBrush(Qt::white);
    g.drawRect(kLeft, kTop, s.W, s.H);
    g.setBrush(Qt::NoBrush);
    SetPen(g, kGrid, 1, Qt::DotLine);
    // The lines stop one step short, as the plot's border stands at the last step.
    for (int i = 1; i < s.ny; ++i) {
        const int y = s.Hi - Trunc(i * s.stepy * s.ky) - kTop;
        g.drawLine(kLeft, y, s.Wi - kLeft, y);
    }
    for (int i = 1; i < s.nx; ++i) {
        const int x = Trunc(s.stepx * s.kx * i) + kLeft;
        g.drawLine(x, s.Hi - kTop, x, kTop);
    }
    g.setFont(Font("Tahoma", 10, true));
    SetPen(g, kDark, 1);
    const QFontMetrics m(g.font());
    int lastWidth = 0;
    for (int i = 1; i < s.nx; ++i) {
        const QString text = num::Fixed(i * s.stepx, 5, 0);
        lastWidth = m.horizontalAdvance(text);
        TextAt(g, QPoint(Trunc(i * s.stepx * s.kx) + kLeft - lastWidth / 2, s.Hi - kTop + 2), text);
    }
    // The unit takes the place of the last number and is shifted by half the width of the number
    // before it, not its own.
    TextAt(g, QPoint(Trunc(s.nx * s.stepx * s.kx) + kLeft - lastWidth / 2, s.Hi - kTop + 2),
           ls ? QString("l/s") : QString::fromUtf8("m³/h"));
    for (int i = 1; i <= s.ny; ++i) {
        // The top step carries the unit instead of its number.
        const QString text = i < s.ny ? num::Fixed(i * s.stepy, 4, 0) : QString("Pa");
        TextAt(g, QPoint(kLeft - 3, s.Hi - kTop - Trunc(i * s.stepy * s.ky) - m.height() / 2), text, Qt::AlignRight);
    }
}

void DrawDutyMarkers(QPainter& g, const FullChartScale& s, double m3hA, double paTot, double padispo)
{
    // The thick line rises from the axis to the sum of both pressures and a thin one goes on to
    // the top; the horizontal line stays at paTot alone.
    const int x = s.X(m3hA);
    const int top = s.Hi - Rnd((paTot + padispo) * s.ky) - kTop;
    SetPen(g, kRed, 3);
    g.drawLine(x, s.Hi - kTop - 2, x, top);
    SetPen(g, kRed, 1);
    g.drawLine(x, top, x, kTop);
    g.drawLine(kLeft, s.Y(paTot), s.Wi - kLeft, s.Y(paTot));
}

void DrawWorkingPoints(QPainter& g, const FullChartScale& s, const QColor& pen, double m3hA, double paTot,
                       double padispo)
{
    g.setFont(Font("Small Fonts", 6));
    for (const WorkingPoint& p : WorkingPoints(s, m3hA, paTot, padispo)) {
        SetPen(g, pen, 1);
        g.setBrush(Qt::white);
        g.drawRect(QRect(p.centre - QPoint(3, 3), p.centre + QPoint(3, 3)));
        g.setBrush(Qt::NoBrush);
        SetPen(g, kDark, 1);
        TextAt(g, p.textAt, p.text, p.alignRight ? Qt::AlignRight : Qt::AlignLeft, true);
    }
}

void DrawTestAndFrame(QPainter& g, const FullChartScale& s, const QString& test)
{
    g.setFont(Font("Tahoma", 8));
    SetPen(g, kRed, 1);
    TextAt(g, QPoint(s.Wi - kLeft - 3, kTop + 2), test, Qt::AlignRight);
    SetPen(g, kDark, 2);
    // A polyline does not close itself, so the first corner is repeated.
    g.drawPolyline(QPolygon({QPoint(kLeft, kTop), QPoint(s.Wi - kLeft, kTop), QPoint(s.Wi - kLeft, s.Hi - kTop),
                             QPoint(kLeft, s.Hi - kTop), QPoint(kLeft, kTop)}));
}

// The system parabola through a limit point, from the origin in 100 steps,
// stopping near the top or the right edge of the plot.
void DrawLimit(QPainter& g, const FullChartScale& s, double q, double p, const QString& text, bool textRight)
{
    // The marker and its text are drawn even for a flow of 0; the parabola is not, since its
    // formula divides by q.
    const QPoint c(s.RX(q), s.RY(p));
    SetPen(g, kDark, 1);
    g.drawRect(QRect(c - QPoint(3, 3), c + QPoint(3, 3)));
    g.setFont(Font("Tahoma", 8));
    TextAt(g, QPoint(c.x() + (textRight ? -8 : 8), c.y() - 12), text, textRight ? Qt::AlignRight : Qt::AlignLeft,
           true);
    if (q <= 0)
        return;
    QPoint at(kLeft, s.Hi - kTop);
    for (int i = 1; i <= 100; ++i) {
        const double qi = q * i / 100;
        // Pressure grows with the square of the flow: at step 50 the flow is half of q and the
        // pressure a quarter of p.
        const double pi = p * (qi / q) * (qi / q);
        const QPoint to(Trunc(qi * s.kx / s.f) + kLeft, s.Hi - kTop - Trunc(pi * s.ky));
        g.drawLine(at, to);
        at = to;
        // Tested after drawing, so the segment that comes within 5 pixels of the top or right edge
        // is still seen.
        if (to.y() <= kTop + 5 || to.x() >= s.Wi - kLeft - 5)
            break;
    }
}

}  // namespace

QFont ChartFont(const QString& family, int points, bool bold) { return Font(family, points, bold); }
void ChartPen(QPainter& g, const QColor& colour, int width, Qt::PenStyle style) { SetPen(g, colour, width, style); }
void ChartText(QPainter& g, QPoint p, const QString& text, Qt::Alignment h, bool opaque)
{
    TextAt(g, p, text, h, opaque);
}

// Flows come in as m³/h whatever the axis shows; f brings them to the axis unit. Pixel rows count
// downward, hence the subtraction from Hi in Y and RY.
int FullChartScale::X(double q) const { return Trunc(q * kx / f) + kLeft; }
int FullChartScale::Y(double p) const { return Hi - Trunc(p * ky) - kTop; }
int FullChartScale::RX(double q) const { return Rnd(q * kx / f + kLeft); }
int FullChartScale::RY(double p) const { return Hi - Rnd(p * ky) - kTop; }

FullChartScale FullScaleOf(const PlotArray50& fan, QSize size, bool ls)
{
    FullChartScale s;
    s.Wi = size.width();
    s.Hi = size.height();
    s.W = s.Wi - 2 * kLeft;
    s.H = s.Hi - 2 * kTop;
    s.f = ls ? static_cast<double>(num::FacteurLS) : 1.0;
    double qmax = 0, pmax = 0;
    for (const PlotPoint& p : fan) {
        qmax = std::max(qmax, p.x);
        pmax = std::max(pmax, p.y);
    }
    // The range asked for lies 2 percent above the largest value: 5000 asks for 5100. It is in the
    // axis unit, so the steps suit l/s as well.
    s.stepx = AxisStep(s.nx, qmax * 1.02 / s.f);
    s.stepy = AxisStep(s.ny, pmax * 1.02);
    // Pixels per axis unit: an image 500 wide leaves 430 for the plot, and 5 steps of 1000 give
    // 0.086. The steps must be known before this.
    s.kx = s.W / (s.nx * s.stepx);
    s.ky = s.H / (s.ny * s.stepy);
    return s;
}

TemperatureLimit ClampTemperatureLimit(const QString& limit, PlotArray50& curve, bool upper)
{
    // The text is kept as given unless the pressure is moved below; the flow stays 0 when no
    // segment of the curve meets the pressure.
    TemperatureLimit t{limit, 0};
    double p = num::StrToFloat(limit);
    // An upper limit may not exceed the curve's first pressure, nor a lower one fall under its
    // last.
    const double end = upper ? curve[0].y : curve[kCurvePoints - 1].y;
    if (upper ? p > end : p < end) {
        p = end;
        t.pressure = num::FloatToStr(end);
    }
    // A limit of 0 becomes 1, in the text too, so both stay in step.
    if (p == 0) {
        p = 1;
        t.pressure = "1";
    }
    for (int k = 0; k + 1 < kCurvePoints; ++k) {
        PlotPoint& a = curve[k];
        const PlotPoint& b = curve[k + 1];
        // This changes the caller's curve: a point exactly at the limit is raised by 0.001, and
        // later readers of the curve see the raised value.
        if (a.y == p)
            a.y += 0.001;
        // Linear interpolation: from (1000, 400) to (1200, 300), a pressure of 350 gives 1000 +
        // 200 × 50 / 100 = 1100. The loop runs on, so the last matching segment decides.
        if (b.y <= p && p <= a.y && a.y != b.y)
            t.flow = a.x + (b.x - a.x) * (a.y - p) / (a.y - b.y);
    }
    return t;
}

TemperatureLimits ApplyTemperatureLimits(VAZ_fans& fan)
{
    TemperatureLimits limits;
    // An empty text means no such limit and leaves its flow unset. The adjusted pressure is
    // written back to the candidate, where the chart reads it again.
    if (!fan.pamax.isEmpty()) {
        const TemperatureLimit t = ClampTemperatureLimit(fan.pamax, fan.splineM3HPA.out, true);
        fan.pamax = t.pressure;
        limits.qmax = t.flow;
    }
    if (!fan.pamin.isEmpty()) {
        const TemperatureLimit t = ClampTemperatureLimit(fan.pamin, fan.splineM3HPA.out, false);
        fan.pamin = t.pressure;
        limits.qmin = t.flow;
    }
    return limits;
}

bool OutsideTemperatureRange(double m3hC, const TemperatureLimits& limits)
{
    if (!limits.qmax || !limits.qmin)
        return false;
    // Sorted because on a falling curve the higher pressure belongs to the smaller flow, so qmax
    // can lie below qmin. A flow equal to either limit counts as inside.
    const auto [low, high] = std::minmax(*limits.qmax, *limits.qmin);
    return m3hC < low || m3hC > high;
}

std::optional<RecommendedRange> RecommendedRangeOf(TECM_fans& fan)
{
    // Both ends are needed; one alone gives no range.
    if (fan.graphmin.isEmpty() || fan.graphmax.isEmpty())
        return std::nullopt;
    RecommendedRange r;
    r.qmin = num::StrToFloat(fan.graphmin);
    r.qmax = num::StrToFloat(fan.graphmax);
    r.pmin = Interp(fan.splineM3HPA.out, r.qmin);
    r.pmax = Interp(fan.splineM3HPA.out, r.qmax);
    return r;
}

std::vector<WorkingPoint> WorkingPoints(const FullChartScale& s, double m3hA, double paTot, double padispo)
{
    const int r = Rnd(m3hA * s.kx / s.f + kLeft);
    const int uA = s.RY(paTot);
    const int uB = s.RY(paTot + padispo);
    // With padispo above 0, (B) lies higher on the chart, so its text goes up and that of (A)
    // down, keeping the two apart.
    if (padispo > 0)
        return {{{r, uA}, "(A)", {r + 4, uA + 3}, false}, {{r, uB}, "(B)", {r + 4, uB - 9}, false}};
    // Here (B) is the lower point; its text moves to the left and ends 4 pixels before the point.
    if (padispo < 0)
        return {{{r, uA}, "(A)", {r + 4, uA - 9}, false}, {{r, uB}, "(B)", {r - 4, uB + 3}, true}};
    return {{{r, uA}, "(A=B)", {r + 4, uA - 9}, false}};
}

namespace {

// What both charts begin with: the scale, the duty point read from the
// candidate, and the background, plot area, grid and axis texts drawn.
struct ChartStart {
    // A template because the EC and AC candidates are separate types that share the fields read
    // here.
    template <class Record>
    ChartStart(const Record& fan, QSize size, bool ls)
        : s(FullScaleOf(fan.splineM3HPA.out, size, ls)),
          m3hA(num::StrToFloat(fan.m3h_A)),
          paTot(num::StrToFloat(fan.pa_tot)),
          padispo(num::StrToFloat(fan.padispo)),
          image(size, QImage::Format_ARGB32)
    {
    }
    void Begin(QPainter& g, bool ls) const { DrawFrameAndAxes(g, s, ls); }
    FullChartScale s;
    double m3hA, paTot, padispo;
    QImage image;
};

}  // namespace

QImage DrawEcPerformanceChart(TECM_fans& fan, QSize size, bool ls)
{
    const PlotArray50& curve = fan.splineM3HPA.out;
    ChartStart start(fan, size, ls);
    const FullChartScale& s = start.s;
    const double m3hA = start.m3hA, paTot = start.paTot, padispo = start.padispo;
    QPainter g(&start.image);
    // A new QImage has undefined pixels, so this comes first and fills the whole image.
    start.Begin(g, ls);
    SetPen(g, kDark, 2);
    DrawCurve(g, s, curve, std::nullopt, 1);
    if (const std::optional<RecommendedRange> range = RecommendedRangeOf(fan)) {
        // One pixel above the height of 1 Pa, so that the area leaves the flow axis visible.
        const int yf = s.Hi - Trunc(s.ky) - kTop - 1;
        const int x1 = s.X(range->qmin), x2 = s.X(range->qmax);
        // The region under the curve between the two limits, above the axis.
        QPolygon area;
        area << QPoint(x1, yf) << QPoint(x1, s.Y(range->pmin) - 1);
        // Only points strictly between the limits; the corners at the limits use the interpolated
        // pressures.
        for (const PlotPoint& p : curve)
            if (p.x > range->qmin && p.x < range->qmax)
                area << QPoint(s.X(p.x), s.Y(p.y) - 1);
        area << QPoint(x2, s.Y(range->pmax) - 1) << QPoint(x2, yf);
        g.setPen(Qt::NoPen);
        g.setBrush(kYellow);
        g.drawPolygon(area);
        g.setBrush(Qt::NoBrush);
        SetPen(g, kDark, 1);
        g.drawLine(x1, yf, x1, s.Y(range->pmin) - 1);
        g.drawLine(x2, yf, x2, s.Y(range->pmax) - 1);
        g.drawLine(x1, yf, x2, yf);
        SetPen(g, kDark, 2);
        // Drawn again because the yellow area has covered part of the curve.
        DrawCurve(g, s, curve, std::nullopt, 1);
    }
    SetPen(g, kSystem, 1);
    DrawCurve(g, s, fan.courbesyst.out, QPoint(kLeft, s.Hi - kTop), 1);
    DrawDutyMarkers(g, s, m3hA, paTot, padispo);
    DrawWorkingPoints(g, s, kRed, m3hA, paTot, padispo);
    DrawTestAndFrame(g, s, fan.test);
    // Painting must be finished before the image is handed out.
    g.end();
    return start.image;
}

QImage DrawAcPerformanceChart(VAZ_fans& fan, QSize size, bool ls, const ChartTexts& texts)
{
    ChartStart start(fan, size, ls);
    const FullChartScale& s = start.s;
    const double m3hA = start.m3hA, paTot = start.paTot, padispo = start.padispo;
    QPainter g(&start.image);
    start.Begin(g, ls);
    DrawDutyMarkers(g, s, m3hA, paTot, padispo);
    SetPen(g, kSystem, 1);
    DrawCurve(g, s, fan.courbesyst.out, QPoint(kLeft, s.Hi - kTop), 1);
    SetPen(g, kDark, 2);
    DrawCurve(g, s, fan.splineM3HPA.out, std::nullopt, 1);
    DrawWorkingPoints(g, s, kDark, m3hA, paTot, padispo);
    // Must come before the limits are drawn, which read the adjusted pamax and pamin, and after
    // the fan curve, which is thus drawn without the small shifts made here.
    const TemperatureLimits limits = ApplyTemperatureLimits(fan);
    if (limits.qmax)
        DrawLimit(g, s, *limits.qmax, num::StrToFloat(fan.pamax), "Tm=" + fan.tmax + QString::fromUtf8("°C"), false);
    if (limits.qmin)
        DrawLimit(g, s, *limits.qmin, num::StrToFloat(fan.pamin), "Tm=" + fan.tmin + QString::fromUtf8("°C"), true);
    // m3h_C is converted only when both limits exist, as the conditions are tested from left to
    // right.
    if (limits.qmax && limits.qmin && OutsideTemperatureRange(num::StrToFloat(fan.m3h_C), limits)) {
        g.setFont(Font("Tahoma", 12, true));
        SetPen(g, kRed, 1);
        // Centred in the top margin, above the plot that starts at 25.
        TextAt(g, QPoint(s.Wi / 2, 3), texts.warning, Qt::AlignHCenter);
    }
    DrawTestAndFrame(g, s, fan.test);
    g.end();
    return start.image;
}

}  // namespace fanunits
