// Coefficients fitted by tools/refrigerant-fit (RefrigerantCoefficients.cpp
// is its output; regenerate it rather than editing it).
#pragma once

#include "fluids/RefrigerantSet.h"

#include <array>

namespace coilab {

// Property sets of the refrigerants 1..29 except 17 (which evaluates the set
// of 16), in order of number.
extern const std::array<RefrigerantSet, 28> kRefrigerantSets;

// Saturation pressures in kPa at whole degrees: R717 (2) at -59..59 °C,
// R744 (3) at -55..29 °C, R290 (12) at -49..69 °C.
extern const std::array<double, 119> kR717SaturationSteps;
extern const std::array<double, 85> kR744SaturationSteps;
extern const std::array<double, 119> kR290SaturationSteps;

// Water below 100 °C: p = exp(c0 + c1 T + ... + c6 T^6) kPa.
extern const std::array<double, 7> kWaterColdSaturation;

// R123 (5), R600A (13), R1270 (14) and R452A (22), fitted to the dew
// pressure: p = c0 + c1 T + ... + c5 T^5 kPa.
extern const std::array<double, 6> kR123Saturation;
extern const std::array<double, 6> kR600aSaturation;
extern const std::array<double, 6> kR1270Saturation;
extern const std::array<double, 6> kR452ASaturation;

}  // namespace coilab
