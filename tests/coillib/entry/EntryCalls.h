// Calls of the calculation entries as a caller makes them: every argument
// with a value, every result in a record. Shared by the entry tests, the
// fuzz harness and the benchmark.
#pragma once

#include "Coilab.h"
#include "RatingCases.h"
#include "core/Frame.h"
#include "entry/Calculation.h"
#include "simulation/CoilResults.h"

#include <optional>
#include <string>

namespace coilab::testing {

// The inputs of the newest entry (DLLv10) with the values of a water
// heating coil on geometry 2: 1 m3/s of air at 5 °C and 50 %, water
// 80 -> 60 °C, 1000 x 500 mm, 2 rows, 10 circuits.
struct EntryCall {
    CoilInputs in = [] {
        CoilInputs c;
        c.mode = 1;
        c.geometry = 2;
        c.tubesType = 2;
        c.finSpacing = 3;
        c.finType = 1;
        c.fluid = 1;
        c.headerValue1 = 1;
        c.headerValue2 = -1;
        c.circuitsType = 3;
        c.maxAllowFluidPressureDrop = 35000;
        c.airFlowRate = 1.0;
        c.airInletTemperature = 5;
        c.airInletHumidity = 0.5;
        c.fluidInletTemperature = 80;
        c.fluidOutletTemperature = 60;
        c.length = 1000;
        c.height = 500;
        c.nRows = 2;
        c.nCircuits = 10;
        c.percentualDehumidification = 1;
        return c;
    }();
    double user[4] = {0, 0, 0, 0};  // user-defined fluid: specific heat, density, viscosity, conductivity
    int inverse = 1;
    int timeoutMs = 5000;
    int checkInput = 0;
    int dryAirPressureDropRequest = 0;
    double minCapacity = 0;
    double maxCapacity = 0;
    int availabilityRequest = 0;
};

struct EntryResult {
    int code = -12345;
    CoilResults results;
    double saturationPressure = 0;
    int warnings = -1;
    std::optional<std::string> codeText;
    std::optional<std::string> fluidName;
    double dryAirPressureDrop = -12345;
    int availability = -12345;
};

// Fills every result variable with `value` before a call, to see what the
// call writes.
inline void FillResults(EntryResult& r, double value)
{
    for (double CoilResults::*field : kResultNumbers)
        r.results.*field = value;
    r.saturationPressure = value;
}

// Takes over the library texts a call handed out.
inline void TakeTexts(EntryResult& r, char* code, char* name)
{
    if (code) {
        r.codeText = code;
        CoilabFree(code);
    }
    if (name) {
        r.fluidName = name;
        CoilabFree(name);
    }
}

#define COILAB_TEST_ENTRY_INPUTS(c)                                                                           \
    c.in.turboFins, c.in.fluid, c.in.fluidSpecification, c.in.headerValue1, c.in.headerValue2,               \
        c.in.circuitsType, c.in.notUsedTubes, c.in.maxAllowFluidPressureDrop, c.in.amsl, c.in.foulingFactor,  \
        c.in.safetyFactor, c.in.airFlowRate, c.in.airVelocity, c.in.airInletTemperature, c.in.airInletHumidity, \
        c.in.airOutletTemperature, c.in.fluidInletTemperature, c.in.fluidOutletTemperature,                   \
        c.in.fluidSuperheating, c.in.fluidSubcooling, c.in.tEvaporationOrCondensation, c.in.fluidFlowRate,     \
        c.in.tCondensation, c.in.capacity, c.in.length, c.in.height, c.in.nRows, c.in.nCircuits,               \
        c.in.headerConfiguration, c.in.percentualDehumidification

#define COILAB_TEST_ENTRY_RESULTS(r, code, name)                                                               \
    &r.results.airFlowRate, &r.results.airVelocity, &r.results.airInletTemperature,                           \
        &r.results.airInletHumidity, &r.results.airOutletTemperature, &r.results.airOutletHumidity,            \
        &r.results.airPressureDrop, &r.results.shf, &r.results.condensedWater,                                 \
        &r.results.fluidInletTemperature, &r.results.fluidOutletTemperature, &r.results.fluidSuperheating,     \
        &r.results.fluidSubcooling, &r.results.tEvaporationOrCondensation, &r.results.fluidFlowRate,           \
        &r.results.fluidVelocity, &r.results.fluidPressureDrop, &r.results.nominalCapacity,                    \
        &r.results.maxCapacity, &r.results.length, &r.results.height, &r.results.nRows,                        \
        &r.results.nCircuits, &r.results.primarySurface, &r.results.secondarySurface, &r.results.volume,        \
        &r.results.weight, &r.results.airPressure, &r.results.headerPressureDrop,                              \
        &r.results.airMassFlowRate, &r.results.fluidMassFlowRate, &r.results.inletWaterOnAir,                  \
        &r.results.outletWaterOnAir, &r.results.inletVaporFraction, &code, &name, &r.saturationPressure

#define COILAB_TEST_ENTRY_TAIL(c, r)                                                                           \
    c.in.airProperties, nullptr, c.user[0], c.user[1], c.user[2], c.user[3], c.inverse, c.timeoutMs,          \
        &r.results.reynoldsNumber, &r.warnings

#define COILAB_TEST_ENTRY_FLUID_RESULTS(r)                                                                     \
    &r.results.fluidSpecificHeat, &r.results.fluidSpecificWeight, &r.results.fluidViscosity,                  \
        &r.results.fluidConductivity

inline EntryResult CallDLLv5(const EntryCall& c, EntryResult r = {})
{
    char* code = nullptr;
    char* name = nullptr;
    r.code = DLLv5(c.in.mode, c.in.geometry, c.in.tubesType, c.in.finSpacing, c.in.freeFinSpacing, c.in.finType,
                   COILAB_TEST_ENTRY_INPUTS(c), COILAB_TEST_ENTRY_RESULTS(r, code, name),
                   COILAB_TEST_ENTRY_TAIL(c, r), COILAB_TEST_ENTRY_FLUID_RESULTS(r), c.checkInput);
    TakeTexts(r, code, name);
    return r;
}

inline EntryResult CallDLLv10(const EntryCall& c, EntryResult r = {})
{
    char* code = nullptr;
    char* name = nullptr;
    r.code = DLLv10(c.in.mode, c.in.geometry, c.in.tubesType, c.in.finSpacing, c.in.freeFinSpacing, c.in.finType,
                    c.in.rippleEdgeFins, COILAB_TEST_ENTRY_INPUTS(c), COILAB_TEST_ENTRY_RESULTS(r, code, name),
                    COILAB_TEST_ENTRY_TAIL(c, r), COILAB_TEST_ENTRY_FLUID_RESULTS(r), c.checkInput,
                    c.dryAirPressureDropRequest, &r.dryAirPressureDrop, c.minCapacity, c.maxCapacity, 0, 0, 0,
                    c.availabilityRequest, &r.availability);
    TakeTexts(r, code, name);
    return r;
}

inline EntryResult CallDLLv4(const EntryCall& c, EntryResult r = {})
{
    char* code = nullptr;
    char* name = nullptr;
    r.code = DLLv4(c.in.mode, c.in.geometry, c.in.tubesType, c.in.finSpacing, c.in.freeFinSpacing, c.in.finType,
                   COILAB_TEST_ENTRY_INPUTS(c), COILAB_TEST_ENTRY_RESULTS(r, code, name),
                   COILAB_TEST_ENTRY_TAIL(c, r), COILAB_TEST_ENTRY_FLUID_RESULTS(r));
    TakeTexts(r, code, name);
    return r;
}

inline EntryResult CallDLLv3(const EntryCall& c, EntryResult r = {})
{
    char* code = nullptr;
    char* name = nullptr;
    r.code = DLLv3(c.in.mode, c.in.geometry, c.in.tubesType, c.in.finSpacing, c.in.freeFinSpacing, c.in.finType,
                   COILAB_TEST_ENTRY_INPUTS(c), COILAB_TEST_ENTRY_RESULTS(r, code, name),
                   COILAB_TEST_ENTRY_TAIL(c, r));
    TakeTexts(r, code, name);
    return r;
}

// The internal calculation of the same call.
inline CalculationOptions OptionsOf(const EntryCall& c)
{
    CalculationOptions o;
    o.inverse = c.inverse;
    o.timeoutMs = c.timeoutMs;
    o.checkInput = c.checkInput != 0;
    o.minCapacity = c.minCapacity;
    o.maxCapacity = c.maxCapacity;
    o.userFluid = {c.user[0], c.user[1], c.user[2], c.user[3]};
    return o;
}

}  // namespace coilab::testing
