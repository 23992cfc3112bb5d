// The accessory lists of an offer and its total.
//
// The option picker fills list 1 with the catalogue rows of the model (one
// place per row, quantity empty when not picked). CalculAccessoires labels
// those rows, packs the picked ones (quantity given) into list 2 with their
// totals, and splits list 2 into list 3 (options) and list 4 (part of the
// base unit). The offer total is the unit's price total plus the totals of
// list 4.
#pragma once

#include "framework/Records.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace offer {

struct AccessoryLists {
    QVector<MyAccessories>& picked;    // list 1: the rows as picked
    QVector<MyAccessories>& packed;    // list 2: the picked rows with a quantity
    QVector<MyAccessories>& optional;  // list 3
    QVector<MyAccessories>& base;      // list 4
};

// What a quantity or unit price that is not a number does: stop the whole
// calculation (the lists stay as they were), or give that accessory the
// total "0" and go on with the others.
enum class BadAccessoryNumber { Throw, ZeroTotal };

// Labels list 1 from `labels` (catalogue number -> code, a blank and the
// translated name; a number the catalogue does not hold keeps its label),
// packs and splits. Places of lists 2 to 4 beyond the packed records keep
// what they held (the picker empties them). Totals are quantity × price with
// `decimals` decimals. With BadAccessoryNumber::Throw a quantity or price
// that is not a number throws num::ConversionError and the lists are left
// as they were.
void CalculAccessoires(AccessoryLists lists, const QHash<int, QString>& labels, int decimals,
                       BadAccessoryNumber bad = BadAccessoryNumber::Throw);

// The offer total: the unit's total (the last row of the unit grid) plus the
// totals of the first `count` records of list 4 (an empty total counts 0).
// Throws num::ConversionError for a text that is not a number.
double OfferTotal(const QString& unitTotal, const QVector<MyAccessories>& base, int count);

}  // namespace offer
