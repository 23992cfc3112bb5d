#include "framework/offer/PriceGrid.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace offer {

namespace {

// A price as the table stores it: a number (the column is REAL, so a text
// that reads as a number was stored as one); anything else is unknown.
std::optional<double> StoredPrice(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

}  // namespace

QVector<PriceRow> LoadPriceRows(QSqlDatabase series, const QString& key, QVector<PriceDataError>* errors)
{
    QVector<PriceRow> rows;
    QSqlQuery q(series);
    q.setForwardOnly(true);
    const bool prepared = q.prepare("SELECT NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, Monte FROM prix "
                                    "WHERE TYPEHR = ? OR TYPEHR = 'ALL' ORDER BY NODESSIN, rowid");
    q.addBindValue(key);
    if (!prepared || !q.exec()) {
        if (errors)
            errors->push_back({QString(), q.lastError().text()});
        return rows;
    }
    while (q.next()) {
        PriceRow r;
        r.nodessin = q.value(0).toInt();
        r.codeid = q.value(1).toString();
        r.libelle = q.value(2).toString();
        const std::optional<double> price = StoredPrice(q.value(3));
        r.priceKnown = price.has_value();
        r.prix = price.value_or(0);
        if (!price && errors)
            errors->push_back({r.codeid, q.value(3).toString()});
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
        line.known = r.priceKnown;
        line.price = r.priceKnown ? MoneyText(PriceInCurrency(r.prix, settings), settings.decimals)
                                  : QString::fromLatin1(kUnknownPrice);
        line.devise = settings.devise;
        line.delai = r.delai;
        line.monte = r.monte;
        out.push_back(line);
    }
}

bool PriceGrid::PricesKnown() const
{
    return std::all_of(lines.begin(), lines.end(), [](const PriceLine& l) { return l.known; });
}

void CloseGrid(PriceGrid& grid, const PriceSettings& settings)
{
    grid.devise = settings.devise;
    if (!grid.PricesKnown()) {
        grid.total = QString::fromLatin1(kUnknownPrice);
        return;
    }
    QStringList prices;
    for (const PriceLine& l : grid.lines)
        prices << l.price;
    grid.total = MoneyText(SumMoney(prices), settings.decimals);
}

}  // namespace offer
