// The inputs of one coil calculation, as the calculation entries receive
// them (lengths in mm, air flow in m3/s, temperatures in °C, humidity as a
// fraction, altitude in m). The entries keep one working copy per call; the
// air preparation and the searches write back into it. The members stand in
// the order of the entries' arguments (rippleEdgeFins and airProperties
// where DLLv8 and later take them).
#pragma once

namespace coilab {

struct CoilInputs {
    int mode = 0;                 // 1 heating, 2 cooling (water or brine), 3 condenser, 4 evaporator
    int geometry = 0;
    int tubesType = 0;
    int finSpacing = 0;           // index; 21 takes freeFinSpacing
    double freeFinSpacing = 0;    // mm
    int finType = 0;
    int rippleEdgeFins = 0;
    int turboFins = 0;
    int fluid = 0;                // water/brine 1..12 (modes 1, 2), refrigerant 1..14 (modes 3, 4)
    double fluidSpecification = 0;// concentration in % or grade
    int headerValue1 = 0;
    int headerValue2 = 0;
    int circuitsType = 0;         // 1, 2, or 3 (circuits given in nCircuits)
    int notUsedTubes = 0;
    double maxAllowFluidPressureDrop = 0;
    double amsl = 0;              // m
    double foulingFactor = 0;
    double safetyFactor = 0;
    double airFlowRate = 0;       // m3/s; 0 = from airVelocity
    double airVelocity = 0;       // m/s
    double airInletTemperature = 0;
    double airInletHumidity = 0;  // 0..1
    double airOutletTemperature = 0; // 0 = not requested
    double fluidInletTemperature = 0;
    double fluidOutletTemperature = 0; // 0 = not given
    double fluidSuperheating = 0;
    double fluidSubcooling = 0;
    double tEvaporationOrCondensation = 0;
    double fluidFlowRate = 0;     // 0 = unknown
    double tCondensation = 0;
    double capacity = 0;          // 0 = not requested
    double length = 0;            // mm
    double height = 0;            // mm
    double nRows = 0;             // 0 = design chooses
    double nCircuits = 0;         // 0 = design or search chooses
    int headerConfiguration = 0;  // 0, 1, 2
    double percentualDehumidification = 0; // 0..1
    double airProperties = 0;     // 0 inlet air, 1 dry air at 15 °C, 2 dry air at 21 °C
};

// Modes 1 and 2: water or brine in the tubes.
inline bool IsWaterMode(int mode)
{
    return mode == 1 || mode == 2;
}

// Modes 3 and 4: a refrigerant in the tubes.
inline bool IsRefrigerantMode(int mode)
{
    return mode == 3 || mode == 4;
}

// Modes 1 and 3 warm the air.
inline bool IsWarmingMode(int mode)
{
    return mode == 1 || mode == 3;
}

}  // namespace coilab
