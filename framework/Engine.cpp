#include "framework/Engine.h"

#include "framework/SqlDriver.h"
#include "framework/StartTexts.h"
#include "framework/platform/System.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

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

// SQLite's codes for a database another program holds locked.
bool IsBusy(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == "5" || code == "6";
}

enum class State { Sound, Damaged, Unreadable };

// How `db` reads: sound, damaged (no database, or damaged pages), or not
// at all (no permission, an input/output error). A database another
// program holds locked is sound.
State Check(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec("PRAGMA quick_check(1)")) {
        const QSqlError error = q.lastError();
        if (IsDamage(error))
            return State::Damaged;
        if (IsBusy(error))
            return State::Sound;
        qWarning("Cannot read %s: %s", qPrintable(db.databaseName()), qPrintable(error.text()));
        return State::Unreadable;
    }
    return q.next() && q.value(0).toString() != "ok" ? State::Damaged : State::Sound;
}

bool Damaged(const QSqlDatabase& db) { return Check(db) == State::Damaged; }

// The user's message of a catalogue that cannot be used, naming its file;
// what SQLite said goes to the log only.
EngineError CatalogueError(const QString& file, const QString& detail)
{
    qWarning("Engine catalogue %s: %s", qPrintable(file), qPrintable(detail));
    return EngineError(starttexts::Of(starttexts::Text::UnreadableCatalogue).arg(QDir::toNativeSeparators(file)));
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

// A catalogue as it opens: whether both its tables are there and it reads
// as sound, read in one read transaction (SQLite then takes its lock and
// looks at the file once, not once per statement). The tables are made,
// outside it, only where one is missing: a write inside a read transaction
// could not wait for another program's lock. Nothing when the catalogue
// can be used, else the error; `damaged` tells a damaged one.
QSqlError PrepareSound(const QSqlDatabase& db, bool& damaged)
{
    damaged = false;
    QSqlQuery q(db);
    if (!q.exec("BEGIN"))
        return q.lastError();
    int tables = 0;
    QSqlError error;
    if (q.exec("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN ('DATABASES', 'CHECKED')")
        && q.next())
        tables = q.value(0).toInt();
    else
        error = q.lastError();
    q.finish();
    if (!error.isValid())
        damaged = Damaged(db);
    QSqlQuery(db).exec("COMMIT");
    if (error.isValid() || damaged || tables == 2)
        return error;
    return Prepare(db);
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
    FinishDriverPreparation();
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
    db.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    db.setDatabaseName(folder_ + "Configuration.sqlite");
    if (!db.open())
        throw CatalogueError(folder_ + "Configuration.sqlite", db.lastError().text());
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
        throw CatalogueError(folder_ + "Configuration.sqlite", "the folder cannot be created");
    {
        QSqlDatabase db = openCatalogue();
        bool damaged = false;
        const QSqlError error = PrepareSound(db, damaged);
        if (!error.isValid() && !damaged)
            return db;
        if (error.isValid() && !IsDamage(error))
            throw CatalogueError(folder_ + "Configuration.sqlite", error.text());
    }
    // A damaged catalogue holds nothing the programs do not register again
    // at every start: it is made anew. One program does so while the others
    // that start at the same time wait, and each looks again first.
    closeCatalogue();
    QLockFile lock(folder_ + "Configuration.sqlite.lock");
    if (!lock.tryLock(BusyTimeoutMs))
        throw CatalogueError(folder_ + "Configuration.sqlite", "it cannot be locked");
    {
        QSqlDatabase db = openCatalogue();
        if (!Prepare(db).isValid() && !Damaged(db))
            return db;
    }
    closeCatalogue();
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(folder_ + "Configuration.sqlite" + suffix);
    QSqlDatabase db = openCatalogue();
    if (const QSqlError error = Prepare(db); error.isValid())
        throw CatalogueError(folder_ + "Configuration.sqlite", error.text());
    return db;
}

Engine::Transaction::Transaction(Engine& engine) : db_(engine.catalogue())
{
    QSqlQuery q(db_);
    if (!q.exec("BEGIN IMMEDIATE"))
        throw CatalogueError(db_.databaseName(), q.lastError().text());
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
        throw CatalogueError(db_.databaseName(), q.lastError().text());
    open_ = false;
}

Engine::ReadStep::ReadStep(Engine& engine) : engine_(engine)
{
    // A catalogue that cannot begin one reads statement by statement, as
    // without it.
    if (engine_.reading_++ == 0)
        began_ = QSqlQuery(engine_.catalogue()).exec("BEGIN");
}

Engine::ReadStep::~ReadStep()
{
    if (--engine_.reading_ == 0 && began_)
        QSqlQuery(engine_.catalogue()).exec("COMMIT");
}

std::optional<QString> Engine::RegisteredPath(const QString& name)
{
    QSqlQuery q(catalogue());
    q.prepare("SELECT PATH FROM DATABASES WHERE NAME = ?");
    q.addBindValue(name);
    if (!q.exec())
        throw CatalogueError(folder_ + "Configuration.sqlite", q.lastError().text());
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
        throw CatalogueError(folder_ + "Configuration.sqlite", QString("cannot register %1: %2").arg(name, q.lastError().text()));
    statements_ << QString("CREATE DATABASE \"%1\" PATH %2").arg(name, Quoted(path));
}

void Engine::AlterDatabase(const QString& name, const QString& path)
{
    QSqlQuery q(catalogue());
    q.prepare("UPDATE DATABASES SET PATH = ? WHERE NAME = ?");
    q.addBindValue(path);
    q.addBindValue(name);
    if (!q.exec() || q.numRowsAffected() != 1)
        throw CatalogueError(folder_ + "Configuration.sqlite", QString("cannot re-point %1: %2").arg(name, q.lastError().text()));
    statements_ << QString("ALTER DATABASE \"%1\" PATH %2").arg(name, Quoted(path));
}

QSqlDatabase Engine::Open(const QString& name, const QString& connectionName)
{
    // The registration and the state the file last read in, read together;
    // the state is noted, when it must be, after the reading.
    std::optional<ReadStep> reading(std::in_place, *this);
    const std::optional<QString> path = RegisteredPath(name);
    if (!path)
        throw EngineError(QString("Database %1 is not registered").arg(name));
    const QString file = DatabaseFile(*path, name);
    const QString named = QDir::toNativeSeparators(file);
    const QFileInfo info(file);
    if (!info.isFile())
        throw EngineError(starttexts::Of(starttexts::Text::MissingDatabase).arg(named));
    // SQLite takes an empty file for an empty database: for a data set it
    // is a cut one.
    if (info.size() == 0)
        throw EngineError(starttexts::Of(starttexts::Text::DamagedDatabase).arg(named));
    if (QFile readable(file); !readable.open(QIODevice::ReadOnly))
        throw EngineError(starttexts::Of(starttexts::Text::UnreadableDatabase).arg(named));
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    db.setDatabaseName(file);
    const auto refuse = [&](starttexts::Text text) {
        if (db.isValid())
            qWarning("Cannot open %s: %s", qPrintable(file), qPrintable(db.lastError().text()));
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw EngineError(starttexts::Of(text).arg(named));
    };
    if (!db.open())
        refuse(starttexts::Text::UnreadableDatabase);
    // A damaged file stops the start with a message that names it and says
    // what to do, not with the first statement that failed on it. Reading
    // every page takes long on a large database, so a file is read through
    // again only when it has changed since it last read as sound.
    const QString stamp = platform::FileStamp(file);
    const bool checked = CheckedAsIs(file, stamp);
    reading.reset();
    if (!checked) {
        switch (Check(db)) {
        case State::Damaged: refuse(starttexts::Text::DamagedDatabase); break;
        case State::Unreadable: refuse(starttexts::Text::UnreadableDatabase); break;
        case State::Sound: RememberChecked(file, stamp); break;
        }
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
