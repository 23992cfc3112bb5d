/*
 * Turns rated fan records into the captions, values and chart data a window shows, and paints two
 * kinds of chart into images. The View functions fill a CandidateView whose chart part goes to
 * DrawMiniChart; a SingleFlowChart goes to DrawSingleFlowChart. Both painters first derive a scale
 * from the fan curve and the image size, and place curves and markers with it. The operating range
 * is coloured by a flood fill on the pixels already drawn, so its border must be painted before
 * the fill, and the lines that cross it afterwards.
 */
#include "fanunits/windows/CandidateView.h"

#include "fanunits/Curves.h"
#include "fanunits/Selection.h"
#include "framework/numbers/Numbers.h"
#include "framework/Spline.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fanunits {

namespace {

// The chart's colours as 24-bit values with blue in the high byte.
QColor Colour(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
// The low byte is red, so 255 is pure red, while 32768 (0x8000) is a green of 128.
const QColor kGrey = Colour(6710886), kSilver = Colour(12632256), kRed = Colour(255), kGreen = Colour(32768);
// Pixels between the image edge and the plot frame on each side, shared by both charts; the axis
// texts stand in this strip.
constexpr int kMargin = 25;

// Empty or unreadable texts count as 0, so a record without a readable `padispo` is shown at point
// A.
double Num(const QString& text) { return num::StrToFloatDef(text, 0); }

// A stored flow in the user's unit: whole l/s, or the m³/h text as stored.
QString ShownFlow(const QString& m3h, bool ls)
{
    return ls ? num::IntToStr(num::M3hToLs(Num(m3h))) : m3h;
}

// The rating leaves "0" in the results of a unit it could not rate. The comparison is on the text,
// so "0.0" would count as a value.
bool Shown(const QString& value) { return !value.isEmpty() && value != "0"; }

// The rows every candidate fills alike; `s` is the suffix of the rows at
// the shown working point.
void FillCommon(CandidateView& v, const QString& unit, const QString& m3hA, const QString& paA,
                const QString& pdcInt, const QString& id, const QString& test, bool ls, const TextOf& txt)
{
    v.button = unit;
    v.captions[kRowFlow] = txt("txt0110") + " (A)";
    v.captions[kRowPressure] = txt("txt0254") + " (A)";
    v.captions[kRowCasingDrop] = txt("txt0253") + " (A)";
    v.values[kRowFlow] = ShownFlow(m3hA, ls);
    v.values[kRowPressure] = paA;
    v.values[kRowCasingDrop] = pdcInt;
    v.values[kRowFanId] = id;
    v.id = id;
    v.test = test;
}

template <class Record>
void FillChart(ChartView& c, const Record& r, bool ls)
{
    // Flows are handed over in m³/h whatever the user's unit; the conversion to l/s happens later,
    // through the divisor of the scale.
    c.fan = r.splineM3HPA.out;
    c.system = r.courbesyst.out;
    c.flowA = Num(r.m3h_A);
    c.paTot = Num(r.pa_tot);
    c.padispo = Num(r.padispo);
    c.test = r.test;
    c.ls = ls;
}

}  // namespace

// The sign of `padispo` picks the working point: at zero or above the rows show A, below zero the
// full-speed point B, since the fan cannot reach the required pressure. Speed, power and motor
// efficiency have a field per point; current and total efficiency have one field, shown under the
// same suffix.
CandidateView ViewEcCandidate(const TECM_fans& r, bool ls, const TextOf& txt)
{
    CandidateView v;
    v.visible = Shown(r.NstatFan);
    const bool atA = Num(r.padispo) >= 0;
    const QString s = atA ? " (A)" : " (B)";
    FillCommon(v, r.kvadra, r.m3h_A, r.pa_A, r.pdc_int, r.id, r.test, ls, txt);
    v.captions[kRowSpeed] = txt("txt0214") + s;
    v.captions[kRowVoltage] = txt("txt0047") + s;
    v.captions[kRowPower] = txt("txt0213") + s;
    v.captions[kRowCurrent] = txt("txt0048") + s;
    v.captions[kRowMotorEfficiency] = txt("txt0215") + s;
    v.captions[kRowTotalEfficiency] = txt("txt0216") + s;
    v.values[kRowSpeed] = atA ? r.rpmA : r.rpmB;
    v.values[kRowVoltage] = EcSupplyVoltage(r);
    v.values[kRowPower] = atA ? r.watt_A : r.watt_B;
    v.values[kRowCurrent] = r.amp;
    v.values[kRowMotorEfficiency] = atA ? r.NstatMot_A : r.NstatMot_B;
    v.values[kRowTotalEfficiency] = r.NTotFan;
    FillChart(v.chart, r, ls);
    // Both ends are needed, because the range is painted as a closed area between two side lines.
    if (!r.graphmin.isEmpty() && !r.graphmax.isEmpty())
        v.chart.band = std::make_pair(Num(r.graphmin), Num(r.graphmax));
    return v;
}

// Unlike the EC view, the supply, power, current and efficiency rows are captioned and filled for
// B whatever the sign of `padispo`; the speed row alone switches between A and B.
CandidateView ViewAcCandidate(const VAZ_fans& r, bool ls, const TextOf& txt)
{
    CandidateView v;
    v.visible = Shown(r.m3h_A);
    const bool atA = Num(r.padispo) >= 0;
    FillCommon(v, r.kvadra, r.m3h_A, r.pa_A, r.pdc_int, r.id, r.test, ls, txt);
    v.captions[kRowSpeed] = txt("txt0214") + (atA ? " (A)" : " (B)");
    v.captions[kRowVoltage] = txt("txt0047") + " (B)";
    v.captions[kRowPower] = txt("txt0213") + " (B)";
    v.captions[kRowCurrent] = txt("txt0048") + " (B)";
    v.captions[kRowMotorEfficiency] = txt("txt0240") + " (B)";
    v.captions[kRowTotalEfficiency] = txt("txt0216") + " (B)";
    v.values[kRowSpeed] = atA ? r.rpmA : r.rpmB;
    // A three-phase fan with a `tension` of 400 reads "3 x 400"; otherwise the stored text is
    // shown as it is.
    v.values[kRowVoltage] = r.tri ? "3 x " + r.tension : r.tension.text();
    v.values[kRowPower] = r.watt_B;
    v.values[kRowCurrent] = r.amp_B;
    v.values[kRowMotorEfficiency] = r.NstatFan;
    v.values[kRowTotalEfficiency] = r.NTotFan;
    FillChart(v.chart, r, ls);
    // No range is set for an AC fan, so the early pass of the fan curve, which closes the range at
    // the top, is not needed.
    v.chart.fanCurveUnderBand = false;
    return v;
}

CandidateView NoCandidate() { return CandidateView{}; }

// ---- The chart -----------------------------------------------------------------

int ChartScale::X(double flowM3h) const
{
    // Truncates to whole pixels before adding the margin: 2000 m³/h at 0.05 pixels per unit and a
    // divisor of 1 gives 100 + 25 = 125.
    return static_cast<int>(std::trunc(static_cast<float>(flowM3h) * sx / static_cast<float>(divisor))) + kMargin;
}

int ChartScale::Y(double pressure) const
{
    // Pixel rows grow downwards, so the height is taken off the image's bottom: 300 Pa at 0.25
    // pixels per Pa in a 200-pixel image gives 200 - 75 - 25 = 100.
    return H - static_cast<int>(std::trunc(static_cast<float>(pressure) * sy)) - kMargin;
}

ChartScale ScaleOf(const ChartView& chart, QSize size)
{
    ChartScale s;
    s.W = size.width();
    s.H = size.height();
    s.divisor = chart.ls ? static_cast<double>(num::FacteurLS) : 1.0;
    double xmax = 0, ymax = 0;
    for (const PlotPoint& p : chart.fan) {
        if (p.x > xmax)
            xmax = 1.02 * p.x / s.divisor;
        // The comparison is with the enlarged maximum: after 500 Pa the maximum is 510, and a
        // later 505 leaves it there but still fits the axis.
        if (p.y > ymax)
            ymax = 1.02 * p.y;
    }
    // AxisStep takes the number of divisions by reference and may change it, so the step must be
    // computed before nx and ny are used for the pixel scale.
    s.stepX = AxisStep(s.nx, xmax);
    s.stepY = AxisStep(s.ny, ymax);
    // The axis spans a whole number of steps: a width of 250 leaves 200 pixels, and 5 steps of
    // 1000 then give 0.04 pixels per unit of flow.
    s.sx = static_cast<float>(s.W - 2 * kMargin) / static_cast<float>(s.nx * s.stepX);
    s.sy = static_cast<float>(s.H - 2 * kMargin) / static_cast<float>(s.ny * s.stepY);
    return s;
}

std::vector<ChartMarker> Markers(const ChartView& chart, QSize size)
{
    const ChartScale s = ScaleOf(chart, size);
    // Markers are placed by rounding, not truncating.
    const int x = static_cast<int>(num::Round(chart.flowA * s.sx / s.divisor + kMargin));
    const int yA = s.H - static_cast<int>(num::Round(chart.paTot * s.sy)) - kMargin;
    // B has the flow of A and lies `padispo` higher in pressure, so the two markers share one
    // column and differ in height.
    const int yB = s.H - static_cast<int>(num::Round((chart.padispo + chart.paTot) * s.sy)) - kMargin;
    // B is above A here, so its label goes up and A's goes down. For a negative `padispo` the
    // directions swap and B's label moves to the left; at 0 both points coincide and one marker is
    // enough.
    if (chart.padispo > 0)
        return {{{x, yA}, "(A)", {x + 3, yA + 2}, false}, {{x, yB}, "(B)", {x + 3, yB - 8}, false}};
    if (chart.padispo < 0)
        return {{{x, yA}, "(A)", {x + 3, yA - 8}, false}, {{x, yB}, "(B)", {x - 3, yB + 2}, true}};
    return {{{x, yA}, "(A=B)", {x + 3, yA - 8}, false}};
}

namespace {

QFont SmallFont(int points)
{
    // The nominal size is reduced by 15 %, so 7 becomes 5.95 points.
    QFont f("Tahoma");
    f.setPointSizeF(points * 0.85);
    return f;
}

// The single-flow chart's corner text.
QFont CornerFont()
{
    QFont f("Tahoma");
    f.setPointSize(8);
    return f;
}

// Text with its top-left (or top-right) corner at p.
void TextAt(QPainter& g, QPoint p, const QString& text, bool alignRight = false)
{
    // The width is measured with the painter's current font, so the font must be set before the
    // call.
    const QFontMetrics m(g.font());
    const int w = m.horizontalAdvance(text);
    g.drawText(QRect(alignRight ? p.x() - w : p.x(), p.y(), w + 1, m.height()), Qt::AlignLeft | Qt::AlignTop, text);
}

// The curve through its points in display pixels; a point more than three
// pixels below the flow axis is skipped (neither drawn to nor moved to).
void DrawCurve(QPainter& g, const ChartScale& s, const PlotArray50& curve, QPoint start)
{
    QPoint at = start;
    // The first curve point is not read here; the caller supplies the start. The fan curve passes
    // its own first point, the system curve the corner of the plot. After a skipped point the line
    // runs straight from the last drawn point to the next one kept.
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (std::trunc(static_cast<float>(curve[i].y) * s.sy) < -3)
            continue;
        const QPoint next(s.X(curve[i].x), s.Y(curve[i].y));
        g.drawLine(at, next);
        at = next;
    }
}

// Fills the area of the seed's colour around `seed` with `to` (4-connected),
// a row run at a time on the image's own pixels: the charts are 32-bit RGB
// images, whose pixel() reads a pixel with its alpha set and whose
// setPixel() stores the colour with its alpha set.
void FloodFill(QImage& image, QPoint seed, QRgb to)
{
    // A seed outside the image, as a range beyond the axis can give, fills nothing.
    if (!image.rect().contains(seed))
        return;
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    constexpr QRgb kOpaque = 0xff000000u;
    const QRgb from = image.pixel(seed);
    const QRgb written = to | kOpaque;
    // When the area already has the target colour, filled pixels would still count as inside and
    // be seeded again without end.
    if (from == to || written == from)
        return;
    const int w = image.width(), h = image.height();
    const auto row = [&image](int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); };
    // The top byte of an RGB32 pixel carries no colour and may hold anything, so it is set before
    // comparing.
    const auto inside = [from](QRgb raw) { return (raw | kOpaque) == from; };
    // Seeds of runs still to fill; each run is widened to its ends, filled,
    // and the rows above and below seeded once per run they hold under it.
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        QRgb* const line = row(p.y());
        // Another run may have filled this pixel since it was put on the stack.
        if (!inside(line[p.x()]))
            continue;
        int left = p.x(), right = p.x();
        while (left > 0 && inside(line[left - 1]))
            --left;
        while (right + 1 < w && inside(line[right + 1]))
            ++right;
        std::fill(line + left, line + right + 1, written);
        for (const int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= h)
                continue;
            // A seed is set at the first matching pixel of each stretch under the run: with
            // columns 3 to 6 and 9 to 12 matching, 3 and 9 are pushed. A stretch that goes on past
            // the run's ends is widened when its seed is taken. Diagonal neighbours are not
            // visited, so a one-pixel sloping line holds the fill.
            const QRgb* const next = row(y);
            for (int x = left; x <= right; ++x)
                if (inside(next[x]) && (x == left || !inside(next[x - 1])))
                    stack.push_back({x, y});
        }
    }
}

