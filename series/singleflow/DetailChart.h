// The chart of a single-flow fan in its detail window: the full-speed
// pressure curve on a grid, the system curve and guide lines through the
// working point, the point markers, a dynamic-pressure scale of the outlet,
// and for AC fans three stacked bands (current, power, speed), the two
// motor-temperature limits with their system parabolas and a warning when
// the working point lies outside them; for EC fans the recommended flow
// range shaded under the curve and the operating range dotted. The
// geometry is plain functions; the picture is drawn from it.
#pragma once

#include "fanunits/Candidates.h"
#include "series/singleflow/ChartSurface.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace singleflow {

// The chart's scale: margin M (40 on screen), marker unit d = W / 110 on
// screen (W / 150 on paper), at most 8 flow and 15 pressure divisions
// (fewer when fewer steps cover the range); the flow axis in display units
// (m³/h, or l/s with f = 3.6).
struct DetailScale {
    int W = 0, H = 0;
    int M = 40;
    int d = 0;
    int plotW = 0, plotH = 0;
    int NX = 8, NY = 15;
    double stepX = 1, stepY = 1;
    double Xmax = 8, Ymax = 15;  // NX · stepX, NY · stepY
    float f = 1;
    int X(double flowM3h) const;
    int Y(double pressure) const;
    // The grid line of division i (rounded).
    int GridX(int i) const;
    int GridY(int i) const;
};
// From the resampled fan curve: every point with a positive flow or
// pressure raises a limit to 1.1 times itself when it exceeds the limit
// already raised.
DetailScale DetailScaleOf(const PlotArray50& curve, QSize size, float f, int margin = 40, int dDivisor = 110);

// The three bands of the AC chart, bottom up: current (the remaining
// divisions), power and speed (NY div 3 each).
enum BandIndex { kCurrentBand, kPowerBand, kSpeedBand };
struct BandPlace {
    int divisions = 0;
    double base = 0;      // the band's lower edge
    double height = 0;
    double labelTop = 0;  // where its value labels start
};
std::array<BandPlace, 3> BandPlaces(const DetailScale& s);

// A band's value scale: head room of 15 % of the span above and below,
// the step for the band's divisions, the lower value on a whole step.
struct BandScale {
    double min = 0, max = 0, step = 1, span = 1;
    int decimals = 0;  // one decimal when the band's maximum is below 8
};
BandScale BandScaleOf(const PlotArray50& curve, int divisions);
int BandY(const BandPlace& place, const BandScale& scale, double value);

// The flow of a motor-temperature limit on the fan curve: the last point's
// flow for a pressure of 0, else the first segment that falls through the
// pressure; none when the curve never reaches it.
std::optional<double> LimitFlow(const PlotArray50& curve, double pressure);
// The working flow at or beyond the lower-pressure limit P1, or at or
// below the higher-pressure limit P2.
bool OutsideTemperatureLimits(double m3hC, std::optional<double> flowP1, std::optional<double> flowP2);

// The curve's pressure at a flow, linearly between the resampled points
// (a segment that starts at the flow is moved up by 0.001; the last segment
// that holds the flow wins); none outside the curve.
std::optional<double> CurvePressureAt(PlotArray50 curve, double flowM3h);

// The outlet's dynamic-pressure scale: the outlet area (m², doubled for
// "DP"/"DF" names, tripled for "DM"), the dynamic pressure at the flow
// axis' end, its step and the flows of the ticks 1 .. N − 1.
double OutletArea(const QString& nom, const QString& sectH, const QString& sectL);
struct DynamicScale {
    double pd = 0, step = 1;
    int N = 10;
    std::vector<double> tickFlows;  // m³/h
};
DynamicScale DynamicScaleOf(double area, const DetailScale& s);

// The labels of the two marked points: A and the point the fan runs at
// (`second`: "C" for AC fans, "B" for EC fans), placed by the sign of the
// available pressure.
struct PointLabel {
    QString text;
    QPoint at;
    bool alignRight = false;
};
std::vector<PointLabel> PointLabels(QPoint a, QPoint other, int d, double padispo, const QString& second);

// How the chart looks where it is drawn: on screen in the window's dark
// grey on a grey background with thin lines, Tahoma and "Tm=" labels at the
// temperature limits; on paper (`paper`) black on white with the heavier
// pens of print, Arial, a frame, the standard's title, "P1"/"P2" at the
// limits, the EC ranges as plain lines and the band markers also without a
// duty point.
struct ChartLook {
    bool paper = false;
    int margin = 40;
    int dDivisor = 110;
    QString title;  // paper: the line in the top-left corner
    static ChartLook Screen() { return {}; }
    // `gridUnit`: the page's horizontal grid unit (the margin is 15 of them).
    static ChartLook Paper(float gridUnit, const QString& title);
};

struct DetailChartOptions {
    bool noDutyPoint = true;
    bool accessC = false;  // test number and code id in the corner
    float f = 1;
    QString flowUnit;
    QString warning;  // outside the motor-temperature limits
    QString speedUnit = QStringLiteral("rpm");  // the speed band's unit, in the user's language
};
struct DetailChart {
    QImage image;
    bool temperatureLabels = false;  // a "Tm=" label is shown: the help button too
};
// Draws the chart of a candidate on `g` in a box of `size`; true when a
// "Tm=" label was drawn. A fan that has a duty point but no working point
// there gets nothing.
bool DrawAcChart(ChartSurface& g, const fanunits::VAZ_fans& fan, QSize size, const DetailChartOptions& o,
                 const ChartLook& look);
void DrawEcChart(ChartSurface& g, const fanunits::TECM_fans& fan, QSize size, const DetailChartOptions& o,
                 const ChartLook& look);
DetailChart DrawAcDetailChart(const fanunits::VAZ_fans& fan, QSize size, const DetailChartOptions& o);
DetailChart DrawEcDetailChart(const fanunits::TECM_fans& fan, QSize size, const DetailChartOptions& o);

}  // namespace singleflow
