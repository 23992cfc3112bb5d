// The coil data sheet: the framed block of the coil program's documents
// with the geometry of the coil last rated, the conditions of the
// calculation and its performance on the air and the fluid side, 200
// grid lines high whatever rows the application shows.
#pragma once

#include "series/coils/rules/CoilDocument.h"

#include <QString>
#include <QVector>

class TFrm_Impressions;

namespace coils::print {

// One printed row: on the left or the right half, `line` grid lines below
// the sheet's top; a title (bold, no value) or a label (translation of
// labelKey followed by labelSuffix, or by the translation of suffixKey in
// parentheses), a value (or the translation of valueKey) and a unit.
struct SheetRow {
    bool right = false;
    int line = 0;
    bool title = false;
    QString labelKey;
    QString labelSuffix;
    QString value;
    QString unit;
    QString valueKey;
    QString suffixKey;
    bool operator==(const SheetRow&) const = default;
};

// The rows the sheet prints for the calculation: the application (MODE)
// decides the capacity, air and fluid rows; the air flow is printed in
// m³/h, or divided by `facteurDebit` (3,6) in l/s when it is not 1.
QVector<SheetRow> DataSheetRows(const coilclient::Dllv5Arguments& in, const coilclient::Dllv5Results& out,
                                float facteurDebit);

// Draws the sheet with its top at grid line `start` and leaves the running
// lines at start + 200.
void PrintBatteriePDF(TFrm_Impressions& form, const CoilDocument& doc, int start);

}  // namespace coils::print
