// The stand-in exchanger library: plausible ratings across the data set's
// models, energy balance between the streams, condensation, the refusals
// with status 5, and the moist-air properties it rests on.
#include "JKV_VMG.h"
#include "Psychro.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <tuple>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Input = std::array<double, JKV_INPUT_COUNT>;
using Output = std::array<double, JKV_OUTPUT_COUNT>;

struct Call {
    Output out{};
    int32_t status = -1, reason = -1;
};

Call Rate(const Input& in, bool kVariant)
{
    Call c;
    int32_t options = 0, reserved = 0;
    (kVariant ? JKV_K_CALCULATION : JKV_CALCULATION)(&options, &reserved, in.data(), &c.status, &c.reason,
                                                      c.out.data());
    return c;
}

// The exchanger of a type code is rated by its own function.
Call Rate(const Input& in) { return Rate(in, in[7] == 2); }

Input Conditions(double qSup, double tOut, double rhOut, double qExh, double tIn, double rhIn, int type = 1,
                 double width = 450, double patm = 1013)
{
    return {patm, qSup, tOut, rhOut, qExh, tIn, rhIn, static_cast<double>(type), width};
}

struct HrRow {
    std::string model;
    int type;
    double max, min, width;
};

std::vector<HrRow> HrTable()
{
    std::ifstream file(JKV_HR_TABLE);
    std::vector<HrRow> rows;
    std::string line;
    std::getline(file, line);  // column names
    while (std::getline(file, line)) {
        std::vector<std::string> f;
        std::stringstream s(line);
        for (std::string field; std::getline(s, field, '\t');)
            f.push_back(field);
        if (f.size() >= 5)
            rows.push_back({f[0], std::stoi(f[1]), std::stod(f[2]), std::stod(f[3]), std::stod(f[4])});
    }
    return rows;
}

// Power a stream takes up between the reported inlet and outlet states,
// recomputed from the flows, temperatures and humidity ratios alone.
double StreamPower(double q, double tIn, double gIn, double tOut, double gOut, double patm)
{
    const double p = patm * 100;
    const double m = q / 3600 * jkv::DryAirDensity(tIn, gIn / 1000, p);
    return m * (jkv::Enthalpy(tOut, gOut / 1000) - jkv::Enthalpy(tIn, gIn / 1000));
}

void ExpectBalanced(const Output& o)
{
    const double supply = StreamPower(o[2], o[3], o[11], o[13], o[15], o[1]);
    const double exhaust = -StreamPower(o[5], o[6], o[24], o[26], o[28], o[1]);
    EXPECT_NEAR(supply, exhaust, 1e-3 * std::fabs(supply) + 1e-9);
    EXPECT_NEAR(o[19], supply, 1e-6 * std::fabs(supply) + 1e-9);
    EXPECT_NEAR(o[32], exhaust, 1e-6 * std::fabs(exhaust) + 1e-9);
}

bool Between(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

}  // namespace

TEST(JkvLibrary, EveryModelOfTheDataSetIsRatedPlausiblyAtBothEndsOfItsRange)
{
    const std::vector<HrRow> models = HrTable();
    ASSERT_GE(models.size(), 20u);
    for (const HrRow& m : models) {
        for (double q : {m.min, m.max}) {
            SCOPED_TRACE(m.model + " at " + std::to_string(q));
            const Call c = Rate(Conditions(q, -10, 90, q, 22, 50, m.type, m.width));
            const Output& o = c.out;
            ASSERT_NE(o[0], JKV_STATUS_NO_RESULT);
            EXPECT_EQ(c.status, o[0]);
            for (int e : {16, 17, 29}) {
                EXPECT_GE(o[e], 70.0) << "element " << e;
                EXPECT_LE(o[e], 95.0) << "element " << e;
            }
            EXPECT_GT(o[13], o[3]);
            EXPECT_LT(o[13], o[6]);
            EXPECT_TRUE(Between(o[26], o[3], o[6]));
            EXPECT_GT(o[14], 0);
            EXPECT_LE(o[14], 100);
            EXPECT_LE(o[27], 100);
            EXPECT_DOUBLE_EQ(o[15], o[11]);  // the heated stream keeps its water
            EXPECT_LE(o[28], o[24]);
            EXPECT_GT(o[9], 0);
            EXPECT_GT(o[36], 0);
            EXPECT_GT(o[22], 0);
            EXPECT_GT(o[21], 0);
            ExpectBalanced(o);
        }
    }
}

