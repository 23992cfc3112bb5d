// Edges of the rating drivers: where the searches start, the time limit
// that cuts them, refused steps, capacity targets and bounds, unused tubes,
// a freezing brine, inputs that cannot be rated, the result slots of
// condensers and evaporators.
#include "RatingCases.h"

#include "Coilab.h"
#include "core/Frame.h"
#include "core/Numbers.h"
#include "correlations/CoilBlock.h"
#include "geometry/GeometryTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace coilab {
namespace {

using namespace coilab::testing;

using Driver = std::function<int(const CoilInputs&, const RatingConditions&, CoilResults&)>;

const Driver kUnknown = CoilVerify_FlowRateUnknown;
const Driver kKnown = CoilVerify_FlowRateKnown;
const Driver kNewUnknown = NewCoilVerify_FlowRateUnknown;
const Driver kNewKnown = NewCoilVerify_FlowRateKnown;

// A result record whose every number is `value`, to see what a rating
// leaves untouched.
CoilResults Filled(double value)
{
    CoilResults r;
    for (double CoilResults::*field : kResultNumbers)
        r.*field = value;
    r.headerText = "untouched";
    return r;
}

void ExpectUntouched(const CoilResults& r, double value)
{
    int index = 0;
    for (double CoilResults::*field : kResultNumbers)
        EXPECT_EQ(r.*field, value) << "result number " << index++;
    EXPECT_EQ(r.headerText, "untouched");
}

// Each reading of the clock takes one millisecond, so a limit of n
// milliseconds lets a search test it n times before it has expired.
std::int64_t g_now = 0;
std::int64_t TickingClock()
{
    return ++g_now;
}

class CoilRatingTimeLimit : public ::testing::Test {
protected:
    void SetUp() override { SetClockForTesting(TickingClock); }
    void TearDown() override
    {
        SetTimeout(kCalculationSlot, 0);
        SetClockForTesting(nullptr);
    }
};

TEST_F(CoilRatingTimeLimit, SearchesStartNextToTheInletAndReportTheCut)
{
    // One step is allowed: the results are those of the first guess.
    struct Start {
        const char* name;
        Driver driver;
        CoilInputs in;
        double offset;  // first air outlet guess from the air inlet temperature
    };
    const Start starts[] = {
        {"heating", kUnknown, WaterHeatingCoil(), +0.1},
        {"cooling", kUnknown, GlycolCoolingCoil(), -0.1},
        {"condenser", kUnknown, R410ACondenser(), +0.1},
        {"evaporator", kUnknown, R410AEvaporator(), -0.1},
        {"later heating", kNewUnknown, WaterHeatingCoil(), +5},
        {"later cooling", kNewUnknown, GlycolCoolingCoil(), -5},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.name);
        SetTimeout(kCalculationSlot, 1);
        CoilResults r;
        EXPECT_EQ(s.driver(s.in, InletConditions(s.in), r), COILAB_TIMEOUT);
        EXPECT_DOUBLE_EQ(r.airOutletTemperature, s.in.airInletTemperature + s.offset);
        EXPECT_GT(r.nominalCapacity, 0) << "the step that ran is reported";
    }
}

TEST_F(CoilRatingTimeLimit, KnownFlowSearchesReportTheCut)
{
    CoilInputs in = WaterHeatingCoil();
    in.fluidFlowRate = 0.0004;
    for (const Driver& driver : {kKnown, kNewKnown}) {
        SetTimeout(kCalculationSlot, 30);
        CoilResults r;
        EXPECT_EQ(driver(in, InletConditions(in), r), COILAB_TIMEOUT);
    }
    // Without a limit the same search converges.
    SetTimeout(kCalculationSlot, 0);
    CoilResults r;
    EXPECT_EQ(kKnown(in, InletConditions(in), r), COILAB_OK);
}

