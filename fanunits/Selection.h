// The ratings of a duty point: every fan unit of the chosen casing type is
// rated on its fan's curves and the list is ranked. EC units reach the duty
// point by speed control and rank by total efficiency; AC units run at a
// fixed speed, work where the system curve crosses the fan curve and rank
// by the distance of that point from the duty point.
//
// Working points: A is the duty point (flow, total pressure); C is where
// the system curve through A meets the full-speed fan curve; B is the
// full-speed curve at the duty flow, `padispo` = pressure at B - required
// pressure. A unit that cannot be rated stays in the list with "0" results
// and sinks to its end.
//
// The programs differ in a few rules (unit names, the outlet of twin fans,
// where the system curve stops, what a duty of 0 means, where an AC fan's
// efficiencies are taken); RatingRules holds them, so the fan-unit programs
// and the single-flow program rate with one engine.
#pragma once

#include "fanunits/Candidates.h"
#include "fanunits/Curves.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace fanunits {

// One row of the series table (`kvadra`, `femo`). The casing pressure-drop
// coefficients are held per configuration (MONO, DUO, QUATTRO); a series
// with one pair for every configuration fills all three alike.
struct SeriesRow {
    QString libelle, type, codeid, ventilo, pv, poids, delaimin, jxf;
    std::array<QString, 3> pdcA, pdcB;
};

// The texts of a fan row its candidates copy, in the order of FanRow's
// kept copies of them.
inline constexpr int kFanTextCount = 36;

// One fan row (`FAN_ECM` or `Fan_ac`), as texts; the AC columns are empty
// for an EC fan and the reverse.
struct FanRow {
    QString codeid, libelle, moteur, test, sect_h, sect_l, typead, blades, kmq;
    QString plagemin, plagemax, graphmin, graphmax, calib_prot, tension;
    QString poles, frequence, speed, condens, pamin, pamax, tmin, tmax;
    // Catalogue values the single-flow program shows (`motorid` with
    // `speed` keys an AC fan's motor-efficiency row).
    QString motorid, tmoy, motor, ipclass, thclass, conformity, esb;
    QString amin, amoy, amax, wmin, wmoy, wmax;
    bool tri = false;
    TFandata donnees;

    // The curves fitted from `donnees` (PrepareFanData): they depend on the
    // fan only, so they are fitted once when the data is loaded, not at
    // every rating.
    struct Fitted {
        CurvePair pa, rpm, w, a;
        // The resampled pressure curve in single precision, for the
        // crossing with the system curve.
        SingleCurve paSingle;
        // The selection chart of the pressure curve: its range (2 % above
        // the largest flow and pressure) and the scales of its plot frame,
        // where the system curve through a duty point stops.
        struct Chart {
            double xmax = 0, ymax = 0;
            double sx = 0, sy = 0;  // plot-frame pixels per m³/h and per Pa
        } chart;
        std::shared_ptr<const TFandata> texts;
        bool paOk = false, rpmOk = false, wOk = false, aOk = false;
        // The outlet section (mm) and the operating range (m³/h) as
        // numbers; nothing where the text is not a number.
        std::optional<double> sectH, sectL, plageMin, plageMax;
        // The outlet section in m² (one outlet), with both of its sides.
        std::optional<double> section;
        // The first two characters of the fan's name (fewer for a shorter
        // one), which tell its number of outlets, while the name is the
        // one they were read from (kept[1]).
        std::array<char16_t, 2> nameHead{};
        std::uint8_t nameHeadSize = 0;
        // The first three characters of the supply text, and the motor's
        // efficiency curves: by `moteur` (EC) and by `motorid` + `speed`
        // (AC); nothing where the motor has no curve.
        RowText voltage;
        // The supply text (`tension`) read as single-phase 230 V, as
        // SupplyCurrentByVoltage reads it.
        bool singlePhase = false;
        std::optional<CurvePoints> motorCurve, motorCurveBySpeed;
        // The flows where the pressure curve falls to `pamin` and `pamax`
        // (FlowAtPressure), for the ratings that show them.
        std::optional<double> flowAtPamin, flowAtPamax;
        // A point of its pressure, speed or power curve holds a text that
        // is no number: the curve cannot be drawn or rated, and the fan is
        // left out of the lists.
        bool unreadable = false;
        // The kept copies of the texts the records copy (FanTextFields, in
        // that order): a record takes the kept copy while the fan's text is
        // still the one it was kept from.
        std::array<KeptRowText, kFanTextCount> kept;
    } fitted;
};

