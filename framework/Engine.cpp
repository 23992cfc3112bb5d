#include "framework/Engine.h"

#include "framework/StartTexts.h"
#include "framework/platform/System.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QAtomicInt engineCount;

QString withSlash(QString folder)
{
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

// SQLite's codes for a file that is no database, or whose pages are damaged.
bool IsDamage(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == "26" || code == "11";
}

// Nothing when `db` reads as a sound database; else what is wrong. A
// database another program holds locked is not damaged.
std::optional<QString> Damage(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec("PRAGMA quick_check(1)"))
        return IsDamage(q.lastError()) ? std::optional(q.lastError().text()) : std::nullopt;
    if (q.next() && q.value(0).toString() != "ok")
        return q.value(0).toString();
    return std::nullopt;
}

// Makes the catalogue's tables where they are missing: the registered
// databases, and the state of each database file when it last read as
// sound. Nothing when that worked, else the error.
QSqlError Prepare(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    for (const char* sql : {"CREATE TABLE IF NOT EXISTS DATABASES (NAME TEXT PRIMARY KEY COLLATE NOCASE, PATH TEXT NOT NULL)",
                            "CREATE TABLE IF NOT EXISTS CHECKED (FILE TEXT PRIMARY KEY, STAMP TEXT NOT NULL)"})
        if (!q.exec(sql))
            return q.lastError();
    return QSqlError();
}

}  // namespace

Engine::Engine(QString configurationFolder)
    : folder_(withSlash(std::move(configurationFolder))),
      connection_(QString("engine-catalogue-%1").arg(engineCount.fetchAndAddRelaxed(1)))
{
}

Engine::~Engine()
{
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

QSqlDatabase Engine::openCatalogue()
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
    db.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    db.setDatabaseName(folder_ + "Configuration.sqlite");
    if (!db.open())
        throw EngineError(QString("Cannot open the engine catalogue in %1: %2").arg(folder_, db.lastError().text()));
    return db;
}

