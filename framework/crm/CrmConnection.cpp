/*
 * Opens the CRM and MIS databases and runs statements on them. Settings::Read supplies the
 * parameters; the Connection constructor reads the password if a login is needed, then opens the
 * CRM database, while Mis() opens the other on first use. Both go through Connection::open, which
 * builds the ODBC string or takes an SQLite path and masks the password in driver errors. Qt keeps
 * the connections in a registry by name, so each object uses its own pair of names and removes
 * them when destroyed.
 */
#include "framework/crm/CrmConnection.h"

#include "framework/BoundStatement.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/MessageTexts.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crm {

namespace {

using settingkeys::kCrm;
// Only the uniqueness of the numbers matters, so relaxed ordering is enough.
QAtomicInt connectionCount;

// An ODBC attribute value in braces: "}" inside is doubled.
QString Braced(const QString& value)
{
    // The value "p}w" becomes "{p}}w}". The copy is needed because replace() changes the string it
    // is called on.
    return "{" + QString(value).replace("}", "}}") + "}";
}

}  // namespace

Settings Settings::Read()
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    Settings s;
    // A value that is empty or only blanks counts as missing, so clearing a setting brings its
    // default back.
    const auto text = [&store](const char* name, const QString& fallback) {
        const QString value = store.ReadString(kCrm, name, QString()).trimmed();
        return value.isEmpty() ? fallback : value;
    };
    s.driver = text("SqlDriver", s.driver);
    s.odbcDriver = text("OdbcDriver", s.odbcDriver);
    s.server = text("SqlServer", s.server);
    s.port = store.ReadInteger(kCrm, "SqlPort", s.port);
    s.tdsVersion = text("TdsVersion", s.tdsVersion);
    s.crmDatabase = text("DatabaseCRM", s.crmDatabase);
    s.misDatabase = text("DatabaseMIS", s.misDatabase);
    s.user = text("SqlUser", s.user);
    // Unlike the other settings, this default depends on where the user's store lies, so it is
    // worked out here and not in the struct.
    s.passwordFile = text("PasswordFile", DefaultPasswordFile());
    return s;
}

QString DefaultPasswordFile()
{
    return QFileInfo(platform::SettingsStore::User().filePath()).absolutePath() + "/crm-password";
}

QString ReadPassword(const QString& file)
{
    // The file itself, never one a symbolic link points to (a link to
    // another user's file would pass the owner-only test), checked on the
    // open descriptor so that it cannot be swapped between test and read.
    const QByteArray name = QFile::encodeName(file);
    // With O_NOFOLLOW a symbolic link fails with ELOOP, which gets its own message below.
    // O_NONBLOCK keeps the call from hanging on a named pipe without a writer; the S_ISREG test
    // then refuses the pipe.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A login without its password file would be tried with an empty
        // password: the missing file is told instead.
        if (errno == ENOENT)
            throw CrmError(MessageText("txt2731") + " " + file);
        if (errno == ELOOP)
            throw CrmError(MessageText("txt1056") + " " + file);
        throw CrmError(MessageText("txt1057") + " " + file);
    }
    QFile f;
    struct stat status;
    // Once f.open succeeds, f owns the descriptor and closes it on each later throw. In this
    // branch it must be closed by hand.
    if (::fstat(fd, &status) != 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw CrmError(MessageText("txt1057") + " " + file);
    }
    // Mode 0600 or 0400 passes; 0640 is refused because the group may read.
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw CrmError(MessageText("txt1056") + " " + file);
    const QByteArray content = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw CrmError(MessageText("txt1057") + " " + file);
    QString password = QString::fromUtf8(content);
    // Strips each trailing line break, so "abc\r\n" gives "abc". Blanks are kept as part of the
    // password.
    while (password.endsWith('\n') || password.endsWith('\r'))
        password.chop(1);
    return password;
}

