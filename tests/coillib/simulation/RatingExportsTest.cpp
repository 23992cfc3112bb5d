// The rating drivers as a C caller sees them: the long argument lists map
// onto the internal API, untouched slots keep their values, null slots are
// allowed, the header text lands in the caller's buffer.
#include "RatingCases.h"

#include "Coilab.h"
#include "core/Frame.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace coilab {
namespace {

using namespace coilab::testing;

// The caller's variables of one rating.
struct Slots {
    std::array<double, 39> v;  // the result slots in argument order, 37..77 without the two non-slots
    double reservedResult = -3;
    char headerText[kTextSize];
    double user[4] = {0, 0, 0, 0};

    Slots()
    {
        v.fill(-1);
        std::memset(headerText, 'x', sizeof headerText);
        headerText[0] = '\0';
    }
    double* at(int i) { return &v[static_cast<std::size_t>(i)]; }
};

// Slot indices in Slots::v, in the argument order of the exports.
enum : int {
    kAirFlowRate, kAirVelocity, kAirInletT, kAirInletRh, kAirOutletT, kAirOutletRh, kAirDrop, kShf, kCondensed,
    kFluidInT, kFluidOutT, kSuperheating, kSubcooling, kTSat, kFluidFlow, kFluidVelocity, kFluidDrop, kNominal,
    kMax, kLength, kHeight, kRows, kCircuits, kPrimary, kSecondary, kVolume, kWeight, kAirPressure,
    kHeaderDrop, kAirMass, kFluidMass, kInletWater, kOutletWater, kReynolds, kVapourFraction, kSpecificHeat,
    kSpecificWeight, kViscosity, kConductivity
};

int CallUnknown(const CoilInputs& in, Slots& s, bool nullSlots = false)
{
    const auto p = [&](int i) { return nullSlots && i != kNominal && i != kAirOutletT ? nullptr : s.at(i); };
    return ::CoilVerify_FlowRateUnknown(
        in.mode, in.geometry, in.tubesType, in.finSpacing, in.freeFinSpacing, in.finType, in.turboFins, in.fluid,
        in.fluidSpecification, in.headerValue1, in.headerValue2, 0, in.notUsedTubes,
        nullSlots ? nullptr : s.headerText, 101325, in.foulingFactor, in.safetyFactor, 0, in.airFlowRate,
        in.airInletTemperature, in.airInletHumidity, in.airOutletTemperature, in.fluidInletTemperature,
        in.fluidOutletTemperature, in.fluidSuperheating, in.fluidSubcooling, in.tEvaporationOrCondensation,
        in.fluidFlowRate, in.tCondensation, in.capacity, in.length, in.height, in.nRows, in.nCircuits,
        in.headerConfiguration, in.percentualDehumidification, p(kAirFlowRate), p(kAirVelocity), p(kAirInletT),
        p(kAirInletRh), p(kAirOutletT), p(kAirOutletRh), p(kAirDrop), p(kShf), p(kCondensed), p(kFluidInT),
        p(kFluidOutT), p(kSuperheating), p(kSubcooling), p(kTSat), p(kFluidFlow), p(kFluidVelocity), p(kFluidDrop),
        p(kNominal), p(kMax), p(kLength), p(kHeight), p(kRows), &s.reservedResult, p(kCircuits), p(kPrimary),
        p(kSecondary), p(kVolume), p(kWeight), p(kAirPressure), p(kHeaderDrop), p(kAirMass), p(kFluidMass),
        p(kInletWater), p(kOutletWater), p(kReynolds), p(kVapourFraction), 0, p(kSpecificHeat), p(kSpecificWeight),
        p(kViscosity), p(kConductivity), 0.0, 0.0, in.airInletTemperature, in.airInletHumidity, &s.user[0],
        &s.user[1], &s.user[2], &s.user[3]);
}

TEST(CoilRatingExports, ResultsReachTheCallersVariables)
{
    const CoilInputs in = WaterHeatingCoil();
    CoilResults expected;
    ASSERT_EQ(CoilVerify_FlowRateUnknown(in, InletConditions(in), expected), COILAB_OK);

    Slots s;
    ASSERT_EQ(CallUnknown(in, s), COILAB_OK);
    EXPECT_EQ(*s.at(kNominal), expected.nominalCapacity);
    EXPECT_EQ(*s.at(kAirOutletT), expected.airOutletTemperature);
    EXPECT_EQ(*s.at(kFluidFlow), expected.fluidFlowRate);
    EXPECT_EQ(*s.at(kFluidMass), expected.fluidMassFlowRate);
    EXPECT_EQ(*s.at(kConductivity), expected.fluidConductivity);
    EXPECT_EQ(*s.at(kVolume), expected.volume);
    EXPECT_EQ(*s.at(kWeight), expected.weight);
    EXPECT_STREQ(s.headerText, expected.headerText.c_str());
    // Not computed by a heating rating, or never by a rating.
    EXPECT_EQ(*s.at(kSuperheating), -1);
    EXPECT_EQ(*s.at(kMax), -1);
    EXPECT_EQ(*s.at(kAirPressure), -1);
    EXPECT_EQ(s.reservedResult, -3);
    // The user-defined property variables receive the water's properties.
    EXPECT_EQ(s.user[0], expected.fluidSpecificHeat);
    EXPECT_EQ(s.user[1], expected.fluidSpecificWeight);

    Slots sparse;
    ASSERT_EQ(CallUnknown(in, sparse, true), COILAB_OK) << "null slots and no header buffer";
    EXPECT_EQ(*sparse.at(kNominal), expected.nominalCapacity);
}

TEST(CoilRatingExports, ARefusedCoilLeavesTheVariables)
{
    CoilInputs in = WaterHeatingCoil();
    in.nRows = 0;
    Slots s;
    EXPECT_EQ(CallUnknown(in, s), COILAB_BAD_ROWS);
    for (double value : s.v)
        EXPECT_EQ(value, -1);
    EXPECT_STREQ(s.headerText, "");
}

}  // namespace
}  // namespace coilab
