/*
 * Tests how a fan's sound levels are calculated. Ad builds an efficiency curve as text and Input a
 * working point; CalculSonVentilo turns the two into a spectrum, or into none when the curve gives
 * no basis for one. The band, off-peak and weight functions are first tested alone at their
 * limits. The spectrum is then checked against its own terms, against values recomputed here, and
 * at the edges: a flow off the curve and levels clamped at 0. The last test covers which working
 * point is taken from a record.
 */
#include "fanunits/Sound.h"
#include "framework/numbers/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fanunits;

namespace {

// Efficiency against flow at 3000 rpm, peaking at 45 % near 600 m³/h.
AdRow Ad()
{
    AdRow ad;
    ad.rpm = "3000";
    for (int k = 0; k < kTablePoints; ++k) {
        const double q = 100 + 100 * k;
        ad.flow[k] = num::FloatToStr(q);
        ad.nstat[k] = num::FloatToStr(45 - 45 * std::pow((q - 600) / 1000, 2));
    }
    return ad;
}

// The defaults describe an EC fan: without a pole count and without available pressure the speed
// term stays 0. The tests below rely on the 7 blades and on z = 20.4.
SoundInput Input(double flow, double pressure, double speed, double padispo = 0, const char* poles = "")
{
    SoundInput in;
    in.point = {flow, pressure, speed, padispo};
    in.blades = 7;
    in.poles = poles;
    in.z = 20.4f;
    return in;
}

}  // namespace

