#include "framework/ecodesign/Ecodesign.h"

#include "framework/numbers/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace ecodesign {

int Whole(double value)
{
    return static_cast<int>(num::StrToFloat(num::Fixed(value, 15, 0)));
}

// Deliberately not the plain (ηt − 73) × 30 of older sheets, which goes
// negative below 73 %: the regulation grants no bonus there, and a negative
// bonus would lower the limit of a unit that already fails on ηt.
int EfficiencyBonus(int etaT)
{
    return etaT >= MinThermalEfficiency ? (etaT - MinThermalEfficiency) * 30 : 0;
}

FilterGrade GradeOf(const QString& filterClass)
{
    const QString text = filterClass.trimmed();
    static const QRegularExpression en779("^([GMF])([1-9])$", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression iso16890("^ePM(1|2[.,]5|10)\\s*(\\d+)\\s*%?$",
                                             QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = en779.match(text); m.hasMatch()) {
        const QChar group = m.captured(1).at(0).toUpper();
        if (group == 'F' && m.captured(2).toInt() >= 7)
            return FilterGrade::Fine;
        if (group == 'M')
            return FilterGrade::Medium;
        return FilterGrade::None;
    }
    if (const QRegularExpressionMatch m = iso16890.match(text); m.hasMatch()) {
        if (m.captured(2).toInt() < 50)
            return FilterGrade::None;
        return m.captured(1) == "1" ? FilterGrade::Fine : FilterGrade::Medium;
    }
    return FilterGrade::None;
}

// Deliberately from the filters' grades, not from four fixed class pairs
// ("F7"/"M5", "F7"/"G4", "G4"/"G4", "M5"/"M5", any other pair 0): the pair
// list gave no correction to a unit without its fine filter ("M5"/"G4") and
// knew no ISO 16890 class, where the regulation corrects for every missing
// filter.
int FilterCorrection(const QString& supplyClass, const QString& extractClass)
{
    const int fineMissing = GradeOf(supplyClass) == FilterGrade::Fine ? 0 : 190;
    const int mediumMissing = GradeOf(extractClass) != FilterGrade::None ? 0 : 150;
    return fineMissing + mediumMissing;
}

int SfpIntLimit(int E, int F, double q)
{
    if (q > NominalFlowBreak)
        return E + 800 - F;
    return Whole(E + 1100 - 150 * q / 3600 - F);
}

std::optional<int> SfpInt(const FanAtReference& supply, const FanAtReference& exhaust)
{
    double sfp = 0;
    for (const FanAtReference* fan : {&supply, &exhaust}) {
        const double internal = fan->exchangerDrop + fan->filterDrop;
        const double efficiency = fan->flow * (fan->externalPressure + internal) / (fan->power * 3600);
        if (!(efficiency > 0) || !std::isfinite(efficiency))
            return std::nullopt;
        sfp += internal / efficiency;
    }
    return Whole(sfp);
}

Figures FiguresOf(std::optional<int> etaT, const QString& supplyClass, const QString& extractClass,
                  std::optional<int> sfpInt, std::optional<double> q)
{
    Figures f;
    f.etaT = etaT;
    f.F = FilterCorrection(supplyClass, extractClass);
    f.sfpInt = sfpInt;
    if (etaT)
        f.E = EfficiencyBonus(*etaT);
    if (f.E && q)
        f.limit = SfpIntLimit(*f.E, f.F, *q);
    // The verdict needs ηt ≥ 73 % as well as SFPint within its limit: the
    // regulation asks both, and SFPint alone would pass a unit whose heat
    // recovery is too weak.
    if (f.limit && sfpInt)
        f.compliant = *etaT >= MinThermalEfficiency && *sfpInt <= *f.limit;
    return f;
}

}  // namespace ecodesign
