// The ratings with the single-flow program's rules: every fan is a unit of
// its own, a duty of 0 or an empty field is no duty point, AC fans are
// rated at their working point C, and the supply is read as a number.
#include "fanunits/Selection.h"
#include "framework/numbers/Numbers.h"
#include "tests/fanunits/FanFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fanunits;

namespace {

double N(const QString& text)
{
    return num::StrToFloat(text);
}

const RatingRules kRules = RatingRules::SingleFlow();

// Fans of the single-flow range: the fixture's fans under family names,
// each a unit of its own; the AC motor row is keyed by motor and speed.
FanRow Fan(const QString& code, const QString& name, const fanfixture::Shape& shape = {})
{
    FanRow f = fanfixture::Fan(code, shape);
    f.libelle = name;
    f.motorid = "M1";
    f.speed = "";
    return f;
}

FanData SingleFlow(const std::vector<FanRow>& fans)
{
    FanData d = fanfixture::Data(fans);
    QStringList codes;
    for (const FanRow& f : fans)
        codes << f.codeid;
    ListFansAsUnits(d, codes);
    return d;
}

AC_fans RateAc(const FanData& data, const char* flow, const char* pressure)
{
    AcRequest r;
    r.duty = {flow, pressure};
    return SelectAC(data, r, kRules);
}

ECM_fans RateEc(const FanData& data, const char* flow, const char* pressure)
{
    EcRequest r;
    r.duty = {flow, pressure};
    return SelectEC(data, r, kRules);
}

}  // namespace

// Fan 600·(1 − (q/1500)²) against the system 200·(q/800)²: they meet at
// q² = 600 / (200/800² + 600/1500²), q = 1017,8 m³/h.
TEST(SingleFlowAc, QuadraticFanMeetsTheSystemWhereTheAlgebraSays)
{
    FanRow fan = Fan("A1", "D 160-4M");
    fan.pamin = "150";
    fan.pamax = "0";
    const AC_fans list = RateAc(SingleFlow({fan}), "800", "200");
    ASSERT_EQ(list.size(), 1u);
    const VAZ_fans& f = list[0];
    ASSERT_TRUE(f.Valid());
    const double qC = std::sqrt(600 / (200.0 / (800 * 800) + 600.0 / (1500 * 1500)));
    EXPECT_NEAR(N(f.m3h_C), qC, 1);
    EXPECT_NEAR(N(f.pa_C), 200 * std::pow(N(f.m3h_C) / 800, 2), 2);
    EXPECT_EQ(f.pa_tot, "200");  // no casing: the duty pressure itself
    EXPECT_EQ(f.ecart, num::Fixed(num::AsSingle(std::hypot(N(f.m3h_C) - 800, N(f.pa_C) - 200)), 6, 1));
    // Efficiencies at C, overall and of the impeller alone.
    EXPECT_EQ(f.watt_C, num::Fixed(100 + 0.2 * N(f.m3h_C), 5, 0));
    EXPECT_EQ(f.NstatFan, num::Fixed(N(f.pa_C) * N(f.m3h_C) * 100 / (N(f.watt_C) * 3600), 6, 1));
    EXPECT_EQ(f.NTotFan,
              num::Fixed((N(f.pa_C) + N(f.padynC)) * N(f.m3h_C) * 100 / (N(f.watt_C) * 3600), 6, 1));
    EXPECT_EQ(f.NAerStat_C, num::Fixed(N(f.NstatFan) / (N(f.NstatMot_C) / 100), 6, 1));
    EXPECT_EQ(f.NAerTot_C, num::Fixed(N(f.NTotFan) / (N(f.NstatMot_C) / 100), 6, 1));
    EXPECT_EQ(f.amp_C, num::Fixed((100 + 0.2 * N(f.m3h_C)) / 200, 5, 2));
    // The flow where the curve falls to PAMIN; the last flow for a PAMAX of 0.
    EXPECT_NEAR(N(f.m3hTmin), 1500 * std::sqrt(1 - 150.0 / 600), 1);
    EXPECT_EQ(f.m3hTmax, "1500");
}

TEST(SingleFlowAc, OutletDynamicPressureByFamily)
{
    // A DM fan of 300 mm × 200 mm at 1800 m³/h: three outlets of 0,06 m²,
    // 2,78 m/s, 5 Pa.
    struct Case {
        const char* name;
        const char* padyn;
    } cases[] = {{"DM 3x160", "5"}, {"DP 2x160", "10"}, {"DF 250", "10"}, {"DD 180/180", "42"}};
    for (const Case& c : cases) {
        FanRow fan = Fan("A1", c.name, {.p0 = 800, .qmax = 3000});
        const AC_fans list = RateAc(SingleFlow({fan}), "1800", "200");
        ASSERT_TRUE(list[0].Valid()) << c.name;
        EXPECT_EQ(list[0].padyn, c.padyn) << c.name;
    }
}

