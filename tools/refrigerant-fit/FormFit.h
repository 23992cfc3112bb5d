// Fits one correlation form of the coil library's refrigerant sets to
// points, close to the minimax of the relative (or absolute) deviation.
#pragma once

#include "fluids/RefrigerantSet.h"

#include <optional>
#include <vector>

namespace refit {

enum class ErrorKind { Relative, Absolute };

struct Point {
    double x = 0;  // argument of the form, °C
    double y = 0;  // value in SI units (the fit's scale included)
};

struct FormRequest {
    coilab::FitForm form = coilab::FitForm::Polynomial;
    double scale = 1;
    int degree = 5;       // polynomial degree; numerator degree of a rational
    int denominator = 0;  // denominator degree of a rational (2 or 3)
    double tc = 0;        // critical temperature (K) of a reduced-temperature series
    ErrorKind error = ErrorKind::Relative;
    std::vector<Point> points;
    std::optional<Point> anchor;  // the fit passes through this point exactly
};

// value - expected, relative to expected or absolute.
double Deviation(ErrorKind kind, double value, double expected);

// The fit of the request's form with the smallest worst deviation found:
// weighted least squares in the form's linear parameters (the logarithm for
// exponential forms, the square for a square root, the linearised equation
// for a rational, refined by Sanathanan-Koerner iteration), then Lawson's
// reweighting toward the minimax fit. Rationals with a pole inside the
// points' range are rejected. Throws when no usable fit is found.
coilab::Fit FitPoints(const FormRequest& request);

// Worst |Deviation| of a fit over points.
double WorstDeviation(const coilab::Fit& fit, ErrorKind kind, const std::vector<Point>& points);

}  // namespace refit
