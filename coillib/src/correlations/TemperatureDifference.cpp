#include "correlations/TemperatureDifference.h"

#include "core/Numbers.h"
#include "correlations/PhysicalConstants.h"

#include <algorithm>
#include <cmath>

namespace coilab {

namespace {

bool EqualTemperatures(double x, double y)
{
    return RoundToTenDecimals(x) == RoundToTenDecimals(y);
}

}  // namespace

double LogMeanDifference(double x, double y)
{
    if (EqualTemperatures(x, y))
        return x;
    if (x == 0 || y == 0 || (x < 0) != (y < 0))
        return kTinyTerm;
    const double mean = (x - y) / std::log(x / y);
    return std::isfinite(mean) ? mean : kTinyTerm;
}

double CrossFlowFactor(double p, double r)
{
    const double u = std::max(1 - (r / p) * std::log(1 / (1 - p)), kTinyTerm);
    return r / std::log(1 / u);
}

namespace {

// The mean temperature differences of one coil, each pass variant computed
// when asked (a rating needs two or three of the thirteen).
class PassVariants {
public:
    PassVariants(double a, double b, double c, double e) : a_(a), b_(b), c_(c), e_(e)
    {
        inletDifference_ = a - c;
        p_ = (a - b) / inletDifference_;
        q_ = (e - c) / inletDifference_;
        // Counterflow.
        const double hotEnd = a - e;
        const double coldEnd = b - c;
        balanced_ = EqualTemperatures(hotEnd, coldEnd);
        counterflow_ = balanced_ ? hotEnd : (hotEnd - coldEnd) / std::log(hotEnd / coldEnd);
        ntuInverse_ = counterflow_ / ((a - b) - (e - c));
        profileEnd_ = 1 - std::exp(-1 / ntuInverse_);
    }

    // Index 0 the counterflow value, 1 one cross-flow pass, 2 two passes,
    // 3..12 that many passes in counter-cross-flow. Each variant is computed
    // once (a rating compares one with the counterflow value, then takes it
    // or another).
    double Pass(int k) const
    {
        if (k < 0 || k > 12)
            return Compute(k);
        const auto i = static_cast<std::size_t>(k);
        if (!known_[i]) {
            known_[i] = true;
            values_[i] = Compute(k);
        }
        return values_[i];
    }

private:
    double Compute(int k) const
    {
        if (k == 0)
            return counterflow_;
        if (k == 1)
            return CrossFlowFactor(p_, q_) * inletDifference_;
        if (k == 2) {
            const double p = p_;
            const double q = q_;
            const double y = EqualTemperatures(p, q) ? 1 - (p / 2) / (p - 1)
                                                     : (std::sqrt((1 - q) / (1 - p)) - q / p) / (1 - q / p);
            const double t = std::max(1 - std::log(y) * q / p, kTinyTerm);
            return (q / 2) / std::log(1 / t) * inletDifference_;
        }
        // k passes in counter-cross-flow: the pass boundaries follow the
        // counterflow profile (linear for balanced streams); every pass
        // takes the cross-flow factor of the first.
        std::array<double, 13> hot{};
        std::array<double, 13> cold{};
        hot[0] = a_;
        cold[0] = e_;
        for (int s = 1; s <= k; ++s) {
            if (balanced_) {
                hot[s] = a_ - s * (a_ - b_) / k;
                cold[s] = e_ - s * (e_ - c_) / k;
            } else {
                const double g = 1 - std::exp(-(static_cast<double>(s) / k) / ntuInverse_);
                hot[s] = a_ - (a_ - b_) * g / profileEnd_;
                cold[s] = e_ - (e_ - c_) * g / profileEnd_;
            }
        }
        const double first = hot[0] - cold[1];
        const double theta = CrossFlowFactor((hot[0] - hot[1]) / first, (cold[0] - cold[1]) / first);
        double sum = 0;
        for (int s = 1; s <= k; ++s)
            sum += (hot[s - 1] - cold[s]) * theta;
        return sum / k;
    }

    double a_, b_, c_, e_;
    mutable std::array<bool, 13> known_{};
    mutable std::array<double, 13> values_{};
    double inletDifference_ = 0;
    double p_ = 0;
    double q_ = 0;
    bool balanced_ = false;
    double counterflow_ = 0;
    double ntuInverse_ = 0;
    double profileEnd_ = 0;
};

}  // namespace

PassDifferences MeanTemperatureDifferences(double a, double b, double c, double e)
{
    const PassVariants variants(a, b, c, e);
    PassDifferences dt{};
    for (int k = 0; k <= 12; ++k)
        dt[static_cast<std::size_t>(k)] = variants.Pass(k);
    return dt;
}

std::optional<double> MeanTemperatureDifference(int mode, double a, double b, double c, double e,
                                                bool inLine, double effectiveRows, double tubesPerCircuit)
{
    if (mode != 1 && mode != 2)
        return std::nullopt;
    const PassVariants dt(a, b, c, e);
    const auto ratio = [&](int j) { return dt.Pass(j) / dt.Pass(0); };
    const double nE = effectiveRows;
    const double mc = tubesPerCircuit;

    if (mode == 1) {
        const auto passes = [](double count) { return std::max(RoundHalfEven(count + 1e-6), 1); };
        const int k1 = passes(std::min(nE, 12.0));
        const int k2 = passes(std::min(nE / 2, 12.0));
        const int k4 = passes(std::min({mc, nE / 6, 12.0}));
        if (inLine && nE == mc)
            return dt.Pass(k1);
        return ratio(k4) < 1 ? dt.Pass(k2) : dt.Pass(k4);
    }
    const double n = std::max(std::min({mc, static_cast<double>(FloorToInt(nE / 2)), 12.0}), 1.0);
    const int j = std::max(FloorToInt(n / 3), 1);
    return ratio(j) > 1 ? dt.Pass(j) : dt.Pass(TruncToInt(n));
}

}  // namespace coilab
