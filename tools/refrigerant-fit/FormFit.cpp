#include "FormFit.h"

#include "LeastSquares.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace refit {

using coilab::Fit;
using coilab::FitForm;

namespace {

enum class Transform { Identity, Log, Square };

Transform TransformOf(FitForm form)
{
    switch (form) {
    case FitForm::ExpPolynomial:
    case FitForm::ExpRational:
    case FitForm::KelvinViscosity:
        return Transform::Log;
    case FitForm::SquareRoot:
        return Transform::Square;
    default:
        return Transform::Identity;
    }
}

bool IsRational(FitForm form)
{
    return form == FitForm::Rational || form == FitForm::ExpRational;
}

double Transformed(Transform t, double v)
{
    switch (t) {
    case Transform::Log:
        return std::log(v);
    case Transform::Square:
        return v * v;
    default:
        return v;
    }
}

// The row of the linear problem at x, for the transformed target t.
std::vector<double> Basis(const FormRequest& r, double x, double t)
{
    const double tk = x + coilab::kRefrigerantKelvinOffset;
    std::vector<double> row;
    switch (r.form) {
    case FitForm::KelvinViscosity:
        return {1, tk, tk * tk, 1 / tk};
    case FitForm::ReducedTemperatureSeries: {
        const double tau = 1 - tk / r.tc;
        return {1, std::pow(tau, 1.0 / 9), std::pow(tau, 2.0 / 9), std::cbrt(tau), std::pow(tau, 2.0 / 3)};
    }
    default:
        break;
    }
    double p = 1;
    for (int k = 0; k <= r.degree; ++k, p *= x)
        row.push_back(p);
    if (IsRational(r.form)) {
        p = x;
        for (int k = 1; k <= r.denominator; ++k, p *= x)
            row.push_back(-t * p);
    }
    return row;
}

Fit MakeFit(const FormRequest& r, const std::vector<double>& beta)
{
    Fit fit;
    fit.form = r.form;
    fit.scale = r.scale;
    if (IsRational(r.form)) {
        for (int k = 0; k <= r.degree; ++k)
            fit.c[k] = beta[k];
        for (int k = 1; k <= r.denominator; ++k)
            fit.c[2 + k] = beta[r.degree + k];
        return fit;
    }
    for (std::size_t k = 0; k < beta.size(); ++k)
        fit.c[k] = beta[k];
    if (r.form == FitForm::ReducedTemperatureSeries)
        fit.c[5] = r.tc;
    return fit;
}

double Denominator(const Fit& fit, double x)
{
    return 1 + x * (fit.c[3] + x * (fit.c[4] + x * fit.c[5]));
}

bool HasPole(const Fit& fit, double low, double high)
{
    const double first = Denominator(fit, low);
    for (double x = low; x <= high + 1e-9; x += 0.05) {
        const double d = Denominator(fit, x);
        if (d * first <= 0 || std::abs(d) < 1e-6)
            return true;
    }
    return false;
}

}  // namespace

double Deviation(ErrorKind kind, double value, double expected)
{
    return kind == ErrorKind::Relative ? (value - expected) / expected : value - expected;
}

double WorstDeviation(const Fit& fit, ErrorKind kind, const std::vector<Point>& points)
{
    double worst = 0;
    for (const Point& p : points) {
        const double d = std::abs(Deviation(kind, coilab::Evaluate(fit, p.x), p.y));
        if (!(d <= worst))
            worst = std::isnan(d) ? std::numeric_limits<double>::infinity() : d;
    }
    return worst;
}

Fit FitPoints(const FormRequest& r)
{
    const Transform transform = TransformOf(r.form);
    const bool rational = IsRational(r.form);
    const std::size_t n = r.points.size();
    double low = r.points.at(0).x, high = low;
    std::vector<double> t(n), base(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p = r.points[i];
        low = std::min(low, p.x);
        high = std::max(high, p.x);
        t[i] = Transformed(transform, p.y / r.scale);
        // Weights that turn the residual of the linear problem into the
        // deviation asked for.
        if (r.error == ErrorKind::Absolute)
            base[i] = 1 / r.scale;
        else
            base[i] = transform == Transform::Log ? 1 : 1 / std::abs(t[i]);
    }
    std::optional<Equality> equality;
    if (r.anchor) {
        const double t0 = Transformed(transform, r.anchor->y / r.scale);
        equality = Equality{Basis(r, r.anchor->x, t0), t0};
    }

    const int iterations = 80;
    const int firstLawson = rational ? 12 : 0;
    std::vector<double> lawson(n, 1.0), denominator(n, 1.0);
    std::vector<std::vector<double>> a(n);
    for (std::size_t i = 0; i < n; ++i)
        a[i] = Basis(r, r.points[i].x, t[i]);

    Fit best;
    double bestWorst = std::numeric_limits<double>::infinity();
    for (int it = 0; it < iterations; ++it) {
        std::vector<double> w(n);
        for (std::size_t i = 0; i < n; ++i)
            w[i] = base[i] * lawson[i] / std::abs(denominator[i]);
        const Fit fit = MakeFit(r, SolveLeastSquares(a, t, w, equality));
        double worst = WorstDeviation(fit, r.error, r.points);
        if (rational && HasPole(fit, low, high))
            worst = std::numeric_limits<double>::infinity();
        if (worst < bestWorst) {
            bestWorst = worst;
            best = fit;
        }
        if (rational)
            for (std::size_t i = 0; i < n; ++i)
                denominator[i] = Denominator(fit, r.points[i].x);
        if (it >= firstLawson && std::isfinite(worst)) {
            double sum = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const double e = std::abs(Deviation(r.error, coilab::Evaluate(fit, r.points[i].x), r.points[i].y));
                lawson[i] *= e + 1e-12 * worst;
                sum += lawson[i];
            }
            for (double& l : lawson)
                l *= static_cast<double>(n) / sum;
        }
    }
    if (!std::isfinite(bestWorst))
        throw std::runtime_error("no usable fit");
    return best;
}

}  // namespace refit
