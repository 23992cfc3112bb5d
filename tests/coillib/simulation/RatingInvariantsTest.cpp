// What every rating must satisfy, over a table of coils of the four modes:
// the search meets its target, the heat the air gives equals the heat the
// fluid takes, the results are complete and physical; and the trends a
// coil shows when it grows or when more air passes through it.
#include "RatingCases.h"

#include "Coilab.h"
#include "fluids/RefrigerantProperties.h"
#include "input/AirInputs.h"
#include "moistair/MoistAir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace coilab {
namespace {

using namespace coilab::testing;

struct Case {
    std::string name;
    CoilInputs in;
    double airPressure = 101325;
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    const auto add = [&](std::string name, CoilInputs in, double airPressure = 101325) {
        cases.push_back({std::move(name), in, airPressure});
    };

    add("heating", WaterHeatingCoil());
    double lowestPressure = 0;
    PressureAtAltitude(-500, lowestPressure);
    add("heating at -500 m", WaterHeatingCoil(), lowestPressure);
    CoilInputs in = WaterHeatingCoil();
    in.fluidFlowRate = 0.0004;
    add("heating, 0.4 l/s given", in);
    in = WaterHeatingCoil();
    in.geometry = 9;  // in-line rows, 35 x 35 mm
    in.height = 700;
    in.nRows = 4;
    in.nCircuits = 10;
    in.airFlowRate = 2;
    add("heating, in-line 4 rows", in);
    in = WaterHeatingCoil();
    in.geometry = 3;  // 1/2" tubes, corrugated fins
    in.tubesType = 3;
    in.height = 700;
    in.nCircuits = 5;
    in.fluid = 3;  // propylene glycol
    in.fluidSpecification = 40;
    add("heating, propylene glycol on 1/2\" tubes", in);

    add("cooling", GlycolCoolingCoil());
    in = GlycolCoolingCoil();
    in.fluidFlowRate = 0.0015;
    add("cooling, 1.5 l/s given", in);
    in = GlycolCoolingCoil();
    in.fluid = 1;
    in.fluidSpecification = 0;
    in.geometry = 11;  // 12 mm tubes
    in.tubesType = 4;
    in.height = 810;
    in.nRows = 6;
    in.nCircuits = 20;
    in.airFlowRate = 2.5;
    add("cooling with water, 6 rows", in);

    add("condenser", R410ACondenser());
    in = R410ACondenser();
    in.fluid = 6;  // R134a
    in.geometry = 9;
    in.height = 700;
    in.nRows = 2;
    in.airFlowRate = 1.2;
    add("condenser R134a, in-line", in);
    in = R410ACondenser();
    in.fluid = 9;  // R407C, with glide
    in.fluidSuperheating = 10;
    add("condenser R407C", in);

