#include "plafo/config/Accessories.h"

#include "plafo/config/Prices.h"

#include "framework/numbers/Numbers.h"

#include <algorithm>

namespace plafo::config {

double OfferTotal(const QString& unitTotal, const QVector<MyAccessories>& base, int count)
{
    QStringList totals{unitTotal};
    for (qsizetype i = 0; i < std::min<qsizetype>(count, base.size()); ++i)
        totals << base[i].total;
    return SumMoney(totals);
}

}  // namespace plafo::config
