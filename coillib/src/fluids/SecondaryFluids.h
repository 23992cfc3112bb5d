// Secondary fluids of water and brine coils: the fluid list, display names
// and thermophysical properties as closed-form correlations in the fluid
// temperature and the fluid's share or grade (a concentration in %, or a grade
// index for the ready-mixed brines).
#pragma once

#include <limits>
#include <string>

namespace coilab {

// Fluid indices.
enum SecondaryFluid : int {
    kWater = 1,
    kEthyleneGlycol = 2,
    kPropyleneGlycol = 3,
    kPekasol50 = 4,
    kPekasolL = 5,
    kGlykosol = 6,
    kTyfoxit = 7,       // grades 0..3
    kTyfoxitF = 8,      // grades 0..4
    kHycool = 9,        // grades 0..4
    kUserFluid = 10,    // properties given by the caller
    kEthanol = 11,      // concentration cut to a whole percentage
    kKilfrost = 12,
    kSecondaryFluidCount = 12
};

// Freezing point of a fluid without a freezing limit.
inline constexpr double kNoFreezingPoint = -300;

// Properties in SI units; freezing point in °C.
struct FluidProperties {
    double density = 0;        // kg/m3
    double specificHeat = 0;   // J/(kg K)
    double conductivity = 0;   // W/(m K)
    double viscosity = 0;      // Pa s (dynamic)
    double freezingPoint = 0;  // °C
    double prandtl = 0;
};

// Properties of the user-defined fluid (fluid 10).
struct UserFluid {
    double specificHeat = std::numeric_limits<double>::quiet_NaN();
    double density = std::numeric_limits<double>::quiet_NaN();
    double viscosity = std::numeric_limits<double>::quiet_NaN();
    double conductivity = std::numeric_limits<double>::quiet_NaN();
};

// Properties of a fluid at T °C. No range of temperature or concentration is
// enforced (the input rules guard the calculations). A value the fluid does
// not define is NaN: every property of a fluid outside 1..12 or of a grade
// outside its list (fluids 7, 8, 9: 0 <= grade < count, cut to a whole
// index), the viscosity of propylene glycol outside 10..60 %. Pekasol 50 has
// no freezing limit (kNoFreezingPoint), like the user-defined fluid.
FluidProperties GetFluidProperties(int fluid, double shareOrGrade, double temperature,
                                   const UserFluid& user = {});

// Display name: "Water", "Etylen Glycol  30%", "Tyfoxit F 40", "Other", ...;
// empty for a fluid outside 1..12 and for a grade of fluids 7, 8 and 9 that
// is not exactly one of its indices.
std::string FluidName(int fluid, double shareOrGrade);

// The name as a new library text; nullptr when no buffer can be allocated.
char* GetFluidName(int fluid, double shareOrGrade);

double CelsiusToKelvin(double t);
double KelvinToCelsius(double t);

}  // namespace coilab