    add("evaporator", R410AEvaporator());
    in = R410AEvaporator();
    in.fluid = 9;
    in.tEvaporationOrCondensation = 3;
    in.geometry = 3;
    in.tubesType = 3;
    in.height = 700;
    in.nCircuits = 10;
    add("evaporator R407C on 1/2\" tubes", in);
    return cases;
}

// Every result a rating of the mode returns, each with whether it must be
// strictly positive.
struct ResultField {
    const char* name;
    double CoilResults::*field;
    bool positive;
};

constexpr ResultField kResults[] = {
    {"airFlowRate", &CoilResults::airFlowRate, true},
    {"airVelocity", &CoilResults::airVelocity, true},
    {"airOutletHumidity", &CoilResults::airOutletHumidity, true},
    {"airPressureDrop", &CoilResults::airPressureDrop, true},
    {"shf", &CoilResults::shf, true},
    {"condensedWater", &CoilResults::condensedWater, false},
    {"fluidFlowRate", &CoilResults::fluidFlowRate, true},
    {"fluidPressureDrop", &CoilResults::fluidPressureDrop, true},
    {"nominalCapacity", &CoilResults::nominalCapacity, true},
    {"length", &CoilResults::length, true},
    {"height", &CoilResults::height, true},
    {"nRows", &CoilResults::nRows, true},
    {"nCircuits", &CoilResults::nCircuits, true},
    {"primarySurface", &CoilResults::primarySurface, true},
    {"secondarySurface", &CoilResults::secondarySurface, true},
    {"volume", &CoilResults::volume, true},
    {"weight", &CoilResults::weight, true},
    {"headerPressureDrop", &CoilResults::headerPressureDrop, true},
    {"airMassFlowRate", &CoilResults::airMassFlowRate, true},
    {"fluidMassFlowRate", &CoilResults::fluidMassFlowRate, true},
    {"inletWaterOnAir", &CoilResults::inletWaterOnAir, true},
    {"outletWaterOnAir", &CoilResults::outletWaterOnAir, true},
    {"reynoldsNumber", &CoilResults::reynoldsNumber, true},
};

// Heat the fluid takes (modes 1, 3: gives), W, from the fluid-side results
// and the fluid's properties.
double FluidHeat(const CoilInputs& in, const CoilResults& r)
{
    switch (in.mode) {
    case 1:
    case 2:
        return r.fluidMassFlowRate * r.fluidSpecificHeat * std::fabs(r.fluidInletTemperature - r.fluidOutletTemperature);
    case 3: {
        // Vapour cooled to saturation, condensed, liquid subcooled.
        const double ts = in.tEvaporationOrCondensation;
        const RefrigerantProperties p = *GetRefrigerantProperties(in.fluid, ts, ts, 1, 0);
        const double perKg = (r.fluidSuperheating - ts) * p.slot[kVapourSpecificHeat] + p.dewLatentHeat
                             + (ts - p.slot[kGlide] - r.fluidSubcooling) * p.slot[kLiquidSpecificHeat];
        return r.fluidFlowRate * perKg;
    }
    default: {
        // Liquid flashed at the expansion: evaporate the rest, superheat.
        const double ts = in.tEvaporationOrCondensation;
        const RefrigerantProperties p = *GetRefrigerantProperties(in.fluid, r.fluidSubcooling, ts, 1, 0);
        const double perKg = (1 - r.inletVaporFraction) * p.dewLatentHeat
                             + (r.fluidSuperheating - ts) * p.slot[kVapourSpecificHeat];
        return r.fluidFlowRate * perKg;
    }
    }
}

// Heat the air gives (modes 1, 3: takes), W.
double AirHeat(const CoilResults& r)
{
    return r.airMassFlowRate
           * std::fabs(MoistAirEnthalpy(r.airInletTemperature, r.inletWaterOnAir)
                       - MoistAirEnthalpy(r.airOutletTemperature, r.outletWaterOnAir));
}

void ExpectSoundRating(const Case& c, const CoilResults& r)
{
    const CoilInputs& in = c.in;
    for (const ResultField& f : kResults) {
        const double value = r.*f.field;
        EXPECT_TRUE(std::isfinite(value)) << f.name;
        if (f.positive)
            EXPECT_GT(value, 0) << f.name;
        else
            EXPECT_GE(value, 0) << f.name;
    }
    EXPECT_FALSE(r.headerText.empty());
    EXPECT_LE(r.shf, 1.0);
    EXPECT_LE(r.airOutletHumidity, 1.0);

    // The search met its target: the coil's surface is the one the duty
    // needs, and with a given flow the flow is met.
    EXPECT_NEAR(r.secondarySurface, r.requiredSurface, 1e-6);
    if (UsesKnownFluidFlow(in)) {
        EXPECT_NEAR(r.fluidFlowRate, in.fluidFlowRate, 1e-6);
    }

    // Heat balance. The refrigerant of a condenser leaves at temperatures
    // its own pressure drop lowers a little, which the nominal enthalpy
    // change above does not follow: 1 % there.
    EXPECT_NEAR(AirHeat(r) / r.nominalCapacity, 1, 1e-9);
    EXPECT_NEAR(FluidHeat(in, r) / r.nominalCapacity, 1, in.mode == 3 ? 1e-2 : 1e-9);

    // The air ends between its inlet and the fluid's temperature.
    const double t1 = in.airInletTemperature;
    const double t2 = r.airOutletTemperature;
    switch (in.mode) {
    case 1: EXPECT_TRUE(t1 < t2 && t2 < in.fluidInletTemperature) << t2; break;
    case 2: EXPECT_TRUE(in.fluidInletTemperature < t2 && t2 < t1) << t2; break;
    case 3: EXPECT_TRUE(t1 < t2 && t2 < r.fluidSuperheating) << t2; break;
    default: EXPECT_TRUE(in.tEvaporationOrCondensation < t2 && t2 < t1) << t2; break;
    }
    if (in.mode == 1 || in.mode == 3) {
        EXPECT_EQ(r.shf, 1);
        EXPECT_EQ(r.condensedWater, 0);
    } else {
        EXPECT_LT(r.shf, 1) << "humid air condenses on this coil";
        EXPECT_GT(r.condensedWater, 0);
    }
}

TEST(CoilRating, EveryCaseIsBalancedCompleteAndPhysical)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        RatingConditions conditions = InletConditions(c.in);
        conditions.airPressure = c.airPressure;

