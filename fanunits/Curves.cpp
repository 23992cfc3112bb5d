#include "fanunits/Curves.h"

#include "framework/numbers/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace fanunits {

using detail::Between;
using detail::FirstAtOrBeyond;

bool FlowsRise(std::span<const PlotPoint> curve)
{
    for (std::size_t k = 0; k + 1 < curve.size(); ++k)
        if (!(curve[k].x <= curve[k + 1].x))
            return false;
    return true;
}

namespace {

// A point is moved when its own segment is visited, after it closed the
// segment before as that segment's end: each segment's start reads as
// moved and its end as it was. So the value does not depend on the moves,
// which can follow it.
//
// A moved start lies beyond v, so its segment never holds v while v + 0,001
// is more than v: on a rising curve only the segment whose start lies
// below v and whose end does not can hold it, and FirstAtOrBeyond finds it.
//
// Written out where it is called (eight look-ups a candidate), on points of
// a size known there or not.
template <class Points>
[[gnu::always_inline]] inline double ValueAt(Points curve, double v, bool* moves, bool rising,
                                             const double* scale = nullptr)
{
    const std::size_t n = curve.size();
    if (n >= 2 && v + 0.001 > v && rising) {
        const std::size_t k = FirstAtOrBeyond(curve, v, scale);
        if (moves)
            *moves = k + 1 < n && curve[k].x == v;
        if (k == 0 || k == n)
            return 0;
        return Between(curve[k - 1], curve[k - 1].x, curve[k], v);
    }
    double result = 0;
    bool moved = false;
    for (std::size_t s = 0; s + 1 < n; ++s) {
        double ax = curve[s].x;
        if (ax == v) {
            ax += 0.001;
            moved = true;
        }
        if (ax <= v && v <= curve[s + 1].x)
            result = Between(curve[s], ax, curve[s + 1], v);
    }
    if (moves)
        *moves = moved;
    return result;
}

}  // namespace

double InterpValue(std::span<const PlotPoint> curve, double v, bool* moves, bool rising)
{
    return ValueAt(curve, v, moves, rising);
}

double InterpValue(std::span<const PlotPoint> curve, double v, bool* moves)
{
    return InterpValue(curve, v, moves, FlowsRise(curve));
}

namespace {
void MovePointsAt(std::span<PlotPoint> curve, double v)
{
    for (std::size_t s = 0; s + 1 < curve.size(); ++s)
        if (curve[s].x == v)
            curve[s].x += 0.001;
}
}  // namespace

double Interp(std::span<PlotPoint> curve, double v)
{
    bool moves = false;
    const double result = InterpValue(curve, v, &moves);
    if (moves)
        MovePointsAt(curve, v);
    return result;
}

