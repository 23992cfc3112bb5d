#include "fanunits/Selection.h"

#include "fanunits/Curves.h"
#include "framework/numbers/Numbers.h"

#include <algorithm>
#include <cmath>

namespace fanunits {

namespace {

// Texts the rating wrote itself, or columns of the data set, read back as
// numbers; an empty text is 0.
// The texts every record holds many times over, built once.
const QString kZero = QStringLiteral("0");
const QString kOne = QStringLiteral("1");
const QString kNoDeviation = QStringLiteral("999999");

double Num(const QString& text)
{
    return num::StrToFloatDef(text, 0);
}

QString Fx(double value, int precision, int decimals)
{
    return num::Fixed(value, precision, decimals);
}

QString Whole(double value)
{
    return num::IntToStr(num::Trunc(value));
}

// The duty texts as the records keep them: a typed "0" is rated as 1.
struct Duty {
    QString flow, pressure;
};

Duty ReadDuty(const DutyPoint& duty)
{
    const double q = num::StrToFloat(duty.flow);
    const double p = num::StrToFloat(duty.pressure);
    return {q == 0 ? kOne : duty.flow, p == 0 ? kOne : duty.pressure};
}

// Pressure drop of the casing at the duty flow, a·Q^b. The flow is the
// rated one (never 0), so the power law is always defined.
QString CasingDrop(const SeriesRow& row, Casing casing, double flow)
{
    const int c = static_cast<int>(casing);
    if (row.pdcA[c].isEmpty() || row.pdcB[c].isEmpty())
        return kZero;
    const double a = Num(row.pdcA[c]);
    const double b = Num(row.pdcB[c]);
    if (a == 0 || b == 0 || flow <= 0)
        return kZero;
    return Fx(a * std::exp(b * std::log(flow)), 5, 0);
}

template <class Record>
void FillUnit(Record& r, const SeriesRow& s, const FanRow* fan, const RatingRules& rules)
{
    r.kvadra = s.libelle;
    r.taille = SizeCode(s.libelle, rules);
    r.codeid = s.codeid;
    r.pv = s.pv;
    r.poids = s.poids;
    r.delaimin = s.delaimin;
    r.JXFid = s.jxf;
    if (!fan)
        return;
    r.id = fan->codeid;
    r.nom = fan->libelle;
    r.test = fan->test;
    r.donnees.table = fan->fitted.texts;
    r.sect_h = fan->sect_h;
    r.sect_l = fan->sect_l;
    r.ad = fan->typead;
    r.blades = fan->blades;
    r.KMQ = fan->kmq;
}

struct ChartRange {
    double xmax = 0;
    double ymax = 0;
};

// The chart's range: 2 % above the largest flow and pressure of the curve.
// Each value is compared with the already enlarged maximum.
ChartRange RangeOf(const PlotArray50& curve)
{
    ChartRange range;
    for (const PlotPoint& p : curve) {
        if (p.x > range.xmax)
            range.xmax = 1.02 * p.x;
        if (p.y > range.ymax)
            range.ymax = 1.02 * p.y;
    }
    return range;
}

// The system curve p = pTot·(q/qA)² through the duty point, from near zero
// flow to where it leaves the chart, resampled to 50 points.
bool BuildSystemCurve(CurvePair& sys, double qA, double pTot, const ChartRange& range, SystemCurveStop stop)
{
    int nX = 8;
    const double stepX = AxisStep(nX, range.xmax);
    int nY = 8;
    const double stepY = AxisStep(nY, range.ymax);
    const double sx = 150.0 / (nX * stepX);
    const double sy = 200.0 / (nY * stepY);
    const double k = 0.5 * std::sqrt(range.ymax / pTot);
    int count = 0;
    for (int m = 4; m <= 200 && count < kCurvePoints; m += 4) {
        const double q = qA / 100.0 * m * k;
        const double p = pTot * (q / qA) * (q / qA);
        sys.in[count++] = {q, p};
        const bool leaves = stop == SystemCurveStop::PlotFrame
            ? 225 - num::Round(p * sy) <= 25 || num::Round(q * sx) + 25 >= 169
            : q >= range.xmax || p >= range.ymax;
        if (leaves)
            break;
    }
    return FitRawPoints(sys, count);
}

// Rates the duty point against the curves up to point C: chart range,
// system curve and crossing. False when the unit has no working point.
template <class Record>
bool RateToCrossing(Record& r, double qA, double pTot, bool lowerBound, const RatingRules& rules)
{
    const ChartRange range = RangeOf(r.splineM3HPA.out);
    if (qA > range.xmax || pTot > range.ymax)
        return false;
    if (lowerBound && !(qA > r.splineM3HPA.out[0].x))
        return false;
    if (!BuildSystemCurve(r.courbesyst, qA, pTot, range, rules.systemStop))
        return false;
    const std::optional<float> x = FindCrossing(r.courbesyst.out, r.splineM3HPA.out);
    if (!x)
        return false;
    r.m3h_C = Fx(*x, 4, 0);
    r.pa_C = Fx(Interp(r.splineM3HPA.out, *x), 4, 0);
    return true;
}

// The duty point of a record: its texts, and the flow and total pressure
// the rating works with (read back from the texts).
template <class Record>
std::pair<double, double> SetDuty(Record& r, const Duty& duty)
{
    r.m3h_A = duty.flow;
    r.pa_A = duty.pressure;
    r.pa_tot = Fx(Num(r.pa_A) + Num(r.pdc_int), 6, 0);
    return {Num(r.m3h_A), Num(r.pa_tot)};
}

// Points B and the speeds, the same for both kinds of fan.
template <class Record>
void RateB(Record& r, double pTot, bool& valid)
{
    r.m3h_B = r.m3h_A;
    if (valid) {
        const double pB = Interp(r.splineM3HPA.out, Num(r.m3h_A));
        r.padispo = Fx(pB - pTot, 5, 0);
        r.pa_B = Fx(pB, 5, 0);
    } else {
        r.padispo = kZero;
        r.pa_B = kZero;
    }
}

template <class Record>
void RateSpeeds(Record& r, bool& valid)
{
    const double qA = Num(r.m3h_A), qB = Num(r.m3h_B), qC = Num(r.m3h_C);
    if (valid && qC != 0) {
        const double nC = Interp(r.splineM3HRPM.out, qC);
        r.rpmC = Whole(nC);
        r.rpmA = Whole(qA / qC * nC);
    } else {
        valid = false;
        r.rpmC = r.rpmA = kZero;
    }
    if (valid && qB != 0) {
        r.rpmB = Whole(Interp(r.splineM3HRPM.out, qB));
    } else {
        valid = false;
        r.rpmB = kZero;
    }
}

// The leading usable points of a ten-point table.
int TablePoints(const std::array<QString, 10>& xs, const std::array<QString, 10>& ys, PlotArray50& points)
{
    int n = 0;
    for (; n < 10; ++n) {
        const auto x = xs[n].isEmpty() ? std::nullopt : num::TryStrToFloat(xs[n]);
        const auto y = ys[n].isEmpty() ? std::nullopt : num::TryStrToFloat(ys[n]);
        if (!x || !y)
            break;
        points[n] = {*x, *y};
    }
    return n;
}

void ClearEc(TECM_fans& r)
{
    for (QString* f : {&r.m3h_A, &r.pa_A, &r.m3h_B, &r.pa_B, &r.m3h_C, &r.pa_C, &r.watt_A, &r.watt_B,
                       &r.watt_C, &r.cosphi, &r.amp, &r.rpmA, &r.rpmB, &r.rpmC, &r.NstatMot_A, &r.NstatMot_B,
                       &r.NstatFan, &r.NTotFan})
        *f = kZero;
}

void ClearAc(VAZ_fans& r)
{
    for (QString* f : {&r.m3h_A, &r.pa_A, &r.m3h_B, &r.pa_B, &r.m3h_C, &r.pa_C, &r.watt_B, &r.cosphi, &r.amp_B,
                       &r.rpmA, &r.rpmB, &r.rpmC, &r.tension, &r.frequence, &r.poles, &r.NstatFan, &r.NTotFan})
        *f = kZero;
    r.tri = false;
    r.ecart = kNoDeviation;
}

// Access classes: "X" is never offered; "A" sees class A only, "B" classes
// A and B, any other setting A, B and C.
bool HiddenClass(const QString& kmq, const QString& acces)
{
    if (kmq == "X")
        return true;
    if (acces == "A" && (kmq == "B" || kmq == "C"))
        return true;
    return acces == "B" && kmq == "C";
}

bool OutsideFlowRange(const TECM_fans& r)
{
    const double q = Num(r.m3h_A);
    const auto lo = num::TryStrToFloat(r.plagemin);
    const auto hi = num::TryStrToFloat(r.plagemax);
    return (lo && *lo > q) || (hi && *hi < q);
}

template <class Record, class Key>
void RankStable(std::vector<Record>& list, Key key)
{
    // Sort the keys with their positions, then put the records in that
    // order in place, following each cycle of the permutation: every record
    // is moved once and no second list is allocated.
    std::vector<std::pair<double, std::size_t>> keys(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        keys[i] = {key(list[i]), i};
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<bool> placed(list.size(), false);
    for (std::size_t start = 0; start < list.size(); ++start) {
        if (placed[start] || keys[start].second == start) {
            placed[start] = true;
            continue;
        }
        Record held = std::move(list[start]);
        std::size_t to = start;
        for (std::size_t from = keys[to].second; from != start; from = keys[to].second) {
            list[to] = std::move(list[from]);
            placed[to] = true;
            to = from;
        }
        list[to] = std::move(held);
        placed[to] = true;
    }
}

template <class Record>
std::vector<const FanRow*> BuildList(std::vector<Record>& list, const FanData& data, const QString& type,
                                     Casing casing, const Duty& duty, const RatingRules& rules)
{
    std::vector<const FanRow*> fans;
    list.reserve(data.series.size());
    for (const SeriesRow& s : data.series) {
        if (s.type != type)
            continue;
        const auto it = data.fans.find(s.ventilo);
        const FanRow* fan = it == data.fans.end() ? nullptr : &it->second;
        Record& r = list.emplace_back();
        FillUnit(r, s, fan, rules);
        r.pdc_int = CasingDrop(s, casing, Num(duty.flow));
        fans.push_back(fan);
    }
    return fans;
}

}  // namespace

RatingRules RatingRules::Kvadra()
{
    RatingRules r;
    r.sizeWords = {{"Kvadra 4", "4"}, {"Kvadra 6", "6"}, {"Kvadra 7", "7"},
                   {"Kvadra 9", "9"}, {"Kvadra 10", "10"}, {"Kvadra 11", "11"}};
    return r;
}

RatingRules RatingRules::Femo()
{
    RatingRules r;
    r.sizeWords = {{"Femo 400", "7"}, {"Femo 500", "9"}, {"Femo 600", "10"}, {"Femo 710", "11"}};
    return r;
}

Casing CasingFromText(const QString& config)
{
    if (config == "DUO")
        return Casing::Duo;
    if (config == "QUATTRO")
        return Casing::Quattro;
    return Casing::Mono;
}

QString SizeCode(const QString& unitName, const RatingRules& rules)
{
    QString size;
    for (const auto& [word, code] : rules.sizeWords)
        if (unitName.contains(word))
            size = code;
    return size;
}

std::optional<double> OutletDynamicPressure(double flow, const QString& sectH, const QString& sectL,
                                            const QString& fanName, const RatingRules& rules)
{
    const auto h = num::TryStrToFloat(sectH);
    const auto l = num::TryStrToFloat(sectL);
    if (!h || !l)
        return std::nullopt;
    double area = *h / 1000.0 * *l / 1000.0;
    for (const auto& [prefix, factor] : rules.outletFactors)
        if (fanName.left(2) == prefix) {
            area *= factor;
            break;
        }
    if (!(area > 0))
        return std::nullopt;
    const double v = flow / (3600.0 * area);
    return (v / 4.04) * (v / 4.04) * 9.81;
}

double SupplyCurrent(double watt, double cosphiPercent, const QString& supply)
{
    if (supply == "230 V")
        return watt / (cosphiPercent * 230 * 0.01);
    return watt / (std::sqrt(3.0) * cosphiPercent * 400 * 0.01);
}

double CosPhiAt(std::span<PlotPoint> points, double watt)
{
    if (points.empty())
        return 0;
    if (watt <= points.front().x)
        return points.front().y;
    if (watt >= points.back().x)
        return points.back().y;
    return Interp(points, watt);
}

void PrepareFanData(FanData& data)
{
    for (auto& [code, fan] : data.fans) {
        FanRow::Fitted& f = fan.fitted;
        f.paOk = FitFanCurve(fan.donnees, kPressureRow, f.pa);
        f.rpmOk = FitFanCurve(fan.donnees, kSpeedRow, f.rpm);
        f.wOk = FitFanCurve(fan.donnees, kPowerRow, f.w);
        f.aOk = FitFanCurve(fan.donnees, kCurrentRow, f.a);
        f.texts = std::make_shared<const TFandata>(fan.donnees);
    }
    data.motorCurves.clear();
    for (const auto& [motor, row] : data.motors) {
        CurvePair curve;
        if (FitRawPoints(curve, TablePoints(row.rpm, row.n, curve.in)))
            data.motorCurves.emplace(motor, curve);
    }
    data.cosphiPoints.fill(PlotPoint{});
    data.cosphiCount = data.cosphi ? TablePoints(data.cosphi->wabs, data.cosphi->cosphi, data.cosphiPoints) : 0;
    data.prepared = true;
}

namespace {
// The data as the ratings need it: prepared, if need be in a copy.
const FanData& Ready(const FanData& data, std::optional<FanData>& copy)
{
    if (data.prepared)
        return data;
    copy = data;
    PrepareFanData(*copy);
    return *copy;
}
}  // namespace

namespace {
// One rating run: the prepared data, the list with one record per unit of
// the casing type (identity filled in), the duty texts and each record's fan.
template <class List>
struct Rating {
    template <class Request>
    Rating(const FanData& input, const Request& request, const RatingRules& rules)
        : data(Ready(input, copy)), duty(ReadDuty(request.duty))
    {
        fans = BuildList(list, data, request.typeVentilo, request.casing, duty, rules);
    }
    std::optional<FanData> copy;
    const FanData& data;
    List list;
    Duty duty;
    std::vector<const FanRow*> fans;
};
}  // namespace

void RankByEfficiency(ECM_fans& list)
{
    RankStable(list, [](const TECM_fans& r) { return -Num(r.NTotFan); });
}

void RankByDeviation(AC_fans& list)
{
    RankStable(list, [](const VAZ_fans& r) { return Num(r.ecart); });
}

ECM_fans SelectEC(const FanData& input, const EcRequest& request, const RatingRules& rules)
{
    Rating<ECM_fans> run(input, request, rules);
    const FanData& data = run.data;
    ECM_fans& list = run.list;
    const Duty& duty = run.duty;
    const std::vector<const FanRow*>& fans = run.fans;


    for (std::size_t i = 0; i < list.size(); ++i) {
        TECM_fans& r = list[i];
        const FanRow* fan = fans[i];
        bool valid = fan != nullptr;
        if (fan) {
            r.moteur = fan->moteur;
            r.plagemin = fan->plagemin;
            r.plagemax = fan->plagemax;
            r.graphmin = fan->graphmin;
            r.graphmax = fan->graphmax;
            r.calib_prot = fan->calib_prot;
            r.TensionAlim = fan->tension;
        }
        const auto [qA, pTot] = SetDuty(r, duty);

        const std::optional<double> dyn = OutletDynamicPressure(qA, r.sect_h, r.sect_l, r.nom, rules);
        r.padyn = dyn ? Fx(*dyn, 5, 0) : kZero;
        valid = valid && dyn;

        if (fan) {
            r.splineM3HPA = fan->fitted.pa;
            r.splineM3HRPM = fan->fitted.rpm;
            r.splineM3HW = fan->fitted.w;
        }
        valid = valid && fan->fitted.paOk && fan->fitted.rpmOk && fan->fitted.wOk;
        valid = valid && RateToCrossing(r, qA, pTot, true, rules);

        RateB(r, pTot, valid);
        RateSpeeds(r, valid);
        const double qB = Num(r.m3h_B), qC = Num(r.m3h_C);
        r.watt_C = valid && qC != 0 ? Fx(Interp(r.splineM3HW.out, qC), 5, 0) : kZero;
        valid = valid && qC != 0;
        r.watt_B = valid && qB != 0 ? Fx(Interp(r.splineM3HW.out, qB), 5, 0) : kZero;
        valid = valid && qB != 0;

        // Motor efficiency against speed, and the power at A by the fan laws
        // corrected by the motor efficiency at both speeds.
        // The motor curve and the power-factor points are working copies of
        // this candidate: reading them may move a point by 0.001.
        PlotArray50 motor{};
        if (valid) {
            const auto m = data.motorCurves.find(r.moteur);
            valid = m != data.motorCurves.end();
            if (valid)
                motor = m->second.out;
        }
        double etaC = 0;
        if (valid && Num(r.rpmC) != 0) {
            etaC = Interp(motor, Num(r.rpmC));
            r.NstatMot_C = Fx(etaC, 6, 1);
        } else {
            valid = false;
            r.NstatMot_C = kZero;
        }
        if (valid) {
            const double etaA = Interp(motor, Num(r.rpmA));
            if (etaA != 0) {
                r.NstatMot_A = Fx(etaA, 6, 1);
                const double ratio = Num(r.rpmA) / Num(r.rpmC);
                r.watt_A = Fx(Num(r.watt_C) * ratio * ratio * ratio * etaC / etaA, 5, 0);
                if (r.watt_A == "0")
                    r.watt_A = kOne;
            } else {
                valid = false;
                r.NstatMot_A = r.watt_A = kZero;
            }
        }
        if (valid && Num(r.rpmB) != 0) {
            r.NstatMot_B = Fx(Interp(motor, Num(r.rpmB)), 6, 1);
        } else {
            valid = false;
            r.NstatMot_B = kZero;
        }

        // Electrical values at the displayed point: A when the fan reaches
        // the duty point, B when it does not. A power or power factor of 0
        // leaves the candidate unrated rather than dividing by it.
        if (valid) {
            const bool atA = Num(r.padispo) >= 0;
            const double watt = Num(atA ? r.watt_A : r.watt_B);
            const double p = atA ? pTot : Num(r.pa_B);
            const double q = Num(atA ? r.m3h_A : r.m3h_B);
            std::array<PlotPoint, 10> cosphiPoints{};
            std::copy_n(data.cosphiPoints.begin(), data.cosphiCount, cosphiPoints.begin());
            const double c = CosPhiAt(std::span(cosphiPoints.data(), data.cosphiCount), watt);
            if (watt == 0 || c == 0) {
                valid = false;
            } else {
                r.cosphi = Fx(c, 6, 2);
                r.amp = Fx(SupplyCurrent(watt, c, r.TensionAlim), 6, 2);
                r.NstatFan = Fx(p * q * 100 / (watt * 3600), 6, 1);
                r.NTotFan = Fx((p + Num(r.padyn)) * q * 100 / (watt * 3600), 6, 1);
            }
        }
        if (!valid)
            ClearEc(r);
    }

    for (TECM_fans& r : list)
        if (HiddenClass(r.KMQ, request.accesKMQ) || OutsideFlowRange(r))
            ClearEc(r);

    RankByEfficiency(list);
    return std::move(list);
}

AC_fans SelectAC(const FanData& input, const AcRequest& request, const RatingRules& rules)
{
    Rating<AC_fans> run(input, request, rules);
    AC_fans& list = run.list;
    const Duty& duty = run.duty;
    const std::vector<const FanRow*>& fans = run.fans;

    for (std::size_t i = 0; i < list.size(); ++i) {
        VAZ_fans& r = list[i];
        const FanRow* fan = fans[i];
        bool valid = fan != nullptr;
        if (fan) {
            r.poles = fan->poles;
            r.tri = fan->tri;
            r.tension = fan->tension.left(3);
            r.frequence = fan->frequence;
            r.speed = fan->speed;
            r.capa = fan->condens;
            r.pamin = fan->pamin;
            r.pamax = fan->pamax;
            r.tmin = fan->tmin;
            r.tmax = fan->tmax;
        }
        const auto [qA, pTot] = SetDuty(r, duty);

        if (fan) {
            r.splineM3HPA = fan->fitted.pa;
            r.splineM3HRPM = fan->fitted.rpm;
            r.splineM3HW = fan->fitted.w;
            r.splineM3HA = fan->fitted.a;
        }
        valid = valid && fan->fitted.paOk && fan->fitted.rpmOk && fan->fitted.wOk && fan->fitted.aOk;
        valid = valid && RateToCrossing(r, qA, pTot, false, rules);

        RateB(r, pTot, valid);
        const std::optional<double> dyn =
            valid ? OutletDynamicPressure(qA, r.sect_h, r.sect_l, r.nom, rules) : std::nullopt;
        r.padyn = dyn ? Fx(*dyn, 5, 0) : kZero;
        valid = valid && dyn;
        RateSpeeds(r, valid);

        const double qB = Num(r.m3h_B);
        if (valid && qB != 0) {
            r.watt_B = Fx(Interp(r.splineM3HW.out, qB), 5, 0);
            r.amp_B = Fx(Interp(r.splineM3HA.out, qB), 5, 2);
        } else {
            valid = false;
            r.watt_B = r.amp_B = kZero;
        }
        const double watt = Num(r.watt_B);
        if (valid && watt != 0) {
            const double pB = Num(r.pa_B);
            r.NstatFan = Fx(pB * qB * 100 / (watt * 3600), 6, 1);
            r.NTotFan = Fx((pB + Num(r.padyn)) * qB * 100 / (watt * 3600), 6, 1);
        } else {
            valid = false;
            r.NstatFan = r.NTotFan = kZero;
        }
        if (valid) {
            const double dq = Num(r.m3h_C) - qA;
            const double dp = Num(r.pa_C) - pTot;
            r.ecart = Fx(std::sqrt(dq * dq + dp * dp), 6, 1);
        } else {
            ClearAc(r);
        }
    }

    static const QString kPoles[] = {"", "6", "4", "2"};
    for (VAZ_fans& r : list) {
        bool hide = request.poles != PoleFilter::All && r.poles != kPoles[static_cast<int>(request.poles)];
        switch (request.supply) {
        case SupplyFilter::All: break;
        case SupplyFilter::SinglePhase: hide = hide || r.tri; break;
        case SupplyFilter::ThreePhase230: hide = hide || !(r.tri && r.tension == "230"); break;
        case SupplyFilter::ThreePhase400: hide = hide || !(r.tri && r.tension == "400"); break;
        }
        if (hide || HiddenClass(r.KMQ, request.accesKMQ))
            ClearAc(r);
    }

    RankByDeviation(list);
    return std::move(list);
}

}  // namespace fanunits
