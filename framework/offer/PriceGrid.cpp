/*
 * Turns stored price rows into the article lines, total and fault message of an offer's grid. Rows
 * are judged as they are read, and a bad code or price stays on the row as a flag from which the
 * lines are built. Callers append the lines of their drawing numbers, then close the grid, since a
 * line added later would not be in the total. An article from another table passes through the
 * same row and line steps in a grid of its own, so both kinds share one set of checks and
 * messages.
 */
#include "framework/offer/PriceGrid.h"

#include "framework/MessageTexts.h"
#include "framework/numbers/Numbers.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace offer {

// The decision rests on the variant's type, not on whether its content converts: the text "125"
// gives no price here, the integer 125 gives 125.0. Null is tested first because a null variant
// can still carry a numeric type.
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
    // isLetterOrNumber accepts letters of other alphabets, so the limit of 128 keeps out accented
    // ones such as "É"; a blank fails too, so "AB 1" is no code.
    return std::all_of(code.begin(), code.end(), [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 128) || c == '-' || c == '.' || c == '/' || c == '_';
    });
}

PriceRow StoredRow(int nodessin, const QString& codeid, const QString& libelle, const QVariant& price,
                   const QVariant& weight)
{
    PriceRow r;
    r.nodessin = nodessin;
    r.codeid = codeid;
    r.libelle = libelle;
    r.codeValid = IsArticleCode(r.codeid);
    const std::optional<double> stored = StoredPrice(price);
    // A bad code withdraws a readable price as well: code "AB 1" with price 100 keeps prix at 100
    // but has priceKnown false, so test the flag before using prix.
    r.priceKnown = stored.has_value() && r.codeValid;
    r.prix = stored.value_or(0);
    r.storedPrice = Stored(price);
    const std::optional<double> kg = StoredWeight(weight);
    r.weightKnown = kg.has_value();
    r.poids = kg.value_or(0);
    r.storedWeight = Stored(weight);
    return r;
}

QVector<PriceRow> LoadPriceRows(QSqlDatabase series, const QString& key, QVector<PriceDataError>* errors)
{
    QVector<PriceRow> rows;
    QSqlQuery q(series);
    q.setForwardOnly(true);
    // rowid settles the order among rows sharing a drawing number. DetailPrix pairs descriptions
    // with rows by position, so without it a text could land on another article.
    const bool prepared = q.prepare("SELECT NODESSIN, CODEID, LIBELLE, PRIX, POIDS, DELAImin, Monte FROM prix "
                                    "WHERE TYPEHR = ? OR TYPEHR = 'ALL' ORDER BY NODESSIN, rowid");
    q.addBindValue(key);
    if (!prepared || !q.exec()) {
        if (errors)
            errors->push_back({QString(), q.lastError().text()});
        return rows;
    }
    while (q.next()) {
        PriceRow r = StoredRow(q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3), q.value(4));
        if (errors && !r.priceKnown)
            errors->push_back({r.codeid, r.storedPrice});
        r.delai = q.value(5).toString();
        r.monte = q.value(6).isNull() ? QString() : q.value(6).toString();
        rows.push_back(r);
    }
    return rows;
}

// The extra one is the total row: 3 lines give 7 rows with the total in row 6, 9 lines give 10
// with the total in row 9.
int PriceGrid::RowCount() const { return std::max(kMinRows, static_cast<int>(lines.size()) + 1); }

QStringList PriceGrid::Row(int row) const
{
    if (row >= 0 && row < lines.size())
        return lines[row].Cells();
    if (row == TotalRow())
        return {QString(), "Total", total, devise, QString(), QString()};
    return QStringList(kColumns, QString());
}

// "Moteur KW_IN 6,0 kW" described by "Motor" gives "Motor 6,0 kW", and without a description
// "Moteur 6,0 kW"; simplified closes the double blank left by the removed marker.
QString LineLabel(const QString& libelle, const QString& description)
{
    // A data marker: capitals and digits joined by an underscore ("KW_IN",
    // "IBA_2H"), the key by which a program finds the row of a choice.
    static const QRegularExpression marker("\\b[A-Z0-9]+_[A-Z0-9_]+\\b");
    const QRegularExpressionMatch found = marker.match(libelle);
    if (!found.hasMatch())
        return description.isEmpty() ? libelle : libelle + " " + description;
    // What follows the marker is the article's rating ("6,0 kW", "230V"); what
    // comes before it names the choice in the data's own words, which the
    // description says in the user's language.
    const QString rating = QString(libelle.mid(found.capturedEnd())).remove(marker).simplified();
    if (description.isEmpty())
        return QString(libelle).remove(marker).simplified();
    return rating.isEmpty() ? description : description + " " + rating;
}

