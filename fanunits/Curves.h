// Reading and crossing the curves of the fan-unit ratings.
#pragma once

#include "fanunits/Candidates.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>

namespace fanunits {

// Value of a curve at v, linear between neighbouring points. The result
// starts at 0 and each segment holding v replaces it, so the last one wins
// and a v outside the curve gives 0. A point whose x equals v exactly is
// first moved 0.001 further on, in the curve itself: the segment starting
// there then no longer holds v, and a v at the very first point gives 0.
double Interp(std::span<PlotPoint> curve, double v);

namespace detail {
// The value between a and b at v, the start's x being `ax`.
inline double Between(const PlotPoint& a, double ax, const PlotPoint& b, double v)
{
    return a.y + (b.y - a.y) / ((b.x - ax) / (v - ax));
}

// The first point whose x is at or beyond v on a curve whose x never falls
// (what bisection finds). A resampled curve's flows are evenly spaced: the
// place v takes among them is worked out and stepped to that point. The
// steps reach the one point whose x is at or beyond v after an x below it
// from any first place, so a curve's points per unit of flow worked out
// once (`scale`, when given) find the same point as the quotient. The
// first place is the point after the one the place falls on, where a flow
// between two points ends.
template <class Points>
[[gnu::always_inline]] inline std::size_t FirstAtOrBeyond(Points curve, double v, const double* scale)
{
    const std::size_t n = curve.size();
    const double at = scale ? (v - curve.front().x) * *scale
                            : (v - curve.front().x) / (curve.back().x - curve.front().x) * static_cast<double>(n - 1);
    std::size_t k = 0;
    if (at > 0)  // false for NaN
        k = at < static_cast<double>(n - 1) ? static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at)) + 1 : n;
    while (k > 0 && !(curve[k - 1].x < v))
        --k;
    while (k < n && curve[k].x < v)
        ++k;
    return k;
}

// Interp on shared points, every case.
double InterpShared(CurvePoints& curve, double v);

// Where Interp's short path reads v on `curve`: a curve known to rise whose
// points are made, at a flow that a move of 0.001 changes. The first point
// at or beyond v, with the points; none (null) where the path does not
// serve.
[[gnu::always_inline]] inline std::size_t RisingPlace(const CurvePoints& curve, double v, const PlotArray50*& points)
{
    double scale = 0;
    points = curve.RisingPoints(scale);
    if (!points || !(v + 0.001 > v)) {
        points = nullptr;
        return 0;
    }
    return FirstAtOrBeyond(std::span<const PlotPoint, kCurvePoints>(*points), v, &scale);
}

// Interp's short path, which reads the points and moves none: true, with
// the value, where it serves; false where Interp takes its path for every
// case.
[[gnu::always_inline]] inline bool RisingValue(const CurvePoints& curve, double v, double& value)
{
    const PlotArray50* points = nullptr;
    const std::size_t k = RisingPlace(curve, v, points);
    if (!points)
        return false;
    const PlotArray50& p = *points;
    if (k + 1 < kCurvePoints && p[k].x == v)
        return false;
    value = k == 0 || k == kCurvePoints ? 0 : Between(p[k - 1], p[k - 1].x, p[k], v);
    return true;
}
}  // namespace detail

// The same on shared points: the holder gets a copy of its own only when a
// point is really moved. Written out where it is called for the look-up a
// rating makes most (a curve known to rise, at a flow on none of its
// points): on such a curve only the segment whose start lies below v and
// whose end does not can hold v, and no point is moved.
inline double Interp(CurvePoints& curve, double v)
{
    double value = 0;
    if (detail::RisingValue(curve, v, value))
        return value;
    return detail::InterpShared(curve, v);
}

