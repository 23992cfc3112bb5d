/*
 * Loads a fan's tabulated curves and motor data and rates the fan at a duty point. RemplirDatas
 * runs the chain: LoadFanSource, then RateFan, then FillWorkingFan. The rating works with three
 * points: A is the wanted flow and pressure, B lies on the fan curve at the wanted flow, and C is
 * where the system curve through A crosses the fan curve. Results go into the texts of TZOV_fans,
 * and later steps read those rounded texts back, so the steps depend on their order.
 */
#include "series/plafo/calc/FanRating.h"

#include "framework/numbers/Numbers.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace plafo {

namespace {

// Chart the rating scales its system curve to: 200 × 250 pixels with margins
// of 35 and 25, so the system curve ends where it would leave the chart.
constexpr float kChartPlotWidth = 130.0f;
// Equals kChartBottom − kChartTop, so a pressure at the end of the axis lands exactly on
// kChartTop, where the system curve stops.
constexpr float kChartPlotHeight = 200.0f;
constexpr int kChartTop = 25;
constexpr int kChartBottom = 225;
constexpr int kChartLeft = 35;
constexpr int kChartRight = 169;

QString fixed(double value, int precision, int decimals) { return num::Fixed(value, precision, decimals); }

// A text of the record or the tables read as a number; a bad text reads 0
// and is reported once.
class Reader {
public:
    explicit Reader(CalcIssues& issues) : issues_(issues) {}
    // Reading on with 0 lets one pass report several bad texts. RateFan decides separately whether
    // an issue ends the rating.
    float operator()(const QString& text, const QString& what)
    {
        const std::optional<double> v = num::TryStrToFloat(text);
        if (!v) {
            issues_ << CalcIssue{CalcIssue::Kind::BadNumber, what + " = '" + text + "'"};
            return 0;
        }
        return num::AsSingle(*v);
    }

private:
    CalcIssues& issues_;
};

// Leading points (x, y) whose two texts are both present, as doubles.
// Returns the count, or -1 when a text is not a number.
template <std::size_t N>
int leadingPoints(const std::array<QString, N>& xs, const std::array<QString, N>& ys, std::span<PlotPoint> out)
{
    // The first pair with a blank text ends the curve, even if later pairs are filled. A bad
    // number gives −1 rather than a shorter curve, so that resample can report it as BadNumber and
    // not as IncompleteCurve.
    int n = 0;
    for (std::size_t k = 0; k < N && k < out.size(); ++k) {
        if (xs[k].isEmpty() || ys[k].isEmpty())
            break;
        const std::optional<double> x = num::TryStrToFloat(xs[k]);
        const std::optional<double> y = num::TryStrToFloat(ys[k]);
        if (!x || !y)
            return -1;
        out[k] = {*x, *y};
        ++n;
    }
    return n;
}

// Fits and resamples one curve; a curve without usable points is a data error.
bool resample(PlotArray& in, int n, PlotArray& out, const QString& what, CalcIssues& issues)
{
    if (n < 0) {
        issues << CalcIssue{CalcIssue::Kind::BadNumber, what};
        return false;
    }
    try {
        SplineCurve(in, n, out, kResampled);
        return true;
    } catch (const SplineError&) {
        issues << CalcIssue{CalcIssue::Kind::IncompleteCurve, what};
        return false;
    }
}

// This is a view and not a copy: it shows what is later written to the array and must not outlive
// it.
std::span<const PlotPoint> resampled(const PlotArray& curve) { return {curve.data(), kResampled}; }

}  // namespace