        CoilResults first;
        ASSERT_EQ(CoilVerify(c.in, conditions, first), COILAB_OK);
        ExpectSoundRating(c, first);

        // The later variants search differently and find the same coil state.
        CoilResults later;
        ASSERT_EQ(NewCoilVerify(c.in, conditions, later), COILAB_OK);
        ExpectSoundRating(c, later);
        EXPECT_NEAR(later.airOutletTemperature, first.airOutletTemperature, 1e-4);
        EXPECT_NEAR(later.nominalCapacity / first.nominalCapacity, 1, 1e-5);
        EXPECT_NEAR(later.volume, first.volume, 1e-12);
        EXPECT_NEAR(later.weight, first.weight, 1e-9);
    }
}

// Enthalpy of the liquid at tL, of a refrigerant saturated at ts, J/kg.
double LiquidEnthalpy(int refrigerant, double tL, double ts)
{
    return GetRefrigerantProperties(refrigerant, tL, ts, 1, 0)->slot[kLiquidEnthalpy];
}

// For every refrigerant a condenser and an evaporator accept, the
// refrigerant flow times the enthalpy change between the states it enters
// and leaves in equals the capacity. The enthalpies come from the property
// set alone: the saturated vapour is the liquid at the bubble temperature
// T - g plus the latent heat, the vapour is superheated with its specific
// heat, the liquid has the enthalpy of its temperature.
TEST(CoilRating, RefrigerantFlowCarriesTheCapacity)
{
    for (int refrigerant = 1; refrigerant <= 14; ++refrigerant) {
        for (CoilInputs in : {R410ACondenser(), R410AEvaporator()}) {
            SCOPED_TRACE(std::to_string(refrigerant) + (in.mode == 3 ? " condenser" : " evaporator"));
            in.fluid = refrigerant;
            if (refrigerant == 1 && in.mode == 3) {  // water condenses at 100 °C
                in.tEvaporationOrCondensation = 100;
                in.airInletTemperature = 60;
            }
            if (refrigerant == 3) {  // below the critical point of CO2 (31 °C)
                in.tCondensation = 20;
                if (in.mode == 3) {
                    in.tEvaporationOrCondensation = 20;
                    in.airInletTemperature = 5;
                }
            }
            CoilResults r;
            ASSERT_EQ(CoilVerify(in, InletConditions(in), r), COILAB_OK);

            const double ts = in.tEvaporationOrCondensation;
            const RefrigerantProperties p = *GetRefrigerantProperties(refrigerant, ts, ts, 1, 0);
            const double vapour = LiquidEnthalpy(refrigerant, ts - p.slot[kGlide], ts) + p.dewLatentHeat
                                  + (r.fluidSuperheating - ts) * p.slot[kVapourSpecificHeat];
            const double liquid = LiquidEnthalpy(refrigerant, r.fluidSubcooling, ts);
            EXPECT_NEAR(r.fluidFlowRate * (vapour - liquid) / r.nominalCapacity, 1, 0.005);
        }
    }
}

