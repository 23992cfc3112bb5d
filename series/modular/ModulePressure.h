// The passive modules of an assembly (filters, dampers, mixing boxes,
// electric heaters, silencers and MS pieces): their pressure drops and
// result records from the coefficient table singularites, the heater's
// outlet temperature with the 50 °C limit, the bounds of the exhaust flow
// and the articles an assembly makes mandatory in the option picker.
// No widgets: the windows call these and show the records.
#pragma once

#include "series/modular/Assembly.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace modular {

// One row of singularites for the modular program.
struct SingRow {
    double a = 0, b = 0, c = 0;
    int h = 0, l = 0, p = 0, qty = 0;
    QString dimExt, txt1, txt2, idsing;
    double kw = 0;
};

// The three lookups of the passive modules: filters by model and module
// code, parts (dampers, mixing boxes, silencers, MS) by article code and
// module code, heaters by article code.
struct SingLookups {
    std::function<std::optional<SingRow>(const QString& model, const QString& sing)> filter;
    std::function<std::optional<SingRow>(const QString& codeid, const QString& sing)> part;
    std::function<std::optional<SingRow>(const QString& codeid)> heater;
    // The texts of the filter types, in the user's language.
    std::function<QString(const char* key)> txt = [](const char* key) { return QString(key); };
};

// The rows of `pgm` read once from the shared database. Throws
// std::runtime_error naming the query when the database fails.
SingLookups LoadSingularites(QSqlDatabase shared, const QString& pgm = "Kelto");

// The flows of the two sides of an assembly, m³/h.
struct SideFlows {
    int supply = 0;
    int exhaust = 0;  // QExtraction
};

// The position of the last MK3 box, 0 without one.
int Mk3Position(const Assembly& a);
// A line after the MK3 box carries the exhaust flow.
bool OnExhaustSide(const Assembly& a, int p);

// The heater's outlet and usable power as the heater records and dialog
// show them: the outlet with one decimal or "Max.50", the usable power
// with one decimal when limited, else the installed power.
struct HeaterOutlet {
    QString tout, util;
    bool limited = false;
};
HeaterOutlet HeaterOutletOf(double kw, double flow, double tin);

// Computes line `pos` with module code `obstacle`, model `modele` and
// article `id` into its result record and its pressure drop (pdc, or pdcmk3
// on the exhaust side). A row that is missing or whose free section or
// flow is zero leaves the record and the pressure drop empty. `tinKW` is the
// inlet temperature of the heater in progress; the heater's own KWTin
// ("-10" when empty) wins and is copied into it. Returns the position of a
// computed heater in `positionKW`.
void CalculPDC2(Assembly& a, int pos, const QString& obstacle, const QString& modele, const QString& id,
                const SingLookups& sing, const SideFlows& flows, QString& tinKW, int& positionKW);

// Every passive line of the assembly (neither coil nor fan section).
void ComputePassiveModules(Assembly& a, const QString& modele, const SingLookups& sing, const SideFlows& flows,
                           QString& tinKW, int& positionKW);

// Texts of the module dialogs: flows without decimals, velocities with two,
// pressure drops without decimals; l/s from the whole m³/h (halves to even).
QString FlowText(double m3h);
QString FlowTextLs(const QString& m3hText);
// The carbon volume (m³, 2 decimals) and contact time (s, 3 decimals) of a
// carbon filter at the supply flow; empty without flow.
QString CarbonVolume(int qty);
QString ContactTime(int qty, int supply);

// ---- Exhaust flow ----------------------------------------------------------
// The accepted exhaust flows: 70 % to 120 % of the supply flow, rounded.
struct ExhaustBounds {
    int low = 0, high = 0;
    bool Accepts(int q) const { return q >= low && q <= high; }
};
ExhaustBounds ExhaustRange(int supply);
// The exhaust flow of a slider position in whole percent.
int ExhaustAtPercent(int supply, int percent);

// ---- Mandatory options ------------------------------------------------------
// What the price lines say about the options: the number of fans (doubled
// for the two-fan sizes), a heater or coil, an MK3 box, a damper, a box
// (damper, MK2 or MK3).
struct OptionFacts {
    int fans = 0;
    bool heaterOrCoil = false, mk3 = false, damper = false, box = false;
};
OptionFacts FactsOf(const Assembly& a, const QString& model);
// The size code the options are filtered on, empty for other models.
QString OptionSize(const QString& model);
struct MandatoryOption {
    int qty = 0;
    bool base = false;
};
// The quantity and base flag the assembly imposes on option `id`, none when
// it imposes nothing.
std::optional<MandatoryOption> MandatoryFor(const QString& id, const OptionFacts& f);

}  // namespace modular
