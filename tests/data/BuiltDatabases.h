// The built SQLite files of the data set, opened read-only by name for the
// data-set tests, and the rows of a query on one of them.
#pragma once

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace builtdata {

using Row = QVariantList;

// Opens the file at `path` read-only as the connection `name`.
inline void Open(const QString& name, const QString& path)
{
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
}

inline void Close(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

// Every row of `sql` on the connection `db`, with `values` bound in order.
inline std::vector<Row> Rows(const QString& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(QSqlDatabase::database(db));
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    std::vector<Row> out;
    while (q.next()) {
        Row r;
        for (int i = 0; i < q.record().count(); ++i)
            r << q.value(i);
        out.push_back(r);
    }
    return out;
}

}  // namespace builtdata
