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

#include "framework/offer/PriceGrid.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace plafo::config {

// The price grid and its rows are the framework's (framework/offer).
using offer::CloseGrid;
using offer::DetailPrix;
using offer::LoadPriceRows;
using offer::PriceGrid;
using offer::PriceLine;
using offer::PriceRow;
using offer::PriceSettings;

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
// without "YK"), the metal casing; and the unit's weight. Without an article
// of the base drawing number, or with an article whose price is unknown, the
// total is unknown (offer::kUnknownPrice).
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
