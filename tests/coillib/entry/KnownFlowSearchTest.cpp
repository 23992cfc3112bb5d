// The known-flow search against its results before it was made faster
// (each inner rating started from the answer of the one before, the end of
// its first walk found by bisection, only the pass variants of the mean
// temperature difference it needs computed): the same fluid outlet
// temperatures, and every other result within the tolerance of the
// searches.
#include "KnownFlowCases.h"

#include "Coilab.h"
#include "rating/RatingSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace coilab {
namespace {

using namespace coilab::testing;

struct Reference {
    const char* name;
    int code;
    double nominalCapacity;         // W
    double airOutletTemperature;    // °C
    double fluidOutletTemperature;  // °C
    double fluidFlowRate;           // m3/s
    double fluidPressureDrop;       // Pa
    double airPressureDrop;         // Pa
};

const Reference kReferences[] = {
    {"heating 0.4 l/s", 0, 41412.86583192664, 37.398059999999987, 54.799999999999997, 0.00040071871428782344, 3992.8167612105817, 25.675787330308175},
    {"heating 0.2 l/s", 0, 32041.325885436469, 30.070563000000025, 41.099999999999987, 0.00020027869070712281, 1175.3390110824098, 25.229176995291986},
    {"heating 1 l/s", 0, 49534.021000280038, 43.745514999999997, 67.890000000000043, 0.0010002041221237696, 20876.787271269815, 26.064483857538601},
    {"heating 4 rows from 0 °C", 0, 94206.997237632968, 36.198232999999973, 41.399999999999991, 0.0007993741963215462, 4462.416773587398, 164.74969217632889},
    {"heating with glycol", 0, 41393.031779494668, 37.382555000000004, 58.599999999999994, 0.00050068579593172966, 6910.001505716612, 25.674839922445656},
    {"heating with unused tubes", 0, 40789.890223473856, 36.911051000000022, 55.189999999999991, 0.00040092806303415531, 3867.4872091806651, 25.646034249050707},
    {"heating one row", 0, 25385.026732616876, 24.864460000000022, 59.399999999999991, 0.00030077396451690661, 10089.382824267745, 13.059591106301411},
    {"cooling 1.5 l/s", 0, 35195.561950069728, 14.553428300000013, 13.189999999999994, 0.001499572368825676, 53389.44225852919, 42.08634206785667},
    {"cooling 0.8 l/s", 0, 26943.616605906082, 16.485732499999976, 15.869999999999996, 0.00080062551980828226, 17744.95878249393, 38.870182746973427},
    {"cooling with water", 0, 41023.067090129065, 13.256864000000009, 11.889999999999995, 0.0019998953234975367, 72546.832577733556, 43.905127286817724},
    {"cooling dry air", 0, 28336.938246543676, 12.004758600000011, 11.980999999999995, 0.0015008284295494861, 53763.769349398732, 31.232822100462268},
    {"cooling 8 rows", 0, 52813.576693784191, 9.4160568800000082, 11.643999999999995, 0.0030004257431172584, 126168.31723994606, 87.639624420373991}
};

TEST(KnownFlowSearch, ResultsAsBefore)
{
    const std::vector<KnownFlowCoil> coils = KnownFlowCoils();
    ASSERT_EQ(coils.size(), std::size(kReferences));
    for (std::size_t i = 0; i < coils.size(); ++i) {
        const Reference& ref = kReferences[i];
        const KnownFlowCoil& coil = coils[i];
        ASSERT_EQ(std::string(coil.name), ref.name);
        CoilResults r;
        EXPECT_EQ(CoilVerify_FlowRateKnown(coil.in, InletConditions(coil.in), r), ref.code) << ref.name;
        // The outer search takes the same steps to the same outlet temperature.
        EXPECT_NEAR(r.fluidOutletTemperature, ref.fluidOutletTemperature, 1e-9) << ref.name;
        EXPECT_NEAR(r.fluidFlowRate, ref.fluidFlowRate, kSearchTolerance) << ref.name;
        // The inner searches end anywhere their tolerance allows.
        const auto relative = [](double a, double b) { return std::fabs(a - b) / std::fabs(b); };
        EXPECT_LT(relative(r.nominalCapacity, ref.nominalCapacity), 1e-6) << ref.name;
        EXPECT_LT(relative(r.fluidPressureDrop, ref.fluidPressureDrop), 1e-6) << ref.name;
        EXPECT_LT(relative(r.airPressureDrop, ref.airPressureDrop), 1e-6) << ref.name;
        EXPECT_NEAR(r.airOutletTemperature, ref.airOutletTemperature, 1e-5) << ref.name;
    }
}

}  // namespace
}  // namespace coilab
