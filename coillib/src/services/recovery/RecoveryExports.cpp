// C exports of the run-around heat recovery.
#include "CoilabServices.h"
#include "core/Frame.h"
#include "services/recovery/RecoveryCoils.h"
#include "services/recovery/RecoverySolver.h"

#include <array>
#include <string>
#include <utility>

namespace {

using coilab::CoilResults;
using coilab::RecoveryCoil;
using coilab::RecoveryOutput;
using coilab::RecoveryRun;

#define RECOVERY_INPUT_ARGUMENTS \
    group1Heats, coilCount, recoveryType, fluid, fluidSpecification, amsl, coilGroup, geometry, finSpacing, \
    nCircuits, foulingFactor, safetyFactor, airFlowRate, airInletTemperature, airInletHumidity, loopFlowRate, \
    lengthIsOverall, length, height, nRows, maxAllowFluidPressureDrop, airProperties, userDefinedFluidName, \
    userDefinedFluidSpecificHeat, userDefinedFluidSpecificWeight, userDefinedFluidViscosity, \
    userDefinedFluidConductivity, timeoutMilliseconds, recoveryTimeout

#define RECOVERY_RESULT_ARGUMENTS \
    out_AIRFLOWRATE, out_AIRVELOCITY, out_AIRINLETTEMPERATURE, out_AIRINLETHUMIDITY, out_AIROUTLETTEMPERATURE, \
    out_AIROUTLETHUMIDITY, out_AIRPRESSUREDROP, out_SHF, out_CONDENSEDWATER, out_FLUIDINLETTEMPERATURE, \
    out_FLUIDOUTLETTEMPERATURE, out_FLUIDFLOWRATE, out_FLUIDVELOCITY, out_FLUIDPRESSUREDROP, \
    out_NOMINALCAPACITY, out_MAXCAPACITY, out_LENGTH, out_HEIGHT, out_NROWS, out_NCIRCUITS, \
    out_PRIMARYSURFACE, out_SECONDARYSURFACE, out_VOLUME, out_WEIGHT, out_AIRPRESSURE, \
    out_HEADERPRESSUREDROP, out_AIRMASSFLOWRATE, out_FLUIDMASSFLOWRATE, out_INLETWATERONAIR, \
    out_OUTLETWATERONAIR, out_INLETVAPORFRACTION, out_REYNOLDSNUMBER

// The fields of the 32 result arrays, in the order of the arguments.
constexpr std::array<double CoilResults::*, 32> kResultFields = {
    &CoilResults::airFlowRate,          &CoilResults::airVelocity,
    &CoilResults::airInletTemperature,  &CoilResults::airInletHumidity,
    &CoilResults::airOutletTemperature, &CoilResults::airOutletHumidity,
    &CoilResults::airPressureDrop,      &CoilResults::shf,
    &CoilResults::condensedWater,       &CoilResults::fluidInletTemperature,
    &CoilResults::fluidOutletTemperature, &CoilResults::fluidFlowRate,
    &CoilResults::fluidVelocity,        &CoilResults::fluidPressureDrop,
    &CoilResults::nominalCapacity,      &CoilResults::maxCapacity,
    &CoilResults::length,               &CoilResults::height,
    &CoilResults::nRows,                &CoilResults::nCircuits,
    &CoilResults::primarySurface,       &CoilResults::secondarySurface,
    &CoilResults::volume,               &CoilResults::weight,
    &CoilResults::airPressure,          &CoilResults::headerPressureDrop,
    &CoilResults::airMassFlowRate,      &CoilResults::fluidMassFlowRate,
    &CoilResults::inletWaterOnAir,      &CoilResults::outletWaterOnAir,
    &CoilResults::inletVaporFraction,   &CoilResults::reynoldsNumber,
};

using ResultArrays = std::array<double*, 32>;

// The caller's arrays go in and out whole, so that a value the run does not
// write comes back as it was.
void LoadResults(const ResultArrays& arrays, std::size_t count, RecoveryOutput& out)
{
    out.coils.resize(count);
    for (std::size_t k = 0; k < arrays.size(); ++k) {
        if (arrays[k] == nullptr)
            continue;
        for (std::size_t i = 0; i < count; ++i)
            out.coils[i].results.*kResultFields[k] = arrays[k][i];
    }
}

void StoreResults(const RecoveryOutput& out, const ResultArrays& arrays)
{
    for (std::size_t k = 0; k < arrays.size(); ++k) {
        if (arrays[k] == nullptr)
            continue;
        for (std::size_t i = 0; i < out.coils.size(); ++i)
            arrays[k][i] = out.coils[i].results.*kResultFields[k];
    }
}

// `count` library texts in an array from the library's allocator, released
// together unless handed out.
class TextArray {
public:
    TextArray() = default;
    TextArray(const TextArray&) = delete;
    TextArray& operator=(const TextArray&) = delete;
    ~TextArray()
    {
        if (texts_ == nullptr)
            return;
        for (std::size_t i = 0; i < count_; ++i)
            coilab::FreeText(texts_[i]);
        coilab::FreeText(texts_);
    }