// Interpolates linearly within the segment that contains x. From (0, 400) to (1000, 300), x = 250
// gives 1000 / 250 = 4 and 400 − 100 / 4 = 375. Outside the curve, on its very first point, or
// with fewer than two points, the result is 0, which callers treat as no value. The loop runs to
// the end, so where several segments contain x the last one counts.
double CurveValue(std::span<const PlotPoint> curve, double x)
{
    double value = 0;
    for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
        // A point met exactly is taken 0.001 further on, so the segment that
        // starts there never divides by zero; the segment before it gives its y.
        const double xk = curve[k].x == x ? curve[k].x + 0.001 : curve[k].x;
        const double xk1 = curve[k + 1].x;
        if (xk <= x && x <= xk1)
            value = curve[k].y + (curve[k + 1].y - curve[k].y) / ((xk1 - xk) / (x - xk));
    }
    return value;
}

// Returns the x where two unbounded lines cross, so the caller must check that it lies within both
// segments. The lines through (0, 0), (10, 10) and (0, 20), (10, 10) give (20 − 0) / (1 + 1) = 10.
// A vertical line gives its own x, which avoids dividing by zero in the slope. Parallel lines give
// −99999, which the caller's range check on the flows turns away.
float IntersectionDroites(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    constexpr float kNone = -99999.0f;
    if (x1 == x2 && x3 == x4)
        return kNone;
    if (x1 == x2)
        return x1;
    if (x3 == x4)
        return x3;
    const float a1 = (y2 - y1) / (x2 - x1);
    const float b1 = y1 - a1 * x1;
    const float a2 = (y4 - y3) / (x4 - x3);
    const float b2 = y3 - a2 * x3;
    if (a1 == a2)
        return kNone;
    return (b2 - b1) / (a1 - a2);
}

// The lookup crosses two databases: the model's HR row in the series database names the fan, and
// its MAPPING is the CODEID of the fan's row in the shared one. A failed query and an absent row
// are both reported as MissingRow.
std::optional<FanSource> LoadFanSource(QSqlDatabase shared, QSqlDatabase series, const QString& modele,
                                       CalcIssues& issues)
{
    const auto missing = [&issues](const QString& subject) {
        issues << CalcIssue{CalcIssue::Kind::MissingRow, subject};
        return std::nullopt;
    };
    FanSource s;
    QSqlQuery q(series);
    q.setForwardOnly(true);
    q.prepare("SELECT VENTILO, MAPPING FROM HR WHERE MODELE = :modele");
    q.bindValue(":modele", modele);
    if (!q.exec() || !q.next())
        return missing("HR " + modele);
    s.idventilo = q.value(0).toString();
    if (!LoadFanRow(shared, q.value(1).toString(), s, issues))
        return std::nullopt;
    return s;
}

