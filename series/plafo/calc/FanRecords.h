// The record of the fan being rated in the tabulated-fan window: the fan's
// identity and curves as the fan table gives them, its working points and
// electrical values as decimal texts, and its curves resampled by the spline.
#pragma once

#include "framework/Spline.h"

#include <QString>

#include <array>

namespace plafo {

// Points of every resampled curve.
inline constexpr int kResampled = 50;
// Tabulated points of a fan curve.
inline constexpr int kFanPoints = 15;

// The fan's tabulated curves as texts: quantity 0 flow M3H_k (m³/h),
// 1 static pressure PSTAT_k (Pa), 2 speed RPM_k (1/min), 3 electrical power
// WATT_k (W); point k = 0..14 holds column k + 1. Empty texts mark missing
// points.
struct TFandata {
    enum Quantity { Flow = 0, Pressure = 1, Speed = 2, Power = 3 };
    std::array<std::array<QString, kFanPoints>, 4> v;
    QString& at(int quantity, int point) { return v[static_cast<size_t>(quantity)][static_cast<size_t>(point)]; }
    const QString& at(int quantity, int point) const
    {
        return v[static_cast<size_t>(quantity)][static_cast<size_t>(point)];
    }
};

// The fan being rated. Texts hold numbers with a decimal comma; "0" marks a
// value that is not available (a failed rating sets every result to "0").
struct TZOV_fans {
    QString idventilo;   // fan name of the model (HR.VENTILO)
    QString idmapping;   // key of the fan row (Fan_ecm.CODEID = HR.MAPPING)
    QString nom;         // fan label (LIBELLE)
    QString moteur;      // motor key into NstatRPMZOV
    QString test;        // test text shown on the chart
    TFandata donnees;    // the tabulated curves
    QString m3h_A, pa_A;   // duty flow (m³/h), external pressure (Pa)
    QString m3h_B, pa_B;   // full speed at the duty flow
    QString m3h_C, pa_C;   // full-speed fan curve meets the system curve
    QString padyn;         // dynamic pressure at the outlet, Pa
    QString padispo;       // available pressure B − A, Pa
    QString watt_A, watt_B, watt_C;  // electrical power, W
    QString cosphi;        // power factor at the shown point, %
    QString amp;           // current at the shown point, A
    QString rpmA, rpmB, rpmC;        // speeds (whole numbers)
    QString NstatMot_A, NstatMot_B, NstatMot_C;  // motor efficiency, %
    QString NstatFan;      // static efficiency of the fan at the shown point, %
    QString NTotFan;       // total efficiency at the shown point, %
    QString sect_h, sect_l;  // outlet section, mm
    QString ad;            // acoustic type (key into AD)
    QString blades;        // number of blades
    // Curves: x is the flow (m³/h), y the pressure (Pa), speed, power (W) or,
    // for the system curve, pressure. "In" holds the tabulated (or computed)
    // points, "Out" the kResampled resampled ones.
    PlotArray splineM3HPAIn{}, splineM3HPAOut{};
    PlotArray splineM3HRPMIn{}, splineM3HRPMOut{};
    PlotArray splineM3HWIn{}, splineM3HWOut{};
    PlotArray courbesystIn{}, courbesystOut{};
    QString plagemin, plagemax;  // carried, not used
    QString pdc_int;       // internal pressure drop of the side, Pa
    QString pa_tot;        // total static pressure of the duty point, Pa
    QString graphmin, graphmax;  // flow range marked on the chart
    QString calib_prot;    // carried, not used
    QString TensionAlim;   // supply voltage text ("230 V", "400 V")
    // Number of points in each "In" curve.
    int nPAIn = 0, nRPMIn = 0, nWIn = 0, nSystIn = 0;
};

}  // namespace plafo
