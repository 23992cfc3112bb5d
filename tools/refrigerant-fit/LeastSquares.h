// Weighted linear least squares by Householder QR, with at most one linear
// equality constraint (the fit passes exactly through one point).
#pragma once

#include <optional>
#include <vector>

namespace refit {

struct Equality {
    std::vector<double> c;  // c . beta = d
    double d = 0;
};

// beta minimising sum_i (w_i (A_i . beta - y_i))^2, subject to the equality
// when one is given. A is row-major, one row per point. Columns are scaled
// to unit length before the factorisation, so monomials of high degree and
// absolute temperatures stay well conditioned.
std::vector<double> SolveLeastSquares(const std::vector<std::vector<double>>& a, const std::vector<double>& y,
                                      const std::vector<double>& w, const std::optional<Equality>& equality);

}  // namespace refit
