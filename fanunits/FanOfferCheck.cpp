/*
 * Reads a fan's stored row and turns a fault in it into a message, which is empty when there is
 * none. For a series unit the ordered accessories are checked as well.
 */
#include "fanunits/FanOfferCheck.h"

#include "framework/DM1.h"
#include "framework/offer/OptionTypes.h"
#include "framework/offer/PriceGrid.h"

namespace fanunits {

QString FanOfferPriceFault(const TDM1& dm, const SeriesLayout& layout, const QString& codeid)
{
    offer::StoredArticle unit = offer::ReadStoredArticle(dm.SeriesDb(), layout.table, codeid, "LIBELLE",
                                                               layout.priceColumn, "POIDS");
    unit.priceAsText = true;
    if (const QString fault = offer::ArticleFaultMessage(unit, dm.SeriesDb().databaseName()); !fault.isEmpty())
        return fault;
    // Reached only when the unit's own row has no fault, so that message comes first.
    return OrderedAccessoryPriceFault(dm);
}

QString FanArticleFault(const TDM1& dm, FanKind kind, const QString& code)
{
    const offer::StoredArticle fan = offer::ReadStoredArticle(dm.SharedDb(), kind == FanKind::EC ? "Fan_ecm" : "Fan_ac",
                                                              code, "LIBELLE");
    return offer::ArticleFaultMessage(fan, dm.SharedDb().databaseName());
}

}  // namespace fanunits