QString AxisNumber(double v, bool thousands)
{
    if (!thousands)
        return num::Fixed(v, 4, 0);
    // Small values get a second decimal so that they stay distinguishable: 150 becomes "0.15" and
    // 1500 becomes "1.5".
    const double k = v / 1000;
    return num::Fixed(k, 4, k < 0.2 ? 2 : 1);
}

void DrawAxes(QPainter& g, const ChartScale& s, const ChartView& chart)
{
    g.setPen(QPen(kGrey, 1, Qt::SolidLine));
    g.setFont(SmallFont(7));
    const QFontMetrics m(g.font());
    QString last;
    // The loop stops before the last division, whose place is taken by the unit. `last` keeps the
    // final number so that the unit is shifted by the same half width.
    for (int j = 1; j < s.nx; ++j) {
        last = AxisNumber(j * s.stepX, chart.thousands);
        const int x = static_cast<int>(std::trunc(j * s.stepX * s.sx)) + kMargin;
        TextAt(g, {x - m.horizontalAdvance(last) / 2, s.H - kMargin + 2}, last);
    }
    const int xEnd = static_cast<int>(std::trunc(s.nx * s.stepX * s.sx)) + kMargin;
    TextAt(g, {xEnd - m.horizontalAdvance(last) / 2, s.H - kMargin + 2}, num::FlowUnit(chart.ls));
    if (chart.thousands)
        TextAt(g, {s.W / 2 - m.horizontalAdvance(last) / 2, s.H - kMargin + 14}, "x1000");
    for (int j = 1; j < s.ny; ++j) {
        // Half the text height is taken off so that the number is centred on its grid line.
        const int y = s.H - kMargin - static_cast<int>(std::trunc(j * s.stepY * s.sy)) - m.height() / 2;
        TextAt(g, {kMargin - 3, y}, num::Fixed(j * s.stepY, 4, 0), true);
    }
    TextAt(g, {kMargin - 3, s.H - kMargin - static_cast<int>(std::trunc(s.ny * s.stepY * s.sy)) - m.height() / 2},
           "Pa", true);
}