TEST(CoilRatingEdges, KnownFlowSearchesStartBelowTheFluidInlet)
{
    // A flow exactly that of the outlet temperature tried first ends the
    // search there.
    struct Start {
        const char* name;
        Driver unknown;
        Driver known;
        CoilInputs in;
        double offset;  // first fluid outlet guess from the fluid inlet temperature
    };
    const Start starts[] = {
        {"heating", kUnknown, kKnown, WaterHeatingCoil(), -0.2},
        {"cooling", kUnknown, kKnown, GlycolCoolingCoil(), +0.2},
        {"later heating", kNewUnknown, kNewKnown, WaterHeatingCoil(), -1},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.name);
        CoilInputs in = s.in;
        in.fluidOutletTemperature = in.fluidInletTemperature + s.offset;
        CoilResults first;
        ASSERT_EQ(s.unknown(in, InletConditions(in), first), COILAB_OK);
        in.fluidOutletTemperature = s.in.fluidOutletTemperature;
        in.fluidFlowRate = first.fluidFlowRate;
        CoilResults r;
        ASSERT_EQ(s.known(in, InletConditions(in), r), COILAB_OK);
        EXPECT_EQ(r.fluidOutletTemperature, s.in.fluidInletTemperature + s.offset);
        EXPECT_EQ(r.nominalCapacity, first.nominalCapacity);
    }
}

TEST(CoilRatingEdges, AirOutletBeyondTheWaterIsRefusedWithoutSimulation)
{
    CoilInputs in = WaterHeatingCoil();
    in.airOutletTemperature = 85;  // above the water entering at 80 °C
    RatingConditions c = InletConditions(in);
    c.fixedAirOutlet = true;
    CoilResults r = Filled(7);
    EXPECT_EQ(kUnknown(in, c, r), COILAB_STEP_REFUSED);
    EXPECT_EQ(r.nominalCapacity, 0) << "cleared, never simulated";
    EXPECT_EQ(r.secondarySurface, 0);
    EXPECT_EQ(r.airOutletTemperature, 85);

    r = Filled(7);
    EXPECT_EQ(kNewUnknown(in, c, r), COILAB_NO_SOLUTION);
    EXPECT_EQ(r.nominalCapacity, 0);
}

TEST(CoilRatingEdges, FixedAirOutletRatesOnce)
{
    CoilInputs in = GlycolCoolingCoil();
    in.airOutletTemperature = 16;
    RatingConditions c = InletConditions(in);
    c.fixedAirOutlet = true;
    CoilResults r;
    EXPECT_EQ(kUnknown(in, c, r), COILAB_OK);
    EXPECT_EQ(r.airOutletTemperature, 16);
    EXPECT_GT(r.secondarySurface, r.requiredSurface) << "16 °C asks less of this coil than it can do";
}

TEST(CoilRatingEdges, CapacityTargetAndBounds)
{
    CoilInputs in = WaterHeatingCoil();
    in.capacity = 30000;
    CoilResults r;
    ASSERT_EQ(kUnknown(in, InletConditions(in), r), COILAB_OK);
    EXPECT_NEAR(r.nominalCapacity, 30000, 1e-6);
    ASSERT_EQ(kNewUnknown(in, InletConditions(in), r), COILAB_OK);
    EXPECT_NEAR(r.nominalCapacity, 30000, 1e-6);

    // A capacity the coil cannot reach has no result; the search ends.
    CoilInputs unreachable = R410ACondenser();
    unreachable.capacity = 1e6;
    EXPECT_EQ(kUnknown(unreachable, InletConditions(unreachable), r), COILAB_NO_SOLUTION);
    EXPECT_EQ(kNewUnknown(unreachable, InletConditions(unreachable), r), COILAB_NO_SOLUTION);

    // The coil gives about 44.7 kW.
    in = WaterHeatingCoil();
    RatingConditions c = InletConditions(in);
    c.minCapacity = 60000;
    EXPECT_EQ(kUnknown(in, c, r), COILAB_BELOW_MIN_CAPACITY);
    c.minCapacity = 0;
    c.maxCapacity = 20000;
    EXPECT_EQ(kUnknown(in, c, r), COILAB_ABOVE_MAX_CAPACITY);
    c.minCapacity = 40000;
    c.maxCapacity = 50000;
    EXPECT_EQ(kUnknown(in, c, r), COILAB_OK);
}

