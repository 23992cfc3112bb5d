// The parts of a recovery run below the solver: input rules, geometry
// constants, loop helpers, identical coils and overall dimensions.
#include "RecoveryCases.h"
#include "core/Frame.h"
#include "geometry/GeometryTables.h"
#include "services/recovery/RecoveryCoils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace coilab {
namespace {

using testing::LoopCoil;
using testing::TwoCoilLoop;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RuleCase {
    const char* name;
    std::function<void(RecoveryRun&)> change;
    int code;
    std::optional<int> errorCoil;
};

// A valid three-coil run of type 3: coils 0 and 2 in group 1 (heating),
// coil 1 in group 0 (cooling, air at 22 °C).
RecoveryRun ThreeCoils()
{
    RecoveryRun run = TwoCoilLoop(3);
    run.coils.push_back(LoopCoil(1, 0, 0.8, 1.0));
    return run;
}

TEST(RecoveryInputRules, FirstBrokenRuleGivesItsCode)
{
    const auto coil = [](int i, auto field, auto value) {
        return [=](RecoveryRun& r) { r.coils[static_cast<std::size_t>(i)].*field = value; };
    };
    const RuleCase cases[] = {
        {"valid", [](RecoveryRun&) {}, COILAB_OK, {}},
        {"one coil", [](RecoveryRun& r) { r.coils.resize(1); }, kRecoveryTooFewCoils, {}},
        {"101 coils", [](RecoveryRun& r) { r.coils.resize(101, r.coils[0]); }, kRecoveryTooManyCoils, {}},
        {"100 coils", [](RecoveryRun& r) { r.coils.resize(100, r.coils[0]); }, COILAB_OK, {}},
        {"negative run time limit", [](RecoveryRun& r) { r.recoveryTimeout = -1; }, kRecoveryBadTimeout, {}},
        {"type 5", [](RecoveryRun& r) { r.recoveryType = 5; }, kRecoveryBadType, {}},
        {"group 2 at index 1", coil(1, &RecoveryCoil::coilGroup, 2), kRecoveryBadCoilGroup, 1},
        {"all in group 1", coil(1, &RecoveryCoil::coilGroup, 1), kRecoveryNoGroup0Coil, {}},
        {"all in group 0",
         [](RecoveryRun& r) {
             for (RecoveryCoil& c : r.coils)
                 c.coilGroup = 0;
         },
         kRecoveryNoGroup1Coil, {}},
        {"geometry 4", coil(2, &RecoveryCoil::geometry, 4), kRecoveryBadGeometry, 2},
        {"geometry 2, fin spacing 16", coil(0, &RecoveryCoil::finSpacing, 16), kRecoveryBadFinSpacing, 0},
        {"geometry 20, fin spacing 16",
         [](RecoveryRun& r) {
             r.coils[0].geometry = 20;
             r.coils[0].finSpacing = 16;
         },
         COILAB_OK, {}},
        {"type 3 without circuits", coil(1, &RecoveryCoil::nCircuits, 0), kRecoveryBadCircuits, 1},
        {"type 0 with circuits", [](RecoveryRun& r) { r.recoveryType = 0; }, kRecoveryBadCircuits, 0},
        {"type 4 with circuits", [](RecoveryRun& r) { r.recoveryType = 4; }, COILAB_OK, {}},
        {"fluid 12", [](RecoveryRun& r) { r.fluid = 12; }, kRecoveryBadFluid, {}},
        {"fluid 6",
         [](RecoveryRun& r) {
             r.fluid = 6;
             r.fluidSpecification = 30;
         },
         kRecoveryBadFluidSpecification, {}},
        {"fluid 7 grade 2.5",
         [](RecoveryRun& r) {
             r.fluid = 7;
             r.fluidSpecification = 2.5;
         },
         kRecoveryBadFluidSpecification, {}},
        {"fluid 4 at 40 %",
         [](RecoveryRun& r) {
             r.fluid = 4;
             r.fluidSpecification = 40;
         },
         COILAB_OK, {}},
        {"water with a concentration", [](RecoveryRun& r) { r.fluid = 1; }, kRecoveryBadFluidSpecification, {}},
        {"negative fouling", coil(2, &RecoveryCoil::foulingFactor, -0.1), kRecoveryBadFoulingFactor, 2},
        {"safety factor 1", coil(0, &RecoveryCoil::safetyFactor, 1.0), kRecoveryBadSafetyFactor, 0},
        {"air flow 0", coil(1, &RecoveryCoil::airFlowRate, 0.0), kRecoveryBadAirFlowRate, 1},
        {"air flow not a number", coil(2, &RecoveryCoil::airFlowRate, kNaN), kRecoveryBadAirFlowRate, 2},
        {"cooled air above 99", coil(1, &RecoveryCoil::airInletTemperature, 99.5), kRecoveryBadAirInletTemperature, 1},
        {"heated air at the cooled air", coil(2, &RecoveryCoil::airInletTemperature, 22.0),
         kRecoveryBadAirInletTemperature, 2},
        {"heated air just below", coil(2, &RecoveryCoil::airInletTemperature, 21.9), COILAB_OK, {}},
        {"heated air below -50", coil(0, &RecoveryCoil::airInletTemperature, -50.1),
         kRecoveryBadAirInletTemperature, 0},
        {"humidity 1", coil(1, &RecoveryCoil::airInletHumidity, 1.0), kRecoveryBadAirInletHumidity, 1},
        {"type 3 without loop flow", [](RecoveryRun& r) { r.loopFlowRate = 0; }, kRecoveryBadLoopFlowRate, {}},
        {"type 2 without loop flow",
         [](RecoveryRun& r) {
             r.recoveryType = 2;
             r.loopFlowRate = 0;
         },
         COILAB_OK, {}},
        {"negative length", coil(1, &RecoveryCoil::length, -1.0), kRecoveryBadLength, 1},
        {"negative height", coil(0, &RecoveryCoil::height, -1.0), kRecoveryBadHeight, 0},
        {"25 rows", coil(2, &RecoveryCoil::nRows, 25), kRecoveryBadRows, 2},
        {"limit 19 999", [](RecoveryRun& r) { r.maxAllowFluidPressureDrop = 19999; }, kRecoveryBadPressureDropLimit, {}},
        {"limit 20 000", [](RecoveryRun& r) { r.maxAllowFluidPressureDrop = 20000; }, COILAB_OK, {}},
        {"limit 200 000", [](RecoveryRun& r) { r.maxAllowFluidPressureDrop = 200000; }, COILAB_OK, {}},
        {"altitude 7001 m", [](RecoveryRun& r) { r.amsl = 7001; }, kRecoveryBadAltitude, {}},
        {"altitude not a number", [](RecoveryRun& r) { r.amsl = kNaN; }, kRecoveryBadAltitude, {}},
        // Order: the group rule comes before the geometry rule.
        {"two broken rules",
         [](RecoveryRun& r) {
             r.coils[0].geometry = 4;
             r.coils[2].coilGroup = 7;
         },
         kRecoveryBadCoilGroup, 2},
    };
    for (const RuleCase& c : cases) {
        RecoveryRun run = ThreeCoils();
        c.change(run);
        std::optional<int> errorCoil;
        EXPECT_EQ(ValidateRecoveryInputs(run, errorCoil), c.code) << c.name;
        EXPECT_EQ(errorCoil, c.errorCoil) << c.name;
    }
}

TEST(RecoveryInputRules, GroupOneCoolingSwapsTheTemperatureRules)
{
    RecoveryRun run = TwoCoilLoop(3);
    run.group1Heats = 0;  // group 1 (-5 °C) now cools: refused below 0 °C
    std::optional<int> errorCoil;
    EXPECT_EQ(ValidateRecoveryInputs(run, errorCoil), kRecoveryBadAirInletTemperature);
    EXPECT_EQ(errorCoil, 0);
    std::swap(run.coils[0].airInletTemperature, run.coils[1].airInletTemperature);
    EXPECT_EQ(ValidateRecoveryInputs(run, errorCoil), COILAB_OK);
}

TEST(RecoveryGeometry, FixedValues)
{
    struct Case {
        int geometry, finSpacing, finType;
    };
    const Case finTypes[] = {
        {2, 1, 1},  {2, 8, 1},  {2, 16, 1}, {2, 9, 3},  {2, 17, 3}, {2, 12, 4}, {2, 14, 5}, {2, 18, -1},
        {3, 10, 4}, {3, 17, 4}, {3, 15, 5}, {3, 1, 2},  {3, 16, 2}, {20, 13, 4}, {20, 14, 5}, {20, 9, 3},
        {20, 18, -1}, {20, 0, -1}, {4, 1, -1},
    };
    for (const Case& c : finTypes)
        EXPECT_EQ(RecoveryFinType(c.geometry, c.finSpacing), c.finType) << c.geometry << " / " << c.finSpacing;

    struct GeometryCase {
        int geometry, tubesType;
        double size, allowance, circuitLength;
    };
    const GeometryCase geometries[] = {
        {2, 2, 6, 30, 50 * std::pow(0.75, 1.25)},
        {3, 3, 8, 40, 50},
        {20, 3, 10, 50, 50 * std::pow(1.25, 1.25)},
        {9, -1, 0, 0, 50},
    };
    for (const GeometryCase& g : geometries) {
        EXPECT_EQ(RecoveryTubesType(g.geometry), g.tubesType) << g.geometry;
        EXPECT_EQ(RecoveryTubeSize(g.geometry), g.size) << g.geometry;
        EXPECT_EQ(HeaderAllowance(g.geometry), g.allowance) << g.geometry;
        EXPECT_DOUBLE_EQ(ScaledCircuitLength(g.geometry, 50), g.circuitLength) << g.geometry;
    }
}

TEST(RecoveryLoop, SplitLoopFlowSharesTheFlowWithinEachGroup)
{
    // A group value other than 1 counts as group 0.
    const std::vector<int> groups = {1, 0, 1, 5, 1};
    std::vector<double> flows(groups.size(), -1);
    SplitLoopFlow(groups, 0.003, flows);
    EXPECT_EQ(flows, (std::vector<double>{0.001, 0.0015, 0.001, 0.0015, 0.001}));
}

TEST(RecoveryLoop, PressureDropsWithinLimit)
{
    struct Case {
        std::vector<double> drops;
        bool within;
    };
    const Case cases[] = {
        {{}, true},
        {{50000, 50500}, true},
        {{50000, 50501}, false},
        {{10000, kNaN}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PressureDropsWithinLimit(50000, c.drops), c.within) << ::testing::PrintToString(c.drops);
}

TEST(RecoveryLoop, BalanceHolds)
{
    struct Case {
        std::vector<int> groups, a, b;
        std::vector<double> values;
        bool holds;
    };
    const Case cases[] = {
        {{1, 0}, {1, 1}, {1, 1}, {10.0, 10.0005}, true},
        {{1, 0}, {1, 1}, {1, 1}, {10.0, 10.002}, false},
        {{2, 0, 0}, {1, 1, 1}, {1, 1, 1}, {10.0, 4.0, 6.0}, true},  // any non-zero group adds to group 1
        {{1, 0}, {1, 0}, {1, 1}, {10.0, 10.0}, false},              // a < b refuses at once
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecoveryBalanceHolds(c.groups, c.a, c.b, c.values), c.holds);
}

TEST(RecoveryCoils, IdenticalCoilsPointToTheFirstEarlierOne)
{
    const RecoveryCoil supply = LoopCoil(1, -5, 0.8, 1.5);
    RecoveryCoil otherFlow = supply;
    otherFlow.airFlowRate = 1.4;
    RecoveryCoil otherGroup = supply;
    otherGroup.coilGroup = 0;
    const std::vector<RecoveryCoil> coils = {supply, otherFlow, supply, otherGroup, otherFlow, otherGroup};
    EXPECT_EQ(FindIdenticalCoils(coils), (std::vector<int>{-1, -1, 0, -1, 1, 3}));
}

TEST(RecoveryDimensions, OverallSizes)
{
    RecoveryDimensions d;
    d.overallLength = -1;
    EXPECT_EQ(RecoveryExternalDimensions(4, 1000, 40, 2, 10, d), kRecoveryBadGeometry);
    EXPECT_EQ(d.overallLength, -1);  // nothing written

    for (const int geometry : {2, 3, 20}) {
        const GeometryData g = GetGeometryData(geometry);
        const double rp = g.rowPitch * 1000;
        const double header = 1000 * RecoveryHeaderDiameter(geometry, 10);
        ASSERT_GT(header, 0);
        ASSERT_EQ(RecoveryExternalDimensions(geometry, 1000, 40, 1, 10.9, d), COILAB_OK);
        EXPECT_DOUBLE_EQ(d.overallDepth, 1.5 * rp + 2 * header) << geometry;  // circuits cut to 10
        EXPECT_DOUBLE_EQ(d.overallHeight, g.tubePitch * 1000 * 40 + 60) << geometry;
        EXPECT_DOUBLE_EQ(d.overallLength, 1.6 * header + 35 + 1000 + HeaderAllowance(geometry)) << geometry;

        ASSERT_EQ(RecoveryExternalDimensions(geometry, 1000, 0, 12, 10, d), COILAB_OK);
        EXPECT_DOUBLE_EQ(d.overallDepth, 12 * rp + header) << geometry;
        EXPECT_EQ(d.overallHeight, 60) << geometry;
    }
}

TEST(RecoveryDimensions, Export)
{
    double length = -1, height = -1, depth = -1;
    EXPECT_EQ(::RecoveryExternalDimensions(20, 1500, 30, 8, 16, &length, &height, &depth), COILAB_OK);
    RecoveryDimensions d;
    ASSERT_EQ(RecoveryExternalDimensions(20, 1500, 30, 8, 16, d), COILAB_OK);
    EXPECT_EQ(length, d.overallLength);
    EXPECT_EQ(height, 30 * 40 + 60);
    EXPECT_EQ(depth, d.overallDepth);
    // Null outputs are skipped; a refused geometry writes nothing.
    EXPECT_EQ(::RecoveryExternalDimensions(3, 1500, 30, 8, 16, nullptr, &height, nullptr), COILAB_OK);
    EXPECT_EQ(height, 30 * 35 + 60);
    EXPECT_EQ(::RecoveryExternalDimensions(1, 1500, 30, 8, 16, &length, &height, &depth), RECOVERY_BAD_GEOMETRY);
    EXPECT_EQ(height, 30 * 35 + 60);
}

}  // namespace
}  // namespace coilab
