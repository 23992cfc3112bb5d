// The local database engine: named databases, each registered in a
// catalogue with the folder that holds it. A database is one SQLite file,
// <folder>/<name>.sqlite; the catalogue is the SQLite file Configuration.sqlite
// in the engine's configuration folder, with one row (NAME, PATH) per
// database. Several programs share one configuration folder; each registers
// its own series database there.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

class EngineError : public std::runtime_error {
public:
    explicit EngineError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

class Engine {
public:
    // `configurationFolder` ends with '/'; it is created when missing.
    explicit Engine(QString configurationFolder);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const QString& ConfigurationFolder() const { return folder_; }

    // The folder recorded for `name`, or nothing when it is not registered.
    std::optional<QString> RegisteredPath(const QString& name);
    // Register `name` with `path`, or re-point it. Each executed statement is
    // kept, in the engine's SQL form, in Statements().
    void CreateDatabase(const QString& name, const QString& path);
    void AlterDatabase(const QString& name, const QString& path);
    const QStringList& Statements() const { return statements_; }

    // One write transaction on the catalogue (BEGIN IMMEDIATE): a program
    // that reads a registration and then creates or re-points it does so
    // while every other program waits (up to the busy timeout), so programs
    // started at once never register one name twice. Rolled back unless
    // Commit() ran.
    class Transaction {
    public:
        explicit Transaction(Engine& engine);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        QSqlDatabase db_;
        bool open_ = false;
    };

    // One read transaction on the catalogue: the statements run while it
    // lives share one lock of the file and one look at whether another
    // program changed it, instead of one each. Nothing is written in it: a
    // write would have to wait for every other program's read lock without
    // SQLite's busy wait. One begun while another lives adds nothing.
    class ReadStep {
    public:
        explicit ReadStep(Engine& engine);
        ~ReadStep();
        ReadStep(const ReadStep&) = delete;
        ReadStep& operator=(const ReadStep&) = delete;

    private:
        Engine& engine_;
        bool began_ = false;
    };

    // How long a program waits for another one that holds the catalogue.
    static constexpr int BusyTimeoutMs = 30000;

    // Opens the registered database `name` as connection `connectionName`.
    // Throws EngineError when it is not registered or its file is missing,
    // or damaged (the message then names the file and says what to do).
    QSqlDatabase Open(const QString& name, const QString& connectionName);

    static QString DatabaseFile(const QString& path, const QString& name);
    // `text` as an SQL string literal: single quotes, inner quotes doubled.
    static QString Quoted(const QString& text);

private:
    // The catalogue's connection; a damaged catalogue is made anew.
    QSqlDatabase catalogue();
    QSqlDatabase openCatalogue();
    void closeCatalogue();
    // Whether `file` read as sound when its stamp (platform::FileStamp) was
    // `stamp`, and noting that it did.
    bool CheckedAsIs(const QString& file, const QString& stamp);
    void RememberChecked(const QString& file, const QString& stamp);

    QString folder_;
    QString connection_;
    QStringList statements_;
    int reading_ = 0;  // read steps living
};
