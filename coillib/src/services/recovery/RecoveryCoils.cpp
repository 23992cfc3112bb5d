#include "services/recovery/RecoveryCoils.h"

#include "Coilab.h"
#include "core/Frame.h"
#include "core/Numbers.h"
#include "entry/Calculation.h"
#include "geometry/GeometryTables.h"
#include "input/AirInputs.h"
#include "input/CoilInputs.h"
#include "rating/CoilVerify.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

namespace coilab {

namespace {

bool InRange(double x, double low, double high)
{
    return x >= low && x <= high;
}

bool IsRecoveryGeometry(int geometry)
{
    return geometry == 2 || geometry == 3 || geometry == 20;
}

bool IsWhole(double x)
{
    return std::isfinite(x) && x == std::trunc(x);
}

bool AcceptsFluidSpecification(int fluid, double s)
{
    switch (fluid) {
    case 1: case 10:
        return s == 0;
    case 2: case 3: case 11:
        return InRange(s, 10, 60);
    case 4:
        return InRange(s, 40, 100);
    case 5:
        return InRange(s, 20, 60);
    case 7:
        return IsWhole(s) && InRange(s, 0, 3);
    case 8: case 9:
        return IsWhole(s) && InRange(s, 0, 4);
    default:  // 6 is never accepted
        return false;
    }
}

bool AcceptsCircuits(int recoveryType, int nCircuits)
{
    switch (recoveryType) {
    case 0: case 1:
        return nCircuits == 0;
    case 2: case 3:
        return nCircuits >= 1;
    default:
        return true;
    }
}

// The coil's inputs to the coil calculation.
CoilInputs CoilInputsOf(const RecoveryRun& run, int mode, std::size_t i, const RecoveryWork& work)
{
    const RecoveryCoil& coil = run.coils[i];
    CoilInputs in;
    in.mode = mode;
    in.geometry = coil.geometry;
    in.tubesType = RecoveryTubesType(coil.geometry);
    in.finSpacing = coil.finSpacing;
    in.finType = RecoveryFinType(coil.geometry, coil.finSpacing);
    in.fluid = run.fluid;
    in.fluidSpecification = run.fluidSpecification;
    in.headerValue1 = 2;  // steel headers
    in.headerValue2 = kAutomaticHeaderSize;
    in.circuitsType = 3;
    in.amsl = run.amsl;
    in.foulingFactor = coil.foulingFactor;
    in.safetyFactor = coil.safetyFactor;
    in.airFlowRate = coil.airFlowRate;
    in.airInletTemperature = coil.airInletTemperature;
    in.airInletHumidity = coil.airInletHumidity;
    in.fluidInletTemperature = work.fluidInletTemperatures[i];
    in.fluidFlowRate = work.coilFluidFlows[i];
    in.length = work.effectiveLengths[i];
    in.height = coil.height;
    in.nRows = coil.nRows;
    in.nCircuits = coil.nCircuits;
    in.headerConfiguration = 1;
    in.percentualDehumidification = 1.0;
    in.airProperties = run.airProperties;
    return in;
}

// The iteration's rating: the known-flow rating under the coil's own time
// limit.
int RateFast(const RecoveryRun& run, CoilInputs in, RecoveryCoilOutput& coil)
{
    SetTimeout(kCalculationSlot, run.timeoutMilliseconds);
    RatingConditions conditions;
    conditions.referenceAir = PrepareAirInputs(in);
    conditions.userFluid = run.userFluid;
    if (const int code = PressureAtAltitude(run.amsl, conditions.airPressure))
        return code;
    const int code = CoilVerify_FlowRateKnown(in, conditions, coil.results);
    coil.results.airPressure = conditions.airPressure;
    if (code == COILAB_OK && IsTimeoutExpired(kCalculationSlot))
        return COILAB_TIMEOUT;
    return code;
}

// The final rating: the full calculation with its input rules and texts.
int RateFull(const RecoveryRun& run, const CoilInputs& in, RecoveryCoilOutput& coil, int& warnings)
{
    CalculationOptions options;
    options.inverse = kOneRun;
    options.timeoutMs = run.timeoutMilliseconds;
    options.checkInput = true;
    options.makeTexts = true;
    options.userFluid = run.userFluid;
    CalculationOutput calculation;
    calculation.results = coil.results;
    const int code = DLLv9Internal(in, options, calculation);
    coil.results = calculation.results;
    warnings |= calculation.warnings;
    if (code == COILAB_OK && calculation.hasTexts) {
        coil.code = calculation.code;
        coil.fluidName = calculation.fluidName;
    }
    return code;
}

}  // namespace

// ---- Inputs -------------------------------------------------------------------

int RecoveryCoilMode(int group1Heats, int coilGroup)
{
    const bool heats = (coilGroup == 1 && group1Heats != 0) || (coilGroup == 0 && group1Heats == 0);
    return heats ? 1 : 2;
}

int CheckRecoveryCoilCount(long long count)
{
    if (count < 2)
        return kRecoveryTooFewCoils;
    if (count > kMaxRecoveryCoils)
        return kRecoveryTooManyCoils;
    return COILAB_OK;
}

int ValidateRecoveryInputs(const RecoveryRun& run, std::optional<int>& errorCoil)
{
    const std::span<const RecoveryCoil> coils = run.coils;
    if (const int code = CheckRecoveryCoilCount(static_cast<long long>(coils.size())))
        return code;

    const auto mode = [&](const RecoveryCoil& c) { return RecoveryCoilMode(run.group1Heats, c.coilGroup); };
    const auto inGroup1 = [](const RecoveryCoil& c) { return InGroup1(c.coilGroup); };
    double lowestCoolingAir = std::numeric_limits<double>::infinity();
    for (const RecoveryCoil& c : coils) {
        if (mode(c) == 2)
            lowestCoolingAir = std::min(lowestCoolingAir, c.airInletTemperature);
    }
    const bool loopFlowGiven = run.recoveryType == 1 || run.recoveryType == 3;

    // In the order they are tested: a rule on the run (`accepted`) or on
    // every coil (`coilAccepted`, which names the first coil refused).
    struct Rule {
        int code;
        bool accepted;
        std::function<bool(const RecoveryCoil&)> coilAccepted;
    };
    const Rule rules[] = {
        {kRecoveryBadTimeout, run.recoveryTimeout >= 0, {}},
        {kRecoveryBadType, run.recoveryType >= 0 && run.recoveryType <= 4, {}},
        {kRecoveryBadCoilGroup, true, [](const RecoveryCoil& c) { return c.coilGroup == 0 || c.coilGroup == 1; }},
        {kRecoveryNoGroup1Coil, std::any_of(coils.begin(), coils.end(), inGroup1), {}},
        {kRecoveryNoGroup0Coil, !std::all_of(coils.begin(), coils.end(), inGroup1), {}},
        {kRecoveryBadGeometry, true, [](const RecoveryCoil& c) { return IsRecoveryGeometry(c.geometry); }},
        {kRecoveryBadFinSpacing, true,
         [](const RecoveryCoil& c) {
             return c.geometry == 20 || (c.finSpacing >= 1 && c.finSpacing <= 15) || c.finSpacing == 17;
         }},
        {kRecoveryBadCircuits, true,
         [&](const RecoveryCoil& c) { return AcceptsCircuits(run.recoveryType, c.nCircuits); }},
        {kRecoveryBadFluid, run.fluid >= 1 && run.fluid <= 11, {}},
        {kRecoveryBadFluidSpecification, AcceptsFluidSpecification(run.fluid, run.fluidSpecification), {}},
        {kRecoveryBadFoulingFactor, true, [](const RecoveryCoil& c) { return c.foulingFactor >= 0; }},
        {kRecoveryBadSafetyFactor, true,
         [](const RecoveryCoil& c) { return c.safetyFactor >= 0 && c.safetyFactor < 1; }},
        {kRecoveryBadAirFlowRate, true,
         [](const RecoveryCoil& c) { return c.airFlowRate > 0 && c.airFlowRate <= 30; }},
        {kRecoveryBadAirInletTemperature, true,
         [&](const RecoveryCoil& c) { return mode(c) != 2 || InRange(c.airInletTemperature, 0, 99); }},
        {kRecoveryBadAirInletTemperature, true,
         [&](const RecoveryCoil& c) {
             return mode(c) != 1 || (c.airInletTemperature >= -50 && c.airInletTemperature < lowestCoolingAir);
         }},
        {kRecoveryBadAirInletHumidity, true,
         [](const RecoveryCoil& c) { return c.airInletHumidity >= 0 && c.airInletHumidity < 1; }},
        {kRecoveryBadLoopFlowRate, loopFlowGiven ? run.loopFlowRate > 0 : run.loopFlowRate >= 0, {}},
        {kRecoveryBadLength, true, [](const RecoveryCoil& c) { return c.length >= 0; }},
        {kRecoveryBadHeight, true, [](const RecoveryCoil& c) { return c.height >= 0; }},
        {kRecoveryBadRows, true, [](const RecoveryCoil& c) { return c.nRows >= 1 && c.nRows <= 24; }},
        {kRecoveryBadPressureDropLimit, InRange(run.maxAllowFluidPressureDrop, 20000, 200000), {}},
        // The coil ratings need a real air pressure.
        {kRecoveryBadAltitude, IsAltitudeAccepted(run.amsl), {}},
    };
    for (const Rule& rule : rules) {
        if (!rule.accepted)
            return rule.code;
        if (!rule.coilAccepted)
            continue;
        for (std::size_t i = 0; i < coils.size(); ++i) {
            if (!rule.coilAccepted(coils[i])) {
                errorCoil = static_cast<int>(i);
                return rule.code;
            }
        }
    }
    return COILAB_OK;
}

// ---- Geometry constants ---------------------------------------------------------

int RecoveryFinType(int geometry, int finSpacing)
{
    const auto in = [finSpacing](std::initializer_list<int> codes) {
        return std::find(codes.begin(), codes.end(), finSpacing) != codes.end();
    };
    const bool listed = finSpacing >= 1 && finSpacing <= 17;
    switch (geometry) {
    case 2:
        if (in({1, 2, 3, 4, 5, 6, 7, 8, 16}))
            return 1;
        if (in({9, 10, 11, 17}))
            return 3;
        if (in({12, 13}))
            return 4;
        if (in({14, 15}))
            return 5;
        return -1;
    case 3:
    case 20:
        if (in({10, 11, 12, 13, 17}))
            return 4;
        if (in({14, 15}))
            return 5;
        if (listed)
            return geometry == 3 ? 2 : 3;
        return -1;
    default:
        return -1;
    }
}

int RecoveryTubesType(int geometry)
{
    switch (geometry) {
    case 2:
        return 2;
    case 3: case 20:
        return 3;
    default:
        return -1;
    }
}

double RecoveryTubeSize(int geometry)
{
    switch (geometry) {
    case 2:
        return 6;
    case 3:
        return 8;
    case 20:
        return 10;
    default:
        return 0;
    }
}

double HeaderAllowance(int geometry)
{
    switch (geometry) {
    case 2:
        return 30;
    case 3:
        return 40;
    case 20:
        return 50;
    default:
        return 0;
    }
}

double ScaledCircuitLength(int geometry, double length)
{
    switch (geometry) {
    case 2:
        return length * std::pow(0.75, 1.25);
    case 20:
        return length * std::pow(1.25, 1.25);
    default:  // geometry 3 is the reference
        return length;
    }
}

double RecoveryHeaderDiameter(int geometry, int nCircuits)
{
    constexpr int kSteelHeaders = 2;
    const std::optional<HeaderData> header = GetHeaderData(1, geometry, kAutomaticHeaderSize, nCircuits, kSteelHeaders,
                                                           RecoveryTubeSize(geometry), 0, 0, 0);
    return header ? header->outerDiameter : 0.0;
}

// ---- Loop helpers --------------------------------------------------------------

void SplitLoopFlow(std::span<const int> coilGroup, double loopFlowRate, std::span<double> coilFluidFlows)
{
    const auto group1 = std::count_if(coilGroup.begin(), coilGroup.end(), InGroup1);
    const auto group0 = static_cast<std::ptrdiff_t>(coilGroup.size()) - group1;
    for (std::size_t i = 0; i < coilGroup.size() && i < coilFluidFlows.size(); ++i)
        coilFluidFlows[i] = loopFlowRate / static_cast<double>(InGroup1(coilGroup[i]) ? group1 : group0);
}

bool PressureDropsWithinLimit(double limit, std::span<const double> pressureDrops)
{
    return std::all_of(pressureDrops.begin(), pressureDrops.end(),
                       [limit](double drop) { return drop <= 1.01 * limit; });
}

bool RecoveryBalanceHolds(std::span<const int> coilGroup, std::span<const int> a, std::span<const int> b,
                          std::span<const double> values)
{
    double sum1 = 0;
    double sum0 = 0;
    for (std::size_t i = 0; i < coilGroup.size(); ++i) {
        if (a[i] < b[i])
            return false;
        (coilGroup[i] != 0 ? sum1 : sum0) += values[i];
    }
    return std::fabs(sum1 - sum0) <= 0.001;
}

// ---- Rating of one group ----------------------------------------------------------

std::vector<int> FindIdenticalCoils(std::span<const RecoveryCoil> coils)
{
    const auto key = [](const RecoveryCoil& c) {
        return std::tie(c.coilGroup, c.geometry, c.finSpacing, c.nCircuits, c.nRows, c.foulingFactor, c.safetyFactor,
                        c.airFlowRate, c.airInletTemperature, c.airInletHumidity, c.length, c.height);
    };
    std::vector<int> identical(coils.size(), -1);
    for (std::size_t i = 1; i < coils.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (key(coils[j]) == key(coils[i])) {
                identical[i] = static_cast<int>(j);
                break;
            }
        }
    }
    return identical;
}