// Motor efficiency against speed (`NstatRPMZOV`, `NstatRpmAC`): RPM1..10
// and N1..10.
struct MotorRow {
    std::array<QString, 10> rpm, n;
};

// Power factor against absorbed power (`WabsCosPhi`, first row), percent.
struct CosPhiTable {
    std::array<QString, 10> wabs, cosphi;
};

enum class SystemCurveStop {
    PlotFrame,  // stop where the parabola leaves the 150 x 200 plot of the selection chart
    ChartRange, // stop at the first point at or beyond the chart range
};

// What a typed duty point of 0 means.
enum class ZeroDuty {
    RatedAsOne,  // a flow or pressure of "0" is rated as 1 (a text is always given)
    NoDuty,      // an empty or 0 flow or pressure is no duty point: nothing is rated
};

// Where an AC fan's efficiencies are taken.
enum class AcEfficiencyPoint {
    B,  // full-speed curve at the duty flow
    C,  // the working point, with the power, current and outlet pressure
        // there and the motor efficiency at its speed
};

struct RatingRules {
    // Unit-name words and the size code each gives; tested in order, the
    // last match wins.
    std::vector<std::pair<QString, QString>> sizeWords;
    // Fan-name prefixes and the number of outlets they stand for (the
    // outlet area is multiplied by it).
    std::vector<std::pair<QString, int>> outletFactors = {{"DP", 2}};
    SystemCurveStop systemStop = SystemCurveStop::PlotFrame;
    ZeroDuty zeroDuty = ZeroDuty::RatedAsOne;
    // The access class, flow range, pole and supply filters run inside the
    // rating (the fan-unit programs); else the caller lists only the fans
    // it wants rated.
    bool filtersInRating = true;
    // The fan's catalogue values, its current curve (EC), the impeller
    // efficiencies (EC at the rated point, AC at C) and the AC limit flows
    // `m3hTmin` and `m3hTmax`.
    bool fanDetails = false;
    AcEfficiencyPoint acEfficiencyAt = AcEfficiencyPoint::B;
    // An AC fan without working point keeps its supply values (`tension`,
    // `frequence`, `tri`); else they are cleared with the others.
    bool acClearKeepsSupply = false;
    // The AC deviation is rounded to single precision before it is written.
    bool singleDeviation = false;

    static RatingRules Kvadra();
    static RatingRules Femo();
    static RatingRules SingleFlow();
};

enum class Casing { Mono = 0, Duo = 1, Quattro = 2 };
// "MONO", "DUO", "QUATTRO"; anything else is MONO.
Casing CasingFromText(const QString& config);

// What the ratings read besides the duty point.
struct FanData {
    std::vector<SeriesRow> series;          // in table order (index CODEID)
    std::map<QString, FanRow> fans;         // by CODEID
    std::map<QString, MotorRow> motors;     // by MOTEUR
    std::optional<CosPhiTable> cosphi;

    // Filled by PrepareFanData: each motor's efficiency curve resampled to
    // 50 points (only the motors with at least two usable points), and the
    // raw power-factor points.
    bool prepared = false;
    std::map<QString, CurvePair> motorCurves;
    // The fans by code in a hash, for the ratings' look-ups. It moves with
    // the data (the fans stay where they are) but a copy has none (its fans
    // are other objects), and the ratings leave it aside when `fans` has
    // since gained or lost fans; a change of `fans` after preparing wants
    // PrepareFanData again, for the curves as well.
    struct FanIndex;
    struct FanLookup {
        FanLookup() = default;
        FanLookup(const FanLookup&) {}
        FanLookup(FanLookup&&) noexcept = default;
        FanLookup& operator=(const FanLookup&)
        {
            index.reset();
            return *this;
        }
        FanLookup& operator=(FanLookup&&) noexcept = default;
        std::shared_ptr<const FanIndex> index;
    } fanLookup;
    PlotArray50 cosphiPoints{};
    int cosphiCount = 0;
    bool cosphiRising = false;  // FlowsRise of those points
};

