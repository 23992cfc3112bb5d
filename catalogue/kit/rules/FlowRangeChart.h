// The flow-range chart of the catalogue programs' start windows: one bar per
// model from the smallest to the largest flow its supply-side fans cover,
// with a red mark at the recommended maximum flow, between two flow axes
// (the user's unit on top, the other one below).
//
// This is the chart's arithmetic, free of widgets: the scale, the spacers
// and the marker of a row, the axis captions, the flow under the pointer and
// the bar's hint. Flows are m³/h in single precision, as the fan table holds
// them; pixels are whole numbers rounded with halves to the even neighbour.
#pragma once

#include <QString>

namespace catalogue {

// The flow limits of one model: smallest curve minimum, largest curve
// maximum and largest recommended limit of its supply-side fans (m³/h).
// A model without rows reads 0 for all three.
struct ModelFlows {
    float gmin = 0;
    float gmax = 0;
    float lim = 0;
};

// Pixel layout of one model row: left spacer, bar and right spacer fill the
// chart's width; the marker's left edge is relative to the bar.
struct RowLayout {
    int leftSpacer = 0;
    int rightSpacer = 0;
    int bar = 0;
    int marker = 0;
};

// Captions of one axis row: unit in the middle, " 0" left, maximum right.
struct AxisCaptions {
    QString left, unit, right;
};

class FlowScale {
public:
    // `width` pixels for 1.05 × gmax (the overall maximum of the series).
    // With no overall maximum (an empty model table, or no fan rows) there
    // is no scale: Valid() is false and every row is empty.
    FlowScale(int width, float overallMax);

    bool Valid() const { return pixelsPerFlow_ > 0; }
    int Width() const { return width_; }
    float OverallMax() const { return overallMax_; }
    // Pixels per m³/h (single precision, as the chart computes it).
    float PixelsPerFlow() const { return pixelsPerFlow_; }
    // The end of the scale: 1.05 × the overall maximum.
    float ScaleEnd() const { return scaleEnd_; }

    RowLayout Row(const ModelFlows& model) const;

    // Top and bottom axis captions: the user's unit on top (l/s when
    // `inLs`), the other one below; the axis maximum is the overall maximum
    // (the scale itself ends 5 % further).
    AxisCaptions TopAxis(bool inLs) const;
    AxisCaptions BottomAxis(bool inLs) const;

    // The flow under the pointer at `x` pixels inside a bar `barWidth`
    // pixels wide: the model's minimum at the bar's first two pixels, its
    // maximum from its last pixel on, the scaled position in between (the
    // rules apply in this order, so the maximum wins on a narrow bar).
    float FlowAt(int x, int barWidth, const ModelFlows& model, int leftSpacer) const;

private:
    int width_;
    float overallMax_;
    float scaleEnd_;
    float pixelsPerFlow_;
};

// A flow as the chart writes it in the given unit: the whole number of
// m³/h, or of l/s (the flow divided by the single-precision 3.6, the
// quotient kept in double as the windows compute it), halves to even.
QString FlowFigure(float m3h, bool inLs);
// The two unit captions that show a flow: "<q> l/s" and "<q> m³/h", the
// user's unit first.
struct FlowReading {
    QString top, bottom;
};
FlowReading ReadFlow(float m3h, bool inLs);
// The hint of a bar: "<min> - <max>  l/s" (the unit text itself begins with
// a blank, so two blanks stand before it).
QString BarHint(const ModelFlows& model, bool inLs, int blanksBeforeUnit = 2);

// The size part of a model code as the chart names its row and captions its
// bar: the code from its first digit on ("OVWT08" "08", "OVZH02e" "02e").
QString RowSuffix(const QString& modelCode);

}  // namespace catalogue
