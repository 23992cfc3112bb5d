// The fitted correlations of the refrigerant property sets: the forms a fit
// may take, one fit per property, a refrigerant's set of fits, and their
// evaluation into the 14 property slots.
//
// This file and RefrigerantSet.cpp stand alone (no other library code), so
// that the fitting tool (tools/refrigerant-fit) evaluates its fits with the
// very code the library runs.
#pragma once

#include <array>
#include <cstddef>

namespace coilab {

// Absolute temperature of the refrigerant forms: T + 273.16.
inline constexpr double kRefrigerantKelvinOffset = 273.16;

// The property slots. Temperatures in °C, everything else SI.
enum RefrigerantSlot : std::size_t {
    kLiquidDensity = 0,          // kg/m3
    kLiquidSpecificHeat = 1,     // J/(kg K)
    kLiquidConductivity = 2,     // W/(m K)
    kLiquidViscosity = 3,        // Pa s
    kVapourDensity = 4,          // kg/m3
    kVapourSpecificHeat = 5,     // J/(kg K)
    kVapourConductivity = 6,     // W/(m K)
    kVapourViscosity = 7,        // Pa s
    kLatentHeat = 8,             // J/kg
    kSurfaceTension = 9,         // N/m
    kSaturatedLiquidEnthalpy = 10, // J/kg, saturated liquid (at the bubble point)
    kLiquidEnthalpy = 11,        // J/kg, liquid at the liquid temperature
    kSaturationSlope = 12,       // Pa/K, dp/dT of the saturation (dew) curve
    kGlide = 13,                 // K, dew minus bubble temperature
    kRefrigerantSlots = 14
};

// Forms of a fit in its argument x (°C); Tk = x + 273.16. The value of the
// form is multiplied by the fit's scale (1000 for kJ, 1e-3 for mW, mPa s and
// mN/m, 1e-6 for µPa s).
enum class FitForm : unsigned char {
    Zero,                     // 0
    Polynomial,               // c0 + c1 x + ... + c10 x^10
    ExpPolynomial,            // exp(polynomial)
    SquareRoot,               // sqrt(polynomial)
    Rational,                 // (c0 + c1 x + c2 x^2) / (1 + c3 x + c4 x^2 + c5 x^3)
    ExpRational,              // exp(rational)
    ReducedTemperatureSeries, // c0 + c1 t^(1/9) + c2 t^(2/9) + c3 t^(1/3) + c4 t^(2/3), t = 1 - Tk / c5
    PowerLaw,                 // c0 (1 - Tk / c1)^c2
    KelvinViscosity,          // exp(c0 + c1 Tk + c2 Tk^2 + c3 / Tk)
};

inline constexpr std::size_t kFitCoefficients = 11;

struct Fit {
    FitForm form = FitForm::Zero;
    double scale = 1;
    std::array<double, kFitCoefficients> c{};
};

// The value of a fit at x; no range check: every form is evaluated wherever
// it is asked.
double Evaluate(const Fit& fit, double x);

// How a set turns its fits into slots.
// A: every slot in the saturation temperature T, slot 8 its own fit; the
//    glide (if any) shifts only the liquid enthalpy (slot 10 = hL(T - g),
//    the saturated liquid at the bubble temperature, as in every style).
// B, C, D: the glide g first; the liquid slots 0..3 and the liquid enthalpy
//    in the bubble temperature x = T - g, the vapour slots, surface tension
//    and slope in T; slot 8 = hV(T) - hL(x). C writes every fit as a plain
//    polynomial in SI units, D uses rational forms; both without a glide
//    evaluate like B.
enum class SetStyle : unsigned char { A, B, C, D };

struct RefrigerantSet {
    int number = 0;
    SetStyle style = SetStyle::A;
    double fitLow = 0;   // °C: the saturation temperatures the fits were made for
    double fitHigh = 0;
    // One fit per slot. Slot 8 holds the latent heat (style A) or the vapour
    // enthalpy hV (styles B, C, D); slot 11 has no fit of its own (it is the
    // slot-10 fit at the liquid temperature).
    std::array<Fit, kRefrigerantSlots> fits{};
};

struct RefrigerantProperties {
    std::array<double, kRefrigerantSlots> slot{};
    double liquidPrandtl = 0;
    double vapourPrandtl = 0;
    // J/kg: from the saturated liquid (slot 10) to the saturated vapour at
    // the dew temperature of the same pressure, the heat the energy balance
    // of an evaporator or a condenser carries. Slot 8 unless the set's latent
    // heat holds a reference value taken at another state (see
    // GetRefrigerantProperties).
    double dewLatentHeat = 0;
};

// specificHeat x viscosity / conductivity (no guard against a conductivity of 0).
double PrandtlNumber(double specificHeat, double viscosity, double conductivity);

// The 14 slots and both Prandtl numbers of a set at the liquid temperature
// tL and the saturation (dew) temperature T, without oil.
RefrigerantProperties EvaluateSet(const RefrigerantSet& set, double liquidTemperature,
                                  double saturationTemperature);

}  // namespace coilab
