// One unit rated end to end on the built data set: "450 YK R" at the start
// window's default temperatures and humidities (−10 °C / 90 % outdoor,
// 22 °C / 50 % extract) with 400 m³/h on both sides (the default 1000 m³/h
// lies beyond this model's range), and the pre-heater of "300T R" at
// −10 °C. The exchanger is a fake with a fixed effectiveness. The checks are
// the physical relations the numbers must keep, not the code's steps.
#include "tests/series/plafo/calc/CalcFixture.h"

#include "series/plafo/calc/Components.h"
#include "series/plafo/calc/FanRating.h"
#include "series/plafo/calc/FanSound.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "programs/PlafoQV/Profile.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plafo;

namespace {

double number(const QString& text) { return num::StrToFloat(text); }

class EndToEndTest : public ::testing::Test {
protected:
    EndToEndTest()
    {
        const QString folder = testenv::CopyDevelopmentTree(root.path(), "PlafoQV");
        dm = std::make_unique<TDM1>(profiles::PlafoQV(), TDM1::Environment{folder, root.appDataDir(), true});
        dm->DataModuleCreate();
        exchanger = std::make_unique<FakeExchanger>(FakeExchanger{dm->JKVOutput});
        components = std::make_unique<Components>(dm->SharedDb(), dm->Profile(), dm->SingTab, dm->JKVOutput,
                                                  exchanger->Function());
    }

    void configure(const QString& model, const QString& flow)
    {
        dm->ModeleCourant = components->modele = model;
        components->inlet = {flow, "-10", "90", flow, "22", "50"};
        // The start window's hover rates the exchanger first.
        const AirInlet& in = components->inlet;
        exchanger->Function()(in.debitPulsion, in.tempPulsion, in.hrPulsion, in.debitExtraction, in.tempExtraction,
                             in.hrExtraction);
    }

    // Rates one side's fan and checks that its working points hang together.
    void rateSide(const char* side, double flow, double pdcInt)
    {
        SCOPED_TRACE(side);
        const ZovFanRating rating(dm->SharedDb(), dm->SeriesDb());
        TZOV_fans fan;
        MyFan& working = dm->FanCourant;
        const FanDuty duty{num::IntToStr(static_cast<int>(flow)), num::Fixed(pdcInt, 6, 0), ""};
        const RatingResult r = rating.RemplirDatas(fan, working, "450 YK R", duty);
        ASSERT_TRUE(r.rated);
        EXPECT_TRUE(r.issues.isEmpty());
        EXPECT_EQ(fan.idmapping, "YK450");

        const double Q = number(fan.m3h_A), ptot = number(fan.pa_tot);
        const double qC = number(fan.m3h_C), pC = number(fan.pa_C), pB = number(fan.pa_B);
        EXPECT_DOUBLE_EQ(Q, flow);
        EXPECT_NEAR(ptot, pdcInt, 0.5);
        // B: the full-speed fan at the duty flow, 200 to 300 Pa and more above the unit's needs.
        EXPECT_NEAR(number(fan.padispo), pB - ptot, 1);
        EXPECT_GT(number(fan.padispo), 150);
        EXPECT_FALSE(r.shown.pointB);
        // C: on the system curve through A, and on the fan curve, at a larger flow.
        EXPECT_GT(qC, Q);
        EXPECT_NEAR(pC, ptot * std::pow(qC / Q, 2), 0.01 * pC + 1);
        EXPECT_NEAR(pC, CurveValue({fan.splineM3HPAOut.data(), 50}, qC), 1);
        // Speeds: full speed between the table's 2976 and 3095 1/min; A slower by the flow ratio.
        const double nA = number(fan.rpmA), nB = number(fan.rpmB), nC = number(fan.rpmC);
        EXPECT_GE(nB, 2976);
        EXPECT_LE(nB, 3095);
        EXPECT_GE(nC, 2976);
        EXPECT_NEAR(nA, Q / qC * nC, 1.01);
        // Powers: the cube law with the motor-efficiency ratio.
        const double wA = number(fan.watt_A), wC = number(fan.watt_C);
        const double etaA = number(fan.NstatMot_A), etaC = number(fan.NstatMot_C);
        EXPECT_GT(etaA, 50);
        EXPECT_LE(etaA, etaC);
        EXPECT_NEAR(wA, wC * std::pow(nA / nC, 3) * etaC / etaA, 1);
        EXPECT_LT(wA, number(fan.watt_B));
        // Current at 230 V, efficiencies, specific fan power.
        const double cosphi = number(fan.cosphi);
        EXPECT_GT(cosphi, 45);
        EXPECT_LT(cosphi, 97);
        EXPECT_NEAR(number(fan.amp), wA / (230 * cosphi / 100), 0.01);
        const double etaFan = number(fan.NstatFan);
        EXPECT_NEAR(etaFan, ptot * Q * 100 / (wA * 3600), 0.1);
        EXPECT_GT(etaFan, 10);
        EXPECT_LT(etaFan, 80);
        EXPECT_GT(number(fan.NTotFan), etaFan);
        const double sfp = number(r.shown.sfp);
        EXPECT_NEAR(sfp, wA * 3.6 / flow, 0.01);
        EXPECT_GT(sfp, 0.1);
        EXPECT_LT(sfp, 1.5);
        // What closing hands to the offer.
        EXPECT_EQ(working.RPMFan, fan.rpmA);
        EXPECT_EQ(working.KWFan, fan.watt_A);
        EXPECT_EQ(working.VoltFan, "230");
        EXPECT_EQ(working.PstatExtFan, "0");

        // Sound at the shown point, and at the listener of the default room.
        const std::optional<float> z = RoomAttenuation(dm->Profile());
        ASSERT_TRUE(z);
        EXPECT_FLOAT_EQ(*z, 20.4f);
        const FanSound sound = ZovFanSound(dm->SharedDb()).CalculSonVentilo(fan, working, *z);
        ASSERT_TRUE(sound.computed);
        EXPECT_TRUE(sound.issues.isEmpty());
        const SoundSpectra& s = sound.spectra;
        EXPECT_GT(s.totalLw, 55);
        EXPECT_LT(s.totalLw, 95);
        EXPECT_LT(s.totalLwA, s.totalLw);
        const std::array<float, 8> d = {-8, -7, -1.5f, 3, 1.5f, 4.9f, 2.5f, 3.5f};
        for (size_t j = 0; j < 8; ++j)
            EXPECT_NEAR(s.Lp[j], std::max(0.0f, s.Lw[j] - 3 - *z + d[j]), 1e-3) << j;
        EXPECT_GT(s.totalLpA, 20);
        EXPECT_LT(s.totalLpA, s.totalLwA - 10);
        EXPECT_EQ(working.dbL63, sound.Lw[0]);
        EXPECT_EQ(working.dbATot, sound.totalLpA);
    }

