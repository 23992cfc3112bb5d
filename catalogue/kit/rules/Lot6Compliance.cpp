/*
 * Works out the highest internal fan power a unit may have and compares the unit's own value with
 * it. Lot6InputsOf collects flow and filter classes from the data module, SfpIntLimit combines
 * them with the efficiency bonus, and the check adds the efficiency threshold. The bonus is
 * rounded to a whole number before it enters the limit, and the limit is rounded again.
 */
#include "catalogue/kit/rules/Lot6Compliance.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

namespace catalogue {

namespace {

// A value written as a whole number (halves away from zero) and read back.
int Whole(double value) { return num::StrToInt(num::Fixed(value, 15, 0)); }

}  // namespace

// Negative below 73 %: 80 gives 210, 70 gives -90.
int EfficiencyBonus(double efficiency) { return Whole((efficiency / 100 - 0.73) * 3000); }

int FilterCorrection(const QString& supplyFilter, const QString& extractFilter)
{
    // The order counts, supply first: "F7/G4" gives 150, while "G4/F7" is not in the table and
    // gives 0.
    const QString pair = supplyFilter + "/" + extractFilter;
    if (pair == "F7/G4")
        return 150;
    if (pair == "G4/G4")
        return 340;
    if (pair == "M5/M5")
        return 190;
    return 0;  // F7/M5 and every pair outside the table
}

int SfpIntLimit(const Lot6Inputs& in)
{
    const int e = EfficiencyBonus(in.efficiency);
    const int f = FilterCorrection(in.supplyFilter, in.extractFilter);
    // The branches meet at 7200, where the flow term is 300 and 1100 - 300 = 800. Efficiency 80,
    // flow 3600 and F7/M5 give 210 + 1100 - 150 - 0 = 1160.
    if (in.supplyFlow > 7200)
        return Whole(e + 800 - f);
    return Whole(e + 1100 - in.supplyFlow * 150 / 3600 - f);
}

bool CheckLOT6Compliance(const Lot6Inputs& in)
{
    return in.sfpInt <= SfpIntLimit(in) && in.efficiency >= 73;
}

namespace {

// The first record with the code decides. The text is trimmed because FilterCorrection compares
// the pair exactly; an absent record gives an empty class.
QString FilterClass(const TDM1& dm, const QString& code)
{
    for (const MySING& record : dm.SingTab)
        if (record.sing == code)
            return record.txt3.trimmed();
    return {};
}

}  // namespace

Lot6Inputs Lot6InputsOf(const TDM1& dm, double efficiency, double sfpInt)
{
    Lot6Inputs in;
    in.efficiency = efficiency;
    in.sfpInt = sfpInt;
    // A flow text that cannot be read as a number counts as 0.
    in.supplyFlow = num::StrToFloatDef(dm.FanPulsion.debitfan, 0);
    in.supplyFilter = FilterClass(dm, "FILTREpul");
    in.extractFilter = FilterClass(dm, "FILTREext");
    return in;
}

std::optional<bool> CheckLOT6Compliance(const TDM1& dm, std::optional<double> efficiency,
                                        std::optional<double> sfpInt)
{
    if (!efficiency || !sfpInt)
        return std::nullopt;
    return CheckLOT6Compliance(Lot6InputsOf(dm, *efficiency, *sfpInt));
}

QString CalculLOT6Compliance(TDM1& dm, std::optional<double> efficiency, std::optional<double> sfpInt)
{
    const std::optional<bool> complies = CheckLOT6Compliance(dm, efficiency, sfpInt);
    if (!complies)
        return QStringLiteral("-");
    return dm.Txt(*complies ? "txt0086" : "txt0087");
}

}  // namespace catalogue
