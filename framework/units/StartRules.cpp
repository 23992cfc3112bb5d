#include "framework/units/StartRules.h"
#include "framework/DM1.h"

#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"

#include <QRegularExpression>

#include <limits>

namespace units {

// ---- Inlet values -----------------------------------------------------------

namespace {

// A whole number as the inlet checks read it. A run of digits too long for
// an int (pasted, or typed on and on) is a number all the same: it stands
// beyond every limit, on the side of its sign, so the check clamps it like
// any other value out of range.
std::optional<int> WholeNumber(const QString& text)
{
    if (const std::optional<int> v = num::TryStrToInt(text))
        return v;
    static const QRegularExpression digits("^-?[0-9]+$");
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.startsWith('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

}  // namespace

InletCheck CheckFlow(const QString& text, int limit)
{
    if (text.isEmpty())
        return {true, false, text};
    const std::optional<int> v = WholeNumber(text);
    if (!v)
        return {false, false, text};  // a pasted text that is no whole number
    if (*v > limit)
        return {true, true, num::IntToStr(limit)};
    return {true, false, text};
}

QString FlowInOtherUnit(const QString& text, bool toLs)
{
    const std::optional<int> v = num::TryStrToInt(text);
    if (!v)
        return QString();
    return num::IntToStr(toLs ? num::M3hToLs(*v) : num::LsToM3h(*v));
}

int FlowLimitLs(int limitM3h) { return static_cast<int>(num::M3hToLs(limitM3h)); }

AirInlet ReadInitialValues(const QString& section)
{
    // A stored text that is no number would reach the edits and be refused
    // there without a word of where it came from: the default is used, and
    // the user told which value of which file it was.
    const platform::SettingsStore store = platform::SettingsStore::User();
    const auto read = [&](const char* name, const char* fallback) {
        return DM1 ? DM1->StoredNumber(section, name, fallback) : store.ReadString(section, name, fallback);
    };
    AirInlet in;
    in.debitPulsion = read("DebitPulsion", "1000");
    in.tempPulsion = read("TempPulsion", "-10");
    in.hrPulsion = read("HRPulsion", "90");
    in.debitExtraction = read("DebitExtraction", "1000");
    in.tempExtraction = read("TempExtraction", "22");
    in.hrExtraction = read("HRExtraction", "40");
    return in;
}

void StoreInitialValue(const QString& section, const char* valueName, const QString& text)
{
    platform::SettingsStore::User().WriteString(section, valueName, text);
}

// ---- Exchanger result of a model ------------------------------------------------

ExchangerView ViewExchanger(const TJKV_INPUT& input, const TJKV_OUTPUT& output,
                            const std::optional<FlowRange>& range)
{
    ExchangerView v;
    const bool inRange = range && range->Contains(input[1]) && range->Contains(input[4]);
    if (inRange && output.HasResult()) {
        v.results = true;
        v.rend1 = num::Fixed(output[17], 4, 1) + " % (w.b)";
        v.rend2 = num::Fixed(output[16], 4, 1) + " % (d.b)";
        const int elements[6] = {13, 14, 19, 26, 27, 32};
        for (int i = 0; i < 6; ++i)
            v.outlet[static_cast<size_t>(i)] = num::Fixed(output[elements[i]], 6, 1);
    } else if (!output.HasResult()) {
        v.note = inRange ? ExchangerView::Note::Unbalanced : ExchangerView::Note::OutOfRange;
    }
    return v;
}

// ---- Dealer box -------------------------------------------------------------------

std::optional<QStringList> DealerLines()
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    if (store.ReadString("Commun\\Dealer", "Showdealer", "no").toUpper() != "YES")
        return std::nullopt;
    QStringList lines;
    for (int i = 1; i <= 8; ++i)
        lines << store.ReadString("Commun\\Dealer", QString("Dealer%1").arg(i), QString());
    return lines;
}

}  // namespace units
