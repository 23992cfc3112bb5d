#include "framework/Spline.h"

#include "framework/numbers/Numbers.h"

#include <algorithm>

namespace {

const char* reasonText(SplineError::Reason reason)
{
    switch (reason) {
    case SplineError::Reason::TooFewPoints: return "Error2";
    case SplineError::Reason::TooManyPoints: return "Spline: more points than one fit takes";
    case SplineError::Reason::RepeatedX: return "Spline: two points share the same x";
    case SplineError::Reason::OutputTooSmall: return "Spline: the output curve is too short";
    }
    return "Spline";
}

constexpr std::array<double, 20> kAxisSteps = {0.1, 0.2, 0.3, 0.5, 1,    2,    3,    5,    10,   20,
                                               30,  50,  100, 200, 300, 500, 1000, 2000, 3000, 5000};

// The fitted spline: coefficients b, c, d of the interval starting at each
// point (arrays numbered from 1 as in the published method), and the
// interval index that SEVAL keeps between evaluations.
class Fit {
public:
    Fit(std::span<const PlotPoint> p, int n) : p_(p), n_(n) {}

    void Compute()
    {
        const int n = n_;
        if (n == 2) {
            b_[1] = b_[2] = (y(2) - y(1)) / (x(2) - x(1));
            c_[1] = c_[2] = d_[1] = d_[2] = 0;
            return;
        }
        // Tridiagonal system: d = interval widths, b = diagonal, c = right-hand side.
        const int nm1 = n - 1;
        d_[1] = x(2) - x(1);
        c_[2] = (y(2) - y(1)) / d_[1];
        for (int i = 2; i <= nm1; ++i) {
            d_[i] = x(i + 1) - x(i);
            b_[i] = 2.0 * (d_[i - 1] + d_[i]);
            c_[i + 1] = (y(i + 1) - y(i)) / d_[i];
            c_[i] = c_[i + 1] - c_[i];
        }
        // End conditions: third derivatives from the cubics through the four
        // end points (zero with three points).
        b_[1] = -d_[1];
        b_[n] = -d_[n - 1];
        c_[1] = 0;
        c_[n] = 0;
        if (n > 3) {
            c_[1] = c_[3] / (x(4) - x(2)) - c_[2] / (x(3) - x(1));
            c_[n] = c_[n - 1] / (x(n) - x(n - 2)) - c_[n - 2] / (x(n - 1) - x(n - 3));
            c_[1] = c_[1] * d_[1] * d_[1] / (x(4) - x(1));
            c_[n] = -c_[n] * d_[n - 1] * d_[n - 1] / (x(n) - x(n - 3));
        }
        // Forward elimination and back substitution.
        for (int i = 2; i <= n; ++i) {
            const double t = d_[i - 1] / b_[i - 1];
            b_[i] = b_[i] - t * d_[i - 1];
            c_[i] = c_[i] - t * c_[i - 1];
        }
        c_[n] = c_[n] / b_[n];
        for (int i = nm1; i >= 1; --i)
            c_[i] = (c_[i] - d_[i] * c_[i + 1]) / b_[i];
        // Polynomial coefficients of each interval.
        b_[n] = (y(n) - y(nm1)) / d_[nm1] + d_[nm1] * (c_[nm1] + 2.0 * c_[n]);
        for (int i = 1; i <= nm1; ++i) {
            b_[i] = (y(i + 1) - y(i)) / d_[i] - d_[i] * (c_[i + 1] + 2.0 * c_[i]);
            d_[i] = (c_[i + 1] - c_[i]) / d_[i];
            c_[i] = 3.0 * c_[i];
        }
        c_[n] = 3.0 * c_[n];
        d_[n] = d_[n - 1];
    }

    // SEVAL: the interval found last is tried first, so evenly spaced
    // evaluations search only when they leave it.
    double Value(double u)
    {
        int i = interval_;
        if (i >= n_)
            i = 1;
        if (u < x(i) || u > x(i + 1)) {
            i = 1;
            int j = n_ + 1;
            do {
                const int k = (i + j) / 2;
                if (u < x(k))
                    j = k;
                if (u >= x(k))
                    i = k;
            } while (j > i + 1);
        }
        interval_ = i;
        const double dx = u - x(i);
        return y(i) + dx * (b_[i] + dx * (c_[i] + dx * d_[i]));
    }

private:
    double x(int i) const { return p_[static_cast<std::size_t>(i - 1)].x; }
    double y(int i) const { return p_[static_cast<std::size_t>(i - 1)].y; }

    std::span<const PlotPoint> p_;
    int n_;
    int interval_ = 1;
    std::array<double, kMaxSplinePoints + 1> b_{}, c_{}, d_{};
};

}  // namespace

SplineError::SplineError(Reason reason) : std::runtime_error(reasonText(reason)), reason_(reason) {}

void SortPoints(std::span<PlotPoint> points, int n)
{
    n = std::min<int>(n, static_cast<int>(points.size()));
    bool swapped = true;
    while (swapped && n > 1) {
        swapped = false;
        for (int i = 0; i + 1 < n; ++i) {
            if (points[static_cast<std::size_t>(i)].x > points[static_cast<std::size_t>(i + 1)].x) {
                std::swap(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(i + 1)]);
                swapped = true;
            }
        }
    }
}

double AxisStep(int& n, double range)
{
    if (range == 0) {
        n = 10;
        return 1;
    }
    double step = kAxisSteps.back();
    for (double s : kAxisSteps) {
        if (range / s <= n) {
            step = s;
            break;
        }
    }
    n = static_cast<int>(num::Trunc(range / step));
    if (n * step < range)
        ++n;
    return step;
}

void SplineCurve(std::span<PlotPoint> input, int n, std::span<PlotPoint> output, int m)
{
    using R = SplineError::Reason;
    if (n < 1)
        throw SplineError(R::TooFewPoints);
    if (n > kMaxSplinePoints || n > static_cast<int>(input.size()))
        throw SplineError(R::TooManyPoints);
    SortPoints(input, n);
    const auto at = [](std::span<PlotPoint> s, int i) -> PlotPoint& { return s[static_cast<std::size_t>(i - 1)]; };
    const double x1 = at(input, 1).x;
    const double xn = at(input, n).x;

    if (x1 == xn) {
        if (static_cast<int>(output.size()) < std::max(n, m))
            throw SplineError(R::OutputTooSmall);
        for (int i = 1; i <= n; ++i)
            at(output, i) = at(input, i);
        for (int i = n + 1; i <= m; ++i)
            at(output, i) = at(input, n);
        return;
    }
    if (m < 2)
        throw SplineError(R::TooFewPoints);
    if (static_cast<int>(output.size()) < m)
        throw SplineError(R::OutputTooSmall);
    for (int i = 1; i < n; ++i) {
        if (at(input, i).x == at(input, i + 1).x)
            throw SplineError(R::RepeatedX);
    }

    Fit fit(input, n);
    fit.Compute();
    const double h = (xn - x1) / (m - 1);
    for (int i = 1; i <= m; ++i) {
        const double u = x1 + (i - 1) * h;
        at(output, i) = {u, fit.Value(u)};
    }
}
