#include "singleflow/DetailChart.h"

#include "fanunits/windows/CandidateView.h"
#include "fanunits/windows/PerformanceChart.h"
#include "framework/numbers/Numbers.h"
#include "framework/Spline.h"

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

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }
int Rnd(double v) { return static_cast<int>(num::Round(v)); }
double Num(const QString& text) { return num::StrToFloatDef(text, 0); }

void Circle(QPainter& g, QPoint c, int r) { g.drawEllipse(c, r, r); }

// An arrowhead at (x, y): two lines back along the axis, pointing left
// (towards the pressure axis, dir 1) or right (towards the band labels, -1).
void Arrowhead(QPainter& g, int x, int y, int d, int dir)
{
    g.drawLine(x, y, x + dir * 3 * d, y - d);
    g.drawLine(x, y, x + dir * 3 * d, y + d);
}

void Polyline(QPainter& g, const DetailScale& s, const PlotArray50& curve)
{
    QPolygon line;
    for (const PlotPoint& p : curve)
        line << QPoint(s.X(p.x), s.Y(p.y));
    g.drawPolyline(line);
}

// Background, plot area, axis units, grid with its labels, test label and
// the fan curve: what both charts begin with.
void DrawBase(QPainter& g, const DetailScale& s, const DetailChartOptions& o, const QString& test,
              const QString& id, const PlotArray50& curve)
{
    g.fillRect(0, 0, s.W, s.H, kBackground);
    ChartPen(g, kDark, 2);
    g.setBrush(Qt::white);
    g.drawRect(s.M, s.M, s.W - 2 * s.M, s.H - 2 * s.M);
    g.setBrush(Qt::NoBrush);
    g.setFont(ChartFont("Tahoma", 8));
    const QFontMetrics m(g.font());
    ChartPen(g, kDark, 1);
    ChartText(g, QPoint(s.M - m.horizontalAdvance("Pa "), s.M - 10), "Pa");
    ChartText(g, QPoint(s.W - s.M, s.H - s.M + s.d), o.flowUnit);
    for (int i = 1; i < s.NX; ++i) {
        ChartPen(g, kGrid, 1, Qt::DotLine);
        g.drawLine(s.GridX(i), s.M, s.GridX(i), s.H - s.M);
        const QString label = num::Fixed(i * s.Xmax / s.NX, 5, 0);
        ChartPen(g, kDark, 1);
        ChartText(g, QPoint(Rnd(i * s.plotW / double(s.NX) + s.M - m.horizontalAdvance(label) / 2.0), s.H - s.M + s.d),
                  label);
    }
    for (int i = 1; i < s.NY; ++i) {
        ChartPen(g, kGrid, 1, Qt::DotLine);
        g.drawLine(s.M, s.GridY(i), s.W - s.M, s.GridY(i));
        const QString label = num::Fixed((s.NY - i) * s.Ymax / s.NY, 4, 0);
        ChartPen(g, kDark, 1);
        ChartText(g, QPoint(s.M - m.horizontalAdvance(label + " "), s.GridY(i) - m.height() / 2), label);
    }
    ChartPen(g, kRed, 1);
    if (o.accessC)
        ChartText(g, QPoint(s.W - s.M - 2 * s.d, s.M + s.d), test + "/" + id, Qt::AlignRight);
    else
        ChartText(g, QPoint(s.W - s.M - s.d, s.M + s.d), test, Qt::AlignRight);
    ChartPen(g, kDark, 2);
    Polyline(g, s, curve);
}

// Red guide lines through a point and an arrowhead at the pressure axis.
void DrawGuides(QPainter& g, const DetailScale& s, double flow, double pressure)
{
    ChartPen(g, kRed, 1);
    const int x = s.X(flow), y = s.Y(pressure);
    g.drawLine(x, s.M, x, s.H - s.M);
    g.drawLine(s.M, y, x, y);
    Arrowhead(g, s.M + s.d, y, s.d, 1);
}