TEST(FanSound, BandLimitsOfTheBladeTone)
{
    // A limit belongs to the band above it: 94.99 Hz is still band 0, 95 Hz is band 1.
    const struct {
        double hz;
        int band;
    } cases[] = {{0, 0}, {94.99, 0}, {95, 1}, {184.9, 1}, {185, 2}, {375, 3}, {750, 4},
                 {1500, 5}, {3000, 6}, {5999, 6}, {6000, 7}, {20000, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(BladeToneBand(c.hz), c.band) << c.hz;
}

TEST(FanSound, OffPeakTermAndItsWeightMeetAtTheirLimits)
{
    // Between its limits the term is 33.12 − 36 · ratio: 18 at 0.42, 15.12 at 0.5 and 0 at 0.92,
    // so it meets both flat ends without a step.
    const struct {
        float ratio;
        float off;
    } offCases[] = {{0, 18}, {0.41f, 18}, {0.42f, 18}, {0.5f, 15.12f}, {0.92f, 0}, {1, 0}};
    for (const auto& c : offCases)
        EXPECT_NEAR(OffPeakTerm(c.ratio), c.off, 1e-4) << c.ratio;
    // The ramp is 0.025 · b + 0.25: 0 at −10, 0.5 at 10, 0.9975 at 29.9.
    const struct {
        float b;
        float g;
    } weightCases[] = {{-20, 0}, {-10, 0}, {10, 0.5f}, {29.9f, 0.9975f}, {30, 1}, {60, 1}};
    for (const auto& c : weightCases)
        EXPECT_NEAR(OffPeakWeight(c.b), c.g, 1e-5) << c.b;
}

TEST(FanSound, SpectrumIsTheSumOfItsTermsPerBand)
{
    const SoundResult r = CalculSonVentilo(Input(800, 300, 3000), Ad());
    ASSERT_TRUE(r.spectrum);
    const SoundSpectrum& s = *r.spectrum;
    EXPECT_NEAR(s.B, 10 * std::log10(800 / 1.6992) + 20 * std::log10(300.0 / 249), 1e-4);
    EXPECT_NEAR(s.Nmax, 45, 0.01);
    // 800 m³/h lies 200 off the peak: 45 − 45 · 0.2² = 43.2. That is 0.96 of the peak, above 0.92,
    // so the off-peak term is 0 here.
    EXPECT_NEAR(s.Np, 45 - 45 * 0.04, 0.05);
    EXPECT_EQ(s.BFI[2], 2) << "7 blades at 3000 rpm: 350 Hz, the 250 Hz band";
    // The A-weighting in dB of the octave bands from 63 to 8000 Hz.
    const float A[] = {-26.2f, -16.1f, -8.6f, -3.2f, 0, 1.2f, 1.0f, -1.1f};
    for (int k = 0; k < kBands; ++k) {
        EXPECT_EQ(s.T6[k], 0) << "no speed term for an EC fan";
        const float lw = s.Kw[k] + s.B + s.BFI[k] + s.off + s.corr + s.T6[k];
        EXPECT_FLOAT_EQ(s.Lw[k], std::max(0.0f, lw));
        EXPECT_FLOAT_EQ(s.LwA[k], std::max(0.0f, s.Lw[k] + A[k]));
        EXPECT_GE(s.Lp[k], 0);
        EXPECT_GE(s.LpA[k], 0);
    }
    // Levels add as powers, not as decibels: two equal bands together are about 3 dB louder than
    // one.
    EXPECT_NEAR(s.LwTotal, 10 * std::log10([&] {
                    double sum = 0;
                    for (float l : s.Lw)
                        sum += std::pow(10.0, l / 10);
                    return sum;
                }()),
                1e-3);
}

// One working point worked by hand through the rules (the efficiency at
// the point and the peak are the curve's, checked above): the sound power,
// its calibration, the pressure at the listener and the power brought back
// from it, band 250 Hz (with the blade tone) and band 1000 Hz.
TEST(FanSound, OneRowWorkedByHand)
{
    const SoundResult r = CalculSonVentilo(Input(300, 300, 3000), Ad());
    ASSERT_TRUE(r.spectrum);
    const SoundSpectrum& s = *r.spectrum;
    const double B = 10 * std::log10(300 / 1.6992) + 20 * std::log10(300.0 / 249);  // 24.09
    const double ratio = s.Np / s.Nmax;
    const double off = ratio < 0.42 ? 18 : ratio < 0.92 ? 33.12 - 36 * ratio : 0;
    const double G = B < -10 ? 0 : B < 30 ? 0.025 * B + 0.25 : 1;
    // Adding corr to off leaves G · off. Here the ratio is about 0.91, off 0.36 and G 0.85, so
    // about 0.31 dB remains.
    const double corr = G * off - off;
    const double z = 20.4;
    const struct {
        int band;
        double Kw, bladeTone, a, b, c, A;
    } rows[] = {{2, 43, 2, 0.9014, 1.94, -1.5, -8.6}, {4, 36, 0, 1.056, 20.28, 1.5, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.band);
        const size_t k = static_cast<size_t>(row.band);
        const double Lw = row.Kw + B + row.bladeTone + off + corr;
        const double Lcal = row.a * Lw - row.b;
        // For band 4, Lw is about 60.4 and Lcal 1.056 · 60.4 − 20.28 = 43.5, so Lp is 43.5 − 3 −
        // 20.4 + 1.5 = 21.6.
        const double Lp = std::max(0.0, Lcal - 3 - z + row.c);
        const double LpA = std::max(0.0, Lp + row.A);
        const double W = LpA + 3 + z - row.c;
        EXPECT_NEAR(s.Lw[k], Lw, 0.01);
        EXPECT_NEAR(s.Lcal[k], Lcal, 0.01);
        EXPECT_NEAR(s.Lp[k], Lp, 0.01);
        EXPECT_NEAR(s.LpA[k], LpA, 0.01);
        EXPECT_NEAR(s.W[k], W, 0.01);
    }
    // The point lies below the peak: the off-peak term is present, weighted.
    EXPECT_GT(off, 0.1);
    // With G at 1 corr would be 0, and the weighting would go untested.
    EXPECT_LT(G, 1);
}

TEST(FanSound, AcSpeedTermOnlyWithAvailablePressure)
{
    // 1350 rpm with 4 poles: 10 − 10 · 1350 / 1500 = 1 dB in every band.
    const SoundResult regulated = CalculSonVentilo(Input(800, 300, 1350, 12, "4"), Ad());
    ASSERT_TRUE(regulated.spectrum);
    for (float t6 : regulated.spectrum->T6)
        EXPECT_NEAR(t6, 1, 1e-5);
    const SoundResult atB = CalculSonVentilo(Input(800, 300, 1350, 0, "4"), Ad());
    for (float t6 : atB.spectrum->T6)
        EXPECT_EQ(t6, 0);
    // At 50 Hz the speed is 6000 / poles, so 6 poles give 1000 rpm; a count of 8 yields 0.
    EXPECT_EQ(SynchronousSpeed("6"), 1000);
    EXPECT_EQ(SynchronousSpeed("2"), 3000);
    EXPECT_EQ(SynchronousSpeed("8"), 0);
}

TEST(FanSound, FlowOutsideTheEfficiencyCurveIsFarOffPeak)
{
    // At 1000 rpm the curve spans 33 to 500 m³/h: 800 m³/h lies beyond it.
    const SoundResult r = CalculSonVentilo(Input(800, 300, 1000), Ad());
    ASSERT_TRUE(r.spectrum);
    // Off the curve the efficiency counts as 0, so the ratio is 0 and the off-peak term takes its
    // upper limit.
    EXPECT_EQ(r.spectrum->Np, 0);
    EXPECT_EQ(r.spectrum->off, 18);
}

TEST(FanSound, QuietBandsShowZeroAndStillCountInTheTotal)
{
    // A tiny flow at a low pressure: every pressure band is below 0.
    const SoundResult r = CalculSonVentilo(Input(1, 0, 3000), Ad());
    ASSERT_TRUE(r.spectrum);
    for (float l : r.spectrum->Lp)
        EXPECT_EQ(BandText(l), "0,0");
    // 10 · log10(8) = 9.03: a band clamped to 0 dB still adds a power of 1.
    EXPECT_EQ(TotalText(r.spectrum->LpTotal), "9,0") << "eight bands of 10^0";
    // Weighting lifts the 2000 and 4000 Hz bands above 0 again.
    EXPECT_EQ(BandText(r.spectrum->LpA[5]), "1,2");
}

TEST(FanSound, NoSpectrumWithoutAnEfficiencyCurve)
{
    // Only the first flow is left, and a single point makes no curve.
    AdRow ad = Ad();
    for (int k = 1; k < kTablePoints; ++k)
        ad.flow[k].clear();
    EXPECT_FALSE(CalculSonVentilo(Input(800, 300, 3000), ad).spectrum);
    AdRow flat = Ad();
    for (QString& n : flat.nstat)
        n = "0";
    const SoundResult r = CalculSonVentilo(Input(800, 300, 3000), flat);
    EXPECT_FALSE(r.spectrum);
    EXPECT_EQ(r.failure, SoundFailure::NoPeak);
}

TEST(FanSound, WorkingPointOfTheRecord)
{
    // Both flows are equal, so only pressure and speed tell the points apart; a negative padispo
    // switches to B.
    TECM_fans f;
    f.padispo = "0";
    f.m3h_A = "800";
    f.pa_tot = "0";
    f.rpmA = "2400";
    f.m3h_B = "800";
    f.pa_B = "250";
    f.rpmB = "3000";
    SoundPoint p = SoundPointOf(f);
    EXPECT_EQ(p.speed, 2400) << "padispo 0 is rated at A";
    f.padispo = "-5";
    p = SoundPointOf(f);
    EXPECT_EQ(p.pressure, 250);
    EXPECT_EQ(p.speed, 3000);
}
