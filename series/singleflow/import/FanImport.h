// A laboratory test as a new row of a fan table (`FAN_ECM` for an EC fan,
// `Fan_ac` for an AC fan): the values in their forms, the checks made before
// anything is written, and the append in one transaction.
#pragma once

#include "fanunits/FanDataLoader.h"
#include "series/singleflow/import/LabTables.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace singleflow {

// The fan table of a kind: "Fan_ecm" or "Fan_ac".
QString FanTable(fanunits::FanKind kind);

// The orders of the target grid, its only choices: "CODEID", "LIBELLE", "TEST".
const QStringList& FanTableOrders();

// Value forms of the import, in the program's number format:
// the shortest decimal text (empty for an empty value): 12,5; 1000.
QString LabNumberText(const QVariant& value);
// The value rounded to `decimals` decimals, precision 6: 1234,6 gives 1235
// with none, 1,234 gives 1,23 with two.
QString LabFixedText(double value, int decimals);

struct FanImportRow {
    std::vector<std::pair<QString, QVariant>> values;  // target column, value, in writing order
    QStringList problems;                             // translated; nothing is written while one is left
    QVariant Value(const QString& column) const;
};

// The new row of `test` for a fan table of `kind`. Points whose flow and
// static pressure are both 0 (or both empty) stay empty; a point with a
// measured value missing, a text longer than its column or a test without
// fan code is a problem.
FanImportRow MapLabTest(const LabTest& test, fanunits::FanKind kind);

// Appends `test` to the fan table of `kind` in `db`: refused when the row has
// problems, when the fan code is already in the table or when the test has
// already been imported. One transaction: the table is unchanged after a
// refusal or an error. Empty `error` on success.
bool AppendLabTest(QSqlDatabase db, fanunits::FanKind kind, const LabTest& test, QString& error);

}  // namespace singleflow
