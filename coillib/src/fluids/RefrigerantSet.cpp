#include "fluids/RefrigerantSet.h"

#include <cmath>

namespace coilab {

namespace {

double Polynomial(const std::array<double, kFitCoefficients>& c, double x)
{
    double sum = 0;
    for (std::size_t k = c.size(); k-- > 0;)
        sum = sum * x + c[k];
    return sum;
}

double Rational(const std::array<double, kFitCoefficients>& c, double x)
{
    return (c[0] + x * (c[1] + x * c[2])) / (1 + x * (c[3] + x * (c[4] + x * c[5])));
}

double FormValue(const Fit& fit, double x)
{
    const auto& c = fit.c;
    const double tk = x + kRefrigerantKelvinOffset;
    switch (fit.form) {
    case FitForm::Zero:
        return 0;
    case FitForm::Polynomial:
        return Polynomial(c, x);
    case FitForm::ExpPolynomial:
        return std::exp(Polynomial(c, x));
    case FitForm::SquareRoot:
        return std::sqrt(Polynomial(c, x));
    case FitForm::Rational:
        return Rational(c, x);
    case FitForm::ExpRational:
        return std::exp(Rational(c, x));
    case FitForm::ReducedTemperatureSeries: {
        const double t = 1 - tk / c[5];
        return c[0] + c[1] * std::pow(t, 1.0 / 9) + c[2] * std::pow(t, 2.0 / 9) + c[3] * std::cbrt(t) +
               c[4] * std::pow(t, 2.0 / 3);
    }
    case FitForm::PowerLaw:
        return c[0] * std::pow(1 - tk / c[1], c[2]);
    case FitForm::KelvinViscosity:
        return std::exp(c[0] + c[1] * tk + c[2] * tk * tk + c[3] / tk);
    }
    return 0;
}

}  // namespace

double Evaluate(const Fit& fit, double x)
{
    return fit.form == FitForm::Zero ? 0 : FormValue(fit, x) * fit.scale;
}

double PrandtlNumber(double specificHeat, double viscosity, double conductivity)
{
    return specificHeat * viscosity / conductivity;
}

RefrigerantProperties EvaluateSet(const RefrigerantSet& set, double liquidTemperature,
                                  double saturationTemperature)
{
    const double t = saturationTemperature;
    const auto& f = set.fits;
    RefrigerantProperties p;
    auto& s = p.slot;

    const double glide = Evaluate(f[kGlide], t);
    const bool shifted = set.style != SetStyle::A;
    const double x = shifted ? t - glide : t;

    for (std::size_t k : {kLiquidDensity, kLiquidSpecificHeat, kLiquidConductivity, kLiquidViscosity})
        s[k] = Evaluate(f[k], x);
    for (std::size_t k : {kVapourDensity, kVapourSpecificHeat, kVapourConductivity, kVapourViscosity,
                          kSurfaceTension, kSaturationSlope})
        s[k] = Evaluate(f[k], t);
    // The liquid enthalpy is a fit in the liquid's temperature: the
    // saturated liquid of a blend is at its bubble temperature T - g in
    // every style, so that slot 10 and slot 11 lie on one enthalpy scale.
    s[kSaturatedLiquidEnthalpy] = Evaluate(f[kSaturatedLiquidEnthalpy], t - glide);
    s[kLatentHeat] = shifted ? Evaluate(f[kLatentHeat], t) - s[kSaturatedLiquidEnthalpy]
                             : Evaluate(f[kLatentHeat], t);
    s[kLiquidEnthalpy] = Evaluate(f[kSaturatedLiquidEnthalpy], liquidTemperature);
    s[kGlide] = glide;
    p.dewLatentHeat = s[kLatentHeat];

    p.liquidPrandtl = PrandtlNumber(s[kLiquidSpecificHeat], s[kLiquidViscosity], s[kLiquidConductivity]);
    p.vapourPrandtl = PrandtlNumber(s[kVapourSpecificHeat], s[kVapourViscosity], s[kVapourConductivity]);
    return p;
}

}  // namespace coilab
