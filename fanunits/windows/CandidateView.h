// What one result panel of a selection window shows of its candidate: the
// unit name on the header button, the rows of the values pane, the two
// hidden identifiers and the mini chart (curves, duty lines, working
// points). Built from a candidate record without widgets, so the windows
// only copy it onto their controls.
#pragma once

#include "fanunits/Candidates.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace fanunits {

// Rows of a values pane, top to bottom.
enum PaneRow {
    kRowFlow,
    kRowPressure,
    kRowCasingDrop,
    kRowSpeed,
    kRowVoltage,
    kRowPower,
    kRowCurrent,
    kRowMotorEfficiency,  // AC: static efficiency of the fan
    kRowTotalEfficiency,
    kRowFanId,            // hidden: the fan code id
    kPaneRows
};

// The mini chart of a candidate.
struct ChartView {
    PlotArray50 fan{};     // full-speed fan curve, m³/h and Pa
    PlotArray50 system{};  // system curve through the duty point
    std::optional<std::pair<double, double>> band;  // the fan's flow band, m³/h
    bool fanCurveUnderBand = true;  // EC: the fan curve is drawn once more before the band
    double flowA = 0;      // duty flow, m³/h
    double paTot = 0;      // total pressure at the duty point, Pa
    double padispo = 0;    // full-speed pressure at the duty flow minus paTot
    QString test;          // the fan's test number
    bool ls = false;       // flows shown in l/s
    bool thousands = false;  // flow axis labelled in thousands
    bool operator==(const ChartView&) const = default;
};

// The single-flow program's mini chart: the axes leave 10 % of room above
// the fan curve (at most 8 flow and 15 pressure divisions), the red lines
// mark the duty point, two working points carry their letters, and under
// the pressure chart an AC fan shows bands of current, power input and
// speed, an EC fan its recommended flow range in yellow.
struct BandCurve {
    PlotArray50 curve{};  // value against flow (m³/h)
    QString unit;         // "A", "W", "Rpm"
    bool operator==(const BandCurve&) const = default;
};

struct SingleFlowChart {
    PlotArray50 fan{}, system{};
    bool duty = false;  // a duty point: system curve and working points
    std::optional<double> flowLine, pressureLine;  // red lines, m³/h and Pa
    QPointF first, second;  // A and C (AC) or A and B (EC), m³/h and Pa
    QString firstName = "A", secondName = "C";
    double padispo = 0;
    std::optional<std::pair<double, double>> range;  // recommended flows, m³/h
    std::vector<BandCurve> bands;  // bottom up: current, power, speed
    QString corner;                // test number (with the code id for class C)
    float flowFactor = 1;          // 3.6 when flows are shown in l/s
    // Equal charts draw the same picture (points compared exactly).
    bool operator==(const SingleFlowChart& other) const;
};

struct CandidateView {
    bool visible = false;
    // The values pane is shown with the button (the single-flow windows
    // hide it without a duty point).
    bool showPane = true;
    QString button;  // unit name
    std::array<QString, kPaneRows> captions, values;
    QString test, id;
    ChartView chart;
    std::optional<SingleFlowChart> single;  // drawn instead of `chart`
};

// Translation of a key in the user's language.
using TextOf = std::function<QString(const QString& key)>;


CandidateView ViewEcCandidate(const TECM_fans& r, bool ls, const TextOf& txt);
CandidateView ViewAcCandidate(const VAZ_fans& r, bool ls, const TextOf& txt);
// A panel without a candidate (beyond the end of the list).
CandidateView NoCandidate();

// ---- The chart ----

// The scales of a chart of `size`: 25 pixels of margin, 8 divisions at most
// on each axis, the largest flow and pressure of the fan curve plus 2 %.
struct ChartScale {
    int W = 0, H = 0, nx = 8, ny = 8;
    double stepX = 1, stepY = 1;  // in display units (flow / divisor, Pa)
    float sx = 0, sy = 0;         // pixels per display unit
    double divisor = 1;           // 3.6 in l/s, else 1
    int X(double flowM3h) const;  // truncated
    int Y(double pressure) const;
};
ChartScale ScaleOf(const ChartView& chart, QSize size);

// A working point as drawn: its marker centre and its text.
struct ChartMarker {
    QPoint centre;
    QString text;   // "(A)", "(B)", "(A=B)"
    QPoint textAt;
    bool alignRight = false;
};
std::vector<ChartMarker> Markers(const ChartView& chart, QSize size);

// The chart drawn on an image of `size`; a hidden panel's image is only
// cleared to the panel colour.
QImage DrawMiniChart(const ChartView& chart, QSize size, bool visible);

// ---- The single-flow chart (pure geometry) ----

// The axis step for a range in at most n divisions, leaving n as it is
// (a range of 0: step 1 and n = 10).
double AxisStepOnly(int& n, double range);

struct SingleFlowScale {
    int W = 0, H = 0, D = 0;    // picture size; D = H / 100
    int nx = 8, ny = 15;        // divisions
    double stepX = 1, stepY = 1;  // display units (flow / factor, Pa)
    double Xs = 0, Ys = 0;      // full scales
    float flowFactor = 1;
    int X(double flowM3h) const;  // truncated
    int Y(double pressure) const;
};
SingleFlowScale ScaleOf(const SingleFlowChart& chart, QSize size);

// One band under the pressure chart: its place in pixels and its scale.
struct BandAxis {
    int divisions = 0;
    int top = 0, bottom = 0;  // pixels
    double lowest = 0, step = 1, full = 1;
    int decimals = 0;         // of the labels: 1 when the band's top is below 8
};
// The heights of the three bands (current, power, speed) for N pressure
// divisions over a plot of height `plotHeight` whose bottom is at `bottom`:
// the two upper bands N / 3 divisions each, the current band the rest.
std::array<BandAxis, 3> BandPlaces(int N, int plotHeight, int bottom);
// The value scale of a band curve over `divisions` divisions.
void ScaleBand(BandAxis& band, const PlotArray50& curve);

// The two working points as drawn: markers and letters.
std::vector<ChartMarker> Markers(const SingleFlowChart& chart, const SingleFlowScale& s);

QImage DrawSingleFlowChart(const SingleFlowChart& chart, QSize size);

// The fonts the two charts write with (axes, markers, corner text).
std::vector<QFont> ChartFonts();

// Colours of the chart.
inline constexpr QRgb kPanelColour = 0xFFF0F0F0;
inline constexpr QRgb kBandColour = 0xFFFFFF00;

}  // namespace fanunits
