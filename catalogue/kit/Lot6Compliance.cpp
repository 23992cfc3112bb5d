#include "catalogue/kit/Lot6Compliance.h"

#include "framework/numbers/Numbers.h"

namespace catalogue {

namespace {

// A value written as a whole number (halves away from zero) and read back.
int Whole(double value) { return num::StrToInt(num::Fixed(value, 15, 0)); }

}  // namespace

int EfficiencyBonus(double efficiency) { return Whole((efficiency / 100 - 0.73) * 3000); }

int FilterCorrection(const QString& supplyFilter, const QString& extractFilter)
{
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
    if (in.supplyFlow > 7200)
        return Whole(e + 800 - f);
    return Whole(e + 1100 - in.supplyFlow * 150 / 3600 - f);
}

bool CheckLOT6Compliance(const Lot6Inputs& in)
{
    return in.sfpInt <= SfpIntLimit(in) && in.efficiency >= 73;
}

}  // namespace catalogue