namespace {

PriceLine LineOf(const PriceRow& r, const QString& description, const PriceSettings& settings)
{
    PriceLine line;
    line.code = r.codeid;
    line.label = LineLabel(r.libelle, description);
    line.known = r.priceKnown;
    line.number = r.nodessin;
    line.weightKnown = r.weightKnown;
    if (!r.weightKnown)
        line.storedWeight = r.storedWeight;
    // The code is tested first because a bad code also makes the price unknown; in the other order
    // it would be told as a price fault.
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
    return line;
}

}  // namespace

void DetailPrix(const QVector<PriceRow>& rows, int nodessin, const PriceSettings& settings, QVector<PriceLine>& out,
                const QStringList& descriptions)
{
    if (nodessin == kNoDrawing)
        return;
    // Counts the rows of this drawing number, not the whole list: with drawing numbers 5, 7, 5 and
    // two descriptions, the third row takes the second description.
    int position = 0;
    for (const PriceRow& r : rows) {
        if (r.nodessin != nodessin)
            continue;
        const QString description = position < descriptions.size() ? descriptions[position] : QString();
        ++position;
        out.push_back(LineOf(r, description, settings));
    }
}

void RequiredArticle(const QVector<PriceRow>& rows, int nodessin, const PriceSettings& settings,
                     QVector<PriceLine>& out, const QStringList& descriptions)
{
    const bool found = std::any_of(rows.begin(), rows.end(), [nodessin](const PriceRow& r) { return r.nodessin == nodessin; });
    // An empty list goes this way too and yields no line and no fault; a failed read is told
    // through the errors of LoadPriceRows instead.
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

// Works in two passes, so a missing article, bad price or bad code on the last line is told before
// a missing weight on the first.
QString PriceFaultMessage(const PriceGrid& grid, const QString& file, bool unitWeights)
{
    for (const PriceLine& l : grid.lines) {
        switch (l.fault) {
        case LineFault::NotFound:
            return MessageText("txt2770").arg(l.code.isEmpty() ? QString::number(l.number) : l.code, file);
        case LineFault::Price:
            return MessageText("txt2771").arg(l.code, file, l.stored);
        case LineFault::Code:
            // An article outside any drawing number is named by its designation.
            if (l.number == kNoDrawing)
                return MessageText("txt3000").arg(l.stored, file, l.label);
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

StoredArticle ReadStoredArticle(const QSqlDatabase& db, const QString& table, const QString& code,
                                const QString& nameColumn, const QString& priceColumn, const QString& weightColumn)
{
    StoredArticle article;
    article.code = code;
    // An unnamed column is selected as NULL to hold its place, so the weight stays at index 3 even
    // when no price column is named.
    QString columns = "CODEID, " + nameColumn;
    for (const QString& column : {priceColumn, weightColumn})
        columns += ", " + (column.isEmpty() ? QStringLiteral("NULL") : column);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QString("SELECT %1 FROM %2 WHERE CODEID = ?").arg(columns, table));
    q.addBindValue(code);
    if (!q.exec() || !q.next())
        return article;
    article.codeid = q.value(0);
    article.name = q.value(1).toString();
    // Set for a named column alone: an empty optional means no such column, while a null value
    // inside it is a fault of the row.
    if (!priceColumn.isEmpty())
        article.price = q.value(2);
    if (!weightColumn.isEmpty())
        article.weight = q.value(3);
    return article;
}

QString ArticleFaultMessage(const StoredArticle& article, const QString& file)
{
    PriceGrid grid;
    if (!article.codeid) {
        PriceLine line;
        line.known = false;
        line.code = article.code;
        line.fault = LineFault::NotFound;
        grid.lines.push_back(line);
        return PriceFaultMessage(grid, file, false);
    }
    // A column the table does not have is read as a number: nothing to tell.
    QVariant price = article.price.value_or(QVariant(0.0));
    // A text that reads as a number is replaced by a double, a type StoredPrice accepts; one that
    // does not stays a text and becomes a Price fault.
    if (article.priceAsText && !price.isNull())
        if (const std::optional<double> read = num::TryStrToFloat(price.toString().trimmed()))
            price = *read;
    // With kNoDrawing as its number, a damaged code is named by the article's designation in
    // PriceFaultMessage.
    const PriceRow row = StoredRow(kNoDrawing, article.codeid->toString(), article.name, price,
                                   article.weight.value_or(QVariant(0.0)));
    grid.lines.push_back(LineOf(row, QString(), PriceSettings{}));
    // The single line is also the first one, so asking for unit weights checks this article's own
    // weight.
    return PriceFaultMessage(grid, file, true);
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
    // The shown texts are summed, not the exact prices: two prices of 10.004 at two decimals
    // appear as 10.00 and total 20.00, where the exact sum would round to 20.01.
    grid.total = MoneyText(SumMoney(prices), settings.decimals);
}

}  // namespace offer
