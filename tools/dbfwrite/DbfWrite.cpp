/*
 * Turns typed rows, or a tab-separated text describing them, into a dBase file through shapelib.
 * The text form is parsed completely into fields and rows before the table writer is called, so a
 * bad heading leaves an existing output file untouched. The writer creates the file, adds the
 * fields, then stores the values by row and field index. The first failure stops the work and puts
 * its reason in the error text.
 */
#include "tools/dbfwrite/DbfWrite.h"

#include <QFile>
#include <QTextStream>

#include <shapefil.h>

#include <memory>

namespace dbfwrite {

namespace {

struct Closer {
    // Runs on every return from WriteTable once the file is created; closing also writes out what
    // shapelib still holds in memory.
    void operator()(DBFInfo* handle) const { DBFClose(handle); }
};

DBFFieldType ShapeType(FieldType type)
{
    switch (type) {
    case FieldType::Number:
        return FTDouble;
    case FieldType::Logical:
        return FTLogical;
    case FieldType::Text:
        break;
    }
    return FTString;
}

bool WriteValue(DBFHandle handle, int row, int field, const Field& column, const QVariant& value)
{
    // Only an invalid QVariant becomes the null value; an empty QString is valid and goes on as
    // text.
    if (!value.isValid())
        return DBFWriteNULLAttribute(handle, row, field) != 0;
    switch (column.type) {
    case FieldType::Number:
        return DBFWriteDoubleAttribute(handle, row, field, value.toDouble()) != 0;
    case FieldType::Logical:
        return DBFWriteLogicalAttribute(handle, row, field, value.toBool() ? 'T' : 'F') != 0;
    case FieldType::Text:
        break;
    }
    return DBFWriteStringAttribute(handle, row, field, value.toString().toLatin1().constData()) != 0;
}

}  // namespace

bool WriteTable(const QString& path, const std::vector<Field>& fields, const std::vector<Row>& rows, QString& error)
{
    QFile::remove(path);
    std::unique_ptr<DBFInfo, Closer> handle(DBFCreate(QFile::encodeName(path).constData()));
    if (!handle) {
        error = "cannot create " + path;
        return false;
    }
    for (const Field& f : fields) {
        // A logical is a single character, T or F, so the caller's width is ignored.
        const int width = f.type == FieldType::Logical ? 1 : f.width;
        if (DBFAddField(handle.get(), f.name.toLatin1().constData(), ShapeType(f.type), width, f.decimals) < 0) {
            error = "field " + f.name + " refused";
            return false;
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Checked before the values are read, because the loop below indexes the row by field
        // number.
        if (rows[r].size() != fields.size()) {
            error = QString("row %1 has %2 values for %3 fields").arg(r + 1).arg(rows[r].size()).arg(fields.size());
            return false;
        }
        for (std::size_t f = 0; f < fields.size(); ++f)
            if (!WriteValue(handle.get(), static_cast<int>(r), static_cast<int>(f), fields[f], rows[r][f])) {
                error = QString("row %1: value of %2 refused").arg(r + 1).arg(fields[f].name);
                return false;
            }
    }
    return true;
}

bool WriteTableFromText(const QString& textPath, const QString& path, QString& error)
{
    QFile file(textPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = "cannot read " + textPath;
        return false;
    }
    QTextStream in(&file);
    std::vector<Field> fields;
    for (const QString& heading : in.readLine().split('\t')) {
        // "PRICE:N:8:2" gives a number 8 wide with 2 decimals; "USED:L" has no width and takes 1,
        // which passes the check below.
        const QStringList parts = heading.split(':');
        Field f{parts.value(0)};
        const QString type = parts.value(1);
        f.type = type == "N" ? FieldType::Number : type == "L" ? FieldType::Logical : FieldType::Text;
        // A width that is not a number becomes 0 and is refused below.
        f.width = parts.value(2, "1").toInt();
        f.decimals = parts.value(3, "0").toInt();
        if (f.name.isEmpty() || (type != "C" && type != "N" && type != "L") || f.width <= 0) {
            error = "bad field heading '" + heading + "'";
            return false;
        }
        fields.push_back(f);
    }
    std::vector<Row> rows;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty())
            continue;
        const QStringList cells = line.split('\t');
        Row row;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // A row shorter than the heading yields empty cells here, hence nulls, so each row
            // gets exactly one value per field.
            const QString cell = cells.value(static_cast<int>(i));
            if (cell.isEmpty())
                row.emplace_back();
            else if (fields[i].type == FieldType::Number)
                row.emplace_back(cell.toDouble());  // the file format's decimal point
            else if (fields[i].type == FieldType::Logical)
                row.emplace_back(cell == "T");
            else
                row.emplace_back(cell);
        }
        rows.push_back(std::move(row));
    }
    return WriteTable(path, fields, rows, error);
}

}  // namespace dbfwrite