int ComputeRecoveryGroup(const RecoveryRun& run, int group, const RecoveryWork& work, bool fast,
                         RecoveryOutput& out)
{
    const bool group1 = group == 1;
    const int mode = RecoveryCoilMode(run.group1Heats, group1 ? 1 : 0);
    for (std::size_t i = 0; i < run.coils.size(); ++i) {
        if (IsTimeoutExpired(kRecoverySlot))
            return COILAB_OK;
        if (InGroup1(run.coils[i].coilGroup) != group1)
            continue;
        // Only an earlier coil is computed already in this pass.
        const int same = i < work.identicalCoil.size() ? work.identicalCoil[i] : -1;
        if (same >= 0 && static_cast<std::size_t>(same) < i) {
            out.coils[i] = out.coils[static_cast<std::size_t>(same)];
            continue;
        }
        const CoilInputs in = CoilInputsOf(run, mode, i, work);
        const int code = fast ? RateFast(run, in, out.coils[i]) : RateFull(run, in, out.coils[i], out.warnings);
        if (code != COILAB_OK)
            return code == COILAB_FLUID_FREEZES ? COILAB_NO_SOLUTION : code;
    }
    return COILAB_OK;
}

// ---- Overall dimensions ------------------------------------------------------------

int RecoveryExternalDimensions(int geometry, double length, double tubesPerRow, double nRows, double nCircuits,
                               RecoveryDimensions& out)
{
    if (!IsRecoveryGeometry(geometry))
        return kRecoveryBadGeometry;
    const GeometryData data = GetGeometryData(geometry);
    const double pitch = data.tubePitch * 1000;
    const double rowPitch = data.rowPitch * 1000;
    const double header = 1000 * RecoveryHeaderDiameter(geometry, TruncToInt(nCircuits));
    double span = (nRows - 1) * rowPitch;
    if (header > span)
        span = rowPitch / 2 + header;
    out.overallDepth = span + header + rowPitch;
    out.overallHeight = pitch * tubesPerRow + 60;
    out.overallLength = 1.6 * header + 35 + length + HeaderAllowance(geometry);
    return COILAB_OK;
}

}  // namespace coilab
