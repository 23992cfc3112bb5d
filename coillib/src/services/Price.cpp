#include "services/Price.h"

#include "services/ElementPrice.h"
#include "services/article/ArticlePrice.h"

#include <mutex>

namespace coilab {

namespace {

std::mutex g_settingsMutex;
PriceSettings g_settings = DefaultPriceSettings();

}  // namespace

PriceSettings DefaultPriceSettings()
{
    PriceSettings settings{};
    settings.priceMethod = 0;
    settings.allowQtyAboveTen = 0;
    settings.labourFactor = 1;
    settings.materialFactor = 1;
    settings.totalFactor = 1;
    settings.setupHours = 0;
    settings.fixedCost = 0;
    settings.extraSheet = 0;
    settings.productionSite = 0;
    settings.hourSurcharge = 0;
    return settings;
}

PriceSettings GetPriceSettings()
{
    const std::lock_guard lock(g_settingsMutex);
    return g_settings;
}

void SetPriceSettings(const PriceSettings& settings)
{
    const std::lock_guard lock(g_settingsMutex);
    g_settings = settings;
}

PriceResult PriceFailure(double code, std::string message)
{
    PriceResult result;
    result.value = code;
    result.message = std::move(message);
    return result;
}

PriceResult CalculateCoilPrice(const PriceRequest& request, const PriceSettings& settings)
{
    if (settings.priceMethod == kArticleMethod)
        return CalculateArticlePrice(request, settings);
    return CalculateElementPrice(request, settings);
}

}  // namespace coilab
