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

// Where the system curve meets the fan curve: for each system segment in
// order the first fan segment whose line crosses it inside both segments
// (half-open: start included, end excluded), a crossing on a later system
// segment replacing an earlier one. Scanning the system segments from the
// end and stopping at the first one with a crossing gives the same answer;
// fan segments whose flows do not overlap the system segment's cannot hold
// a crossing inside both and are skipped.
std::optional<float> FindCrossing(const PlotArray50& sys, const PlotArray50& fan)
{
    for (int o = kCurvePoints - 2; o >= 0; --o) {
        const float s0x = num::AsSingle(sys[o].x), s0y = num::AsSingle(sys[o].y);
        const float s1x = num::AsSingle(sys[o + 1].x), s1y = num::AsSingle(sys[o + 1].y);
        for (int f = 0; f + 1 < kCurvePoints; ++f) {
            const float f0x = num::AsSingle(fan[f].x);
            const float f1x = num::AsSingle(fan[f + 1].x);
            if (f1x <= s0x || f0x >= s1x)
                continue;
            const float x = IntersectionDroites(s0x, s0y, s1x, s1y, f0x, num::AsSingle(fan[f].y), f1x,
                                                num::AsSingle(fan[f + 1].y));
            if (s0x <= x && x < s1x && f0x <= x && x < f1x)
                return x;
        }
    }
    return std::nullopt;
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
