// Prices, article codes and weight of a configuration: the unit's price
// grid and the external coil module's price grid, built from the price
// table of the series (`prix`) by drawing number.
//
// Money: a price is list price × currency rate × coefficient × mark-up (a
// net-priced option also × the net coefficient), shown fixed-point with the
// user's number of decimals. Sums add the texts as shown, in double
// precision, and are rounded once, so a total is exactly the sum of the
// prices above it.
#pragma once

#include "framework/dialogs/OptionPicker.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace plafo::config {

// The user's price settings and the money arithmetic (PriceInCurrency,
// MoneyText, SumMoney) are the framework's, shared with the option picker.
using PriceSettings = UserPrices;

// One row of the price table.
struct PriceRow {
    int nodessin = 0;
    QString codeid, libelle;
    double prix = 0;
    double poids = 0;  // kg; a weight that cannot be read counts 0
    QString delai;     // DELAImin
    QString monte;     // Monte as text
};
// The rows of a model key and of "ALL", by drawing number and, within one
// drawing number, in table order.
QVector<PriceRow> LoadPriceRows(QSqlDatabase series, const QString& key);

// One article line of a grid: columns 0 to 5.
struct PriceLine {
    QString code, label, price, devise, delai, monte;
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
};

// Appends the lines of drawing number `nodessin` (none for -1). Labels are
// LIBELLE; with descriptions, the first rows get LIBELLE, a blank and the
// description of the same position (a row without one keeps LIBELLE alone).
void DetailPrix(const QVector<PriceRow>& rows, int nodessin, const PriceSettings& settings, QVector<PriceLine>& out,
                const QStringList& descriptions = {});
// Writes the total of the grid's lines with the settings' decimals.
void CloseGrid(PriceGrid& grid, const PriceSettings& settings);

// The unit's choices that the price grid reads.
struct UnitChoices {
    QString key;
    bool preElectric = false;
    bool postElectric = false;
    bool passiveHouse = false;
    int fanControl = 0;  // 1: constant-flow kit
    bool metalCasing = false;
};
struct UnitPrice {
    PriceGrid grid;
    QString poids;  // weight of the base drawing number's rows, kg, one decimal
};
// The unit grid: the base drawing number, the constant-flow kit (keys
// without "YK"), the metal casing; and the unit's weight.
UnitPrice Prix(const QVector<PriceRow>& rows, const UnitChoices& choices, const PriceSettings& settings);

// The coil module's choices.
struct ModuleChoices {
    QString key;
    int application = 1;  // wwRadioGroupBAC
    int left = 0;         // wwRadioGroupBAL
    int right = 0;        // wwRadioGroupBAR
    int mounting = 0;     // wwRadioGroupBAVEX
    int valveKit = 0;     // wwRadioGroupBAV3V
};
// Description texts of the module rows (translated).
struct ModuleTexts {
    QString forModule;           // "txt0803": first application row
    QString applicationCaption;  // caption of the chosen application: second row, in brackets
    QString valveKit;            // "txt0802": first row of valve kit item 1
};
// The module grid: application, left and right connection, mounting and
// valve kit, in this order.
PriceGrid PrixBA(const QVector<PriceRow>& rows, const ModuleChoices& choices, const PriceSettings& settings,
                 const ModuleTexts& texts);

}  // namespace plafo::config
