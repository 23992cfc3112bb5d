// Saturated-liquid and saturated-vapour properties of the refrigerants of the
// catalogue (Refrigerants.h), optionally mixed with a lubricating oil.
#pragma once

#include "fluids/RefrigerantSet.h"

#include <array>
#include <optional>

namespace coilab {

// The property set of a refrigerant (number 17 evaluates the set of 16);
// nullptr for a number outside 1..29.
const RefrigerantSet* FindRefrigerantSet(int number);

// Lubricating oils 1..4 (kinematic viscosities of 30, 44, 65 and 100 mm2/s
// at 40 °C).
inline constexpr int kOilCount = 4;

// Properties of an oil at T °C in the slots of the refrigerant record:
// 0 density, 1 specific heat, 2 conductivity, 3 viscosity, 5 vapour-side
// specific heat, 6 vapour-side conductivity, 7 vapour-side viscosity, 9
// surface tension; the other slots hold 0. nullopt for an oil outside 1..4.
std::optional<std::array<double, kRefrigerantSlots>> OilProperties(int oil, double temperature);

// The 14 slots and both Prandtl numbers of a refrigerant at the liquid
// temperature tL and the saturation (dew) temperature T, both °C.
// With a non-zero oil fraction w the liquid and vapour properties are mixed
// with the oil's (v = 1 - w): slots 0, 1, 2, 5, 6 become v s + w o; slots
// 3, 7 and 9 (v^2 s + w^2 o) / (v^2 + w^2); the vapour density, latent heat,
// enthalpies, slope and glide are kept. The Prandtl numbers are always those
// of the refrigerant without oil. No range check on the temperatures: each
// fit is evaluated wherever it is asked (RefrigerantSet::fitLow..fitHigh is
// the range it was made for). The dew latent heat is slot 8 corrected, for
// the blends, to the heat between the saturated liquid and the dew vapour
// of the saturated-property tables (the energy balance of the rating).
// nullopt for a refrigerant outside 1..29, and for an oil outside 1..4 with
// a non-zero fraction (there is no oil to mix).
std::optional<RefrigerantProperties> GetRefrigerantProperties(int number, double liquidTemperature,
                                                              double saturationTemperature, int oil,
                                                              double oilFraction);

// The glide in K at the saturation (dew) temperature T °C; 0 for a
// refrigerant without glide, nullopt outside 1..29.
std::optional<double> RefrigerantGlide(int number, double saturationTemperature);

}  // namespace coilab