double detail::InterpShared(CurvePoints& curve, double v)
{
    bool moves = false;
    const double scale = curve.FlowScale();
    const double result = ValueAt(std::span<const PlotPoint, kCurvePoints>(std::as_const(curve).get()), v, &moves,
                                  curve.KnownRising(), &scale);
    if (moves)
        MovePointsAt(curve.edit(), v);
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
namespace {
// How far from the heights of the segment (xa, ya)-(xb, yb) a crossing
// IntersectionDroites finds inside it can lie: the rounding of the slope,
// the offset and the quotient in single precision stays below a few units
// of 2^-24 of the heights and of slope·x, and this takes 2^-20 of their sum.
// NaN or infinite where a coordinate is, or the segment is vertical.
double CrossingSlack(float xa, float ya, float xb, float yb)
{
    const double slope = (static_cast<double>(yb) - ya) / (static_cast<double>(xb) - xa);
    return 1e-6 * (std::abs(ya) + std::abs(yb) + std::abs(slope) * (std::abs(xa) + std::abs(xb)));
}
}  // namespace

SingleCurve ToSingle(const PlotArray50& curve)
{
    SingleCurve single;
    for (int f = 0; f < kCurvePoints; ++f) {
        single.x[f] = num::AsSingle(curve[f].x);
        single.y[f] = num::AsSingle(curve[f].y);
        single.rising = single.rising && (f == 0 || single.x[f - 1] <= single.x[f]);
    }
    // From the last segment back: the highest top of the segments from f
    // on; a NaN (a NaN coordinate) stays.
    double above = -std::numeric_limits<double>::infinity();
    single.above[kCurvePoints - 1] = above;
    for (int f = kCurvePoints - 2; f >= 0; --f) {
        const float ya = single.y[f], yb = single.y[f + 1];
        const double top = std::max(ya, yb) + CrossingSlack(single.x[f], ya, single.x[f + 1], yb);
        if (std::isnan(top) || top > above)
            above = std::isnan(above) ? above : top;
        single.above[f] = above;
    }
    return single;
}

std::optional<float> FindCrossing(const PlotArray50& sys, const PlotArray50& fan)
{
    return FindCrossing(sys, ToSingle(fan));
}

namespace {
// The first fan segment whose end lies beyond x (0 when none does, 49 when
// every point lies at or before x), on a rising fan curve: the last point
// from the second on at or before x, else the first (what bisection finds).
// A resampled curve's flows are evenly spaced: the place x takes among them
// is worked out and stepped to that point.
[[gnu::always_inline]] inline int FirstSegmentEndingBeyond(const std::array<float, kCurvePoints>& fx, float x)
{
    constexpr int kLast = kCurvePoints - 1;
    const double at = (static_cast<double>(x) - fx[0]) / (static_cast<double>(fx[kLast]) - fx[0]) * kLast;
    int j = 0;
    if (at > 0)  // false for NaN
        j = at < kLast ? static_cast<int>(at) : kLast;
    while (j > 0 && fx[static_cast<std::size_t>(j)] > x)
        --j;
    while (j < kLast && fx[static_cast<std::size_t>(j + 1)] <= x)
        ++j;
    return j;
}

// FindCrossing on the system point `sysAt(o)` of o = 0..49, from segment
// `top` - 1 down: the segments from `top` on are known to hold no crossing.
template <class SysAt>
std::optional<float> CrossingOf(SysAt sysAt, const SingleCurve& fan, int top = kCurvePoints - 1)
{
    const std::array<float, kCurvePoints>& fx = fan.x;
    const std::array<float, kCurvePoints>& fy = fan.y;
    const bool rising = fan.rising;
    // The first fan segment whose end lies beyond the previous system
    // segment's start (on a rising fan curve), and that start.
    int start = 0;
    float startX = 0;
    bool started = false;
    // Each segment's end is the start of the one visited before it.
    float s0x = 0, s0y = 0;
    const PlotPoint last = sysAt(top);
    float s1x = num::AsSingle(last.x), s1y = num::AsSingle(last.y);
    for (int o = top - 1; o >= 0; --o, s1x = s0x, s1y = s0y) {
        const PlotPoint s0 = sysAt(o);
        s0x = num::AsSingle(s0.x);
        s0y = num::AsSingle(s0.y);
        // On a rising fan curve the segments overlapping this one follow
        // each other: start at the first whose end lies beyond s0x. Going
        // back along a rising system curve, that segment is found by
        // stepping back from the previous one; else it is searched for.
        int f = 0;
        if (rising) {
            if (started && s0x <= startX) {
                while (start > 0 && fx[static_cast<std::size_t>(start)] > s0x)
                    --start;
            } else {
                start = FirstSegmentEndingBeyond(fx, s0x);
            }
            started = true;
            startX = s0x;
            f = start;
        }
        // A system segment above every fan segment it could meet, by more
        // than the rounding of a crossing can bridge, holds no crossing.
        if (std::min(s0y, s1y) - CrossingSlack(s0x, s0y, s1x, s1y) > fan.above[static_cast<std::size_t>(f)])
            continue;
        for (; f + 1 < kCurvePoints; ++f) {
            const float f0x = fx[f], f1x = fx[f + 1];
            if (f0x >= s1x && rising)
                break;
            if (f1x <= s0x || f0x >= s1x)
                continue;
            const float x = IntersectionDroites(s0x, s0y, s1x, s1y, f0x, fy[f], f1x, fy[f + 1]);
            if (s0x <= x && x < s1x && f0x <= x && x < f1x)
                return x;
        }
    }
    return std::nullopt;
}
}  // namespace

std::optional<float> FindCrossing(const PlotArray50& sys, const SingleCurve& fan)
{
    return CrossingOf([&sys](int o) { return sys[static_cast<std::size_t>(o)]; }, fan);
}

namespace {
// The lowest system segment from which on, up to the last, every segment
// is certainly passed over by CrossingOf (49: none is known to be): most of
// a parabola lies far above a falling fan curve, and this finds where by
// bisection instead of visiting those segments one by one.
//
// On a rising fan curve with a parabola of positive, finite numbers, the
// single-precision points rise (every rounding step keeps the order), so
// going up the system curve its segments' lower ends rise, the fan segment
// CrossingOf starts at moves on and the height `above` it compares with
// does not rise. With `bound` above the slack of every segment, "lower end
// - bound > above" thus holds from some segment on, and where it holds
// CrossingOf's own test (with the segment's slack, which is smaller) passes
// the segment over. Below that segment CrossingOf starts afresh, finding
// the fan segment by search: the same one it steps back to. Near a guess
// of it when one is given (FirstHoldingNear), which is set to it.
int PassedOverFrom(const SystemParabola& sys, const SingleCurve& fan, int* near)
{
    constexpr int kNone = kCurvePoints - 1;
    if (!fan.rising || !(sys.first > 0) || !(sys.h > 0) || !(sys.qA > 0) || !(sys.pTot > 0))
        return kNone;
    const PlotPoint top = sys.Resampled(kCurvePoints - 1);
    const double xTop = num::AsSingle(top.x), yTop = num::AsSingle(top.y);
    // Neighbouring flows lie at least dx apart in single precision (h less
    // the rounding of both, generously).
    const double dx = sys.h - xTop * 0x1p-21;
    if (!std::isfinite(xTop) || !std::isfinite(yTop) || !std::isfinite(sys.h) || !(dx > 0.5 * sys.h))
        return kNone;
    // CrossingSlack of any segment: heights up to yTop, a slope up to
    // yTop / dx, flows up to xTop; a thousandth more for its rounding.
    const double bound = 1.001e-6 * (2 * yTop + yTop / dx * 2 * xTop);
    const auto passedOver = [&](int o) {
        const PlotPoint p = sys.Resampled(o);
        const int f = FirstSegmentEndingBeyond(fan.x, num::AsSingle(p.x));
        return static_cast<double>(num::AsSingle(p.y)) - bound > fan.above[static_cast<std::size_t>(f)];
    };
    if (!near)
        return FirstHolding(kNone, passedOver);
    *near = FirstHoldingNear(kNone, *near, passedOver);
    return *near;
}
}  // namespace

std::optional<float> FindCrossing(const SystemParabola& sys, const SingleCurve& fan, int* near)
{
    return CrossingOf([&sys](int o) { return sys.Resampled(o); }, fan, PassedOverFrom(sys, fan, near));
}

bool FitRawPoints(CurvePair& curve, int count)
{
    curve.count = count;
    curve.out.fill(PlotPoint{});
    if (count < 2)
        return false;
    PlotArray50 out{};
    try {
        SplineCurve(curve.in.edit(), count, out, kCurvePoints);
    } catch (const SplineError&) {
        return false;
    }
    curve.out = out;
    return true;
}

bool FitFanCurve(const TFandata& data, FanDataRow row, CurvePair& curve)
{
    return FitFanCurve(ReadFanNumbers(data), row, curve);
}

FanNumbers ReadFanNumbers(const TFandata& data)
{
    FanNumbers numbers;
    for (int row = kFlowRow; row <= kCurrentRow; ++row)
        for (int k = 0; k < kTablePoints; ++k) {
            const QString& text = data[row][k];
            FanNumbers::Cell& cell = numbers.cells[row][k];
            if (text.isEmpty())
                continue;
            cell.empty = false;
            const auto value = num::TryStrToFloat(text);
            cell.bad = !value;
            cell.value = value.value_or(0);
        }
    return numbers;
}

bool FitFanCurve(const FanNumbers& data, FanDataRow row, CurvePair& curve)
{
    PlotArray50 in{};
    int n = 0;
    for (; n < kTablePoints; ++n) {
        const FanNumbers::Cell& q = data.cells[kFlowRow][n];
        const FanNumbers::Cell& y = data.cells[row][n];
        if (q.empty || y.empty)
            break;
        if (q.bad || y.bad)
            break;  // a damaged point ends the usable run like an empty one
        in[n] = {q.value, y.value};
    }
    curve.in = in;
    return FitRawPoints(curve, n);
}

}  // namespace fanunits
