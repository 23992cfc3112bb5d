#include "framework/Fonts.h"

#include "framework/Pictures.h"
#include "framework/platform/System.h"
#include "framework/platform/Threads.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// The program fonts' files: the Wine Tahoma, regular and bold.
QStringList ProgramFontFiles()
{
    QStringList files;
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(file)))
            files << QString::fromLatin1(file);
    return files;
}

void AddProgramFontFiles()
{
    for (const QString& file : ProgramFontFiles())
        QFontDatabase::addApplicationFont(file);
}

// A folder of the program cache holding a link to each of `files`, named
// after their paths, sizes and times: a changed file is found through a
// folder fontconfig has not read yet. Made whole under a name of its own,
// then renamed, so that two programs starting together never see half of
// it. Empty when it cannot be made.
QString ProgramFontFolder(const QStringList& files)
{
    const QString cache = platform::CacheFolder();
    if (cache.isEmpty() || files.isEmpty())
        return {};
    QCryptographicHash identity(QCryptographicHash::Sha1);
    for (const QString& file : files) {
        const QFileInfo info(file);
        identity.addData(QFile::encodeName(file) + '|' + QByteArray::number(info.size()) + '|' +
                         QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n');
    }
    const QString folder = cache + QStringLiteral("fonts-") + QString::fromLatin1(identity.result().toHex().left(16));
    const auto complete = [&files](const QString& at) {
        for (const QString& file : files)
            if (!QFileInfo(QDir(at).filePath(QFileInfo(file).fileName())).isFile())
                return false;
        return true;
    };
    if (complete(folder))
        return folder;
    const QString making = folder + QStringLiteral(".making-") + QString::number(QCoreApplication::applicationPid());
    QDir(making).removeRecursively();
    bool made = QDir().mkpath(making);
    for (const QString& file : files)
        made = made && QFile::link(file, QDir(making).filePath(QFileInfo(file).fileName()));
    if (!made || !QDir().rename(making, folder))
        QDir(making).removeRecursively();
    return complete(folder) ? folder : QString();
}

// Gives fontconfig the program fonts through a folder of links to them:
// fontconfig keeps what it reads of a folder in its own cache, so that the
// files themselves are read once, not at every start. Qt then finds them
// among the machine's fonts when it lists them (Qt clears fontconfig's
// application fonts only when one of its own is removed, which no program
// does). False when fontconfig does not hold every file afterwards (the
// files are then added to Qt's database one by one).
bool AddProgramFontFolder()
{
    const QStringList files = ProgramFontFiles();
    const QString folder = ProgramFontFolder(files);
    if (folder.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(folder);
    if (!FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(path.constData())))
        return false;
    qsizetype held = 0;
    if (FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
                QByteArray(reinterpret_cast<const char*>(file)).startsWith(path + '/'))
                ++held;
        }
    }
    return held >= files.size();
}

// The preparation StartFontPreparation began, waited for at the latest when
// the program ends.
struct FontPreparation {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    bool applicationMade = false;  // Qt's font database may be used
    bool finishing = false;        // nothing more is to be started
    bool filesAdded = false;       // the program fonts are in fontconfig or Qt's database
    bool settled = false;          // the thread adds no more fonts

    void Run()
    {
        // FcInit loads the configuration fontconfig then hands to every
        // caller, Qt's font database among them.
        FcInit();
        // Before Qt lists the machine's fonts, which nothing asks for
        // before RegisterProgramFonts has waited for this thread.
        const bool inFontconfig = AddProgramFontFolder();
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return applicationMade || finishing; });
        if (applicationMade && !inFontconfig) {
            lock.unlock();
            AddProgramFontFiles();
            lock.lock();
        }
        filesAdded = inFontconfig || applicationMade;
        settled = true;
        changed.notify_all();
        if (!applicationMade)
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
    std::call_once(started, [] { preparation().thread = platform::StartBeside([] { preparation().Run(); }); });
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
