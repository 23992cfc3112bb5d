// Coils rated by the tests and the benchmark: one per mode, with the
// working air state equal to the inlet air.
#pragma once

#include "rating/CoilVerify.h"

namespace coilab::testing {

// A coil on geometry 2 (3/8" tubes, 25 x 21.65 mm), plain aluminium fins of
// 0.1 mm at 2.0 mm pitch, smooth copper tubes, copper headers sized
// automatically.
inline CoilInputs BaseCoil(int mode)
{
    CoilInputs in;
    in.mode = mode;
    in.geometry = 2;
    in.tubesType = 2;
    in.finSpacing = 3;
    in.finType = 1;
    in.headerValue1 = mode <= 2 ? 1 : 10;
    in.headerValue2 = mode <= 2 ? -1 : 10;
    in.circuitsType = 3;
    in.length = 1000;
    in.height = 500;
    in.nRows = 2;
    in.nCircuits = 10;
    in.percentualDehumidification = 1;
    return in;
}

// Water heating coil: 1 m3/s of air at 5 °C, water 80 -> 60 °C.
inline CoilInputs WaterHeatingCoil()
{
    CoilInputs in = BaseCoil(1);
    in.fluid = 1;
    in.airFlowRate = 1.0;
    in.airInletTemperature = 5;
    in.airInletHumidity = 0.5;
    in.fluidInletTemperature = 80;
    in.fluidOutletTemperature = 60;
    return in;
}

// Glycol cooling coil: 30 % ethylene glycol 7 -> 12 °C, air 28 °C 50 %.
inline CoilInputs GlycolCoolingCoil()
{
    CoilInputs in = BaseCoil(2);
    in.fluid = 2;
    in.fluidSpecification = 30;
    in.airFlowRate = 1.5;
    in.airInletTemperature = 28;
    in.airInletHumidity = 0.5;
    in.fluidInletTemperature = 7;
    in.fluidOutletTemperature = 12;
    in.length = 1200;
    in.height = 800;
    in.nRows = 4;
    in.nCircuits = 16;
    return in;
}

// R410A condenser at 45 °C, 20 K superheating, 5 K subcooling, air 25 °C.
inline CoilInputs R410ACondenser()
{
    CoilInputs in = BaseCoil(3);
    in.fluid = 10;
    in.airFlowRate = 1.5;
    in.airInletTemperature = 25;
    in.airInletHumidity = 0.4;
    in.tEvaporationOrCondensation = 45;
    in.fluidSuperheating = 20;
    in.fluidSubcooling = 5;
    in.height = 600;
    in.nRows = 3;
    in.nCircuits = 8;
    return in;
}

// R410A evaporator at 5 °C, 5 K superheating, liquid from a 45 °C
// condenser with 3 K subcooling, air 27 °C 50 %.
inline CoilInputs R410AEvaporator()
{
    CoilInputs in = BaseCoil(4);
    in.fluid = 10;
    in.airFlowRate = 1.2;
    in.airInletTemperature = 27;
    in.airInletHumidity = 0.5;
    in.tEvaporationOrCondensation = 5;
    in.fluidSuperheating = 5;
    in.fluidSubcooling = 3;
    in.tCondensation = 45;
    in.height = 600;
    in.nRows = 4;
    in.nCircuits = 12;
    return in;
}

// Every number of the result record.
inline constexpr double CoilResults::*kResultNumbers[] = {
    &CoilResults::airFlowRate, &CoilResults::airVelocity, &CoilResults::airInletTemperature,
    &CoilResults::airInletHumidity, &CoilResults::airOutletTemperature, &CoilResults::airOutletHumidity,
    &CoilResults::airPressureDrop, &CoilResults::shf, &CoilResults::condensedWater,
    &CoilResults::fluidInletTemperature, &CoilResults::fluidOutletTemperature, &CoilResults::fluidSuperheating,
    &CoilResults::fluidSubcooling, &CoilResults::tEvaporationOrCondensation, &CoilResults::fluidFlowRate,
    &CoilResults::fluidVelocity, &CoilResults::fluidPressureDrop, &CoilResults::nominalCapacity,
    &CoilResults::maxCapacity, &CoilResults::length, &CoilResults::height, &CoilResults::nRows,
    &CoilResults::nCircuits, &CoilResults::primarySurface, &CoilResults::secondarySurface, &CoilResults::volume,
    &CoilResults::weight, &CoilResults::airPressure, &CoilResults::headerPressureDrop,
    &CoilResults::airMassFlowRate, &CoilResults::fluidMassFlowRate, &CoilResults::inletWaterOnAir,
    &CoilResults::outletWaterOnAir, &CoilResults::reynoldsNumber, &CoilResults::inletVaporFraction,
    &CoilResults::fluidSpecificHeat, &CoilResults::fluidSpecificWeight, &CoilResults::fluidViscosity,
    &CoilResults::fluidConductivity, &CoilResults::overallCoefficient, &CoilResults::meanTemperatureDifference,
    &CoilResults::requiredSurface,
};

// Conditions of a rating whose air flow is stated at the inlet state.
inline RatingConditions InletConditions(const CoilInputs& in)
{
    RatingConditions c;
    c.airPressure = 101325;
    c.referenceAir = {in.airInletTemperature, in.airInletHumidity};
    return c;
}

}  // namespace coilab::testing