void DrawBand(QImage& image, const ChartScale& s, const ChartView& chart)
{
    PlotArray50 fan = chart.fan;  // the lookup may nudge a point
    // The caller must have checked that a range is set.
    const auto [gmin, gmax] = *chart.band;
    const double p1 = Interp(fan, gmin);
    const double p2 = Interp(fan, gmax);
    // The base line runs just above the flow axis, by the height of 1 Pa plus one pixel, so the
    // fill stays clear of the frame.
    const int y0 = s.H - static_cast<int>(std::trunc(s.sy)) - kMargin - 1;
    const int xg1 = s.X(gmin), xg2 = s.X(gmax);
    {
        // The painter lives in its own block because it must have finished with the image before
        // FloodFill works on the pixels directly.
        QPainter g(&image);
        g.setPen(QPen(kGrey, 1));
        // Both sides reach one pixel past the fan curve, so no gap is left at the upper corners
        // through which the colour could run out.
        g.drawLine(xg1, y0, xg1, s.Y(p1) - 1);
        g.drawLine(xg2, y0, xg2, s.Y(p2) - 1);
        g.drawLine(xg1, y0, xg2, y0);
    }
    // The seed lies 5 pixels right of the left side and 4 above the base line. The fill colours
    // whatever area that pixel belongs to, so it must fall inside the closed outline.
    FloodFill(image, {xg1 + 5, s.H - static_cast<int>(std::trunc(s.sy)) - kMargin - 5}, kBandColour);
}

}  // namespace

