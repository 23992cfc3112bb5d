// The property sets are fitted to the saturated-property tables. Where an
// older list of reference values disagrees with those tables (the liquid
// viscosity and vapour density of R123, the liquid conductivity of R32, the
// pressure slope of R448A/R449A and R1234ze(E), the vapour density of 407F)
// the tables hold: those values were misprints or another fluid's, and a
// fit bent to them would be wrong over the whole range.
#include "fluids/RefrigerantProperties.h"

#include "core/Tables.h"
#include "fluids/RefrigerantCoefficients.h"

#include <cmath>

namespace coilab {

namespace {

// o0 = A0 + B0 T, o1 = (A1 + B1 T) 1000, o2 = A2 + B2 T,
// o3 = o0^(1/3) A3 exp(B3 o0 / Tk) / 1e6, o5 = (A5 + B5 T) 1000,
// o6 = A6 + B6 T, o7 = exp(A7 + B7 T + C T^2) / 1e6, o8 = (A8 + B8 T) / 1000.
struct Oil {
    double a0, b0, a1, b1, a2, b2, a3, b3, a8;
};

constexpr std::array<Oil, kOilCount> kOils{{
    {891.415, -0.648396, 1.762617, 0.003977498, 0.1327, -6.999989e-05, 0.1651, 3.5138, 30.09},
    {897.9116, -0.659475, 1.7501, 0.004019, 0.131933, -6.999989e-05, 0.1184, 3.7482, 30.69},
    {901.415, -0.648396, 1.743083, 0.004019501, 0.1313, -7.000007e-05, 0.066378, 4.079, 31.63},
    {905.8775, -0.627405, 1.741683, 0.004040501, 0.130733, -6.899991e-05, 0.030251, 4.488416, 33.0},
}};

// Coefficients common to the four oils.
constexpr double kA5 = 1.215419, kB5 = 0.004674838;
constexpr double kA6 = 0.01011539, kB6 = 6.923077e-05;
constexpr double kA7 = 1.935745, kB7 = 0.003294134, kC = -3.999452e-06;
constexpr double kB8 = -0.0825;

// The latent heat of a blend's set passes through its reference row at
// 0 °C, and several rows hold a latent heat taken at another state than the
// one between the saturated liquid and the dew vapour of one pressure: R407C
// 213.9 kJ/kg against 218.3 in the saturated-property tables (CoolProp 8),
// R454A 216.3 against 220.0, R404A 168 against 166.5. With the row's value
// the vapour enthalpy (slot 10 + slot 8) sits up to 4.4 kJ/kg off the
// liquid enthalpies, and an evaporator's or a condenser's refrigerant flow
// carried up to 3 % more or less than its capacity. The dew latent heat is
// slot 8 times c0 + c1 T + c2 T^2 (T the dew temperature, °C): the tables'
// latent heat over the set's, least squares over -30..60 °C, a constant
// for every fitted set (the fitting scaled the tables by one factor) and a
// quadratic for the given set of R455A, whose vapour enthalpy falls away
// from the tables' as it warms (1.1 % below them at -30 °C, 3.9 % at 60 °C).
struct DewLatentHeatFactor {
    int number;
    double c0, c1, c2;
};

constexpr std::array<DewLatentHeatFactor, 13> kDewLatentHeatFactors{{
    {8, 0.991495, 0, 0},
    {9, 1.02076, 0, 0},
    {10, 0.992518, 0, 0},
    {11, 1.00219, 0, 0},
    {16, 1.00629, 0, 0},
    {18, 0.999727, 0, 0},
    {21, 1.01474, 0.000164648, 3.43898e-06},
    {22, 1.00485, 0, 0},
    {24, 1.00195, 0, 0},
    {26, 1.00042, 0, 0},
    {27, 1.01706, 0, 0},
    {28, 1.00211, 0, 0},
    {29, 1.01419, 0, 0},
}};

double DewLatentHeatFactorAt(int number, double t)
{
    if (number == 17)
        number = 16;
    const DewLatentHeatFactor* f = FindRow(kDewLatentHeatFactors, &DewLatentHeatFactor::number, number);
    return f == nullptr ? 1.0 : f->c0 + t * (f->c1 + t * f->c2);
}

}  // namespace

const RefrigerantSet* FindRefrigerantSet(int number)
{
    if (number == 17)
        number = 16;
    return FindRow(kRefrigerantSets, &RefrigerantSet::number, number);
}

std::optional<std::array<double, kRefrigerantSlots>> OilProperties(int oil, double t)
{
    if (oil < 1 || oil > kOilCount)
        return std::nullopt;
    const Oil& c = kOils[static_cast<std::size_t>(oil - 1)];
    std::array<double, kRefrigerantSlots> o{};
    o[kLiquidDensity] = c.a0 + c.b0 * t;
    o[kLiquidSpecificHeat] = (c.a1 + c.b1 * t) * 1000;
    o[kLiquidConductivity] = c.a2 + c.b2 * t;
    o[kLiquidViscosity] = std::cbrt(o[kLiquidDensity]) * c.a3 *
                          std::exp(c.b3 * o[kLiquidDensity] / (t + kRefrigerantKelvinOffset)) / 1e6;
    o[kVapourSpecificHeat] = (kA5 + kB5 * t) * 1000;
    o[kVapourConductivity] = kA6 + kB6 * t;
    o[kVapourViscosity] = std::exp(kA7 + kB7 * t + kC * t * t) / 1e6;
    o[kSurfaceTension] = (c.a8 + kB8 * t) / 1000;
    return o;
}

std::optional<RefrigerantProperties> GetRefrigerantProperties(int number, double liquidTemperature,
                                                              double saturationTemperature, int oil,
                                                              double oilFraction)
{
    const RefrigerantSet* set = FindRefrigerantSet(number);
    if (set == nullptr)
        return std::nullopt;
    RefrigerantProperties p = EvaluateSet(*set, liquidTemperature, saturationTemperature);
    p.dewLatentHeat *= DewLatentHeatFactorAt(number, saturationTemperature);
    if (oilFraction == 0)
        return p;
    const auto o = OilProperties(oil, saturationTemperature);
    if (!o)
        return std::nullopt;
    const double w = oilFraction;
    const double v = 1 - w;
    for (std::size_t k : {kLiquidDensity, kLiquidSpecificHeat, kLiquidConductivity, kVapourSpecificHeat,
                          kVapourConductivity})
        p.slot[k] = v * p.slot[k] + w * (*o)[k];
    for (std::size_t k : {kLiquidViscosity, kVapourViscosity, kSurfaceTension})
        p.slot[k] = (v * v * p.slot[k] + w * w * (*o)[k]) / (v * v + w * w);
    return p;
}

std::optional<double> RefrigerantGlide(int number, double saturationTemperature)
{
    const RefrigerantSet* set = FindRefrigerantSet(number);
    if (set == nullptr)
        return std::nullopt;
    return Evaluate(set->fits[kGlide], saturationTemperature);
}

}  // namespace coilab
