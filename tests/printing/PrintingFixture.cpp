#include "tests/printing/PrintingFixture.h"

#include "printing/RecordingCanvas.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

bool HasTools(const QStringList& programs)
{
    for (const QString& p : programs)
        if (QStandardPaths::findExecutable(p).isEmpty())
            return false;
    return true;
}

std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments)
{
    if (!HasTools({program}))
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

QStringList HeaderPageNumbers(const printing::RecordingCanvas& r)
{
    QStringList out;
    static const QRegularExpression pattern("^\\d+ / \\d+$");
    for (const QString& t : r.Texts())
        if (pattern.match(t).hasMatch())
            out << t;
    return out;
}