// An image of `size` in the panel colour.
static QImage PanelImage(QSize size)
{
    // FloodFill works on this format; another one would have to be converted first.
    QImage image(size, QImage::Format_RGB32);
    image.fill(kPanelColour);
    return image;
}

QImage DrawMiniChart(const ChartView& chart, QSize size, bool visible)
{
    QImage image = PanelImage(size);
    if (!visible)
        return image;
    const ChartScale s = ScaleOf(chart, size);
    const int gw = s.W - 2 * kMargin, gh = s.H - 2 * kMargin;
    {
        QPainter g(&image);
        g.setPen(QPen(kGrey, 1));
        g.setBrush(Qt::white);
        g.drawRect(kMargin, kMargin, gw, gh);
        // The gaps between the dots let the range fill pass from one grid cell to the next; a
        // solid grid would stop it at the first line.
        g.setPen(QPen(kSilver, 1, Qt::DotLine));
        for (int j = 1; j < s.ny; ++j) {
            const int y = s.H - static_cast<int>(std::trunc(j * s.stepY * s.sy)) - kMargin;
            g.drawLine(kMargin, y, s.W - kMargin, y);
        }
        for (int j = 1; j < s.nx; ++j) {
            const int x = static_cast<int>(std::trunc(s.stepX * s.sx * j)) + kMargin;
            g.drawLine(x, s.H - kMargin, x, kMargin);
        }
        DrawAxes(g, s, chart);
        // This first pass is the upper border of the range and must be on the image before
        // DrawBand fills it.
        if (chart.fanCurveUnderBand) {
            g.setPen(QPen(kGrey, 1));
            DrawCurve(g, s, chart.fan, {s.X(chart.fan[0].x), s.Y(chart.fan[0].y)});
        }
    }
    if (chart.band)
        DrawBand(image, s, chart);

    // The duty lines come after the fill: a solid red line drawn earlier could cut the range in
    // two and leave one part white.
    QPainter g(&image);
    g.setPen(QPen(kRed, 1));
    const int xA = s.X(chart.flowA);
    g.drawLine(xA, s.H - kMargin, xA, kMargin);
    const int yTot = s.Y(chart.paTot);
    g.drawLine(kMargin, yTot, s.W - kMargin, yTot);

    g.setFont(SmallFont(7));
    TextAt(g, {s.W - kMargin - 3, kMargin + 2}, chart.test, true);

    g.setPen(QPen(kGrey, 2));
    // Without this a filled rectangle would wipe out the plot drawn so far.
    g.setBrush(Qt::NoBrush);
    g.drawRect(kMargin, kMargin, gw, gh);

    g.setPen(QPen(kGreen, 1));
    DrawCurve(g, s, chart.system, {kMargin, s.H - kMargin});
    g.setPen(QPen(kGrey, 1));
    // Drawn after the fill, the red lines and the system curve, so that the fan curve lies on top
    // of them.
    DrawCurve(g, s, chart.fan, {s.X(chart.fan[0].x), s.Y(chart.fan[0].y)});

    g.setFont(SmallFont(5));
    g.setBrush(Qt::white);
    // The labels get a white ground, which keeps them readable where they cross curves and grid
    // lines.
    g.setBackgroundMode(Qt::OpaqueMode);
    g.setBackground(Qt::white);
    for (const ChartMarker& m : Markers(chart, size)) {
        g.drawEllipse(QRect(m.centre - QPoint(3, 3), m.centre + QPoint(3, 3)));
        TextAt(g, m.textAt, m.text, m.alignRight);
    }
    g.setBackgroundMode(Qt::TransparentMode);
    return image;
}

}  // namespace fanunits

