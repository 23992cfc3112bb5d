// The curve routines of every fan window and fan chart: sorting (x, y)
// points by x, a readable axis step for a chart, and the cubic spline of
// Forsythe, Malcolm and Moler (their SPLINE and SEVAL routines) fitted
// through a tabulated curve and resampled to evenly spaced points.
//
// Curves are fixed arrays of points (PlotArray: 100 points in the Plafo,
// Orvex ZH and Tovira programs, 50 in the modular, fan-unit and single-flow
// programs); a curve of k points occupies the first k entries and the rest
// is left as it was. Nothing here allocates or keeps state between calls.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

struct PlotPoint {
    double x = 0;
    double y = 0;
    bool operator==(const PlotPoint&) const = default;
};

template <std::size_t Rows>
using PlotArrayN = std::array<PlotPoint, Rows>;
using PlotArray = PlotArrayN<100>;
using PlotArray50 = PlotArrayN<50>;

// The most points one fit takes (the size of its coefficient arrays).
inline constexpr int kMaxSplinePoints = 100;

// A fit that cannot be made. what() is "Error2" for too few points (no input
// point, or fewer than two output points), the text the fan windows have
// always reported; the other reasons name themselves.
class SplineError : public std::runtime_error {
public:
    enum class Reason { TooFewPoints, TooManyPoints, RepeatedX, OutputTooSmall };
    explicit SplineError(Reason reason);
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

// Sorts the first n points by ascending x in place. Points with equal x keep
// their order; n <= 1 does nothing.
void SortPoints(std::span<PlotPoint> points, int n);

// Step of a chart axis that covers `range` in at most n divisions, from the
// series 0.1, 0.2, 0.3, 0.5, 1, 2, 3, 5, ... 5000 (5000 when even that needs
// more divisions). n comes back as the number of steps that cover the range.
// A range of 0 gives the step 1 and 10 divisions.
double AxisStep(int& n, double range);

// Fits the cubic spline through the first n points of `input` and writes m
// evenly spaced points of it, from the first to the last x of the data, into
// the first m entries of `output`. The input points are left sorted by x.
//
// When every x is the same (one point, or all at one x) the n input points
// are copied and followed by copies of the last one up to m points; there is
// nothing to fit. Two points give a straight line; three a parabola (the
// third derivative is zero in both end intervals); from four on, the third
// derivative at each end matches the cubic through the four end points.
//
// Throws SplineError, writing no output point: TooFewPoints for n < 1 or
// (with distinct x) m < 2; TooManyPoints for n > kMaxSplinePoints or n
// beyond the input; RepeatedX when two inner points share an x (the spline
// is undefined there); OutputTooSmall when `output` cannot hold the points.
void SplineCurve(std::span<PlotPoint> input, int n, std::span<PlotPoint> output, int m);
