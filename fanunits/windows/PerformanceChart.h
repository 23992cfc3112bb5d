// The full performance chart of a fan unit in its detail window: fan curve,
// system curve, duty lines, the working points, for EC units the
// recommended operating range, for AC units the motor-temperature limits
// with their system parabolas and the warning when the working point lies
// outside them. The geometry is plain functions; the picture is drawn from
// it on an image.
#pragma once

#include "fanunits/Candidates.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace fanunits {

// Drawing helpers of the fan charts: a font, a pen with flat caps, and a
// text with its top-left (or top-right, or top-centre) corner at p, on a
// white box when `opaque`.
QFont ChartFont(const QString& family, int points, bool bold = false);
void ChartPen(QPainter& g, const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine);
void ChartText(QPainter& g, QPoint p, const QString& text, Qt::Alignment h = Qt::AlignLeft, bool opaque = false);

// Margins 35 left and right, 25 top and bottom; at most 8 divisions per
// axis; 2 % head room over the fan curve's largest flow and pressure.
struct FullChartScale {
    int Wi = 0, Hi = 0;  // picture
    int W = 0, H = 0;    // plot area
    int nx = 8, ny = 8;
    double stepx = 1, stepy = 1;  // in display units (flow / f, Pa)
    double kx = 0, ky = 0;        // pixels per display unit
    double f = 1;                 // flow divisor: 3.6 in l/s
    int X(double flowM3h) const;  // truncated
    int Y(double pressure) const;
    int RX(double flowM3h) const;  // rounded
    int RY(double pressure) const;
};
FullChartScale FullScaleOf(const PlotArray50& fan, QSize size, bool ls);

// A motor-temperature limit on the AC fan curve: the limit pressure as the
// candidate keeps it (clamped to the curve's pressure range, 0 taken as 1)
// and the flow where the curve has it (0 when no segment holds it).
struct TemperatureLimit {
    QString pressure;
    double flow = 0;
};
// `upper`: the limit `pamax`, at most the curve's first (highest) pressure;
// else `pamin`, at least its last. A curve pressure equal to the limit is
// raised by 0.001 in the curve, as the flow search needs.
TemperatureLimit ClampTemperatureLimit(const QString& limit, PlotArray50& curve, bool upper);
// Applies both limits to the candidate (its `pamax`, `pamin` and curve);
// nothing for a limit that is empty.
struct TemperatureLimits {
    std::optional<double> qmax, qmin;
};
TemperatureLimits ApplyTemperatureLimits(VAZ_fans& fan);
// The warning is shown when both limits exist and the working flow lies
// outside the flows between them (both included).
bool OutsideTemperatureRange(double m3hC, const TemperatureLimits& limits);

// The recommended range of an EC unit: the curve pressure at `graphmin`
// and `graphmax`, none when either is empty.
struct RecommendedRange {
    double qmin = 0, qmax = 0, pmin = 0, pmax = 0;
};
std::optional<RecommendedRange> RecommendedRangeOf(TECM_fans& fan);

// Where a working point and its text go.
struct WorkingPoint {
    QPoint centre;
    QString text;
    QPoint textAt;
    bool alignRight = false;
};
std::vector<WorkingPoint> WorkingPoints(const FullChartScale& s, double m3hA, double paTot, double padispo);

// The texts the chart needs from the translations and settings.
struct ChartTexts {
    QString warning;  // outside the motor-temperature limits
};

// Draws the chart of an EC or AC candidate on an image of `size`; the
// candidate's curve and limits are corrected as the drawing needs.
QImage DrawEcPerformanceChart(TECM_fans& fan, QSize size, bool ls);
QImage DrawAcPerformanceChart(VAZ_fans& fan, QSize size, bool ls, const ChartTexts& texts);

}  // namespace fanunits
