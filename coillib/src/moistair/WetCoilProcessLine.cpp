#include "moistair/WetCoilProcessLine.h"

#include "moistair/MoistAir.h"

#include <algorithm>
#include <array>

namespace coilab {

namespace {

constexpr int kPoints = 16;
constexpr int kLast = kPoints - 1;

// Built-in share of the air-to-fluid temperature difference across the
// fluid side, before the first pass has computed it.
double EstimatedShare(double factor, double areaRatio)
{
    return (factor * areaRatio + 1) / (factor * areaRatio + 201);
}

// Temperatures at which saturated air holds more water than `humidity` at
// the pressure p, for sure: from a millikelvin above the dew point of that
// humidity (found by bisection on the saturation humidity ratio as computed)
// up to where the vapour pressure reaches half the air pressure, all over
// water. The saturation humidity ratio rises by more than 1e-5 of itself
// per millikelvin there, far beyond its rounding, so at any temperature of
// the range it exceeds `humidity` as computed too. A comparison of a
// humidity of at most `humidity` with the saturation at such a temperature
// is decided without computing the saturation, which is what the process
// line spends most of its time on. Empty (low > high) when the inputs give
// no such range. One per thread, for the last inlet state.
struct SurelyUnsaturated {
    bool set = false;
    double p = 0;
    double humidity = 0;
    double low = 1;
    double high = 0;

    bool Holds(double t, double x) const { return x <= humidity && t >= low && t <= high; }
};

const SurelyUnsaturated& SurelyUnsaturatedAt(double p, double humidity)
{
    thread_local SurelyUnsaturated r;
    // Compared bit for bit: a NaN never matches and is computed afresh.
    if (r.set && r.p == p && r.humidity == humidity)
        return r;
    r = SurelyUnsaturated{.set = true, .p = p, .humidity = humidity};
    constexpr double kLowest = 0.01;   // °C, above the switch to ice at 0 °C
    constexpr double kHottest = 200;   // °C
    constexpr double kMargin = 1e-3;   // K
    constexpr int kBisections = 60;
    if (!(p > 0 && humidity >= 0 && SaturationPressure(kLowest) <= p / 2 && SaturationPressure(kHottest) > p / 2))
        return r;
    // The hottest temperature whose vapour pressure is at most p / 2.
    double below = kLowest;
    double above = kHottest;
    for (int i = 0; i < kBisections; ++i) {
        const double middle = (below + above) / 2;
        (SaturationPressure(middle) <= p / 2 ? below : above) = middle;
    }
    const double high = below;
    if (!(SaturationHumidityRatio(high, p) >= humidity))
        return r;
    // The coldest temperature found whose saturation holds `humidity`.
    double dew = high;
    if (SaturationHumidityRatio(kLowest, p) >= humidity) {
        dew = kLowest;
    } else {
        double dry = kLowest;
        for (int i = 0; i < kBisections; ++i) {
            const double middle = (dry + dew) / 2;
            (SaturationHumidityRatio(middle, p) >= humidity ? dew : dry) = middle;
        }
    }
    r.low = dew + kMargin;
    r.high = high;
    return r;
}

// Saturation humidity ratios at the air temperatures of the points, at the
// mean and at the outlet, each computed when first needed: they depend on
// the air inlet and outlet temperatures and the pressure only, so the second
// pass of an evaluation (and any repeat) takes them from the first. One set
// per thread.
class AirSaturation {
public:
    double Point(int k) { return Get(k, (*pt_)[k].airTemperature); }
    double Mean() { return Get(kPoints, (t1_ + t2_) / 2); }
    double Outlet() { return Get(kPoints + 1, t2_); }

    static AirSaturation& Of(double t1, double t2, double p, const std::array<WetCoilPoint, kPoints>& pt)
    {
        thread_local AirSaturation s;
        // Compared bit for bit: a NaN never matches and is computed afresh.
        if (!(s.set_ && s.t1_ == t1 && s.t2_ == t2 && s.p_ == p)) {
            s.set_ = true;
            s.t1_ = t1;
            s.t2_ = t2;
            s.p_ = p;
            s.known_.fill(false);
        }
        // The air temperatures of the points follow from t1 and t2 alone.
        s.pt_ = &pt;
        return s;
    }

private:
    double Get(int i, double t)
    {
        if (!known_[i]) {
            known_[i] = true;
            values_[i] = SaturationHumidityRatio(t, p_);
        }
        return values_[i];
    }

