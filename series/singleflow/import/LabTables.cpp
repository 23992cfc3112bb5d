#include "singleflow/import/LabTables.h"

#include <QDir>
#include <QFile>

#include <shapefil.h>

#include <algorithm>
#include <map>
#include <memory>

namespace singleflow {

namespace {

const QStringList& TestColumns()
{
    static const QStringList columns = {"tnumb", "name", "codeid", "niveau", "condtext", "voltage", "tri_phases",
                                        "freq", "speed", "pamin", "pamax", "tmin1", "tmax1", "acces", "motor",
                                        "amin", "amax", "wmin", "wmax", "amoy", "wmoy", "tmoy1"};
    return columns;
}

constexpr int kPointValues[] = {3, 4, 6, 8, 13, 15};

QStringList PointColumns()
{
    QStringList columns;
    for (int n = 1; n <= kLabPoints; ++n)
        for (int value : kPointValues)
            columns << LabPointColumn(n, value);
    return columns;
}

struct Closer {
    void operator()(DBFInfo* handle) const { DBFClose(handle); }
};
using Table = std::unique_ptr<DBFInfo, Closer>;

// The file of `name` in `folder`, its case ignored.
QString TableFile(const QString& folder, const QString& name)
{
    for (const QString& file : QDir(folder).entryList(QDir::Files))
        if (file.compare(name + ".dbf", Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(file);
    return {};
}

Table OpenTable(const QString& folder, const QString& name, QString& error)
{
    const QString file = TableFile(folder, name);
    Table table(file.isEmpty() ? nullptr : DBFOpen(QFile::encodeName(file).constData(), "rb"));
    if (!table)
        error = QDir(folder).filePath(name + ".dbf");
    return table;
}

QVariant Value(DBFHandle table, int row, int field)
{
    if (DBFIsAttributeNULL(table, row, field))
        return {};
    char name[12];
    int width = 0;
    int decimals = 0;
    switch (DBFGetFieldInfo(table, field, name, &width, &decimals)) {
    case FTInteger:
    case FTDouble:
        return DBFReadDoubleAttribute(table, row, field);
    case FTLogical: {
        const char flag = DBFReadLogicalAttribute(table, row, field)[0];
        return flag == 'T' || flag == 't' || flag == 'Y' || flag == 'y';
    }
    default:
        // dBase tables of the laboratory are written in the Windows code page.
        return QString::fromLatin1(DBFReadStringAttribute(table, row, field)).trimmed();
    }
}

// The field numbers of `columns` in `table`; false with `error` naming the
// first missing column.
bool FieldNumbers(DBFHandle table, const QStringList& columns, std::vector<int>& fields, QString& error)
{
    for (const QString& column : columns) {
        const int field = DBFGetFieldIndex(table, column.toLatin1().constData());
        if (field < 0) {
            error = column;
            return false;
        }
        fields.push_back(field);
    }
    return true;
}

}  // namespace

QString LabPointColumn(int point, int value) { return QString("C%1_%2").arg(point).arg(value); }

const QStringList& LabColumns()
{
    static const QStringList columns = TestColumns() + PointColumns();
    return columns;
}

LabRead ReadLabTests(const QString& folder)
{
    LabRead read;
    Table labo = OpenTable(folder, "labo", read.error);
    Table data = labo ? OpenTable(folder, "labodata", read.error) : nullptr;
    if (!labo || !data)
        return read;
    std::vector<int> testFields;
    std::vector<int> pointFields;
    const QStringList points = QStringList{"tnumb"} + PointColumns();
    if (!FieldNumbers(labo.get(), TestColumns(), testFields, read.error)
        || !FieldNumbers(data.get(), points, pointFields, read.error))
        return read;

    // The points by test number: the join on equal `tnumb`.
    std::map<double, int> pointRows;
    for (int row = 0; row < DBFGetRecordCount(data.get()); ++row) {
        const QVariant tnumb = Value(data.get(), row, pointFields[0]);
        if (!DBFIsRecordDeleted(data.get(), row) && tnumb.isValid())
            pointRows.emplace(tnumb.toDouble(), row);
    }
    for (int row = 0; row < DBFGetRecordCount(labo.get()); ++row) {
        if (DBFIsRecordDeleted(labo.get(), row))
            continue;
        LabTest test;
        for (int i = 0; i < TestColumns().size(); ++i)
            test.insert(TestColumns()[i], Value(labo.get(), row, testFields[static_cast<std::size_t>(i)]));
        const auto found = pointRows.find(test.value("tnumb").toDouble());
        if (test.value("niveau").toString() != "4" || !test.value("tnumb").isValid() || found == pointRows.end())
            continue;
        for (int i = 1; i < points.size(); ++i)
            test.insert(points[i], Value(data.get(), found->second, pointFields[static_cast<std::size_t>(i)]));
        read.tests.push_back(std::move(test));
    }
    std::stable_sort(read.tests.begin(), read.tests.end(), [](const LabTest& a, const LabTest& b) {
        return a.value("tnumb").toDouble() < b.value("tnumb").toDouble();
    });
    return read;
}

}  // namespace singleflow
