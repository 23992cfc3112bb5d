#include "LeastSquares.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace refit {

namespace {

// Solves min |M x - b| for a tall m x n matrix (row-major) by Householder QR.
std::vector<double> SolveQr(std::vector<std::vector<double>> m, std::vector<double> b)
{
    const std::size_t rows = m.size();
    const std::size_t cols = rows ? m[0].size() : 0;
    if (rows < cols)
        throw std::runtime_error("fewer points than coefficients");
    for (std::size_t k = 0; k < cols; ++k) {
        double norm = 0;
        for (std::size_t i = k; i < rows; ++i)
            norm += m[i][k] * m[i][k];
        norm = std::sqrt(norm);
        if (norm == 0)
            throw std::runtime_error("rank-deficient fit");
        const double alpha = m[k][k] > 0 ? -norm : norm;
        std::vector<double> v(rows, 0.0);
        for (std::size_t i = k; i < rows; ++i)
            v[i] = m[i][k];
        v[k] -= alpha;
        double vv = 0;
        for (std::size_t i = k; i < rows; ++i)
            vv += v[i] * v[i];
        for (std::size_t j = k; j < cols; ++j) {
            double dot = 0;
            for (std::size_t i = k; i < rows; ++i)
                dot += v[i] * m[i][j];
            const double f = 2 * dot / vv;
            for (std::size_t i = k; i < rows; ++i)
                m[i][j] -= f * v[i];
        }
        double dot = 0;
        for (std::size_t i = k; i < rows; ++i)
            dot += v[i] * b[i];
        const double f = 2 * dot / vv;
        for (std::size_t i = k; i < rows; ++i)
            b[i] -= f * v[i];
    }
    std::vector<double> x(cols, 0.0);
    for (std::size_t k = cols; k-- > 0;) {
        double sum = b[k];
        for (std::size_t j = k + 1; j < cols; ++j)
            sum -= m[k][j] * x[j];
        x[k] = sum / m[k][k];
    }
    return x;
}

}  // namespace

std::vector<double> SolveLeastSquares(const std::vector<std::vector<double>>& a, const std::vector<double>& y,
                                      const std::vector<double>& w, const std::optional<Equality>& equality)
{
    const std::size_t rows = a.size();
    const std::size_t cols = a.at(0).size();

    // Weighted rows; with an equality, coefficient `pivot` is eliminated:
    // beta_p = (d - sum_{k != p} c_k beta_k) / c_p.
    std::vector<std::vector<double>> m(rows, std::vector<double>(cols));
    std::vector<double> b(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t j = 0; j < cols; ++j)
            m[i][j] = w[i] * a[i][j];
        b[i] = w[i] * y[i];
    }
    std::size_t pivot = cols;
    if (equality) {
        double best = 0;
        for (std::size_t j = 0; j < cols; ++j) {
            double norm = 0;
            for (std::size_t i = 0; i < rows; ++i)
                norm += m[i][j] * m[i][j];
            const double size = std::abs(equality->c[j]) * std::sqrt(norm);
            if (size > best) {
                best = size;
                pivot = j;
            }
        }
        if (pivot == cols)
            throw std::runtime_error("empty equality");
        const double cp = equality->c[pivot];
        for (std::size_t i = 0; i < rows; ++i) {
            const double mp = m[i][pivot];
            b[i] -= mp * equality->d / cp;
            for (std::size_t j = 0; j < cols; ++j)
                m[i][j] -= mp * equality->c[j] / cp;
            m[i][pivot] = 0;
        }
    }

    // Free columns, scaled to unit length.
    std::vector<std::size_t> free;
    for (std::size_t j = 0; j < cols; ++j)
        if (j != pivot)
            free.push_back(j);
    std::vector<double> scale(free.size(), 1.0);
    std::vector<std::vector<double>> reduced(rows, std::vector<double>(free.size()));
    for (std::size_t k = 0; k < free.size(); ++k) {
        double norm = 0;
        for (std::size_t i = 0; i < rows; ++i)
            norm += m[i][free[k]] * m[i][free[k]];
        scale[k] = norm > 0 ? std::sqrt(norm) : 1.0;
        for (std::size_t i = 0; i < rows; ++i)
            reduced[i][k] = m[i][free[k]] / scale[k];
    }
    const std::vector<double> x = SolveQr(reduced, b);

    std::vector<double> beta(cols, 0.0);
    for (std::size_t k = 0; k < free.size(); ++k)
        beta[free[k]] = x[k] / scale[k];
    if (equality) {
        double sum = equality->d;
        for (std::size_t j = 0; j < cols; ++j)
            if (j != pivot)
                sum -= equality->c[j] * beta[j];
        beta[pivot] = sum / equality->c[pivot];
    }
    return beta;
}

}  // namespace refit