TEST(JkvLibrary, SummerAirIsCooledAndItsCondensationBalancesTheEnergy)
{
    // Humid outdoor air cooled by the air-conditioned extract air condenses.
    const Call c = Rate(Conditions(400, 32, 70, 400, 22, 45));
    const Output& o = c.out;
    ASSERT_NE(o[0], JKV_STATUS_NO_RESULT);
    EXPECT_LT(o[13], o[3]);
    EXPECT_GT(o[13], o[6]);
    EXPECT_GT(o[26], o[6]);
    EXPECT_LT(o[15], o[11]);  // water leaves the supply air
    EXPECT_DOUBLE_EQ(o[28], o[24]);
    EXPECT_GT(o[31], 0);
    EXPECT_LT(o[19], 0);  // the supply air is cooled
    ExpectBalanced(o);
}

TEST(JkvLibrary, CondensationRaisesTheWetEfficiencyAndDryAirKeepsBothEqual)
{
    const Call wet = Rate(Conditions(300, -10, 90, 300, 22, 50));
    EXPECT_NE(wet.out[0], JKV_STATUS_DRY);
    EXPECT_GT(wet.out[17], wet.out[16]);
    EXPECT_GT(wet.out[19], wet.out[18]);
    EXPECT_GT(wet.out[31], 0);
    EXPECT_NEAR(wet.out[27], 100, 1e-6);

    const Call dry = Rate(Conditions(300, 10, 60, 300, 22, 20));
    EXPECT_EQ(dry.out[0], JKV_STATUS_DRY);
    EXPECT_DOUBLE_EQ(dry.out[16], dry.out[17]);
    EXPECT_DOUBLE_EQ(dry.out[18], dry.out[19]);
    EXPECT_EQ(dry.out[31], 0);
    ExpectBalanced(dry.out);
}

TEST(JkvLibrary, ExhaustLeavingBelowFreezingWhileCondensingIsAFrostRisk)
{
    const Call c = Rate(Conditions(150, -20, 90, 150, 22, 50, 1, 600));
    EXPECT_EQ(c.out[0], JKV_STATUS_FROST_RISK);
    EXPECT_LT(c.out[26], 0);
}

