/*
 * Builds the price grids of the unit and its coil box and composes the quality-control code. Each
 * part of a configuration is first mapped to a drawing number; the rows with that number are then
 * appended to the grid, and CloseGrid runs once after the last block. Numbers without rows stand
 * for parts that cost nothing, so the callers need no special case for them.
 */
#include "series/zh_tovira/config/Pricing.h"

#include "series/zh_tovira/config/Models.h"

#include "framework/numbers/Numbers.h"
#include "framework/offer/DocumentationLanguage.h"

#include <algorithm>

namespace zh {

namespace {

constexpr int kNoValveKit = 9999;
constexpr int kSatKit = 100001;

}  // namespace

int UnitDrawingNumber(const QString& key) { return IsRightHand(key) ? 10 : 20; }

int PreHeaterDrawingNumber(const QString& key) { return IsRightHand(key) ? 15 : 25; }

int CoilApplicationDrawingNumber(const QString& key, int application)
{
    // Items 3 and 4 (condensing, evaporating) share the direct-expansion coil.
    return (IsRightHand(key) ? 50 : 60) + std::clamp(application, 0, 3);
}

int ValveKitDrawingNumber(const QString& key, int valveKit, int application)
{
    if (valveKit == 2)
        return kSatKit;
    if (valveKit != 1)
        return kNoValveKit;
    const ModelSize* s = SizeOf(key);
    if (!s)
        return kNoValveKit;
    // The sizes 1300 and 1600 share their valve kits.
    static const std::pair<int, int> bases[] = {{450, 10}, {600, 20}, {1000, 30}, {1300, 40}, {1600, 40}, {2000, 50}};
    // Base and offset add up to the kit within its side's hundred. "1300 YK L" with application 2
    // has base 40 and offset 3, giving 200 + 40 + 3 = 243; the right-hand key gives 143.
    int base = 0;
    for (const auto& [size, b] : bases)
        if (size == s->size)
            base = b;
    static const int offsets[] = {1, 4, 3, 0, 0};
    const int offset = offsets[std::clamp(application, 0, 4)];
    return (IsRightHand(key) ? 100 : 200) + base + offset;
}

UnitPrice Prix(const QVector<PriceRow>& rows, const QString& key, bool preElectric, const PriceSettings& settings)
{
    UnitPrice result;
    const int unit = UnitDrawingNumber(key);
    offer::RequiredArticle(rows, unit, settings, result.grid.lines);
    // Has to be read before the pre-heater rows are appended, while the front line can only belong
    // to the unit.
    const bool unitFound =
        !result.grid.lines.isEmpty() && result.grid.lines.front().fault != offer::LineFault::NotFound;
    double weight = 0;
    // The weight adds up the rows of the unit's number, so the pre-heater does not count.
    for (const PriceRow& r : rows)
        if (r.nodessin == unit)
            weight += r.poids;
    result.weight = num::Fixed(weight, 4, 1);
    if (preElectric)
        offer::DetailPrix(rows, PreHeaterDrawingNumber(key), settings, result.grid.lines);
    offer::CloseGrid(result.grid, settings);
    // A unit without its article has no price (not a price of 0, nor the
    // price of its pre-heater alone).
    if (!unitFound)
        result.grid.total = QString::fromLatin1(offer::kUnknownPrice);
    return result;
}

PriceGrid PrixBA(const QVector<PriceRow>& rows, const QString& key, const CoilBoxChoices& c,
                 const PriceSettings& settings, const CoilBoxTexts& texts)
{
    PriceGrid grid;
    offer::DetailPrix(rows, CoilApplicationDrawingNumber(key, c.application), settings, grid.lines,
                      {texts.forCoilBox, "(" + texts.applicationCaption + ")"});
    // The side boxes and the mounting have no rows of their own.
    offer::DetailPrix(rows, ValveKitDrawingNumber(key, c.valveKit, c.application), settings, grid.lines,
                      c.valveKit == 1 ? QStringList{texts.valveKit} : QStringList{});
    if (c.pump)
        offer::DetailPrix(rows, kCondensatePump, settings, grid.lines, {texts.pump});
    offer::CloseGrid(grid, settings);
    return grid;
}

QString GetBarCode(const QcInput& in)
{
    if (!in.enabled)
        return QString();
    QString code = in.unitArticle;
    code += in.preElectric ? "5" : "4";
    // With a six-character article the parts come to 6 + 1 + 10 + 1 (language) + 1 + 4 = 23.
    code += "0" "00" "00" "01" "01" "3";
    code += offer::DocumentationLanguageCode(in.docLanguage);
    // The 450 draws its sides the other way round from the larger sizes.
    const ModelSize* s = SizeOf(in.key);
    const bool right = IsRightHand(in.key);
    // A right-hand 450 gets digit 1 and a right-hand 1000 gets 3; flow in l/s raises them to 2 and
    // 4. An unknown key is coded like the second side.
    const bool first = s && (s->size == 450 ? right : !right);
    code += QString::number((first ? 1 : 3) + (in.flowLs ? 1 : 0));
    code += "0000";
    return code.size() == 23 ? code : QString();
}

}  // namespace zh
