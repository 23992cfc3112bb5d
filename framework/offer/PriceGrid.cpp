#include "framework/offer/PriceGrid.h"

#include <QSqlQuery>

#include <algorithm>

namespace offer {

QVector<PriceRow> LoadPriceRows(QSqlDatabase series, const QString& key)
{
    QVector<PriceRow> rows;
    QSqlQuery q(series);
    q.setForwardOnly(true);
    q.prepare("SELECT NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, Monte FROM prix "
              "WHERE TYPEHR = ? OR TYPEHR = 'ALL' ORDER BY NODESSIN, rowid");
    q.addBindValue(key);
    if (!q.exec())
        return rows;
    while (q.next()) {
        PriceRow r;
        r.nodessin = q.value(0).toInt();
        r.codeid = q.value(1).toString();
        r.libelle = q.value(2).toString();
        r.prix = q.value(3).toDouble();
        bool weightRead = false;
        const double weight = q.value(4).toDouble(&weightRead);
        r.poids = weightRead ? weight : 0;
        r.delai = q.value(5).toString();
        r.monte = q.value(6).isNull() ? QString() : q.value(6).toString();
        rows.push_back(r);
    }
    return rows;
}

int PriceGrid::RowCount() const { return std::max(kMinRows, static_cast<int>(lines.size()) + 1); }

QStringList PriceGrid::Row(int row) const
{
    if (row >= 0 && row < lines.size())
        return lines[row].Cells();
    if (row == TotalRow())
        return {QString(), "Total", total, devise, QString(), QString()};
    return QStringList(kColumns, QString());
}

void DetailPrix(const QVector<PriceRow>& rows, int nodessin, const PriceSettings& settings, QVector<PriceLine>& out,
                const QStringList& descriptions)
{
    if (nodessin == kNoDrawing)
        return;
    int position = 0;
    for (const PriceRow& r : rows) {
        if (r.nodessin != nodessin)
            continue;
        const QString description = position < descriptions.size() ? descriptions[position] : QString();
        ++position;
        PriceLine line;
        line.code = r.codeid;
        line.label = description.isEmpty() ? r.libelle : r.libelle + " " + description;
        line.price = MoneyText(PriceInCurrency(r.prix, settings), settings.decimals);
        line.devise = settings.devise;
        line.delai = r.delai;
        line.monte = r.monte;
        out.push_back(line);
    }
}

void CloseGrid(PriceGrid& grid, const PriceSettings& settings)
{
    QStringList prices;
    for (const PriceLine& l : grid.lines)
        prices << l.price;
    grid.devise = settings.devise;
    grid.total = MoneyText(SumMoney(prices), settings.decimals);
}

}  // namespace offer