    testenv::TempRoot root;
    std::unique_ptr<TDM1> dm;
    std::unique_ptr<FakeExchanger> exchanger;
    std::unique_ptr<Components> components;
};

TEST_F(EndToEndTest, Rates450YKR)
{
    configure("450 YK R", "400");
    const PathResult supply = components->CalculPDCAirNeuf(false);
    const PathResult exhaust = components->CalculPDCAirVicie(false);
    ASSERT_TRUE(supply.ok());
    ASSERT_TRUE(exhaust.ok());
    const auto& sing = dm->SingTab;

    // Supply path: internal resistance, filter, connections; the sums.
    EXPECT_EQ(sing[17].sing, "INTERNE");
    EXPECT_NEAR(sing[17].Vitesse, 400 / (0.24 * 0.28 * 3600), 1e-4);
    EXPECT_NEAR(sing[16].Vitesse, 400 / (0.29 * 0.29 * 3600), 1e-4);
    EXPECT_EQ(sing[3].sing, "ER");
    EXPECT_EQ(sing[3].DIA, "200");
    EXPECT_EQ(sing[6].sing, "SR");
    EXPECT_TRUE(sing[0].sing.isEmpty());
    const double finalFilter = number(sing[16].D);
    EXPECT_GT(finalFilter, sing[16].PDC + 60);  // 1.3 m/s: between the clean and the fully fouled allowance
    EXPECT_LT(finalFilter, sing[16].PDC + 100);
    EXPECT_NEAR(supply.pdc, sing[16].PDC + sing[17].PDC + exchanger->supplyPdc, 1e-3);
    EXPECT_NEAR(exhaust.pdc, sing[15].PDC + sing[18].PDC + exchanger->exhaustPdc, 1e-3);
    EXPECT_GT(supply.pdc, 120);
    EXPECT_LT(supply.pdc, 250);
    EXPECT_EQ(sing[10].sing, "ER");
    EXPECT_EQ(sing[13].sing, "SR");

    rateSide("supply", 400, supply.pdc);
    rateSide("exhaust", 400, exhaust.pdc);
}

// ε = 0.85: the exhaust outlet is 22 − 0.85·(22 − T); the antifreeze limit
// (1 °C + 5 K) allows it 6 °C at most.
TEST_F(EndToEndTest, PreHeaterOf300TR)
{
    configure("300T R", "200");
    components->preElectric = true;
    const PathResult supply = components->CalculPDCAirNeuf(false);
    ASSERT_TRUE(supply.ok());
    const MySING& kwin = dm->SingTab[7];
    const auto exhaustAt = [](double kw) { return 22 - 0.85 * (22 - (kw * 860 / (200 * 0.29) - 10)); };
    EXPECT_GT(kwin.kw, 0);
    EXPECT_LE(kwin.kw, 1.2f);  // the rated power of the row
    EXPECT_LE(exhaustAt(kwin.kw), 6 + 1e-6);
    EXPECT_GT(exhaustAt(kwin.kw + 0.1), 6);  // the first step down that is cold enough
    EXPECT_NEAR(kwin.kw, 0.8, 1e-5);
    EXPECT_EQ(kwin.Tin, -10);
    EXPECT_NEAR(kwin.Tout, -10 + kwin.kw * 860 / (200 * 0.29), 1e-4);
    // The exchanger was left in the pre-heated state.
    EXPECT_NEAR(dm->JKVOutput[26], exhaustAt(kwin.kw), 1e-4);
    EXPECT_GT(kwin.PDC, 0);
    EXPECT_NEAR(supply.pdc, kwin.PDC + dm->SingTab[16].PDC + dm->SingTab[17].PDC + exchanger->supplyPdc, 1e-3);
}

TEST_F(EndToEndTest, MissingRowsAreReportedNotRead)
{
    const ZovFanRating rating(dm->SharedDb(), dm->SeriesDb());
    TZOV_fans fan;
    MyFan working;
    working.RPMFan = "1234";
    const RatingResult r = rating.RemplirDatas(fan, working, "999 X", {"400", "200", ""});
    EXPECT_FALSE(r.rated);
    EXPECT_EQ(r.issues, (CalcIssues{{CalcIssue::Kind::MissingRow, "HR 999 X"}}));
    EXPECT_TRUE(working.RPMFan.isEmpty());
    EXPECT_EQ(fan.rpmA, "0");

    CalcIssues issues;
    EXPECT_FALSE(LoadAdRow(dm->SharedDb(), "AD-NONE", issues));
    EXPECT_EQ(issues, (CalcIssues{{CalcIssue::Kind::MissingRow, "AD AD-NONE"}}));
}

}  // namespace
