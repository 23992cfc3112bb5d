#include "services/article/ArticlePrice.h"

#include "services/article/ArticleCode.h"
#include "services/article/LabourHours.h"
#include "services/article/MaterialCost.h"
#include "services/article/PartsLists.h"

#include <cmath>

namespace coilab {

double CombineArticlePrice(int band, const MaterialTotals& material, double setupHours, double perPieceHours,
                           int productionSite, double hourSurcharge)
{
    const bool secondSite = productionSite == 1;
    const double hours = setupHours / band + perPieceHours;
    const double rate = secondSite ? kSecondSiteRate : kFirstSiteRate;
    const double materialCost = secondSite ? material.total3 : material.total2;
    return hours * hourSurcharge + (hours * rate + materialCost) * 1.03;
}

PriceResult CalculateArticlePrice(const PriceRequest& request, const PriceSettings& settings)
{
    std::string message;
    auto coil = ParseArticleCode(request, message);
    if (!coil)
        return PriceFailure(kPriceRefused, message);
    const int band = QuantityBand(request.qty);

    PriceResult failure;
    const auto lists = BuildPartsLists(settings.extraSheet == 1, *coil, failure);
    if (!lists)
        return failure;
    const auto material = SumMaterialCost(*coil, *lists);
    if (!material)
        return PriceFailure(kPriceMissing, "Cannot calculate price [M.P.]");
    const auto labour = SumLabourHours(*coil, *lists);
    if (!labour)
        return PriceFailure(kPriceMissing, "Cannot calculate price [M.O.]");

    PriceResult result;
    result.value = CombineArticlePrice(band, *material, labour->Setup(), labour->PerPiece(), settings.productionSite,
                                       settings.hourSurcharge);
    // A surcharge that is not a finite number would give no price at all.
    if (!std::isfinite(result.value))
        return PriceFailure(kPriceMissing, "Cannot calculate price");
    return result;
}

}  // namespace coilab