// Returns false when the fan row or its motor row is missing. In the second case s already holds
// the fan's texts, so a caller must not use it after a failure. idventilo is left as the caller
// set it.
bool LoadFanRow(QSqlDatabase shared, const QString& mapping, FanSource& s, CalcIssues& issues)
{
    const auto missing = [&issues](const QString& subject) {
        issues << CalcIssue{CalcIssue::Kind::MissingRow, subject};
        return false;
    };
    QSqlQuery f(shared);
    f.setForwardOnly(true);
    f.prepare("SELECT * FROM Fan_ecm WHERE CODEID = :codeid");
    f.bindValue(":codeid", mapping);
    if (!f.exec() || !f.next())
        return missing("Fan_ecm " + mapping);
    // Columns by name through one record: asking the query by name builds a
    // record per value.
    const QSqlRecord fanColumns = f.record();
    // A column the table lacks has index −1 and reads as an empty text, so for a curve it ends the
    // points there.
    const auto text = [&f, &fanColumns](const QString& column) { return f.value(fanColumns.indexOf(column)).toString(); };
    s.idmapping = text("CODEID");
    s.nom = text("LIBELLE");
    s.moteur = text("MOTEUR");
    s.test = text("TEST");
    s.sect_h = text("SECT_H");
    s.sect_l = text("SECT_L");
    s.ad = text("TYPEAD");
    s.blades = text("BLADES");
    s.plagemin = text("PLAGEMIN");
    s.plagemax = text("PLAGEMAX");
    s.graphmin = text("GRAPHMIN");
    s.graphmax = text("GRAPHMAX");
    s.calib_prot = text("CALIB_PROT");
    s.TensionAlim = text("TENSION");
    s.motor = text("MOTOR");
    // The order of the prefixes is the first index of donnees, by which RateFan picks flow,
    // pressure, speed and power. The point number is padded to two digits, as in M3H_01.
    static const char* const prefixes[4] = {"M3H_", "PSTAT_", "RPM_", "WATT_"};
    for (int quantity = 0; quantity < 4; ++quantity)
        for (int k = 0; k < kFanPoints; ++k)
            s.donnees.at(quantity, k) = text(QString("%1%2").arg(prefixes[quantity]).arg(k + 1, 2, 10, QChar('0')));

    QSqlQuery m(shared);
    m.setForwardOnly(true);
    m.prepare("SELECT * FROM NstatRPMZOV WHERE MOTEUR = :moteur");
    m.bindValue(":moteur", s.moteur);
    if (!m.exec() || !m.next())
        return missing("NstatRPMZOV " + s.moteur);
    const QSqlRecord motorColumns = m.record();
    for (int k = 0; k < 10; ++k) {
        // These columns are numbered without padding, RPM1 to RPM10, unlike those of the other two
        // tables.
        s.motorRpm[static_cast<size_t>(k)] = m.value(motorColumns.indexOf(QString("RPM%1").arg(k + 1))).toString();
        s.motorN[static_cast<size_t>(k)] = m.value(motorColumns.indexOf(QString("N%1").arg(k + 1))).toString();
    }

    QSqlQuery w(shared);
    w.setForwardOnly(true);
    // This table is optional. Without a row the factor texts stay as they were, empty when called
    // from LoadFanSource, and RateFan then reports NoPowerFactor instead of a current.
    if (w.exec("SELECT * FROM WabsCosPhi ORDER BY rowid LIMIT 1") && w.next()) {
        const QSqlRecord factorColumns = w.record();
        for (int k = 0; k < 10; ++k) {
            const QString nr = QString("%1").arg(k + 1, 2, 10, QChar('0'));
            s.wabs[static_cast<size_t>(k)] = w.value(factorColumns.indexOf("WABS_" + nr)).toString();
            s.cosphi[static_cast<size_t>(k)] = w.value(factorColumns.indexOf("COSPHI_" + nr)).toString();
        }
    }
    return true;
}

// Sets the figures of a rating to "0" so that none remain from an earlier fan. The duty texts
// m3h_A and pa_A are among them, while pa_tot, padyn, pdc_int, the fan's description and the
// curves are kept.
void InvalidateRating(TZOV_fans& fan)
{
    for (QString* field : {&fan.m3h_A, &fan.pa_A, &fan.m3h_B, &fan.pa_B, &fan.m3h_C, &fan.pa_C, &fan.watt_A,
                           &fan.watt_B, &fan.watt_C, &fan.cosphi, &fan.amp, &fan.rpmA, &fan.rpmB, &fan.rpmC,
                           &fan.NstatMot_A, &fan.NstatMot_B, &fan.NstatMot_C, &fan.NstatFan, &fan.NTotFan,
                           &fan.padispo})
        *field = "0";
}

