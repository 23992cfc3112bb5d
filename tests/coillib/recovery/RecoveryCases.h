// Run-around recovery loops for the tests and the benchmark, and a call of
// the C export with every argument taken from a run.
#pragma once

#include "CoilabServices.h"
#include "services/recovery/RecoveryCoils.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace coilab::testing {

// A coil of geometry 2, 1200 x 1000 mm, 6 rows, 20 circuits.
inline RecoveryCoil LoopCoil(int group, double airTemperature, double humidity, double airFlow)
{
    RecoveryCoil c;
    c.coilGroup = group;
    c.geometry = 2;
    c.finSpacing = 3;
    c.nCircuits = 20;
    c.airFlowRate = airFlow;
    c.airInletTemperature = airTemperature;
    c.airInletHumidity = humidity;
    c.length = 1200;
    c.height = 1000;
    c.nRows = 6;
    return c;
}

// Supply air at -5 °C heated (group 1) by exhaust air at 22 °C (group 0)
// through 30 % ethylene glycol, 1.2 l/s in the loop. Types 0 and 1 start
// without circuits.
inline RecoveryRun TwoCoilLoop(int type)
{
    RecoveryRun run;
    run.recoveryType = type;
    run.fluid = 2;
    run.fluidSpecification = 30;
    run.loopFlowRate = 0.0012;
    run.maxAllowFluidPressureDrop = 50000;
    run.timeoutMilliseconds = 5000;
    run.coils = {LoopCoil(1, -5, 0.8, 1.5), LoopCoil(0, 22, 0.4, 1.4)};
    if (type == 0 || type == 1) {
        for (RecoveryCoil& c : run.coils)
            c.nCircuits = 0;
    }
    return run;
}

// Two supply coils of different size against two exhaust coils of
// geometry 3, one of them in a warmer exhaust stream.
inline RecoveryRun FourCoilLoop(int type)
{
    RecoveryRun run = TwoCoilLoop(type);
    RecoveryCoil supply = run.coils[0];
    supply.airFlowRate = 1.0;
    supply.length = 900;
    supply.height = 800;
    RecoveryCoil exhaust = run.coils[1];
    exhaust.geometry = 3;
    exhaust.finSpacing = 5;
    exhaust.height = 1050;
    exhaust.nRows = 4;
    exhaust.nCircuits = run.coils[1].nCircuits == 0 ? 0 : 15;
    RecoveryCoil warmExhaust = exhaust;
    warmExhaust.airInletTemperature = 26;
    warmExhaust.airFlowRate = 1.1;
    run.coils = {run.coils[0], exhaust, supply, warmExhaust};
    return run;
}

// The values the C export hands back.
struct RecoveryCallResult {
    int code = -12345;
    std::array<std::vector<double>, 32> results;  // in the order of the argument list
    std::vector<int> nCircuits;
    std::optional<std::vector<std::string>> codes;
    std::optional<std::vector<std::string>> fluidNames;
    int errorCoil = -12345;
    int warnings = -12345;
};

// The per-coil inputs of a run as the C exports take them, coil i at i.
struct RecoveryArrays {
    std::vector<int> group, geometry, finSpacing, circuits, rows;
    std::vector<double> fouling, safety, airFlow, airTemperature, humidity, length, height;

    explicit RecoveryArrays(const RecoveryRun& run)
    {
        for (const RecoveryCoil& c : run.coils) {
            group.push_back(c.coilGroup);
            geometry.push_back(c.geometry);
            finSpacing.push_back(c.finSpacing);
            circuits.push_back(c.nCircuits);
            rows.push_back(c.nRows);
            fouling.push_back(c.foulingFactor);
            safety.push_back(c.safetyFactor);
            airFlow.push_back(c.airFlowRate);
            airTemperature.push_back(c.airInletTemperature);
            humidity.push_back(c.airInletHumidity);
            length.push_back(c.length);
            height.push_back(c.height);
        }
    }
};

// Recovery_v2 (or Recovery without circuitLength) with the run's inputs
// (and its coil count unless one is given); every result array starts
// filled with `fill`.
inline RecoveryCallResult CallRecovery(const RecoveryRun& run, std::optional<double> circuitLength,
                                       double fill = -777, std::optional<int> coilCount = std::nullopt)
{
    const std::size_t n = run.coils.size();
    RecoveryArrays arrays(run);
    auto& [group, geometry, finSpacing, circuits, rows, fouling, safety, airFlow, airTemperature, humidity, length,
           height] = arrays;
    RecoveryCallResult r;
    for (std::vector<double>& values : r.results)
        values.assign(n, fill);
    char** codes = nullptr;
    char** names = nullptr;
    auto& a = r.results;
#define COILAB_TEST_RECOVERY_ARGUMENTS                                                                         \
    run.group1Heats, coilCount.value_or(static_cast<int>(n)), run.recoveryType, run.fluid,           \
        run.fluidSpecification, run.amsl, group.data(), geometry.data(), finSpacing.data(), circuits.data(),  \
        fouling.data(), safety.data(), airFlow.data(), airTemperature.data(), humidity.data(), run.loopFlowRate, \
        run.lengthIsOverall, length.data(), height.data(), rows.data(), run.maxAllowFluidPressureDrop,         \
        run.airProperties, 0, run.userFluid.specificHeat, run.userFluid.density, run.userFluid.viscosity,      \
        run.userFluid.conductivity, run.timeoutMilliseconds, run.recoveryTimeout, a[0].data(), a[1].data(),    \
        a[2].data(), a[3].data(), a[4].data(), a[5].data(), a[6].data(), a[7].data(), a[8].data(), a[9].data(), \
        a[10].data(), a[11].data(), a[12].data(), a[13].data(), a[14].data(), a[15].data(), a[16].data(),     \
        a[17].data(), a[18].data(), a[19].data(), a[20].data(), a[21].data(), a[22].data(), a[23].data(),     \
        a[24].data(), a[25].data(), a[26].data(), a[27].data(), a[28].data(), a[29].data(), a[30].data(),     \
        a[31].data(), &codes, &names, &r.errorCoil, &r.warnings
    r.code = circuitLength ? ::Recovery_v2(COILAB_TEST_RECOVERY_ARGUMENTS, *circuitLength)
                           : ::Recovery(COILAB_TEST_RECOVERY_ARGUMENTS);
#undef COILAB_TEST_RECOVERY_ARGUMENTS
    const auto take = [n](char** texts, std::optional<std::vector<std::string>>& into) {
        if (texts == nullptr)
            return;
        into.emplace();
        for (std::size_t i = 0; i < n; ++i) {
            into->push_back(texts[i]);
            CoilabFree(texts[i]);
        }
        CoilabFree(texts);
    };
    take(codes, r.codes);
    take(names, r.fluidNames);
    r.nCircuits = circuits;
    return r;
}

// Index of a result array.
inline constexpr std::size_t kNominalCapacity = 14;
inline constexpr std::size_t kFluidPressureDrop = 13;
inline constexpr std::size_t kNCircuitsResult = 19;

}  // namespace coilab::testing
