// The design step: the rows and circuits it chooses, its fall-back, its
// refusals and its time limit; the export.
#include "RatingCases.h"

#include "Coilab.h"
#include "core/Frame.h"
#include "design/CircuitRules.h"
#include "design/CoilProject.h"
#include "geometry/GeometryTables.h"

#include <gtest/gtest.h>

#include <cstring>

namespace coilab {
namespace {

using namespace coilab::testing;

// The water heating coil of the rating tests, 1000 x 500 mm (20 tubes per
// row), rows and circuits to be chosen for an air outlet of 30 °C.
CoilInputs HeatingDuty()
{
    CoilInputs in = WaterHeatingCoil();
    in.airOutletTemperature = 30;
    in.maxAllowFluidPressureDrop = 35000;
    in.nRows = 0;
    in.nCircuits = 0;
    return in;
}

struct Candidate {
    int code;
    bool meetsDuty;
    double pressureDrop;
    double capacity;
};

// A candidate rated as the design rates it: full capacity, the unused tubes
// of its circuits.
Candidate Rate(const CoilInputs& duty, double rows, double circuits)
{
    CoilInputs in = duty;
    double utilized = 0;
    const double tubesPerRow = in.height / GetTubeStep(in.geometry);
    CheckCCC(in.mode, in.fluid, rows, circuits, GetX(in.circuitsType), tubesPerRow, 1, utilized);
    in.notUsedTubes = static_cast<int>(rows * tubesPerRow - utilized);
    in.nRows = rows;
    in.nCircuits = circuits;
    in.airOutletTemperature = 0;
    in.capacity = 0;
    CoilResults r;
    const int code = CoilVerify(in, InletConditions(duty), r);
    return {code, r.airOutletTemperature >= duty.airOutletTemperature, r.fluidPressureDrop, r.nominalCapacity};
}

bool Feasible(const CoilInputs& duty, double rows, double circuits)
{
    double utilized = 0;
    return CheckCCC(duty.mode, duty.fluid, rows, circuits, GetX(duty.circuitsType),
                    duty.height / GetTubeStep(duty.geometry), 1, utilized)
           == 0;
}

TEST(CoilDesign, FewestRowsThenFewestCircuitsThatMeetTheDuty)
{
    const CoilInputs duty = HeatingDuty();
    CoilResults out;
    double designSafetyFactor = -1;
    ASSERT_EQ(CoilProject(duty, InletConditions(duty), designSafetyFactor, out), COILAB_OK);
    EXPECT_EQ(designSafetyFactor, duty.safetyFactor);
    const double rows = out.nRows;
    const double circuits = out.nCircuits;
    EXPECT_EQ(SimpleRank(static_cast<int>(rows)), 1);
    EXPECT_TRUE(Feasible(duty, rows, circuits));
    EXPECT_GE(out.airOutletTemperature, duty.airOutletTemperature);
    EXPECT_LE(out.fluidPressureDrop, duty.maxAllowFluidPressureDrop);
    EXPECT_EQ(out.maxCapacity, out.nominalCapacity);

    // No feasible candidate before it in the design's order would do.
    for (const int fewer : kAdmissibleRows) {
        if (fewer > rows)
            break;
        const double last = fewer == rows ? circuits - 1 : GetMaxCCC(fewer, 20);
        for (double c = 1; c <= last; ++c) {
            if (!Feasible(duty, fewer, c))
                continue;
            const Candidate candidate = Rate(duty, fewer, c);
            if (candidate.code != COILAB_OK)
                continue;
            EXPECT_FALSE(candidate.meetsDuty && candidate.pressureDrop <= duty.maxAllowFluidPressureDrop)
                << fewer << " rows, " << c << " circuits";
            if (!candidate.meetsDuty)
                break;  // the design leaves the row count here
        }
    }
}

TEST(CoilDesign, FallsBackWhenEveryCandidateExceedsThePressureDrop)
{
    const CoilInputs duty = HeatingDuty();
    CoilResults free;
    double sf = 0;
    ASSERT_EQ(CoilProject(duty, InletConditions(duty), sf, free), COILAB_OK);

    CoilInputs tight = duty;
    tight.maxAllowFluidPressureDrop = 1;
    CoilResults out;
    ASSERT_EQ(CoilProject(tight, InletConditions(tight), sf, out), COILAB_OK);
    // The first row count that met the duty, with the last circuit count of
    // that row count that met it.
    EXPECT_EQ(out.nRows, free.nRows);
    EXPECT_GE(out.nCircuits, free.nCircuits);
    const Candidate fallback = Rate(tight, out.nRows, out.nCircuits);
    EXPECT_TRUE(fallback.meetsDuty);
    EXPECT_GT(fallback.pressureDrop, 1);
    EXPECT_EQ(out.maxCapacity, fallback.capacity);
    for (double c = out.nCircuits + 1; c <= GetMaxCCC(out.nRows, 20); ++c) {
        if (!Feasible(tight, out.nRows, c))
            continue;
        const Candidate more = Rate(tight, out.nRows, c);
        EXPECT_FALSE(more.code == COILAB_OK && more.meetsDuty) << c << " circuits";
    }
}

TEST(CoilDesign, GivenRowsAndCircuits)
{
    const CoilInputs duty = HeatingDuty();
    double sf = 0;
    {
        // 7 rows are not tried: nothing is designed.
        CoilInputs in = duty;
        in.nRows = 7;
        CoilResults out;
        EXPECT_EQ(CoilProject(in, InletConditions(in), sf, out), COILAB_NO_SOLUTION);
    }
    {
        // The whole part of the rows is the only row count tried.
        CoilInputs in = duty;
        in.nRows = 2.9;
        CoilResults out;
        ASSERT_EQ(CoilProject(in, InletConditions(in), sf, out), COILAB_OK);
        EXPECT_EQ(out.nRows, 2);
    }
    {
        // 9 circuits of 40 tubes match no circuit length, and are rated all
        // the same when given.
        ASSERT_FALSE(Feasible(duty, 2, 9));
        CoilInputs in = duty;
        in.nRows = 2;
        in.nCircuits = 9;
        CoilResults out;
        ASSERT_EQ(CoilProject(in, InletConditions(in), sf, out), COILAB_OK);
        EXPECT_EQ(out.nCircuits, 9);
        EXPECT_EQ(out.nRows, 2);
    }
}

TEST(CoilDesign, DutiesItCannotMeet)
{
    double sf = 0;
    CoilInputs in = HeatingDuty();
    in.airOutletTemperature = 85;  // above the water inlet temperature
    CoilResults out;
    EXPECT_EQ(CoilProject(in, InletConditions(in), sf, out), COILAB_NO_SOLUTION);
    EXPECT_EQ(NewCoilProject(in, InletConditions(in), sf, out), COILAB_NO_SOLUTION);
}

TEST(CoilDesign, CapacityAsTheDuty)
{
    struct Case {
        const char* name;
        CoilInputs in;
        double capacity;
    };
    CoilInputs condenser = R410ACondenser();
    condenser.maxAllowFluidPressureDrop = 1e9;
    CoilInputs evaporator = R410AEvaporator();
    evaporator.maxAllowFluidPressureDrop = 1e9;
    Case cases[] = {
        {"heating", HeatingDuty(), 40000},
        {"condenser", condenser, 30000},
        {"evaporator", evaporator, 20000},
    };
    for (Case& c : cases) {
        c.in.capacity = c.capacity;
        c.in.airOutletTemperature = 0;
        c.in.nRows = 0;
        c.in.nCircuits = 0;
        CoilResults out;
        double sf = 0;
        ASSERT_EQ(CoilProject(c.in, InletConditions(c.in), sf, out), COILAB_OK) << c.name;
        EXPECT_GE(out.maxCapacity, c.capacity) << c.name;
        EXPECT_EQ(out.maxCapacity, out.nominalCapacity) << c.name;
        double utilized = 0;
        const int oddAllowed = c.in.mode <= 2 ? 1 : 0;
        EXPECT_EQ(CheckCCC(c.in.mode, c.in.fluid, out.nRows, out.nCircuits, 1, c.in.height / 25, oddAllowed,
                           utilized),
                  0)
            << c.name;
    }
}

// Each reading of the clock takes one millisecond.
std::int64_t g_now = 0;
std::int64_t TickingClock()
{
    return ++g_now;
}

TEST(CoilDesign, TimeLimit)
{
    SetClockForTesting(TickingClock);
    const CoilInputs duty = HeatingDuty();
    double sf = 0;
    CoilResults out;
    SetTimeout(kCalculationSlot, 50);
    EXPECT_EQ(CoilProject(duty, InletConditions(duty), sf, out), COILAB_DESIGN_TIMEOUT);
    SetTimeout(kCalculationSlot, 50);
    EXPECT_EQ(NewCoilProject(duty, InletConditions(duty), sf, out), COILAB_TIMEOUT);
    SetTimeout(kCalculationSlot, 0);
    SetClockForTesting(nullptr);
}

TEST(CoilDesign, Export)
{
    const CoilInputs in = HeatingDuty();
    CoilResults expected;
    double sf = 0;
    ASSERT_EQ(CoilProject(in, InletConditions(in), sf, expected), COILAB_OK);

    CoilResults r;
    double rows = 0;
    double circuits = 0;
    double designSafetyFactor = -1;
    double reserved = -7;
    double airPressure = -7;
    char header[kTextSize] = "old";
    double user[4] = {0, 0, 0, 0};
    const int code = ::CoilProject(
        in.mode, in.geometry, in.tubesType, in.finSpacing, in.freeFinSpacing, in.finType, in.turboFins, in.fluid,
        in.fluidSpecification, in.headerValue1, in.headerValue2, 0, in.circuitsType, in.notUsedTubes, header,
        in.maxAllowFluidPressureDrop, 101325, in.foulingFactor, in.safetyFactor, &designSafetyFactor,
        in.airFlowRate, in.airInletTemperature, in.airInletHumidity, in.airOutletTemperature,
        in.fluidInletTemperature, in.fluidOutletTemperature, in.fluidSuperheating, in.fluidSubcooling,
        in.tEvaporationOrCondensation, in.fluidFlowRate, in.tCondensation, in.capacity, in.length, in.height, &rows,
        &circuits, in.headerConfiguration, in.percentualDehumidification, &r.airFlowRate, &r.airVelocity,
        &r.airInletTemperature, &r.airInletHumidity, &r.airOutletTemperature, &r.airOutletHumidity,
        &r.airPressureDrop, &r.shf, &r.condensedWater, &r.fluidInletTemperature, &r.fluidOutletTemperature,
        &r.fluidSuperheating, &r.fluidSubcooling, &r.tEvaporationOrCondensation, &r.fluidFlowRate,
        &r.fluidVelocity, &r.fluidPressureDrop, &r.nominalCapacity, &r.maxCapacity, &r.length, &r.height,
        &r.nRows, &reserved, &r.nCircuits, &r.primarySurface, &r.secondarySurface, &r.volume, &r.weight,
        &airPressure, &r.inletWaterOnAir, &r.outletWaterOnAir, &r.reynoldsNumber, &r.inletVaporFraction, 0,
        &r.fluidSpecificHeat, &r.fluidSpecificWeight, &r.fluidViscosity, &r.fluidConductivity, 0.0, 0.0,
        in.airInletTemperature, in.airInletHumidity, &user[0], &user[1], &user[2], &user[3]);
    ASSERT_EQ(code, COILAB_OK);
    EXPECT_EQ(r.nRows, expected.nRows);
    EXPECT_EQ(r.nCircuits, expected.nCircuits);
    EXPECT_EQ(r.maxCapacity, expected.maxCapacity);
    EXPECT_EQ(r.nominalCapacity, expected.nominalCapacity);
    EXPECT_EQ(designSafetyFactor, in.safetyFactor);
    EXPECT_STREQ(header, expected.headerText.c_str());
    EXPECT_EQ(reserved, -7);     // never touched
    EXPECT_EQ(airPressure, -7);  // no rating writes it
    EXPECT_EQ(rows, 0);          // read, not written
    EXPECT_DOUBLE_EQ(user[0], expected.fluidSpecificHeat);
}

}  // namespace
}  // namespace coilab
