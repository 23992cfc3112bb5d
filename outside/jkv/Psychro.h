// Moist-air properties per kg of dry air. Temperatures in degC, pressures
// in Pa, humidity ratios in kg/kg, enthalpies in kJ/kg of dry air.
#pragma once

namespace jkv {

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