void DrawDynamicScale(QPainter& g, const DetailScale& s, double area, std::optional<double> mark,
                      const QString& tickFont)
{
    const DynamicScale dyn = DynamicScaleOf(area, s);
    const int y = s.H - s.M / 2;
    ChartPen(g, kScale, 1);
    g.drawLine(s.M, y, s.W - s.M, y);
    g.setFont(ChartFont(tickFont, 8));
    for (std::size_t i = 0; i < dyn.tickFlows.size(); ++i) {
        const int x = s.X(dyn.tickFlows[i]);
        g.drawLine(x, y, x, y + 2 * s.d);
        ChartText(g, QPoint(x, y + 2 * s.d), num::Fixed((i + 1) * dyn.step, 5, 0), Qt::AlignHCenter);
    }
    g.setFont(ChartFont("Tahoma", 8));
    ChartText(g, QPoint(s.M, y + s.d), " Pa dyn", Qt::AlignRight);
    if (mark && *mark > 0) {
        ChartPen(g, kRed, 1);
        g.drawLine(s.X(*mark), y - s.d, s.X(*mark), y);
    }
}

void DrawMarkers(QPainter& g, const DetailScale& s, QPoint a, QPoint other, double padispo, const QString& second)
{
    ChartPen(g, kDark, 1);
    g.setBrush(Qt::white);
    Circle(g, a, s.d);
    Circle(g, other, s.d);
    g.setBrush(Qt::NoBrush);
    g.setFont(ChartFont("Small Fonts", 6));
    for (const PointLabel& l : PointLabels(a, other, s.d, padispo, second))
        ChartText(g, l.at, l.text, l.alignRight ? Qt::AlignRight : Qt::AlignLeft, true);
}

// One band of the AC chart with its labels, curve and, with a duty point,
// the marker of the value at C.
void DrawBand(QPainter& g, const DetailScale& s, const BandPlace& place, const PlotArray50& curve,
              const QString& unit, std::optional<double> atC, double m3hC)
{
    const BandScale scale = BandScaleOf(curve, place.divisions);
    g.setFont(ChartFont("Tahoma", 8));
    const QFontMetrics m(g.font());
    ChartPen(g, kNavy, 1);
    ChartText(g, QPoint(s.W - s.M, Trunc(place.labelTop) - m.height() / 2), " " + unit);
    ChartPen(g, kDark, 1);
    for (int v = 1; v < place.divisions; ++v) {
        const double value = scale.min + (place.divisions - v) * scale.step;
        ChartText(g, QPoint(s.W - s.M, Rnd(place.labelTop + v * place.height / place.divisions - m.height() / 2)),
                  " " + num::Fixed(value, 6, scale.decimals));
    }
    ChartPen(g, kNavy, 2);
    QPolygon line;
    for (const PlotPoint& p : curve)
        line << QPoint(s.X(p.x), BandY(place, scale, p.y));
    g.drawPolyline(line);
    if (!atC)
        return;
    const QPoint c(s.X(m3hC), BandY(place, scale, *atC));
    ChartPen(g, kRed, 1);
    g.drawLine(c, QPoint(s.W - s.M, c.y()));
    Arrowhead(g, s.W - s.M - s.d, c.y(), s.d, -1);
    ChartPen(g, Qt::black, 1);
    g.setBrush(Qt::white);
    Circle(g, c, s.d);
    g.setBrush(Qt::NoBrush);
}

// A motor-temperature limit: its system parabola from the origin and the
// point; the place of its "Tm=" label, none when it is not drawn.
std::optional<QPoint> DrawLimit(QPainter& g, const DetailScale& s, double pressure, std::optional<double> flow,
                                bool upper)
{
    if (!flow || Trunc(pressure) < 0)
        return std::nullopt;
    ChartPen(g, kDark, 1);
    QPolygon line;
    line << QPoint(s.M, s.H - s.M);
    for (int i = 1; i <= 100 && *flow > 0; ++i) {
        const double q = *flow * i / 100;
        line << QPoint(s.X(q), s.Y(pressure * (q / *flow) * (q / *flow)));
    }
    g.drawPolyline(line);
    const QPoint p(s.X(*flow), s.Y(pressure));
    g.setBrush(Qt::white);
    Circle(g, p, s.d);
    g.setBrush(Qt::NoBrush);
    if (upper)
        return QPoint(p.x() + Rnd(1.5 * s.d), p.y() - Rnd(2.5 * s.d));
    return QPoint(p.x() - Rnd(1.5 * s.d), p.y() - Rnd(pressure > 0 ? 1.5 * s.d : 3.5 * s.d));
}