TEST(CoilRatingEdges, UnusedTubesKeepTheFinnedSurface)
{
    const GeometryData g = GetGeometryData(2);
    const double d = AddFivePercent(g.tubeOuterDiameter);
    EXPECT_EQ(FindCorrectionFactor(g.tubePitch, g.rowPitch, d, 1e-4, 0.002, 20, 2, 2, 1, 1), 1.0);

    const double effectiveRows = (2 * 20 - 4) / 20.0;
    const double factor = FindCorrectionFactor(g.tubePitch, g.rowPitch, d, 1e-4, 0.002, 20, effectiveRows, 2, 1, 1)
                               .value();
    EXPECT_GT(factor, 1);
    EXPECT_NEAR(ExternalSurface(g.tubePitch, g.rowPitch * factor, d, 1e-4, 0.002, 20, effectiveRows, 1, 1),
                ExternalSurface(g.tubePitch, g.rowPitch, d, 1e-4, 0.002, 20, 2, 1, 1), 1e-5);

    CoilInputs in = WaterHeatingCoil();
    CoilResults full;
    ASSERT_EQ(kUnknown(in, InletConditions(in), full), COILAB_OK);
    in.notUsedTubes = 4;
    CoilResults part;
    ASSERT_EQ(kUnknown(in, InletConditions(in), part), COILAB_OK);
    // The rating keeps the corrugation's area factor of the nominal row
    // pitch, so the stretched block comes out a little larger.
    EXPECT_NEAR(part.secondarySurface / full.secondarySurface, 1, 0.005);
    EXPECT_LT(part.nominalCapacity, full.nominalCapacity);
}

TEST(CoilRatingEdges, FreezingBrineIsRefusedUntouched)
{
    CoilInputs in = GlycolCoolingCoil();
    in.fluidSpecification = 10;  // freezes near -3.5 °C
    in.fluidInletTemperature = -6;
    in.fluidOutletTemperature = -2;
    in.fluidFlowRate = 0.001;  // for the known-flow searches
    for (const Driver& driver : {kUnknown, kKnown, kNewUnknown, kNewKnown}) {
        CoilResults r = Filled(7);
        EXPECT_EQ(driver(in, InletConditions(in), r), COILAB_FLUID_FREEZES);
        ExpectUntouched(r, 7);
    }
}

TEST(CoilRatingEdges, CoilsThatCannotBeRatedAreRefusedUntouched)
{
    struct Refusal {
        const char* name;
        void (*change)(CoilInputs&);
        int code;
    };
    const Refusal refusals[] = {
        {"geometry outside the table", [](CoilInputs& in) { in.geometry = 5; }, COILAB_BAD_GEOMETRY},
        {"no rows", [](CoilInputs& in) { in.nRows = 0; }, COILAB_BAD_ROWS},
        {"no circuits", [](CoilInputs& in) { in.nCircuits = 0; }, COILAB_BAD_CIRCUITS},
        {"no length", [](CoilInputs& in) { in.length = 0; }, COILAB_BAD_LENGTH},
        {"no height", [](CoilInputs& in) { in.height = 0; }, COILAB_BAD_HEIGHT},
        {"every tube unused", [](CoilInputs& in) { in.notUsedTubes = 40; }, COILAB_BAD_NOT_USED_TUBES},
        {"no air", [](CoilInputs& in) { in.airFlowRate = 0; }, COILAB_BAD_AIR_FLOW_RATE},
        {"air flow not a number", [](CoilInputs& in) { in.airFlowRate = std::nan(""); }, COILAB_BAD_AIR_FLOW_RATE},
        {"safety factor of 1", [](CoilInputs& in) { in.safetyFactor = 1; }, COILAB_BAD_SAFETY_FACTOR},
        {"fins thinner than their pitch",
         [](CoilInputs& in) {
             in.finSpacing = 21;
             in.freeFinSpacing = 0.05;
         },
         COILAB_BAD_FREE_FIN_SPACING},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        CoilInputs in = WaterHeatingCoil();
        refusal.change(in);
        for (const Driver& driver : {kUnknown, kNewUnknown}) {
            CoilResults r = Filled(7);
            EXPECT_EQ(driver(in, InletConditions(in), r), refusal.code);
            ExpectUntouched(r, 7);
        }
    }
}

