/*
 * Carries values between the pointer-style arguments of the C exports and the records the rating
 * drivers work on. An export first packs its arguments into a DriverCall with DriverInputs and
 * DriverConditions, then hands it to RunDriver. RunDriver fills a result record from the caller's
 * variables, lets the driver change it and copies it back through the same pointers. The
 * user-fluid variables go both ways: their values are read before the run, and the properties used
 * may replace them afterwards.
 */
#include "rating/ExportArguments.h"

#include "Coilab.h"
#include "core/Frame.h"

#include <limits>

namespace coilab {

void LoadResults(const ResultVariables& variables, CoilResults& results)
{
    // Index i pairs a variable with its field, so both arrays must keep one order; ResultVariables
    // takes its size from kResultFields, which keeps the index in range.
    for (std::size_t i = 0; i < variables.size(); ++i) {
        // A null variable leaves the field at the value the record already has.
        if (variables[i])
            results.*kResultFields[i] = *variables[i];
    }
}

void StoreResults(const ResultVariables& variables, const CoilResults& results)
{
    // Store gets the pointer itself, null or not, unlike the dereference in LoadResults.
    for (std::size_t i = 0; i < variables.size(); ++i)
        Store(variables[i], results.*kResultFields[i]);
}

UserFluid ReadUserFluid(const UserFluidVariables& variables)
{
    // Not-a-number marks a property as not given; zero could not be told from a zero the caller
    // passed.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    return {ReadOr(variables.specificHeat, kNone), ReadOr(variables.specificWeight, kNone),
            ReadOr(variables.viscosity, kNone), ReadOr(variables.conductivity, kNone)};
}

void StoreFluidUsed(const UserFluidVariables& variables, int code, int mode, const CoilResults& results)
{
    // In other modes, or after any other code, the caller's property values stay as they were
    // passed in.
    if (code != COILAB_OK || !IsWaterMode(mode))
        return;
    Store(variables.specificHeat, results.fluidSpecificHeat);
    Store(variables.specificWeight, results.fluidSpecificWeight);
    Store(variables.viscosity, results.fluidViscosity);
    Store(variables.conductivity, results.fluidConductivity);
}

CoilInputs DriverInputs(int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType,
                        int turboFins, int fluid, double fluidSpecification, int headerValue1, int headerValue2,
                        int notUsedTubes, double foulingFactor, double safetyFactor, double airFlowRate,
                        double airInletTemperature, double airInletHumidity, double airOutletTemperature,
                        double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating,
                        double fluidSubcooling, double tEvaporationOrCondensation, double fluidFlowRate,
                        double tCondensation, double capacity, double length, double height, double nRows,
                        double nCircuits, int headerConfiguration, double percentualDehumidification)
{
    // Fields are set by name, but the names must follow the declaration order of CoilInputs, or
    // this does not compile.
    return {.mode = mode,
            .geometry = geometry,
            .tubesType = tubesType,
            .finSpacing = finSpacing,
            .freeFinSpacing = freeFinSpacing,
            .finType = finType,
            .turboFins = turboFins,
            .fluid = fluid,
            .fluidSpecification = fluidSpecification,
            .headerValue1 = headerValue1,
            .headerValue2 = headerValue2,
            .notUsedTubes = notUsedTubes,
            .foulingFactor = foulingFactor,
            .safetyFactor = safetyFactor,
            .airFlowRate = airFlowRate,
            .airInletTemperature = airInletTemperature,
            .airInletHumidity = airInletHumidity,
            .airOutletTemperature = airOutletTemperature,
            .fluidInletTemperature = fluidInletTemperature,
            .fluidOutletTemperature = fluidOutletTemperature,
            .fluidSuperheating = fluidSuperheating,
            .fluidSubcooling = fluidSubcooling,
            .tEvaporationOrCondensation = tEvaporationOrCondensation,
            .fluidFlowRate = fluidFlowRate,
            .tCondensation = tCondensation,
            .capacity = capacity,
            .length = length,
            .height = height,
            .nRows = nRows,
            .nCircuits = nCircuits,
            .headerConfiguration = headerConfiguration,
            .percentualDehumidification = percentualDehumidification};
}

RatingConditions DriverConditions(double airPressure, double referenceAirTemperature, double referenceAirHumidity,
                                  int fixedAirOutlet, double minCapacity, double maxCapacity, int reservedFlag,
                                  const UserFluidVariables& userFluid)
{
    // airOutletStart is not set below and stays empty, so an exported rating starts without a
    // known air outlet.
    RatingConditions conditions;
    conditions.airPressure = airPressure;
    conditions.referenceAir = {referenceAirTemperature, referenceAirHumidity};
    // Any non-zero value counts as set, so -1 and 1 do the same.
    conditions.fixedAirOutlet = fixedAirOutlet != 0;
    conditions.minCapacity = minCapacity;
    conditions.maxCapacity = maxCapacity;
    // The values are copied here, before StoreFluidUsed can overwrite the variables they come
    // from.
    conditions.userFluid = ReadUserFluid(userFluid);
    conditions.reservedFlag = reservedFlag;
    return conditions;
}

int RunDriver(const DriverCall& call, const Driver& driver)
{
    CoilResults out;
    // Must come before the driver: StoreResults later writes the whole record, so an unloaded
    // field would replace the caller's value with the record's initial one.
    LoadResults(call.results, out);
    out.headerText = ReadTextBuffer(call.headerText);
    const int code = driver(call.in, call.conditions, out);
    // Runs whatever the code is; when the driver wrote nothing, the caller gets the loaded values
    // back.
    StoreResults(call.results, out);
    WriteTextBuffer(out.headerText, call.headerText);
    StoreFluidUsed(call.userFluid, code, call.in.mode, out);
    return code;
}

}  // namespace coilab
