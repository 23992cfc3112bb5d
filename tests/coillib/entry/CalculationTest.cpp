// The calculation sequence: result codes in the order the sequence meets
// them, the calculation kinds and their searches, the checks that end a
// call, the table checks with input checking off, warnings and texts.
#include "EntryCalls.h"

#include "core/Numbers.h"
#include "design/CircuitRules.h"
#include "geometry/CoilCode.h"
#include "geometry/GeometryTables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <vector>

namespace coilab {
namespace {

using namespace coilab::testing;

CalculationOutput Calculate(const EntryCall& c, int* code = nullptr)
{
    CalculationOutput out;
    const int result = DLLv9Internal(c.in, OptionsOf(c), out);
    if (code)
        *code = result;
    return out;
}

int CodeOf(const EntryCall& c)
{
    int code = 0;
    Calculate(c, &code);
    return code;
}

// ---- Result codes ---------------------------------------------------------

struct Step {
    int code;
    std::function<void(EntryCall&)> cause;
};

// Without input checking, one cause per step of the sequence, in the order
// the sequence meets them. Applied together from the last to the first,
// each prefix of the list is reported by its first entry.
TEST(CoilCalculation, ResultCodesInFirstFailureOrder)
{
    const std::vector<Step> steps = {
        {COILAB_BAD_INVERSE, [](EntryCall& c) { c.inverse = 5; }},
        {COILAB_BAD_FIN_TYPE, [](EntryCall& c) { c.in.finType = 20; }},          // table check
        {COILAB_BAD_ALTITUDE, [](EntryCall& c) { c.in.amsl = 8000; }},           // air pressure
        {COILAB_NO_SOLUTION, [](EntryCall& c) {                                  // design
             c.in.nRows = 0;
             c.in.airOutletTemperature = 85;
         }},
        {COILAB_FLUID_FREEZES, [](EntryCall& c) { c.in.fluidOutletTemperature = -1; }},  // rating
        {COILAB_CODE_FIELD_OVERFLOW, [](EntryCall& c) { c.in.length = 12000; }}, // no coil code
    };
    EXPECT_EQ(CallDLLv5(EntryCall{}).code, COILAB_OK);
    for (std::size_t first = 0; first < steps.size(); ++first) {
        EntryCall alone;
        steps[first].cause(alone);
        EXPECT_EQ(CallDLLv5(alone).code, steps[first].code) << "step " << first << " alone";
        EntryCall all;
        for (std::size_t i = steps.size(); i-- > first;)
            steps[i].cause(all);
        EXPECT_EQ(CallDLLv5(all).code, steps[first].code) << "steps " << first << " on";
    }
}

TEST(CoilCalculation, InputRulesOnRequestOnly)
{
    struct Case {
        const char* what;
        std::function<void(EntryCall&)> change;
        int checked;
        int unchecked;
    };
    const Case cases[] = {
        {"inverse before every rule", [](EntryCall& c) { c.inverse = 0; c.in.mode = 7; }, COILAB_BAD_INVERSE,
         COILAB_BAD_INVERSE},
        {"the first rule", [](EntryCall& c) { c.in.mode = 7; c.in.length = 0; }, COILAB_BAD_MODE, COILAB_BAD_MODE},
        {"the last rule before the table checks", [](EntryCall& c) { c.in.airProperties = 5; c.in.finType = 20; },
         COILAB_BAD_AIR_PROPERTIES, COILAB_BAD_FIN_TYPE},
        {"humidity of 7", [](EntryCall& c) { c.in.airInletHumidity = 7; }, COILAB_BAD_AIR_INLET_HUMIDITY,
         COILAB_OK},
        {"no circuits to size", [](EntryCall& c) { c.in.nCircuits = 0; }, COILAB_NOTHING_TO_SIZE,
         COILAB_BAD_CIRCUITS},
    };
    for (const Case& c : cases) {
        EntryCall call;
        c.change(call);
        call.checkInput = 1;
        EXPECT_EQ(CodeOf(call), c.checked) << c.what;
        call.checkInput = 0;
        EXPECT_EQ(CodeOf(call), c.unchecked) << c.what;
    }
}

// With input checking off, an index outside its table is refused on every
// road through the calculation.
TEST(CoilCalculation, TableIndicesOnEveryRoad)
{
    const std::function<void(EntryCall&)> roads[] = {
        [](EntryCall&) {},
        [](EntryCall& c) { c.inverse = kDesignRun; c.in.airOutletTemperature = 30; },
        [](EntryCall& c) { c.in.nRows = 0; c.in.airOutletTemperature = 30; },
        [](EntryCall& c) { c.inverse = kSafetyFactorSearch; c.in.airOutletTemperature = 30; },
        [](EntryCall& c) { c.inverse = kFluidOutletSearch; c.in.airOutletTemperature = 30; },
        [](EntryCall& c) { c.inverse = kFluidFlowSearch; c.in.airOutletTemperature = 30; c.in.fluidFlowRate = 0.0004; },
        [](EntryCall& c) { c.inverse = kFluidOutletSearch; c.in.airOutletTemperature = 30; c.in.nCircuits = 0; },
    };
    const struct {
        std::function<void(EntryCall&)> index;
        int code;
    } indices[] = {
        {[](EntryCall& c) { c.in.mode = 9; }, COILAB_BAD_MODE},
        {[](EntryCall& c) { c.in.geometry = 1000; }, COILAB_BAD_GEOMETRY},
        {[](EntryCall& c) { c.in.tubesType = -3; }, COILAB_BAD_TUBES_TYPE},
        {[](EntryCall& c) { c.in.finType = 38; }, COILAB_BAD_FIN_TYPE},
        {[](EntryCall& c) { c.in.finSpacing = 99; }, COILAB_BAD_FIN_SPACING},
        {[](EntryCall& c) { c.in.headerConfiguration = 3; }, COILAB_BAD_HEADER_CONFIGURATION},
        {[](EntryCall& c) { c.in.headerValue2 = 14; }, COILAB_BAD_HEADER_VALUE2},
        {[](EntryCall& c) { c.in.fluid = 13; }, COILAB_BAD_FLUID},
        {[](EntryCall& c) { c.in.fluid = 7; c.in.fluidSpecification = 4; }, COILAB_BAD_FLUID_SPECIFICATION},
    };
    for (std::size_t road = 0; road < std::size(roads); ++road) {
        for (const auto& index : indices) {
            EntryCall call;
            roads[road](call);
            index.index(call);
            EXPECT_EQ(CodeOf(call), index.code) << "road " << road;
        }
    }
}

TEST(CoilCalculation, EndOfCall)
{
    const struct {
        int result;
        double nominal;
        double max;
        bool timeUp;
        int code;
        double maxAfter;
    } cases[] = {
        {COILAB_OK, 5000, 0, false, COILAB_OK, 5000},            // the maximum is the nominal capacity
        {COILAB_OK, 5000, 6000, false, COILAB_OK, 6000},
        {COILAB_OK, 5000, 4000, false, COILAB_NOMINAL_ABOVE_MAX, 4000},
        {COILAB_NO_SOLUTION, 5000, 4000, false, COILAB_NOMINAL_ABOVE_MAX, 4000},  // before the run's own code
        {COILAB_OK, 5000, 6000, true, COILAB_TIMEOUT, 6000},
        {COILAB_NO_SOLUTION, 5000, 6000, true, COILAB_NO_SOLUTION, 6000},
        {COILAB_OK, 5000, 4000, true, COILAB_NOMINAL_ABOVE_MAX, 4000},
    };
    std::int64_t now = 1000;
    static std::int64_t* clock = nullptr;
    clock = &now;
    SetClockForTesting([] { return *clock; });
    for (const auto& c : cases) {
        SetTimeout(kCalculationSlot, 10);
        if (c.timeUp)
            now += 11;
        CoilResults r;
        r.nominalCapacity = c.nominal;
        r.maxCapacity = c.max;
        EXPECT_EQ(EndOfCall(c.result, r), c.code);
        EXPECT_EQ(r.maxCapacity, c.maxAfter);
    }
    SetTimeout(kCalculationSlot, 0);
    SetClockForTesting(nullptr);
}

// ---- Calculation kinds -----------------------------------------------------

TEST(CoilCalculation, UnknownKindWritesNothing)
{
    for (const int inverse : {0, 5, -1, 998}) {
        EntryCall c;
        c.inverse = inverse;
        EntryResult r;
        FillResults(r, 777);
        r = CallDLLv10(c, r);
        EXPECT_EQ(r.code, COILAB_BAD_INVERSE);
        EXPECT_EQ(r.results.maxCapacity, 777);
        EXPECT_EQ(r.results.nominalCapacity, 777);
        EXPECT_FALSE(r.codeText);
        EXPECT_EQ(r.warnings, -1);
    }
}

TEST(CoilCalculation, DesignStep)
{
    EntryCall plain;
    plain.in.airOutletTemperature = 30;
    const CalculationOutput rated = Calculate(plain);

    // No rows: the design chooses rows and circuits, and the coil is rated
    // at the air outlet target.
    EntryCall design = plain;
    design.in.nRows = 0;
    design.in.nCircuits = 0;
    int code = -1;
    const CalculationOutput designed = Calculate(design, &code);
    ASSERT_EQ(code, COILAB_OK);
    EXPECT_EQ(SimpleRank(static_cast<int>(designed.results.nRows)), 1);
    EXPECT_GT(designed.results.nCircuits, 0);
    EXPECT_EQ(designed.results.airOutletTemperature, 30);
    EXPECT_GT(designed.results.maxCapacity, designed.results.nominalCapacity);

    // Kind 999 designs with the given rows and puts them back.
    EntryCall forced = plain;
    forced.inverse = kDesignRun;
    forced.in.nCircuits = 0;
    CoilInputs in = forced.in;
    CalculationOutput once;
    ASSERT_EQ(DLLvBase(in, OptionsOf(forced), once), COILAB_OK);
    EXPECT_EQ(once.results.nRows, 2);
    EXPECT_NE(once.results.nCircuits, rated.results.nCircuits);
    EXPECT_EQ(in.nRows, 2);
    EXPECT_EQ(in.nCircuits, 0);
    EXPECT_EQ(once.results.airOutletTemperature, 30);
}

TEST(CoilCalculation, RunsWriteBackThePreparedAir)
{
    EntryCall c;
    c.in.height = 510;        // 20.4 tube pitches
    c.in.airFlowRate = 0;
    c.in.airVelocity = 2.5;
    c.in.airProperties = 2;  // dry air at 21 °C
    CoilInputs in = c.in;
    CalculationOutput out;
    ASSERT_EQ(DLLvBase(in, OptionsOf(c), out), COILAB_OK);
    EXPECT_EQ(in.height, 500);
    EXPECT_DOUBLE_EQ(in.airFlowRate, 1.25);
    EXPECT_DOUBLE_EQ(out.results.airFlowRate, 1.25);
    EXPECT_DOUBLE_EQ(out.results.airVelocity, 2.5);
}

TEST(CoilCalculation, SafetyFactorSearchHoldsTheAirOutlet)
{
    EntryCall c;
    c.in.airOutletTemperature = 30;
    c.inverse = kSafetyFactorSearch;
    int code = -1;
    const CalculationOutput held = Calculate(c, &code);
    ASSERT_EQ(code, COILAB_OK);
    EXPECT_GE(held.results.airOutletTemperature, 30);
    EntryCall plain = c;
    plain.inverse = kOneRun;
    const CalculationOutput full = Calculate(plain);
    EXPECT_EQ(held.results.maxCapacity, full.results.nominalCapacity);

    // The largest safety factor on the 0.01 grid that still reaches 30 °C.
    double largest = 0;
    for (double sf = 0; sf < 1; sf += 0.01) {
        plain.in.safetyFactor = sf;
        if (Calculate(plain).results.airOutletTemperature < 30)
            break;
        largest = sf;
    }
    plain.in.safetyFactor = largest;
    EXPECT_NEAR(held.results.nominalCapacity, Calculate(plain).results.nominalCapacity, 1e-6);
}

TEST(CoilCalculation, SafetyFactorSearchKeepsTheGivenFactor)
{
    // A coil too small for the target: the given factor stays.
    EntryCall c;
    c.in.airOutletTemperature = 60;
    c.in.safetyFactor = 0.1;
    c.inverse = kSafetyFactorSearch;
    int code = -1;
    const CalculationOutput held = Calculate(c, &code);
    ASSERT_EQ(code, COILAB_OK);
    EntryCall plain = c;
    plain.inverse = kOneRun;
    EXPECT_EQ(held.results.nominalCapacity, Calculate(plain).results.nominalCapacity);

    // A designed coil meets the target exactly at once.
    EntryCall designed = c;
    designed.in.airOutletTemperature = 30;
    designed.in.nRows = 0;
    designed.in.nCircuits = 0;
    const CalculationOutput exact = Calculate(designed, &code);
    ASSERT_EQ(code, COILAB_OK);
    EXPECT_EQ(exact.results.airOutletTemperature, 30);
    EXPECT_EQ(exact.results.maxCapacity, exact.results.nominalCapacity);
}

TEST(CoilCalculation, FluidOutletSearchReachesTheTarget)
{
    EntryCall c;
    c.inverse = kFluidOutletSearch;
    c.in.airOutletTemperature = 30;
    int code = -1;
    const CalculationOutput out = Calculate(c, &code);
    ASSERT_EQ(code, COILAB_OK);
    EXPECT_TRUE(SameAtTwoDecimals(out.results.airOutletTemperature, 30));
    // From 60 °C the search moves in steps of 1, 0.1 and 0.01 K.
    EXPECT_NEAR(out.results.fluidOutletTemperature, RoundToDecimals(out.results.fluidOutletTemperature, 2), 1e-9);
    EXPECT_NE(out.results.fluidOutletTemperature, 60);
    EXPECT_EQ(out.results.maxCapacity, out.results.nominalCapacity);
}

TEST(CoilCalculation, FluidFlowSearchReachesTheTarget)
{
    // The air outlet of the coil at 1.23 l/s, searched from 1.5 l/s.
    EntryCall at;
    at.in.fluidFlowRate = 0.00123;
    const double target = RoundToDecimals(Calculate(at).results.airOutletTemperature, 2);

    EntryCall c;
    c.inverse = kFluidFlowSearch;
    c.in.fluidFlowRate = 0.0015;
    c.in.airOutletTemperature = target;
    int code = -1;
    const CalculationOutput out = Calculate(c, &code);
    ASSERT_EQ(code, COILAB_OK);
    EXPECT_TRUE(SameAtTwoDecimals(out.results.airOutletTemperature, target));
    EXPECT_NEAR(out.results.fluidFlowRate, 0.00123, 2e-5);
}

TEST(CoilCalculation, FluidFlowSearchWithoutMatch)
{
    // From 0.4 l/s the steps of 0.1, 0.01 and 0.001 l/s cannot place the
    // air outlet to two decimals.
    EntryCall c;
    c.inverse = kFluidFlowSearch;
    c.in.fluidFlowRate = 0.0004;
    c.in.airOutletTemperature = 30;
    int code = -1;
    const CalculationOutput out = Calculate(c, &code);
    EXPECT_EQ(code, COILAB_NO_SOLUTION);
    EXPECT_EQ(out.results.maxCapacity, 0);  // no end checks
}

TEST(CoilCalculation, CircuitSearchStopsWhenTheValueComesNoCloser)
{
    // Water to leave at 40 °C: the fewer the circuits, the colder it leaves.
    EntryCall c;
    c.inverse = kFluidOutletSearch;
    c.in.airOutletTemperature = 30;
    c.in.fluidOutletTemperature = 40;
    c.in.nCircuits = 0;
    int code = -1;
    const CalculationOutput out = Calculate(c, &code);
    ASSERT_EQ(code, COILAB_OK);
    EXPECT_TRUE(SameAtTwoDecimals(out.results.airOutletTemperature, 30));
    const double best = out.results.nCircuits;
    ASSERT_GT(best, 0);
    ASSERT_LT(best + 1, GetMaxCCC(c.in.nRows, c.in.height / GetTubeStep(c.in.geometry)));

    const auto distance = [&](double circuits) {
        EntryCall fixed = c;
        fixed.in.nCircuits = circuits;
        int result = -1;
        const double d = std::fabs(Calculate(fixed, &result).results.fluidOutletTemperature - 40);
        EXPECT_EQ(result, COILAB_OK) << circuits;
        return d;
    };
    // Every count up to the best came closer than the one before; the next
    // comes no closer.
    double previous = 2147483647.0;
    for (double circuits = 1; circuits <= best; ++circuits) {
        const double d = distance(circuits);
        EXPECT_LT(d, previous) << circuits;
        previous = d;
    }
    EXPECT_GE(distance(best + 1), previous);
}

TEST(CoilCalculation, CircuitSearchWithoutRows)
{
    EntryCall c;
    c.inverse = kFluidOutletSearch;
    c.in.airOutletTemperature = 30;
    c.in.nCircuits = 0;
    c.in.nRows = 0;
    EXPECT_EQ(CodeOf(c), COILAB_NO_SOLUTION);
}

// Read by the helper threads of the circuit search too.
std::atomic<std::int64_t> g_now = 0;
std::int64_t TickingClock()
{
    return ++g_now;
}

TEST(CoilCalculation, TimeLimitEndsTheSearches)
{
    SetClockForTesting(TickingClock);
    EntryCall c;
    c.in.airOutletTemperature = 30;
    c.timeoutMs = 20;
    for (const int inverse : {kOneRun, kSafetyFactorSearch, kFluidOutletSearch, kFluidFlowSearch}) {
        c.inverse = inverse;
        c.in.fluidFlowRate = inverse == kFluidFlowSearch ? 0.0004 : 0;
        int code = -1;
        const CalculationOutput out = Calculate(c, &code);
        EXPECT_EQ(code, COILAB_TIMEOUT) << inverse;
        EXPECT_TRUE(out.written);
    }
    // A design cut by the time limit.
    c.inverse = kOneRun;
    c.in.fluidFlowRate = 0;
    c.in.nRows = 0;
    EXPECT_EQ(CodeOf(c), COILAB_DESIGN_TIMEOUT);
    // No limit at all.
    c.timeoutMs = 0;
    EXPECT_EQ(CodeOf(c), COILAB_OK);
    SetClockForTesting(nullptr);
}

TEST(CoilCalculation, NestedSearchesKeepTheDeadlineOfTheCall)
{
    // The circuit search runs one value search per circuit count; all of
    // them together stay within the call's time limit.
    SetClockForTesting(TickingClock);
    EntryCall c;
    c.inverse = kFluidOutletSearch;
    c.in.airOutletTemperature = 30;
    c.in.nCircuits = 0;
    c.timeoutMs = 3000;
    const std::int64_t start = g_now;
    Calculate(c);
    // Past the deadline only by the clock readings of the last run's end.
    EXPECT_LT(g_now - start, 3000 + 100);
    SetClockForTesting(nullptr);
}

// A target no fluid flow reaches (two rows cannot cool this air below about
// 18.9 °C, nor warm it to 75 °C): the value search says so at once, with
// its own result and no end checks, rather than stepping ever closer to the
// limit until the time limit (here 5000 clock readings) cuts it.
TEST(CoilCalculation, UnreachableTargetEndsTheValueSearchAtOnce)
{
    SetClockForTesting(TickingClock);
    EntryCall cooling;
    cooling.in = GlycolCoolingCoil();
    cooling.in.nRows = 2;
    cooling.in.nCircuits = 8;
    cooling.in.airOutletTemperature = 16;
    EntryCall heating;
    heating.in.airOutletTemperature = 75;
    const struct {
        const char* what;
        EntryCall call;
        int inverse;
        double start;
    } cases[] = {
        {"cooling, flow from 1 l/s", cooling, kFluidFlowSearch, 0.001},
        {"cooling, outlet from 12 °C", cooling, kFluidOutletSearch, 12},
        {"heating, flow from 0.4 l/s", heating, kFluidFlowSearch, 0.0004},
        {"heating, outlet from 60 °C", heating, kFluidOutletSearch, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EntryCall call = c.call;
        call.inverse = c.inverse;
        call.timeoutMs = 5000;
        if (c.inverse == kFluidFlowSearch)
            call.in.fluidFlowRate = c.start;
        else
            call.in.fluidOutletTemperature = c.start;
        int code = -1;
        const CalculationOutput out = Calculate(call, &code);
        EXPECT_EQ(code, COILAB_NO_SOLUTION);
        EXPECT_EQ(out.results.maxCapacity, 0);  // no end checks
    }
    SetClockForTesting(nullptr);
}

// ---- Results of a run -------------------------------------------------------

TEST(CoilCalculation, RefrigerantPressureDropWarning)
{
    for (const int mode : {3, 4}) {
        for (const double circuits : {1.0, 2.0, 4.0, 12.0}) {
            EntryCall c;
            c.in = mode == 3 ? R410ACondenser() : R410AEvaporator();
            c.in.maxAllowFluidPressureDrop = 0;
            c.in.nCircuits = circuits;
            int code = -1;
            const CalculationOutput out = Calculate(c, &code);
            ASSERT_EQ(code, COILAB_OK) << mode << " " << circuits;
            ASSERT_GT(out.saturationPressure, 0);
            const double share = out.results.fluidPressureDrop / (out.saturationPressure * 1000);
            const bool high = share > (mode == 3 ? 0.2 : 0.4);
            EXPECT_EQ(out.warnings, high ? kHighRefrigerantPressureDrop : 0) << mode << " " << circuits;
        }
    }
}

TEST(CoilCalculation, TextsOfTheRun)
{
    int code = -1;
    const CalculationOutput water = Calculate(EntryCall{}, &code);
    ASSERT_EQ(code, COILAB_OK);
    ASSERT_TRUE(water.hasTexts);
    EXPECT_EQ(water.code, "6.30.CU.10.AL.20.02.1000.20.W.X.X.010.040.R 1\" L");
    EXPECT_EQ(water.fluidName, "Water");

    EntryCall condenser;
    condenser.in = R410ACondenser();
    const CalculationOutput refrigerant = Calculate(condenser, &code);
    ASSERT_EQ(code, COILAB_OK);
    EXPECT_EQ(refrigerant.fluidName, "R410A");
    EXPECT_EQ(refrigerant.code.substr(28, 1), "C");

    EntryCall none;
    CalculationOptions options = OptionsOf(none);
    options.makeTexts = false;
    CalculationOutput out;
    EXPECT_EQ(DLLv9Internal(none.in, options, out), COILAB_OK);
    EXPECT_FALSE(out.hasTexts);
}

// A coil of more than 999 utilized tubes passes every input rule, rates,
// and gets its code with the wide utilized tubes field; its design too.
TEST(CoilCalculation, CoilsOfMoreThan999Tubes)
{
    EntryCall large;
    large.checkInput = 1;
    large.in.length = 2000;
    large.in.height = 2400;  // 96 tubes a row
    large.in.nRows = 12;
    large.in.nCircuits = 48;
    large.in.airFlowRate = 12;
    int code = -1;
    const CalculationOutput rated = Calculate(large, &code);
    ASSERT_EQ(code, COILAB_OK);
    EXPECT_GT(rated.results.nominalCapacity, 0);
    ASSERT_TRUE(rated.hasTexts);
    EXPECT_EQ(rated.code.substr(0, 44), "6.30.CU.10.AL.96.12.2000.20.W.X.X.048.B52.R ");
    EXPECT_EQ(GetUtilizedTubesFromCode(rated.code), 1152);

    large.in.notUsedTubes = 107;
    Calculate(large, &code);
    EXPECT_EQ(code, COILAB_OK);
    EntryResult exported = CallDLLv5(large);
    EXPECT_EQ(exported.code, COILAB_OK);
    ASSERT_TRUE(exported.codeText);
    EXPECT_EQ(exported.codeText->substr(kCodeUtilizedTubesPos, 6), "A45.R ");

    // The design of a duty that takes 16 rows.
    EntryCall design = large;
    design.in.notUsedTubes = 0;
    design.in.nRows = 0;
    design.in.nCircuits = 0;
    design.in.airOutletTemperature = 79;  // with water at 80 °C
    const CalculationOutput designed = Calculate(design, &code);
    ASSERT_EQ(code, COILAB_OK);
    EXPECT_EQ(designed.results.nRows, 16);
    EXPECT_EQ(designed.code.substr(kCodeUtilizedTubesPos, 3), "F36");
}

// A value the code has no field for is reported as such, after the rating.
TEST(CoilCalculation, CodeFieldOverflow)
{
    EntryCall c;
    c.in.length = 10000;
    EXPECT_EQ(CallDLLv5(c).code, COILAB_CODE_FIELD_OVERFLOW);
    int code = -1;
    const CalculationOutput out = Calculate(c, &code);
    EXPECT_EQ(code, COILAB_CODE_FIELD_OVERFLOW);
    EXPECT_FALSE(out.hasTexts);
    EXPECT_GT(out.results.nominalCapacity, 0);
}

}  // namespace
}  // namespace coilab
