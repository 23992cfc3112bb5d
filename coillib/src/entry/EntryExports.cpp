// C exports of the calculation entries: the versioned entries DLLv3 to
// DLLv10, one calculation run (DLLvBase), the preset front end (FA_DLLv5),
// the record front end (VBA_DLLv5) and OO_DLLv5. The versions forward one
// to the next; DLLv4 and DLLv10 reach the calculation.
#include "Coilab.h"
#include "core/Frame.h"
#include "entry/Calculation.h"
#include "entry/Entries.h"
#include "rating/ExportArguments.h"

#include <cstddef>

namespace {

using coilab::CalculationOptions;
using coilab::CalculationOutput;
using coilab::CoilInputs;
using coilab::CoilResults;

// The record front end keeps the layout its clients declare.
static_assert(sizeof(VBA_CoilData) == 144);
static_assert(offsetof(VBA_CoilData, freeFinSpacing) == 12);
static_assert(offsetof(VBA_CoilData, length) == 44);
static_assert(offsetof(VBA_CoilData, headerConfiguration) == 76);
static_assert(offsetof(VBA_CoilData, out_LENGTH) == 80);
static_assert(offsetof(VBA_CoilData, out_WEIGHT) == 136);
static_assert(sizeof(VBA_GeneralData) == 116);
static_assert(offsetof(VBA_GeneralData, fluidSpecification) == 8);
static_assert(offsetof(VBA_GeneralData, AIRPROPERTIES) == 64);
static_assert(offsetof(VBA_GeneralData, inverse) == 72);
static_assert(offsetof(VBA_GeneralData, checkInput) == 80);
static_assert(offsetof(VBA_GeneralData, out_SHF) == 88);
static_assert(offsetof(VBA_GeneralData, out_WARNINGS) == 112);
static_assert(sizeof(VBA_AirData) == 144);
static_assert(offsetof(VBA_AirData, out_AIRFLOWRATE) == 40);
static_assert(offsetof(VBA_AirData, out_OUTLETWATERONAIR) == 136);
static_assert(sizeof(VBA_FluidData) == 220);
static_assert(offsetof(VBA_FluidData, USERDEFINEDFLUIDNAME) == 56);
static_assert(offsetof(VBA_FluidData, USERDEFINEDFLUIDSPECIFICHEAT) == 60);
static_assert(offsetof(VBA_FluidData, out_FLUIDINLETTEMPERATURE) == 92);
static_assert(offsetof(VBA_FluidData, out_EVAPORATIONORCONDENSATIONPRESSURE) == 164);
static_assert(offsetof(VBA_FluidData, out_INLETVAPORFRACTION) == 212);

#define ENTRY_ARGUMENTS_1_6 mode, geometry, tubesType, finSpacing, freeFinSpacing, finType

#define ENTRY_ARGUMENTS_7_36 \
    turboFins, fluid, fluidSpecification, headerValue1, headerValue2, circuitsType, notUsedTubes, \
    maxAllowFluidPressureDrop, amsl, foulingFactor, safetyFactor, airFlowRate, airVelocity, airInletTemperature, \
    airInletHumidity, airOutletTemperature, fluidInletTemperature, fluidOutletTemperature, fluidSuperheating, \
    fluidSubcooling, tEvaporationOrCondensation, fluidFlowRate, tCondensation, capacity, length, height, nRows, \
    nCircuits, headerConfiguration, percentualDehumidification

#define ENTRY_ARGUMENTS_37_73 \
    out_AIRFLOWRATE, out_AIRVELOCITY, out_AIRINLETTEMPERATURE, out_AIRINLETHUMIDITY, out_AIROUTLETTEMPERATURE, \
    out_AIROUTLETHUMIDITY, out_AIRPRESSUREDROP, out_SHF, out_CONDENSEDWATER, out_FLUIDINLETTEMPERATURE, \
    out_FLUIDOUTLETTEMPERATURE, out_FLUIDSUPERHEATING, out_FLUIDSUBCOOLING, out_TEVAPORATIONORCONDENSATION, \
    out_FLUIDFLOWRATE, out_FLUIDVELOCITY, out_FLUIDPRESSUREDROP, out_NOMINALCAPACITY, out_MAXCAPACITY, \
    out_LENGTH, out_HEIGHT, out_NROWS, out_NCIRCUITS, out_PRIMARYSURFACE, out_SECONDARYSURFACE, out_VOLUME, \
    out_WEIGHT, out_AIRPRESSURE, out_HEADERPRESSUREDROP, out_AIRMASSFLOWRATE, out_FLUIDMASSFLOWRATE, \
    out_INLETWATERONAIR, out_OUTLETWATERONAIR, out_INLETVAPORFRACTION, out_CODE, out_FLUIDNAME, \
    out_EVAPORATIONORCONDENSATIONPRESSURE

#define ENTRY_ARGUMENTS_74_83 \
    AIRPROPERTIES, USERDEFINEDFLUIDNAME, USERDEFINEDFLUIDSPECIFICHEAT, USERDEFINEDFLUIDSPECIFICWEIGHT, \
    USERDEFINEDFLUIDVISCOSITY, USERDEFINEDFLUIDCONDUCTIVITY, inverse, Timeout, out_REYNOLDSNUMBER, out_WARNINGS

#define ENTRY_ARGUMENTS_84_87 \
    out_FLUIDSPECIFICHEAT, out_FLUIDSPECIFICWEIGHT, out_FLUIDVISCOSITY, out_FLUIDCONDUCTIVITY

// The calculation's coil code and fluid name as two library texts; false
// (and nothing kept) when a buffer cannot be allocated.
bool MakeTexts(const CalculationOutput& out, char*& code, char*& fluidName)
{
    code = coilab::MakeText(out.code);
    fluidName = coilab::MakeText(out.fluidName);
    if (code && fluidName)
        return true;
    coilab::FreeText(code);
    coilab::FreeText(fluidName);
    return false;
}

// Gives the caller the coil code and the fluid name when the calculation
// made them. Returns `code`, or COILAB_TEXT_FAILED for a successful
// calculation whose texts cannot be allocated.
int HandOutTexts(int code, const CalculationOutput& out, char** codeText, char** fluidName)
{
    if (!out.hasTexts)
        return code;
    char* codeBuffer = nullptr;
    char* nameBuffer = nullptr;
    if (!MakeTexts(out, codeBuffer, nameBuffer))
        return code == COILAB_OK ? COILAB_TEXT_FAILED : code;
    coilab::GiveText(codeBuffer, codeText);
    coilab::GiveText(nameBuffer, fluidName);
    return code;
}

// Writes a calculation's results to the caller's variables: every result
// once the calculation began, the texts when it made them (HandOutTexts).
int HandOut(int code, const CalculationOutput& out, COILAB_ENTRY_RESULTS_37_73, double* out_REYNOLDSNUMBER,
            int* out_WARNINGS, COILAB_ENTRY_RESULTS_84_87)
{
    if (out.written) {
        coilab::StoreResults(
            {out_AIRFLOWRATE, out_AIRVELOCITY, out_AIRINLETTEMPERATURE, out_AIRINLETHUMIDITY, out_AIROUTLETTEMPERATURE,
             out_AIROUTLETHUMIDITY, out_AIRPRESSUREDROP, out_SHF, out_CONDENSEDWATER, out_FLUIDINLETTEMPERATURE,
             out_FLUIDOUTLETTEMPERATURE, out_FLUIDSUPERHEATING, out_FLUIDSUBCOOLING, out_TEVAPORATIONORCONDENSATION,
             out_FLUIDFLOWRATE, out_FLUIDVELOCITY, out_FLUIDPRESSUREDROP, out_NOMINALCAPACITY, out_MAXCAPACITY,
             out_LENGTH, out_HEIGHT, out_NROWS, out_NCIRCUITS, out_PRIMARYSURFACE, out_SECONDARYSURFACE, out_VOLUME,
             out_WEIGHT, out_AIRPRESSURE, out_HEADERPRESSUREDROP, out_AIRMASSFLOWRATE, out_FLUIDMASSFLOWRATE,
             out_INLETWATERONAIR, out_OUTLETWATERONAIR, out_REYNOLDSNUMBER, out_INLETVAPORFRACTION,
             out_FLUIDSPECIFICHEAT, out_FLUIDSPECIFICWEIGHT, out_FLUIDVISCOSITY, out_FLUIDCONDUCTIVITY},
            out.results);
        coilab::Store(out_EVAPORATIONORCONDENSATIONPRESSURE, out.saturationPressure);
        coilab::Store(out_WARNINGS, out.warnings);
    }
    return HandOutTexts(code, out, out_CODE, out_FLUIDNAME);
}

// The newest entry with every argument; the older entries reach it with
// their defaults.
int RunEntry(COILAB_ENTRY_INPUTS_1_6, int rippleEdgeFins, COILAB_ENTRY_INPUTS_7_36, COILAB_ENTRY_RESULTS_37_73,
             COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87, int checkInput,
             int dryAirPressureDropRequest, double* dryAirPressureDrop, double minCapacity, double maxCapacity,
             int availabilityRequest, int* availability)
{
    (void)USERDEFINEDFLUIDNAME;  // accepted and never read
    const CoilInputs in{ENTRY_ARGUMENTS_1_6, rippleEdgeFins, ENTRY_ARGUMENTS_7_36, AIRPROPERTIES};
    CalculationOptions options;
    options.inverse = inverse;
    options.timeoutMs = Timeout;
    options.checkInput = checkInput != 0;
    options.minCapacity = minCapacity;
    options.maxCapacity = maxCapacity;
    options.userFluid = {USERDEFINEDFLUIDSPECIFICHEAT, USERDEFINEDFLUIDSPECIFICWEIGHT, USERDEFINEDFLUIDVISCOSITY,
                         USERDEFINEDFLUIDCONDUCTIVITY};
    coilab::NewestEntryRequest request;
    request.dryAirPressureDrop = dryAirPressureDropRequest != 0;
    request.availability = availabilityRequest != 0;

    CalculationOutput out;
    coilab::NewestEntryExtras extras;
    const int code = coilab::RunNewestEntry(in, options, request, out, extras);
    if (extras.dryAirPressureDrop)
        coilab::Store(dryAirPressureDrop, *extras.dryAirPressureDrop);
    if (extras.availability)
        coilab::Store(availability, *extras.availability);
    return HandOut(code, out, ENTRY_ARGUMENTS_37_73, out_REYNOLDSNUMBER, out_WARNINGS, ENTRY_ARGUMENTS_84_87);
}

// The only failure that throws is running out of memory.
constexpr int kOutOfMemory = COILAB_TEXT_FAILED;

}  // namespace