// Reads a curve held elsewhere (a fan's motor curve) as Interp reads a
// copy of it, without taking that copy, and so without counting one more
// holder of the points, while the look-ups take Interp's short path, which
// moves no point. The first look-up off that path takes the copy, which
// this and every later look-up read (and may move a point of) as Interp
// does. Reads nothing (false) without a curve.
class CurveReader {
public:
    explicit CurveReader(const CurvePoints* curve) : curve_(curve) {}
    explicit operator bool() const { return curve_ != nullptr; }
    double Interp(double v)
    {
        double value = 0;
        if (!own_ && detail::RisingValue(*curve_, v, value))
            return value;
        if (!own_)
            own_ = *curve_;
        return fanunits::Interp(*own_, v);
    }

private:
    const CurvePoints* curve_;
    std::optional<CurvePoints> own_;
};

// A flow placed among the points of a curve, for reading several curves at
// that flow: a fan's resampled curves are fitted on one run of flows, so
// the place found on one of them is where the flow lies on the others.
// Reading a curve at the place gives what Interp gives, and does what it
// does: the place serves where the curve is known to rise and its points
// around the place lie strictly on either side of the flow (then no point
// moves and only that segment can hold the flow); elsewhere the curve is
// read by Interp itself.
class FlowPlace {
public:
    // A flow not placed: read by Interp on every curve.
    explicit FlowPlace(double v = 0) : v_(v) {}
    FlowPlace(const CurvePoints& curve, double v);
    double flow() const { return v_; }
    double Interp(CurvePoints& curve) const;

private:
    double v_ = 0;
    std::size_t k_ = 0;  // the first point at or beyond v; 0: no place
};

inline FlowPlace::FlowPlace(const CurvePoints& curve, double v) : v_(v)
{
    const PlotArray50* points = nullptr;
    k_ = detail::RisingPlace(curve, v, points);
}

[[gnu::always_inline]] inline double FlowPlace::Interp(CurvePoints& curve) const
{
    double scale = 0;
    const PlotArray50* points = k_ > 0 && k_ < kCurvePoints ? curve.RisingPoints(scale) : nullptr;
    if (points) {
        const PlotPoint& a = (*points)[k_ - 1];
        const PlotPoint& b = (*points)[k_];
        if (a.x < v_ && v_ < b.x)
            return detail::Between(a, a.x, b, v_);
    }
    return fanunits::Interp(curve, v_);
}

// What Interp gives, without moving any point; `moves` (when given) tells
// whether Interp would move one.
double InterpValue(std::span<const PlotPoint> curve, double v, bool* moves = nullptr);
// The same on a curve whose FlowsRise is known (worked out once for many
// look-ups).
double InterpValue(std::span<const PlotPoint> curve, double v, bool* moves, bool rising);
// True when the flows never fall along the curve (NaN counts as falling).
bool FlowsRise(std::span<const PlotPoint> curve);

