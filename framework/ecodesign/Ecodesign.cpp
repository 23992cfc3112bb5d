#include "framework/ecodesign/Ecodesign.h"

#include "framework/numbers/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace ecodesign {

int Whole(double value)
{
    return static_cast<int>(num::StrToFloat(num::Fixed(value, 15, 0)));
}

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
    if (f.limit && sfpInt)
        f.compliant = *etaT >= MinThermalEfficiency && *sfpInt <= *f.limit;
    return f;
}

}  // namespace ecodesign
