// The accessory lists of an offer.
//
// The option picker fills list 1 with the catalogue rows of the unit (one
// place per row, quantity empty when not picked). CalculAccessoires labels
// those rows, packs the picked ones (quantity given) into list 2 with their
// totals, and splits list 2 into list 3 (options) and list 4 (part of the
// base unit).
#pragma once

#include "framework/Records.h"

#include <QHash>
#include <QString>
#include <QVector>

class TDM1;

struct AccessoryLists {
    QVector<MyAccessories>& picked;    // list 1: the rows as picked
    QVector<MyAccessories>& packed;    // list 2: the picked rows with a quantity
    QVector<MyAccessories>& optional;  // list 3
    QVector<MyAccessories>& base;      // list 4
};

// Labels list 1 from `labels` (catalogue number -> code, a blank and the
// translated name; a number the catalogue does not hold keeps its label),
// packs and splits. Places of lists 2 to 4 beyond the packed records keep
// what they held (the picker empties them). Totals are quantity × price with
// `decimals` decimals. Throws num::ConversionError for a quantity or price
// that is not a number; the lists are then left as they were.
void CalculAccessoires(AccessoryLists lists, const QHash<int, QString>& labels, int decimals);

// The labels of the option catalogue (listeoptions00) in the user's
// language: catalogue number -> code, a blank and the translated name.
QHash<int, QString> AccessoryLabels(TDM1& dm);

// CalculAccessoires on the data module's four lists, labelled from its
// catalogue, with the user's number of decimals.
void CalculAccessoires(TDM1& dm);