// The first of lo .. hi - 1 where `holds` holds, hi where it never does, by
// bisection: for a test that, once it holds, holds for every one after.
template <class Holds>
int FirstHoldingIn(int lo, int hi, Holds holds)
{
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (holds(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// The same over 0 .. n - 1.
template <class Holds>
int FirstHolding(int n, Holds holds)
{
    return FirstHoldingIn(0, n, holds);
}

// The same from a guess of it: stepping from `guess` (clamped to 0 .. n) to
// where `holds` starts to hold finds the one place bisection finds, with
// two tests when the guess is right.
template <class Holds>
int FirstHoldingFrom(int n, double guess, Holds holds)
{
    int i = 0;
    if (guess > 0)  // false for NaN
        i = guess < n ? static_cast<int>(guess) : n;
    while (i > 0 && holds(i - 1))
        --i;
    while (i < n && !holds(i))
        ++i;
    return i;
}

// The same near a guess of it: stepping out from the guess (clamped to
// 0 .. n - 1) by one, two, four.. places brackets the place, and bisection
// within the bracket finds it. Two tests when the guess is right, about
// twice bisection's when it is far off.
template <class Holds>
int FirstHoldingNear(int n, int guess, Holds holds)
{
    if (n <= 0)
        return 0;
    const int g = std::clamp(guess, 0, n - 1);
    // The place lies in lo .. hi: `holds` holds at hi (or hi is n) and not
    // just below lo (or lo is 0).
    int lo = 0, hi = n;
    if (holds(g)) {
        hi = g;
        for (int step = 1;; step *= 2) {
            const int probe = hi - step;
            if (probe < 0)
                break;
            if (!holds(probe)) {
                lo = probe + 1;
                break;
            }
            hi = probe;
        }
    } else {
        lo = g + 1;
        for (int step = 1;; step *= 2) {
            const int probe = lo + step - 1;
            if (probe >= n)
                break;
            if (holds(probe)) {
                hi = probe;
                break;
            }
            lo = probe + 1;
        }
    }
    return FirstHoldingIn(lo, hi, holds);
}

// The x where the line through (x1, y1), (x2, y2) meets the line through
// (x3, y3), (x4, y4), in single precision. Parallel lines and a vertical
// segment have no crossing: -99999, which lies inside no segment.
float IntersectionDroites(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
inline constexpr float kNoCrossing = -99999.0f;

// The flow where a resampled system curve meets a resampled fan curve, in
// single precision: for each system segment in order, the first fan
// segment whose line crosses it inside both segments (start included, end
// excluded); a crossing on a later system segment replaces an earlier one.
// Nothing when the curves do not meet.
std::optional<float> FindCrossing(const PlotArray50& sys, const PlotArray50& fan);

// A resampled fan curve in single precision, as FindCrossing reads it, and
// whether its flows never fall: made once per fan, not per crossing.
// `above[f]` lies above every height where a crossing with segments f..48
// can be found (NaN where the curve holds one): a system segment above it
// meets none of them, and FindCrossing passes over it.
struct SingleCurve {
    std::array<float, kCurvePoints> x{}, y{};
    bool rising = true;
    std::array<double, kCurvePoints> above = [] {
        std::array<double, kCurvePoints> a;
        a.fill(std::numeric_limits<double>::infinity());
        return a;
    }();
};
SingleCurve ToSingle(const PlotArray50& curve);
std::optional<float> FindCrossing(const PlotArray50& sys, const SingleCurve& fan);

// The system curve through a duty point, p = pTot·(q/qA)², resampled to
// the 50 flows first + i·h: each point by the same operations that write
// it, so a point worked out here equals the one the curve holds.
struct SystemParabola {
    double qA = 0, pTot = 0, first = 0, h = 0;
    PlotPoint At(double q) const
    {
        const double r = q / qA;
        return {q, pTot * r * r};
    }
    PlotPoint Resampled(int i) const { return At(first + static_cast<double>(i) * h); }
};
// The same crossing with the resampled system curve, working out only the
// points it visits. `near`, when given, is where the segments passed over
// began for the last curves crossed (the system curves of a run's fans lie
// alike): they are looked for from there, and `near` is set to where they
// begin for these curves.
std::optional<float> FindCrossing(const SystemParabola& sys, const SingleCurve& fan, int* near = nullptr);

// Fills `curve` with the leading usable points of one row of the fan data
// against flow and resamples them to 50 points. Returns false, leaving the
// resampled points zero, when fewer than two points are usable or the
// points cannot be fitted (two inner points at one flow).
bool FitFanCurve(const TFandata& data, FanDataRow row, CurvePair& curve);

// The fan data read as numbers, each cell once: nothing for an empty cell,
// `bad` set for a text that is no number.
struct FanNumbers {
    struct Cell {
        double value = 0;
        bool empty = true;
        bool bad = false;
    };
    std::array<std::array<Cell, kTablePoints>, 5> cells;
};
FanNumbers ReadFanNumbers(const TFandata& data);
// FitFanCurve on the cells read once.
bool FitFanCurve(const FanNumbers& data, FanDataRow row, CurvePair& curve);

// Fits `count` raw points already in `curve.in`; the same rules.
bool FitRawPoints(CurvePair& curve, int count);

}  // namespace fanunits
