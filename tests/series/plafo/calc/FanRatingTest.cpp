// Fan working points on a fan whose curves are simple enough to check by
// hand: static pressure 1000 − q Pa from 100 to 1000 m³/h, a constant
// 2500 1/min, electrical power 100 + 0.2·q W, and a power factor of 50 %.
#include "series/plafo/calc/FanRating.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plafo;

namespace {

FanSource lineFan()
{
    FanSource s;
    s.idventilo = "913004";
    s.idmapping = "LINE";
    s.nom = "Line fan";
    s.moteur = "M";
    s.sect_h = s.sect_l = "200";
    s.ad = "AD-LINE";
    s.blades = "7";
    s.TensionAlim = "230 V";
    for (int k = 0; k < 10; ++k) {
        const int q = 100 * (k + 1);
        s.donnees.at(TFandata::Flow, k) = QString::number(q);
        s.donnees.at(TFandata::Pressure, k) = QString::number(1000 - q);
        s.donnees.at(TFandata::Speed, k) = "2500";
        s.donnees.at(TFandata::Power, k) = QString::number(100 + q / 5);
    }
    s.motorRpm[0] = "150";
    s.motorRpm[1] = "3600";
    s.motorN[0] = s.motorN[1] = "80";
    s.wabs[0] = "0";
    s.wabs[1] = "5000";
    s.cosphi[0] = s.cosphi[1] = "50";
    return s;
}

// The system curve through (500 m³/h, 240 Pa) meets the fan at 625 m³/h
// (240·1.25² = 375 = 1000 − 625): the speed at A is 500/625 · 2500.
TEST(FanRatingTest, WorkingPointsByTheFanLaws)
{
    TZOV_fans fan;
    const RatingResult r = RateFan(fan, lineFan(), {"500", "240", ""});
    ASSERT_TRUE(r.rated);
    EXPECT_TRUE(r.issues.isEmpty());
    EXPECT_EQ(fan.pa_A, "0");
    EXPECT_EQ(fan.pa_tot, "240");
    EXPECT_EQ(fan.m3h_C, "625");
    EXPECT_EQ(fan.pa_C, "375");
    EXPECT_EQ(fan.m3h_B, "500");
    EXPECT_EQ(fan.pa_B, "500");
    EXPECT_EQ(fan.padispo, "260");
    EXPECT_EQ(fan.rpmC, "2500");
    EXPECT_EQ(fan.rpmA, "2000");
    EXPECT_EQ(fan.rpmB, "2500");
    EXPECT_EQ(fan.watt_C, "225");
    EXPECT_EQ(fan.watt_B, "200");
    EXPECT_EQ(fan.watt_A, "115");  // 225 · 0.8³
    EXPECT_EQ(fan.NstatMot_A, "80,0");
    EXPECT_EQ(fan.cosphi, "50,00");
    EXPECT_EQ(fan.amp, "1,00");      // 115 W / (230 V · 0.5)
    EXPECT_EQ(fan.padyn, "7");       // 3.47 m/s in 0.2 × 0.2 m
    EXPECT_EQ(fan.NstatFan, "29,0");  // 240 Pa · 500 m³/h / 115 W
    EXPECT_EQ(fan.NTotFan, "29,8");
    EXPECT_EQ(fan.nPAIn, 10);
    EXPECT_NEAR(fan.splineM3HPAOut[49].x, 1000, 1e-9);
    EXPECT_FALSE(r.shown.pointB);
    EXPECT_EQ(r.shown.rpm, "2000");
    EXPECT_EQ(r.shown.watt, "115");
    EXPECT_EQ(r.shown.volt, "230");
    EXPECT_EQ(r.shown.sfp, "0,83");  // 115 W · 3.6 / 500 m³/h
    EXPECT_EQ(r.shown.padispo, "260");
}

// The power at A follows the cube law times the motor-efficiency ratio.
TEST(FanRatingTest, PowerAtAFollowsTheCubeLawAndTheMotor)
{
    FanSource s = lineFan();
    s.motorN[0] = "40";
    s.motorN[1] = "85";  // 70.7 % at 2500, 64.1 % at 2000 1/min
    TZOV_fans fan;
    ASSERT_TRUE(RateFan(fan, s, {"500", "240", "0"}).rated);
    EXPECT_EQ(fan.NstatMot_C, "70,7");
    EXPECT_EQ(fan.NstatMot_A, "64,1");
    EXPECT_EQ(fan.watt_A, "127");  // 225 · 0.8³ · 70.7 / 64.1

    // The efficiencies enter with their full value, not as shown: 37.67 % at
    // 2500 and 34.33 % at 2000 1/min give 126.4 W (37.7 / 34.3 would give 126.6).
    s.motorN[0] = "22";
    s.motorN[1] = "45";
    ASSERT_TRUE(RateFan(fan, s, {"500", "240", "0"}).rated);
    EXPECT_EQ(fan.NstatMot_C, "37,7");
    EXPECT_EQ(fan.NstatMot_A, "34,3");
    EXPECT_EQ(fan.watt_A, "126");

    for (QString& w : s.donnees.v[TFandata::Power])
        if (!w.isEmpty())
            w = "0,4";  // a power that formats as "0" is shown as "1"
    ASSERT_TRUE(RateFan(fan, s, {"500", "240", "0"}).rated);
    EXPECT_EQ(fan.watt_C, "0");
    EXPECT_EQ(fan.watt_A, "1");
}

struct VoltageCase {
    QString tension, volt, amp;
};

class FanVoltageTest : public ::testing::TestWithParam<VoltageCase> {};

TEST_P(FanVoltageTest, SinglePhaseOnlyFor230V)
{
    FanSource s = lineFan();
    s.TensionAlim = GetParam().tension;
    TZOV_fans fan;
    const RatingResult r = RateFan(fan, s, {"500", "240", "0"});
    ASSERT_TRUE(r.rated);
    EXPECT_EQ(r.shown.volt, GetParam().volt);
    EXPECT_EQ(fan.amp, GetParam().amp);
}

INSTANTIATE_TEST_SUITE_P(Table, FanVoltageTest,
                         ::testing::Values(VoltageCase{"230 V", "230", "1,00"},
                                           VoltageCase{"400 V", "3 x 400", "0,33"},   // 115 / (√3 · 400 · 0.5)
                                           VoltageCase{"400V", "230", "0,33"}));

TEST(FanRatingTest, DutyPointOnTheCurveShowsAAboveItShowsB)
{
    TZOV_fans fan;
    const RatingResult on = RateFan(fan, lineFan(), {"500", "500", "0"});
    ASSERT_TRUE(on.rated);
    EXPECT_EQ(fan.padispo, "0");
    EXPECT_EQ(fan.m3h_C, "500");
    EXPECT_FALSE(on.shown.pointB);
    EXPECT_EQ(on.shown.rpm, "2500");

    const RatingResult above = RateFan(fan, lineFan(), {"500", "550", "50"});
    ASSERT_TRUE(above.rated);
    EXPECT_EQ(fan.pa_tot, "600");
    EXPECT_EQ(fan.padispo, "-100");
    EXPECT_EQ(fan.m3h_C, "470");  // 600·(q/500)² = 1000 − q
    EXPECT_TRUE(above.shown.pointB);
    EXPECT_EQ(above.shown.rpm, "2500");
    EXPECT_EQ(above.shown.watt, "200");
    EXPECT_EQ(fan.amp, "1,74");      // 200 W at B
    EXPECT_EQ(fan.NstatFan, "34,7");  // 500 Pa · 500 m³/h / 200 W
}

TEST(FanRatingTest, TotalPressureOfZeroOrLessIsOnePascal)
{
    for (const FanDuty& duty : {FanDuty{"500", "0", "0"}, FanDuty{"500", "-20", ""}}) {
        TZOV_fans fan;
        EXPECT_TRUE(RateFan(fan, lineFan(), duty).rated);
        EXPECT_EQ(fan.pa_tot, "1");
        EXPECT_EQ(fan.pa_A, "0");
    }
}

// A failed rating leaves nothing of the earlier one: the record, the shown
// values and the working fan record all say "not rated".
TEST(FanRatingTest, AFailedRatingInvalidatesTheResult)
{
    TZOV_fans fan;
    MyFan working;
    const FanDuty good{"500", "240", "0"};
    const RatingResult ok = RateFan(fan, lineFan(), good);
    FillWorkingFan(working, fan, ok, good);
    ASSERT_EQ(working.RPMFan, "2000");

    for (const FanDuty& duty : {FanDuty{"0", "240", "150"},      // rated as 1 m³/h: below the fan's first point
                                FanDuty{"100", "240", "150"},    // at the first point
                                FanDuty{"1100", "240", "150"},   // beyond the fan
                                FanDuty{"500", "900", "150"}}) { // above the chart bound
        const RatingResult r = RateFan(fan, lineFan(), duty);
        FillWorkingFan(working, fan, r, duty);
        SCOPED_TRACE(duty.flow.toStdString());
        EXPECT_FALSE(r.rated);
        EXPECT_TRUE(r.issues.contains(CalcIssue{CalcIssue::Kind::NotRated, "Line fan"}));
        for (const QString* field : {&fan.m3h_A, &fan.rpmA, &fan.rpmB, &fan.rpmC, &fan.watt_A, &fan.watt_B,
                                     &fan.amp, &fan.cosphi, &fan.padispo, &fan.NstatMot_A, &fan.NstatFan, &fan.m3h_C})
            EXPECT_EQ(*field, "0");
        EXPECT_TRUE(r.shown.rpm.isEmpty());
        EXPECT_TRUE(r.shown.watt.isEmpty());
        EXPECT_TRUE(working.RPMFan.isEmpty());
        EXPECT_TRUE(working.KWFan.isEmpty());
        EXPECT_TRUE(working.debitfan.isEmpty());
        EXPECT_EQ(working.PstatExtFan, "150");
    }
}

TEST(FanRatingTest, DataErrorsBesideARating)
{
    using K = CalcIssue::Kind;
    FanSource s = lineFan();
    s.sect_h = "0";
    s.wabs[1] = "100";  // the table stops at 100 W; the fan takes 115 W
    TZOV_fans fan;
    const RatingResult r = RateFan(fan, s, {"500", "240", "0"});
    EXPECT_TRUE(r.rated);
    EXPECT_EQ(r.issues, (CalcIssues{{K::ZeroSection, "Fan_ecm LINE SECT_H x SECT_L"}, {K::NoPowerFactor, "WabsCosPhi 115 W"}}));
    EXPECT_EQ(fan.padyn, "0");
    EXPECT_EQ(fan.cosphi, "0,00");
    EXPECT_EQ(fan.amp, "0");

    FanSource noCurve = lineFan();
    noCurve.donnees.at(TFandata::Pressure, 0).clear();
    const RatingResult none = RateFan(fan, noCurve, {"500", "240", "0"});
    EXPECT_FALSE(none.rated);
    EXPECT_EQ(none.issues, (CalcIssues{{K::IncompleteCurve, "Fan_ecm LINE PSTAT"}}));

    FanSource noMotor = lineFan();
    noMotor.motorRpm[0].clear();
    EXPECT_FALSE(RateFan(fan, noMotor, {"500", "240", "0"}).rated);

    const RatingResult badFlow = RateFan(fan, lineFan(), {"5OO", "240", "0"});
    EXPECT_FALSE(badFlow.rated);
    EXPECT_TRUE(badFlow.issues.contains(CalcIssue{K::BadNumber, "Label11 = '5OO'"}));
}

TEST(CurveValueTest, ReadsBetweenPointsAndZeroOutside)
{
    const std::vector<PlotPoint> c = {{100, 10}, {200, 30}, {300, 20}};
    EXPECT_DOUBLE_EQ(CurveValue(c, 150), 20);
    EXPECT_DOUBLE_EQ(CurveValue(c, 200), 30);
    EXPECT_DOUBLE_EQ(CurveValue(c, 300), 20);
    EXPECT_DOUBLE_EQ(CurveValue(c, 100), 0);  // at exactly the first point
    EXPECT_DOUBLE_EQ(CurveValue(c, 99), 0);
    EXPECT_DOUBLE_EQ(CurveValue(c, 301), 0);
    const std::vector<PlotPoint> flat = {{5, 1}, {5, 2}, {5, 3}};
    EXPECT_DOUBLE_EQ(CurveValue(flat, 5), 0);  // no width: no value, no division
}

struct LinesCase {
    std::array<float, 8> v;
    float x;
};

class IntersectionTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(IntersectionTest, MeetingPoint)
{
    const auto& v = GetParam().v;
    EXPECT_FLOAT_EQ(IntersectionDroites(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(Table, IntersectionTest,
                         ::testing::Values(LinesCase{{0, 0, 2, 2, 0, 2, 2, 0}, 1},          // crossing
                                           LinesCase{{3, 0, 3, 5, 0, 2, 2, 0}, 3},          // first vertical
                                           LinesCase{{0, 0, 2, 2, 4, 0, 4, 1}, 4},          // second vertical
                                           LinesCase{{1, 0, 1, 2, 4, 0, 4, 1}, -99999},     // both vertical
                                           LinesCase{{0, 0, 1, 1, 0, 1, 1, 2}, -99999}));   // parallel

}  // namespace
