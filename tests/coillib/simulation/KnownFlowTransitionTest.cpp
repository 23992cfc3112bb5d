// Known-flow ratings of glycol coils whose tube-side flow leaves the
// laminar range within the flows rated: there the surface balance of one
// fluid outlet temperature holds at several air outlet temperatures, and
// the flow that the fluid outlet search finds jumps.
#include "RatingCases.h"

#include "Coilab.h"
#include "geometry/GeometryTables.h"
#include "rating/RatingSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace coilab {
namespace {

using namespace coilab::testing;

// The supply coil of a run-around recovery loop: geometry 2, 1200 x 1000 mm,
// 6 rows, 20 circuits, steel headers, 30 % ethylene glycol entering at
// 26 °C, 3 m3/s of air at -5 °C 80 %.
CoilInputs LoopHeatingCoil(double flow)
{
    CoilInputs in = BaseCoil(1);
    in.fluid = 2;
    in.fluidSpecification = 30;
    in.headerValue1 = 2;
    in.headerValue2 = kAutomaticHeaderSize;
    in.headerConfiguration = 1;
    in.airFlowRate = 3;
    in.airInletTemperature = -5;
    in.airInletHumidity = 0.8;
    in.fluidInletTemperature = 26;
    in.fluidFlowRate = flow;
    in.length = 1200;
    in.height = 1000;
    in.nRows = 6;
    in.nCircuits = 20;
    return in;
}

// The same coil with 2 rows cooling 3 m3/s of air at 24 °C 50 % with the
// glycol entering at -2 °C (a wet coil).
CoilInputs LoopCoolingCoil(double flow)
{
    CoilInputs in = LoopHeatingCoil(flow);
    in.mode = 2;
    in.airInletTemperature = 24;
    in.airInletHumidity = 0.5;
    in.fluidInletTemperature = -2;
    in.nRows = 2;
    return in;
}

TEST(KnownFlowTransition, FlowsThatTheSearchFromTheAirInletMeetsKeepItsOutletTemperatures)
{
    // Fluid outlet temperatures of the search whose every rating starts at
    // the air inlet. At 0.6 l/s the ratings started from their neighbours'
    // answers followed the surface balance past the jump and ended at
    // 0.494 l/s without a result.
    const struct {
        double flow;    // l/s
        double outlet;  // °C
    } cases[] = {{0.40, 2.4}, {0.60, 4.316}, {0.61, 4.346}, {0.62, 4.38}, {0.80, 5.55}};
    for (const auto& c : cases) {
        const CoilInputs in = LoopHeatingCoil(c.flow / 1000);
        CoilResults r;
        EXPECT_EQ(CoilVerify_FlowRateKnown(in, InletConditions(in), r), COILAB_OK) << c.flow;
        EXPECT_NEAR(r.fluidOutletTemperature, c.outlet, 1e-9) << c.flow;
        EXPECT_NEAR(r.fluidFlowRate, in.fluidFlowRate, kSearchTolerance) << c.flow;
    }
}

TEST(KnownFlowTransition, EveryFlowAcrossTheJumpIsRated)
{
    // From 0.49 to 0.59 l/s (heating) and from 0.82 to 1.05 l/s (cooling)
    // the search from the air inlet jumps over the flow too.
    const struct {
        const char* name;
        CoilInputs (*coil)(double);
        double first, last, step;  // l/s
    } tables[] = {
        {"heating", LoopHeatingCoil, 0.40, 0.80, 0.005},
        {"cooling", LoopCoolingCoil, 0.80, 1.10, 0.01},
    };
    for (const auto& table : tables) {
        double capacity = 0;
        const int count = static_cast<int>(std::lround((table.last - table.first) / table.step));
        for (int i = 0; i <= count; ++i) {
            const double flow = (table.first + i * table.step) / 1000;
            const std::string name = std::string(table.name) + " " + std::to_string(flow * 1000) + " l/s";
            const CoilInputs in = table.coil(flow);
            CoilResults r;
            ASSERT_EQ(CoilVerify_FlowRateKnown(in, InletConditions(in), r), COILAB_OK) << name;
            EXPECT_NEAR(r.fluidFlowRate, flow, kSearchTolerance) << name;
            EXPECT_NEAR(r.secondarySurface, r.requiredSurface, kSearchTolerance) << name;
            // One balance for every flow: the duty rises with the flow.
            EXPECT_GT(r.nominalCapacity, capacity) << name;
            capacity = r.nominalCapacity;
        }
    }
}

}  // namespace
}  // namespace coilab

namespace coilab {
namespace {

// A flow so large that the fluid changes its temperature by less than the
// 0.2 K of the first guess: the search must turn back towards the inlet
// and stop short of it. (It once rated guesses beyond the inlet, counted
// their failures as "flow too small" and walked on past the inlet until it
// ran out of step, with no result.)
TEST(KnownFlowTransition, LargeFlowsLeaveJustShortOfTheInletTemperature)
{
    struct Case {
        const char* what;
        CoilInputs in;
        double flow;  // m3/s
    };
    CoilInputs glycol = GlycolCoolingCoil();
    glycol.nRows = 6;
    glycol.nCircuits = 24;
    const Case cases[] = {
        {"glycol 200 l/s", glycol, 0.2},
        {"glycol 100 l/s", glycol, 0.1},
        {"water heating 100 l/s", WaterHeatingCoil(), 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoilInputs in = c.in;
        in.fluidFlowRate = c.flow;
        CoilResults r;
        ASSERT_EQ(CoilVerify_FlowRateKnown(in, InletConditions(in), r), COILAB_OK);
        EXPECT_NEAR(r.fluidFlowRate, c.flow, kSearchTolerance);
        const double d = SearchDirection(in.mode);
        const double change = d * (in.fluidInletTemperature - r.fluidOutletTemperature);
        EXPECT_GT(change, 0);
        EXPECT_LT(change, 0.2);
        EXPECT_GT(r.nominalCapacity, 0);
    }
}

}  // namespace
}  // namespace coilab