TEST(CoilRatingEdges, KnownFlowSearchesNeedAPositiveFlow)
{
    for (const double flow : {-0.001, std::nan("")}) {
        CoilInputs in = WaterHeatingCoil();
        in.fluidFlowRate = flow;
        for (const Driver& driver : {kKnown, kNewKnown}) {
            CoilResults r = Filled(7);
            EXPECT_EQ(driver(in, InletConditions(in), r), COILAB_BAD_FLUID_FLOW_RATE);
            ExpectUntouched(r, 7);
        }
    }
}

TEST(CoilRatingEdges, UndefinedStepsAreNoSuccess)
{
    // Water that enters and leaves at the same temperature carries no heat.
    CoilInputs in = WaterHeatingCoil();
    in.fluidOutletTemperature = in.fluidInletTemperature;
    CoilResults r;
    EXPECT_EQ(kUnknown(in, InletConditions(in), r), COILAB_NO_SOLUTION);
    EXPECT_EQ(kNewUnknown(in, InletConditions(in), r), COILAB_NO_SOLUTION);

    // An evaporator boiling above the air temperature cools nothing.
    in = R410AEvaporator();
    in.tEvaporationOrCondensation = 30;
    EXPECT_NE(kUnknown(in, InletConditions(in), r), COILAB_OK);
    EXPECT_NE(kNewUnknown(in, InletConditions(in), r), COILAB_OK);
}

TEST(CoilRatingEdges, DryAirOnACoolingCoilCondensesNothing)
{
    CoilInputs in = GlycolCoolingCoil();
    in.airInletHumidity = 0.1;  // dew point far below the coil
    CoilResults r;
    ASSERT_EQ(kUnknown(in, InletConditions(in), r), COILAB_OK);
    EXPECT_EQ(r.shf, 1);
    EXPECT_EQ(r.condensedWater, 0);
    EXPECT_EQ(r.outletWaterOnAir, r.inletWaterOnAir);

    in = GlycolCoolingCoil();
    in.percentualDehumidification = 0;
    ASSERT_EQ(kUnknown(in, InletConditions(in), r), COILAB_OK);
    EXPECT_EQ(r.condensedWater, 0);
}

TEST(CoilRatingEdges, FrostAddsFreezingHeatToTheFluidOnly)
{
    CoilInputs in = GlycolCoolingCoil();
    in.fluidSpecification = 40;
    in.fluidInletTemperature = -10;
    in.fluidOutletTemperature = -5;
    in.airInletTemperature = 8;
    in.airInletHumidity = 0.9;
    CoilResults r;
    ASSERT_EQ(kUnknown(in, InletConditions(in), r), COILAB_OK);
    const double fluidHeat = r.fluidMassFlowRate * r.fluidSpecificHeat * 5;
    EXPECT_GT(fluidHeat, r.nominalCapacity * 1.001) << "the ice's freezing heat";
    EXPECT_GT(r.condensedWater, 0);
    EXPECT_GT(r.shf, 0);
    EXPECT_LT(r.shf, 1);
}

