// Properties of moist air as the coil simulation computes them: polynomial
// fits in the temperature T (°C; absolute temperature T + 273.16) at the air
// pressure p (Pa). Humidity ratios x in kg of water per kg of dry air,
// relative humidity φ as a fraction 0..1.
#pragma once

namespace coilab {

// Humidity ratio that stands for a vapour pressure above the air pressure.
inline constexpr double kImpossibleHumidityRatio = 1000;

// Specific heat of dry air and of water vapour, J/(kg K).
double DryAirSpecificHeat(double t);
double VapourSpecificHeat(double t);

// Saturation pressure of water vapour, Pa: over ice at and below 0 °C, over
// water above.
double SaturationPressure(double t);

// Humidity ratio of air at relative humidity phi whose saturation pressure
// is `saturationPressure` (Pa), at the air pressure p (Pa);
// kImpossibleHumidityRatio when the vapour pressure would exceed p.
double HumidityRatio(double phi, double saturationPressure, double p);

// Humidity ratio of saturated air at t.
double SaturationHumidityRatio(double t, double p);

// Density of moist air, kg of moist air per m3.
double MoistAirDensity(double t, double x, double p);

// Enthalpy of moist air, J per kg of dry air (0 for dry air at 0 °C).
double MoistAirEnthalpy(double t, double x);

// Thermal conductivity W/(m K) and dynamic viscosity Pa s of air.
double AirConductivity(double t);
double AirViscosity(double t);

// Relative humidity of air with humidity ratio x at t (may exceed 1 for a
// supersaturated state).
double RelativeHumidity(double x, double t, double p);

}  // namespace coilab
