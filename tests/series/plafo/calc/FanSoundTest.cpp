// Fan sound: the band rules, the spectra and their clamping, and which
// working point the sound belongs to.
#include "series/plafo/calc/FanSound.h"

#include "programs/PlafoQV/Profile.h"
#include "tests/support/TestEnv.h"
#include "framework/platform/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace plafo;

namespace {

// Checks the fan sound calculation from its single formulas up to the texts in the working record.
// The first tests feed fixed numbers to the band rule, the corrections and the spectra; the later
// ones send a whole fan and its curve through SoundOfFan and compare the texts that come out. Fan
// inputs are texts too, so reading them is exercised along the way. The last test covers the room
// attenuation taken from the settings.
struct BladeCase {
    int blades;
    float rpm;
    int band;
};

class BladeBandTest : public ::testing::TestWithParam<BladeCase> {};

TEST_P(BladeBandTest, BandHoldsItsLowerLimit)
{
    const BladeCase c = GetParam();
    // Blades times speed over 60 is the blade frequency in Hz: 6 × 950 / 60 = 95 already counts as
    // band 1, while 94 is still band 0.
    EXPECT_EQ(BladeBand(static_cast<float>(c.blades) * c.rpm / 60), c.band);
}

INSTANTIATE_TEST_SUITE_P(Table, BladeBandTest,
                         ::testing::Values(BladeCase{6, 1000, 1},   // 100 Hz
                                           BladeCase{6, 950, 1},    // 95 Hz
                                           BladeCase{6, 940, 0},    // 94 Hz
                                           BladeCase{6, 1850, 2},   // 185 Hz
                                           BladeCase{7, 3000, 2},   // 350 Hz
                                           BladeCase{7, 3300, 3},   // 385 Hz
                                           BladeCase{60, 6000, 7},  // 6000 Hz
                                           BladeCase{60, 5999, 6}));

TEST(FanSoundTest, EfficiencyCorrectionAndItsWeight)
{
    EXPECT_FLOAT_EQ(EfficiencyCorrection(1), 0);
    EXPECT_FLOAT_EQ(EfficiencyCorrection(0.92f), 0);
    // The expected values follow 36 × (0.92 − efficiency): 0.5 gives 15.12 and 0.42 gives 18,
    // where the cap starts, so 0.41 stays at 18.
    EXPECT_NEAR(EfficiencyCorrection(0.5f), 15.12f, 1e-5);
    EXPECT_NEAR(EfficiencyCorrection(0.42f), 18, 1e-5);
    EXPECT_FLOAT_EQ(EfficiencyCorrection(0.41f), 18);
    EXPECT_NEAR(FlowPressureLevel(16992, 249), 40, 1e-5);
    EXPECT_NEAR(FlowPressureLevel(169.92f, 249), 20, 1e-5);
    EXPECT_FLOAT_EQ(CorrectionWeight(40), 1);
    // A straight line from −10 to 40 would give 0.6 here; 0.75 pins a weight that climbs faster
    // below 20 than above it.
    EXPECT_NEAR(CorrectionWeight(20), 0.75f, 1e-6);
    EXPECT_FLOAT_EQ(CorrectionWeight(-10), 0);
    EXPECT_FLOAT_EQ(CorrectionWeight(-10.5f), 0);
}

// L = 0 (1.6992 m³/h at 249 Pa), best efficiency, 6 blades at 1000 1/min:
// the sound power is the base spectrum with 2 dB in the 125 Hz band; a room
// attenuation of 60 dB leaves every pressure band below 0, taken as 0.
TEST(FanSoundTest, SpectraAreClampedAtZero)
{
    const SoundSpectra s = Spectra(1.6992f, 249, 1000, 6, 1, 1, 60);
    const std::array<float, 8> lw = {53, 50, 43, 36, 36, 31, 26, 21};
    const std::array<float, 8> lwa = {26.8f, 33.9f, 34.4f, 32.8f, 36, 32.2f, 27, 19.9f};
    for (size_t j = 0; j < 8; ++j) {
        EXPECT_NEAR(s.Lw[j], lw[j], 1e-4) << j;
        EXPECT_NEAR(s.LwA[j], lwa[j], 1e-4) << j;
        EXPECT_EQ(s.Lp[j], 0) << j;
        // The weighting is added to the clamped pressure and the sum is clamped again: bands 5 and
        // 6 keep 1.2 and 1.0, the others end at 0.
        EXPECT_NEAR(s.LpA[j], std::max(0.0f, lwa[j] - lw[j]), 1e-4) << j;  // A-weighting on a clamped 0
    }
    EXPECT_NEAR(s.totalLp, 10 * std::log10(8.0), 1e-4);  // each band adds 10^0

    // The top band would be 21 − 30 = −9 dB, so this shows the clamp acting on the power as well
    // as on the pressure.
    const SoundSpectra tiny = Spectra(0.0017f, 249, 1000, 6, 1, 1, 20.4f);  // L = −30
    EXPECT_EQ(tiny.Lw[7], 0);
}

TEST(FanSoundTest, PressureAtTheListener)
{
    const SoundSpectra s = Spectra(16992, 249, 1000, 6, 0.5f, 1, 20.4f);
    // L = 40: full correction 15.12 dB; 125 Hz band + 2 dB.
    EXPECT_NEAR(s.Lw[0], 53 + 40 + 15.12f, 1e-3);
    EXPECT_NEAR(s.Lw[1], 48 + 40 + 2 + 15.12f, 1e-3);
    // Starting from s.Lw limits the check to the step from power to pressure: 36 + 40 + 15.12 =
    // 91.12 becomes 69.22.
    EXPECT_NEAR(s.Lp[4], s.Lw[4] - 3 - 20.4f + 1.5f, 1e-3);
    EXPECT_NEAR(s.LpA[0], s.Lp[0] - 26.2f, 1e-3);
}

// Points A and B share the flow of 500 and differ in pressure and speed, so a changed spectrum can
// come only from those two.
TZOV_fans ratedFan()
{
    TZOV_fans fan;
    fan.m3h_A = fan.m3h_B = "500";
    fan.pa_tot = "240";
    fan.pa_B = "500";
    fan.rpmA = "2000";
    fan.rpmB = "2500";
    fan.padispo = "260";
    fan.blades = "7";
    fan.ad = "AD-LINE";
    return fan;
}

// Ten points from 100 to 1000 on a parabola that peaks at 50 for q = 600; q = 1000 gives about
// 27.8. The speed equals rpmB of the rated fan.
AdRow parabolaRow()
{
    AdRow ad;
    ad.rpm = 2500;
    for (int k = 0; k < 10; ++k) {
        const double q = 100.0 * (k + 1);
        ad.points[static_cast<size_t>(k)] = {q, 50 - 50 * std::pow((q - 600) / 600, 2)};
    }
    ad.count = 10;
    return ad;
}

TEST(FanSoundTest, TheAvailablePressureChoosesThePoint)
{
    TZOV_fans b = ratedFan();
    b.padispo = "-10";
    TZOV_fans asA = ratedFan();  // the same point given as A
    asA.pa_tot = "500";
    asA.rpmA = "2500";
    const FanSound fromB = SoundOfFan(b, parabolaRow(), 20.4f);
    const FanSound fromA = SoundOfFan(asA, parabolaRow(), 20.4f);
    ASSERT_TRUE(fromB.computed);
    EXPECT_EQ(fromB.Lw, fromA.Lw);
    EXPECT_EQ(fromB.totalLpA, fromA.totalLpA);
    // Guards against a calculation that takes B whatever padispo says: the two comparisons above
    // would still hold, but this one would fail.
    EXPECT_NE(SoundOfFan(ratedFan(), parabolaRow(), 20.4f).Lw, fromB.Lw);
}

TEST(FanSoundTest, TextsAndTheWorkingRecord)
{
    const FanSound s = SoundOfFan(ratedFan(), parabolaRow(), 20.4f);
    ASSERT_TRUE(s.computed);
    EXPECT_TRUE(s.issues.isEmpty());
    MyFan working;
    FillWorkingSound(working, s);
    EXPECT_EQ(working.dbL63, s.Lw[0]);
    EXPECT_EQ(working.dbL8000, s.Lw[7]);
    EXPECT_EQ(working.dbATot, s.totalLpA);
    EXPECT_TRUE(s.Lw[0].contains(','));
    EXPECT_EQ(s.totalLpA.size(), 4);  // "dd,d"

    // An unrated fan has no sound, and the record keeps none.
    TZOV_fans unrated = ratedFan();
    unrated.m3h_A = unrated.rpmA = "0";
    const FanSound none = SoundOfFan(unrated, parabolaRow(), 20.4f);
    EXPECT_FALSE(none.computed);
    // The same record is filled again while it still holds the first fan's texts, so the empty
    // fields prove that old values are removed.
    FillWorkingSound(working, none);
    EXPECT_TRUE(working.dbL63.isEmpty());
    EXPECT_TRUE(working.dbATot.isEmpty());

    // A speed without curve points must end in an issue naming the fan's ad text, not in a
    // spectrum.
    AdRow empty;
    empty.rpm = 2500;
    const FanSound noCurve = SoundOfFan(ratedFan(), empty, 20.4f);
    EXPECT_FALSE(noCurve.computed);
    EXPECT_EQ(noCurve.issues, (CalcIssues{{CalcIssue::Kind::IncompleteCurve, "AD AD-LINE"}}));
}

TEST(FanSoundTest, RoomAttenuationFromTheSettings)
{
    testenv::TempRoot root;
    EXPECT_FLOAT_EQ(*RoomAttenuation(profiles::PlafoQV()), 20.4f);
    platform::SettingsStore::User().WriteString("Plafo QV Serie\\SoundTestRoom", "Z", "18,25");
    EXPECT_FLOAT_EQ(*RoomAttenuation(profiles::PlafoQV()), 18.25f);
    // A stored text that is no number gives no value rather than the 20.4 used when nothing is
    // stored.
    platform::SettingsStore::User().WriteString("Plafo QV Serie\\SoundTestRoom", "z", "x");
    EXPECT_FALSE(RoomAttenuation(profiles::PlafoQV()).has_value());
}

}  // namespace
