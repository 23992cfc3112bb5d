#include "tests/printing/PrintingFixture.h"

#include <QProcess>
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
