// Price grids of an offer: the rows of a series' price table (`prix`), the
// article lines of one drawing number in the user's currency, and the grid
// of lines with its total row, as every configuration window shows it and
// every offer prints it.
//
// Money: a price is list price × currency rate × coefficient × mark-up,
// shown fixed-point with the user's number of decimals. Sums add the texts
// as shown, in double precision, and are rounded once, so a total is
// exactly the sum of the prices above it.
#pragma once

#include "framework/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace offer {

// The user's price settings; the money arithmetic (PriceInCurrency,
// MoneyText, SumMoney) is framework/Money.h.
using PriceSettings = UserPrices;

// Drawing number of no article group: DetailPrix appends nothing for it.
inline constexpr int kNoDrawing = -1;

// One row of the price table.
struct PriceRow {
    int nodessin = 0;
    QString codeid, libelle;
    double prix = 0;
    bool priceKnown = true;  // false: PRIX holds no number (a text, or nothing)
    double poids = 0;  // kg; a weight that cannot be read counts 0
    QString delai;     // DELAImin
    QString monte;     // Monte as text
};
// A fault of the price table's data: a row whose price is no number, or a
// table that cannot be read at all.
struct PriceDataError {
    QString codeid;  // the article; empty when the table cannot be read
    QString detail;  // the stored price as text, or the database's message
    bool operator==(const PriceDataError&) const = default;
};
// The rows of a model key and of "ALL", by drawing number and, within one
// drawing number, in table order. A price that is no number leaves its row
// with an unknown price; such rows and a table that cannot be read are
// added to `errors` when it is given (a price is never silently 0).
QVector<PriceRow> LoadPriceRows(QSqlDatabase series, const QString& key, QVector<PriceDataError>* errors = nullptr);

// Shown in the price column of an article whose price is unknown, and as
// the total of a grid that has one.
inline constexpr const char* kUnknownPrice = "?";

// One article line of a grid: columns 0 to 5.
struct PriceLine {
    QString code, label, price, devise, delai, monte;
    bool known = true;  // false: the article's price is unknown (price kUnknownPrice)
    QStringList Cells() const { return {code, label, price, devise, delai, monte}; }
    bool operator==(const PriceLine&) const = default;
};

// A price grid: its article lines and the total row after them. The grid
// shows at least seven rows (six article rows and the total); with more
// articles it grows and the total stays after the last.
struct PriceGrid {
    static constexpr int kColumns = 6;
    static constexpr int kMinRows = 7;
    QVector<PriceLine> lines;
    QString total;   // sum of the line prices
    QString devise;  // currency code of the total row

    int RowCount() const;
    int TotalRow() const { return RowCount() - 1; }
    // The six texts of a row: an article, an empty row, or the total row
    // ("", "Total", total, currency, "", "").
    QStringList Row(int row) const;
    // Cell (column 0, row 0): the unit's article code, empty without lines.
    QString FirstCode() const { return lines.isEmpty() ? QString() : lines.front().code; }
    // Every line has its price (an offer with an unknown price is not printed).
    bool PricesKnown() const;
};

// Appends the lines of drawing number `nodessin` (none for -1). Labels are
// LIBELLE; with descriptions, the first rows get LIBELLE, a blank and the
// description of the same position (a row without one keeps LIBELLE alone).
void DetailPrix(const QVector<PriceRow>& rows, int nodessin, const PriceSettings& settings, QVector<PriceLine>& out,
                const QStringList& descriptions = {});
// Writes the total of the grid's lines with the settings' decimals;
// kUnknownPrice when a line's price is unknown.
void CloseGrid(PriceGrid& grid, const PriceSettings& settings);

}  // namespace offer
