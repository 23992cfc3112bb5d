#include "series/plafo/config/Prices.h"

#include "series/plafo/config/DrawingNumbers.h"
#include "series/plafo/config/ModelKeys.h"

#include "framework/numbers/Numbers.h"

#include <QSqlQuery>

#include <algorithm>

namespace plafo::config {

UnitPrice Prix(const QVector<PriceRow>& rows, const UnitChoices& c, const PriceSettings& settings)
{
    UnitPrice result;
    const int base = BaseDrawingNumber(c.key, c.preElectric, c.postElectric, c.passiveHouse);
    offer::RequiredArticle(rows, base, settings, result.grid.lines);
    double weight = 0;
    for (const PriceRow& r : rows)
        if (r.nodessin == base)
            weight += r.poids;
    result.poids = num::Fixed(weight, 4, 1);
    if (c.fanControl == 1 && HasFanControl(c.key))
        DetailPrix(rows, kFanControlKit, settings, result.grid.lines);
    if (c.metalCasing)
        DetailPrix(rows, kMetalCasing, settings, result.grid.lines);
    CloseGrid(result.grid, settings);
    // A unit without its article has no price (not a price of 0).
    if (result.grid.lines.isEmpty())
        result.grid.total = QString::fromLatin1(offer::kUnknownPrice);
    return result;
}

PriceGrid PrixBA(const QVector<PriceRow>& rows, const ModuleChoices& c, const PriceSettings& settings,
                 const ModuleTexts& texts)
{
    PriceGrid grid;
    DetailPrix(rows, ApplicationDrawingNumber(c.application), settings, grid.lines,
               {texts.forModule, "(" + texts.applicationCaption + ")"});
    DetailPrix(rows, ConnectionPriceNumber(c.key, c.left), settings, grid.lines);
    DetailPrix(rows, ConnectionPriceNumber(c.key, c.right), settings, grid.lines);
    DetailPrix(rows, ModuleMountingDrawingNumber(c.mounting), settings, grid.lines);
    DetailPrix(rows, ValveKitDrawingNumber(c.key, c.valveKit, c.application), settings, grid.lines,
               c.valveKit == 1 ? QStringList{texts.valveKit} : QStringList{});
    CloseGrid(grid, settings);
    return grid;
}

}  // namespace plafo::config
