// A small development tree in a temporary folder: the two databases with the
// tables a test needs, settings and application data in temporary folders.
#pragma once

#include "framework/DM1.h"
#include "tests/support/TestEnv.h"

#include <QString>
#include <QStringList>

#include <memory>

struct DevTree {
    testenv::TempRoot root;
    QString programFolder;  // root/programs/PlafoQV/

    // Creates the tree with the shared database built from `sharedSql` (a
    // list of statements) and an empty series database.
    explicit DevTree(const QStringList& sharedSql = MinimalSharedSql());

    static QStringList MinimalSharedSql();
    TDM1::Environment Env() const;
    // A data module on this tree after DataModuleCreate.
    std::unique_ptr<TDM1> Start() const;
};

// Runs statements against an SQLite file, creating it.
void ExecSqlite(const QString& file, const QStringList& statements);
