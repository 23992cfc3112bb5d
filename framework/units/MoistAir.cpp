#include "framework/units/MoistAir.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace units {

namespace {

// ln(pws) = c[0]/T + c[1] + c[2]·T + c[3]·T² + c[4]·T³ + c[5]·T⁴ + c[6]·ln(T),
// T in K, pws in Pa.
using Coefficients = std::array<double, 7>;
constexpr Coefficients kOverIce = {-5.6745359e3, 6.3925247,     -9.677843e-3, 6.2215701e-7,
                                   2.0747825e-9, -9.484024e-13, 4.1635019};
constexpr Coefficients kOverWater = {-5.8002206e3, 1.3914993, -4.8640239e-2, 4.1764768e-5,
                                     -1.4452093e-8, 0.0,      6.5459673};

double LogPressure(const Coefficients& c, double T)
{
    // The polynomial part by Horner's rule, from T⁴ down to T.
    double poly = 0;
    for (int i = 5; i >= 2; --i)
        poly = (poly + c[static_cast<size_t>(i)]) * T;
    return c[0] / T + c[1] + poly + c[6] * std::log(T);
}

}  // namespace

double SaturationPressure(double t)
{
    return std::exp(LogPressure(t < 0 ? kOverIce : kOverWater, t + 273.15));
}

double HeatedRelativeHumidity(double t0, double rh0, double t1)
{
    return std::min(100.0, rh0 * SaturationPressure(t0) / SaturationPressure(t1));
}

}  // namespace units