QImage Cleared(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBackground);
    return image;
}

}  // namespace

int DetailScale::X(double q) const { return Trunc(q * plotW / (Xmax * f) + M); }
int DetailScale::Y(double p) const { return Trunc((H - M) - p * plotH / Ymax); }
int DetailScale::GridX(int i) const { return Rnd(i * plotW / double(NX)) + M; }
int DetailScale::GridY(int i) const { return Rnd(i * plotH / double(NY)) + M; }

DetailScale DetailScaleOf(const PlotArray50& curve, QSize size, float f)
{
    DetailScale s;
    s.W = size.width();
    s.H = size.height();
    s.d = s.W / 110;
    s.plotW = s.W - 2 * s.M;
    s.plotH = s.H - 2 * s.M;
    s.f = f;
    float flowLimit = 0, pressureLimit = 0;
    for (const PlotPoint& p : curve) {
        if (p.x <= 0 && p.y <= 0)
            continue;
        const float q = static_cast<float>(p.x / f);
        if (q > flowLimit)
            flowLimit = 1.1f * q;
        if (p.y > pressureLimit)
            pressureLimit = static_cast<float>(1.1 * p.y);
    }
    s.stepX = AxisStep(s.NX, flowLimit);
    s.stepY = AxisStep(s.NY, pressureLimit);
    s.Xmax = s.NX * s.stepX;
    s.Ymax = s.NY * s.stepY;
    return s;
}

std::array<BandPlace, 3> BandPlaces(const DetailScale& s)
{
    const int a = s.NY / 3, b = s.NY / 3, c = s.NY - a - b;
    const double unit = s.plotH / double(s.NY);
    std::array<BandPlace, 3> p;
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
    if (!any)
        min = max = 0;
    max += 0.15 * (max - min);
    min -= 0.15 * (max - min);
    int n = divisions;
    b.step = fanunits::AxisStepOnly(n, max - min);
    b.min = Trunc(min / b.step) * b.step;
    b.max = max;
    b.span = divisions * b.step;
    b.decimals = max < 8 ? 1 : 0;
    return b;
}

int BandY(const BandPlace& place, const BandScale& scale, double value)
{
    return Trunc(place.base - (value - scale.min) * place.height / scale.span);
}

std::optional<double> LimitFlow(const PlotArray50& curve, double pressure)
{
    if (pressure == 0)
        return curve.back().x;
    for (std::size_t j = 1; j < curve.size(); ++j) {
        const PlotPoint& a = curve[j - 1];
        const PlotPoint& b = curve[j];
        if (a.y >= pressure && pressure >= b.y)
            return a.y == b.y ? a.x : a.x + (pressure - a.y) * (b.x - a.x) / (b.y - a.y);
    }
    return std::nullopt;
}

bool OutsideTemperatureLimits(double m3hC, std::optional<double> flowP1, std::optional<double> flowP2)
{
    return (flowP1 && m3hC >= *flowP1) || (flowP2 && m3hC <= *flowP2);
}

std::optional<double> CurvePressureAt(PlotArray50 curve, double q)
{
    std::optional<double> p;
    for (std::size_t j = 0; j + 1 < curve.size(); ++j) {
        PlotPoint& a = curve[j];
        const PlotPoint& b = curve[j + 1];
        if (a.x == q)
            a.x += 0.001;
        if (a.x <= q && q <= b.x && q != a.x && b.x != a.x)
            p = a.y + (b.y - a.y) * (q - a.x) / (b.x - a.x);
    }
    return p;
}