void Engine::closeCatalogue()
{
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase Engine::catalogue()
{
    if (QSqlDatabase::contains(connection_))
        return QSqlDatabase::database(connection_);
    if (!QDir().mkpath(folder_))
        throw EngineError(QString("Cannot create the engine folder %1").arg(folder_));
    {
        QSqlDatabase db = openCatalogue();
        const QSqlError error = Prepare(db);
        if (!error.isValid() && !Damage(db))
            return db;
        if (error.isValid() && !IsDamage(error))
            throw EngineError(QString("Cannot prepare the engine catalogue: %1").arg(error.text()));
    }
    // A damaged catalogue holds nothing the programs do not register again
    // at every start: it is made anew. One program does so while the others
    // that start at the same time wait, and each looks again first.
    closeCatalogue();
    QLockFile lock(folder_ + "Configuration.sqlite.lock");
    if (!lock.tryLock(BusyTimeoutMs))
        throw EngineError(QString("Cannot lock the engine catalogue in %1").arg(folder_));
    {
        QSqlDatabase db = openCatalogue();
        if (!Prepare(db).isValid() && !Damage(db))
            return db;
    }
    closeCatalogue();
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(folder_ + "Configuration.sqlite" + suffix);
    QSqlDatabase db = openCatalogue();
    if (const QSqlError error = Prepare(db); error.isValid())
        throw EngineError(QString("Cannot prepare the engine catalogue: %1").arg(error.text()));
    return db;
}

Engine::Transaction::Transaction(Engine& engine) : db_(engine.catalogue())
{
    QSqlQuery q(db_);
    if (!q.exec("BEGIN IMMEDIATE"))
        throw EngineError(QString("Cannot lock the engine catalogue: %1").arg(q.lastError().text()));
    open_ = true;
}

Engine::Transaction::~Transaction()
{
    if (open_)
        QSqlQuery(db_).exec("ROLLBACK");
}

void Engine::Transaction::Commit()
{
    QSqlQuery q(db_);
    if (!q.exec("COMMIT"))
        throw EngineError(QString("Cannot write the engine catalogue: %1").arg(q.lastError().text()));
    open_ = false;
}

std::optional<QString> Engine::RegisteredPath(const QString& name)
{
    QSqlQuery q(catalogue());
    q.prepare("SELECT PATH FROM DATABASES WHERE NAME = ?");
    q.addBindValue(name);
    if (!q.exec())
        throw EngineError(QString("Cannot read the engine catalogue: %1").arg(q.lastError().text()));
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

void Engine::CreateDatabase(const QString& name, const QString& path)
{
    QSqlQuery q(catalogue());
    // A row left with an empty path is registered anew.
    q.prepare("INSERT INTO DATABASES (NAME, PATH) VALUES (?, ?) ON CONFLICT(NAME) DO UPDATE SET PATH = excluded.PATH");
    q.addBindValue(name);
    q.addBindValue(path);
    if (!q.exec())
        throw EngineError(QString("Cannot register database %1: %2").arg(name, q.lastError().text()));
    statements_ << QString("CREATE DATABASE \"%1\" PATH %2").arg(name, Quoted(path));
}

void Engine::AlterDatabase(const QString& name, const QString& path)
{
    QSqlQuery q(catalogue());
    q.prepare("UPDATE DATABASES SET PATH = ? WHERE NAME = ?");
    q.addBindValue(path);
    q.addBindValue(name);
    if (!q.exec() || q.numRowsAffected() != 1)
        throw EngineError(QString("Cannot re-point database %1: %2").arg(name, q.lastError().text()));
    statements_ << QString("ALTER DATABASE \"%1\" PATH %2").arg(name, Quoted(path));
}

QSqlDatabase Engine::Open(const QString& name, const QString& connectionName)
{
    const std::optional<QString> path = RegisteredPath(name);
    if (!path)
        throw EngineError(QString("Database %1 is not registered").arg(name));
    const QString file = DatabaseFile(*path, name);
    if (!QFileInfo(file).isFile())
        throw EngineError(QString("The files of database %1 are missing: %2").arg(name, file));
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    db.setDatabaseName(file);
    if (!db.open()) {
        const QString error = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw EngineError(QString("Cannot open database %1 (%2): %3").arg(name, file, error));
    }
    // A damaged file stops the start with a message that names it and says
    // what to do, not with the first statement that failed on it. Reading
    // every page takes long on a large database, so a file is read through
    // again only when it has changed since it last read as sound.
    const QString stamp = platform::FileStamp(file);
    if (!CheckedAsIs(file, stamp)) {
        if (Damage(db)) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName);
            throw EngineError(starttexts::Of(starttexts::Text::DamagedDatabase).arg(QDir::toNativeSeparators(file)));
        }
        RememberChecked(file, stamp);
    }
    QSqlQuery(db).exec("PRAGMA foreign_keys = ON");
    return db;
}

bool Engine::CheckedAsIs(const QString& file, const QString& stamp)
{
    if (stamp.isEmpty())
        return false;
    QSqlQuery q(catalogue());
    q.prepare("SELECT STAMP FROM CHECKED WHERE FILE = ?");
    q.addBindValue(file);
    return q.exec() && q.next() && q.value(0).toString() == stamp;
}

void Engine::RememberChecked(const QString& file, const QString& stamp)
{
    // Only saves the next start some time: a catalogue that cannot take
    // the row now has the file checked again then.
    if (stamp.isEmpty())
        return;
    QSqlQuery q(catalogue());
    q.prepare("INSERT INTO CHECKED (FILE, STAMP) VALUES (?, ?) ON CONFLICT(FILE) DO UPDATE SET STAMP = excluded.STAMP");
    q.addBindValue(file);
    q.addBindValue(stamp);
    q.exec();
}

QString Engine::DatabaseFile(const QString& path, const QString& name)
{
    return withSlash(path) + name + ".sqlite";
}

QString Engine::Quoted(const QString& text)
{
    QString t = text;
    t.replace('\'', "''");
    return '\'' + t + '\'';
}
