// The rules of a unit program's start window that need no widget: the six
// inlet values of the project (their range checks, the flow in the other
// unit, their storage in the program's InitialValues section), the
// exchanger result a model button shows on hover, and the dealer box.
#pragma once

#include "framework/Records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace units {

// ---- Inlet values -----------------------------------------------------------

// The start window's six inlet values as typed (texts in the number format).
struct AirInlet {
    QString debitPulsion, tempPulsion, hrPulsion;           // outdoor air: m³/h, °C, %
    QString debitExtraction, tempExtraction, hrExtraction;  // extract air
};

// The ranges of the inlet temperatures (°C) a start window takes.
struct InletRange {
    double low, high;
};
inline constexpr InletRange kOutdoorTemperature{-20, 50};
inline constexpr InletRange kExtractTemperature{0, 50};

// What the change handler of a flow edit makes of its text.
struct InletCheck {
    bool accepted = false;    // a text the handler works with (else it ends silently)
    bool outOfRange = false;  // a message is due and the text is replaced
    QString text;             // the edit's text afterwards
};
// Flows: empty, or a whole number not above `limit` (above: the limit).
InletCheck CheckFlow(const QString& text, int limit);
// The flow in the other unit: Round(m³/h / 3.6) (toLs) or Round(l/s × 3.6);
// empty for an empty text.
QString FlowInOtherUnit(const QString& text, bool toLs);
// A program's highest flow in m³/h, in l/s (truncated).
int FlowLimitLs(int limitM3h);

// The six values of a program's "<series> Serie\InitialValues" section, with
// their defaults (1000, -10, 90, 1000, 22, 40).
AirInlet ReadInitialValues(const QString& section);
// Stores one value (debitpulsion, Temppulsion, HRpulsion, debitextraction,
// Tempextraction, HRextraction) as the user's field shows and accepted it.
void StoreInitialValue(const QString& section, const char* valueName, const QString& text);

// ---- Exchanger result of a model ------------------------------------------------

// Flow range of a model (DEBITMIN, DEBITMAX of its row).
struct FlowRange {
    double min = 0, max = 0;
    bool Contains(double q) const { return q >= min && q <= max; }
};

// What the window shows after a hover.
struct ExchangerView {
    bool results = false;  // efficiencies and both outlet groups shown
    QString rend1, rend2;  // "81,4 % (w.b)", "71,6 % (d.b)"
    std::array<QString, 6> outlet;  // Edit7 .. Edit12
    enum class Note { Keep, Unbalanced, OutOfRange } note = Note::Keep;
};
// `range` is the model's flow range (none for a model missing from its table).
ExchangerView ViewExchanger(const TJKV_INPUT& input, const TJKV_OUTPUT& output,
                            const std::optional<FlowRange>& range);

// ---- Dealer box -------------------------------------------------------------------

// The eight dealer lines when Commun\Dealer Showdealer is "yes" (in any case);
// nothing when the box is off.
std::optional<QStringList> DealerLines();

}  // namespace units