TEST(CoilRatingEdges, RefrigerantSlotsHoldTheVapourAndLiquidTemperatures)
{
    for (const Driver& driver : {kUnknown, kNewUnknown}) {
        CoilInputs in = R410AEvaporator();
        CoilResults r;
        ASSERT_EQ(driver(in, InletConditions(in), r), COILAB_OK);
        EXPECT_DOUBLE_EQ(r.fluidSuperheating, 5 + 5) << "vapour leaving";
        EXPECT_NEAR(r.fluidSubcooling, 45 - 3, 0.2) << "liquid before the expansion, less the glide";
        EXPECT_EQ(r.tEvaporationOrCondensation, 5);
        EXPECT_NEAR(r.fluidMassFlowRate, r.fluidFlowRate * 3600, 1e-9) << "kg/h";

        in = R410ACondenser();
        ASSERT_EQ(driver(in, InletConditions(in), r), COILAB_OK);
        EXPECT_DOUBLE_EQ(r.fluidSuperheating, 45 + 20) << "vapour entering";
        EXPECT_NEAR(r.fluidSubcooling, 45 - 5, 0.2) << "liquid leaving";
    }
}

TEST(CoilRatingEdges, OneCircuitEvaporatorNamesItsTubesAsHeaders)
{
    CoilInputs in = R410AEvaporator();
    in.nRows = 2;
    in.nCircuits = 1;
    in.height = 200;
    in.airFlowRate = 0.3;
    CoilResults r;
    ASSERT_EQ(kUnknown(in, InletConditions(in), r), COILAB_OK);
    const std::string tube = FormatTwoDecimals(9.525 - 0.01);
    EXPECT_EQ(tube, "9.52");
    EXPECT_EQ(r.headerText, tube + "/" + tube);

    in = R410ACondenser();
    ASSERT_EQ(kUnknown(in, InletConditions(in), r), COILAB_OK);
    EXPECT_EQ(r.headerText, "28/22") << "vapour header, then liquid header";
}

TEST(CoilRatingEdges, OnlyTheLaterVariantsReadTheReservedFlag)
{
    // reservedFlag skips the air pressure drop and the weight in the later
    // variants; the first pair of ratings does not read it.
    for (const CoilInputs& in : {WaterHeatingCoil(), GlycolCoolingCoil(), R410ACondenser(), R410AEvaporator()}) {
        // The known-flow ratings take the flow the unknown-flow one finds.
        CoilResults unknown;
        ASSERT_EQ(kUnknown(in, InletConditions(in), unknown), COILAB_OK);
        CoilInputs known = in;
        known.fluidFlowRate = unknown.fluidFlowRate;
        struct Rating {
            Driver driver;
            CoilInputs in;
            bool readsFlag;
        };
        std::vector<Rating> ratings = {{kUnknown, in, false}, {kNewUnknown, in, true}};
        if (IsWaterMode(in.mode)) {
            ratings.push_back({kKnown, known, false});
            ratings.push_back({kNewKnown, known, true});
        }
        for (const Rating& rating : ratings) {
            SCOPED_TRACE(in.mode);
            RatingConditions conditions = InletConditions(rating.in);
            CoilResults plain;
            ASSERT_EQ(rating.driver(rating.in, conditions, plain), COILAB_OK);
            ASSERT_GT(plain.weight, 0);
            ASSERT_GT(plain.airPressureDrop, 0);
            conditions.reservedFlag = 1;
            CoilResults flagged;
            ASSERT_EQ(rating.driver(rating.in, conditions, flagged), COILAB_OK);
            if (rating.readsFlag) {
                EXPECT_EQ(flagged.weight, 0);
            } else {
                EXPECT_EQ(flagged.weight, plain.weight);
                EXPECT_EQ(flagged.airPressureDrop, plain.airPressureDrop);
            }
        }
    }
}

TEST(CoilRatingEdges, LaterVariantTakesTheHeightForTheVolume)
{
    // Length and height differ, so a volume computed with the length in
    // place of the height would not match.
    CoilInputs in = WaterHeatingCoil();
    in.length = 1600;
    in.height = 400;
    CoilResults first;
    CoilResults later;
    ASSERT_EQ(kUnknown(in, InletConditions(in), first), COILAB_OK);
    ASSERT_EQ(kNewUnknown(in, InletConditions(in), later), COILAB_OK);
    EXPECT_EQ(later.height, 0.4);
    EXPECT_NEAR(later.volume, first.volume, 1e-12);
}

}  // namespace
}  // namespace coilab
