// Inputs outside every rule, with input checking off and no time limit:
// every call returns, with an error code where no answer exists. Before the
// loops had bounds of their own, the row-pitch walk of a block with a
// negative count of unused tubes (or a block too large for the walk's
// tolerance) ran for ever without a time limit.
#include "EntryCalls.h"
#include "design/CoilProject.h"
#include "geometry/GeometryTables.h"
#include "rating/RatingSetup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coilab {
namespace {

using testing::CallDLLv5;
using testing::EntryCall;

TEST(CoilTermination, RowPitchWalkWithoutAnAnswerEnds)
{
    const GeometryData g = GetGeometryData(2);
    const double d = AddFivePercent(g.tubeOuterDiameter);
    struct Case {
        const char* what;
        double tubesPerRow, effectiveRows, nRows;
    };
    const Case cases[] = {
        // More used tubes than the block has: the factor would have to fall
        // below 1 - 0.111..., where the walk cannot go.
        {"negative unused tubes", 20, 2.4, 2},
        // A surface whose tolerance lies below the resolution of a double.
        {"a billion rows", 20, 1e9 - 88 / 20.0, 1e9},
        // Nearly every tube unused: a factor in the thousands.
        {"one tube in a million", 1e6, 2 / 1e6, 2},
    };
    SetTimeout(kCalculationSlot, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(FindCorrectionFactor(g.tubePitch, g.rowPitch, d, 1e-4, 0.002, c.tubesPerRow, c.effectiveRows,
                                          c.nRows, 1, 1));
    }
}

TEST(CoilTermination, OutOfRuleCoilsReturnWithoutATimeLimit)
{
    struct Case {
        const char* what;
        double nRows, notUsedTubes, height;
    };
    const Case cases[] = {
        {"negative unused tubes", 2, -8, 500},
        {"a billion rows", 1e9, 88, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntryCall call;
        call.timeoutMs = 0;
        call.in.nRows = c.nRows;
        call.in.notUsedTubes = static_cast<int>(c.notUsedTubes);
        call.in.height = c.height;
        EXPECT_EQ(CallDLLv5(call).code, COILAB_BAD_NOT_USED_TUBES);
    }
}

TEST(CoilTermination, HugeCoilsReturnWithoutATimeLimit)
{
    // Rated and designed (the later design driver too) at a height of a
    // kilometre and beyond: whatever the answer, the call ends.
    for (const double height : {1e6, 1e12}) {
        SCOPED_TRACE(height);
        EntryCall call;
        call.timeoutMs = 0;
        call.in.height = height;
        call.in.notUsedTubes = 3;
        const int rated = CallDLLv5(call).code;
        EXPECT_NE(rated, COILAB_TIMEOUT);

        CoilInputs in = call.in;
        in.nRows = 0;
        in.nCircuits = 0;
        in.airOutletTemperature = 30;
        RatingConditions conditions;
        conditions.referenceAir = {in.airInletTemperature, in.airInletHumidity};
        SetTimeout(kCalculationSlot, 0);
        double factor = 0;
        CoilResults out;
        EXPECT_NE(NewCoilProject(in, conditions, factor, out), COILAB_TIMEOUT);
    }
}

// An air flow of next to nothing cools to the fluid inlet at once: the air
// outlet search walks to the inlet of -16 °C and finds no balance. There a
// step below half the last digit still moves a guess towards zero (finer
// digits below 16) but no longer away from it, and each rating repeated its
// last trial up to its step bound, some 55 ms; with a time limit of 25 ms it
// answered with the time limit. It now ends out of step, far within it,
// also as the ratings of a search of the fluid outlet with the flow given.
TEST(CoilTermination, AirOutletWalkToAFluidInletAtAPowerOfTwoEndsOutOfStep)
{
    CoilInputs in = testing::GlycolCoolingCoil();
    in.airFlowRate = 1e-105;
    in.fluidInletTemperature = -16;
    in.fluidOutletTemperature = -15.8;
    const RatingConditions conditions = testing::InletConditions(in);
    CoilResults out;
    SetTimeout(kCalculationSlot, 200);  // the walk that never ends out of step runs into it (0.75 s)
    EXPECT_EQ(CoilVerify_FlowRateUnknown(in, conditions, out), COILAB_NO_SOLUTION);
    SetTimeout(kCalculationSlot, 0);
    EXPECT_NEAR(out.airOutletTemperature, -16, 1e-12);
}

}  // namespace
}  // namespace coilab