double OutletArea(const QString& nom, const QString& sectH, const QString& sectL)
{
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
        const double v = s.Xmax * s.f / 3600 / area;
        dyn.pd = (v / 4.04) * (v / 4.04) * 9.81;
    }
    dyn.step = AxisStep(dyn.N, dyn.pd);
    for (int i = 1; i < dyn.N; ++i)
        dyn.tickFlows.push_back(std::sqrt(i * dyn.step / 9.81) * 4.04 * area * 3600);
    return dyn;
}

std::vector<PointLabel> PointLabels(QPoint a, QPoint other, int d, double padispo, const QString& second)
{
    const QString o = "(" + second + ")";
    if (padispo > 0)
        return {{"(A)", a - QPoint(2 * d, 2 * d), true}, {o, other + QPoint(2 * d, -2 * d), false}};
    if (padispo < 0)
        return {{"(A)", a + QPoint(2 * d, -2 * d), false}, {o, other + QPoint(-2 * d, 2 * d), true}};
    return {{"(A=" + second + ")", a + QPoint(2 * d, -2 * d), false}};
}

DetailChart DrawAcDetailChart(const fanunits::VAZ_fans& fan, QSize size, const DetailChartOptions& o)
{
    DetailChart chart;
    // A fan without working point at the duty point: nothing to draw.
    if (!o.noDutyPoint && fan.m3h_A == "0" && fan.pa_A == "0") {
        chart.image = Cleared(size);
        return chart;
    }
    const PlotArray50& curve = fan.splineM3HPA.out;
    const DetailScale s = DetailScaleOf(curve, size, o.f);
    chart.image = QImage(size, QImage::Format_ARGB32);
    QPainter g(&chart.image);
    g.setRenderHint(QPainter::Antialiasing, false);
    DrawBase(g, s, o, fan.test, fan.id, curve);

    // The motor-temperature limits: P1 at the lower pressure, P2 at the
    // higher one; an empty limit is not drawn.
    const std::optional<double> q1 = fan.pamin.isEmpty() ? std::nullopt : LimitFlow(curve, Num(fan.pamin));
    const std::optional<double> q2 = fan.pamax.isEmpty() ? std::nullopt : LimitFlow(curve, Num(fan.pamax));
    const std::optional<QPoint> label1 = DrawLimit(g, s, Num(fan.pamin), q1, false);
    const std::optional<QPoint> label2 = DrawLimit(g, s, Num(fan.pamax), q2, true);

    const double m3hC = Num(fan.m3h_C);
    if (!o.noDutyPoint) {
        DrawGuides(g, s, m3hC, Num(fan.pa_C));
        ChartPen(g, kSystem, 1);
        Polyline(g, s, fan.courbesyst.out);
    }
    DrawDynamicScale(g, s, OutletArea(fan.nom, fan.sect_h, fan.sect_l),
                     o.noDutyPoint ? std::nullopt : std::optional<double>(m3hC), "Tahoma");

    const std::array<BandPlace, 3> places = BandPlaces(s);
    const struct {
        const fanunits::CurvePoints* curve;
        const QString* atC;
        const char* unit;
        BandIndex band;
    } bands[] = {{&fan.splineM3HA.out, &fan.amp_C, "A", kCurrentBand},
                 {&fan.splineM3HW.out, &fan.watt_C, "W", kPowerBand},
                 {&fan.splineM3HRPM.out, &fan.rpmC, "Rpm", kSpeedBand}};
    for (const auto& b : bands)
        DrawBand(g, s, places[b.band], *b.curve, b.unit,
                 o.noDutyPoint ? std::nullopt : std::optional<double>(Num(*b.atC)), m3hC);

    if (!o.noDutyPoint && !fan.pamin.isEmpty() && !fan.pamax.isEmpty() && OutsideTemperatureLimits(m3hC, q1, q2)) {
        g.setFont(ChartFont("Tahoma", 12, true));
        ChartPen(g, kRed, 1);
        ChartText(g, QPoint(s.W / 2, s.M / 3), o.warning, Qt::AlignHCenter);
    }

    g.setFont(ChartFont("Small Fonts", 6));
    ChartPen(g, kDark, 1);
    if (label1 && label1->x() >= 0) {
        ChartText(g, *label1, "Tm=" + fan.tmin + QString::fromUtf8("°C"), Qt::AlignRight, true);
        chart.temperatureLabels = true;
    }
    if (label2 && label2->x() >= 0) {
        ChartText(g, *label2, "Tm=" + fan.tmax + QString::fromUtf8("°C"), Qt::AlignLeft, true);
        chart.temperatureLabels = true;
    }
    if (!o.noDutyPoint)
        DrawMarkers(g, s, QPoint(s.X(Num(fan.m3h_A)), s.Y(Num(fan.pa_A))), QPoint(s.X(m3hC), s.Y(Num(fan.pa_C))),
                    Num(fan.padispo), "C");
    return chart;
}

