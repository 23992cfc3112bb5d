#include "Psychro.h"

#include <algorithm>
#include <cmath>

namespace jkv {

namespace {

constexpr double kKelvin = 273.15;
constexpr double kRatio = 0.621945;  // molar mass of water / dry air
constexpr double kRDryAir = 287.055;  // J/(kg K)

}  // namespace

double SaturationPressure(double t)
{
    const double T = t + kKelvin;
    if (t < 0) {
        return std::exp(-5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T +
                        2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T));
    }
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                    1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

double HumidityRatio(double pw, double p)
{
    return kRatio * pw / (p - pw);
}

double SaturationHumidityRatio(double t, double p)
{
    return HumidityRatio(SaturationPressure(t), p);
}

double VapourPressure(double w, double p)
{
    return p * w / (kRatio + w);
}

double HumidityRatioFromRh(double t, double rh, double p)
{
    return HumidityRatio(rh / 100.0 * SaturationPressure(t), p);
}

double RelativeHumidity(double t, double w, double p)
{
    return std::min(100.0, 100.0 * VapourPressure(w, p) / SaturationPressure(t));
}

double Enthalpy(double t, double w)
{
    return 1.006 * t + w * (2501.0 + 1.86 * t);
}

double TemperatureFromEnthalpy(double h, double w)
{
    return (h - 2501.0 * w) / SpecificHeat(w);
}

double DewPoint(double w, double p)
{
    double lo = -100.0, hi = 100.0;
    const double pw = VapourPressure(w, p);
    if (pw <= SaturationPressure(lo))
        return lo;
    // The saturation pressure rises with temperature.
    return IncreasingRoot([&](double t) { return SaturationPressure(t) - pw; }, lo, hi);
}

double DryAirDensity(double t, double w, double p)
{
    return (p - VapourPressure(w, p)) / (kRDryAir * (t + kKelvin));
}

double SpecificHeat(double w)
{
    return 1.006 + 1.86 * w;
}

}  // namespace jkv
