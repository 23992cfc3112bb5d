/*
 * Exercises the platform helpers against the real system: environment, files, locks, child
 * programs and the replaceable shell. Changes stay inside guards that undo them, ScopedEnv for
 * variables and TempRoot for files. LockHolder keeps a lock in a second process while the test
 * looks at the file from outside. RecordingShell is installed through SetShell to catch what would
 * be opened, and the test then puts a plain Shell back.
 */
#include "tests/framework/platform/ChildProcess.h"
#include "framework/platform/System.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <ctime>
#include <fcntl.h>
#include <typeinfo>

using namespace platform;

namespace {

// An unreadable file gives a text of its own, so a comparison does not take it for an empty file.
QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hidden entries are listed because the temporary files begin with a dot; the order by name allows
// comparison with one fixed list.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(PlatformFolders, CommonAppDataFolderFollowsTheEnvironment)
{
    // The guards stack on one variable and are undone in reverse order, so the first restores the
    // state from before the test. A missing final slash is added, one already there is not
    // doubled, and an empty value falls back to the standard location.
    testenv::ScopedEnv plain("VELMORA_APPDATA", "/srv/velmora");
    EXPECT_EQ(CommonAppDataFolder(), "/srv/velmora/");
    testenv::ScopedEnv slash("VELMORA_APPDATA", "/srv/velmora/");
    EXPECT_EQ(CommonAppDataFolder(), "/srv/velmora/");
    testenv::ScopedEnv empty("VELMORA_APPDATA", "");
    EXPECT_EQ(CommonAppDataFolder(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/");
}

TEST(PlatformFolders, DevelopmentRunFollowsTheMarker)
{
    testenv::ScopedEnv marker("VELMORA_DEV_MARKER", "/home/dev/Velmora/build/programs/");
    EXPECT_EQ(DevelopmentMarker(), "/home/dev/Velmora/build/programs/");
    // Letter case is ignored and folders below the marker count, but the marker's own parent does
    // not.
    EXPECT_TRUE(IsDevelopmentRun("/home/dev/velmora/BUILD/Programs/PlafoQV/"));
    EXPECT_FALSE(IsDevelopmentRun("/opt/velmora/PlafoQV/"));
    EXPECT_FALSE(IsDevelopmentRun("/home/dev/Velmora/build/"));

    // An empty marker switches development runs off. An unset one differs: it falls back to the
    // folder of the built programs.
    testenv::ScopedEnv off("VELMORA_DEV_MARKER", "");
    EXPECT_EQ(DevelopmentMarker(), "");
    EXPECT_FALSE(IsDevelopmentRun("/home/dev/Velmora/build/programs/PlafoQV/"));

    qunsetenv("VELMORA_DEV_MARKER");  // the guards put the old state back
    EXPECT_EQ(DevelopmentMarker(), testenv::BuiltProgramsDir() + "/");
    EXPECT_TRUE(IsDevelopmentRun(testenv::BuiltProgramsDir() + "/PlafoQV/"));
}

TEST(PlatformFiles, PlainFileNames)
{
    // Backslash and drive colon are refused although Linux allows them in a name. The length limit
    // is 255 bytes in UTF-8, not 255 characters, so 128 letters of two bytes each are already too
    // long.
    const std::pair<QString, bool> cases[] = {
        {"Offer 2024-001.pdf", true},
        {QString::fromUtf8("Müller & Söhne (Zürich).csv"), true},
        {"a..b", true},
        {"", false},
        {".", false},
        {"..", false},
        {".hidden", false},
        {"../escape.pdf", false},
        {"sub/file.pdf", false},
        {"sub\\file.pdf", false},
        {"C:file.pdf", false},
        {"line\nbreak", false},
        {"tab\t", false},
        {QString("nul") + QChar(0) + "x", false},
        {QString(255, 'a'), true},
        {QString(256, 'a'), false},
        {QString(128, QChar(0xE9)), false},  // 256 bytes in UTF-8
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(IsPlainFileName(name), plain) << qPrintable(name);
}

TEST(PlatformFiles, FileTimes)
{
    testenv::TempRoot root;
    EXPECT_EQ(ReadFileTimes(root.file("absent")), std::nullopt);

    QFile file(root.file("f.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime modified(QDate(2021, 3, 4), QTime(5, 6, 7));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    const auto times = ReadFileTimes(file.fileName());
    ASSERT_TRUE(times);
    EXPECT_EQ(times->modified, modified);
    // QDateTime compares instants, so equality alone would also accept the same moment given in
    // UTC.
    EXPECT_EQ(times->modified.timeSpec(), Qt::LocalTime);
    EXPECT_TRUE(times->created.isValid());
    EXPECT_TRUE(times->accessed.isValid());
}

// A child process holds a lock on the file until the test lets it go.
class LockHolder {
public:
    // Returns only once the child has tried to take the lock. It has to be another process,
    // because fcntl record locks never conflict within the process that owns them.
    LockHolder(const QString& fileName, const std::function<bool(int fd)>& lock)
    {
        child_ = testchild::Start([&] {
            const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDWR);
            const bool locked = fd >= 0 && lock(fd);
            // Given even when the lock failed, or the constructor would wait forever; the failure
            // comes out as exit code 1 in Release.
            held_.Give();
            release_.Take();
            return locked ? 0 : 1;
        });
        held_.Take();
    }
    // Lets the child end, which drops its locks, and waits for that, so the file is free again on
    // return.
    int Release()
    {
        release_.Give();
        return testchild::Wait(child_);
    }

private:
    testchild::Signal held_, release_;
    pid_t child_ = -1;
};

TEST(PlatformFiles, FileInUse)
{
    testenv::TempRoot root;
    const QString name = root.file("offer.pdf");
    EXPECT_FALSE(IsFileInUse(name));
    ASSERT_EQ(WriteFileAtomically(name, "%PDF"), "");
    EXPECT_FALSE(IsFileInUse(name));

    // On Linux, flock locks and fcntl record locks do not see each other, so a check for one kind
    // would miss the other.
    const std::pair<const char*, std::function<bool(int)>> locks[] = {
        {"flock", [](int fd) { return ::flock(fd, LOCK_EX) == 0; }},
        {"fcntl record lock", [](int fd) { return ::lockf(fd, F_LOCK, 0) == 0; }},
        {"fcntl read lock", [](int fd) {
             struct flock lock = {};
             // A read lock conflicts only with a write lock, so probing for a shared lock would
             // miss it. Start and length stay zero, which covers the whole file.
             lock.l_type = F_RDLCK;
             lock.l_whence = SEEK_SET;
             return ::fcntl(fd, F_SETLK, &lock) == 0;
         }},
    };
    for (const auto& [kind, lock] : locks) {
        SCOPED_TRACE(kind);
        LockHolder holder(name, lock);
        EXPECT_TRUE(IsFileInUse(name));
        EXPECT_EQ(holder.Release(), 0);
        EXPECT_FALSE(IsFileInUse(name));
    }
}

TEST(PlatformFiles, WriteFileAtomically)
{
    testenv::TempRoot root;
    const QString name = root.file("out/doc.csv");
    QDir().mkpath(root.file("out"));

    EXPECT_EQ(WriteFileAtomically(name, "first", false), "");
    EXPECT_EQ(ReadAll(name), "first");

    // With false as the third argument an existing file is refused and kept; the default replaces
    // it.
    const QString refused = WriteFileAtomically(name, "second", false);
    EXPECT_FALSE(refused.isEmpty());
    EXPECT_EQ(ReadAll(name), "first");

    // The replacement must take over the permissions of the file it replaces, so they are set to a
    // known value first.
    ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), 0640), 0);
    EXPECT_EQ(WriteFileAtomically(name, "third"), "");
    EXPECT_EQ(ReadAll(name), "third");
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    // The target is relative to the link's own folder. A rename onto the link's name would replace
    // the link and leave doc.csv as it was.
    ASSERT_TRUE(QFile::link("doc.csv", root.file("out/link.csv")));
    EXPECT_EQ(WriteFileAtomically(root.file("out/link.csv"), "through the link"), "");
    EXPECT_EQ(ReadAll(name), "through the link");
    EXPECT_TRUE(QFileInfo(root.file("out/link.csv")).isSymLink());

    EXPECT_FALSE(WriteFileAtomically(root.file("missing/doc.csv"), "x").isEmpty());
    EXPECT_EQ(Entries(root.file("out")), (QStringList{"doc.csv", "link.csv"}));  // no temporary left
}

// A write killed half-way leaves its temporary file; the next start removes
// the stale ones of our own pattern, and nothing else.
TEST(PlatformFiles, StaleTemporaryFilesOfOurOwnAreRemoved)
{
    testenv::TempRoot root;
    const QString dir = root.file("data");
    QDir().mkpath(dir);
    // A process that has ended: its id names a writer that is gone.
    const pid_t gone = testchild::Start([] { return 0; });
    // Waiting also reaps the child; until then its id would still name a process.
    ASSERT_EQ(testchild::Wait(gone), 0);
    const QString me = QString::number(::getpid()), dead = QString::number(gone);
    // Makes a file and sets its times back only after the writing, which would make it new again.
    const auto make = [&](const QString& name, qint64 ageSeconds) {
        const QString path = dir + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a document");
        file.close();
        const timespec when[2] = {{::time(nullptr) - ageSeconds, 0}, {::time(nullptr) - ageSeconds, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), when, 0);
        return path;
    };
    // Either reason is enough alone: the first file is new but its writer is dead, the second
    // belongs to this running process but is old.
    const QStringList removed = {
        make(".user.reg." + dead + "-k3x9.tmp", 0),           // its writer is gone
        make(".offer.pdf." + me + "-a1.tmp", 2 * 3600),        // ours, but hours old
    };
    make(".user.reg." + me + "-zz.tmp", 0);                    // a writer of this process, now
    make("user.reg." + dead + "-k3x9.tmp", 0);                 // not hidden: not ours
    make(".notes." + dead + ".tmp", 2 * 3600);                 // no random part: not ours
    make(".report.pdf." + dead + "-A1.tmp", 0);                // upper case: not our random part
    make("offer.pdf", 10 * 3600);
    // An old temporary file that a writer holds locked is being written.
    const QString held = make(".held.csv." + dead + "-q.tmp", 2 * 3600);
    // Old and with a dead writer, this file is spared by the lock alone. A flock lock belongs to
    // the open file description, so it conflicts with a second open even in this process.
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    QDir().mkpath(dir + "/.sub." + dead + "-x.tmp");            // a folder is never removed

    EXPECT_EQ(RemoveStaleTemporaryFiles(dir), 2);
    ::close(fd);
    for (const QString& path : removed)
        EXPECT_FALSE(QFileInfo::exists(path)) << qPrintable(path);
    EXPECT_EQ(Entries(dir), (QStringList{".held.csv." + dead + "-q.tmp", ".notes." + dead + ".tmp",
                                         ".report.pdf." + dead + "-A1.tmp", ".sub." + dead + "-x.tmp",
                                         ".user.reg." + me + "-zz.tmp", "offer.pdf", "user.reg." + dead + "-k3x9.tmp"}));
    // Unlocked now, and old: the next start takes it.
    EXPECT_EQ(RemoveStaleTemporaryFiles(dir), 1);
    EXPECT_EQ(RemoveStaleTemporaryFiles(root.file("missing")), 0);
}

TEST(PlatformShell, AllowedAddresses)
{
    // Accepted are http and https with a host and mailto with a recipient, in either letter case.
    // Blanks around the address are tolerated, but a blank in the host or a control character
    // refuses it.
    const std::pair<QString, bool> cases[] = {
        {"http://www.example.com", true},
        {"https://www.example.com/offers?id=3#top", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"  https://example.com  ", true},
        {"mailto:sales@example.com", true},
        {"mailto:sales@example.com?subject=Offer%20123", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"smb://server/share", false},
        {"www.example.com", false},
        {"/usr/bin/xterm", false},
        {"//example.com", false},
        {"http://", false},
        {"http:///path", false},
        {"mailto:", false},
        {"", false},
        {"https://example.com/\nfile:///etc/passwd", false},
        {"https://example.com/\x01", false},
        {"https://exa mple.com", false},
    };
    for (const auto& [address, allowed] : cases)
        EXPECT_EQ(Shell::IsAllowedAddress(address), allowed) << qPrintable(address);
}

TEST(PlatformShell, RunAndWaitGivesTheExitCodeAndPolls)
{
    Shell shell;
    int polls = 0;
    // The sleep leaves time for polls. An exit code comes back as it is, while a program killed by
    // a signal or never started gives -1.
    EXPECT_EQ(shell.RunAndWait("/bin/sh", {"-c", "sleep 0.2; exit 3"}, 10, [&] { ++polls; }), 3);
    EXPECT_GT(polls, 0);
    EXPECT_EQ(shell.RunAndWait("/bin/sh", {"-c", "kill -9 $$"}), -1);
    EXPECT_EQ(shell.RunAndWait("/nonexistent/velmora-no-such-program", {}), -1);
    EXPECT_FALSE(shell.StartProgram("", {}));
}

class RecordingShell : public Shell {
public:
    bool OpenAddress(const QString& address) override
    {
        opened << address;
        return true;
    }
    QStringList opened;
};

TEST(PlatformShell, ReplaceableShell)
{
    auto recording = std::make_unique<RecordingShell>();
    // Taken before the move leaves recording empty.
    RecordingShell* installed = recording.get();
    std::unique_ptr<Shell> real = SetShell(std::move(recording));
    EXPECT_TRUE(CurrentShell().OpenAddress("https://example.com"));
    EXPECT_EQ(installed->opened, QStringList{"https://example.com"});

    // Null puts a plain Shell back and hands over the replaced one, which dies with this
    // statement; its list must be read before.
    EXPECT_EQ(SetShell(nullptr).get(), installed);
    EXPECT_NE(&CurrentShell(), installed);
    EXPECT_EQ(typeid(CurrentShell()), typeid(Shell));
    // The real shell refuses what it must refuse without passing it on.
    EXPECT_FALSE(CurrentShell().OpenAddress("file:///etc/passwd"));
}

}  // namespace
