// Moist air at the unit's inlets: the saturation pressure of water vapour
// and what sensible heating does to the relative humidity. Temperatures in
// °C, pressures in Pa, relative humidities in %.
#pragma once

namespace units {

// Saturation pressure of water vapour at t: over ice below 0 °C, over
// water from 0 °C on (the Hyland-Wexler formulae of the ASHRAE Handbook,
// -100 to 200 °C). The exchanger library computes with the same formulae,
// so a humidity computed here means to it what it means here.
double SaturationPressure(double t);

// The relative humidity of air at t0 and rh0 after heating to t1 (an
// electric heater adds no water: the humidity ratio, and with it the vapour
// pressure, stays). Cooling below the dew point would condense: the result
// is at most 100.
double HeatedRelativeHumidity(double t0, double rh0, double t1);

}  // namespace units
