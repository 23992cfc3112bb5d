// The result record of a coil calculation: one field per result key of the
// calculation entries (the name in the comment), in the units the product
// programs read. The simulation and the rating drivers write into it; a
// field a step does not write keeps the value it had.
//
// Two results change their unit with the mode:
//   fluidFlowRate      modes 1, 2: water or brine volume flow, m3/s
//                      modes 3, 4: refrigerant mass flow, kg/s
//   fluidMassFlowRate  modes 1, 2: kg/s (density x volume flow)
//                      modes 3, 4: kg/h (fluidFlowRate x 3600)
#pragma once

#include <string>

namespace coilab {

struct CoilResults {
    double airFlowRate = 0;           // _AIRFLOWRATE, air volume flow at the inlet state, m3/s
    double airVelocity = 0;           // _AIRVELOCITY, face velocity, m/s
    double airInletTemperature = 0;   // _AIRINLETTEMPERATURE, °C
    double airInletHumidity = 0;      // _AIRINLETHUMIDITY, relative humidity 0..1
    double airOutletTemperature = 0;  // _AIROUTLETTEMPERATURE, °C
    double airOutletHumidity = 0;     // _AIROUTLETHUMIDITY, relative humidity 0..1
    double airPressureDrop = 0;       // _AIRPRESSUREDROP, Pa
    double shf = 0;                   // _SHF, sensible heat factor (1 for a dry coil)
    double condensedWater = 0;        // _CONDENSEDWATER, kg/s
    double fluidInletTemperature = 0; // _FLUIDINLETTEMPERATURE, °C (modes 1, 2)
    double fluidOutletTemperature = 0;// _FLUIDOUTLETTEMPERATURE, °C (modes 1, 2)
    double fluidSuperheating = 0;     // _FLUIDSUPERHEATING: temperature of the superheated vapour, °C (modes 3, 4)
    double fluidSubcooling = 0;       // _FLUIDSUBCOOLING: temperature of the subcooled liquid, °C (modes 3, 4)
    double tEvaporationOrCondensation = 0; // _TEVAPORATIONORCONDENSATION, °C (0 in modes 1, 2)
    double fluidFlowRate = 0;         // _FLUIDFLOWRATE: m3/s in modes 1, 2; kg/s in modes 3, 4
    double fluidVelocity = 0;         // _FLUIDVELOCITY, water or brine in the tubes, m/s (modes 1, 2)
    double fluidPressureDrop = 0;     // _FLUIDPRESSUREDROP, tubes and headers, Pa
    double nominalCapacity = 0;       // _NOMINALCAPACITY, sensible + latent duty without freezing heat, W
    double maxCapacity = 0;           // _MAXCAPACITY, W (the calculation sequence and the design fill it)
    double length = 0;                // _LENGTH, finned length, m
    double height = 0;                // _HEIGHT, coil height, m
    double nRows = 0;                 // _NROWS
    double nCircuits = 0;             // _NCIRCUITS
    double primarySurface = 0;        // _PRIMARYSURFACE, inner (fluid-side) surface, m2
    double secondarySurface = 0;      // _SECONDARYSURFACE, outer (air-side) surface, m2
    double volume = 0;                // _VOLUME, fluid-side volume, litres
    double weight = 0;                // _WEIGHT, kg
    double airPressure = 0;           // _AIRPRESSURE, Pa (the calculation sequence fills it)
    double headerPressureDrop = 0;    // _HEADERPRESSUREDROP, Pa
    double airMassFlowRate = 0;       // _AIRMASSFLOWRATE, dry air, kg/s
    double fluidMassFlowRate = 0;     // _FLUIDMASSFLOWRATE: kg/s in modes 1, 2; kg/h in modes 3, 4
    double inletWaterOnAir = 0;       // _INLETWATERONAIR, humidity ratio, kg/kg
    double outletWaterOnAir = 0;      // _OUTLETWATERONAIR, humidity ratio, kg/kg
    double reynoldsNumber = 0;        // _REYNOLDSNUMBER, tube side (mode 3 liquid, mode 4 vapour)
    double inletVaporFraction = 0;    // _INLETVAPORFRACTION, after the expansion (mode 4)
    double fluidSpecificHeat = 0;     // _FLUIDSPECIFICHEAT, J/(kg K) (modes 1, 2)
    double fluidSpecificWeight = 0;   // _FLUIDSPECIFICWEIGHT, density, kg/m3 (modes 1, 2)
    double fluidViscosity = 0;        // _FLUIDVISCOSITY, dynamic, Pa s (modes 1, 2)
    double fluidConductivity = 0;     // _FLUIDCONDUCTIVITY, W/(m K) (modes 1, 2)

    // Header size text: the water header's size name ("1 1/4"), or the
    // vapour and liquid header diameters in mm ("22/16") of a refrigerant
    // coil. The coil code appends it.
    std::string headerText;

    // Values of the last simulation that are no result key, for the callers
    // that check or report the heat transfer itself.
    double overallCoefficient = 0;         // W/(m2 K), referred to the outer surface
    double meanTemperatureDifference = 0;  // K (modes 1, 2, 4)
    double requiredSurface = 0;            // outer surface the duty needs, safety factor included, m2
};

}  // namespace coilab
