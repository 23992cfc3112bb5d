#include "framework/SqlDriver.h"

#include "framework/platform/Threads.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlDriverCreatorBase>
#include <QSqlDriverPlugin>

#include <dlfcn.h>

#include <mutex>
#include <thread>

namespace {

// The loading StartDriverPreparation began, waited for at the latest when
// the program ends. The library stays loaded, as Qt keeps its plugins.
struct DriverPreparation {
    std::mutex mutex;
    std::thread thread;
    void* library = nullptr;  // the plugin, once loaded
    bool registered = false;

    void Finish()
    {
        std::lock_guard lock(mutex);
        if (thread.joinable())
            thread.join();
    }
    ~DriverPreparation() { Finish(); }
};

// Makes the SQLite driver from the plugin the preparation loaded, as Qt's
// plugin loader would make it from the same file, without Qt listing and
// reading every database plugin first; nothing when the plugin gives no
// driver, and Qt's loader then looks for one as before.
class LoadedSqliteDriver : public QSqlDriverCreatorBase {
public:
    explicit LoadedSqliteDriver(void* library) : library_(library) {}
    QSqlDriver* createObject() const override
    {
        using Instance = QObject* (*)();
        const auto instance = reinterpret_cast<Instance>(dlsym(library_, "qt_plugin_instance"));
        auto* plugin = instance ? qobject_cast<QSqlDriverPlugin*>(instance()) : nullptr;
        return plugin ? plugin->create(QStringLiteral("QSQLITE")) : nullptr;
    }

private:
    void* library_;
};

// Whether Qt could find a database plugin elsewhere than in its own plugin
// folder (beside the program, or in a folder QT_PLUGIN_PATH names): Qt then
// chooses among them as before.
bool OtherDriverFolders()
{
    // Qt's library paths are canonical already.
    const QString own = QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).canonicalPath();
    for (const QString& path : QCoreApplication::libraryPaths())
        if (path != own && QDir(path + QStringLiteral("/sqldrivers")).exists())
            return true;
    return false;
}

DriverPreparation& preparation()
{
    static DriverPreparation p;
    return p;
}

}  // namespace

void StartDriverPreparation()
{
    static std::once_flag started;
    std::call_once(started, [] {
        // Qt opens its plugins with these flags; its own opening of the same
        // file then only counts one more user of the loaded library.
        const QByteArray file =
            QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/sqldrivers/libqsqlite.so");
        DriverPreparation& p = preparation();
        std::lock_guard lock(p.mutex);
        p.thread = platform::StartBeside([file, &p] { p.library = dlopen(file.constData(), RTLD_LAZY | RTLD_LOCAL); });
    });
}

void FinishDriverPreparation()
{
    DriverPreparation& p = preparation();
    p.Finish();
    std::lock_guard lock(p.mutex);
    if (p.library && !p.registered && QCoreApplication::instance() && !OtherDriverFolders())
        QSqlDatabase::registerSqlDriver(QStringLiteral("QSQLITE"), new LoadedSqliteDriver(p.library));
    p.registered = true;
}