DetailChart DrawEcDetailChart(const fanunits::TECM_fans& fan, QSize size, const DetailChartOptions& o)
{
    DetailChart chart;
    if (!o.noDutyPoint && fan.m3h_A == "0" && fan.pa_A == "0") {
        chart.image = Cleared(size);
        return chart;
    }
    const PlotArray50& curve = fan.splineM3HPA.out;
    const DetailScale s = DetailScaleOf(curve, size, o.f);
    chart.image = QImage(size, QImage::Format_ARGB32);
    QPainter g(&chart.image);
    DrawBase(g, s, o, fan.test, fan.id, curve);

    // The recommended range, shaded under the curve between its flows.
    if (!fan.graphmin.isEmpty() && !fan.graphmax.isEmpty()) {
        const double q1 = Num(fan.graphmin), q2 = Num(fan.graphmax);
        const std::optional<double> p1 = CurvePressureAt(curve, q1), p2 = CurvePressureAt(curve, q2);
        if (p1 && p2) {
            QPolygon area;
            area << QPoint(s.X(q1), s.H - s.M) << QPoint(s.X(q1), s.Y(*p1));
            for (const PlotPoint& p : curve)
                if (p.x > q1 && p.x < q2)
                    area << QPoint(s.X(p.x), s.Y(p.y));
            area << QPoint(s.X(q2), s.Y(*p2)) << QPoint(s.X(q2), s.H - s.M);
            g.setPen(Qt::NoPen);
            g.setBrush(kYellow);
            g.drawPolygon(area);
            g.setBrush(Qt::NoBrush);
            ChartPen(g, kDark, 1);
            g.drawLine(s.X(q1), s.H - s.M, s.X(q1), s.Y(*p1));
            g.drawLine(s.X(q2), s.H - s.M, s.X(q2), s.Y(*p2));
            ChartPen(g, kDark, 2);
            Polyline(g, s, curve);
        }
    }
    // The operating range, dotted.
    if (!fan.plagemin.isEmpty() && !fan.plagemax.isEmpty()) {
        ChartPen(g, kDark, 1, Qt::DotLine);
        for (const QString& bound : {fan.plagemin, fan.plagemax})
            if (const std::optional<double> p = CurvePressureAt(curve, Num(bound)))
                g.drawLine(s.X(Num(bound)), s.H - s.M, s.X(Num(bound)), s.Y(*p));
    }
    const double padispo = Num(fan.padispo);
    const double m3hA = Num(fan.m3h_A);
    if (!o.noDutyPoint) {
        DrawGuides(g, s, m3hA, Num(padispo >= 0 ? fan.pa_A : fan.pa_B));
        ChartPen(g, kSystem, 1);
        Polyline(g, s, fan.courbesyst.out);
    }
    DrawDynamicScale(g, s, OutletArea(fan.nom, fan.sect_h, fan.sect_l),
                     o.noDutyPoint ? std::nullopt : std::optional<double>(m3hA), "MS Sans Serif");
    if (!o.noDutyPoint)
        DrawMarkers(g, s, QPoint(s.X(m3hA), s.Y(Num(fan.pa_A))), QPoint(s.X(Num(fan.m3h_B)), s.Y(Num(fan.pa_B))),
                    padispo, "B");
    return chart;
}

}  // namespace singleflow