// ---- The single-flow chart --------------------------------------------------------

namespace fanunits {

bool SingleFlowChart::operator==(const SingleFlowChart& o) const
{
    // The points are compared coordinate by coordinate because QPointF's own equality is
    // approximate and would take a very small move for no change. A field added to the chart must
    // be added here too, or a change in it goes unnoticed.
    const auto same = [](QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); };
    return fan == o.fan && system == o.system && duty == o.duty && flowLine == o.flowLine &&
           pressureLine == o.pressureLine && same(first, o.first) && same(second, o.second) &&
           firstName == o.firstName && secondName == o.secondName && padispo == o.padispo && range == o.range &&
           bands == o.bands && corner == o.corner && flowFactor == o.flowFactor;
}

// Gives a step while keeping the caller's number of divisions: AxisStep works on a copy. For a
// range of 0 the result is 10 divisions of 1, so that callers can divide by the step.
double AxisStepOnly(int& n, double range)
{
    if (range == 0) {
        n = 10;
        return 1;
    }
    int k = n;
    return AxisStep(k, range);
}

int SingleFlowScale::X(double flowM3h) const
{
    // The flow is in m³/h and the axis length in the shown unit, hence the factor: 3600 m³/h with
    // a factor of 3.6, an axis of 2000 and a plot 400 pixels wide gives 200 + 25 = 225.
    return kMargin + static_cast<int>(std::trunc(flowM3h * (W - 2 * kMargin) / (Xs * flowFactor)));
}

