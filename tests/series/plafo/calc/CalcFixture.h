// Test helpers of the Plafo calculations: a small shared database in memory
// with the rows a test needs, and a fake exchanger whose outlet temperatures
// follow a fixed effectiveness.
#pragma once

#include "series/plafo/calc/Components.h"

#include "framework/Records.h"
#include "tests/support/TestEnv.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

// A private in-memory SQLite database, removed with the object.
class MemoryDb {
public:
    explicit MemoryDb(const QStringList& statements = {});
    ~MemoryDb();
    MemoryDb(const MemoryDb&) = delete;
    MemoryDb& operator=(const MemoryDb&) = delete;
    QSqlDatabase db() const;
    void Exec(const QString& sql, const QVariantList& values = {});

private:
    QString name_;
};

// The singularites table of the shared database.
QStringList SingularitesSchema();

struct SingRow {
    QString groupe, sing;
    QVariant a, b, c, d;
    QVariant H, L, qty;
    QVariant kw;
    QString txt1;
};
void InsertSing(MemoryDb& db, const SingRow& row);

// Effectiveness ε of both streams (balanced flows): supply outlet
// T0 + ε (Ti − T0), exhaust outlet Ti − ε (Ti − T0); fixed pressure drops.
// Records every call's fresh-air temperature text.
struct FakeExchanger {
    TJKV_OUTPUT& out;
    double effectiveness = 0.85;
    double supplyPdc = 95, exhaustPdc = 90;
    std::vector<QString> freshTemperatures{};
    std::vector<QString> freshHumidities{};
    // When set: the exhaust outlet for the fresh-air temperature, in place of ε.
    std::function<double(double)> exhaustOutlet{};

    plafo::Exchanger Function();
};
