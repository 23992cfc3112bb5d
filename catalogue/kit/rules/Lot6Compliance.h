// The check of a bidirectional non-residential unit against the 2018
// ecodesign limits: thermal efficiency at least 73 % and an internal
// specific fan power within the limit that the efficiency bonus, the
// supply flow and the filter pair give. Shared by the catalogue programs.
#pragma once

#include <QString>

#include <optional>

class TDM1;

namespace catalogue {

struct Lot6Inputs {
    double efficiency = 0;  // thermal efficiency, %
    double sfpInt = 0;      // internal specific fan power, W/(m³/s)
    double supplyFlow = 0;  // m³/h
    QString supplyFilter, extractFilter;  // filter classes: "F7", "M5", "G4"
};

// The efficiency bonus E: (efficiency / 100 − 0.73) × 3000, as a whole number.
int EfficiencyBonus(double efficiency);
// The filter correction F of a supply and extract filter pair.
int FilterCorrection(const QString& supplyFilter, const QString& extractFilter);
// The SFPint limit, a whole number: E + 800 − F above 7200 m³/h, else
// E + 1100 − q × 150 / 3600 − F.
int SfpIntLimit(const Lot6Inputs& in);
// True when SFPint is within the limit and the efficiency is at least 73 %.
bool CheckLOT6Compliance(const Lot6Inputs& in);

// The unit's inputs as the data module holds them: the supply fan's flow
// and the classes (third text) of the supply and extract filter records
// "FILTREpul" and "FILTREext", with the efficiency and SFPint at the
// operating point that the caller rated.
Lot6Inputs Lot6InputsOf(const TDM1& dm, double efficiency, double sfpInt);
// The check of the data module's unit at the operating point; none when the
// efficiency or SFPint there is not known (a catalogue program rates
// neither), since no verdict can be drawn without them.
std::optional<bool> CheckLOT6Compliance(const TDM1& dm, std::optional<double> efficiency,
                                        std::optional<double> sfpInt);
// The answer in words for the start window: the translated yes or no, "-"
// when there is none.
QString CalculLOT6Compliance(TDM1& dm, std::optional<double> efficiency, std::optional<double> sfpInt);

}  // namespace catalogue
