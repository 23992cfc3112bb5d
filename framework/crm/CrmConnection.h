// The connection to the maker's customer database: two databases on one
// server, the CRM database (customers TCrm01, contacts TCrm02, archived
// documents TeFile01 and their history HsVMGSoftSelection01) and the MIS
// database (users TUser01).
//
// In production the server is SQL Server, reached through Qt's ODBC driver
// (QODBC) with unixODBC and the FreeTDS driver. Tests, and a demonstration
// without a server, use SQLite files holding the same tables. Both run the
// same statements: plain SQL without vendor syntax (unqualified table names,
// no identity functions), and every value bound as a parameter of its own
// type, never pasted into the text.
//
// Settings (per-user tree, section CrmSQL):
//   SqlDriver     "QODBC" (default) or "QSQLITE"
//   OdbcDriver    the ODBC driver's name, default "FreeTDS"
//   SqlServer     host name of the server; SqlPort, default 1433
//   TdsVersion    protocol version, default "7.4"
//   DatabaseCRM   default "dbCRM"; with QSQLITE the path of the database file
//   DatabaseMIS   default "dbMIS"; likewise
//   SqlUser       login name; empty: no login is sent
//   PasswordFile  the file holding the login's password (below)
//
// The password is never a setting and never part of a message or a log: it
// is the whole content of a file of its own (a trailing line break is
// ignored), by default "crm-password" beside the user's settings store,
// which its owner alone may read: a file that its group or other users may
// read or write is refused. Nothing in the programs writes it; the
// installation puts it there (for instance `install -m 600`).
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <stdexcept>

namespace crm {

// A connection or statement failure; the message is for the user and never
// holds the password.
class CrmError : public std::runtime_error {
public:
    explicit CrmError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

struct Settings {
    QString driver = "QODBC";
    QString odbcDriver = "FreeTDS";
    QString server;
    int port = 1433;
    QString tdsVersion = "7.4";
    QString crmDatabase = "dbCRM";
    QString misDatabase = "dbMIS";
    QString user;
    QString passwordFile;

    // From the settings store; missing values keep the defaults above.
    static Settings Read();
    bool IsSqlite() const { return driver.compare("QSQLITE", Qt::CaseInsensitive) == 0; }
};

// "crm-password" in the folder of the user's settings store.
QString DefaultPasswordFile();

// The password kept in `file`. Throws CrmError naming the file when it
// does not exist, is open to others than its owner, is not owned by the
// user, is a symbolic link or no regular file, or cannot be read.
QString ReadPassword(const QString& file);

// The ODBC connection string of one database. Every value is enclosed in
// braces with inner closing braces doubled, so no character of a value
// (';', '=', '}') can end it early. Without a user, no login is sent.
QString OdbcConnectionString(const Settings& settings, const QString& database, const QString& password);

// `message` with every occurrence of `secret` masked, also in its braced
// form, and the value of every PWD attribute of a connection string in it.
QString WithoutSecret(const QString& message, const QString& secret);

// The two databases of one dialog. The CRM database opens with the object,
// the MIS database the first time it is asked for. Closing the object closes
// both.
class Connection {
public:
    // Throws CrmError when the CRM database cannot be opened.
    explicit Connection(const Settings& settings = Settings::Read());
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase Crm() const;
    // Throws CrmError when the MIS database cannot be opened.
    QSqlDatabase Mis();
    const Settings& settings() const { return settings_; }

private:
    QSqlDatabase open(const QString& connectionName, const QString& database);

    Settings settings_;
    QString password_;
    QString crmName_, misName_;
};

// Prepares `sql`, binds `values` in order and executes it. Throws CrmError
// (with the driver's message) when that fails.
QSqlQuery Run(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

}  // namespace crm
