// The Tovira fans' power at the duty point: a power of 100 W or less, which
// the fan laws give at low flows, is raised by 7 − 0,06 × that power in every
// version of the unit, and the current, the efficiencies and the specific
// fan power follow the raised power.
#include "tests/support/ProgramTree.h"

#include "series/zh_tovira/config/Tovira.h"

#include "series/plafo/calc/FanRun.h"
#include "programs/ToviraQV/Profile.h"

#include "framework/numbers/Numbers.h"

#include <gtest/gtest.h>

namespace {

class ToviraFanPower : public ::testing::Test {
protected:
    // The side's rating as the program runs it, and the fan laws' power at
    // A for the same point (the rating without the raise).
    struct Rated {
        plafo::FanRun run;
        float lawPower = 0;
    };

    Rated Rate(const QString& modele, const QString& flow, float pathPdc, plafo::FanSide side = plafo::FanSide::Supply)
    {
        DM1->ModeleCourant = modele;
        plafo::CalcIssues issues;
        const std::optional<plafo::FanInputs> in = plafo::FanInputsFor(*DM1, side, flow, pathPdc, issues);
        EXPECT_TRUE(in);
        Rated r;
        if (!in)
            return r;
        EXPECT_TRUE(in->lowPowerCorrection) << modele.toStdString();
        r.run = plafo::RateFanHidden(*DM1, *in);
        const std::optional<plafo::FanSource> source =
            plafo::LoadFanSource(DM1->SharedDb(), DM1->SeriesDb(), modele, issues);
        EXPECT_TRUE(source);
        if (source) {
            plafo::TZOV_fans fan;
            plafo::RateFan(fan, *source, {in->flow, in->pdcInt, "0"});
            r.lawPower = static_cast<float>(num::StrToFloatDef(fan.watt_A, 0));
        }
        return r;
    }

    ProgramTree tree{profiles::ToviraQV()};
};

TEST_F(ToviraFanPower, LowPowerAtAIsRaisedInEveryVersion)
{
    for (const zh::tovira::Version& version : zh::tovira::Versions()) {
        const QString modele = QString::fromLatin1(version.modelCode);
        SCOPED_TRACE(modele.toStdString());
        const Rated r = Rate(modele, "300", 60);
        ASSERT_TRUE(r.run.rating.rated);
        ASSERT_GT(r.lawPower, 0);
        ASSERT_LE(r.lawPower, 100);
        const float raised = r.lawPower + (7 - 0.06f * r.lawPower);
        EXPECT_EQ(r.run.fan.watt_A, num::Fixed(raised, 5, 0));
        EXPECT_EQ(r.run.rating.shown.watt, r.run.fan.watt_A);
        EXPECT_EQ(r.run.working.KWFan, r.run.fan.watt_A);
        EXPECT_EQ(r.run.rating.shown.sfp, num::Fixed(num::StrToFloatDef(r.run.fan.watt_A, 0) * 3.6 / 300, 4, 2));
    }
}

TEST_F(ToviraFanPower, TheLowFlowPointReadsItsRaisedPowerAndSpecificFanPower)
{
    // 300 m³/h against 60 Pa inside the unit: the fan laws give 14 W
    // (0,17 kW/(m³/s)), the unit draws 14 + 7 − 0,84 = 20,16 W.
    const Rated r = Rate("1000", "300", 60);
    ASSERT_TRUE(r.run.rating.rated);
    EXPECT_EQ(num::Fixed(r.lawPower, 5, 0), "14");
    EXPECT_EQ(r.run.fan.watt_A, "20");
    EXPECT_EQ(r.run.rating.shown.sfp, "0,24");
}

TEST_F(ToviraFanPower, PowerAbove100WStaysAsTheFanLawsGiveIt)
{
    const Rated r = Rate("UMA 1000 VDI", "1000", 250, plafo::FanSide::Exhaust);
    ASSERT_TRUE(r.run.rating.rated);
    ASSERT_GT(r.lawPower, 100);
    EXPECT_EQ(r.run.fan.watt_A, num::Fixed(r.lawPower, 5, 0));
}

}  // namespace
