#include "framework/Fonts.h"

#include "framework/Pictures.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

void AddProgramFontFiles()
{
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
}

// The preparation StartFontPreparation began, waited for at the latest when
// the program ends.
struct FontPreparation {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    bool applicationMade = false;  // Qt's font database may be used
    bool finishing = false;        // nothing more is to be started
    bool filesAdded = false;       // the thread added the program fonts' files
    bool settled = false;          // the thread adds no more fonts

    void Run()
    {
        // FcInit loads the configuration fontconfig then hands to every
        // caller, Qt's font database among them.
        FcInit();
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return applicationMade || finishing; });
        if (applicationMade) {
            lock.unlock();
            AddProgramFontFiles();
            lock.lock();
            filesAdded = true;
        }
        settled = true;
        changed.notify_all();
        if (!filesAdded)
            return;
        lock.unlock();
        // Qt lists the machine's fonts now. A font asked for meanwhile, on
        // any thread, waits for the list behind Qt's font database lock.
        QFontDatabase::families();
    }
    // Waits until the thread adds no more fonts, not for its list of the
    // machine's fonts nor for its end (Qt's per-thread font data among what
    // it frees).
    void Await()
    {
        std::unique_lock lock(mutex);
        finishing = true;
        changed.notify_all();
        if (thread.joinable())
            changed.wait(lock, [this] { return settled; });
    }
    void Finish()
    {
        {
            std::lock_guard lock(mutex);
            finishing = true;
        }
        changed.notify_all();
        if (thread.joinable())
            thread.join();
    }
    ~FontPreparation() { Finish(); }
};

FontPreparation& preparation()
{
    static FontPreparation p;
    return p;
}

}  // namespace

void StartFontPreparation()
{
    static std::once_flag started;
    std::call_once(started, [] { preparation().thread = std::thread([] { preparation().Run(); }); });
}

void FontApplicationMade()
{
    FontPreparation& p = preparation();
    {
        std::lock_guard lock(p.mutex);
        p.applicationMade = true;
    }
    p.changed.notify_all();
}

void FinishFontPreparation()
{
    preparation().Finish();
}

void RegisterProgramFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The windows' first paint follows; the style's group box frame is read
    // before it without the image plugins (Pictures.h), while the font
    // thread may still be at work: it needs no font.
    PrepareStylePictures();
    FontPreparation& p = preparation();
    p.Await();
    if (!p.filesAdded)
        AddProgramFontFiles();
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}
