// The article price method: the coil code is parsed, broken into parts lists,
// priced from the article table and the labour hours, and combined with the
// labour rate of the production site.
#pragma once

#include "services/Price.h"
#include "services/article/ArticleTables.h"

namespace coilab {

// Labour rates per hour of the two production sites.
inline constexpr double kFirstSiteRate = 24.86;
inline constexpr double kSecondSiteRate = 12.21;

// Price of one coil: hours h = setupHours / band + perPieceHours at the site's
// rate, with the material in the site's price (the second price at the first
// site, the third at the second, productionSite 1), 3 % added, plus
// h x hourSurcharge.
double CombineArticlePrice(int band, const MaterialTotals& material, double setupHours, double perPieceHours,
                           int productionSite, double hourSurcharge);

// The whole method; a successful result carries no hours.
PriceResult CalculateArticlePrice(const PriceRequest& request, const PriceSettings& settings);

}  // namespace coilab
