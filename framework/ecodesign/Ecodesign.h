// The ecodesign rules of a ventilation unit: from the dry thermal
// efficiency of its heat recovery, its filters and its fans at the
// reference point, the internal specific fan power SFPint, its limit and
// the verdict, as the ecodesign sheet computed at the reference point
// prints them. Pure rules: each series gathers its unit's figures itself.
//
// The rules are those of Commission Regulation (EU) No 1253/2014 (ecodesign
// requirements for ventilation units), Annex II, point 2, in force from
// 1 January 2018, for a bidirectional non-residential unit whose heat
// recovery is not a run-around coil:
//   - thermal efficiency ηt at least 73 %;
//   - efficiency bonus E = (ηt − 0,73) × 3000 when ηt is at least 73 %,
//     else 0, in W/(m³/s);
//   - filter correction F: 0 with both a fine and a medium filter, 150 when
//     the medium filter is missing, 190 when the fine filter is missing,
//     340 when both are missing (the reference configuration has the fine
//     filter on the outdoor-air inlet and the medium filter on the
//     extract-air inlet, Annex I);
//   - SFPint limit = 1100 + E − 300 × qnom / 2 − F for qnom below 2 m³/s,
//     800 + E − F from 2 m³/s (7200 m³/h) on;
//   - SFPint = Δps,int,sup / ηfan,sup + Δps,int,ext / ηfan,ext (Annex VIII),
//     the internal pressure drop of the ventilation components (heat
//     exchanger and clean filter) over the static efficiency of the fan
//     including its motor and drive.
// A unit complies when ηt reaches 73 % and SFPint does not exceed its
// limit. Figures are whole numbers, as the sheet prints them.
#pragma once

#include <QString>

#include <optional>

namespace ecodesign {

inline constexpr int MinThermalEfficiency = 73;  // %
inline constexpr double NominalFlowBreak = 7200;  // m³/h (2 m³/s)

// A figure as the sheet prints it: `value` in fixed notation without
// decimals, read back as a whole number.
int Whole(double value);

// Efficiency bonus E, W/(m³/s), for ηt in whole percent.
int EfficiencyBonus(int etaT);

// What a filter class text names: "G1".."G4" and "ISO coarse" no grade,
// "M5", "M6" (EN 779) and "ePM10 50%", "ePM2.5 50%" (ISO 16890, at least
// 50 %) medium, "F7".."F9" and "ePM1 50%" or better fine. Any other text
// (an empty one, a maker's name) names no grade.
enum class FilterGrade { None, Medium, Fine };
FilterGrade GradeOf(const QString& filterClass);

// Filter correction F, W/(m³/s), from the classes of the supply (outdoor
// air) filter and the extract filter: 190 unless the supply filter is fine,
// plus 150 unless the extract filter is at least medium.
int FilterCorrection(const QString& supplyClass, const QString& extractClass);

// SFPint limit, W/(m³/s), for the nominal flow q in m³/h, rounded to a whole
// number.
int SfpIntLimit(int E, int F, double q);

// One fan at the reference point: its flow (m³/h), the external pressure
// (Pa) it works against, the pressure drops of the exchanger and of the
// clean filter on its side (Pa) and its electric power (W).
struct FanAtReference {
    double flow = 0;
    double externalPressure = 0;
    double exchangerDrop = 0;
    double filterDrop = 0;
    double power = 0;
};
// SFPint, W/(m³/s), rounded to a whole number: for each fan the internal
// drop (exchanger + filter) over the fan's static efficiency
// q × (p_ext + Δp_int) / P. None when an efficiency is not above 0 (no flow,
// no pressure or no power).
std::optional<int> SfpInt(const FanAtReference& supply, const FanAtReference& exhaust);

// The figures the sheet prints; a figure that could not be computed is
// none (the sheet prints a dash), and so is every figure that needs it.
struct Figures {
    std::optional<int> etaT;    // dry thermal efficiency, %
    std::optional<int> E;       // efficiency bonus
    int F = 0;                  // filter correction
    std::optional<int> sfpInt;  // internal specific fan power
    std::optional<int> limit;   // SFPint limit
    std::optional<bool> compliant;
};
// From the thermal efficiency, the filter classes, SFPint and the nominal
// flow (m³/h; none when it is not known).
Figures FiguresOf(std::optional<int> etaT, const QString& supplyClass, const QString& extractClass,
                  std::optional<int> sfpInt, std::optional<double> q);

}  // namespace ecodesign