// Rates the fan step by step and returns what the window shows. A result can be rated and still
// carry issues, such as a missing outlet section, so callers need to look at both.
RatingResult RateFan(TZOV_fans& fan, const FanSource& source, const FanDuty& duty, RatingVariant variant)
{
    RatingResult result;
    CalcIssues& issues = result.issues;
    Reader read(issues);
    // Stays true while the rating holds. Once it drops, the remaining steps are skipped and the
    // end of the routine clears the figures.
    bool flag = true;
    // Reports only the first failure, so that its consequences in later steps add no further
    // issues.
    const auto fail = [&](CalcIssue::Kind kind, const QString& subject) {
        if (flag)
            issues << CalcIssue{kind, subject};
        flag = false;
    };

    // 1 to 4: the duty point.
    const float q0 = read(duty.flow, "Label11");
    const QString pdcExt = duty.pdcExt.isEmpty() ? QStringLiteral("0") : duty.pdcExt;
    // Must come before the duty texts are set, because it zeroes m3h_A and pa_A too.
    InvalidateRating(fan);
    fan.idventilo = source.idventilo;
    fan.idmapping = source.idmapping;
    fan.nom = source.nom;
    fan.moteur = source.moteur;
    fan.test = source.test;
    fan.sect_h = source.sect_h;
    fan.sect_l = source.sect_l;
    fan.ad = source.ad;
    fan.blades = source.blades;
    fan.plagemin = source.plagemin;
    fan.plagemax = source.plagemax;
    fan.graphmin = source.graphmin;
    fan.graphmax = source.graphmax;
    fan.calib_prot = source.calib_prot;
    fan.TensionAlim = source.TensionAlim;
    fan.donnees = source.donnees;
    fan.pa_A = pdcExt;
    // A flow of "0" is rated as 1 m³/h because the system curve divides by Q. The typed flow stays
    // in q0 for the specific fan power at the end.
    fan.m3h_A = duty.flow == "0" ? QStringLiteral("1") : duty.flow;
    const float Q = read(fan.m3h_A, "m3h_A");
    fan.pdc_int = duty.pdcInt;
    const float sum = read(fan.pa_A, "MaPDCExt") + read(fan.pdc_int, "Label44");
    // The calculation goes on with the rounded text: 150 + 87.6 Pa becomes 238.
    fan.pa_tot = fixed(sum, 8, 0);
    // At least 1 Pa is kept because Ptot is a divisor later on. A sum of 0.3 is positive but
    // rounds to 0, hence the second test.
    if (sum <= 0 || read(fan.pa_tot, "pa_tot") <= 0)
        fan.pa_tot = "1";
    const float Ptot = read(fan.pa_tot, "pa_tot");
    // A duty text that is no number ends the rating here. Section texts are read after this point,
    // so a bad one only costs the dynamic pressure.
    if (!issues.isEmpty())
        flag = false;

    // 5: dynamic pressure at the fan outlet.
    const float area =
        (read(fan.sect_l, "SECT_L") / 1000.0f) * (read(fan.sect_h, "SECT_H") / 1000.0f) * variant.outletAreaFactor;
    float padyn = 0;
    if (area > 0) {
        const float v = Q / (3600.0f * area);
        // Velocity in m/s becomes Pa. With a 200 × 300 mm outlet, area factor 1 and 2160 m³/h, v =
        // 2160 / (3600 × 0.06) = 10 m/s and padyn = (10 / 4.04)² × 9.81 = 60 Pa.
        padyn = (v / 4.04f) * (v / 4.04f) * 9.81f;
    } else {
        issues << CalcIssue{CalcIssue::Kind::ZeroSection, "Fan_ecm " + fan.idmapping + " SECT_H x SECT_L"};
    }
    fan.padyn = fixed(padyn, 5, 0);

    // 6: the three tabulated curves, resampled.
    const auto& d = fan.donnees.v;
    fan.nPAIn = leadingPoints(d[TFandata::Flow], d[TFandata::Pressure], fan.splineM3HPAIn);
    fan.nRPMIn = leadingPoints(d[TFandata::Flow], d[TFandata::Speed], fan.splineM3HRPMIn);
    fan.nWIn = leadingPoints(d[TFandata::Flow], d[TFandata::Power], fan.splineM3HWIn);
    // Fans in parallel: the flows add up, and so do the powers.
    const auto scale = [&variant](PlotArray& curve, int n, bool y) {
        for (int k = 0; k < n; ++k) {
            curve[static_cast<size_t>(k)].x *= variant.fanCount;
            if (y)
                curve[static_cast<size_t>(k)].y *= variant.fanCount;
        }
    };
    // Scaling comes before the fit so that the resampled curves already describe the whole group.
    // Pressure and speed keep their y: for two fans, a point at 1000 m³/h, 300 Pa and 400 W
    // becomes 2000 m³/h, 300 Pa and 800 W.
    if (variant.fanCount != 1) {
        scale(fan.splineM3HPAIn, fan.nPAIn, false);
        scale(fan.splineM3HRPMIn, fan.nRPMIn, false);
        scale(fan.splineM3HWIn, fan.nWIn, true);
    }
    const QString fanKey = "Fan_ecm " + fan.idmapping;
    // The tests stop at the first curve that cannot be fitted, so only that one is reported.
    // Without all three curves no point can be rated.
    if (!resample(fan.splineM3HPAIn, fan.nPAIn, fan.splineM3HPAOut, fanKey + " PSTAT", issues) ||
        !resample(fan.splineM3HRPMIn, fan.nRPMIn, fan.splineM3HRPMOut, fanKey + " RPM", issues) ||
        !resample(fan.splineM3HWIn, fan.nWIn, fan.splineM3HWOut, fanKey + " WATT", issues)) {
        InvalidateRating(fan);
        return result;
    }
    const auto pressure = resampled(fan.splineM3HPAOut);
    const auto speed = resampled(fan.splineM3HRPMOut);
    const auto power = resampled(fan.splineM3HWOut);

    // 7, 8: the duty point must lie under the fan curve.
    float X = 0, Y = 0;
    for (const PlotPoint& p : pressure) {
        // Each value is compared with the already enlarged limit, so X ends between the largest
        // flow and 2 % above it, and Y likewise for the pressure.
        if (p.x > X)
            X = num::AsSingle(1.02 * p.x);
        if (p.y > Y)
            Y = num::AsSingle(1.02 * p.y);
    }
    // This tests a box around the curve. A duty above the curve but inside the box can still be
    // rated; its padispo is then negative and point B is shown. The flow must exceed the first
    // point strictly, because CurveValue gives 0 there.
    if (!(Q <= X && Ptot <= Y && Q > pressure[0].x))
        fail(CalcIssue::Kind::NotRated, fan.nom);

    // 9, 10: the system curve p = Ptot·(q/Q)² up to where it leaves the chart.
    if (flag) {
        int nx = 8, ny = 8;
        const float sx = num::AsSingle(AxisStep(nx, X));
        const float sy = num::AsSingle(AxisStep(ny, Y));
        const float kx = kChartPlotWidth / (nx * sx);
        const float ky = kChartPlotHeight / (ny * sy);
        // Chosen so that the last step, i = 200, reaches exactly p = Y, the top of the fan curve's
        // range. With Ptot = 100 and Y = 400, c = 1 and the last point is q = 2·Q, p = 4 × 100 =
        // 400.
        const float c = 0.5f * std::sqrt(Y / Ptot);
        fan.nSystIn = 0;
        for (int i = 4; i <= 200; i += 4) {
            const float q = Q / 100.0f * static_cast<float>(i) * c;
            const float p = Ptot * (q / Q) * (q / Q);
            fan.courbesystIn[static_cast<size_t>(fan.nSystIn++)] = {q, p};
            // The point is stored before the test, so the curve includes the first point that
            // reaches the edge of the chart.
            if (kChartBottom - num::Round(p * ky) <= kChartTop || num::Round(q * kx) + kChartLeft >= kChartRight)
                break;
        }
        if (!resample(fan.courbesystIn, fan.nSystIn, fan.courbesystOut, fan.nom + " system curve", issues))
            flag = false;
    }

    // 11: point C, the last system segment that meets the fan curve.
    if (flag) {
        // Emptied so that the check after the loops can tell whether a crossing was found.
        fan.m3h_C.clear();
        fan.pa_C.clear();
        const auto system = resampled(fan.courbesystOut);
        for (int i = 0; i + 1 < kResampled; ++i) {
            const PlotPoint& s1 = system[static_cast<size_t>(i)];
            const PlotPoint& s2 = system[static_cast<size_t>(i + 1)];
            for (int j = 0; j + 1 < kResampled; ++j) {
                const PlotPoint& f1 = pressure[static_cast<size_t>(j)];
                const PlotPoint& f2 = pressure[static_cast<size_t>(j + 1)];
                const float x = IntersectionDroites(num::AsSingle(s1.x), num::AsSingle(s1.y), num::AsSingle(s2.x),
                                                    num::AsSingle(s2.y), num::AsSingle(f1.x), num::AsSingle(f1.y),
                                                    num::AsSingle(f2.x), num::AsSingle(f2.y));
                // Lines are unbounded, so x must lie in both segments. The half-open ranges give a
                // joint between two segments to only one of them.
                if (x >= s1.x && x < s2.x && x >= f1.x && x < f2.x) {
                    fan.m3h_C = fixed(x, 4, 0);
                    fan.pa_C = fixed(CurveValue(pressure, x), 4, 0);
                    // Ends only the inner loop; a crossing in a later system segment overwrites
                    // this one.
                    break;
                }
            }
        }
        // The texts go back to "0" before the failure is reported, since they are read as numbers
        // below and an empty text would add a BadNumber issue.
        if (fan.m3h_C.isEmpty() || fan.pa_C.isEmpty()) {
            fan.m3h_C = fan.pa_C = "0";
            fail(CalcIssue::Kind::NotRated, fan.nom);
        }
    }

    // 12: point B.
    fan.m3h_B = fan.m3h_A;
    float pB = 0;
    if (flag) {
        pB = num::AsSingle(CurveValue(pressure, Q));
        // What the fan has left at the duty flow: 300 Pa on the curve against 238 Pa wanted leaves
        // 62. A negative value means the fan falls short.
        fan.padispo = fixed(pB - Ptot, 5, 0);
        fan.pa_B = fixed(pB, 5, 0);
    }

    // 13, 14: speeds and powers by the fan laws.
    const float mC = read(fan.m3h_C, "m3h_C");
    const float mB = read(fan.m3h_B, "m3h_B");
    // A and C lie on the same system curve, so speed follows flow: with Q = 1500, mC = 2000 and nC
    // = 2500, rpmA is 0.75 × 2500 = 1875. If the crossing's flow rounds to 0, rpmC stays "0" and
    // the rating fails further down.
    if (flag && mC != 0) {
        const float nC = num::AsSingle(CurveValue(speed, mC));
        fan.rpmC = num::IntToStr(num::Trunc(nC));
        fan.rpmA = num::IntToStr(num::Trunc(Q / mC * nC));
        fan.watt_C = fixed(num::AsSingle(CurveValue(power, mC)), 5, 0);
    }
    // Point B is on the fan curve itself, so its speed and power are read directly, without the
    // fan laws.
    if (flag && mB != 0) {
        fan.rpmB = num::IntToStr(num::Trunc(num::AsSingle(CurveValue(speed, mB))));
        fan.watt_B = fixed(num::AsSingle(CurveValue(power, mB)), 5, 0);
    }

    // 15, 16: the motor's efficiency over its speed, and the power at A.
    PlotArray motorIn{}, motorOut{};
    // The view is taken before motorOut is filled and shows the resampled points once resample has
    // run. A variant with the raw motor curve points it at the tabulated points instead.
    std::span<const PlotPoint> motor = resampled(motorOut);
    if (flag) {
        const int n = leadingPoints(source.motorRpm, source.motorN, motorIn);
        const QString motorKey = "NstatRPMZOV " + fan.moteur;
        if (variant.rawMotorCurve && n > 0) {
            motor = {motorIn.data(), static_cast<size_t>(n)};
        } else if (variant.rawMotorCurve) {
            // Reports the same two kinds that resample would, since this branch bypasses it.
            issues << CalcIssue{n < 0 ? CalcIssue::Kind::BadNumber : CalcIssue::Kind::IncompleteCurve, motorKey};
            flag = false;
        } else if (!resample(motorIn, n, motorOut, motorKey, issues)) {
            flag = false;
        }
    }
    const float rC = read(fan.rpmC, "rpmC");
    if (flag && rC == 0)
        fail(CalcIssue::Kind::NotRated, fan.nom);
    if (flag) {
        const float etaC = num::AsSingle(CurveValue(motor, rC));
        fan.NstatMot_C = fixed(etaC, 6, 1);
        const float rA = read(fan.rpmA, "rpmA");
        const float etaA = num::AsSingle(CurveValue(motor, rA));
        // A speed outside the motor table gives an efficiency of 0. Both values are needed for the
        // power at A, and etaA is a divisor.
        if (etaA == 0 || etaC == 0) {
            fan.NstatMot_A = fan.watt_A = "0";
            fail(CalcIssue::Kind::NotRated, fan.nom);
        } else {
            fan.NstatMot_A = fixed(etaA, 6, 1);
            const float ratio = rA / rC;
            // Power goes with the cube of the speed, corrected for the motor's efficiency at each
            // speed. With 800 W at C, a ratio of 0.75 and efficiencies of 60 at C and 50 at A: 800
            // × 0.421875 × 1.2 = 405 W.
            const float wA = read(fan.watt_C, "watt_C") * ratio * ratio * ratio * (etaC / etaA);
            fan.watt_A = fixed(wA, 5, 0);
            if (fan.watt_A == "0")
                fan.watt_A = "1";
            if (variant.lowPowerCorrection) {
                const float w = read(fan.watt_A, "watt_A");
                // The addition shrinks as the power grows: 50 W becomes 50 + 7 − 3 = 54 W, and 100
                // W becomes 101 W. Above 100 W nothing is added.
                if (w <= 100)
                    fan.watt_A = fixed(w + (7 - 0.06f * w), 5, 0);
            }
        }
    }
    const float rB = read(fan.rpmB, "rpmB");
    if (flag && rB != 0)
        fan.NstatMot_B = fixed(num::AsSingle(CurveValue(motor, rB)), 6, 1);

    // 17, 18: power factor, current and efficiencies at the shown point.
    const bool pointB = read(fan.padispo, "padispo") < 0;
    if (flag) {
        const float W = read(pointB ? fan.watt_B : fan.watt_A, "watt");
        const float q = pointB ? read(fan.m3h_B, "m3h_B") : Q;
        const float p = pointB ? read(fan.pa_B, "pa_B") : Ptot;
        float cosphi = 100;
        if (variant.unitPowerFactor) {
            fan.cosphi = "100";
        } else {
            PlotArray factors{};
            // A bad number in the table counts as no points. The lookup then gives 0 and ends in
            // NoPowerFactor below.
            const int n = std::max(0, leadingPoints(source.wabs, source.cosphi, factors));
            // The table holds powers of one fan while W is that of the group, so two fans at 800 W
            // together take the factor listed for 400 W.
            for (int k = 0; k < n; ++k)
                factors[static_cast<size_t>(k)].x *= variant.fanCount;
            cosphi = num::AsSingle(CurveValue({factors.data(), static_cast<size_t>(n)}, W));
            fan.cosphi = fixed(cosphi, 6, 2);
        }
        // cosphi is a percentage, hence the 0.01. At 405 W and 90 %, a 230 V supply gives 405 /
        // 207 = 1.96 A, and three phases of 400 V give 405 / 623.5 = 0.65 A. Without a factor the
        // current stays "0" and the fan still counts as rated.
        if (cosphi > 0) {
            const float current = fan.TensionAlim == "230 V" ? W / (230.0f * cosphi * 0.01f)
                                                             : W / (std::sqrt(3.0f) * 400.0f * cosphi * 0.01f);
            fan.amp = fixed(current, 6, 2);
        } else {
            issues << CalcIssue{CalcIssue::Kind::NoPowerFactor, "WabsCosPhi " + fixed(W, 5, 0) + " W"};
        }
        // Air power over electrical power in percent; 3600 turns m³/h into m³/s. For 238 Pa, 1500
        // m³/h and 405 W the static figure is 24.5, and with 60 Pa of dynamic pressure the total
        // is 30.7.
        if (W > 0) {
            fan.NstatFan = fixed(p * q * 100.0f / (W * 3600.0f), 6, 1);
            fan.NTotFan = fixed((p + read(fan.padyn, "padyn")) * q * 100.0f / (W * 3600.0f), 6, 1);
        }
    }

    // Figures written before the failure are withdrawn, and the shown record stays empty.
    if (!flag) {
        InvalidateRating(fan);
        return result;
    }

    // 19: what the window shows.
    result.rated = true;
    FanShown& s = result.shown;
    s.pointB = pointB;
    s.flow = fan.m3h_A;
    s.nom = fan.nom;
    s.idventilo = fan.idventilo;
    s.pdcInt = fan.pdc_int;
    s.padyn = fan.padyn;
    s.padispo = fan.padispo;
    s.rpm = pointB ? fan.rpmB : fan.rpmA;
    s.volt = fan.TensionAlim == "400 V" ? QStringLiteral("3 x 400") : QStringLiteral("230");
    s.watt = pointB ? fan.watt_B : fan.watt_A;
    s.amp = fan.amp;
    s.nstatMot = pointB ? fan.NstatMot_B : fan.NstatMot_A;
    s.nTotFan = fan.NTotFan;
    // Uses the typed flow and the power at A, even when point B is shown. 405 W at 1500 m³/h gives
    // 405 × 3.6 / 1500 = 0.97 W per l/s. A typed flow of 0 was rated as 1 m³/h, so it gets an
    // issue instead of a figure.
    if (q0 > 0) {
        s.sfp = fixed(read(fan.watt_A, "watt_A") * 3.6f / q0, 4, 2);
    } else {
        s.sfp = "0";
        issues << CalcIssue{CalcIssue::Kind::ZeroFlow, fan.nom};
    }
    return result;
}