// A fan that cannot be rated stays in the list, behind the rated ones, with
// "0" values and the deviation 999999; the others are rated as usual.
TEST(SingleFlowAc, UnratableFansSinkAloneAndKeepTheirSupply)
{
    FanRow noSection = Fan("A1", "D 1");
    noSection.sect_h = "";
    FanRow noMotor = Fan("A2", "D 2");
    noMotor.speed = "H";  // no row "M1H"
    FanRow tooSmall = Fan("A3", "D 3", {.qmax = 700});
    FanRow zeroMotor = Fan("A4", "D 4");
    zeroMotor.motorid = "M0";
    FanRow good = Fan("A5", "D 5");
    FanData data = SingleFlow({noSection, noMotor, tooSmall, zeroMotor, good});
    MotorRow zero = fanfixture::Motor();
    for (QString& n : zero.n)
        n = "0";
    data.motors["M0"] = zero;

    const AC_fans list = RateAc(data, "800", "200");
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].id, "A5");
    EXPECT_TRUE(list[0].Valid());
    const char* order[] = {"A1", "A2", "A3", "A4"};
    for (int i = 1; i < 5; ++i) {
        const VAZ_fans& f = list[i];
        EXPECT_EQ(f.id, order[i - 1]);
        EXPECT_EQ(f.ecart, "999999") << f.id.toStdString();
        EXPECT_EQ(f.m3h_C, "0");
        EXPECT_EQ(f.NstatFan, "0");
        EXPECT_EQ(f.poles, "0");
        // The supply stays for the windows to show.
        EXPECT_EQ(f.tension, "230");
        EXPECT_EQ(f.frequence, "50");
    }
    EXPECT_EQ(N(list[4].NstatMot_C), 0);  // a motor of 0 % is no motor
}

TEST(SingleFlowAc, NoDutyPointRatesNothingAndKeepsTheOrder)
{
    const FanData data = SingleFlow({Fan("A2", "D 2"), Fan("A1", "D 1", {.p0 = 900})});
    const char* duties[][2] = {{"", "200"}, {"800", ""}, {"0", "200"}, {"800", "0"}, {" ", "200"}};
    for (const auto& d : duties) {
        SCOPED_TRACE(std::string(d[0]) + "/" + d[1]);
        EXPECT_FALSE(HasDutyPoint({d[0], d[1]}, kRules));
        const AC_fans list = RateAc(data, d[0], d[1]);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].id, "A2");
        for (const VAZ_fans& f : list) {
            EXPECT_EQ(f.m3h_A, "0");
            EXPECT_EQ(f.m3h_C, "0");
            EXPECT_EQ(f.ecart, "999999");
            EXPECT_EQ(f.padyn, "0");
            EXPECT_EQ(f.padynC, "0");
            EXPECT_EQ(f.watt_C, "0");
            EXPECT_EQ(f.NAerTot_C, "0");
            // The limit flows come from the curve alone.
            EXPECT_NE(f.m3hTmax, "0");
        }
    }
    EXPECT_TRUE(HasDutyPoint({"800", "200"}, kRules));
    // The fan-unit programs rate a typed 0 as 1.
    EXPECT_TRUE(HasDutyPoint({"0", "0"}, RatingRules::Kvadra()));
}

TEST(SingleFlowAc, EqualDeviationsKeepTheListOrder)
{
    const AC_fans list = RateAc(SingleFlow({Fan("B", "D 1"), Fan("A", "D 1"), Fan("C", "D 1")}), "800", "200");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].ecart, list[2].ecart);
    EXPECT_EQ(list[0].id, "B");
    EXPECT_EQ(list[1].id, "A");
    EXPECT_EQ(list[2].id, "C");
}

TEST(SingleFlowEc, FanLawsAndImpellerEfficienciesAtA)
{
    const ECM_fans list = RateEc(SingleFlow({Fan("E1", "DD 225 EC")}), "800", "200");
    const TECM_fans& f = list[0];
    ASSERT_TRUE(f.Valid());
    EXPECT_EQ(f.rpmA, num::IntToStr(num::Trunc(800 / N(f.m3h_C) * 3000)));
    EXPECT_NEAR(N(f.watt_A), N(f.watt_C) * std::pow(N(f.rpmA) / N(f.rpmC), 3) * N(f.NstatMot_C) / N(f.NstatMot_A), 1);
    EXPECT_EQ(f.NAerStat_A, num::Fixed(N(f.NstatFan) / (N(f.NstatMot_A) / 100), 6, 1));
    EXPECT_EQ(f.NAerTot_A, num::Fixed(N(f.NTotFan) / (N(f.NstatMot_A) / 100), 6, 1));
    EXPECT_TRUE(f.NAerStat_B.isEmpty());
    EXPECT_EQ(f.tension, "230");
    // The current curve is kept for the charts.
    EXPECT_EQ(f.splineM3HA.count, kTablePoints);
}

