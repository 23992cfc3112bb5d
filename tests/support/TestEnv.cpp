/*
 * Gives a test its own settings, data and cache folders and fills them from the built data set.
 * Environment variables point at a temporary root while its holder lives and get their former
 * state back afterwards. The tree copy keeps the build's relative layout, with the common files
 * beside the program's folder, and its files can be changed freely.
 */
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testenv {

ScopedEnv::ScopedEnv(const char* name, const QString& value) : name_(name)
{
    // An unset variable leaves old_ without a value, so the destructor can tell it from one set to
    // an empty text.
    if (qEnvironmentVariableIsSet(name))
        old_ = qgetenv(name);
    qputenv(name, value.toUtf8());
}

ScopedEnv::~ScopedEnv()
{
    if (old_)
        qputenv(name_.constData(), *old_);
    else
        qunsetenv(name_.constData());
}

// dir_ is declared first, so its path exists when the variables are set, and the folder goes only
// after they are restored.
TempRoot::TempRoot()
    : settings_("VELMORA_SETTINGS_DIR", dir_.path() + "/settings"),
      appdata_("VELMORA_APPDATA", dir_.path() + "/appdata"),
      cache_("VELMORA_CACHE", dir_.path() + "/cache")
{
    QDir().mkpath(settingsDir());
    QDir().mkpath(appDataDir());
}

QString BuiltProgramsDir() { return QStringLiteral(VELMORA_PROGRAMS_DIR); }
QString SourceDir() { return QStringLiteral(VELMORA_SOURCE_DIR); }

static void copyTree(const QString& from, const QString& to, const QStringList& skipNames)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        if (skipNames.contains(it.fileName()))
            continue;
        const QString dst = to + "/" + QDir(from).relativeFilePath(src);
        QDir().mkpath(QFileInfo(dst).path());
        // QFile::copy does not overwrite, so an earlier copy has to go first.
        QFile::remove(dst);
        QFile::copy(src, dst);
        // The copy inherits the source's permissions; a read-only source would otherwise give a
        // file the test cannot write.
        QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

QString CopyDevelopmentTree(const QString& root, const QString& program)
{
    const QString built = BuiltProgramsDir();
    copyTree(built + "/Common Files", root + "/programs/Common Files", {"Configuration.sqlite"});
    copyTree(built + "/" + program + "/Datas", root + "/programs/" + program + "/Datas", {});
    copyTree(built + "/" + program + "/Drawings", root + "/programs/" + program + "/Drawings", {});
    // Data files the program's libraries read beside it (the fan sound table).
    for (const QString& file : QDir(built + "/" + program).entryList({"*.tsv"}, QDir::Files)) {
        const QString dst = root + "/programs/" + program + "/" + file;
        QFile::remove(dst);
        QFile::copy(built + "/" + program + "/" + file, dst);
    }
    return root + "/programs/" + program + "/";
}

}  // namespace testenv
