#include "fanunits/Curves.h"

#include "framework/numbers/Numbers.h"

namespace fanunits {

double Interp(std::span<PlotPoint> curve, double v)
{
    double result = 0;
    for (std::size_t s = 0; s + 1 < curve.size(); ++s) {
        PlotPoint& a = curve[s];
        const PlotPoint& b = curve[s + 1];
        if (a.x == v)
            a.x += 0.001;
        if (a.x <= v && v <= b.x)
            result = a.y + (b.y - a.y) / ((b.x - a.x) / (v - a.x));
    }
    return result;
}

namespace {
struct Line {
    float slope;
    float offset;
};
bool LineThrough(float xa, float ya, float xb, float yb, Line& line)
{
    if (xa == xb)
        return false;
    line.slope = (yb - ya) / (xb - xa);
    line.offset = ya - line.slope * xa;
    return true;
}
}  // namespace

float IntersectionDroites(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    Line first{}, second{};
    if (!LineThrough(x1, y1, x2, y2, first) || !LineThrough(x3, y3, x4, y4, second))
        return kNoCrossing;
    if (first.slope == second.slope)
        return kNoCrossing;
    return (second.offset - first.offset) / (first.slope - second.slope);
}

bool FitRawPoints(CurvePair& curve, int count)
{
    curve.count = count;
    curve.out.fill(PlotPoint{});
    if (count < 2)
        return false;
    try {
        SplineCurve(curve.in, count, curve.out, kCurvePoints);
    } catch (const SplineError&) {
        curve.out.fill(PlotPoint{});
        return false;
    }
    return true;
}

bool FitFanCurve(const TFandata& data, FanDataRow row, CurvePair& curve)
{
    curve.in.fill(PlotPoint{});
    int n = 0;
    for (; n < kTablePoints; ++n) {
        const QString& q = data[kFlowRow][n];
        const QString& y = data[row][n];
        if (q.isEmpty() || y.isEmpty())
            break;
        const auto qv = num::TryStrToFloat(q);
        const auto yv = num::TryStrToFloat(y);
        if (!qv || !yv)
            break;  // a damaged point ends the usable run like an empty one
        curve.in[n] = {*qv, *yv};
    }
    return FitRawPoints(curve, n);
}

}  // namespace fanunits