extern "C" {

COILAB_API int DLLv3(COILAB_ENTRY_INPUTS_1_6, COILAB_ENTRY_INPUTS_7_36, COILAB_ENTRY_RESULTS_37_73,
                     COILAB_ENTRY_ARGUMENTS_74_83)
{
    double out_FLUIDSPECIFICHEAT = 0;
    double out_FLUIDSPECIFICWEIGHT = 0;
    double out_FLUIDVISCOSITY = 0;
    double out_FLUIDCONDUCTIVITY = 0;
    return DLLv4(ENTRY_ARGUMENTS_1_6, ENTRY_ARGUMENTS_7_36, ENTRY_ARGUMENTS_37_73, ENTRY_ARGUMENTS_74_83,
                 &out_FLUIDSPECIFICHEAT, &out_FLUIDSPECIFICWEIGHT, &out_FLUIDVISCOSITY, &out_FLUIDCONDUCTIVITY);
}

COILAB_API int DLLv4(COILAB_ENTRY_INPUTS_1_6, COILAB_ENTRY_INPUTS_7_36, COILAB_ENTRY_RESULTS_37_73,
                     COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87)
{
    return coilab::RunExport(kOutOfMemory, [&] {
        return RunEntry(ENTRY_ARGUMENTS_1_6, 0, ENTRY_ARGUMENTS_7_36, ENTRY_ARGUMENTS_37_73, ENTRY_ARGUMENTS_74_83,
                        ENTRY_ARGUMENTS_84_87, 0, 0, nullptr, 0.0, 0.0, 0, nullptr);
    });
}

COILAB_API int DLLv5(COILAB_ENTRY_INPUTS_1_6, COILAB_ENTRY_INPUTS_7_36, COILAB_ENTRY_RESULTS_37_73,
                     COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87, int checkInput)
{
    double dryAirPressureDrop = 0;
    return DLLv6(ENTRY_ARGUMENTS_1_6, ENTRY_ARGUMENTS_7_36, ENTRY_ARGUMENTS_37_73, ENTRY_ARGUMENTS_74_83,
                 ENTRY_ARGUMENTS_84_87, checkInput, 0, &dryAirPressureDrop);
}

COILAB_API int DLLv6(COILAB_ENTRY_INPUTS_1_6, COILAB_ENTRY_INPUTS_7_36, COILAB_ENTRY_RESULTS_37_73,
                     COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87, int checkInput,
                     int dryAirPressureDropRequest, double* dryAirPressureDrop)
{
    return DLLv7(ENTRY_ARGUMENTS_1_6, ENTRY_ARGUMENTS_7_36, ENTRY_ARGUMENTS_37_73, ENTRY_ARGUMENTS_74_83,
                 ENTRY_ARGUMENTS_84_87, checkInput, dryAirPressureDropRequest, dryAirPressureDrop, 0.0, 0.0);
}

COILAB_API int DLLv7(COILAB_ENTRY_INPUTS_1_6, COILAB_ENTRY_INPUTS_7_36, COILAB_ENTRY_RESULTS_37_73,
                     COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87, int checkInput,
                     int dryAirPressureDropRequest, double* dryAirPressureDrop, double minCapacity,
                     double maxCapacity)
{
    return DLLv8(ENTRY_ARGUMENTS_1_6, 0, ENTRY_ARGUMENTS_7_36, ENTRY_ARGUMENTS_37_73, ENTRY_ARGUMENTS_74_83,
                 ENTRY_ARGUMENTS_84_87, checkInput, dryAirPressureDropRequest, dryAirPressureDrop, minCapacity,
                 maxCapacity);
}

COILAB_API int DLLv8(COILAB_ENTRY_INPUTS_1_6, int rippleEdgeFins, COILAB_ENTRY_INPUTS_7_36,
                     COILAB_ENTRY_RESULTS_37_73, COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87,
                     int checkInput, int dryAirPressureDropRequest, double* dryAirPressureDrop,
                     double minCapacity, double maxCapacity)
{
    return DLLv9(ENTRY_ARGUMENTS_1_6, rippleEdgeFins, ENTRY_ARGUMENTS_7_36, ENTRY_ARGUMENTS_37_73,
                 ENTRY_ARGUMENTS_74_83, ENTRY_ARGUMENTS_84_87, checkInput, dryAirPressureDropRequest,
                 dryAirPressureDrop, minCapacity, maxCapacity, 0, 0, 0);
}

COILAB_API int DLLv9(COILAB_ENTRY_INPUTS_1_6, int rippleEdgeFins, COILAB_ENTRY_INPUTS_7_36,
                     COILAB_ENTRY_RESULTS_37_73, COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87,
                     int checkInput, int dryAirPressureDropRequest, double* dryAirPressureDrop,
                     double minCapacity, double maxCapacity, int reserved1, int reserved2, int reserved3)
{
    return DLLv10(ENTRY_ARGUMENTS_1_6, rippleEdgeFins, ENTRY_ARGUMENTS_7_36, ENTRY_ARGUMENTS_37_73,
                  ENTRY_ARGUMENTS_74_83, ENTRY_ARGUMENTS_84_87, checkInput, dryAirPressureDropRequest,
                  dryAirPressureDrop, minCapacity, maxCapacity, reserved1, reserved2, reserved3, 0, nullptr);
}

COILAB_API int DLLv10(COILAB_ENTRY_INPUTS_1_6, int rippleEdgeFins, COILAB_ENTRY_INPUTS_7_36,
                      COILAB_ENTRY_RESULTS_37_73, COILAB_ENTRY_ARGUMENTS_74_83, COILAB_ENTRY_RESULTS_84_87,
                      int checkInput, int dryAirPressureDropRequest, double* dryAirPressureDrop,
                      double minCapacity, double maxCapacity, int reserved1, int reserved2, int reserved3,
                      int availabilityRequest, int* availability)
{
    (void)reserved1;  // never read
    (void)reserved2;
    (void)reserved3;
    return coilab::RunExport(kOutOfMemory, [&] {
        return RunEntry(ENTRY_ARGUMENTS_1_6, rippleEdgeFins, ENTRY_ARGUMENTS_7_36, ENTRY_ARGUMENTS_37_73,
                        ENTRY_ARGUMENTS_74_83, ENTRY_ARGUMENTS_84_87, checkInput, dryAirPressureDropRequest,
                        dryAirPressureDrop, minCapacity, maxCapacity, availabilityRequest, availability);
    });
}

COILAB_API int DLLvBase(
    int* mode, int* geometry, int* tubesType, int* finSpacing, double* freeFinSpacing, int* finType,
    int* rippleEdgeFins, int* turboFins, int* fluid, double* fluidSpecification, int* headerValue1,
    int* headerValue2, int* circuitsType, int* notUsedTubes, double* maxAllowFluidPressureDrop, double* amsl,
    double* foulingFactor, double* safetyFactor, double* airFlowRate, double* airVelocity,
    double* airInletTemperature, double* airInletHumidity, double* airOutletTemperature,
    double* fluidInletTemperature, double* fluidOutletTemperature, double* fluidSuperheating,
    double* fluidSubcooling, double* tEvaporationOrCondensation, double* fluidFlowRate, double* tCondensation,
    double* capacity, double* length, double* height, double* nRows, double* nCircuits,
    int* headerConfiguration, double* percentualDehumidification, COILAB_ENTRY_RESULTS_37_73,
    double* AIRPROPERTIES, const char** USERDEFINEDFLUIDNAME, double* USERDEFINEDFLUIDSPECIFICHEAT,
    double* USERDEFINEDFLUIDSPECIFICWEIGHT, double* USERDEFINEDFLUIDVISCOSITY,
    double* USERDEFINEDFLUIDCONDUCTIVITY, double* out_REYNOLDSNUMBER, int* out_WARNINGS,
    COILAB_ENTRY_RESULTS_84_87, int inverse, int checkInput, int doNotUseStrings, double minCapacity,
    double maxCapacity)
{
    (void)USERDEFINEDFLUIDNAME;  // accepted and never read
    return coilab::RunExport(kOutOfMemory, [&] {
        using coilab::ReadOr;
        using coilab::Store;
        // The caller's input variables and the fields of the working copy.
        struct IntInput {
            int* variable;
            int CoilInputs::*field;
        };
        struct DoubleInput {
            double* variable;
            double CoilInputs::*field;
        };
        const IntInput ints[] = {
            {mode, &CoilInputs::mode},
            {geometry, &CoilInputs::geometry},
            {tubesType, &CoilInputs::tubesType},
            {finSpacing, &CoilInputs::finSpacing},
            {finType, &CoilInputs::finType},
            {rippleEdgeFins, &CoilInputs::rippleEdgeFins},
            {turboFins, &CoilInputs::turboFins},
            {fluid, &CoilInputs::fluid},
            {headerValue1, &CoilInputs::headerValue1},
            {headerValue2, &CoilInputs::headerValue2},
            {circuitsType, &CoilInputs::circuitsType},
            {notUsedTubes, &CoilInputs::notUsedTubes},
            {headerConfiguration, &CoilInputs::headerConfiguration},
        };
        const DoubleInput doubles[] = {
            {freeFinSpacing, &CoilInputs::freeFinSpacing},
            {fluidSpecification, &CoilInputs::fluidSpecification},
            {maxAllowFluidPressureDrop, &CoilInputs::maxAllowFluidPressureDrop},
            {amsl, &CoilInputs::amsl},
            {foulingFactor, &CoilInputs::foulingFactor},
            {safetyFactor, &CoilInputs::safetyFactor},
            {airFlowRate, &CoilInputs::airFlowRate},
            {airVelocity, &CoilInputs::airVelocity},
            {airInletTemperature, &CoilInputs::airInletTemperature},
            {airInletHumidity, &CoilInputs::airInletHumidity},
            {airOutletTemperature, &CoilInputs::airOutletTemperature},
            {fluidInletTemperature, &CoilInputs::fluidInletTemperature},
            {fluidOutletTemperature, &CoilInputs::fluidOutletTemperature},
            {fluidSuperheating, &CoilInputs::fluidSuperheating},
            {fluidSubcooling, &CoilInputs::fluidSubcooling},
            {tEvaporationOrCondensation, &CoilInputs::tEvaporationOrCondensation},
            {fluidFlowRate, &CoilInputs::fluidFlowRate},
            {tCondensation, &CoilInputs::tCondensation},
            {capacity, &CoilInputs::capacity},
            {length, &CoilInputs::length},
            {height, &CoilInputs::height},
            {nRows, &CoilInputs::nRows},
            {nCircuits, &CoilInputs::nCircuits},
            {percentualDehumidification, &CoilInputs::percentualDehumidification},
            {AIRPROPERTIES, &CoilInputs::airProperties},
        };
        CoilInputs in;
        for (const IntInput& input : ints)
            in.*input.field = ReadOr(input.variable, 0);
        for (const DoubleInput& input : doubles)
            in.*input.field = ReadOr(input.variable, 0.0);

        CalculationOptions options;
        options.inverse = inverse;
        options.checkInput = checkInput != 0;
        options.makeTexts = doNotUseStrings == 0;
        options.minCapacity = minCapacity;
        options.maxCapacity = maxCapacity;
        // A property not given is not a number, as FHCProperties reads it.
        const coilab::UserFluidVariables userFluid{USERDEFINEDFLUIDSPECIFICHEAT, USERDEFINEDFLUIDSPECIFICWEIGHT,
                                                   USERDEFINEDFLUIDVISCOSITY, USERDEFINEDFLUIDCONDUCTIVITY};
        options.userFluid = coilab::ReadUserFluid(userFluid);

        CalculationOutput out;
        const int code = coilab::DLLvBase(in, options, out);

        for (const IntInput& input : ints)
            Store(input.variable, in.*input.field);
        for (const DoubleInput& input : doubles) {
            if (input.variable != AIRPROPERTIES)
                Store(input.variable, in.*input.field);
        }
        // The user-defined property variables receive the properties of the
        // fluid used, as the rating exports leave them.
        coilab::StoreFluidUsed(userFluid, code, in.mode, out.results);
        return HandOut(code, out, ENTRY_ARGUMENTS_37_73, out_REYNOLDSNUMBER, out_WARNINGS, ENTRY_ARGUMENTS_84_87);
    });
}

COILAB_API int FA_DLLv5(int model, int mode, int fluid, double fluidSpecification, double airFlowRate,
                        double airInletTemperature, double fluidInletTemperature, double fluidOutletTemperature,
                        double fluidFlowRate, double* outAirOutletTemperature, double* outFluidOutletTemperature,
                        double* outFluidFlowRate, double* outFluidPressureDrop, double* outNominalCapacity)
{
    return coilab::RunExport(kOutOfMemory, [&] {
        const coilab::PresetRequest request{model, mode, fluid, fluidSpecification, airFlowRate, airInletTemperature,
                                            fluidInletTemperature, fluidOutletTemperature, fluidFlowRate};
        CoilInputs in;
        CalculationOptions options;
        if (const int code = coilab::PresetCoil(request, in, options))
            return code;
        // The texts of the calculation are not handed out: none is made.
        options.makeTexts = false;
        CalculationOutput out;
        const int code = coilab::DLLv9Internal(in, options, out);
        const CoilResults& r = out.results;
        coilab::Store(outAirOutletTemperature, r.airOutletTemperature);
        coilab::Store(outFluidOutletTemperature, r.fluidOutletTemperature);
        coilab::Store(outFluidFlowRate, r.fluidFlowRate);
        coilab::Store(outFluidPressureDrop, r.fluidPressureDrop);
        coilab::Store(outNominalCapacity, r.nominalCapacity);
        return code;
    });
}

COILAB_API int VBA_DLLv5(VBA_CoilData* coil, VBA_GeneralData* general, VBA_AirData* air, VBA_FluidData* fluid,
                         char** codeText, char** fluidName)
{
    if (!coil || !general || !air || !fluid)
        return COILAB_BAD_MODE;
    return coilab::RunExport(kOutOfMemory, [&] {
        CoilInputs in;
        in.mode = general->mode;
        in.geometry = coil->geometry;
        in.tubesType = coil->tubesType;
        in.finSpacing = coil->finSpacing;
        in.freeFinSpacing = coil->freeFinSpacing;
        in.finType = coil->finType;
        in.turboFins = coil->turboFins;
        in.fluid = general->fluid;
        in.fluidSpecification = general->fluidSpecification;
        in.headerValue1 = coil->headerValue1;
        in.headerValue2 = coil->headerValue2;
        in.circuitsType = coil->circuitsType;
        in.notUsedTubes = coil->notUsedTubes;
        in.maxAllowFluidPressureDrop = general->maxAllowFluidPressureDrop;
        in.amsl = general->amsl;
        in.foulingFactor = general->foulingFactor;
        in.safetyFactor = general->safetyFactor;
        in.airFlowRate = air->airFlowRate;
        in.airVelocity = air->airVelocity;
        in.airInletTemperature = air->airInletTemperature;
        in.airInletHumidity = air->airInletHumidity;
        in.airOutletTemperature = air->airOutletTemperature;
        in.fluidInletTemperature = fluid->fluidInletTemperature;
        in.fluidOutletTemperature = fluid->fluidOutletTemperature;
        in.fluidSuperheating = fluid->fluidSuperheating;
        in.fluidSubcooling = fluid->fluidSubcooling;
        in.tEvaporationOrCondensation = fluid->tEvaporationOrCondensation;
        in.fluidFlowRate = fluid->fluidFlowRate;
        in.tCondensation = fluid->tCondensation;
        in.capacity = general->capacity;
        in.length = coil->length;
        in.height = coil->height;
        in.nRows = coil->nRows;
        in.nCircuits = coil->nCircuits;
        in.headerConfiguration = coil->headerConfiguration;
        in.percentualDehumidification = general->percentualDehumidification;
        in.airProperties = general->AIRPROPERTIES;

        CalculationOptions options;
        options.inverse = general->inverse;
        options.timeoutMs = general->Timeout;
        options.checkInput = general->checkInput != 0;
        options.userFluid = {fluid->USERDEFINEDFLUIDSPECIFICHEAT, fluid->USERDEFINEDFLUIDSPECIFICWEIGHT,
                             fluid->USERDEFINEDFLUIDVISCOSITY, fluid->USERDEFINEDFLUIDCONDUCTIVITY};

        CalculationOutput out;
        const int code = coilab::DLLv9Internal(in, options, out);
        if (out.written) {
            // Packed fields are assigned one by one (no pointer to them).
            const CoilResults& r = out.results;
            coil->out_LENGTH = r.length;
            coil->out_HEIGHT = r.height;
            coil->out_NROWS = r.nRows;
            coil->out_NCIRCUITS = r.nCircuits;
            coil->out_PRIMARYSURFACE = r.primarySurface;
            coil->out_SECONDARYSURFACE = r.secondarySurface;
            coil->out_VOLUME = r.volume;
            coil->out_WEIGHT = r.weight;
            general->out_SHF = r.shf;
            general->out_NOMINALCAPACITY = r.nominalCapacity;
            general->out_MAXCAPACITY = r.maxCapacity;
            general->out_WARNINGS = out.warnings;
            air->out_AIRFLOWRATE = r.airFlowRate;
            air->out_AIRVELOCITY = r.airVelocity;
            air->out_AIRINLETTEMPERATURE = r.airInletTemperature;
            air->out_AIRINLETHUMIDITY = r.airInletHumidity;
            air->out_AIROUTLETTEMPERATURE = r.airOutletTemperature;
            air->out_AIROUTLETHUMIDITY = r.airOutletHumidity;
            air->out_AIRPRESSUREDROP = r.airPressureDrop;
            air->out_CONDENSEDWATER = r.condensedWater;
            air->out_AIRPRESSURE = r.airPressure;
            air->out_HEADERPRESSUREDROP = r.headerPressureDrop;
            air->out_AIRMASSFLOWRATE = r.airMassFlowRate;
            air->out_INLETWATERONAIR = r.inletWaterOnAir;
            air->out_OUTLETWATERONAIR = r.outletWaterOnAir;
            fluid->out_FLUIDINLETTEMPERATURE = r.fluidInletTemperature;
            fluid->out_FLUIDOUTLETTEMPERATURE = r.fluidOutletTemperature;
            fluid->out_FLUIDSUPERHEATING = r.fluidSuperheating;
            fluid->out_FLUIDSUBCOOLING = r.fluidSubcooling;
            fluid->out_TEVAPORATIONORCONDENSATION = r.tEvaporationOrCondensation;
            fluid->out_FLUIDFLOWRATE = r.fluidFlowRate;
            fluid->out_FLUIDVELOCITY = r.fluidVelocity;
            fluid->out_FLUIDPRESSUREDROP = r.fluidPressureDrop;
            fluid->out_FLUIDMASSFLOWRATE = r.fluidMassFlowRate;
            fluid->out_EVAPORATIONORCONDENSATIONPRESSURE = out.saturationPressure;
            fluid->out_FLUIDSPECIFICHEAT = r.fluidSpecificHeat;
            fluid->out_FLUIDSPECIFICWEIGHT = r.fluidSpecificWeight;
            fluid->out_FLUIDVISCOSITY = r.fluidViscosity;
            fluid->out_FLUIDCONDUCTIVITY = r.fluidConductivity;
            fluid->out_REYNOLDSNUMBER = r.reynoldsNumber;
            fluid->out_INLETVAPORFRACTION = r.inletVaporFraction;
        }
        return HandOutTexts(code, out, codeText, fluidName);
    });
}

COILAB_API int OO_DLLv5(double* first, double* second)
{
    coilab::Store(first, 1.0);
    coilab::Store(second, 2.0);
    return 1;
}

}  // extern "C"
