/*
 * Builds a throwaway program tree on disk: the folders, a shared database made from the caller's
 * statements, and a series database holding four empty tables, both written through ExecSqlite.
 * Env describes that tree to a data module, and Start constructs one on it and runs
 * DataModuleCreate before handing it over.
 */
#include "tests/framework/core/Fixture.h"
#include "programs/PlafoQV/Profile.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

void ExecSqlite(const QString& file, const QStringList& statements)
{
    // Qt keeps connections in one process-wide list, where a repeated name would replace a
    // connection still in use.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file);
        // A failed assertion returns from this function only; the caller carries on.
        ASSERT_TRUE(db.open()) << qPrintable(db.lastError().text());
        QSqlQuery q(db);
        for (const QString& s : statements)
            ASSERT_TRUE(q.exec(s)) << qPrintable(s) << ": " << qPrintable(q.lastError().text());
    }
    // The handle and its query must be gone before this, hence the inner block.
    QSqlDatabase::removeDatabase(name);
}

QStringList DevTree::MinimalSharedSql()
{
    return {"CREATE TABLE languages00 (NOTXT TEXT PRIMARY KEY, PlafoQV TEXT)",
            "CREATE TABLE languages01 (NOTXT TEXT PRIMARY KEY, LANGUE TEXT)",
            "CREATE TABLE Traductions (LANGUEID INTEGER PRIMARY KEY, LANGUE TEXT, INSTALLMANUALID INTEGER)",
            "INSERT INTO Traductions VALUES (1, 'English', 1)",
            "CREATE TABLE Fan_ecm (CODEID TEXT PRIMARY KEY, GRAPHMIN REAL, GRAPHMAX REAL)"};
}

DevTree::DevTree(const QStringList& sharedSql)
{
    programFolder = root.path() + "/programs/PlafoQV/";
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(root.path() + "/programs/Common Files");
    QDir().mkpath(programFolder + "Datas");
    ExecSqlite(root.path() + "/programs/Common Files/DatasVelmoraGroup.sqlite", sharedSql);
    ExecSqlite(programFolder + "Datas/DatasPlafoQV.sqlite", {"CREATE TABLE HR (MODELE TEXT)", "CREATE TABLE dessins (CODEID TEXT)",
                                                               "CREATE TABLE prix (CODEID TEXT)", "CREATE TABLE options (CODEID TEXT)"});
}

TDM1::Environment DevTree::Env() const
{
    return {programFolder, root.appDataDir(), true};
}

std::unique_ptr<TDM1> DevTree::Start() const
{
    auto dm = std::make_unique<TDM1>(profiles::PlafoQV(), Env());
    dm->DataModuleCreate();
    return dm;
}
