// Writes a dBase table with shapelib: the field list, then the rows. Used by
// the data set's build (the laboratory tables beside the single-flow program)
// and by the tests that need a table of their own.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace dbfwrite {

enum class FieldType { Text, Number, Logical };

struct Field {
    QString name;  // at most 10 characters
    FieldType type = FieldType::Text;
    int width = 10;
    int decimals = 0;
};

// One value per field: a QString for a text, a double for a number, a bool
// for a logical; an invalid QVariant writes the empty (null) value.
using Row = std::vector<QVariant>;

// Writes `path` anew. False with `error` set when the file cannot be
// created, a field is refused or a row has the wrong number of values.
bool WriteTable(const QString& path, const std::vector<Field>& fields, const std::vector<Row>& rows, QString& error);

// The text form the tool reads: the first line names the fields as
// "name:C:width", "name:N:width:decimals" or "name:L", the other lines hold
// the values, tab-separated, numbers with a decimal point, logicals T or F,
// an empty cell for the empty value.
bool WriteTableFromText(const QString& textPath, const QString& path, QString& error);

}  // namespace dbfwrite
