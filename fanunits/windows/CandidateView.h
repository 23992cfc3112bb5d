// What one result panel of a selection window shows of its candidate: the
// unit name on the header button, the rows of the values pane, the two
// hidden identifiers and the mini chart (curves, duty lines, working
// points). Built from a candidate record without widgets, so the windows
// only copy it onto their controls.
#pragma once

#include "fanunits/Candidates.h"

#include <QImage>
#include <QPoint>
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
};

struct CandidateView {
    bool visible = false;
    QString button;  // unit name
    std::array<QString, kPaneRows> captions, values;
    QString test, id;
    ChartView chart;
};

// Translation of a key in the user's language.
using TextOf = std::function<QString(const QString& key)>;

// The voltage of the supply an EC fan's current was computed for: "230"
// for a single-phase 230 V motor, "3 x 400" for the three-phase ones.
QString EcSupplyVoltage(const TECM_fans& r);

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

// Colours of the chart.
inline constexpr QRgb kPanelColour = 0xFFF0F0F0;
inline constexpr QRgb kBandColour = 0xFFFFFF00;

}  // namespace fanunits
