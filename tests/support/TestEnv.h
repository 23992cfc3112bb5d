// Test environment: every test that touches settings or data folders runs
// against temporary ones, never the user's.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <optional>

namespace testenv {

// Sets an environment variable for the lifetime of the object and restores
// the previous value (or its absence) afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    QByteArray name_;
    std::optional<QByteArray> old_;
};

// A temporary root holding settings/ (VELMORA_SETTINGS_DIR), appdata/
// (VELMORA_APPDATA) and cache/ (VELMORA_CACHE), all set while the object
// lives.
class TempRoot {
public:
    TempRoot();
    QString path() const { return dir_.path(); }
    QString settingsDir() const { return dir_.path() + "/settings"; }
    QString appDataDir() const { return dir_.path() + "/appdata"; }
    // Path of a file below the root.
    QString file(const QString& relative) const { return dir_.path() + "/" + relative; }

private:
    QTemporaryDir dir_;
    ScopedEnv settings_;
    ScopedEnv appdata_;
    ScopedEnv cache_;
};

// The data set the build made: programs/Common Files/ and
// programs/<Program>/Datas/ of the build tree.
QString BuiltProgramsDir();
QString SourceDir();

// Copies the built data set of `program` into `root` as a development tree
// (root/programs/Common Files, root/programs/<program>/Datas and Drawings,
// and the data files beside the program),
// without the engine catalogue, and returns the program folder with a
// trailing '/'.
QString CopyDevelopmentTree(const QString& root, const QString& program);

}  // namespace testenv
