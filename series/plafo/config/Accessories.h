// The accessory lists of an offer and its total.
//
// The option picker fills list 1 with the catalogue rows of the model (one
// place per row, quantity empty when not picked). CalculAccessoires labels
// those rows, packs the picked ones (quantity given) into list 2 with their
// totals, and splits list 2 into list 3 (options) and list 4 (part of the
// base unit). The offer total is the unit's price total plus the totals of
// list 4.
#pragma once

#include "framework/Accessories.h"
#include "framework/Records.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace plafo::config {

// The lists and their packing are the framework's (framework/Accessories.h).
using ::AccessoryLists;
using ::CalculAccessoires;

// The offer total: the unit's total (the last row of the unit grid) plus the
// totals of the first `count` records of list 4 (an empty total counts 0).
// Throws num::ConversionError for a text that is not a number.
double OfferTotal(const QString& unitTotal, const QVector<MyAccessories>& base, int count);

}  // namespace plafo::config