int SingleFlowScale::Y(double pressure) const
{
    return (H - kMargin) - static_cast<int>(std::trunc(pressure * (H - 2 * kMargin) / Ys));
}

SingleFlowScale ScaleOf(const SingleFlowChart& chart, QSize size)
{
    SingleFlowScale s;
    s.W = size.width();
    s.H = size.height();
    // The spacing of labels and lines grows with the image: 4 pixels at a height of 450, and 0
    // below 100 because the division is whole.
    s.D = s.H / 100;
    s.flowFactor = chart.flowFactor;
    // Running maxima with 10 % of room: a point is compared with the
    // already enlarged maximum.
    double xmax = 0, ymax = 0;
    for (const PlotPoint& p : chart.fan) {
        if (p.x <= 0 && p.y <= 0)
            continue;
        if (p.x / chart.flowFactor > xmax)
            xmax = 1.1 * p.x / chart.flowFactor;
        if (p.y > ymax)
            ymax = 1.1 * p.y;
    }
    s.stepX = AxisStep(s.nx, xmax);
    s.stepY = AxisStep(s.ny, ymax);
    // Axis lengths in the shown unit, whole multiples of the step, so the last division falls on
    // the frame.
    s.Xs = s.nx * s.stepX;
    s.Ys = s.ny * s.stepY;
    return s;
}

std::array<BandAxis, 3> BandPlaces(int N, int plotHeight, int bottom)
{
    // The remainder of the division goes to the lowest band. With N = 10, a height of 400 and the
    // bottom at 425, the bands get 4, 3 and 3 divisions and their tops lie at 265, 145 and 25.
    const int R = N / 3;
    std::array<BandAxis, 3> bands;
    const int divisions[3] = {N - 2 * R, R, R};
    int at = bottom;
    for (std::size_t b = 0; b < 3; ++b) {
        bands[b].divisions = divisions[b];
        bands[b].bottom = at;
        at -= N > 0 ? divisions[b] * plotHeight / N : 0;
        bands[b].top = at;
    }
    return bands;
}

void ScaleBand(BandAxis& band, const PlotArray50& curve)
{
    double largest = 0, smallest = 0;
    // The first usable point sets both limits, since a start value of 0 would otherwise pull the
    // lower limit of a high curve down to 0.
    bool any = false;
    for (const PlotPoint& p : curve) {
        if (p.x <= 0 && p.y <= 0)
            continue;
        if (!any || p.y < smallest)
            smallest = p.y;
        if (!any || p.y > largest)
            largest = 1.1 * p.y;
        any = true;
    }
    // Adds room at both ends. Points of 1000 and 1400 give a largest value of 1540, a top of 1621
    // and a bottom of about 907.
    const double top = largest + 0.15 * (largest - smallest);
    const double bottom = smallest - 0.15 * (top - smallest);
    band.step = AxisStepOnly(band.divisions, top - bottom);
    // The scale starts at a multiple of the step: a bottom of 907 with a step of 200 gives 800.
    band.lowest = std::trunc(bottom / band.step) * band.step;
    band.full = band.divisions * band.step;
    band.decimals = top < 8 ? 1 : 0;
}

