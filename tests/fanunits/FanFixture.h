// Invented fans with curves of a known shape, so that the ratings can be
// checked against the formulas: static pressure p0·(1 - (q/qmax)²) from
// 100 m³/h to qmax in 15 points, a constant full speed, a power rising
// linearly with flow and a current proportional to the power.
#pragma once

#include "fanunits/Selection.h"
#include "framework/numbers/Numbers.h"

#include <QString>

namespace fanfixture {

// A falling straight curve of 50 points from (0, p0) to (q1, 0).
inline PlotArray50 FallingLine(double q1, double p0)
{
    PlotArray50 c{};
    for (int i = 0; i < fanunits::kCurvePoints; ++i)
        c[static_cast<std::size_t>(i)] = {q1 * i / (fanunits::kCurvePoints - 1),
                                          p0 * (fanunits::kCurvePoints - 1 - i) / (fanunits::kCurvePoints - 1)};
    return c;
}

struct Shape {
    double p0 = 600;      // Pa at zero flow
    double qmax = 1500;   // m³/h where the pressure reaches 0
    double rpm = 3000;
    double w0 = 100;      // W at zero flow
    double wSlope = 0.2;  // W per m³/h
};

inline fanunits::FanRow Fan(const QString& code, const Shape& s = {})
{
    fanunits::FanRow f;
    f.codeid = code;
    f.libelle = "Centrifugal fan " + code;
    f.moteur = "M1";
    f.test = "T-" + code;
    f.sect_h = "300";
    f.sect_l = "200";
    f.typead = "AD1";
    f.blades = "7";
    f.kmq = "A";
    f.plagemin = "100";
    f.plagemax = QString::number(static_cast<int>(s.qmax));
    f.tension = "230 V";
    f.poles = "4";
    f.tri = true;
    f.frequence = "50";
    for (int k = 0; k < fanunits::kTablePoints; ++k) {
        const double q = 100 + k * (s.qmax - 100) / (fanunits::kTablePoints - 1);
        const double w = s.w0 + s.wSlope * q;
        f.donnees[fanunits::kFlowRow][k] = num::FloatToStr(q);
        f.donnees[fanunits::kPressureRow][k] = num::FloatToStr(s.p0 * (1 - (q / s.qmax) * (q / s.qmax)));
        f.donnees[fanunits::kSpeedRow][k] = num::FloatToStr(s.rpm);
        f.donnees[fanunits::kPowerRow][k] = num::FloatToStr(w);
        f.donnees[fanunits::kCurrentRow][k] = num::FloatToStr(w / 200);
    }
    return f;
}

inline fanunits::SeriesRow Unit(const QString& codeid, const QString& fan, const QString& type = "ZOV3")
{
    fanunits::SeriesRow u;
    u.libelle = "Kvadra 6 " + codeid;
    u.type = type;
    u.codeid = codeid;
    u.ventilo = fan;
    u.pv = "1850";
    u.poids = "64";
    u.delaimin = "4";
    return u;
}

inline fanunits::MotorRow Motor()
{
    fanunits::MotorRow m;
    const int rpm[] = {150, 400, 700, 1000, 1400, 1800, 2200, 2600, 3000, 3600};
    const int eta[] = {30, 50, 62, 69, 74, 77, 79, 80, 81, 81};
    for (int i = 0; i < 10; ++i) {
        m.rpm[i] = QString::number(rpm[i]);
        m.n[i] = QString::number(eta[i]);
    }
    return m;
}

inline fanunits::CosPhiTable CosPhi()
{
    fanunits::CosPhiTable t;
    const int w[] = {0, 25, 50, 100, 150, 200, 300, 500, 1000, 3000};
    const int c[] = {45, 55, 62, 72, 80, 86, 91, 94, 96, 97};
    for (int i = 0; i < 10; ++i) {
        t.wabs[i] = QString::number(w[i]);
        t.cosphi[i] = QString::number(c[i]);
    }
    return t;
}

// One unit per fan, in the given order, with the motor and power-factor tables.
inline fanunits::FanData Data(const std::vector<fanunits::FanRow>& fans)
{
    fanunits::FanData d;
    for (const fanunits::FanRow& f : fans) {
        d.series.push_back(Unit("U-" + f.codeid, f.codeid));
        d.fans[f.codeid] = f;
    }
    d.motors["M1"] = Motor();
    d.cosphi = CosPhi();
    return d;
}

}  // namespace fanfixture
