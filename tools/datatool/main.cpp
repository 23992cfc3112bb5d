// datatool build SOURCE_DIR OUTPUT_FILE
//
// Builds one SQLite database of the data set from its text sources:
//   SOURCE_DIR/schema.sql   the tables, as SQLite statements separated by ';'
//                           at the end of a line ("--" starts a comment line,
//                           ".read FILE" runs the statements of FILE, a path
//                           relative to the file that names it)
//   SOURCE_DIR/<table>.tsv  the rows of <table>: UTF-8, the first line names
//                           the columns, fields separated by tabs; "\t", "\n",
//                           "\r" and "\\" are escapes; an empty field is NULL
//                           and "\e" is an empty text.
// The database is written to a temporary file and renamed over OUTPUT_FILE
// only when every statement and row went in, so a broken source never leaves
// a half-built database behind.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "datatool: %s\n", qPrintable(message));
    std::exit(1);
}

QVariant unescape(const QString& field)
{
    if (field.isEmpty())
        return QVariant(QMetaType(QMetaType::QString));  // NULL
    if (field == QLatin1String("\\e"))
        return QString("");
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c != '\\' || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const QChar n = field[++i];
        if (n == 't') out += '\t';
        else if (n == 'n') out += '\n';
        else if (n == 'r') out += '\r';
        else if (n == '\\') out += '\\';
        else { out += '\\'; out += n; }
    }
    return out;
}

void exec(QSqlDatabase& db, const QString& sql, const QString& where)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        fail(where + ": " + q.lastError().text() + "\n" + sql);
}

void runSchema(QSqlDatabase& db, const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        fail("cannot read " + file);
    QString statement;
    int lineNo = 0;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
        ++lineNo;
        if (line.trimmed().startsWith("--"))
            continue;
        // ".read FILE" runs the statements of FILE (relative to this one)
        // here: a table several databases share is written once.
        if (line.trimmed().startsWith(".read ")) {
            runSchema(db, QFileInfo(file).dir().filePath(line.trimmed().mid(6).trimmed()));
            continue;
        }
        statement += line + '\n';
        if (line.trimmed().endsWith(';')) {
            exec(db, statement, QString("%1:%2").arg(file).arg(lineNo));
            statement.clear();
        }
    }
    if (!statement.trimmed().isEmpty())
        exec(db, statement, file);
}

void importTable(QSqlDatabase& db, const QString& file)
{
    const QString table = QFileInfo(file).completeBaseName();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        fail("cannot read " + file);
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    if (lines.isEmpty() || lines[0].trimmed().isEmpty())
        fail(file + ": no header line");
    QStringList columns = lines[0].split('\t');
    for (QString& c : columns) {
        c = c.trimmed();
        c = '"' + c + '"';
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << "?";
    QSqlQuery insert(db);
    if (!insert.prepare(QString("INSERT INTO \"%1\" (%2) VALUES (%3)")
                            .arg(table, columns.join(','), marks.join(','))))
        fail(file + ": " + insert.lastError().text());
    for (int n = 1; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split('\t');
        if (fields.size() != columns.size())
            fail(QString("%1:%2: %3 fields, the header names %4").arg(file).arg(n + 1).arg(fields.size()).arg(columns.size()));
        for (int i = 0; i < fields.size(); ++i)
            insert.bindValue(i, unescape(fields[i]));
        if (!insert.exec())
            fail(QString("%1:%2: %3").arg(file).arg(n + 1).arg(insert.lastError().text()));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 || args[1] != "build")
        fail("usage: datatool build SOURCE_DIR OUTPUT_FILE");
    const QString source = args[2];
    const QString output = args[3];
    QDir().mkpath(QFileInfo(output).absolutePath());
    const QString temp = output + ".building";
    QFile::remove(temp);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "datatool");
        db.setDatabaseName(temp);
        if (!db.open())
            fail("cannot create " + temp + ": " + db.lastError().text());
        exec(db, "PRAGMA journal_mode=OFF", temp);
        db.transaction();
        runSchema(db, source + "/schema.sql");
        QStringList tables = QDir(source).entryList({"*.tsv"}, QDir::Files, QDir::Name);
        for (const QString& t : tables)
            importTable(db, source + "/" + t);
        if (!db.commit())
            fail("commit failed: " + db.lastError().text());
        db.close();
    }
    QSqlDatabase::removeDatabase("datatool");
    QFile::remove(output);
    if (!QFile::rename(temp, output))
        fail("cannot rename " + temp + " to " + output);
    return 0;
}