QString OdbcConnectionString(const Settings& settings, const QString& database, const QString& password)
{
    QString s = "DRIVER=" + Braced(settings.odbcDriver) + ";SERVER=" + Braced(settings.server) +
                ";PORT=" + QString::number(settings.port) + ";DATABASE=" + Braced(database) +
                ";TDS_Version=" + Braced(settings.tdsVersion) + ";ClientCharset=UTF-8";
    // UID and PWD are sent together or not at all.
    if (!settings.user.isEmpty())
        s += ";UID=" + Braced(settings.user) + ";PWD=" + Braced(password);
    return s;
}

QString WithoutSecret(const QString& message, const QString& secret)
{
    // The longer forms are replaced first: with the secret "a}", replacing the plain form first
    // would turn "a}}" into "****}". An empty secret is skipped because replace() would insert the
    // mask around every character.
    QString masked = message;
    // The password as the connection string carries it (braced, inner "}"
    // doubled) and as it is.
    if (!secret.isEmpty())
        masked.replace(Braced(secret), "****").replace(QString(secret).replace("}", "}}"), "****").replace(secret, "****");
    // The value of any PWD attribute left, braced ("}" inside doubled) or not.
    static const QRegularExpression pwd(QStringLiteral("(PWD\\s*=\\s*)(\\{(?:[^}]|\\}\\})*\\}?|[^;]*)"),
                                        QRegularExpression::CaseInsensitiveOption);
    // "PWD={x}}y};PORT=1" becomes "PWD=****;PORT=1". The closing brace is optional in the pattern,
    // so a value cut off in the message is masked too.
    return masked.replace(pwd, QStringLiteral("\\1****"));
}

// ---- Connection -------------------------------------------------------------

Connection::Connection(const Settings& settings) : settings_(settings)
{
    const int n = connectionCount.fetchAndAddRelaxed(1);
    crmName_ = QString("crm-CRM-%1").arg(n);
    misName_ = QString("crm-MIS-%1").arg(n);
    // The password must be known before open() builds the connection string. SQLite, or a server
    // without a user name, needs no password file.
    if (!settings_.IsSqlite() && !settings_.user.isEmpty())
        password_ = ReadPassword(settings_.passwordFile);
    open(crmName_, settings_.crmDatabase);
}

Connection::~Connection()
{
    for (const QString& name : {crmName_, misName_}) {
        // The MIS connection may never have been opened, in which case its name is not registered.
        if (QSqlDatabase::contains(name)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
}

QSqlDatabase Connection::open(const QString& connectionName, const QString& database)
{
    const QString unreachable = MessageText("txt1055") + " " + database;
    // A missing file is an error, not a new empty customer database.
    if (settings_.IsSqlite() && !QFileInfo(database).isFile())
        throw CrmError(unreachable);
    QString error;
    {
        // The inner block ends the life of db before removeDatabase below, which expects that no
        // handle to the connection is left.
        QSqlDatabase db = QSqlDatabase::addDatabase(settings_.IsSqlite() ? "QSQLITE" : "QODBC", connectionName);
        db.setDatabaseName(settings_.IsSqlite() ? database : OdbcConnectionString(settings_, database, password_));
        if (db.open())
            return db;
        error = WithoutSecret(db.lastError().text(), password_);
    }
    // Freeing the name lets a later Mis() try again. It also matters for the constructor: when
    // that throws, the destructor does not run.
    QSqlDatabase::removeDatabase(connectionName);
    throw CrmError(unreachable + "\n" + error);
}

QSqlDatabase Connection::Crm() const
{
    // The false argument keeps the lookup from reopening a closed connection.
    return QSqlDatabase::database(crmName_, false);
}

QSqlDatabase Connection::Mis()
{
    if (QSqlDatabase::contains(misName_))
        return QSqlDatabase::database(misName_, false);
    return open(misName_, settings_.misDatabase);
}

QSqlQuery Run(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    // Must be set before execution. Callers can then only step forward through the result, which
    // spares the driver from caching rows.
    q.setForwardOnly(true);
    if (!ExecBound(q, sql, values))
        throw CrmError(q.lastError().text());
    return q;
}

}  // namespace crm
