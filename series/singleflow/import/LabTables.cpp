#include "series/singleflow/import/LabTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// shapelib tells a read error through its hooks (by default on stderr, one
// line per record): here it marks the table being read as damaged.
thread_local bool readFailed = false;

void NoteReadError(const char*) { readFailed = true; }

// True when the records the header of `table` claims fit in `file`: a
// header may lie (a cut copy, a damaged count), and reading it would then
// fail once per missing record.
bool RecordsFit(DBFHandle table, const QString& file)
{
    const qint64 size = QFileInfo(file).size();
    const qint64 records = static_cast<qint64>(table->nHeaderLength)
                         + static_cast<qint64>(table->nRecords) * table->nRecordLength;
    return table->nRecords >= 0 && table->nRecordLength > 0 && records <= size;
}

// The table `name` of `folder`; null with `read` telling why: the file is
// missing, or it is there and cannot be read as a whole table (damaged).
Table OpenTable(const QString& folder, const QString& name, LabRead& read)
{
    const QString file = TableFile(folder, name);
    if (file.isEmpty()) {
        read.error = QDir(folder).filePath(name + ".dbf");
        return nullptr;
    }
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.Error = NoteReadError;
    readFailed = false;
    Table table(DBFOpenLL(QFile::encodeName(file).constData(), "rb", &hooks));
    if (!table || readFailed || !RecordsFit(table.get(), file)) {
        read.error = file;
        read.damaged = true;
        return nullptr;
    }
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
    Table labo = OpenTable(folder, "labo", read);
    Table data = labo ? OpenTable(folder, "labodata", read) : nullptr;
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
    // A record that could not be read makes the whole read untrustworthy:
    // the table is told damaged rather than listed in part.
    const auto damaged = [&](const char* name) {
        if (!readFailed)
            return false;
        read = {};
        read.error = TableFile(folder, name);
        read.damaged = true;
        return true;
    };
    if (damaged("labodata"))
        return read;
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
    if (damaged("labo"))
        return read;
    std::stable_sort(read.tests.begin(), read.tests.end(), [](const LabTest& a, const LabTest& b) {
        return a.value("tnumb").toDouble() < b.value("tnumb").toDouble();
    });
    return read;
}

}  // namespace singleflow