// The evaporator of R407C: the liquid from a 45 °C condenser (40.1 °C at
// its bubble point, 3 K subcooled) flashes to a vapour fraction of about
// 0.27 at 5 °C (saturation tables: 0.269).
TEST(CoilRating, InletVapourFractionOfABlend)
{
    CoilInputs in = R410AEvaporator();
    in.fluid = 9;
    CoilResults r;
    ASSERT_EQ(CoilVerify(in, InletConditions(in), r), COILAB_OK);
    EXPECT_NEAR(r.inletVaporFraction, 0.27, 0.006);
}

TEST(CoilRating, HeatingCoilAgreesWithEffectivenessNtu)
{
    // The heating coil with its water flow given, checked by hand: UA from
    // the coil's overall coefficient and outer surface, the effectiveness of
    // cross-flow with both streams unmixed.
    CoilInputs in = WaterHeatingCoil();
    in.fluidFlowRate = 0.0004;
    CoilResults r;
    ASSERT_EQ(CoilVerify(in, InletConditions(in), r), COILAB_OK);

    const double x = r.inletWaterOnAir;
    const double airCapacity = r.airMassFlowRate * (1006 + 1860 * x);
    const double waterCapacity = r.fluidSpecificWeight * in.fluidFlowRate * r.fluidSpecificHeat;
    const double cMin = std::min(airCapacity, waterCapacity);
    const double ratio = cMin / std::max(airCapacity, waterCapacity);
    const double ntu = r.overallCoefficient * r.secondarySurface / cMin;
    const double effectiveness =
        1 - std::exp(std::pow(ntu, 0.22) / ratio * (std::exp(-ratio * std::pow(ntu, 0.78)) - 1));
    const double byHand = effectiveness * cMin * (in.fluidInletTemperature - in.airInletTemperature);
    EXPECT_NEAR(r.nominalCapacity / byHand, 1, 0.10) << r.nominalCapacity << " W against " << byHand << " W";
}

TEST(CoilRating, MoreRowsGiveMoreCapacityAndMoreAirMoreDrop)
{
    for (const CoilInputs& base : {WaterHeatingCoil(), GlycolCoolingCoil(), R410ACondenser(), R410AEvaporator()}) {
        SCOPED_TRACE(base.mode);
        const auto rate = [](const CoilInputs& in) {
            CoilResults r;
            EXPECT_EQ(CoilVerify(in, InletConditions(in), r), COILAB_OK);
            return r;
        };
        const CoilResults plain = rate(base);

        CoilInputs deeper = base;
        deeper.nRows = base.nRows + 2;
        deeper.nCircuits = base.nCircuits * deeper.nRows / base.nRows;
        const CoilResults deep = rate(deeper);
        EXPECT_GT(deep.nominalCapacity, plain.nominalCapacity);
        EXPECT_GT(deep.secondarySurface, plain.secondarySurface);

        CoilInputs faster = base;
        faster.airFlowRate = base.airFlowRate * 1.5;
        const CoilResults fast = rate(faster);
        EXPECT_GT(fast.airVelocity, plain.airVelocity);
        EXPECT_GT(fast.airPressureDrop, plain.airPressureDrop);
        EXPECT_GT(fast.nominalCapacity, plain.nominalCapacity);
    }
}

}  // namespace
}  // namespace coilab