    // False when memory runs out.
    bool Allocate(std::size_t count)
    {
        texts_ = static_cast<char**>(coilab::AllocateZeroed(count * sizeof(char*)));
        if (texts_ == nullptr)
            return false;
        count_ = count;
        for (std::size_t i = 0; i < count; ++i) {
            texts_[i] = coilab::AllocateText();
            if (texts_[i] == nullptr)
                return false;
        }
        return true;
    }

    void Fill(const RecoveryOutput& out, std::string coilab::RecoveryCoilOutput::*text)
    {
        for (std::size_t i = 0; i < count_; ++i)
            coilab::WriteTextBuffer(out.coils[i].*text, texts_[i]);
    }

    void HandOut(char*** target)
    {
        *target = texts_;
        texts_ = nullptr;
    }

private:
    char** texts_ = nullptr;
    std::size_t count_ = 0;
};

// A null input array reads as zeros, which the input rules refuse where a
// value is needed.
template <class T>
T At(const T* values, std::size_t i)
{
    return values ? values[i] : T{};
}

struct CoilArrays {
    const int* coilGroup;
    const int* geometry;
    const int* finSpacing;
    const int* nCircuits;
    const double* foulingFactor;
    const double* safetyFactor;
    const double* airFlowRate;
    const double* airInletTemperature;
    const double* airInletHumidity;
    const double* length;
    const double* height;
    const int* nRows;
};

std::vector<RecoveryCoil> CoilsOf(std::size_t count, const CoilArrays& a)
{
    std::vector<RecoveryCoil> coils(count);
    for (std::size_t i = 0; i < count; ++i) {
        RecoveryCoil& c = coils[i];
        c.coilGroup = At(a.coilGroup, i);
        c.geometry = At(a.geometry, i);
        c.finSpacing = At(a.finSpacing, i);
        c.nCircuits = At(a.nCircuits, i);
        c.foulingFactor = At(a.foulingFactor, i);
        c.safetyFactor = At(a.safetyFactor, i);
        c.airFlowRate = At(a.airFlowRate, i);
        c.airInletTemperature = At(a.airInletTemperature, i);
        c.airInletHumidity = At(a.airInletHumidity, i);
        c.length = At(a.length, i);
        c.height = At(a.height, i);
        c.nRows = At(a.nRows, i);
    }
    return coils;
}

// What both recovery entries give of a run.
RecoveryRun RunOf(int group1Heats, int fluid, double fluidSpecification, double amsl, double airProperties,
                  const coilab::UserFluid& userFluid, int timeoutMilliseconds, std::vector<RecoveryCoil> coils)
{
    RecoveryRun run;
    run.group1Heats = group1Heats;
    run.fluid = fluid;
    run.fluidSpecification = fluidSpecification;
    run.amsl = amsl;
    run.airProperties = airProperties;
    run.userFluid = userFluid;
    run.timeoutMilliseconds = timeoutMilliseconds;
    run.coils = std::move(coils);
    return run;
}

int RunRecoveryExport(COILAB_RECOVERY_INPUTS, const ResultArrays& results, char*** codeTexts,
                      char*** fluidNameTexts, int* errorCoil, int* warnings, double circuitLength)
{
    (void)userDefinedFluidName;  // accepted and never read
    coilab::Store(warnings, 0);
    // The arrays are read only for a count the run accepts.
    if (const int code = coilab::CheckRecoveryCoilCount(coilCount))
        return code;
    const auto count = static_cast<std::size_t>(coilCount);

    RecoveryRun run = RunOf(group1Heats, fluid, fluidSpecification, amsl, airProperties,
                            {userDefinedFluidSpecificHeat, userDefinedFluidSpecificWeight, userDefinedFluidViscosity,
                             userDefinedFluidConductivity},
                            timeoutMilliseconds,
                            CoilsOf(count, {coilGroup, geometry, finSpacing, nCircuits, foulingFactor, safetyFactor,
                                            airFlowRate, airInletTemperature, airInletHumidity, length, height, nRows}));
    run.recoveryType = recoveryType;
    run.loopFlowRate = loopFlowRate;
    run.lengthIsOverall = lengthIsOverall;
    run.maxAllowFluidPressureDrop = maxAllowFluidPressureDrop;
    run.recoveryTimeout = recoveryTimeout;
    run.circuitLength = circuitLength;

    std::optional<int> refused;
    if (const int code = coilab::ValidateRecoveryInputs(run, refused)) {
        if (refused)
            coilab::Store(errorCoil, *refused);
        return code;
    }
    TextArray codes;
    TextArray names;
    if ((codeTexts && !codes.Allocate(count)) || (fluidNameTexts && !names.Allocate(count)))
        return coilab::kRecoveryTextFailed;

    RecoveryOutput out;
    LoadResults(results, count, out);
    const coilab::RecoveryResult result = coilab::RunRecovery(run, out);
    StoreResults(out, results);
    if (codeTexts) {
        codes.Fill(out, &coilab::RecoveryCoilOutput::code);
        codes.HandOut(codeTexts);
    }
    if (fluidNameTexts) {
        names.Fill(out, &coilab::RecoveryCoilOutput::fluidName);
        names.HandOut(fluidNameTexts);
    }
    if (nCircuits && (recoveryType == 0 || recoveryType == 1 || recoveryType == 4)) {
        for (std::size_t i = 0; i < count; ++i)
            nCircuits[i] = result.nCircuits[i];
    }
    if (out.errorCoil)
        coilab::Store(errorCoil, *out.errorCoil);
    coilab::Store(warnings, out.warnings);
    return result.code;
}

}  // namespace

