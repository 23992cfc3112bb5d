// Rating of one fan at the duty point of its air side, from the fan's
// tabulated curves (table Fan_ecm): the curves are resampled with the
// spline, a system curve is laid through the duty point, and three working
// points give speed, electrical power, power factor, current, efficiencies
// and the specific fan power.
//
// - A: the duty point itself (flow of the side, external + internal
//   pressure), reached by slowing the fan down along the system curve;
// - B: the full-speed fan at the duty flow; B − A is the available pressure;
// - C: where the full-speed fan curve meets the system curve; it anchors the
//   fan laws (speed ∝ flow, power ∝ speed³ × the motor-efficiency ratio).
// When the available pressure is zero or more the window shows the values
// of A, otherwise those of B (the fan cannot reach the duty point).
//
// The fan windows (FanWindow.h) rate through LoadFanSource and RateFan when
// they open and after each change of the external pressure, then compute the
// sound (FanSound.h); the offer printing runs the same to obtain the power
// at the working point. The chart reads the record's resampled curves and
// AxisStep. ZovFanRating bundles loading, rating and the working record.
#pragma once

#include "series/plafo/calc/CalcIssue.h"
#include "series/plafo/calc/FanRecords.h"

#include "framework/Records.h"
#include "framework/Spline.h"

#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace plafo {

// Value of a curve at x by linear interpolation between neighbouring
// points: the last segment that holds x gives the value, and a value outside
// the curve, or at exactly its first x, is 0 (as the fan windows have always
// read their curves). Used for every value read off a resampled curve and
// off the raw power-factor points.
double CurveValue(std::span<const PlotPoint> curve, double x);

// The x where the straight line through (x1, y1), (x2, y2) meets the one
// through (x3, y3), (x4, y4); a vertical line gives its own x; parallel
// lines (or two vertical ones) give −99999.
float IntersectionDroites(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);

// What the tables hold for the fan of one model: the HR row, the Fan_ecm row
// (identity and curves), the motor's efficiency points and the power-factor
// points, all as texts.
struct FanSource {
    QString idventilo, idmapping, nom, moteur, test, sect_h, sect_l, ad, blades;
    QString plagemin, plagemax, graphmin, graphmax, calib_prot, TensionAlim;
    QString motor;  // MOTOR: the EC motor the fan sound library knows (empty for other fans)
    TFandata donnees;
    std::array<QString, 10> motorRpm, motorN;  // NstatRPMZOV: RPM1..10, N1..10
    std::array<QString, 10> wabs, cosphi;      // WabsCosPhi, first row: WABS_01..10, COSPHI_01..10
};

// Reads the source of the model's fan. A model without a row in HR, a
// mapping without a row in Fan_ecm, or a motor without a row in NstatRPMZOV
// is a data error: no source. A missing WabsCosPhi row gives no power-factor
// points (the current is then not known; RateFan says so).
std::optional<FanSource> LoadFanSource(QSqlDatabase shared, QSqlDatabase series, const QString& modele,
                                       CalcIssues& issues);
// The part of the source the shared tables hold: the Fan_ecm row of
// `codeid`, its motor's efficiency points and the power-factor points. A
// missing Fan_ecm or NstatRPMZOV row is a data error (false).
bool LoadFanRow(QSqlDatabase shared, const QString& codeid, FanSource& s, CalcIssues& issues);

// The duty point as the fan window's labels hold it.
struct FanDuty {
    QString flow;    // the side's flow, m³/h (Label11); "0" is rated as 1 m³/h
    QString pdcInt;  // the side's internal pressure drop, Pa (Label44)
    QString pdcExt;  // the external pressure typed, Pa (MaPDCExt; empty reads "0")
};

// The texts of the fan window's value labels for a rating.
struct FanShown {
    bool pointB = false;  // values of B; captions end in " (B)", else " (A)"
    QString flow;         // Label11: m3h_A
    QString nom;          // Label19
    QString idventilo;    // Label20
    QString pdcInt;       // Label44
    QString padyn;        // Label30
    QString padispo;      // Label33
    QString rpm;          // Label16: rpmA or rpmB
    QString volt;         // Label13: "3 x 400" or "230" (Label23 "V")
    QString watt;         // Label14: watt_A or watt_B
    QString amp;          // Label15
    QString nstatMot;     // Label17: NstatMot_A or NstatMot_B
    QString nTotFan;      // Label18 (hidden row)
    QString sfp;          // Label12c: specific fan power, kW/(m³/s)
};

struct RatingResult {
    // False when the fan cannot be rated at the duty point (outside the fan,
    // no meeting with the system curve, a zero speed or motor efficiency) or
    // its data are missing; every result of the record is then "0" and
    // `shown` is empty, so nothing of an earlier rating survives.
    bool rated = false;
    CalcIssues issues;  // data errors, also beside a rating (no power factor, no outlet section)
    FanShown shown;
};

// How a window rates its fan. The tabulated-fan window resamples its
// motor's efficiency points and reads the power factor from WabsCosPhi; the
// EC fan window reads the motor's efficiency straight off the table's rows
// (linear between them; a speed outside them has none) and takes the power
// factor of its EC motor as 100 %.
// A unit with identical fans in parallel (the modular programs' largest
// sizes) rates them as one: the flows and powers of the curves and of the
// power-factor points are multiplied by `fanCount`, the outlet area by
// `outletAreaFactor`.
// With `lowPowerCorrection` a power at A of 100 W or less is raised by
// 7 − 0,06 × that power before the electrical values are worked out.
struct RatingVariant {
    bool rawMotorCurve = false;
    bool unitPowerFactor = false;
    float fanCount = 1;
    float outletAreaFactor = 1;
    bool lowPowerCorrection = false;
    static constexpr RatingVariant EcMotor() { return {true, true}; }
};

// The rating of RemplirDatas on a loaded source: fills `fan` (identity,
// curves, working points, texts) for the duty point.
RatingResult RateFan(TZOV_fans& fan, const FanSource& source, const FanDuty& duty, RatingVariant variant = {});

// Sets every result of the record to "0" (a failed rating).
void InvalidateRating(TZOV_fans& fan);

// The working fan record after a rating: the external pressure typed always;
// identity and shown values when rated, else empty result texts (closing the
// window must not hand an earlier rating to the offer).
void FillWorkingFan(MyFan& working, const TZOV_fans& fan, const RatingResult& rating, const FanDuty& duty);

class ZovFanRating {
public:
    // `shared` holds Fan_ecm, NstatRPMZOV, WabsCosPhi and AD; `series` holds HR.
    ZovFanRating(QSqlDatabase shared, QSqlDatabase series) : shared_(std::move(shared)), series_(std::move(series)) {}

    // Rates the fan of model `modele` for the duty point: the window's
    // RemplirDatas(MaPDCExt). Fills `fan` and the working fan record.
    RatingResult RemplirDatas(TZOV_fans& fan, MyFan& working, const QString& modele, const FanDuty& duty) const;

    QSqlDatabase SharedDb() const { return shared_; }

private:
    QSqlDatabase shared_, series_;
};

}  // namespace plafo
