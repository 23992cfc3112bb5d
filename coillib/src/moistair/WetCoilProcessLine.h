// Path of the air's humidity through a wet coil (cooling with water or brine,
// evaporator): sixteen points along the air path, the fluid running counter
// to the air; where the surface is colder than the air's dew point the air
// moves toward the saturated surface state, and moisture removed on surfaces
// below 0 °C counts as frost.
#pragma once

#include <array>
#include <optional>

namespace coilab {

struct WetCoilInputs {
    int mode = 2;        // 2 cooling with water or brine, 4 evaporator
    int pass = 0;        // 0: built-in fluid-side shares; 1: the shares below
    double airInletTemperature = 0;   // t1, °C
    double airOutletTemperature = 0;  // t2, °C
    double fluidAtAirInlet = 0;       // tA: mode 2 fluid leaving, mode 4 vapour leaving, °C
    double fluidAtAirOutlet = 0;      // tB: mode 2 fluid entering, mode 4 two-phase end temperature, °C
    double saturationTemperature = 0; // ts, mode 4 evaporation, °C
    double fluidSideShare = 0;        // ŝ: share of the air-to-fluid difference across the fluid side (pass 1)
    double superheatingShare = 0;     // the same for the superheating zone (mode 4, pass 1)
    double areaRatio = 0;             // βa, outer surface per inner surface
    double airPressure = 0;           // p, Pa
    double inletHumidityRatio = 0;    // x1, kg/kg
    double dehumidification = 1;      // kDh: share of the dehumidification that takes place (1 = full)
};

// One point of the air path.
struct WetCoilPoint {
    double airTemperature = 0;      // °C
    double fluidTemperature = 0;    // °C
    double surfaceTemperature = 0;  // °C
    double humidityIn = 0;          // kg/kg, air reaching the point
    double humidityOut = 0;         // kg/kg, air leaving the point
};

struct WetCoilResult {
    double frostRatio = 0;            // xf, kg of ice per kg of dry air
    double outletHumidityRatio = 0;   // x2, kg/kg
    double meanHumidityRatio = 0;     // xm, kg/kg at the mean air temperature
    std::optional<double> outletRelativeHumidity;  // pass 1 only, 0..1
    std::array<WetCoilPoint, 16> points{};
};

WetCoilResult WetCoilProcessLine(const WetCoilInputs& in);

}  // namespace coilab
