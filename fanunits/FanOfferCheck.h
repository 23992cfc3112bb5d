// What a fan's documents may not print without: the article's own row, with
// an article code and, where its table holds them, a number for its price
// and for its weight; and every ordered accessory with a number for its
// price. A fault refuses the offer with a message naming the article and
// its database file.
#pragma once

#include "fanunits/FanDataLoader.h"

#include <QString>

class TDM1;

namespace fanunits {

// A fan unit of Kvadra or Femo: the row `codeid` of the series table of
// `layout` (its price column and POIDS), then the ordered base articles and
// options of `dm`. Empty when the offer may be printed.
QString FanOfferPriceFault(const TDM1& dm, const SeriesLayout& layout, const QString& codeid);

// A fan of the single-flow program: its row `code` of the fan table of
// `kind` (Fan_ecm, Fan_ac) in the shared database, with an article code;
// the fan tables hold no prices. Empty when the documents may be printed.
QString FanArticleFault(const TDM1& dm, FanKind kind, const QString& code);

}  // namespace fanunits
