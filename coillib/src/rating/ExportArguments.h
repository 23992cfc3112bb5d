// What the rating, design and entry exports share between their argument
// lists and the internal API: the caller's result variables, the caller's
// variables of the user-defined fluid, and the run of a rating or design
// driver with the caller's variables around it.
#pragma once

#include "fluids/SecondaryFluids.h"
#include "input/CoilInputs.h"
#include "rating/CoilVerify.h"
#include "simulation/CoilResults.h"

#include <array>
#include <functional>

namespace coilab {

// The results the rating, design and entry exports hand back, in the order
// of the rating exports' arguments (out_AIRFLOWRATE to out_FLUIDCONDUCTIVITY,
// reservedResult and reservedFlag left out).
inline constexpr std::array<double CoilResults::*, 39> kResultFields{
    &CoilResults::airFlowRate,          &CoilResults::airVelocity,
    &CoilResults::airInletTemperature,  &CoilResults::airInletHumidity,
    &CoilResults::airOutletTemperature, &CoilResults::airOutletHumidity,
    &CoilResults::airPressureDrop,      &CoilResults::shf,
    &CoilResults::condensedWater,       &CoilResults::fluidInletTemperature,
    &CoilResults::fluidOutletTemperature, &CoilResults::fluidSuperheating,
    &CoilResults::fluidSubcooling,      &CoilResults::tEvaporationOrCondensation,
    &CoilResults::fluidFlowRate,        &CoilResults::fluidVelocity,
    &CoilResults::fluidPressureDrop,    &CoilResults::nominalCapacity,
    &CoilResults::maxCapacity,          &CoilResults::length,
    &CoilResults::height,               &CoilResults::nRows,
    &CoilResults::nCircuits,            &CoilResults::primarySurface,
    &CoilResults::secondarySurface,     &CoilResults::volume,
    &CoilResults::weight,               &CoilResults::airPressure,
    &CoilResults::headerPressureDrop,   &CoilResults::airMassFlowRate,
    &CoilResults::fluidMassFlowRate,    &CoilResults::inletWaterOnAir,
    &CoilResults::outletWaterOnAir,     &CoilResults::reynoldsNumber,
    &CoilResults::inletVaporFraction,   &CoilResults::fluidSpecificHeat,
    &CoilResults::fluidSpecificWeight,  &CoilResults::fluidViscosity,
    &CoilResults::fluidConductivity,
};

// The caller's variables of those results, in that order; an export without
// one of them passes nullptr in its place, and a null variable is skipped.
using ResultVariables = std::array<double*, kResultFields.size()>;

// Copies the caller's values into the record (for exports whose results
// keep what the calculation does not write).
void LoadResults(const ResultVariables& variables, CoilResults& results);
void StoreResults(const ResultVariables& variables, const CoilResults& results);

// The caller's variables of the properties of the user-defined fluid 10.
struct UserFluidVariables {
    double* specificHeat = nullptr;
    double* specificWeight = nullptr;
    double* viscosity = nullptr;
    double* conductivity = nullptr;
};

// The properties the caller gives; a null variable is not a number.
UserFluid ReadUserFluid(const UserFluidVariables& variables);

// After a successful calculation (`code` COILAB_OK) in modes 1 and 2 the
// variables receive the properties of the fluid used.
void StoreFluidUsed(const UserFluidVariables& variables, int code, int mode, const CoilResults& results);

// A rating or design export's arguments as the drivers take them.
struct DriverCall {
    CoilInputs in;
    RatingConditions conditions;
    ResultVariables results{};
    char* headerText = nullptr;  // the caller's header text buffer (kTextSize bytes), or null
    UserFluidVariables userFluid;
};

// The inputs the rating and design exports share, in the order of their
// arguments.
CoilInputs DriverInputs(int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType,
                        int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2,
                        int notUsedTubes, double foulingFactor, double safetyFactor, double airFlowRate,
                        double airInletTemperature, double airInletHumidity, double airOutletTemperature,
                        double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating,
                        double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate,
                        double tCondensation, double capacity, double length, double height, double nRows,
                        double nCircuits, int headerConfiguration, double percentualDehumidification);

// The rating conditions the rating and design exports give; the user fluid
// as ReadUserFluid reads it.
RatingConditions DriverConditions(double airPressure, double referenceAirTemperature, double referenceAirHumidity,
                                  int fixedAirOutlet, double minCapacity, double maxCapacity, int reservedFlag,
                                  const UserFluidVariables& userFluid);

using Driver = std::function<int(const CoilInputs&, const RatingConditions&, CoilResults&)>;

// Starts the result record from the caller's result variables and header
// text (a result the driver does not write keeps the caller's value), runs
// the driver, writes the record back and, after a success in modes 1 and 2,
// gives the user-fluid variables the properties used. Returns the driver's
// code.
int RunDriver(const DriverCall& call, const Driver& driver);

}  // namespace coilab