// Fits every fan's curves and every motor's efficiency curve and reads the
// power-factor points, once for all the ratings that follow. The ratings
// prepare a copy themselves when they are given unprepared data.
void PrepareFanData(FanData& data);
// The codes of the prepared fans whose curve points cannot be read (a text
// that is no number among them), in code order: the ratings leave them out,
// and the program tells the user once, naming them.
QStringList UnreadableFans(const FanData& data);

struct DutyPoint {
    QString flow;      // m³/h, as typed
    QString pressure;  // Pa, as typed
};

struct EcRequest {
    DutyPoint duty;
    QString typeVentilo;    // series TYPE to rate
    Casing casing = Casing::Mono;
    QString accesKMQ = "A"; // access classes the user may see
};

enum class PoleFilter { All, Six, Four, Two };
enum class SupplyFilter { All, SinglePhase, ThreePhase230, ThreePhase400 };

struct AcRequest {
    DutyPoint duty;
    QString typeVentilo;
    Casing casing = Casing::Mono;
    QString accesKMQ = "A";
    PoleFilter poles = PoleFilter::All;
    SupplyFilter supply = SupplyFilter::All;
};

// The ratings. The duty texts must be numbers (the start window lets only
// digits in): a text that is not one throws num::ConversionError. Under
// ZeroDuty::NoDuty an empty text is no duty point: every fan stays in the
// list unrated ("0"), in the order of the data.
ECM_fans SelectEC(const FanData& data, const EcRequest& request, const RatingRules& rules);
AC_fans SelectAC(const FanData& data, const AcRequest& request, const RatingRules& rules);

// False when the rules rate nothing at this duty point (ZeroDuty::NoDuty
// and a flow or pressure that is empty, 0 or below). Throws
// num::ConversionError for a text that is not a number.
bool HasDutyPoint(const DutyPoint& duty, const RatingRules& rules);

// The fans of a fan table as the candidates of a rating without casings:
// one unit per fan, in the order of `codes` (the series fields stay empty).
void ListFansAsUnits(FanData& data, const QStringList& codes);

// Single steps, exposed for the windows and for tests.
QString SizeCode(const QString& unitName, const RatingRules& rules);
// Dynamic pressure at the fan outlet, Pa; nothing without an outlet section.
std::optional<double> OutletDynamicPressure(double flow, const QString& sectH, const QString& sectL,
                                            const QString& fanName, const RatingRules& rules);
// Current of a fan, A, from its absorbed power (W) and power factor (%):
// single-phase 230 V for the supply text "230 V", three-phase 400 V else.
double SupplyCurrent(double watt, double cosphiPercent, const QString& supply);
// The same with the supply read as a number: single-phase when the text
// begins with the number 230 ("230 V", "230V"), three-phase 400 V else.
double SupplyCurrentByVoltage(double watt, double cosphiPercent, const QString& supply);
// The supply of an EC fan as every window shows it, by the rule its current
// is computed with: "230" for a supply text that begins with the number 230
// (single-phase), else "3 x " and the text's number ("3 x 400").
QString SupplyVoltageText(const QString& supply);
// That text for an EC fan: its supply as rated, else as its data gives it.
QString EcSupplyVoltage(const TECM_fans& r);
// The flow where the resampled pressure curve falls to `pressure`: the
// first segment that starts at or above it and ends at or below it, linear
// within; the curve's last flow for a pressure of 0; nothing when the curve
// never reaches it.
std::optional<double> FlowAtPressure(const PlotArray50& curve, double pressure);
// The power factor at an absorbed power: linear between the table's points,
// the first or last factor beyond its ends.
double CosPhiAt(std::span<const PlotPoint> points, double watt);
// The rankings, by the numbers the texts hold: EC by `NTotFan` descending,
// AC by `ecart` ascending; equal values keep their order.
void RankByEfficiency(ECM_fans& list);
void RankByDeviation(AC_fans& list);

}  // namespace fanunits
