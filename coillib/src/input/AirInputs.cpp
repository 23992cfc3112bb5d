#include "input/AirInputs.h"

#include "Coilab.h"
#include "core/Numbers.h"
#include "geometry/GeometryTables.h"

#include <cmath>

namespace coilab {

namespace {

// An altitude passed with this offset added skips the -500 m bound.
constexpr double kAltitudeOffset = 1e9;
constexpr double kOffsetThreshold = 999998000.0;

constexpr double kSeaLevelPressure = 101325.0;

// Barometric formula with the local standard temperature.
double StandardPressure(double z)
{
    return kSeaLevelPressure * std::exp(-284.0976 * z / 8314.41 / (15 - 0.0065 * z + 273.16));
}

// Power law: 1.23 % less pressure per 100 m.
double PowerLawPressure(double z)
{
    return kSeaLevelPressure * std::pow(0.9877, z / 100);
}

double Blend(double z, double weight)
{
    const double standard = StandardPressure(z);
    return standard + (PowerLawPressure(z) - standard) * weight;
}

}  // namespace

AirState PrepareAirInputs(int geometry, double airInletTemperature, double airInletHumidity,
                          double& airFlowRate, double airVelocity, double length, double& height,
                          double airProperties)
{
    AirState state;
    if (airProperties == 0)
        state = {airInletTemperature, airInletHumidity};
    else if (airProperties == 1)
        state = {15, 0};
    else
        state = {21, 0};

    const double pitch = GetTubeStep(geometry);
    if (pitch != 0)
        height = FloorToInt(height / pitch) * pitch;

    if (airFlowRate == 0)
        airFlowRate = airVelocity * length * height / 1e6;
    return state;
}

AirState PrepareAirInputs(CoilInputs& in)
{
    return PrepareAirInputs(in.geometry, in.airInletTemperature, in.airInletHumidity, in.airFlowRate,
                            in.airVelocity, in.length, in.height, in.airProperties);
}

bool IsAltitudeAccepted(double amsl)
{
    if (amsl >= kOffsetThreshold)
        amsl -= kAltitudeOffset;
    else if (amsl < -500)
        return false;
    return amsl >= -2000 && amsl <= 7000;
}

int PressureAtAltitude(double amsl, double& pressure)
{
    if (!IsAltitudeAccepted(amsl))
        return COILAB_BAD_ALTITUDE;
    double z = amsl >= kOffsetThreshold ? amsl - kAltitudeOffset : amsl;
    if (z >= 0 && z <= 2000)
        pressure = StandardPressure(z);
    else if (z > 2000)
        pressure = z > 2100 ? PowerLawPressure(z) : Blend(z, (z - 2000) / 100);
    else
        pressure = z < -50 ? PowerLawPressure(z) : Blend(z, z / -50);
    return COILAB_OK;
}

double PressureAMSL(double amsl)
{
    double pressure = 0;
    if (PressureAtAltitude(amsl, pressure) != COILAB_OK)
        return COILAB_BAD_ALTITUDE;
    return pressure;
}

}  // namespace coilab
