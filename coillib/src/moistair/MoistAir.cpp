#include "moistair/MoistAir.h"

#include "correlations/PhysicalConstants.h"

#include <cmath>

namespace coilab {

namespace {

// Ratio of the molar masses of dry air and water.
constexpr double kMolarRatio = kDryAirMolarMass / kWaterMolarMass;

}  // namespace

double DryAirSpecificHeat(double t)
{
    return 1000 * (1.006156 + 1.01051e-5 * t + 1.72963e-7 * t * t - 2.979734e-10 * t * t * t
                   + 5.240699e-13 * t * t * t * t);
}

double VapourSpecificHeat(double t)
{
    return 1000 * (1.836906 + 2.232598e-4 * t + 8.402695e-8 * t * t);
}

double SaturationPressure(double t)
{
    const double tk = t + kKelvinOffset;
    // Decimal logarithm and power by the natural ones, which take a third
    // of the time of pow (the searches compute this some ten times a trial);
    // they differ from log10 and pow in the last digit or two only.
    constexpr double kLn10 = 2.302585092994045684;
    const double y = 1 / tk - (7.9151 - 2.6726 * (std::log(tk) / kLn10)) * 0.001 - 0.8625e-6 * tk;
    const bool overIce = t <= 0;
    const double a = overIce ? 176915.4 : 9764.805;
    const double b = overIce ? -4320.414 : -3177;
    const double c = overIce ? 5.797855 : 4.170295;
    return 100000 * std::exp((a * y * y + b * y + c) * kLn10);
}

double HumidityRatio(double phi, double saturationPressure, double p)
{
    const double vapourPressure = phi * saturationPressure;
    if (p < vapourPressure)
        return kImpossibleHumidityRatio;
    return kWaterMolarMass * vapourPressure / kDryAirMolarMass / (p - vapourPressure);
}

double SaturationHumidityRatio(double t, double p)
{
    return HumidityRatio(1, SaturationPressure(t), p);
}

double MoistAirDensity(double t, double x, double p)
{
    return (kDryAirMolarMass * p / kUniversalGasConstant) / (t + kKelvinOffset) * (1 + x) / (x * kMolarRatio + 1);
}

double MoistAirEnthalpy(double t, double x)
{
    return DryAirSpecificHeat(t) * t + (VapourSpecificHeat(t) * t + kLatentHeatOfVaporisation) * x;
}

double AirConductivity(double t)
{
    return (24.53453 + 0.07546417 * t - 3.988317e-5 * t * t + 1.524342e-7 * t * t * t
            - 2.194301e-10 * t * t * t * t)
           / 1000;
}

double AirViscosity(double t)
{
    return (17.06044 + 0.04828736 * t - 4.018442e-5 * t * t + 8.69048e-8 * t * t * t
            - 1.265626e-10 * t * t * t * t)
           / 1e6;
}

double RelativeHumidity(double x, double t, double p)
{
    return p * x * kMolarRatio / ((x * kMolarRatio + 1) * SaturationPressure(t));
}

}  // namespace coilab
