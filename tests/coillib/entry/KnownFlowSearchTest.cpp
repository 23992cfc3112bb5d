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

#include <algorithm>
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

// The result code of a search and, unless it found no solution, its
// results against a reference.
void ExpectAsBefore(const Reference& ref, int code, const CoilResults& r)
{
    EXPECT_EQ(code, ref.code) << ref.name;
    if (ref.code == COILAB_NO_SOLUTION)
        return;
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

TEST(KnownFlowSearch, ResultsAsBefore)
{
    const std::vector<KnownFlowCoil> coils = KnownFlowCoils();
    ASSERT_EQ(coils.size(), std::size(kReferences));
    for (std::size_t i = 0; i < coils.size(); ++i) {
        const Reference& ref = kReferences[i];
        const KnownFlowCoil& coil = coils[i];
        ASSERT_EQ(std::string(coil.name), ref.name);
        CoilResults r;
        ExpectAsBefore(ref, CoilVerify_FlowRateKnown(coil.in, InletConditions(coil.in), r), r);
    }
}

// Absurd flows against the search that rated every guess of the fluid
// outlet up to the air inlet temperature: the same result codes, and where
// the search has an answer (or stopped at a capacity bound), the same
// answer. Guesses at, beyond or within rounding of the air inlet are now
// refused unrated; they used to fail after a long air outlet search each.
// A rating that fails for a balance point between neighbouring air outlets
// with a flow still above the given one ends the search; it used to refine
// a decimal digit at a time down to the rounding of the fluid outlet, a
// failed rating at each digit. Flows below 0.1 l/s are met within a
// hundredth of themselves: within 1e-6 m3/s, 1 ml/s of water was answered
// with 1.99 ml/s and twice the duty that 1 ml/s can carry, 10 ml/s of glycol
// with 10.3 ml/s. Their answers now lie closer to the air inlet, or there
// is none that a rating reaches.
const Reference kAbsurdFlowReferences[] = {
    {"cooling 6 rows 0.1 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 6 rows 1 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 6 rows 3 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 6 rows 10 ml/s", 0, 799.34414391180223, 27.549665432561387, 27.999973000000033, 1.0005236783178615e-05, 54.592672211494637, 48.285601107118332},
    {"cooling 6 rows 30 ml/s", 0, 2402.7832968494249, 26.646289088931383, 27.995000000000029, 3.0082332260540612e-05, 166.89983799837339, 48.179846239637072},
    {"cooling 6 rows 0.1 l/s", 0, 7680.6114665172554, 23.672482841264106, 27.030000000000015, 0.00010081353271249725, 595.28862924298971, 47.832240777101006},
    {"cooling 6 rows 100 l/s", 0, 55688.091994022208, 8.9464927840721362, 7.1470819999999993, 0.10000079900485433, 64826615.43824549, 67.168161502277329},
    {"cooling 6 rows 10 m3/s", 0, 55972.290647296926, 8.8709964176460723, 7.0014783904999973, 10.000000497465278, 540813523917.7417, 67.211385694514519},
    {"cooling 4 rows 1 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 4 rows 20 ml/s", 0, 1601.5166231183171, 27.097727185987601, 27.985000000000028, 2.0060243399806767e-05, 164.75783504973401, 32.354493847915094},
    {"heating 0.1 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"heating 1 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"heating 3 ml/s", 0, 940.96801803889468, 5.7365636959822819, 5.0000015000000015, 3.0294704312560428e-06, 5.2937995714685906, 23.762289117309706},
    {"heating 10 ml/s", 0, 3114.0451202055383, 7.4375317123127465, 5.2300000000000004, 1.0057015046452305e-05, 18.345817973707796, 23.864008148821338},
    {"heating 100 l/s", 0, 57104.772203872555, 49.660600500367053, 79.859989999999968, 0.10000022233393403, 144456500.32999626, 26.428218933946418},
    {"heating 1 ml/s, air at 5.03 °C", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 6 rows 10 ml/s, air at 28.03 °C", 0, 800.05800081712744, 27.579221119731795, 28.029973000000023, 9.9998213309512947e-06, 54.538017958653001, 48.285640565260429},
    {"cooling 6 rows 30 ml/s, at least 5 kW", COILAB_BELOW_MIN_CAPACITY, 4964.0858354512366, 25.203169699167532, 27.800000000000008, 6.2734597206891049e-05, 357.3577890187716, 48.011060381953783},
    {"cooling 6 rows 30 ml/s, at most 1 kW", COILAB_ABOVE_MAX_CAPACITY, 2402.7832968494249, 26.646289088931383, 27.995000000000029, 3.0082332260540612e-05, 166.89983799837339, 48.179846239637072},
    {"heating 10 ml/s, at least 5 kW", COILAB_BELOW_MIN_CAPACITY, 4994.0501411526302, 8.9090320096198301, 6.7999999999999972, 1.6479333698489355e-05, 30.765333507941421, 23.952104453450573},
    {"heating 10 ml/s, at most 1 kW", COILAB_ABOVE_MAX_CAPACITY, 3034.1794932645257, 7.3750186264652227, 5.1999999999999993, 9.7950992553976244e-06, 17.844925639173038, 23.86026763829507},
    {"cooling 6 rows 6.1 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 6 rows 6.2 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 6 rows 8 ml/s", 0, 645.31277567455925, 27.636444432599976, 27.999986100000037, 8.0772507348973738e-06, 43.993788359624617, 48.295763921962113},
    {"cooling 4 rows 3.45 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 4 rows 3.55 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 6 rows 1 ml/s, at most 1 kW", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 6 rows 1 ml/s, at most 0.3 kW", COILAB_ABOVE_MAX_CAPACITY, 559.15811876204771, 27.684982529711032, 27.99999100000003, 6.998868513535975e-06, 38.080869381215393, 48.30144858898116},
    {"cooling 6 rows 1 ml/s, at least 0.55 kW", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 4 rows 1 ml/s, at most 0.2 kW", COILAB_ABOVE_MAX_CAPACITY, 324.89216701415626, 27.816963460022272, 27.999600000000033, 4.066685277171992e-06, 33.041857359665563, 32.410827337507307},
    {"cooling 6 rows 1 ml/s, air at 28.03 °C", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 8 rows 1 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 6 rows with water 1 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 6 rows dry air 1 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"cooling 4 rows humid air 1 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"heating 4 rows with glycol 1 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
    {"heating 4 rows with glycol 0.1 ml/s", COILAB_NO_SOLUTION, 0, 0, 0, 0, 0, 0},
};

TEST(KnownFlowSearch, AbsurdFlowsAnswerAsTheSearchOfEveryGuess)
{
    const std::vector<AbsurdFlowCase> cases = AbsurdFlowCases();
    ASSERT_EQ(cases.size(), std::size(kAbsurdFlowReferences));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Reference& ref = kAbsurdFlowReferences[i];
        const AbsurdFlowCase& c = cases[i];
        ASSERT_EQ(std::string(c.name), ref.name);
        RatingConditions conditions = InletConditions(c.in);
        conditions.minCapacity = c.minCapacity;
        conditions.maxCapacity = c.maxCapacity;
        CoilResults r;
        const int code = CoilVerify_FlowRateKnown(c.in, conditions, r);
        ExpectAsBefore(ref, code, r);
        // An answer carries the given flow to within a hundredth of it.
        if (code == COILAB_OK) {
            EXPECT_LE(std::fabs(r.fluidFlowRate - c.in.fluidFlowRate),
                      std::min(kSearchTolerance, 0.01 * c.in.fluidFlowRate))
                << ref.name;
        }
    }
}

}  // namespace
}  // namespace coilab
