// Rating of the plate heat exchangers; the model is described in JKV_VMG.h.
#include "JKV_VMG.h"

#include "Psychro.h"

#include <algorithm>
#include <cmath>

namespace jkv {

namespace {

constexpr int kTypePlate = 1;
constexpr int kTypeCompact = 2;
constexpr double kMaxFlowRatio = 1.5;
constexpr double kPrandtl = 0.71;

// The plate pack of one exchanger type and width.
struct Geometry {
    double width = 0;           // m
    double height = 0;          // m, the plates are stacked over it
    double length = 0;          // m, in the direction of flow
    double gap = 0;             // channel gap, m
    double plate = 0;           // plate thickness, m
    double wallResistance = 0;  // m2 K / W
    double area = 0;            // heat-transfer area, m2
    double face = 0;            // face of one stream, m2
    double weight = 0;          // kg

    double HydraulicDiameter() const { return 2 * gap; }
    double Porosity() const { return gap / (gap + plate); }
};

Geometry MakeGeometry(int type, double widthMm)
{
    Geometry g;
    g.width = widthMm / 1000.0;
    double density = 0;
    if (type == kTypePlate) {
        g.height = 0.24;
        g.length = 0.30 + 0.12 * g.width;
        g.gap = 0.0022;
        g.plate = 0.00012;
        g.wallResistance = g.plate / 200.0;  // aluminium
        density = 2700;
    } else {
        g.height = 0.22;
        g.length = 0.28 + 0.12 * g.width;
        g.gap = 0.0020;
        g.plate = 0.00025;
        g.wallResistance = g.plate / 0.17;  // polystyrene
        density = 1050;
    }
    const double plates = std::floor(g.height / (g.gap + g.plate));
    g.area = (plates - 1) * g.width * g.length;
    g.face = g.width * g.height / 2;
    const double plateMass = plates * g.width * g.length * g.plate * density;
    g.weight = 1.15 * plateMass + 4 * g.length * 0.45;  // plates, frame share, corner profiles
    return g;
}

// Air properties at temperature t (degC).
double Conductivity(double t) { return 0.02414 + 7.7e-5 * t; }  // W/(m K)
double Viscosity(double t)  // Pa s, Sutherland
{
    const double T = t + 273.15;
    return 1.716e-5 * std::pow(T / 273.15, 1.5) * (273.15 + 110.4) / (T + 110.4);
}

// One air stream at the exchanger inlet.
struct Stream {
    double q = 0;    // m3/h
    double t = 0;    // degC
    double rh = 0;   // %
    double w = 0;    // kg/kg
    double h = 0;    // kJ/kg
    double dew = 0;  // degC
    double m = 0;    // dry air, kg/s
    double cp = 0;   // kJ/(kg K)
    double C() const { return m * cp; }  // kW/K
};

Stream MakeStream(double q, double t, double rh, double p)
{
    Stream s;
    s.q = q;
    s.t = t;
    s.rh = rh;
    s.w = HumidityRatioFromRh(t, rh, p);
    s.h = Enthalpy(t, s.w);
    s.dew = DewPoint(s.w, p);
    s.m = q / 3600.0 * DryAirDensity(t, s.w, p);
    s.cp = SpecificHeat(s.w);
    return s;
}

// Film coefficient (W/(m2 K)) and pressure drop (Pa) of one side.
struct Side {
    double velocity = 0;  // face velocity, m/s
    double film = 0;
    double pressureDrop = 0;
};

Side RateSide(const Geometry& g, const Stream& s, double filmT, double p)
{
    Side side;
    side.velocity = s.q / 3600.0 / g.face;
    const double v = side.velocity / g.Porosity();
    const double rho = DryAirDensity(s.t, s.w, p) * (1 + s.w);
    const double dh = g.HydraulicDiameter();
    const double re = rho * v * dh / Viscosity(filmT);
    const double nu = 0.135 * std::pow(re, 0.7) * std::cbrt(kPrandtl);
    side.film = nu * Conductivity(filmT) / dh;
    const double friction = 4.0 * std::pow(re, -0.4);
    side.pressureDrop = (friction * g.length / dh + 2.5) * rho * v * v / 2;
    return side;
}

double Effectiveness(double ntu, double cr)
{
    if (std::fabs(1 - cr) < 1e-9)
        return ntu / (1 + ntu);
    const double e = std::exp(-ntu * (1 - cr));
    return (1 - e) / (1 - cr * e);
}

// Enthalpy of the condensing stream leaving at t: saturated when t lies
// below its dew point.
double LeavingEnthalpy(const Stream& warm, double t, double p)
{
    return Enthalpy(t, std::min(warm.w, SaturationHumidityRatio(t, p)));
}

// Temperature at which the condensing stream leaves with enthalpy h. Above
// its dew point the stream keeps its water and the temperature follows from
// h directly; below it the air leaves saturated, whose enthalpy rises with
// the temperature.
double LeavingTemperature(const Stream& warm, double h, double p)
{
    const double hi = std::min(warm.t, warm.dew);
    if (h >= LeavingEnthalpy(warm, hi, p))
        return std::min(warm.t, TemperatureFromEnthalpy(h, warm.w));
    return IncreasingRoot([&](double t) { return LeavingEnthalpy(warm, t, p) - h; }, -100.0, hi);
}

// Power (kW) the warm stream gives off when it may condense.
double WetPower(const Stream& warm, const Stream& cold, double ua, double p)
{
    const double dt = warm.t - cold.t;
    const double cc = cold.C();
    auto residual = [&](double q) {
        const double hOut = warm.h - q / warm.m;
        const double tOut = LeavingTemperature(warm, hOut, p);
        const double cw = warm.t - tOut > 1e-9 ? warm.m * (warm.h - hOut) / (warm.t - tOut) : warm.C();
        const double cmin = std::min(cw, cc), cmax = std::max(cw, cc);
        return q - Effectiveness(ua / cmin, cmin / cmax) * cmin * dt;
    };
    const double hi = std::min(cc * dt, warm.m * (warm.h - LeavingEnthalpy(warm, cold.t, p)));
    return IncreasingRoot(residual, 0.0, hi, 1e-13);
}

bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }  // false for NaN

int Check(const double* in, int ratedType)
{
    if (!(in[1] > 0) || !(in[4] > 0) || std::isinf(in[1]) || std::isinf(in[4]))
        return JKV_REASON_FLOW;
    if (!Within(in[3], 0, 100) || !Within(in[6], 0, 100))
        return JKV_REASON_HUMIDITY;
    if (in[7] != ratedType)
        return JKV_REASON_TYPE;
    if (!Within(in[0], 300, 1200) || !Within(in[2], -60, 100) || !Within(in[5], -60, 100) ||
        !Within(in[8], 100, 5000))
        return JKV_REASON_RANGE;
    if (std::max(in[1], in[4]) > kMaxFlowRatio * std::min(in[1], in[4]))
        return JKV_REASON_UNBALANCED;
    return JKV_REASON_NONE;
}

void Rate(const double* in, double* out)
{
    const double pMbar = in[0];
    const double p = pMbar * 100.0;
    const Stream sup = MakeStream(in[1], in[2], in[3], p);
    const Stream exh = MakeStream(in[4], in[5], in[6], p);
    const Geometry g = MakeGeometry(static_cast<int>(in[7]), in[8]);

    const double filmT = 0.5 * (sup.t + exh.t);
    const Side sSide = RateSide(g, sup, filmT, p);
    const Side eSide = RateSide(g, exh, filmT, p);
    const double u = 1.0 / (1.0 / sSide.film + g.wallResistance + 1.0 / eSide.film);
    const double ua = u * g.area / 1000.0;  // kW/K

    // The dry exchanger.
    const double cmin = std::min(sup.C(), exh.C()), cmax = std::max(sup.C(), exh.C());
    const double eps = Effectiveness(ua / cmin, cmin / cmax);
    const double dt = exh.t - sup.t;  // positive in winter
    const double qDry = eps * cmin * dt;  // to the supply air
    const double etaSupDry = 100.0 * eps * cmin / sup.C();
    const double etaExhDry = 100.0 * eps * cmin / exh.C();

    // The warm stream may condense; the cold one only warms.
    const bool winter = dt >= 0;
    const Stream& warm = winter ? exh : sup;
    const Stream& cold = winter ? sup : exh;
    const double warmOutDry = warm.t - std::fabs(qDry) / warm.C();
    const double q = warmOutDry < warm.dew ? WetPower(warm, cold, ua, p) : std::fabs(qDry);
    const double hWarmOut = warm.h - q / warm.m;
    const double tWarmOut = warmOutDry < warm.dew ? LeavingTemperature(warm, hWarmOut, p) : warmOutDry;
    const double wWarmOut = std::min(warm.w, SaturationHumidityRatio(tWarmOut, p));
    const double tColdOut = cold.t + q / cold.C();

    const double tSupOut = winter ? tColdOut : tWarmOut;
    const double wSupOut = winter ? sup.w : wWarmOut;
    const double tExhOut = winter ? tWarmOut : tColdOut;
    const double wExhOut = winter ? wWarmOut : exh.w;
    const double hSupOut = Enthalpy(tSupOut, wSupOut);
    const double hExhOut = Enthalpy(tExhOut, wExhOut);
    const bool condensing = wWarmOut < warm.w;

    std::fill(out, out + JKV_OUTPUT_COUNT, 0.0);
    out[0] = !condensing ? JKV_STATUS_DRY : tWarmOut < 0 ? JKV_STATUS_FROST_RISK : JKV_STATUS_CONDENSING;
    out[1] = pMbar;
    out[2] = sup.q;
    out[3] = sup.t;
    out[4] = sup.rh;
    out[5] = exh.q;
    out[6] = exh.t;
    out[7] = exh.rh;
    out[8] = sup.h;
    out[9] = g.length * 1000.0;
    out[10] = g.area;
    out[11] = sup.w * 1000.0;
    out[12] = sup.dew;
    out[13] = tSupOut;
    out[14] = RelativeHumidity(tSupOut, wSupOut, p);
    out[15] = wSupOut * 1000.0;
    out[16] = etaSupDry;
    out[17] = std::fabs(dt) > 1e-9 ? 100.0 * (tSupOut - sup.t) / dt : etaSupDry;
    out[18] = qDry;
    out[19] = sup.m * (hSupOut - sup.h);
    out[20] = hSupOut;
    out[21] = sSide.velocity;
    out[22] = sSide.pressureDrop;
    out[23] = exh.h;
    out[24] = exh.w * 1000.0;
    out[25] = exh.dew;
    out[26] = tExhOut;
    out[27] = RelativeHumidity(tExhOut, wExhOut, p);
    out[28] = wExhOut * 1000.0;
    out[29] = etaExhDry;
    out[30] = std::fabs(dt) > 1e-9 ? 100.0 * (exh.t - tExhOut) / dt : etaExhDry;
    out[31] = warm.m * (warm.w - wWarmOut) * 3600.0;
    out[32] = exh.m * (exh.h - hExhOut);
    out[33] = hExhOut;
    out[34] = eSide.velocity;
    out[35] = eSide.pressureDrop;
    out[36] = g.weight;
}

void Calculate(int ratedType, int32_t* status, int32_t* reason, const double* in, double* out)
{
    const int why = in ? Check(in, ratedType) : JKV_REASON_RANGE;
    if (why == JKV_REASON_NONE) {
        Rate(in, out);
    } else if (out) {
        std::fill(out, out + JKV_OUTPUT_COUNT, 0.0);
        out[0] = JKV_STATUS_NO_RESULT;
    }
    if (status)
        *status = why == JKV_REASON_NONE ? static_cast<int32_t>(out[0]) : JKV_STATUS_NO_RESULT;
    if (reason)
        *reason = why;
}

}  // namespace

}  // namespace jkv

extern "C" {

void JKV_CALCULATION(int32_t*, int32_t*, const double* input, int32_t* status, int32_t* reason, double* output)
{
    if (output)
        jkv::Calculate(jkv::kTypePlate, status, reason, input, output);
}

void JKV_K_CALCULATION(int32_t*, int32_t*, const double* input, int32_t* status, int32_t* reason, double* output)
{
    if (output)
        jkv::Calculate(jkv::kTypeCompact, status, reason, input, output);
}

}  // extern "C"