    bool set_ = false;
    double t1_ = 0, t2_ = 0, p_ = 0;
    const std::array<WetCoilPoint, kPoints>* pt_ = nullptr;
    std::array<bool, kPoints + 2> known_{};
    std::array<double, kPoints + 2> values_{};
};

}  // namespace

WetCoilResult WetCoilProcessLine(const WetCoilInputs& in)
{
    WetCoilResult result;
    auto& pt = result.points;
    const bool evaporator = in.mode == 4;
    const double t1 = in.airInletTemperature;
    const double t2 = in.airOutletTemperature;
    const double tA = in.fluidAtAirInlet;
    const double tB = in.fluidAtAirOutlet;
    const double ts = in.saturationTemperature;
    const double p = in.airPressure;

    // Air and fluid temperatures along the air path. In an evaporator the
    // first three points belong to the superheating zone.
    for (int k = 0; k < kPoints; ++k)
        pt[k].airTemperature = t1 - (t1 - t2) * k / kLast;
    pt[0].fluidTemperature = tA;
    pt[kLast].fluidTemperature = tB;
    for (int k = 1; k < kLast; ++k) {
        if (!evaporator)
            pt[k].fluidTemperature = tA - (tA - tB) * k / kLast;
        else if (k == 1)
            pt[k].fluidTemperature = tA - (tA - ts) / 2;
        else if (k <= 3)
            pt[k].fluidTemperature = ts;
        else
            pt[k].fluidTemperature = ts - (ts - tB) * (k - 3) / 12;
    }

    // Surface temperatures from the fluid-side shares.
    double share;
    double superheatingShare;
    if (in.pass == 1) {
        share = in.fluidSideShare;
        superheatingShare = in.superheatingShare;
    } else {
        share = EstimatedShare(evaporator ? 6.025 : 3.025, in.areaRatio);
        superheatingShare = EstimatedShare(51.025, in.areaRatio);
    }
    for (int k = 0; k < kPoints; ++k) {
        const double s = evaporator && k <= 2 ? superheatingShare : share;
        pt[k].surfaceTemperature = pt[k].fluidTemperature + (pt[k].airTemperature - pt[k].fluidTemperature) * s;
    }

    // March along the air path: where the surface is saturated below the
    // air's humidity the air moves on the straight line toward the surface
    // state, never beyond saturation at the segment's end.
    // A saturation that surely exceeds the humidity it is compared with
    // (a dry surface, air far from saturation) is not computed.
    AirSaturation& air = AirSaturation::Of(t1, t2, p, pt);
    const SurelyUnsaturated& unsaturated = SurelyUnsaturatedAt(p, in.inletHumidityRatio);
    double x = in.inletHumidityRatio;
    for (int k = 0; k < kLast; ++k) {
        WetCoilPoint& point = pt[k];
        point.humidityIn = x;
        double out = x;
        if (!unsaturated.Holds(point.surfaceTemperature, x)) {
            const double surfaceSaturation = SaturationHumidityRatio(point.surfaceTemperature, p);
            if (surfaceSaturation < x)
                out = x - (x - surfaceSaturation) * (point.airTemperature - pt[k + 1].airTemperature)
                              / (point.airTemperature - point.surfaceTemperature);
        }
        if (!unsaturated.Holds(pt[k + 1].airTemperature, out))
            out = std::min(out, air.Point(k + 1));
        point.humidityOut = out;
        x = out;
    }
    pt[kLast].humidityIn = x;
    pt[kLast].humidityOut = x;

    for (const WetCoilPoint& point : pt) {
        if (point.surfaceTemperature < 0)
            result.frostRatio += point.humidityIn - point.humidityOut;
    }

    const double x1 = in.inletHumidityRatio;
    const double leaving = pt[kLast].humidityOut;
    const bool outletUnsaturated = unsaturated.Holds(t2, leaving);
    double x2 = outletUnsaturated ? leaving : std::min(leaving, air.Outlet());
    result.meanHumidityRatio = unsaturated.Holds((t1 + t2) / 2, pt[7].humidityOut)
                                   ? pt[7].humidityOut
                                   : std::min(pt[7].humidityOut, air.Mean());
    if (x1 > x2)
        x2 = x1 + (x2 - x1) * in.dehumidification;
    result.outletHumidityRatio = x2;
    if (in.pass == 1)
        result.outletRelativeHumidity =
            !outletUnsaturated && leaving >= air.Outlet() ? 1.0 : RelativeHumidity(x2, t2, p);
    return result;
}

}  // namespace coilab
