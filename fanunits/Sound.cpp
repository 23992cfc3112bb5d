/*
 * Estimates a fan's octave-band noise at one working point. SoundPointOf reads the point from a
 * rated record, and CalculSonVentilo fits the fan's efficiency curve, moves it to the working
 * speed and measures how far the point lies from the peak. The band loop then derives its spectra
 * in a fixed order, sound power first and listener pressure from its calibrated form, because
 * later terms read the earlier ones. The small text functions turn the results into grid cells and
 * captions.
 */
#include "fanunits/Sound.h"

#include "framework/acoustics/FanNoiseRules.h"

#include "fanunits/Curves.h"
#include "framework/numbers/Numbers.h"

#include <cmath>

namespace fanunits {

const std::array<int, kBands> kBandHz = {63, 125, 250, 500, 1000, 2000, 4000, 8000};

namespace {
// Specific sound power, A weighting, calibration factor and offset, room
// correction per octave band.
constexpr Bands kKw = {53, 48, 43, 36, 36, 31, 26, 21};
constexpr Bands kAWeight = {-26.2f, -16.1f, -8.6f, -3.2f, 0, 1.2f, 1.0f, -1.1f};
constexpr Bands kCalFactor = {1, 0.98f, 0.9014f, 0.9629f, 1.056f, 0.968f, 0.968f, 0.968f};
constexpr Bands kCalOffset = {0, 2.74f, 1.94f, 10.5f, 20.28f, 21.95f, 21.95f, 21.95f};
constexpr Bands kRoom = {-8, -7, -1.5f, 3, 1.5f, 4.9f, 2.5f, 3.5f};
// Lower limits of the blade-tone ranges of bands 1..7 (band 0 below 95 Hz).
float NonNegative(float v)
{
    return v < 0 ? 0.0f : v;
}

template <class Record>
SoundPoint PointOf(const Record& r)
{
    // An unreadable `padispo` counts as 0 and so selects point A.
    const double padispo = num::StrToFloatDef(r.padispo, 0);
    const bool atA = padispo >= 0;
    SoundPoint p;
    p.padispo = padispo;
    p.flow = num::StrToFloatDef(atA ? r.m3h_A : r.m3h_B, 0);
    p.pressure = num::StrToFloatDef(atA ? r.pa_tot : r.pa_B, 0);
    p.speed = num::StrToFloatDef(atA ? r.rpmA : r.rpmB, 0);
    return p;
}
}  // namespace

SoundPoint SoundPointOf(const TECM_fans& fan) { return PointOf(fan); }
SoundPoint SoundPointOf(const VAZ_fans& fan) { return PointOf(fan); }

int BladeToneBand(double frequencyHz) { return acoustics::BladeToneBand(frequencyHz); }

float OffPeakTerm(float ratio) { return acoustics::OffPeakTerm(ratio); }

float OffPeakWeight(float b) { return acoustics::OffPeakWeight(b); }

// The values are 120 x 50 Hz / poles, for example 6000 / 4 = 1500. A result of 0 makes
// CalculSonVentilo leave out the speed term.
int SynchronousSpeed(const QString& poles)
{
    if (poles == "6")
        return 1000;
    if (poles == "4")
        return 1500;
    if (poles == "2")
        return 3000;
    return 0;
}

float BandTotal(const Bands& levels)
{
    // Levels add as energies, so eight bands of 50 dB total 59.0. A band clamped to 0 dB still
    // adds 1 to the sum.
    double sum = 0;
    for (float l : levels)
        sum += std::pow(10.0, l / 10.0);
    return static_cast<float>(10 * std::log10(sum));
}

QString BandText(float level)
{
    return num::Fixed(level, 4, 1);
}

QString TotalText(float level)
{
    return num::Fixed(level, 3, 1);
}

QStringList SpectrumCells(const Bands& levels, int spectrum)
{
    QStringList cells;
    for (float level : levels)
        cells << BandText(level);
    // `spectrum` indexes the four units unchecked, so it must be 0 to 3.
    cells << kSpectrumUnits[spectrum];
    return cells;
}

QString TotalCaption(const QString& caption, float total)
{
    // Cutting at the first " : " lets a caption that already shows a total be passed in again
    // without collecting a second one.
    return caption.section(" : ", 0, 0) + " : " + TotalText(total);
}

SoundResult CalculSonVentilo(const SoundInput& input, const AdRow& ad)
{
    SoundResult result;
    const SoundPoint& pt = input.point;
    const double q = pt.flow;
    const double pressure = pt.pressure == 0 ? 1 : pt.pressure;
    const double n = pt.speed;

    // Efficiency curve of the fan, moved to the working speed (flow
    // proportional to speed).
    CurvePair curve;
    int count = 0;
    // Reading stops at the first pair with an empty or non-numeric text; later pairs are ignored
    // even when filled.
    for (; count < kTablePoints; ++count) {
        const auto x = ad.flow[count].isEmpty() ? std::nullopt : num::TryStrToFloat(ad.flow[count]);
        const auto y = ad.nstat[count].isEmpty() ? std::nullopt : num::TryStrToFloat(ad.nstat[count]);
        if (!x || !y)
            break;
        curve.in[count] = {*x, *y};
    }
    const double refSpeed = num::StrToFloatDef(ad.rpm, 0);
    // The reference speed divides the flows below, so a missing one is reported like a missing
    // curve.
    if (refSpeed <= 0 || !FitRawPoints(curve, count)) {
        result.failure = SoundFailure::NoEfficiencyCurve;
        return result;
    }
    // At 1200 rpm against a reference of 1500, a flow of 5000 moves to 4000; its efficiency stays.
    for (PlotPoint& p : curve.out)
        p.x *= n / refSpeed;
    SoundSpectrum s;
    s.Np = static_cast<float>(Interp(curve.out, q));
    for (const PlotPoint& p : curve.out)
        if (p.y > s.Nmax)
            s.Nmax = static_cast<float>(p.y);
    // Nmax starts at 0 and divides Np below, so a curve without a positive point must end here.
    if (!(s.Nmax > 0)) {
        result.failure = SoundFailure::NoPeak;
        return result;
    }

    // Doubling the flow adds 3 dB and doubling the pressure adds 6 dB.
    s.B = static_cast<float>(10 * std::log10(q / 1.6992) + 20 * std::log10(pressure / 249));
    const int tone = BladeToneBand(input.blades * n / 60.0);
    s.off = OffPeakTerm(s.Np / s.Nmax);
    // Written as a difference so that off + corr in the band sum equals the weight times off.
    s.corr = OffPeakWeight(s.B) * s.off - s.off;
    // Speed regulation of an AC fan running below its synchronous speed.
    float t6 = 0;
    const int ns = SynchronousSpeed(input.poles);
    // A 4-pole fan at 1200 rpm gets 10 - 10 x 1200 / 1500 = 2 dB.
    if (ns > 0 && pt.padispo > 0)
        t6 = static_cast<float>(10 - 10 * n / ns);

    for (int k = 0; k < kBands; ++k) {
        s.Kw[k] = kKw[k];
        s.BFI[k] = k == tone ? 2.0f : 0.0f;
        s.T6[k] = t6;
        s.Lw[k] = NonNegative(s.Kw[k] + s.B + s.BFI[k] + s.off + s.corr + s.T6[k]);
        // Lcal is not clamped and may be negative; the clamp comes with Lp.
        s.Lcal[k] = kCalFactor[k] * s.Lw[k] - kCalOffset[k];
        s.LwA[k] = NonNegative(s.Lw[k] + kAWeight[k]);
        s.Lp[k] = NonNegative(s.Lcal[k] - 3 - input.z + kRoom[k]);
        s.LpA[k] = NonNegative(s.Lp[k] + kAWeight[k]);
        s.W[k] = s.LpA[k] + 3 + input.z - kRoom[k];
    }
    s.LwTotal = BandTotal(s.Lw);
    s.LwATotal = BandTotal(s.LwA);
    s.LpTotal = BandTotal(s.Lp);
    s.LpATotal = BandTotal(s.LpA);
    s.WTotal = BandTotal(s.W);
    result.spectrum = s;
    return result;
}

}  // namespace fanunits