std::vector<ChartMarker> Markers(const SingleFlowChart& chart, const SingleFlowScale& s)
{
    const QPoint a(s.X(chart.first.x()), s.Y(chart.first.y()));
    const QPoint b(s.X(chart.second.x()), s.Y(chart.second.y()));
    const int d = 2 * s.D;
    const QString first = "(" + chart.firstName + ")", second = "(" + chart.secondName + ")";
    // The labels move sideways as well as up or down, so the two do not overlap when the points
    // are close. With a `padispo` of 0 a single marker carries both names.
    if (chart.padispo > 0)
        return {{a, first, {a.x() - d, a.y() - d}, true}, {b, second, {b.x() + d, b.y() - d}, false}};
    if (chart.padispo < 0)
        return {{a, first, {a.x() + d, a.y() - d}, false}, {b, second, {b.x() - d, b.y() + d}, true}};
    return {{a, "(" + chart.firstName + "=" + chart.secondName + ")", {a.x() + d, a.y() - d}, false}};
}

namespace {

QPolygon Polyline(const SingleFlowScale& s, const PlotArray50& curve)
{
    QPolygon line;
    // Takes in the whole curve, including points below the flow axis, which DrawCurve skips in the
    // small chart.
    for (const PlotPoint& p : curve)
        line << QPoint(s.X(p.x), s.Y(p.y));
    return line;
}

// Text vertically centred on y, ending at x (alignRight) or starting there.
void TextCentred(QPainter& g, QPoint p, const QString& text, bool alignRight)
{
    TextAt(g, {p.x(), p.y() - QFontMetrics(g.font()).height() / 2}, text, alignRight);
}

void DrawSingleFlowAxes(QPainter& g, const SingleFlowScale& s)
{
    const int pw = s.W - 2 * kMargin, ph = s.H - 2 * kMargin;
    g.setFont(SmallFont(7));
    const QFontMetrics m(g.font());
    for (int i = 1; i < s.nx; ++i) {
        // Positions come from the division count and are rounded one by one, so rounding errors do
        // not add up across the plot.
        const int x = kMargin + static_cast<int>(num::Round(static_cast<double>(i) * pw / s.nx));
        g.setPen(QPen(kSilver, 1, Qt::DotLine));
        g.drawLine(x, kMargin, x, s.H - kMargin);
        g.setPen(kGrey);
        const QString label = num::Fixed(i * s.Xs / s.nx, 4, 0);
        TextAt(g, {x - m.horizontalAdvance(label) / 2, s.H + s.D - kMargin}, label);
    }
    for (int j = 1; j < s.ny; ++j) {
        const int y = kMargin + static_cast<int>(num::Round(static_cast<double>(j) * ph / s.ny));
        g.setPen(QPen(kSilver, 1, Qt::DotLine));
        g.drawLine(kMargin + s.D, y, s.W - kMargin - s.D, y);
        g.setPen(kGrey);
        // j counts from the top, so the value runs backwards: with 5 divisions up to 1000, the
        // first line down is 800.
        TextCentred(g, {kMargin - 2, y}, num::Fixed(s.Ys / s.ny * (s.ny - j), 4, 0), true);
    }
}

void DrawBands(QPainter& g, const SingleFlowScale& s, const SingleFlowChart& chart)
{
    const QColor navy = Colour(8388608);
    // The bands share out the divisions of the pressure axis, from the bottom up.
    std::array<BandAxis, 3> places = BandPlaces(s.ny, s.H - 2 * kMargin, s.H - kMargin);
    g.setFont(SmallFont(7));
    for (std::size_t b = 0; b < std::min<std::size_t>(3, chart.bands.size()); ++b) {
        BandAxis& band = places[b];
        // Must come before the divisions are read below: a curve without any spread changes their
        // number to 10.
        ScaleBand(band, chart.bands[b].curve);
        const int height = band.bottom - band.top;
        g.setPen(navy);
        // A unit wider than the right margin ("omw/min", "tr/min") would be
        // cut at the image's edge: it stands above its band's top line,
        // ending at the edge, as "Pa" stands above the pressure axis.
        const QString unit = " " + chart.bands[b].unit;
        const QFontMetrics m(g.font());
        if (m.horizontalAdvance(unit) <= kMargin)
            TextCentred(g, {s.W - kMargin, band.top}, unit, false);
        else
            TextAt(g, {s.W - 2, band.top - 10 - m.height() / 2}, chart.bands[b].unit, true);
        g.setPen(kGrey);
        for (int i = 1; i < band.divisions; ++i) {
            // i counts down from the band's top: with 4 divisions over 800 and a lowest value of
            // 800, the first label is 200 x 3 + 800 = 1400.
            const double value = band.full / band.divisions * (band.divisions - i) + band.lowest;
            const int y = band.top + static_cast<int>(num::Round(static_cast<double>(i) * height / band.divisions));
            TextCentred(g, {s.W - kMargin, y}, " " + num::Fixed(value, 6, band.decimals), false);
        }
        QPolygon line;
        // The flow axis is that of the pressure curve, so points at the same flow stand above each
        // other; the height is measured from the band's lowest value.
        for (const PlotPoint& p : chart.bands[b].curve)
            line << QPoint(s.X(p.x),
                           band.bottom - static_cast<int>(std::trunc((p.y - band.lowest) * height / band.full)));
        g.setPen(QPen(navy, 1));
        g.drawPolyline(line);
    }
}

}  // namespace