TEST(JkvLibrary, NoResultForUnbalancedFlowsOrInvalidInput)
{
    const double nan = std::nan("");
    struct Case {
        const char* what;
        Input in;
        bool kVariant;
        int reason;
    };
    const Case cases[] = {
        {"supply half as large again and more", Conditions(451, 0, 50, 300, 22, 50), false, JKV_REASON_UNBALANCED},
        {"exhaust half as large again and more", Conditions(300, 0, 50, 451, 22, 50), false, JKV_REASON_UNBALANCED},
        {"no supply flow", Conditions(0, 0, 50, 300, 22, 50), false, JKV_REASON_FLOW},
        {"negative exhaust flow", Conditions(300, 0, 50, -300, 22, 50), false, JKV_REASON_FLOW},
        {"flow not a number", Conditions(nan, 0, 50, 300, 22, 50), false, JKV_REASON_FLOW},
        {"humidity below 0", Conditions(300, 0, -1, 300, 22, 50), false, JKV_REASON_HUMIDITY},
        {"humidity above 100", Conditions(300, 0, 50, 300, 22, 101), false, JKV_REASON_HUMIDITY},
        {"compact exchanger given to the plate function", Conditions(300, 0, 50, 300, 22, 50, 2, 300), false,
         JKV_REASON_TYPE},
        {"plate exchanger given to the K function", Conditions(300, 0, 50, 300, 22, 50, 1), true, JKV_REASON_TYPE},
        {"unknown type", Conditions(300, 0, 50, 300, 22, 50, 3), false, JKV_REASON_TYPE},
        {"pressure far too low", Conditions(300, 0, 50, 300, 22, 50, 1, 450, 200), false, JKV_REASON_RANGE},
        {"no width", Conditions(300, 0, 50, 300, 22, 50, 1, 0), false, JKV_REASON_RANGE},
        {"temperature not a number", Conditions(300, nan, 50, 300, 22, 50), false, JKV_REASON_RANGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Call r = Rate(c.in, c.kVariant);
        EXPECT_EQ(r.out[0], JKV_STATUS_NO_RESULT);
        EXPECT_EQ(r.status, JKV_STATUS_NO_RESULT);
        EXPECT_EQ(r.reason, c.reason);
        for (int e = 1; e < JKV_OUTPUT_COUNT; ++e)
            EXPECT_EQ(r.out[e], 0.0) << "element " << e;
    }
    // A flow ratio of exactly 1.5 is still rated.
    EXPECT_NE(Rate(Conditions(450, 0, 50, 300, 22, 50)).out[0], JKV_STATUS_NO_RESULT);
}

TEST(JkvLibrary, EfficiencyFallsAndPressureDropRisesWithTheFlow)
{
    for (const auto& [type, width, min, max] : {std::tuple{1, 1000.0, 250.0, 1050.0}, std::tuple{2, 300.0, 80.0, 330.0}}) {
        SCOPED_TRACE(type);
        Output previous{};
        for (double q = min; q <= max; q += 10) {
            const Output o = Rate(Conditions(q, -10, 90, q, 22, 50, type, width)).out;
            ASSERT_NE(o[0], JKV_STATUS_NO_RESULT);
            if (q > min) {
                EXPECT_LT(o[16], previous[16]) << q;
                EXPECT_LT(o[17], previous[17]) << q;
                EXPECT_GT(o[22], previous[22]) << q;
                EXPECT_GT(o[35], previous[35]) << q;
                EXPECT_GT(o[19], previous[19]) << q;
            }
            previous = o;
        }
    }
}

TEST(JkvLibrary, GeometryGrowsWithTheWidth)
{
    const Output small = Rate(Conditions(300, -10, 90, 300, 22, 50, 1, 450)).out;
    const Output large = Rate(Conditions(300, -10, 90, 300, 22, 50, 1, 1000)).out;
    EXPECT_GT(large[9], small[9]);
    EXPECT_GT(large[36], small[36]);
    EXPECT_GT(large[10], small[10]);
    EXPECT_LT(large[21], small[21]);  // the same flow through a larger face
    EXPECT_GT(large[16], small[16]);
}

TEST(JkvLibrary, TheAtmosphericPressureEntersTheMoistAirState)
{
    const Output sea = Rate(Conditions(300, 10, 60, 300, 22, 50, 1, 450, 1013)).out;
    const Output mountain = Rate(Conditions(300, 10, 60, 300, 22, 50, 1, 450, 800)).out;
    EXPECT_EQ(mountain[1], 800);
    EXPECT_GT(mountain[11], sea[11]);  // same relative humidity, more water per kg of thinner air
    EXPECT_GT(mountain[24], sea[24]);
    EXPECT_LT(mountain[19], sea[19]);  // less air mass moves less heat
}

TEST(JkvLibrary, SameInputSameOutputAndTheIntegersAreOptional)
{
    const Input in = Conditions(333, -7.5, 85, 310, 21.5, 45, 1, 600);
    Output a{}, b{};
    JKV_CALCULATION(nullptr, nullptr, in.data(), nullptr, nullptr, a.data());
    int32_t zero[4] = {};
    JKV_CALCULATION(&zero[0], &zero[1], in.data(), &zero[2], &zero[3], b.data());
    EXPECT_EQ(0, std::memcmp(a.data(), b.data(), sizeof(a)));
    EXPECT_EQ(zero[2], a[0]);
    EXPECT_EQ(zero[3], JKV_REASON_NONE);
    EXPECT_EQ(a[2], 333);
    EXPECT_EQ(a[7], 45);
}

TEST(JkvPsychrometrics, ReferenceStatesOfMoistAir)
{
    EXPECT_NEAR(jkv::SaturationPressure(20), 2339.3, 1.0);
    EXPECT_NEAR(jkv::SaturationPressure(0), 611.2, 0.5);
    EXPECT_NEAR(jkv::SaturationPressure(-10), 259.9, 0.5);  // over ice
    EXPECT_NEAR(jkv::SaturationPressure(50), 12352, 15);
    const double p = 101325;
    const double w = jkv::HumidityRatioFromRh(20, 50, p);
    EXPECT_NEAR(w * 1000, 7.26, 0.02);
    EXPECT_NEAR(jkv::Enthalpy(20, w), 38.5, 0.1);
    EXPECT_NEAR(jkv::DewPoint(w, p), 9.26, 0.05);
    EXPECT_NEAR(jkv::RelativeHumidity(20, w, p), 50, 1e-9);
    EXPECT_NEAR(jkv::TemperatureFromEnthalpy(jkv::Enthalpy(-5, 0.002), 0.002), -5, 1e-12);
    EXPECT_NEAR(jkv::DryAirDensity(20, 0, p), 1.204, 0.002);
    EXPECT_EQ(jkv::RelativeHumidity(5, jkv::SaturationHumidityRatio(20, p), p), 100);
}
