#include "input/InputRules.h"

#include "Coilab.h"
#include "geometry/GeometryTables.h"
#include "input/AirInputs.h"
#include "rating/RatingTables.h"

#include <cmath>

namespace coilab {

namespace {

bool InRange(double x, double low, double high)
{
    return x >= low && x <= high;
}

bool AcceptsTubeType(int geometry, int tubesType)
{
    switch (geometry) {
    case 1:
        return tubesType == 1 || tubesType == 5;
    case 2:
        return (tubesType >= 2 && tubesType <= 5) || tubesType == 17;
    case 3:
        return tubesType == 3 || tubesType == 4 || tubesType == 8 || tubesType == 18;
    case 4:
        return tubesType == 7;
    case 11: case 12:
        return (tubesType >= 11 && tubesType <= 16) || tubesType == 18;
    case 20: case 21:
        return tubesType == 3 || tubesType == 4 || tubesType == 8;
    default:
        return false;
    }
}

bool AcceptsFinSpacing(int geometry, int finSpacing)
{
    switch (geometry) {
    case 1: case 2: case 3: case 4:
        return (finSpacing >= 1 && finSpacing <= 15) || finSpacing == 17;
    case 11: case 12:
        return finSpacing == kFreeFinSpacingIndex;
    case 20: case 21:
        return IsFinSpacingInTable(finSpacing);
    default:
        return false;
    }
}

bool IsAcceptedGeometry(int geometry)
{
    switch (geometry) {
    case 1: case 2: case 3: case 4: case 9: case 11: case 12: case 16: case 17: case 20: case 21:
    case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30:
    case 60: case 61: case 62: case 63: case 64: case 65: case 66:
        return true;
    default:
        return false;
    }
}

// Water and brines 1..12 in modes 1, 2; refrigerants 1..14 in modes 3, 4.
bool IsFluidInRange(int mode, int fluid)
{
    return fluid >= 1 && fluid <= (IsWaterMode(mode) ? 12 : 14);
}

bool AcceptsFluidSpecification(int mode, int fluid, double s)
{
    if (!IsWaterMode(mode))
        return s == 0;
    switch (fluid) {
    case 2: case 3: case 11:
        return InRange(s, 10, 60);
    case 4:
        return InRange(s, 40, 100);
    case 5: case 6:
        return InRange(s, 20, 60);
    case 7:
        return s == 0 || s == 1 || s == 2 || s == 3;
    case 8: case 9:
        return s == 0 || s == 1 || s == 2 || s == 3 || s == 4;
    default:  // 1 water, 10 user-defined, 12 Kilfrost
        return s == 0;
    }
}

bool AcceptsCircuits(const CoilInputs& in)
{
    if (in.circuitsType != 3)
        return in.nCircuits == 0;
    if (!(in.nCircuits >= 0))
        return false;
    if (!IsWaterMode(in.mode))
        return in.nCircuits <= 96;
    if (in.nRows == 0)
        return true;
    const double tubesPerRow = in.height / GetTubeStep(in.geometry);
    const double usableTubes = tubesPerRow * in.nRows - in.notUsedTubes;
    if (in.nRows <= 5)
        return in.nCircuits <= 0.5 * usableTubes;
    return in.nCircuits <= 3 * tubesPerRow;
}

// Written as the refusal, so that a temperature that is not a number is
// left to the range rules, which name it.
bool AcceptsAirTemperatureOrder(const CoilInputs& in)
{
    if (in.airOutletTemperature == 0)
        return true;
    const bool refused = IsWarmingMode(in.mode) ? in.airInletTemperature >= in.airOutletTemperature
                                                : in.airOutletTemperature >= in.airInletTemperature;
    return !refused;
}

bool AcceptsFluidTemperatureOrder(const CoilInputs& in)
{
    if (!IsWaterMode(in.mode))
        return true;
    if (!std::isfinite(in.fluidInletTemperature) || !std::isfinite(in.fluidOutletTemperature))
        return false;
    if (in.fluidOutletTemperature == 0)
        return true;
    return in.mode == 1 ? in.fluidOutletTemperature < in.fluidInletTemperature
                        : in.fluidInletTemperature < in.fluidOutletTemperature;
}

// Header size requests that stay inside the header tables: the automatic
// request -1 or a table index (the water table also takes 13, automatic).
bool IsHeaderRequestInTable(int request, int sizes)
{
    return request >= kAutomaticHeaderSize && request < sizes;
}

}  // namespace

int ValidateInputs(const CoilInputs& in)
{
    const bool water = IsWaterMode(in.mode);
    if (!(in.mode >= 1 && in.mode <= 4))
        return COILAB_BAD_MODE;
    if (!IsAcceptedGeometry(in.geometry))
        return COILAB_BAD_GEOMETRY;
    if (!AcceptsTubeType(in.geometry, in.tubesType))
        return COILAB_BAD_TUBES_TYPE;
    if (!AcceptsFinSpacing(in.geometry, in.finSpacing))
        return COILAB_BAD_FIN_SPACING;
    if (!(in.finSpacing == kFreeFinSpacingIndex ? in.freeFinSpacing > 0 : in.freeFinSpacing == 0))
        return COILAB_BAD_FREE_FIN_SPACING;
    if (!InRange(in.nRows, 0, 24))
        return COILAB_BAD_ROWS;
    if (!(in.circuitsType >= 1 && in.circuitsType <= 3))
        return COILAB_BAD_CIRCUITS_TYPE;
    if (!(in.notUsedTubes >= 0))
        return COILAB_BAD_NOT_USED_TUBES;
    if (!AcceptsCircuits(in))
        return COILAB_BAD_CIRCUITS;
    if (!(water ? in.headerValue1 == 1 || in.headerValue1 == 2 : InRange(in.headerValue1, 0, 10)))
        return COILAB_BAD_HEADER_VALUE1;
    if (!(water ? InRange(in.headerValue2, -1, 13) : InRange(in.headerValue2, 0, 10)))
        return COILAB_BAD_HEADER_VALUE2;
    if (!(in.headerConfiguration >= 0 && in.headerConfiguration <= 2))
        return COILAB_BAD_HEADER_CONFIGURATION;
    if (!(in.length > 0 && in.length <= 7400))
        return COILAB_BAD_LENGTH;
    if (!InRange(in.height, GetTubeStep(in.geometry), 2400))
        return COILAB_BAD_HEIGHT;
    if (!IsAltitudeAccepted(in.amsl))
        return COILAB_BAD_ALTITUDE;
    if (in.airFlowRate == 0 && in.airVelocity == 0)
        return COILAB_NO_AIR_FLOW;
    if (!AcceptsAirTemperatureOrder(in))
        return COILAB_AIR_TEMPERATURE_ORDER;
    if (in.airOutletTemperature == 0 && in.capacity == 0 && (in.nRows == 0 || in.nCircuits == 0))
        return COILAB_NOTHING_TO_SIZE;
    if (!(in.airFlowRate > 0))
        return COILAB_BAD_AIR_FLOW_RATE;
    if (!InRange(in.airInletTemperature, -100, 120))
        return COILAB_BAD_AIR_INLET_TEMPERATURE;
    if (!InRange(in.airOutletTemperature, -100, 120))
        return COILAB_BAD_AIR_OUTLET_TEMPERATURE;
    if (!InRange(in.airInletHumidity, 0, 1))
        return COILAB_BAD_AIR_INLET_HUMIDITY;
    if (!IsFluidInRange(in.mode, in.fluid))
        return COILAB_BAD_FLUID;
    if (!AcceptsFluidSpecification(in.mode, in.fluid, in.fluidSpecification))
        return COILAB_BAD_FLUID_SPECIFICATION;
    if (!AcceptsFluidTemperatureOrder(in))
        return COILAB_FLUID_TEMPERATURE_ORDER;
    if (!(in.fluidFlowRate >= 0))
        return COILAB_BAD_FLUID_FLOW_RATE;
    if (!(in.capacity >= 0))
        return COILAB_BAD_CAPACITY;
    if (!(in.foulingFactor >= 0))
        return COILAB_BAD_FOULING_FACTOR;
    if (!(in.safetyFactor >= 0))
        return COILAB_BAD_SAFETY_FACTOR;
    if (!InRange(in.percentualDehumidification, 0, 1))
        return COILAB_BAD_DEHUMIDIFICATION;
    if (!(in.airProperties == 0 || in.airProperties == 1 || in.airProperties == 2))
        return COILAB_BAD_AIR_PROPERTIES;
    return COILAB_OK;
}

int CheckTableIndices(const CoilInputs& in)
{
    const bool water = IsWaterMode(in.mode);
    if (!(in.mode >= 1 && in.mode <= 4))
        return COILAB_BAD_MODE;
    if (!IsGeometryInTable(in.geometry))
        return COILAB_BAD_GEOMETRY;
    if (!IsTubeTypeInTable(in.tubesType))
        return COILAB_BAD_TUBES_TYPE;
    if (!IsFinTypeInTable(in.finType))
        return COILAB_BAD_FIN_TYPE;
    if (!IsFinSpacingInTable(in.finSpacing))
        return COILAB_BAD_FIN_SPACING;
    if (!(in.headerConfiguration >= 0 && in.headerConfiguration <= 2))
        return COILAB_BAD_HEADER_CONFIGURATION;
    if (!water && !IsHeaderRequestInTable(in.headerValue1, kRefrigerantHeaderSizes))
        return COILAB_BAD_HEADER_VALUE1;
    if (!IsHeaderRequestInTable(in.headerValue2, water ? kWaterHeaderSizes + 1 : kRefrigerantHeaderSizes))
        return COILAB_BAD_HEADER_VALUE2;
    if (!IsFluidInRange(in.mode, in.fluid))
        return COILAB_BAD_FLUID;
    if (water) {
        const double s = in.fluidSpecification;
        if ((in.fluid == 7 && !(s >= 0 && s < 4)) || ((in.fluid == 8 || in.fluid == 9) && !(s >= 0 && s < 5)))
            return COILAB_BAD_FLUID_SPECIFICATION;
        // Propylene glycol has viscosity curves for 10..60 % only.
        if (in.fluid == 3 && !InRange(s, 10, 60))
            return COILAB_BAD_FLUID_SPECIFICATION;
    }
    return COILAB_OK;
}

}  // namespace coilab
