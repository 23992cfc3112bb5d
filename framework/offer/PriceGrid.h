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
#include <QVariant>
#include <QVector>

#include <optional>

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
    bool weightKnown = true;  // false: POIDS holds no number (a text, or nothing)
    bool codeValid = true;    // false: CODEID is no article code (IsArticleCode)
    QString storedPrice{}, storedWeight{};  // PRIX and POIDS as the table holds them
};
// An article code as the ordering program takes it: 1 to 20 letters, digits
// and the marks "-", ".", "/", "_".
bool IsArticleCode(const QString& code);
// A price as the table stores it: a number (the column is REAL, so a text
// that reads as a number was stored as one); anything else is unknown.
std::optional<double> StoredPrice(const QVariant& value);
// A weight as the table stores it: a number, or a text that reads as one.
std::optional<double> StoredWeight(const QVariant& value);

// A row as a price table stores it: its code checked (IsArticleCode), its
// price (StoredPrice) and its weight (StoredWeight) read, each kept as
// stored for the message that names a damaged one.
PriceRow StoredRow(int nodessin, const QString& codeid, const QString& libelle, const QVariant& price,
                   const QVariant& weight);

// A fault of the price table's data: a row whose price is no number or
// whose code is no article code, or a table that cannot be read at all.
struct PriceDataError {
    QString codeid;  // the article; empty when the table cannot be read
    QString detail;  // the stored price as text, or the database's message
    bool operator==(const PriceDataError&) const = default;
};
// The rows of a model key and of "ALL", by drawing number and, within one
// drawing number, in table order. A price that is no number, or a code that
// is no article code, leaves its row with an unknown price; such rows and a
// table that cannot be read are added to `errors` when it is given (a price
// is never silently 0). A weight that is no number is only marked on its
// row: rows that give dimensions alone hold none.
QVector<PriceRow> LoadPriceRows(QSqlDatabase series, const QString& key, QVector<PriceDataError>* errors = nullptr);

// Shown in the price column of an article whose price is unknown, and as
// the total of a grid that has one.
inline constexpr const char* kUnknownPrice = "?";

// Why an article line cannot be offered: its article has no row, its price
// is no number, its code is no article code.
enum class LineFault { None, NotFound, Price, Code };

// One article line of a grid: columns 0 to 5.
struct PriceLine {
    QString code, label, price, devise, delai, monte;
    bool known = true;  // false: the article's price is unknown (price kUnknownPrice)
    int number = kNoDrawing;  // the drawing number whose row gave the line
    LineFault fault = LineFault::None;
    bool weightKnown = true;  // false: the row's weight is no number
    QString stored{};         // the stored price of a Price fault, the code of a Code fault
                              // (a NotFound line names its article by `code`, else by `number`)
    QString storedWeight{};   // the stored weight when it is unknown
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

// The label of a line of LIBELLE `libelle` described by `description` (may
// be empty): LIBELLE, a blank and the description. A LIBELLE holding a data
// marker (capitals and digits joined by an underscore: "KW_IN", "IBA_2H")
// shows no marker: the description, then what follows the marker (the
// rating, "6,0 kW"); without a description LIBELLE without the marker.
QString LineLabel(const QString& libelle, const QString& description);

// Appends the lines of drawing number `nodessin` (none for -1). Labels are
// LineLabel of LIBELLE and, with descriptions, the description of the same
// position (a row without one keeps LIBELLE alone).
void DetailPrix(const QVector<PriceRow>& rows, int nodessin, const PriceSettings& settings, QVector<PriceLine>& out,
                const QStringList& descriptions = {});
// The lines of an article the configuration cannot do without (the unit
// itself): as DetailPrix, but when `rows` hold rows and none of
// `nodessin`, one line of unknown price with the fault NotFound stands for
// the article, so that the grid's total is unknown and no offer is printed
// without it.
void RequiredArticle(const QVector<PriceRow>& rows, int nodessin, const PriceSettings& settings,
                     QVector<PriceLine>& out, const QStringList& descriptions = {});
// The first fault of the grid that forbids an offer, as a translated message
// naming the article and the database `file`; empty when there is none. With
// `unitWeights` the lines of the first line's drawing number (the unit,
// whose weight the offer prints) must have a weight too. A line of unknown
// price without one of these faults gives none (the caller tells it).
QString PriceFaultMessage(const PriceGrid& grid, const QString& file, bool unitWeights);

// One article the configuration calls for that a table of its own prices
// (a fan unit's series table, the coil catalogue) holds, outside any drawing
// number: `codeid` none when the table holds no row for `code`. `price` and
// `weight` none: the table holds no such column, nothing is asked of it.
struct StoredArticle {
    QString code;  // the article asked for, naming a missing row
    QString name;  // its designation, naming an article whose code is damaged
    std::optional<QVariant> codeid, price, weight;  // the row's columns as stored; no codeid: no row
    // The price column is a text column (the fan units' series tables): a
    // text that reads as a number (num::TryStrToFloat) is the price.
    bool priceAsText = false;
};
// The row of `table` whose CODEID is `code`, as stored: its CODEID, the
// designation `nameColumn`, and the columns `priceColumn` and `weightColumn`
// when they are named. The table and column names come from the program,
// never from data; a table that cannot be read holds no row.
StoredArticle ReadStoredArticle(const QSqlDatabase& db, const QString& table, const QString& code,
                                const QString& nameColumn, const QString& priceColumn = {},
                                const QString& weightColumn = {});
// The first fault of the article that forbids an offer (no row, a code that
// is no article code, a price or a weight that is no number), as the
// translated message of PriceFaultMessage naming the article and `file`;
// empty when there is none.
QString ArticleFaultMessage(const StoredArticle& article, const QString& file);

// Writes the total of the grid's lines with the settings' decimals;
// kUnknownPrice when a line's price is unknown.
void CloseGrid(PriceGrid& grid, const PriceSettings& settings);

}  // namespace offer
