// What a successful coil calculation shows and keeps: the rows of the
// coil window's result panel and the coil result record of the data module
// (Mybatterie), which the configuration window and the printed offer read.
#pragma once

#include "framework/coilclient/CoilTables.h"
#include "framework/coilclient/Dllv5Call.h"

#include "framework/Records.h"

#include <QString>
#include <QVector>

namespace coilclient {

// One successful calculation with what the window knew about it.
struct CoilCalculation {
    Application application = Application::Heating;
    Dllv5Arguments args;
    Dllv5Results results;
    QString coilType;    // the coil type as shown: BA_TYPE, or the special coil's entry
    QString codeId;      // the catalogue coil's article code; empty for a special coil
    bool catalogue = true;
    QString glycol;      // the share as typed when the fluid takes one
};

// One row of the result panel: a label (translation key), a value and its
// unit, and for the capacities a second value with its unit. A value given
// as valueKey is the translation of that key.
struct ResultRow {
    QString labelKey;
    QString value;
    QString unit;
    QString value2, unit2;
    QString valueKey;

    bool operator==(const ResultRow&) const = default;
};

struct ResultSection {
    QString titleKey;
    QVector<ResultRow> rows;
};

// The five sections of the result panel (coil, design conditions,
// capacity, air side, fluid side); the rows an application does not show
// are left out. `flowsInLs`: the air flow in l/s instead of m³/h.
QVector<ResultSection> ResultSections(const CoilCalculation& c, bool flowsInLs);

// The coil result record of a calculation: numbers as fixed-point texts
// with their decimals and the decimal comma.
Mybatterie MakeBatterie(const CoilCalculation& c);

// The glycol share kept in the record: the share as typed, "0" when empty.
QString GlycolText(const QString& share);

}  // namespace coilclient
