// The calculation entries as C callers see them: the versions and their
// defaults, results and texts handed out, the dry-coil run, the
// availability verdict, one run on the caller's variables, and the preset
// and record front ends.
#include "EntryCalls.h"

#include "entry/Entries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace coilab {
namespace {

using namespace coilab::testing;

void ExpectSame(const EntryResult& a, const EntryResult& b, const char* what)
{
    EXPECT_EQ(a.code, b.code) << what;
    int index = 0;
    for (double CoilResults::*field : kResultNumbers) {
        const double x = a.results.*field;
        const double y = b.results.*field;
        EXPECT_TRUE(x == y || (std::isnan(x) && std::isnan(y))) << what << ": result number " << index;
        ++index;
    }
    EXPECT_EQ(a.saturationPressure, b.saturationPressure) << what;
    EXPECT_EQ(a.warnings, b.warnings) << what;
    EXPECT_EQ(a.codeText, b.codeText) << what;
    EXPECT_EQ(a.fluidName, b.fluidName) << what;
}

struct Named {
    const char* name;
    EntryCall call;
};

std::vector<Named> Calls()
{
    std::vector<Named> calls;
    calls.push_back({"plain rating", EntryCall{}});
    EntryCall design;
    design.in.nRows = 0;
    design.in.nCircuits = 0;
    design.in.airOutletTemperature = 30;
    calls.push_back({"design", design});
    EntryCall held;
    held.inverse = kSafetyFactorSearch;
    held.in.airOutletTemperature = 30;
    calls.push_back({"safety factor search", held});
    EntryCall known;
    known.in.fluidFlowRate = 0.0004;
    calls.push_back({"known flow", known});
    EntryCall cooling;
    cooling.in = GlycolCoolingCoil();
    calls.push_back({"cooling", cooling});
    EntryCall condenser;
    condenser.in = R410ACondenser();
    calls.push_back({"condenser", condenser});
    EntryCall evaporator;
    evaporator.in = R410AEvaporator();
    calls.push_back({"evaporator", evaporator});
    EntryCall refused;
    refused.in.airInletHumidity = 7;
    refused.checkInput = 1;
    calls.push_back({"refused input", refused});
    return calls;
}

TEST(CoilEntries, NewestEntryWithDefaultsIsTheProgramsEntry)
{
    for (const Named& c : Calls())
        ExpectSame(CallDLLv5(c.call), CallDLLv10(c.call), c.name);
}

TEST(CoilEntries, OldestEntriesNeverCheckTheInputs)
{
    for (Named c : Calls()) {
        c.call.checkInput = 0;
        EntryResult unchecked = CallDLLv5(c.call);
        ExpectSame(CallDLLv4(c.call), unchecked, c.name);
        // DLLv3 has no fluid property results.
        unchecked.results.fluidSpecificHeat = 0;
        unchecked.results.fluidSpecificWeight = 0;
        unchecked.results.fluidViscosity = 0;
        unchecked.results.fluidConductivity = 0;
        ExpectSame(CallDLLv3(c.call), unchecked, c.name);
    }
    EntryCall absurd;
    absurd.in.airInletHumidity = 7;
    absurd.checkInput = 1;
    EXPECT_EQ(CallDLLv5(absurd).code, COILAB_BAD_AIR_INLET_HUMIDITY);
    EXPECT_NE(CallDLLv4(absurd).code, COILAB_BAD_AIR_INLET_HUMIDITY);
    EXPECT_NE(CallDLLv3(absurd).code, COILAB_BAD_AIR_INLET_HUMIDITY);
}

TEST(CoilEntries, EveryResultIsTheCalls)
{
    // A condenser computes no water temperatures: they read 0, not what the
    // variables held.
    EntryCall condenser;
    condenser.in = R410ACondenser();
    EntryResult r;
    FillResults(r, 777);
    r = CallDLLv5(condenser, r);
    ASSERT_EQ(r.code, COILAB_OK);
    EXPECT_EQ(r.results.fluidInletTemperature, 0);
    EXPECT_EQ(r.results.fluidOutletTemperature, 0);
    EXPECT_GT(r.saturationPressure, 0);
    EXPECT_EQ(r.results.maxCapacity, r.results.nominalCapacity);
    EXPECT_EQ(r.results.airPressure, 101325);
    // A failed calculation writes its results too.
    EntryCall refused;
    refused.in.airInletHumidity = 7;
    refused.checkInput = 1;
    EntryResult failed;
    FillResults(failed, 777);
    failed = CallDLLv5(refused, failed);
    EXPECT_EQ(failed.results.nominalCapacity, 0);
    EXPECT_EQ(failed.warnings, 0);
    EXPECT_FALSE(failed.codeText);
}

TEST(CoilEntries, NullResultVariablesAreSkipped)
{
    const EntryCall c;
    const int code = DLLv5(c.in.mode, c.in.geometry, c.in.tubesType, c.in.finSpacing, c.in.freeFinSpacing,
                           c.in.finType, COILAB_TEST_ENTRY_INPUTS(c), nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, c.in.airProperties, nullptr, 0, 0, 0, 0, 1, 5000, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(code, COILAB_OK);
}

TEST(CoilEntries, TextsBelongToTheCaller)
{
    EntryCall c;
    char* code = nullptr;
    char* name = nullptr;
    EntryResult r;
    ASSERT_EQ(DLLv5(c.in.mode, c.in.geometry, c.in.tubesType, c.in.finSpacing, c.in.freeFinSpacing, c.in.finType,
                    COILAB_TEST_ENTRY_INPUTS(c), COILAB_TEST_ENTRY_RESULTS(r, code, name),
                    COILAB_TEST_ENTRY_TAIL(c, r), COILAB_TEST_ENTRY_FLUID_RESULTS(r), 0),
              COILAB_OK);
    ASSERT_NE(code, nullptr);
    ASSERT_NE(name, nullptr);
    // Library texts: 500 zero-filled bytes.
    EXPECT_EQ(code[kTextSize - 1], '\0');
    EXPECT_STREQ(name, "Water");
    CoilabFree(code);
    CoilabFree(name);

    // No text comes back from a call refused before its calculation: the
    // variables keep what they held.
    c.inverse = 5;
    char mine[] = "mine";
    code = mine;
    name = mine;
    EXPECT_EQ(DLLv5(c.in.mode, c.in.geometry, c.in.tubesType, c.in.finSpacing, c.in.freeFinSpacing, c.in.finType,
                    COILAB_TEST_ENTRY_INPUTS(c), COILAB_TEST_ENTRY_RESULTS(r, code, name),
                    COILAB_TEST_ENTRY_TAIL(c, r), COILAB_TEST_ENTRY_FLUID_RESULTS(r), 0),
              COILAB_BAD_INVERSE);
    EXPECT_EQ(code, mine);
    EXPECT_EQ(name, mine);
}

TEST(CoilEntries, NoBufferForTheTexts)
{
    SetAllocatorForTesting([](std::size_t, std::size_t) -> void* { return nullptr; });
    EntryResult r = CallDLLv5(EntryCall{});
    SetAllocatorForTesting(nullptr);
    EXPECT_EQ(r.code, COILAB_TEXT_FAILED);
    EXPECT_FALSE(r.codeText);
    EXPECT_FALSE(r.fluidName);
    EXPECT_GT(r.results.nominalCapacity, 0);  // the calculation's results stand
}

// ---- Dry-coil run and availability ------------------------------------------

TEST(CoilEntries, DryCoilPressureDrop)
{
    EntryCall wet;
    wet.in = GlycolCoolingCoil();
    wet.dryAirPressureDropRequest = 1;
    const EntryResult first = CallDLLv10(wet);
    ASSERT_EQ(first.code, COILAB_OK);

    // The calculated coil once more with dry air, no capacity, no target.
    EntryCall dry = wet;
    dry.dryAirPressureDropRequest = 0;
    dry.in.airInletHumidity = 0;
    dry.in.nRows = first.results.nRows;
    dry.in.nCircuits = first.results.nCircuits;
    const EntryResult second = CallDLLv10(dry);
    ASSERT_EQ(second.code, COILAB_OK);
    EXPECT_EQ(first.dryAirPressureDrop, second.results.airPressureDrop);
    EXPECT_LT(first.dryAirPressureDrop, first.results.airPressureDrop);  // no condensate on the fins

    // Dry inlet air: no second run, the calculation's own pressure drop.
    dry.dryAirPressureDropRequest = 1;
    const EntryResult already = CallDLLv10(dry);
    EXPECT_EQ(already.dryAirPressureDrop, already.results.airPressureDrop);

    // Not asked, or a failing calculation: not written.
    EXPECT_EQ(CallDLLv5(wet).dryAirPressureDrop, -12345);
    EntryCall failing = wet;
    failing.in.amsl = 9000;
    const EntryResult failed = CallDLLv10(failing);
    EXPECT_EQ(failed.code, COILAB_BAD_ALTITUDE);
    EXPECT_EQ(failed.dryAirPressureDrop, -12345);

    // A dry-coil run that fails: -1.0, and the first run's code. With dry
    // air the coil gives less than the least capacity asked of it.
    EntryCall bounded = wet;
    bounded.minCapacity = (first.results.nominalCapacity + second.results.nominalCapacity) / 2;
    const EntryResult withBound = CallDLLv10(bounded);
    EXPECT_EQ(withBound.code, COILAB_OK);
    EXPECT_EQ(withBound.dryAirPressureDrop, -1.0);
}

TEST(CoilEntries, AvailabilityOnRequest)
{
    for (const bool design : {false, true}) {
        EntryCall c;
        c.in.tubesType = 3;  // code prefix "6.35.CU"
        c.availabilityRequest = 1;
        if (design) {
            c.in.nRows = 0;
            c.in.nCircuits = 0;
            c.in.airOutletTemperature = 30;
        }
        const EntryResult r = CallDLLv10(c);
        ASSERT_EQ(r.code, COILAB_OK);
        ASSERT_TRUE(r.codeText);
        // The verdict of the coil calculated, rows included when designed.
        EXPECT_EQ(r.availability, ::Calculate(r.codeText->c_str(), 20, static_cast<int>(r.results.nRows),
                                              c.in.length, c.in.finType, c.in.finSpacing, c.in.freeFinSpacing,
                                              r.results.weight));
        EXPECT_TRUE(r.availability == 0 || r.availability == 1);
    }
    // A code prefix the availability tables do not know.
    EntryCall unknown;
    unknown.availabilityRequest = 1;
    EXPECT_EQ(CallDLLv10(unknown).availability, -1);
    // Not asked, or a failing calculation: not written.
    EXPECT_EQ(CallDLLv5(EntryCall{}).availability, -12345);
    EntryCall failing;
    failing.availabilityRequest = 1;
    failing.in.amsl = 9000;
    EXPECT_EQ(CallDLLv10(failing).availability, -12345);
}

// ---- One run on the caller's variables ---------------------------------------

TEST(CoilEntries, OneRunExport)
{
    EntryCall c;
    c.in.height = 510;
    c.in.airFlowRate = 0;
    c.in.airVelocity = 2.5;
    c.in.nRows = 0;
    c.in.airOutletTemperature = 30;
    CoilInputs& in = c.in;
    EntryResult r;
    char* code = nullptr;
    char* name = nullptr;
    double user[4] = {0, 0, 0, 0};
    const char* userName = nullptr;
    const int result = ::DLLvBase(
        &in.mode, &in.geometry, &in.tubesType, &in.finSpacing, &in.freeFinSpacing, &in.finType, &in.rippleEdgeFins,
        &in.turboFins, &in.fluid, &in.fluidSpecification, &in.headerValue1, &in.headerValue2, &in.circuitsType,
        &in.notUsedTubes, &in.maxAllowFluidPressureDrop, &in.amsl, &in.foulingFactor, &in.safetyFactor,
        &in.airFlowRate, &in.airVelocity, &in.airInletTemperature, &in.airInletHumidity, &in.airOutletTemperature,
        &in.fluidInletTemperature, &in.fluidOutletTemperature, &in.fluidSuperheating, &in.fluidSubcooling,
        &in.tEvaporationOrCondensation, &in.fluidFlowRate, &in.tCondensation, &in.capacity, &in.length, &in.height,
        &in.nRows, &in.nCircuits, &in.headerConfiguration, &in.percentualDehumidification,
        COILAB_TEST_ENTRY_RESULTS(r, code, name), &in.airProperties, &userName, &user[0], &user[1], &user[2],
        &user[3], &r.results.reynoldsNumber, &r.warnings, COILAB_TEST_ENTRY_FLUID_RESULTS(r), kOneRun, 0, 0, 0.0,
        0.0);
    TakeTexts(r, code, name);
    ASSERT_EQ(result, COILAB_OK);
    // Written back: the height in whole tube pitches, the air flow; the rows
    // as they were.
    EXPECT_EQ(in.height, 500);
    EXPECT_DOUBLE_EQ(in.airFlowRate, 1.25);
    EXPECT_EQ(in.nRows, 0);
    EXPECT_GT(r.results.nRows, 0);
    EXPECT_EQ(r.results.airOutletTemperature, 30);
    EXPECT_TRUE(r.codeText);
    // The properties of the water used.
    EXPECT_EQ(user[0], r.results.fluidSpecificHeat);
    EXPECT_EQ(user[1], r.results.fluidSpecificWeight);
}

// ---- Preset front end ----------------------------------------------------------

struct PresetResults {
    int code = -12345;
    double airOutlet = -12345, fluidOutlet = -12345, fluidFlow = -12345, pressureDrop = -12345, capacity = -12345;
};

PresetResults Preset(int model, int mode, double airFlowRate = 1.0, double airInlet = 20,
                     double fluidFlowRate = 0)
{
    PresetResults r;
    const bool heating = mode == 1;
    r.code = FA_DLLv5(model, mode, 1, 0, airFlowRate, airInlet, heating ? 70 : 7, heating ? 50 : 12, fluidFlowRate,
                      &r.airOutlet, &r.fluidOutlet, &r.fluidFlow, &r.pressureDrop, &r.capacity);
    return r;
}

void ExpectSame(const PresetResults& a, const PresetResults& b, const char* what)
{
    EXPECT_EQ(a.code, b.code) << what;
    EXPECT_EQ(a.airOutlet, b.airOutlet) << what;
    EXPECT_EQ(a.fluidOutlet, b.fluidOutlet) << what;
    EXPECT_EQ(a.fluidFlow, b.fluidFlow) << what;
    EXPECT_EQ(a.pressureDrop, b.pressureDrop) << what;
    EXPECT_EQ(a.capacity, b.capacity) << what;
}

TEST(CoilPresets, RefusedBeforeAnyCalculation)
{
    const PresetResults condenser = Preset(1, 3);
    EXPECT_EQ(condenser.code, COILAB_BAD_MODE);
    EXPECT_EQ(condenser.airOutlet, -12345);
    EXPECT_EQ(condenser.capacity, -12345);
    EXPECT_EQ(Preset(0, 1).code, COILAB_BAD_GEOMETRY);
    EXPECT_EQ(Preset(15, 2).code, COILAB_BAD_GEOMETRY);
    EXPECT_EQ(Preset(0, 4).code, COILAB_BAD_MODE);  // the mode first
}

TEST(CoilPresets, HumidityByInletTemperature)
{
    const struct {
        double temperature, humidity;
    } cases[] = {{50, 0.2}, {43, 0.2}, {42.9, 0.25}, {40, 0.25}, {24, 0.55}, {20, 0.65}, {6, 0.9},
                 {5.9, 0.94}, {-20, 0.94}, {std::numeric_limits<double>::quiet_NaN(), 0.94}};
    for (const auto& c : cases)
        EXPECT_EQ(PresetAirInletHumidity(c.temperature), c.humidity) << c.temperature;
}

// Two models rated through FA_DLLv5 and through DLLv5 with their values.
TEST(CoilPresets, ModelsAreTheirCoils)
{
    const struct {
        int model;
        int finSpacing, finType, headerValue2, notUsedTubes;
        double length, height, nRows, nCircuits;
        int headerConfiguration;
    } models[] = {
        {1, 7, 1, 2, 2, 400, 400, 1, 3, 1},
        {10, 2, 1, 3, 4, 1036, 500, 2, 9, 0},
        {11, 12, 8, 3, 4, 500, 500, 3, 7, 0},
    };
    for (const auto& m : models) {
        for (const int mode : {1, 2}) {
            EntryCall c;
            c.in.mode = mode;
            c.in.finSpacing = m.finSpacing;
            c.in.finType = m.finType;
            c.in.headerValue1 = 1;
            c.in.headerValue2 = m.headerValue2;
            c.in.notUsedTubes = m.notUsedTubes;
            c.in.length = m.length;
            c.in.height = m.height;
            c.in.nRows = m.nRows;
            c.in.nCircuits = m.nCircuits;
            c.in.headerConfiguration = m.headerConfiguration;
            c.in.maxAllowFluidPressureDrop = 99999999.0;
            c.in.amsl = 50;
            c.in.airFlowRate = 0.5;
            c.in.airVelocity = 2.5;
            c.in.airInletTemperature = 20;
            c.in.airInletHumidity = 0.65;
            c.in.fluidInletTemperature = mode == 1 ? 70 : 7;
            c.in.fluidOutletTemperature = mode == 1 ? 50 : 12;
            c.in.airProperties = 2;
            c.timeoutMs = 10000;
            const EntryResult r = CallDLLv5(c);
            const PresetResults p = Preset(m.model, mode, 0.5);
            ASSERT_EQ(r.code, COILAB_OK) << m.model;
            EXPECT_EQ(p.code, r.code) << m.model;
            EXPECT_EQ(p.airOutlet, r.results.airOutletTemperature) << m.model;
            EXPECT_EQ(p.fluidOutlet, r.results.fluidOutletTemperature) << m.model;
            EXPECT_EQ(p.fluidFlow, r.results.fluidFlowRate) << m.model;
            EXPECT_EQ(p.pressureDrop, r.results.fluidPressureDrop) << m.model;
            EXPECT_EQ(p.capacity, r.results.nominalCapacity) << m.model;
        }
    }
}

TEST(CoilPresets, RepeatedModelsAndDerivedAirFlow)
{
    ExpectSame(Preset(4, 1), Preset(7, 1), "models 4 and 7");
    ExpectSame(Preset(5, 2), Preset(8, 2), "models 5 and 8");
    // No air flow: 2.5 m/s over 500 x 500 mm.
    ExpectSame(Preset(4, 1, 0), Preset(4, 1, 0.625), "derived air flow");
    // A known water flow.
    const PresetResults known = Preset(5, 1, 0.6, 10, 0.0002);
    EXPECT_EQ(known.code, COILAB_OK);
    EXPECT_NEAR(known.fluidFlow, 0.0002, 1e-6);
}

// ---- Record front end ----------------------------------------------------------

struct Records {
    VBA_CoilData coil{};
    VBA_GeneralData general{};
    VBA_AirData air{};
    VBA_FluidData fluid{};
};

Records RecordsOf(const EntryCall& c)
{
    Records r;
    r.coil.geometry = c.in.geometry;
    r.coil.tubesType = c.in.tubesType;
    r.coil.finSpacing = c.in.finSpacing;
    r.coil.freeFinSpacing = c.in.freeFinSpacing;
    r.coil.finType = c.in.finType;
    r.coil.turboFins = c.in.turboFins;
    r.coil.headerValue1 = c.in.headerValue1;
    r.coil.headerValue2 = c.in.headerValue2;
    r.coil.circuitsType = c.in.circuitsType;
    r.coil.notUsedTubes = c.in.notUsedTubes;
    r.coil.length = c.in.length;
    r.coil.height = c.in.height;
    r.coil.nRows = c.in.nRows;
    r.coil.nCircuits = c.in.nCircuits;
    r.coil.headerConfiguration = c.in.headerConfiguration;
    r.general.mode = c.in.mode;
    r.general.fluid = c.in.fluid;
    r.general.fluidSpecification = c.in.fluidSpecification;
    r.general.maxAllowFluidPressureDrop = c.in.maxAllowFluidPressureDrop;
    r.general.amsl = c.in.amsl;
    r.general.foulingFactor = c.in.foulingFactor;
    r.general.safetyFactor = c.in.safetyFactor;
    r.general.capacity = c.in.capacity;
    r.general.percentualDehumidification = c.in.percentualDehumidification;
    r.general.AIRPROPERTIES = c.in.airProperties;
    r.general.inverse = c.inverse;
    r.general.Timeout = c.timeoutMs;
    r.general.checkInput = c.checkInput;
    r.air.airFlowRate = c.in.airFlowRate;
    r.air.airVelocity = c.in.airVelocity;
    r.air.airInletTemperature = c.in.airInletTemperature;
    r.air.airInletHumidity = c.in.airInletHumidity;
    r.air.airOutletTemperature = c.in.airOutletTemperature;
    r.fluid.fluidInletTemperature = c.in.fluidInletTemperature;
    r.fluid.fluidOutletTemperature = c.in.fluidOutletTemperature;
    r.fluid.fluidSuperheating = c.in.fluidSuperheating;
    r.fluid.fluidSubcooling = c.in.fluidSubcooling;
    r.fluid.tEvaporationOrCondensation = c.in.tEvaporationOrCondensation;
    r.fluid.fluidFlowRate = c.in.fluidFlowRate;
    r.fluid.tCondensation = c.in.tCondensation;
    return r;
}

TEST(CoilRecords, SameCalculationAsTheProgramsEntry)
{
    // The records are packed to 4 bytes: their doubles are read by value, never
    // bound to a reference (which may be misaligned).
    auto Value = [](auto field) { return field; };
    for (const Named& c : Calls()) {
        Records rec = RecordsOf(c.call);
        char* code = nullptr;
        char* name = nullptr;
        const int result = VBA_DLLv5(&rec.coil, &rec.general, &rec.air, &rec.fluid, &code, &name);
        EntryResult r;
        r.code = result;
        TakeTexts(r, code, name);
        const EntryResult expected = CallDLLv5(c.call);
        EXPECT_EQ(r.code, expected.code) << c.name;
        EXPECT_EQ(r.codeText, expected.codeText) << c.name;
        EXPECT_EQ(r.fluidName, expected.fluidName) << c.name;
        const CoilResults& e = expected.results;
        EXPECT_EQ(Value(rec.coil.out_NROWS), e.nRows) << c.name;
        EXPECT_EQ(Value(rec.coil.out_WEIGHT), e.weight) << c.name;
        EXPECT_EQ(Value(rec.general.out_NOMINALCAPACITY), e.nominalCapacity) << c.name;
        EXPECT_EQ(Value(rec.general.out_MAXCAPACITY), e.maxCapacity) << c.name;
        EXPECT_EQ(Value(rec.general.out_WARNINGS), expected.warnings) << c.name;
        EXPECT_EQ(Value(rec.air.out_AIROUTLETTEMPERATURE), e.airOutletTemperature) << c.name;
        EXPECT_EQ(Value(rec.air.out_OUTLETWATERONAIR), e.outletWaterOnAir) << c.name;
        EXPECT_EQ(Value(rec.fluid.out_FLUIDFLOWRATE), e.fluidFlowRate) << c.name;
        EXPECT_EQ(Value(rec.fluid.out_EVAPORATIONORCONDENSATIONPRESSURE), expected.saturationPressure) << c.name;
        EXPECT_EQ(Value(rec.fluid.out_INLETVAPORFRACTION), e.inletVaporFraction) << c.name;
    }
}

TEST(CoilRecords, TextsAndRefusals)
{
    EntryCall c;
    c.inverse = 0;
    Records rec = RecordsOf(c);
    rec.coil.out_WEIGHT = 777;
    char mine[] = "mine";
    char* code = mine;
    char* name = mine;
    EXPECT_EQ(VBA_DLLv5(&rec.coil, &rec.general, &rec.air, &rec.fluid, &code, &name), COILAB_BAD_INVERSE);
    EXPECT_EQ(code, mine);
    EXPECT_EQ(name, mine);
    EXPECT_EQ(rec.coil.out_WEIGHT, 777);
    EXPECT_EQ(VBA_DLLv5(nullptr, &rec.general, &rec.air, &rec.fluid, &code, &name), COILAB_BAD_MODE);
}

TEST(CoilRecords, FixedAnswers)
{
    double first = 0;
    double second = 0;
    EXPECT_EQ(OO_DLLv5(&first, &second), 1);
    EXPECT_EQ(first, 1.0);
    EXPECT_EQ(second, 2.0);
    EXPECT_EQ(OO_DLLv5(nullptr, nullptr), 1);
}

}  // namespace
}  // namespace coilab
