// Constants of the coil library's heat-transfer physics. The values are the
// library's own (absolute zero at -273.16 °C, pi to eleven decimals), so that
// every correlation and the simulation compute with the same numbers.
#pragma once

namespace coilab {

inline constexpr double kPi = 3.14159265359;
inline constexpr double kKelvinOffset = 273.16;          // °C to K in the simulation
inline constexpr double kGravity = 9.81;                  // m/s2
inline constexpr double kDryAirMolarMass = 28.96;         // kg/kmol
inline constexpr double kWaterMolarMass = 18.02;          // kg/kmol
inline constexpr double kUniversalGasConstant = 8314.41;  // J/(kmol K)
inline constexpr double kLatentHeatOfVaporisation = 2500500;  // J/kg, water at 0 °C
inline constexpr double kLatentHeatOfFusion = 333100;     // J/kg, ice

// Floor of log-mean and cross-flow terms that would be zero or negative.
inline constexpr double kTinyTerm = 1e-300;

}  // namespace coilab
