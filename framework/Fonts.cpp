#include "framework/Fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace {

// The reading StartFontConfiguration began, waited for at the latest when
// the program ends.
struct FontConfigurationReading {
    std::thread thread;
    void Wait()
    {
        if (thread.joinable())
            thread.join();
    }
    ~FontConfigurationReading() { Wait(); }
};

FontConfigurationReading& reading()
{
    static FontConfigurationReading r;
    return r;
}

}  // namespace

void StartFontConfiguration()
{
    static std::once_flag started;
    // FcInit loads the configuration fontconfig then hands to every caller,
    // Qt's font database among them.
    std::call_once(started, [] { reading().thread = std::thread([] { FcInit(); }); });
}

void RegisterProgramFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    reading().Wait();
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}