extern "C" {

COILAB_API int Recovery_v2(COILAB_RECOVERY_INPUTS, COILAB_RECOVERY_RESULT_ARRAYS, char*** codeTexts,
                           char*** fluidNameTexts, int* errorCoil, int* warnings, double circuitLength)
{
    return coilab::RunExport(static_cast<int>(coilab::kRecoveryTextFailed), [&] {
        return RunRecoveryExport(RECOVERY_INPUT_ARGUMENTS, ResultArrays{RECOVERY_RESULT_ARGUMENTS}, codeTexts,
                                 fluidNameTexts, errorCoil, warnings, circuitLength);
    });
}

COILAB_API int Recovery(COILAB_RECOVERY_INPUTS, COILAB_RECOVERY_RESULT_ARRAYS, char*** codeTexts,
                        char*** fluidNameTexts, int* errorCoil, int* warnings)
{
    return Recovery_v2(RECOVERY_INPUT_ARGUMENTS, RECOVERY_RESULT_ARGUMENTS, codeTexts, fluidNameTexts, errorCoil,
                       warnings, 50.0);
}

COILAB_API int RecoveryCallToCoilab(
    int group1Heats, int group, int coilCount, int recoveryType, int fluid, double fluidSpecification,
    double amsl, const int* coilGroup, const int* geometry, const int* finSpacing, const int* nCircuits,
    const double* foulingFactor, const double* safetyFactor, const double* airFlowRate,
    const double* airInletTemperature, const double* airInletHumidity, const double* fluidInletTemperatures,
    const double* coilFluidFlows, const double* effectiveLengths, const double* height, const int* nRows,
    double airProperties, int userDefinedFluidName, double userDefinedFluidSpecificHeat,
    double userDefinedFluidSpecificWeight, double userDefinedFluidViscosity,
    double userDefinedFluidConductivity, int timeoutMilliseconds, COILAB_RECOVERY_RESULT_ARRAYS,
    const int* identicalCoil, char** codeTexts, char** fluidNameTexts, int fast, int* warnings)
{
    return coilab::RunExport(static_cast<int>(coilab::kRecoveryTextFailed), [&] {
        (void)recoveryType;          // no effect on the ratings
        (void)userDefinedFluidName;  // accepted and never read
        if (coilCount <= 0)
            return static_cast<int>(COILAB_OK);
        const auto count = static_cast<std::size_t>(coilCount);
        const RecoveryRun run =
            RunOf(group1Heats, fluid, fluidSpecification, amsl, airProperties,
                  {userDefinedFluidSpecificHeat, userDefinedFluidSpecificWeight, userDefinedFluidViscosity,
                   userDefinedFluidConductivity},
                  timeoutMilliseconds,
                  CoilsOf(count, {coilGroup, geometry, finSpacing, nCircuits, foulingFactor, safetyFactor, airFlowRate,
                                  airInletTemperature, airInletHumidity, nullptr, height, nRows}));
        coilab::RecoveryWork work;
        for (std::size_t i = 0; i < count; ++i) {
            work.fluidInletTemperatures.push_back(At(fluidInletTemperatures, i));
            work.coilFluidFlows.push_back(At(coilFluidFlows, i));
            work.effectiveLengths.push_back(At(effectiveLengths, i));
            work.identicalCoil.push_back(identicalCoil ? identicalCoil[i] : -1);
        }

        const ResultArrays results{RECOVERY_RESULT_ARGUMENTS};
        RecoveryOutput out;
        out.warnings = coilab::ReadOr(warnings, 0);
        LoadResults(results, count, out);
        for (std::size_t i = 0; i < count; ++i) {
            out.coils[i].code = coilab::ReadTextBuffer(codeTexts ? codeTexts[i] : nullptr);
            out.coils[i].fluidName = coilab::ReadTextBuffer(fluidNameTexts ? fluidNameTexts[i] : nullptr);
        }
        const int code = coilab::ComputeRecoveryGroup(run, group, work, fast != 0, out);
        StoreResults(out, results);
        for (std::size_t i = 0; i < count; ++i) {
            if (codeTexts)
                coilab::WriteTextBuffer(out.coils[i].code, codeTexts[i]);
            if (fluidNameTexts)
                coilab::WriteTextBuffer(out.coils[i].fluidName, fluidNameTexts[i]);
        }
        coilab::Store(warnings, out.warnings);
        return code;
    });
}

COILAB_API int RecoveryExternalDimensions(int geometry, double length, double tubesForRow, double nRows,
                                          double nCircuits, double* overallLength, double* overallHeight,
                                          double* overallDepth)
{
    return coilab::RunExport(static_cast<int>(coilab::kRecoveryBadGeometry), [&] {
        coilab::RecoveryDimensions d;
        const int code = coilab::RecoveryExternalDimensions(geometry, length, tubesForRow, nRows, nCircuits, d);
        if (code == COILAB_OK) {
            coilab::Store(overallLength, d.overallLength);
            coilab::Store(overallHeight, d.overallHeight);
            coilab::Store(overallDepth, d.overallDepth);
        }
        return code;
    });
}

}  // extern "C"
