/*
 * Converts a model's flow limits into the pixels of its chart row, and a pointer position back
 * into a flow. FlowScale fixes one pixels-per-flow factor when it is built, and Row and FlowAt
 * both use it, so the left spacer that Row returns is what FlowAt needs to undo the layout. The
 * axis captions, the readings and the bar hint write their flows through FlowFigure, so they round
 * alike.
 */
#include "catalogue/kit/rules/FlowRangeChart.h"

#include "framework/numbers/Numbers.h"

#include <algorithm>

namespace catalogue {

namespace {

constexpr float kScaleMargin = 1.05f;

int Pixels(float value) { return static_cast<int>(num::Round(value)); }

QString Whole(double value) { return num::IntToStr(num::Round(value)); }

}  // namespace

// A negative width counts as 0. An overall maximum that is not positive leaves the factor at 0,
// which avoids a division by zero and makes Valid() false.
FlowScale::FlowScale(int width, float overallMax)
    : width_(std::max(width, 0)),
      overallMax_(overallMax > 0 ? overallMax : 0),
      scaleEnd_(kScaleMargin * overallMax_),
      pixelsPerFlow_(scaleEnd_ > 0 ? static_cast<float>(width_) / scaleEnd_ : 0)
{
}

RowLayout FlowScale::Row(const ModelFlows& m) const
{
    RowLayout r;
    if (!Valid()) {
        // No scale: every row is an empty bar.
        r.rightSpacer = width_;
        return r;
    }
    r.leftSpacer = Pixels(m.gmin * pixelsPerFlow_);
    r.rightSpacer = Pixels((scaleEnd_ - m.gmax) * pixelsPerFlow_);
    // The bar takes what the rounded spacers leave, so the three fill the width without a gap.
    // With width 420 and overall maximum 1000 the scale ends at 1050 and the factor is 0.4: a
    // model from 200 to 800 gets spacers 80 and 100 and a bar of 240.
    r.bar = std::max(width_ - r.leftSpacer - r.rightSpacer, 0);
    r.marker = Pixels((m.lim - m.gmin) * pixelsPerFlow_);
    return r;
}

AxisCaptions FlowScale::TopAxis(bool inLs) const
{
    return {QStringLiteral(" 0"), num::FlowUnit(inLs), FlowFigure(overallMax_, inLs) + " "};
}

AxisCaptions FlowScale::BottomAxis(bool inLs) const { return TopAxis(!inLs); }

float FlowScale::FlowAt(int x, int barWidth, const ModelFlows& m, int leftSpacer) const
{
    float q = m.gmin;
    // Adding the left spacer turns the bar position into a chart position: x 120 with spacer 80
    // and factor 0.4 reads 500.
    if (x >= 2 && x < barWidth - 1 && Valid())
        q = static_cast<float>(x + leftSpacer) / pixelsPerFlow_;
    if (x > barWidth - 2)
        q = m.gmax;
    return q;
}

QString FlowFigure(float m3h, bool inLs)
{
    return inLs ? num::IntToStr(num::M3hToLs(m3h)) : Whole(m3h);
}

FlowReading ReadFlow(float m3h, bool inLs)
{
    const QString ls = FlowFigure(m3h, true) + " " + num::FlowUnit(true);
    const QString m3 = FlowFigure(m3h, false) + " " + num::FlowUnit(false);
    return inLs ? FlowReading{ls, m3} : FlowReading{m3, ls};
}

QString BarHint(const ModelFlows& m, bool inLs, int blanksBeforeUnit)
{
    return FlowFigure(m.gmin, inLs) + " - " + FlowFigure(m.gmax, inLs) + QString(blanksBeforeUnit, ' ') +
           num::FlowUnit(inLs);
}

QString RowSuffix(const QString& modelCode)
{
    for (qsizetype i = 0; i < modelCode.size(); ++i)
        if (modelCode[i].isDigit())
            return modelCode.mid(i);
    // A code without a digit is kept whole, so the row still has a name.
    return modelCode;
}

}  // namespace catalogue
