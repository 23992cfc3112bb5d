// Moist-air properties per kg of dry air. Temperatures in degC, pressures
// in Pa, humidity ratios in kg/kg, enthalpies in kJ/kg of dry air.
#pragma once

#include <cmath>

namespace jkv {

// The root of an increasing function f on [lo, hi]: the Illinois variant of
// regula falsi, which keeps the root bracketed and converges superlinearly
// (a handful of evaluations where halving the interval takes sixty), with
// a halving step whenever the secant would leave the bracket. When f does
// not change sign on the interval the end nearer the root is returned
// (lo when f(lo) >= 0, hi when f(hi) < 0), as halving would. Stops when a
// step moves the estimate by less than `tolerance`.
template <typename F>
double IncreasingRoot(F f, double lo, double hi, double tolerance = 1e-11)
{
    double flo = f(lo);
    if (!(flo < 0))
        return lo;
    double fhi = f(hi);
    if (fhi < 0)
        return hi;
    double x = lo;
    int side = 0;
    for (int i = 0; i < 200; ++i) {
        const double previous = x;
        x = hi - fhi * (hi - lo) / (fhi - flo);
        if (!(x > lo && x < hi))
            x = 0.5 * (lo + hi);
        const double fx = f(x);
        if (fx == 0)
            return x;
        if (fx < 0) {
            lo = x;
            flo = fx;
            if (side < 0)
                fhi *= 0.5;
            side = -1;
        } else {
            hi = x;
            fhi = fx;
            if (side > 0)
                flo *= 0.5;
            side = 1;
        }
        if (std::fabs(x - previous) <= tolerance * (1 + std::fabs(x)) || hi - lo <= tolerance * (1 + std::fabs(x)))
            break;
    }
    return x;
}

// Saturation pressure of water vapour: over ice below 0 degC, over water
// from 0 degC on (Hyland-Wexler).
double SaturationPressure(double t);
// Humidity ratio of air whose vapour has the partial pressure pw.
double HumidityRatio(double pw, double p);
// Humidity ratio of saturated air at t.
double SaturationHumidityRatio(double t, double p);
// Partial pressure of the vapour of air with humidity ratio w.
double VapourPressure(double w, double p);
// Humidity ratio of air at t with relative humidity rh (%).
double HumidityRatioFromRh(double t, double rh, double p);
// Relative humidity (%) of air at t with humidity ratio w, at most 100.
double RelativeHumidity(double t, double w, double p);
double Enthalpy(double t, double w);
// Temperature of air with enthalpy h and humidity ratio w.
double TemperatureFromEnthalpy(double h, double w);
// Temperature at which air of humidity ratio w saturates (-100 for dry air).
double DewPoint(double w, double p);
// Dry-air density, kg/m3.
double DryAirDensity(double t, double w, double p);
// Specific heat of moist air per kg of dry air, kJ/(kg K).
double SpecificHeat(double w);

}  // namespace jkv
