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

// Saturation humidity ratios at the air temperatures of the points, at the
// mean and at the outlet: they depend on the air inlet and outlet
// temperatures and the pressure only, so the second pass of an evaluation
// (and any repeat) takes them from the first. One set per thread.
struct AirSaturation {
    bool set = false;
    double t1 = 0, t2 = 0, p = 0;
    std::array<double, kPoints> points{};
    double mean = 0;
    double outlet = 0;
};

const AirSaturation& AirSaturationOf(double t1, double t2, double p, const std::array<WetCoilPoint, kPoints>& pt)
{
    thread_local AirSaturation s;
    // Compared bit for bit: a NaN never matches and is computed afresh.
    if (!(s.set && s.t1 == t1 && s.t2 == t2 && s.p == p)) {
        s.set = true;
        s.t1 = t1;
        s.t2 = t2;
        s.p = p;
        for (int k = 1; k < kPoints; ++k)
            s.points[k] = SaturationHumidityRatio(pt[k].airTemperature, p);
        s.mean = SaturationHumidityRatio((t1 + t2) / 2, p);
        s.outlet = SaturationHumidityRatio(t2, p);
    }
    return s;
}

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
    const AirSaturation& air = AirSaturationOf(t1, t2, p, pt);
    double x = in.inletHumidityRatio;
    for (int k = 0; k < kLast; ++k) {
        WetCoilPoint& point = pt[k];
        point.humidityIn = x;
        const double surfaceSaturation = SaturationHumidityRatio(point.surfaceTemperature, p);
        double out = x;
        if (surfaceSaturation < x)
            out = x - (x - surfaceSaturation) * (point.airTemperature - pt[k + 1].airTemperature)
                          / (point.airTemperature - point.surfaceTemperature);
        out = std::min(out, air.points[k + 1]);
        point.humidityOut = out;
        x = out;
    }
    pt[kLast].humidityIn = x;
    pt[kLast].humidityOut = x;

    for (const WetCoilPoint& point : pt) {
        if (point.surfaceTemperature < 0)
            result.frostRatio += point.humidityIn - point.humidityOut;
    }

    const double outletSaturation = air.outlet;
    const double x1 = in.inletHumidityRatio;
    double x2 = std::min(pt[kLast].humidityOut, outletSaturation);
    result.meanHumidityRatio = std::min(pt[7].humidityOut, air.mean);
    if (x1 > x2)
        x2 = x1 + (x2 - x1) * in.dehumidification;
    result.outletHumidityRatio = x2;
    if (in.pass == 1)
        result.outletRelativeHumidity =
            pt[kLast].humidityOut >= outletSaturation ? 1.0 : RelativeHumidity(x2, t2, p);
    return result;
}

}  // namespace coilab