// The external pressure, the fan's key and its name are filled even without a rating; the other
// texts then become empty, which replaces those of a previous fan.
void FillWorkingFan(MyFan& working, const TZOV_fans& fan, const RatingResult& rating, const FanDuty& duty)
{
    working.PstatExtFan = duty.pdcExt.isEmpty() ? QStringLiteral("0") : duty.pdcExt;
    working.id = fan.idventilo;
    working.modelefan = fan.nom;
    const FanShown& s = rating.shown;  // empty texts when not rated
    working.debitfan = s.flow;
    working.PstatIntFan = s.pdcInt;
    working.PstatDispoFan = s.padispo;
    working.RPMFan = s.rpm;
    working.KWFan = s.watt;
    working.AMPFan = s.amp;
    working.VoltFan = s.volt;
}

RatingResult ZovFanRating::RemplirDatas(TZOV_fans& fan, MyFan& working, const QString& modele,
                                        const FanDuty& duty) const
{
    RatingResult result;
    if (const std::optional<FanSource> source = LoadFanSource(shared_, series_, modele, result.issues)) {
        // Replacing the whole result loses no issue, because LoadFanSource adds none when it
        // returns a source.
        result = RateFan(fan, *source, duty);
    } else {
        // Drops the previous fan's data and curves. The figures are then set to "0", since a later
        // reader expects numbers there.
        fan = TZOV_fans{};
        InvalidateRating(fan);
    }
    FillWorkingFan(working, fan, result, duty);
    return result;
}

}  // namespace plafo
