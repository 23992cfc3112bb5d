// An empty component table (`singularites`, the columns of the shared
// database) in a database in memory, for the tests of the air paths.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace testenv {

inline QSqlDatabase OpenComponentTable(const QString& connection)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(":memory:");
    db.open();
    QSqlQuery q(db);
    q.exec("CREATE TABLE singularites (IDSING TEXT, PGM TEXT, groupe TEXT, sing TEXT, a REAL, b REAL, c REAL, "
           "d REAL, H INTEGER, L INTEGER, P INTEGER, qty INTEGER, dia INTEGER, txt1 TEXT, txt2 TEXT, txt3 TEXT, "
           "dim_ext TEXT, kw REAL, COTEA TEXT, COTEB TEXT, COTEC TEXT, COTED TEXT, COTEE TEXT, COTEF TEXT, "
           "COTEG TEXT, COTEH TEXT)");
    return db;
}

inline void CloseComponentTable(QSqlDatabase& db, const QString& connection)
{
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace testenv