QImage DrawSingleFlowChart(const SingleFlowChart& chart, QSize size)
{
    QImage image = PanelImage(size);
    const SingleFlowScale s = ScaleOf(chart, size);
    {
        QPainter g(&image);
        g.setPen(QPen(kGrey, 2));
        g.fillRect(QRect(QPoint(kMargin, kMargin), QPoint(s.W - kMargin, s.H - kMargin)), Qt::white);
        g.drawRect(QRect(QPoint(kMargin, kMargin), QPoint(s.W - kMargin, s.H - kMargin)));
        DrawSingleFlowAxes(g, s);
        g.setPen(kGrey);
        const QFontMetrics m(g.font());
        TextAt(g, {kMargin - 2, kMargin - 10 - m.height() / 2}, "Pa", true);
        // A flow factor other than 1 is what marks the chart as being in l/s.
        TextAt(g, {s.W - kMargin, s.H + s.D - kMargin}, chart.flowFactor != 1 ? "l/s" : QString::fromUtf8("m³/h"));
        g.setPen(QPen(kGrey, 1));
        // The curve has to be drawn before the fill below, because it closes the range at the top.
        g.drawPolyline(Polyline(s, chart.fan));
        if (chart.range) {
            // The range is closed below by a line between its two sides
            // and reaches one pixel into the curve, so the fill stays
            // inside it.
            PlotArray50 fan = chart.fan;
            const int bottom = s.H - kMargin - s.D, x1 = s.X(chart.range->first), x2 = s.X(chart.range->second);
            g.setPen(QPen(Qt::black, 1));
            g.drawLine(x1, bottom, x1, s.Y(Interp(fan, chart.range->first)) - 1);
            g.drawLine(x2, bottom, x2, s.Y(Interp(fan, chart.range->second)) - 1);
            g.drawLine(x1, bottom, x2, bottom);
        }
    }
    // The recommended range: the white area between its two lines under
    // the curve turns yellow.
    if (chart.range)
        FloodFill(image, {s.X(chart.range->first) + 1, s.H - kMargin - s.D - 1}, kBandColour);

    // A new painter is opened once the fill is done; the red lines may cross the range and would
    // divide it if they were drawn earlier.
    QPainter g(&image);
    g.setPen(QPen(kRed, 1));
    if (chart.flowLine)
        g.drawLine(s.X(*chart.flowLine), kMargin, s.X(*chart.flowLine), s.H - kMargin);
    if (chart.pressureLine)
        g.drawLine(kMargin, s.Y(*chart.pressureLine), s.W - kMargin, s.Y(*chart.pressureLine));
    g.setFont(CornerFont());
    TextAt(g, {s.W - kMargin - s.D, kMargin + s.D}, chart.corner, true);
    if (!chart.bands.empty())
        DrawBands(g, s, chart);
    // The system curve and the markers need a duty point; the red lines and the bands above are
    // drawn without one.
    if (chart.duty) {
        g.setPen(QPen(kGreen, 1));
        g.drawPolyline(Polyline(s, chart.system));
        g.setFont(SmallFont(5));
        for (const ChartMarker& marker : Markers(chart, s)) {
            g.setPen(kGrey);
            g.setBrush(Qt::white);
            g.drawEllipse(QRect(marker.centre - QPoint(3, 3), marker.centre + QPoint(3, 3)));
            TextAt(g, marker.textAt, marker.text, marker.alignRight);
        }
    }
    return image;
}

// Lists the fonts both charts draw with; a font added to the drawing code has to be added here to
// stay in step.
std::vector<QFont> ChartFonts() { return {SmallFont(7), SmallFont(5), CornerFont()}; }

}  // namespace fanunits