TEST(SingleFlowEc, NegativeAvailablePressureIsRatedAtFullSpeed)
{
    const ECM_fans list = RateEc(SingleFlow({Fan("E1", "D 190 EC")}), "800", "500");
    const TECM_fans& f = list[0];
    ASSERT_TRUE(f.Valid());
    EXPECT_EQ(f.padispo, "-71");
    EXPECT_GT(N(f.rpmA), N(f.rpmC));
    EXPECT_EQ(f.NTotFan, num::Fixed((N(f.pa_B) + N(f.padyn)) * 800 * 100 / (N(f.watt_B) * 3600), 6, 1));
    EXPECT_EQ(f.NAerStat_B, num::Fixed(N(f.NstatFan) / (N(f.NstatMot_B) / 100), 6, 1));
    EXPECT_TRUE(f.NAerStat_A.isEmpty());
}

// The supply voltage is a number: "230V" is single-phase like "230 V".
TEST(SingleFlowEc, SupplyVoltageReadAsANumber)
{
    struct Case {
        const char* tension;
        bool singlePhase;
    } cases[] = {{"230 V", true}, {"230V", true}, {"230", true}, {" 230 V", true}, {"400 V", false},
                 {"3x400V", false}, {"", false}};
    for (const Case& c : cases) {
        FanRow fan = Fan("E1", "D 190 EC");
        fan.tension = c.tension;
        const TECM_fans f = RateEc(SingleFlow({fan}), "800", "200")[0];
        ASSERT_TRUE(f.Valid()) << c.tension;
        const double watt = N(f.watt_A), cosphi = N(f.cosphi);
        const double expected = c.singlePhase ? watt / (cosphi * 230 * 0.01) : watt / (std::sqrt(3.0) * cosphi * 400 * 0.01);
        EXPECT_NEAR(N(f.amp), expected, 0.01) << c.tension;
    }
}

TEST(SingleFlowEc, NoDutyPointLeavesEveryValueZero)
{
    const ECM_fans list = RateEc(SingleFlow({Fan("E2", "D 2"), Fan("E1", "D 1")}), "", "200");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "E2");
    for (const TECM_fans& f : list) {
        for (const NumberText* v : {&f.m3h_A, &f.pa_A, &f.m3h_C, &f.padyn, &f.padispo, &f.watt_A, &f.cosphi, &f.amp,
                                 &f.rpmA, &f.NstatMot_C, &f.NstatFan, &f.NTotFan, &f.NAerStat_B, &f.NAerTot_B})
            EXPECT_EQ(*v, "0");
        EXPECT_TRUE(f.NAerStat_A.isEmpty());
        EXPECT_TRUE(f.NAerTot_A.isEmpty());
    }
}

// One fan with a field the rating needs left empty is unrated; the others
// are rated as usual (the run is not stopped half-way).
TEST(SingleFlowEc, OneEmptyFieldUnratesThatFanAlone)
{
    FanRow broken = Fan("E1", "D 1", {.p0 = 900});
    broken.sect_l = "";
    FanRow noMotor = Fan("E2", "D 2", {.p0 = 900});
    noMotor.moteur = "NONE";
    const ECM_fans list = RateEc(SingleFlow({broken, noMotor, Fan("E3", "D 3")}), "800", "200");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, "E3");
    EXPECT_TRUE(list[0].Valid());
    EXPECT_EQ(list[1].id, "E1");
    EXPECT_EQ(list[1].NTotFan, "0");
    EXPECT_EQ(list[2].id, "E2");
    EXPECT_EQ(list[2].NTotFan, "0");
}

TEST(SingleFlowCurves, FlowAtPressure)
{
    PlotArray50 curve{};
    for (int i = 0; i < kCurvePoints; ++i)
        curve[i] = {100.0 + 20 * i, 500.0 - 10 * i};  // 500 Pa at 100 m³/h down to 10 Pa at 1080
    EXPECT_DOUBLE_EQ(*FlowAtPressure(curve, 0), 1080);
    EXPECT_DOUBLE_EQ(*FlowAtPressure(curve, 500), 100);
    EXPECT_DOUBLE_EQ(*FlowAtPressure(curve, 255), 590);
    EXPECT_FALSE(FlowAtPressure(curve, 600));
    EXPECT_FALSE(FlowAtPressure(curve, 5));
}
