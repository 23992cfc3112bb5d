// Air input preparation, air pressure at altitude and the input rules.
#include "Coilab.h"
#include "input/AirInputs.h"
#include "input/CoilInputs.h"
#include "input/InputRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

// Inside the library's namespace, unqualified names are the C++ API and
// ::Name is the C export of the same name.
namespace coilab {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- PrepareAirInputs ----------------------------------------------------

TEST(CoilInput, HeightToWholeTubePitchesAndFlowFromVelocity)
{
    double flow = 0;
    double height = 480;
    const AirState state = PrepareAirInputs(2, 12, 0.4, flow, 2.5, 1000, height, 0);
    EXPECT_EQ(height, 475);
    EXPECT_DOUBLE_EQ(flow, 1.1875);
    EXPECT_EQ(state.temperature, 12);
    EXPECT_EQ(state.humidity, 0.4);

    double givenFlow = 0.8;
    height = 480;
    PrepareAirInputs(2, 12, 0.4, givenFlow, 2.5, 1000, height, 0);
    EXPECT_EQ(givenFlow, 0.8) << "a given flow is kept";

    height = 480;
    flow = 1;
    PrepareAirInputs(5, 12, 0.4, flow, 0, 1000, height, 0);
    EXPECT_EQ(height, 480) << "a geometry without a pitch leaves the height";

    height = -30;
    PrepareAirInputs(2, 12, 0.4, flow, 0, 1000, height, 0);
    EXPECT_EQ(height, -50) << "rounded down, also below zero";
}

TEST(CoilInput, WorkingAirState)
{
    struct Case {
        double airProperties;
        double temperature;
        double humidity;
    };
    const Case cases[] = {{0, 28, 0.55}, {1, 15, 0}, {2, 21, 0}, {5, 21, 0}, {-1, 21, 0}};
    for (const Case& c : cases) {
        CoilInputs in;
        in.geometry = 2;
        in.airInletTemperature = 28;
        in.airInletHumidity = 0.55;
        in.airFlowRate = 1;
        in.height = 500;
        in.airProperties = c.airProperties;
        const AirState state = PrepareAirInputs(in);
        EXPECT_EQ(state.temperature, c.temperature) << c.airProperties;
        EXPECT_EQ(state.humidity, c.humidity) << c.airProperties;
    }
}

// ---- PressureAMSL --------------------------------------------------------

double PowerLaw(double z)
{
    return 101325 * std::pow(0.9877, z / 100);
}

double InternationalStandardAtmosphere(double z)
{
    return 101325 * std::pow(1 - 2.25577e-5 * z, 5.25588);
}

TEST(CoilInput, PressureAtAltitude)
{
    EXPECT_EQ(::PressureAMSL(0), 101325.0);
    EXPECT_DOUBLE_EQ(::PressureAMSL(-500), PowerLaw(-500));
    EXPECT_DOUBLE_EQ(::PressureAMSL(7000), PowerLaw(7000));
    EXPECT_DOUBLE_EQ(::PressureAMSL(999998500), PowerLaw(-1500));
    EXPECT_DOUBLE_EQ(::PressureAMSL(999998000), PowerLaw(-2000));
    EXPECT_DOUBLE_EQ(::PressureAMSL(1000007000), PowerLaw(7000));

    for (double refused : {-500.1, 7000.1, 999997999.0, 1000007000.5, 1e12, kNaN,
                           std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(::PressureAMSL(refused), 1022.0) << refused;
        double pressure = -1;
        EXPECT_EQ(PressureAtAltitude(refused, pressure), COILAB_BAD_ALTITUDE) << refused;
        EXPECT_EQ(pressure, -1) << "a refused altitude gives no pressure";
        EXPECT_FALSE(IsAltitudeAccepted(refused)) << refused;
    }
}

TEST(CoilInput, PressureIsContinuousWhereItsFormulasMeet)
{
    for (double z : {-50.0, 0.0, 2000.0, 2100.0}) {
        // 2e-7 m apart: the slope (about 12 Pa/m) accounts for 2.4e-6 Pa,
        // while switching formulas there would jump by up to hundreds.
        const double below = PressureAMSL(z - 1e-7);
        const double above = PressureAMSL(z + 1e-7);
        EXPECT_NEAR(below, above, 1e-4) << z;
    }
}

// The library's pressures stay close to the standard atmosphere: within 1 %
// up to 3000 m, within 4 % up to 7000 m.
TEST(CoilInput, PressureFollowsTheStandardAtmosphere)
{
    for (double z = -500; z <= 7000; z += 50) {
        const double isa = InternationalStandardAtmosphere(z);
        const double tolerance = z <= 3000 ? 0.01 : 0.04;
        EXPECT_NEAR(PressureAMSL(z) / isa, 1.0, tolerance) << z;
        if (z > -500) {
            EXPECT_LT(PressureAMSL(z), PressureAMSL(z - 50)) << z;
        }
    }
}

// ---- Input rules ---------------------------------------------------------

// A heating coil that passes every rule.
CoilInputs ValidInputs()
{
    CoilInputs in;
    in.mode = 1;
    in.geometry = 2;
    in.tubesType = 2;
    in.finSpacing = 3;
    in.finType = 1;
    in.fluid = 1;
    in.headerValue1 = 1;
    in.headerValue2 = -1;
    in.circuitsType = 3;
    in.airFlowRate = 1.0;
    in.airInletTemperature = 10;
    in.airInletHumidity = 0.5;
    in.airOutletTemperature = 30;
    in.fluidInletTemperature = 70;
    in.fluidOutletTemperature = 50;
    in.length = 1000;
    in.height = 500;
    in.nRows = 4;
    in.nCircuits = 10;
    return in;
}

struct Rule {
    int code;
    std::function<void(CoilInputs&)> breakIt;
};

// One change per rule, in the order the rules are tested. Each change
// breaks its own rule and none before it; applied together from the last to
// the first, every prefix of the list is still broken by its first entry.
const std::vector<Rule>& Rules()
{
    static const std::vector<Rule> rules = {
        {COILAB_BAD_MODE, [](CoilInputs& in) { in.mode = 7; }},
        {COILAB_BAD_GEOMETRY, [](CoilInputs& in) { in.geometry = 5; }},
        {COILAB_BAD_TUBES_TYPE, [](CoilInputs& in) { in.tubesType = 1; }},
        {COILAB_BAD_FIN_SPACING, [](CoilInputs& in) { in.finSpacing = 16; }},
        {COILAB_BAD_FREE_FIN_SPACING, [](CoilInputs& in) { in.freeFinSpacing = 0.5; }},
        {COILAB_BAD_ROWS, [](CoilInputs& in) { in.nRows = 25; }},
        {COILAB_BAD_CIRCUITS_TYPE, [](CoilInputs& in) { in.circuitsType = 4; }},
        {COILAB_BAD_NOT_USED_TUBES, [](CoilInputs& in) { in.notUsedTubes = -1; }},
        {COILAB_BAD_CIRCUITS, [](CoilInputs& in) { in.nCircuits = 500; }},
        {COILAB_BAD_HEADER_VALUE1, [](CoilInputs& in) { in.headerValue1 = 3; }},
        {COILAB_BAD_HEADER_VALUE2, [](CoilInputs& in) { in.headerValue2 = 14; }},
        {COILAB_BAD_HEADER_CONFIGURATION, [](CoilInputs& in) { in.headerConfiguration = 3; }},
        {COILAB_BAD_LENGTH, [](CoilInputs& in) { in.length = 0; }},
        {COILAB_BAD_HEIGHT, [](CoilInputs& in) { in.height = 2500; }},
        {COILAB_BAD_ALTITUDE, [](CoilInputs& in) { in.amsl = 7000.1; }},
        {COILAB_NO_AIR_FLOW, [](CoilInputs& in) { in.airFlowRate = 0; in.airVelocity = 0; }},
        {COILAB_AIR_TEMPERATURE_ORDER,
         [](CoilInputs& in) { in.airInletTemperature = 20; in.airOutletTemperature = 5; }},
        {COILAB_NOTHING_TO_SIZE,
         [](CoilInputs& in) { in.airOutletTemperature = 0; in.capacity = 0; in.nCircuits = 0; }},
        {COILAB_BAD_AIR_FLOW_RATE, [](CoilInputs& in) { in.airFlowRate = -1; }},
        {COILAB_BAD_AIR_INLET_TEMPERATURE, [](CoilInputs& in) { in.airInletTemperature = -101; }},
        {COILAB_BAD_AIR_OUTLET_TEMPERATURE, [](CoilInputs& in) { in.airOutletTemperature = 130; }},
        {COILAB_BAD_AIR_INLET_HUMIDITY, [](CoilInputs& in) { in.airInletHumidity = 1.5; }},
        {COILAB_BAD_FLUID, [](CoilInputs& in) { in.fluid = 13; }},
        {COILAB_BAD_FLUID_SPECIFICATION, [](CoilInputs& in) { in.fluidSpecification = 5; }},
        {COILAB_FLUID_TEMPERATURE_ORDER, [](CoilInputs& in) { in.fluidOutletTemperature = 80; }},
        {COILAB_BAD_FLUID_FLOW_RATE, [](CoilInputs& in) { in.fluidFlowRate = -1; }},
        {COILAB_BAD_CAPACITY, [](CoilInputs& in) { in.capacity = -1; }},
        {COILAB_BAD_FOULING_FACTOR, [](CoilInputs& in) { in.foulingFactor = -1; }},
        {COILAB_BAD_SAFETY_FACTOR, [](CoilInputs& in) { in.safetyFactor = -1; }},
        {COILAB_BAD_DEHUMIDIFICATION, [](CoilInputs& in) { in.percentualDehumidification = 1.5; }},
        {COILAB_BAD_AIR_PROPERTIES, [](CoilInputs& in) { in.airProperties = 5; }},
    };
    return rules;
}

TEST(CoilInput, EveryRuleInFirstFailureOrder)
{
    EXPECT_EQ(ValidateInputs(ValidInputs()), COILAB_OK);
    const auto& rules = Rules();
    ASSERT_EQ(rules.size(), 31u);
    for (std::size_t first = 0; first < rules.size(); ++first) {
        // This rule broken alone.
        CoilInputs alone = ValidInputs();
        rules[first].breakIt(alone);
        EXPECT_EQ(ValidateInputs(alone), rules[first].code) << "rule " << first + 1 << " alone";

        // This rule and every later one broken: the first one is reported.
        CoilInputs all = ValidInputs();
        for (std::size_t i = rules.size(); i-- > first;)
            rules[i].breakIt(all);
        EXPECT_EQ(ValidateInputs(all), rules[first].code) << "rules " << first + 1 << " to 31";
    }
}

TEST(CoilInput, RuleEdges)
{
    struct Case {
        const char* what;
        std::function<void(CoilInputs&)> change;
        int expected;
    };
    auto condenser = [](CoilInputs& in) {
        in.mode = 3;
        in.headerValue1 = 0;
        in.headerValue2 = 0;
        in.airOutletTemperature = 35;
        in.nCircuits = 10;
    };
    const Case cases[] = {
        {"geometry 9 takes no tube type", [](CoilInputs& in) { in.geometry = 9; in.tubesType = 3; },
         COILAB_BAD_TUBES_TYPE},
        {"geometry 16 takes no tube type", [](CoilInputs& in) { in.geometry = 16; }, COILAB_BAD_TUBES_TYPE},
        {"free fin spacing on geometry 2", [](CoilInputs& in) { in.finSpacing = 21; in.freeFinSpacing = 2.5; },
         COILAB_BAD_FIN_SPACING},
        {"free fin spacing on geometry 11",
         [](CoilInputs& in) { in.geometry = 11; in.tubesType = 12; in.finSpacing = 21; in.freeFinSpacing = 2.5; in.height = 486; },
         COILAB_OK},
        {"free fin spacing of 0", [](CoilInputs& in) { in.geometry = 20; in.tubesType = 3; in.finSpacing = 21; in.height = 480; },
         COILAB_BAD_FREE_FIN_SPACING},
        {"geometry 20 takes the defined indices", [](CoilInputs& in) { in.geometry = 20; in.tubesType = 3; in.finSpacing = 16; in.height = 480; },
         COILAB_OK},
        {"geometry 20 refuses index 19", [](CoilInputs& in) { in.geometry = 20; in.tubesType = 3; in.finSpacing = 19; in.height = 480; },
         COILAB_BAD_FIN_SPACING},
        {"24 rows", [](CoilInputs& in) { in.nRows = 24; }, COILAB_OK},
        {"24.5 rows", [](CoilInputs& in) { in.nRows = 24.5; }, COILAB_BAD_ROWS},
        {"rows not a number", [](CoilInputs& in) { in.nRows = kNaN; }, COILAB_BAD_ROWS},
        {"circuits type 3, no rows: circuits not tested", [](CoilInputs& in) { in.nRows = 0; in.nCircuits = 5000; },
         COILAB_OK},
        {"negative circuits", [](CoilInputs& in) { in.nCircuits = -2; }, COILAB_BAD_CIRCUITS},
        {"up to half the usable tubes", [](CoilInputs& in) { in.nCircuits = 40; }, COILAB_OK},
        {"more than half the usable tubes", [](CoilInputs& in) { in.nCircuits = 40.5; }, COILAB_BAD_CIRCUITS},
        {"6 rows: up to three circuits a tube row", [](CoilInputs& in) { in.nRows = 6; in.nCircuits = 60; }, COILAB_OK},
        {"6 rows: more than three circuits a tube row", [](CoilInputs& in) { in.nRows = 6; in.nCircuits = 61; },
         COILAB_BAD_CIRCUITS},
        {"circuits type 1 with circuits", [](CoilInputs& in) { in.circuitsType = 1; }, COILAB_BAD_CIRCUITS},
        {"circuits type 2 without circuits",
         [](CoilInputs& in) { in.circuitsType = 2; in.nCircuits = 0; in.airOutletTemperature = 30; }, COILAB_OK},
        {"condenser", condenser, COILAB_OK},
        {"condenser with 96 circuits", [&](CoilInputs& in) { condenser(in); in.nCircuits = 96; }, COILAB_OK},
        {"condenser with 97 circuits", [&](CoilInputs& in) { condenser(in); in.nCircuits = 97; }, COILAB_BAD_CIRCUITS},
        {"header value 2 of -1 in mode 3", [&](CoilInputs& in) { condenser(in); in.headerValue2 = -1; },
         COILAB_BAD_HEADER_VALUE2},
        {"header value 2 of 13 in mode 1", [](CoilInputs& in) { in.headerValue2 = 13; }, COILAB_OK},
        {"header value 1 of 0 in mode 2", [](CoilInputs& in) { in.mode = 2; in.headerValue1 = 0; },
         COILAB_BAD_HEADER_VALUE1},
        {"length 7400", [](CoilInputs& in) { in.length = 7400; }, COILAB_OK},
        {"length 7400.5", [](CoilInputs& in) { in.length = 7400.5; }, COILAB_BAD_LENGTH},
        {"height of one pitch", [](CoilInputs& in) { in.height = 25; in.nCircuits = 2; }, COILAB_OK},
        {"height below one pitch", [](CoilInputs& in) { in.height = 24; in.nCircuits = 0.5; }, COILAB_BAD_HEIGHT},
        {"altitude 999 998 000", [](CoilInputs& in) { in.amsl = 999998000; }, COILAB_OK},
        {"altitude -500", [](CoilInputs& in) { in.amsl = -500; }, COILAB_OK},
        {"altitude -500.1", [](CoilInputs& in) { in.amsl = -500.1; }, COILAB_BAD_ALTITUDE},
        {"altitude not a number", [](CoilInputs& in) { in.amsl = kNaN; }, COILAB_BAD_ALTITUDE},
        {"air velocity alone", [](CoilInputs& in) { in.airFlowRate = 0; in.airVelocity = 2; }, COILAB_BAD_AIR_FLOW_RATE},
        {"cooling coil warming the air",
         [](CoilInputs& in) { in.mode = 2; in.fluidInletTemperature = 7; in.fluidOutletTemperature = 12; },
         COILAB_AIR_TEMPERATURE_ORDER},
        {"outlet equal to inlet", [](CoilInputs& in) { in.airOutletTemperature = 10; }, COILAB_AIR_TEMPERATURE_ORDER},
        {"no outlet target with rows and circuits", [](CoilInputs& in) { in.airOutletTemperature = 0; in.nRows = 4; in.nCircuits = 6; },
         COILAB_OK},
        {"no outlet target, capacity asked", [](CoilInputs& in) { in.airOutletTemperature = 0; in.nRows = 0; in.capacity = 5000; },
         COILAB_OK},
        {"outlet not a number", [](CoilInputs& in) { in.airOutletTemperature = kNaN; }, COILAB_BAD_AIR_OUTLET_TEMPERATURE},
        {"humidity 1", [](CoilInputs& in) { in.airInletHumidity = 1; }, COILAB_OK},
        {"refrigerant 14", [&](CoilInputs& in) { condenser(in); in.fluid = 14; }, COILAB_OK},
        {"refrigerant 15", [&](CoilInputs& in) { condenser(in); in.fluid = 15; }, COILAB_BAD_FLUID},
        {"refrigerant with a share or grade", [&](CoilInputs& in) { condenser(in); in.fluidSpecification = 1; },
         COILAB_BAD_FLUID_SPECIFICATION},
        {"ethylene glycol 60 %", [](CoilInputs& in) { in.fluid = 2; in.fluidSpecification = 60; }, COILAB_OK},
        {"ethylene glycol 61 %", [](CoilInputs& in) { in.fluid = 2; in.fluidSpecification = 61; },
         COILAB_BAD_FLUID_SPECIFICATION},
        {"Pekasol 50 at 100 %", [](CoilInputs& in) { in.fluid = 4; in.fluidSpecification = 100; }, COILAB_OK},
        {"Pekasol L at 19 %", [](CoilInputs& in) { in.fluid = 5; in.fluidSpecification = 19; },
         COILAB_BAD_FLUID_SPECIFICATION},
        {"Glykosol at 40 %", [](CoilInputs& in) { in.fluid = 6; in.fluidSpecification = 40; }, COILAB_OK},
        {"Glykosol at 70 %", [](CoilInputs& in) { in.fluid = 6; in.fluidSpecification = 70; },
         COILAB_BAD_FLUID_SPECIFICATION},
        {"Tyfoxit grade 3", [](CoilInputs& in) { in.fluid = 7; in.fluidSpecification = 3; }, COILAB_OK},
        {"Tyfoxit grade 4", [](CoilInputs& in) { in.fluid = 7; in.fluidSpecification = 4; },
         COILAB_BAD_FLUID_SPECIFICATION},
        {"Hycool grade 1.5", [](CoilInputs& in) { in.fluid = 9; in.fluidSpecification = 1.5; },
         COILAB_BAD_FLUID_SPECIFICATION},
        {"user fluid", [](CoilInputs& in) { in.fluid = 10; }, COILAB_OK},
        {"fluid outlet not given", [](CoilInputs& in) { in.fluidOutletTemperature = 0; }, COILAB_OK},
        {"fluid outlet equal to inlet", [](CoilInputs& in) { in.fluidOutletTemperature = 70; },
         COILAB_FLUID_TEMPERATURE_ORDER},
        {"fluid inlet not a number", [](CoilInputs& in) { in.fluidInletTemperature = kNaN; },
         COILAB_FLUID_TEMPERATURE_ORDER},
        {"refrigerant ignores the fluid temperatures",
         [&](CoilInputs& in) { condenser(in); in.fluidOutletTemperature = 90; }, COILAB_OK},
        {"dehumidification 1", [](CoilInputs& in) { in.percentualDehumidification = 1; }, COILAB_OK},
        {"air properties 2", [](CoilInputs& in) { in.airProperties = 2; }, COILAB_OK},
        {"air properties 0.5", [](CoilInputs& in) { in.airProperties = 0.5; }, COILAB_BAD_AIR_PROPERTIES},
        {"the fin type is not tested", [](CoilInputs& in) { in.finType = 15; }, COILAB_OK},
        {"mode 7 and length 0", [](CoilInputs& in) { in.mode = 7; in.length = 0; }, COILAB_BAD_MODE},
    };
    for (const Case& c : cases) {
        CoilInputs in = ValidInputs();
        c.change(in);
        EXPECT_EQ(ValidateInputs(in), c.expected) << c.what;
    }
}

TEST(CoilInput, PreparedThenValidated)
{
    CoilInputs in = ValidInputs();
    in.airFlowRate = 0;
    in.airVelocity = 2.5;
    in.height = 480;
    in.airProperties = 5;
    const AirState state = PrepareAirInputs(in);
    EXPECT_EQ(state.temperature, 21);
    EXPECT_EQ(in.height, 475);
    EXPECT_DOUBLE_EQ(in.airFlowRate, 1.1875);
    EXPECT_EQ(ValidateInputs(in), COILAB_BAD_AIR_PROPERTIES);
}

// Indices are checked on every calculation, with or without input checking;
// the other inputs, however absurd, are left to the input rules.
TEST(CoilInput, TableIndices)
{
    struct Case {
        const char* what;
        std::function<void(CoilInputs&)> change;
        int expected;
    };
    const Case cases[] = {
        {"valid", [](CoilInputs&) {}, COILAB_OK},
        {"absurd values that are no index",
         [](CoilInputs& in) { in.length = -5; in.nRows = 100; in.amsl = 1e9; in.airInletHumidity = 7; in.finSpacing = 16; },
         COILAB_OK},
        {"mode 0", [](CoilInputs& in) { in.mode = 0; }, COILAB_BAD_MODE},
        {"geometry 13", [](CoilInputs& in) { in.geometry = 13; }, COILAB_BAD_GEOMETRY},
        {"geometry 52 is in the tables", [](CoilInputs& in) { in.geometry = 52; }, COILAB_OK},
        {"tube type 10", [](CoilInputs& in) { in.tubesType = 10; }, COILAB_BAD_TUBES_TYPE},
        {"fin type 20", [](CoilInputs& in) { in.finType = 20; }, COILAB_BAD_FIN_TYPE},
        {"fin type 38", [](CoilInputs& in) { in.finType = 38; }, COILAB_BAD_FIN_TYPE},
        {"fin spacing 18", [](CoilInputs& in) { in.finSpacing = 18; }, COILAB_BAD_FIN_SPACING},
        {"header configuration -1", [](CoilInputs& in) { in.headerConfiguration = -1; },
         COILAB_BAD_HEADER_CONFIGURATION},
        {"water header 13 (automatic)", [](CoilInputs& in) { in.headerValue2 = 13; }, COILAB_OK},
        {"water header 14", [](CoilInputs& in) { in.headerValue2 = 14; }, COILAB_BAD_HEADER_VALUE2},
        {"water header -2", [](CoilInputs& in) { in.headerValue2 = -2; }, COILAB_BAD_HEADER_VALUE2},
        {"water: header value 1 is a material switch", [](CoilInputs& in) { in.headerValue1 = 9; }, COILAB_OK},
        {"refrigerant headers 11", [](CoilInputs& in) { in.mode = 4; in.headerValue1 = 11; in.headerValue2 = 11; },
         COILAB_OK},
        {"refrigerant vapour header 12", [](CoilInputs& in) { in.mode = 4; in.headerValue1 = 12; in.headerValue2 = 0; },
         COILAB_BAD_HEADER_VALUE1},
        {"refrigerant liquid header 12", [](CoilInputs& in) { in.mode = 3; in.headerValue1 = 0; in.headerValue2 = 12; },
         COILAB_BAD_HEADER_VALUE2},
        {"brine 13", [](CoilInputs& in) { in.fluid = 13; }, COILAB_BAD_FLUID},
        {"refrigerant 14", [](CoilInputs& in) { in.mode = 3; in.headerValue1 = 0; in.fluid = 14; }, COILAB_OK},
        {"Tyfoxit grade 3.5 reads grade 3", [](CoilInputs& in) { in.fluid = 7; in.fluidSpecification = 3.5; },
         COILAB_OK},
        {"Tyfoxit grade 4", [](CoilInputs& in) { in.fluid = 7; in.fluidSpecification = 4; },
         COILAB_BAD_FLUID_SPECIFICATION},
        {"Tyfoxit F grade 4", [](CoilInputs& in) { in.fluid = 8; in.fluidSpecification = 4; }, COILAB_OK},
        {"Hycool grade -1", [](CoilInputs& in) { in.fluid = 9; in.fluidSpecification = -1; },
         COILAB_BAD_FLUID_SPECIFICATION},
        {"Hycool grade not a number", [](CoilInputs& in) { in.fluid = 9; in.fluidSpecification = kNaN; },
         COILAB_BAD_FLUID_SPECIFICATION},
    };
    for (const Case& c : cases) {
        CoilInputs in = ValidInputs();
        c.change(in);
        EXPECT_EQ(CheckTableIndices(in), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace coilab
