// The sound of a single-flow fan at its operating point: the spectrum
// terms, the off-peak ramp, the speed terms of both windows, the clamping
// of negative bands and the totals.
#include "series/singleflow/FanSound.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace singleflow;
using fanunits::AdRow;

namespace {

// An efficiency table at 1000 rpm from 0 to 2000 m³/h: flat at 60 %
// (every flow at the peak), or rising in a straight line from 0 to 100 %.
AdRow Efficiency(bool rising)
{
    AdRow ad;
    ad.rpm = "1000";
    for (int k = 0; k < 5; ++k) {
        ad.flow[k] = QString::number(500 * k);
        ad.nstat[k] = QString::number(rising ? 25 * k : 60);
    }
    return ad;
}

FanSoundInput At(double flow, double pressure, double speed = 1000)
{
    FanSoundInput in;
    in.point.flow = flow;
    in.point.pressure = pressure;
    in.point.speed = speed;
    in.blades = 7;  // 7 x 1000 / 60 = 117 Hz: the 125 Hz band
    in.z = 20.4f;
    return in;
}

const float kL2 = static_cast<float>(10 * std::log10(1000 / 1.6992));  // 1000 m³/h at 249 Pa: 27,7

}  // namespace

TEST(SingleFlowSound, AtThePeakTheSpectrumIsBasePlusFlowTermPlusTone)
{
    const auto s = CalculSonVentilo(At(1000, 249), Efficiency(false));
    ASSERT_TRUE(s);
    const float base[8] = {53, 48, 43, 36, 36, 31, 26, 21};
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(s->Lw[k], base[k] + kL2 + (k == 1 ? 2 : 0), 0.01) << k;
    EXPECT_NEAR(kL2, 27.7, 0.05);
    // The totals are the energy sums of the bands.
    double sum = 0;
    for (float l : s->Lw)
        sum += std::pow(10.0, l / 10.0);
    EXPECT_NEAR(s->LwTotal, 10 * std::log10(sum), 0.01);
    // Sound pressure from the sound power: - 3 - z + room correction.
    EXPECT_NEAR(s->Lp[0], s->Lw[0] - 3 - 20.4f - 8, 0.01);
    EXPECT_NEAR(s->LpA[4], s->Lp[4] + 0, 0.01);
    EXPECT_NEAR(s->LwA[0], s->Lw[0] - 26.2f, 0.01);
    // The verification terms add up to the band.
    float l = 0;
    for (const auto& term : s->terms)
        l += term[1];
    EXPECT_NEAR(l, s->Lw[1], 0.01);
}

TEST(SingleFlowSound, OffPeakCorrection)
{
    // At half the peak efficiency: C = 15,12, f = 0,025 L2 + 0,25 = 0,9425,
    // so the spectrum rises by f C = 14,25 dB.
    const auto peak = CalculSonVentilo(At(1000, 249), Efficiency(false));
    const auto half = CalculSonVentilo(At(1000, 249), Efficiency(true));
    ASSERT_TRUE(peak && half);
    EXPECT_NEAR(half->terms[3][0], 15.12f, 0.05);
    EXPECT_NEAR(half->Lw[3] - peak->Lw[3], 14.25f, 0.05);
    // A flow beyond the curve: η = 0 and the full correction f x 18.
    const auto beyond = CalculSonVentilo(At(2500, 249), Efficiency(true));
    ASSERT_TRUE(beyond);
    EXPECT_FLOAT_EQ(beyond->terms[3][0], 18);
    // The efficiency curve moves with the speed: at 2000 rpm the peak lies at
    // 4000 m³/h, so 1000 m³/h is a quarter of it (full correction).
    const auto faster = CalculSonVentilo(At(1000, 249, 2000), Efficiency(true));
    ASSERT_TRUE(faster);
    EXPECT_FLOAT_EQ(faster->terms[3][0], 18);
}

TEST(SingleFlowSound, SpeedTermsAndWheels)
{
    struct Case {
        SpeedTerm term;
        double speed;
        const char* poles;
        float dB;
    } cases[] = {
        {SpeedTerm::BackwardCurved, 2200, "", 4},  {SpeedTerm::BackwardCurved, 3000, "", 5},
        {SpeedTerm::BackwardCurved, 900, "", 0},   {SpeedTerm::BackwardCurved, 1000, "", 0},
        {SpeedTerm::Synchronous, 1350, "4", 1},    {SpeedTerm::Synchronous, 2850, "2", 0.5f},
        {SpeedTerm::Synchronous, 1350, "8", 0},    {SpeedTerm::None, 2200, "4", 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SpeedCorrection(c.term, c.speed, c.poles), c.dB, 1e-4) << c.speed << " " << c.poles;

    // A backward-curved wheel: its own base spectrum and a 3 dB tone.
    FanSoundInput in = At(1000, 249);
    in.backwardCurved = true;
    const auto s = CalculSonVentilo(in, Efficiency(false));
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->Lw[0], 45 + kL2, 0.01);
    EXPECT_NEAR(s->Lw[1], 45 + kL2 + 3, 0.01);
}

TEST(SingleFlowSound, NegativeBandsAreZeroAndCountOne)
{
    // A tiny flow at a tiny pressure: every band below 0 is shown as 0 and
    // adds 10^0 to its total.
    const auto s = CalculSonVentilo(At(10, 0), Efficiency(false));
    ASSERT_TRUE(s);
    int zeros = 0;
    for (float l : s->LpA)
        zeros += l == 0;
    EXPECT_GT(zeros, 0);
    double sum = 0;
    for (float l : s->LpA)
        sum += std::pow(10.0, l / 10.0);
    EXPECT_NEAR(s->LpATotal, 10 * std::log10(sum), 0.01);
    for (const auto* spectrum : {&s->Lw, &s->LwA, &s->Lp, &s->LpA})
        for (float l : *spectrum)
            EXPECT_GE(l, 0);
}

TEST(SingleFlowSound, NoEstimateWithoutAnEfficiencyCurve)
{
    AdRow ad = Efficiency(false);
    ad.nstat[1].clear();  // one complete point only
    EXPECT_FALSE(CalculSonVentilo(At(1000, 249), ad));
    AdRow flat = Efficiency(false);
    for (auto& n : flat.nstat)
        n = n.isEmpty() ? n : "0";
    EXPECT_FALSE(CalculSonVentilo(At(1000, 249), flat));
}
