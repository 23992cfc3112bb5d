/*
 * Gives the calculation tests a throwaway SQLite database and an exchanger made of plain
 * arithmetic. Each database opens a connection under a random name and looks it up by that name
 * for every statement, so several can exist at once. Tests create the table from the schema,
 * insert their rows and then run the calculation, which calls the fake exchanger through the
 * function it was given.
 */
#include "tests/series/plafo/calc/CalcFixture.h"

#include "framework/numbers/Numbers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

MemoryDb::MemoryDb(const QStringList& statements) : name_(QUuid::createUuid().toString())
{
    QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", name_);
    d.setDatabaseName(":memory:");
    EXPECT_TRUE(d.open()) << d.lastError().text().toStdString();
    for (const QString& s : statements)
        Exec(s);
}

// Qt wants no handle or query left on a connection when it is removed, so objects holding db()
// must be destroyed first.
MemoryDb::~MemoryDb()
{
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase MemoryDb::db() const { return QSqlDatabase::database(name_, false); }

// A failed ASSERT leaves this function only; the calling test goes on with the failure recorded.
void MemoryDb::Exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

QStringList SingularitesSchema()
{
    return {"CREATE TABLE singularites (IDSING TEXT, PGM TEXT NOT NULL, groupe TEXT NOT NULL, sing TEXT NOT NULL, "
            "a REAL, b REAL, c REAL, d REAL, H INTEGER, L INTEGER, P INTEGER, qty INTEGER, dia INTEGER, "
            "txt1 TEXT, txt2 TEXT, txt3 TEXT, dim_ext TEXT, kw REAL, COTEA TEXT, COTEB TEXT, COTEC TEXT, "
            "COTED TEXT, COTEE TEXT, COTEF TEXT, COTEG TEXT, COTEH TEXT)"};
}

// Columns not listed, and values left as an empty QVariant, become NULL.
void InsertSing(MemoryDb& db, const SingRow& r)
{
    db.Exec("INSERT INTO singularites (PGM, groupe, sing, a, b, c, d, H, L, qty, kw, txt1) "
            "VALUES ('PlafoQV', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {r.groupe, r.sing, r.a, r.b, r.c, r.d, r.H, r.L, r.qty, r.kw, r.txt1});
}

plafo::Exchanger FakeExchanger::Function()
{
    // The function keeps `this`, so the fake must outlive it and stay in place. With ε 0.85, −10
    // °C outside and 22 °C inside, the supply leaves at 17.2 °C and the exhaust at −5.2 °C.
    return [this](const QString&, const QString& tExt, const QString& hrExt, const QString&, const QString& tInt,
                  const QString&) {
        freshTemperatures.push_back(tExt);
        freshHumidities.push_back(hrExt);
        const double t0 = num::StrToFloat(tExt);
        const double ti = num::StrToFloat(tInt);
        out[0] = 1;
        out[13] = t0 + effectiveness * (ti - t0);
        out[26] = exhaustOutlet ? exhaustOutlet(t0) : ti - effectiveness * (ti - t0);
        out[22] = supplyPdc;
        out[35] = exhaustPdc;
    };
}
