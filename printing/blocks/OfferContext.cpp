/*
 * Reduces the price grid and the chosen-article lists to the entries in use, in their original
 * order.
 */
#include "printing/blocks/OfferContext.h"

#include <algorithm>

namespace printing {

QVector<QStringList> ArticleRows(const offer::PriceGrid& grid)
{
    QVector<QStringList> rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList row = grid.Row(r);
        if (!row.value(0).isEmpty())
            rows.push_back(std::move(row));
    }
    return rows;
}

QVector<MyAccessories> ChosenEntries(const QVector<MyAccessories>& list, qsizetype length)
{
    QVector<MyAccessories> chosen;
    // The smaller bound keeps the index inside a list shorter than the requested length.
    for (qsizetype i = 0; i < std::min(length, list.size()); ++i)
        if (!list[i].quantite.isEmpty())
            chosen.push_back(list[i]);
    return chosen;
}

}  // namespace printing
