#include "framework/offer/PriceGrid.h"

#include "framework/MessageTexts.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace offer {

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

std::optional<double> StoredWeight(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    bool read = false;
    const double weight = value.toDouble(&read);
    return read ? std::optional<double>(weight) : std::nullopt;
}

namespace {

QString Stored(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

}  // namespace

bool IsArticleCode(const QString& code)
{
    if (code.isEmpty() || code.size() > 20)
        return false;
    return std::all_of(code.begin(), code.end(), [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 128) || c == '-' || c == '.' || c == '/' || c == '_';
    });
}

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
        r.codeValid = IsArticleCode(r.codeid);
        const std::optional<double> price = StoredPrice(q.value(3));
        r.priceKnown = price.has_value() && r.codeValid;
        r.prix = price.value_or(0);
        r.storedPrice = Stored(q.value(3));
        if (errors && !r.priceKnown)
            errors->push_back({r.codeid, r.storedPrice});
        const std::optional<double> weight = StoredWeight(q.value(4));
        r.weightKnown = weight.has_value();
        r.poids = weight.value_or(0);
        r.storedWeight = Stored(q.value(4));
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
        line.number = r.nodessin;
        line.weightKnown = r.weightKnown;
        if (!r.weightKnown)
            line.storedWeight = r.storedWeight;
        if (!r.codeValid) {
            line.fault = LineFault::Code;
            line.stored = r.codeid;
        } else if (!r.priceKnown) {
            line.fault = LineFault::Price;
            line.stored = r.storedPrice;
        }
        line.price = r.priceKnown ? MoneyText(PriceInCurrency(r.prix, settings), settings.decimals)
                                  : QString::fromLatin1(kUnknownPrice);
        line.devise = settings.devise;
        line.delai = r.delai;
        line.monte = r.monte;
        out.push_back(line);
    }
}

void RequiredArticle(const QVector<PriceRow>& rows, int nodessin, const PriceSettings& settings,
                     QVector<PriceLine>& out, const QStringList& descriptions)
{
    const bool found = std::any_of(rows.begin(), rows.end(), [nodessin](const PriceRow& r) { return r.nodessin == nodessin; });
    if (found || rows.isEmpty() || nodessin == kNoDrawing) {
        DetailPrix(rows, nodessin, settings, out, descriptions);
        return;
    }
    PriceLine line;
    line.known = false;
    line.price = QString::fromLatin1(kUnknownPrice);
    line.devise = settings.devise;
    line.number = nodessin;
    line.fault = LineFault::NotFound;
    out.push_back(line);
}

QString PriceFaultMessage(const PriceGrid& grid, const QString& file, bool unitWeights)
{
    for (const PriceLine& l : grid.lines) {
        switch (l.fault) {
        case LineFault::NotFound:
            return MessageText("txt2770").arg(l.code.isEmpty() ? QString::number(l.number) : l.code, file);
        case LineFault::Price:
            return MessageText("txt2771").arg(l.code, file, l.stored);
        case LineFault::Code:
            return MessageText("txt2773").arg(l.stored, file, QString::number(l.number));
        case LineFault::None:
            break;
        }
    }
    if (unitWeights && !grid.lines.isEmpty())
        for (const PriceLine& l : grid.lines)
            if (l.number == grid.lines.front().number && !l.weightKnown)
                return MessageText("txt2772").arg(l.code, file, l.storedWeight);
    return {};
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
