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

PassDifferences MeanTemperatureDifferences(double a, double b, double c, double e)
{
    PassDifferences dt{};
    const double inletDifference = a - c;
    const double p = (a - b) / inletDifference;
    const double q = (e - c) / inletDifference;

    // Counterflow.
    const double hotEnd = a - e;
    const double coldEnd = b - c;
    const bool balanced = EqualTemperatures(hotEnd, coldEnd);
    dt[0] = balanced ? hotEnd : (hotEnd - coldEnd) / std::log(hotEnd / coldEnd);
    const double ntuInverse = dt[0] / ((a - b) - (e - c));
    const double profileEnd = 1 - std::exp(-1 / ntuInverse);

    // One and two cross-flow passes.
    dt[1] = CrossFlowFactor(p, q) * inletDifference;
    const double y = EqualTemperatures(p, q)
                         ? 1 - (p / 2) / (p - 1)
                         : (std::sqrt((1 - q) / (1 - p)) - q / p) / (1 - q / p);
    const double t = std::max(1 - std::log(y) * q / p, kTinyTerm);
    dt[2] = (q / 2) / std::log(1 / t) * inletDifference;

    // k passes in counter-cross-flow: the pass boundaries follow the
    // counterflow profile (linear for balanced streams); every pass takes the
    // cross-flow factor of the first.
    for (int k = 3; k <= 12; ++k) {
        std::array<double, 13> hot{};
        std::array<double, 13> cold{};
        hot[0] = a;
        cold[0] = e;
        for (int s = 1; s <= k; ++s) {
            if (balanced) {
                hot[s] = a - s * (a - b) / k;
                cold[s] = e - s * (e - c) / k;
            } else {
                const double g = 1 - std::exp(-(static_cast<double>(s) / k) / ntuInverse);
                hot[s] = a - (a - b) * g / profileEnd;
                cold[s] = e - (e - c) * g / profileEnd;
            }
        }
        const double first = hot[0] - cold[1];
        const double theta = CrossFlowFactor((hot[0] - hot[1]) / first, (cold[0] - cold[1]) / first);
        double sum = 0;
        for (int s = 1; s <= k; ++s)
            sum += (hot[s - 1] - cold[s]) * theta;
        dt[k] = sum / k;
    }
    return dt;
}

std::optional<double> MeanTemperatureDifference(int mode, double a, double b, double c, double e,
                                                bool inLine, double effectiveRows, double tubesPerCircuit)
{
    if (mode != 1 && mode != 2)
        return std::nullopt;
    const PassDifferences dt = MeanTemperatureDifferences(a, b, c, e);
    const auto ratio = [&](int j) { return dt[j] / dt[0]; };
    const double nE = effectiveRows;
    const double mc = tubesPerCircuit;

    if (mode == 1) {
        const auto passes = [](double count) { return std::max(RoundHalfEven(count + 1e-6), 1); };
        const int k1 = passes(std::min(nE, 12.0));
        const int k2 = passes(std::min(nE / 2, 12.0));
        const int k4 = passes(std::min({mc, nE / 6, 12.0}));
        if (inLine && nE == mc)
            return dt[k1];
        return ratio(k4) < 1 ? dt[k2] : dt[k4];
    }
    const double n = std::max(std::min({mc, static_cast<double>(FloorToInt(nE / 2)), 12.0}), 1.0);
    const int j = std::max(FloorToInt(n / 3), 1);
    return ratio(j) > 1 ? dt[j] : dt[TruncToInt(n)];
}

}  // namespace coilab
