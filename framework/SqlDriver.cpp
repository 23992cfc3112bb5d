#include "framework/SqlDriver.h"

#include <QFile>
#include <QLibraryInfo>

#include <dlfcn.h>

#include <mutex>
#include <thread>

namespace {

// The loading StartDriverPreparation began, waited for at the latest when
// the program ends. The library stays loaded, as Qt keeps its plugins.
struct DriverPreparation {
    std::mutex mutex;
    std::thread thread;

    void Finish()
    {
        std::lock_guard lock(mutex);
        if (thread.joinable())
            thread.join();
    }
    ~DriverPreparation() { Finish(); }
};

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
        p.thread = std::thread([file] { dlopen(file.constData(), RTLD_LAZY | RTLD_LOCAL); });
    });
}

void FinishDriverPreparation()
{
    preparation().Finish();
}
