/*
 * Wraps POSIX and Qt calls for folders, file states, locks, identity and process starts. A file is
 * replaced in two steps: constructing a PendingFile writes and syncs a flock-locked temporary
 * file, and Commit gives it the target's name; the destructor discards what was not committed.
 * RemoveStaleTemporaryFiles depends on the name pattern and the lock made there, so these must
 * change together. Two pieces of state outlive a call: the program version, guarded by a mutex,
 * and the current Shell, held in a slot without a lock.
 */
#include "framework/platform/System.h"

#include "framework/platform/PlatformTexts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

// ---- Folders -------------------------------------------------------------

static QString withSlash(const QString& folder)
{
    // An empty folder stays empty: adding the slash would turn "no folder" into "/", the root of
    // the file system.
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

QString CommonAppDataFolder()
{
    const QString folder = qEnvironmentVariable("VELMORA_APPDATA");
    return withSlash(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : folder);
}

QString CacheFolder()
{
    const QString folder = qEnvironmentVariable("VELMORA_CACHE");
    if (!folder.isEmpty())
        return withSlash(folder);
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return base.isEmpty() ? QString() : withSlash(base) + "velmora/";
}

QString ProgramFolder()
{
    return withSlash(QCoreApplication::applicationDirPath());
}

QString DevelopmentMarker()
{
    // Tests for set rather than for not empty, because a variable set to nothing must win over the
    // built-in marker and turn it off.
    if (qEnvironmentVariableIsSet("VELMORA_DEV_MARKER"))
        return qEnvironmentVariable("VELMORA_DEV_MARKER");
    return QStringLiteral(VELMORA_DEFAULT_DEV_MARKER);
}

bool IsDevelopmentRun(const QString& programFolder)
{
    const QString marker = DevelopmentMarker();
    // The empty marker needs its own test, since every text contains the empty text and each run
    // would count as a development run.
    return !marker.isEmpty() && programFolder.toUpper().contains(marker.toUpper());
}

// ---- Version information -------------------------------------------------

static std::mutex versionMutex;
static std::optional<VersionInfo> programVersion;

std::optional<VersionInfo> ProgramVersion()
{
    std::lock_guard lock(versionMutex);
    return programVersion;
}

void SetProgramVersion(std::optional<VersionInfo> version)
{
    std::lock_guard lock(versionMutex);
    programVersion = version;
}

// ---- Files ---------------------------------------------------------------

std::optional<FileTimes> ReadFileTimes(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return std::nullopt;
    const QDateTime born = info.birthTime();
    // Both candidates for the creation time and the other two times are converted to local time,
    // so callers can compare and show them alike.
    return FileTimes{(born.isValid() ? born : info.metadataChangeTime()).toLocalTime(),
                     info.lastModified().toLocalTime(), info.lastRead().toLocalTime()};
}

FileState StateOf(const QString& fileName)
{
    struct stat st;
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0)
        return {};
    // The values fill FileState by position, so their order must follow the order of its members.
    // stat follows symbolic links: the state is that of the file pointed to.
    return {true,
            quint64(st.st_dev),
            quint64(st.st_ino),
            qint64(st.st_size),
            qint64(st.st_mtim.tv_sec),
            qint64(st.st_mtim.tv_nsec),
            qint64(st.st_ctim.tv_sec),
            qint64(st.st_ctim.tv_nsec)};
}

QString FileStamp(const QString& fileName)
{
    const FileState state = StateOf(fileName);
    if (!state.exists)
        return QString();
    // Nanoseconds are padded to nine digits, so the part after the dot reads as a fraction: 100 s
    // and 5 ns give "100.000000005". Two stamps are equal exactly when the FileState fields are.
    return QString("%1:%2:%3:%4.%5:%6.%7")
        .arg(state.device)
        .arg(state.inode)
        .arg(state.size)
        .arg(state.modifiedSeconds)
        .arg(state.modifiedNanoseconds, 9, 10, QChar('0'))
        .arg(state.changedSeconds)
        .arg(state.changedNanoseconds, 9, 10, QChar('0'));
}

bool IsFileInUse(const QString& fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    struct stat status;
    if (::stat(name.constData(), &status) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    // O_NONBLOCK: a file under another program's lease is in use, not a wait.
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return true;
    bool inUse = false;
    // A write lock on the whole file, taken and released at once, conflicts
    // with any record lock (fcntl, lockf) another process holds.
    struct flock lock = {};
    // The zeroed start and length cover the file from its first byte to its end, however far it
    // grows. The zeroed l_pid is required by F_OFD_SETLK.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // An open-file-description lock belongs to this descriptor, not to the process, so it also
    // conflicts with a record lock this process holds itself.
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) {
        lock.l_type = F_UNLCK;
        ::fcntl(fd, F_OFD_SETLK, &lock);
    } else {
        // Other errors, for example from a file system without such locks, say nothing about use
        // and leave the decision to the flock test.
        inUse = errno == EAGAIN || errno == EACCES;
    }
    // flock locks are separate from record locks: test them too.
    if (!inUse) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::flock(fd, LOCK_UN);
        else
            inUse = errno == EWOULDBLOCK;
    }
    ::close(fd);
    return inUse;
}

static QString writeFailure(const QString& fileName, int error)
{
    if (error == EEXIST)
        return TextOf(PlatformText::FileExists).arg(QDir::toNativeSeparators(fileName));
    return TextOf(PlatformText::FileCannotBeWritten).arg(QDir::toNativeSeparators(fileName), qt_error_string(error));
}

// write may accept fewer bytes than offered, so each round resumes at `done`: if 4 of 10 bytes
// were taken, the next call offers 6 from offset 4. An interrupted call adds 0 and is repeated. On
// false, errno still holds the cause for the caller.
static bool writeAll(int fd, const QByteArray& data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno != EINTR)
            return false;
        done += std::max<ssize_t>(n, 0);
    }
    return true;
}

static void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

PendingFile::PendingFile(const QString& fileName, const QByteArray& data, bool overwrite)
    : fileName_(fileName), overwrite_(overwrite)
{
    // Replacing a symbolic link replaces the file it points to, not the link.
    const QFileInfo given(fileName);
    const QFileInfo info(overwrite && given.isSymLink() ? given.symLinkTarget() : fileName);
    target_ = QFile::encodeName(info.absoluteFilePath());
    folder_ = QFile::encodeName(info.absolutePath());

    // A fresh temporary file beside the target (the rename must not cross
    // file systems), created with the usual permissions (0666 less umask).
    for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
        // The name is cut to 40 characters so that the added process id, random number and suffix
        // do not push a long target name over the file system's limit. The process id is what
        // RemoveStaleTemporaryFiles later reads back.
        temp_ = folder_ + "/." + QFile::encodeName(info.fileName().left(40)) + '.'
              + QByteArray::number(::getpid()) + '-' + QByteArray::number(QRandomGenerator::global()->generate(), 36)
              + ".tmp";
        fd_ = ::open(temp_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // EEXIST means another file already has this random name, so the loop draws a new one; any
        // other error would only repeat and ends the attempt.
        if (fd_ < 0 && errno != EEXIST) {
            error_ = writeFailure(fileName, errno);
            return;
        }
    }
    if (fd_ < 0) {
        error_ = writeFailure(fileName, EEXIST);
        return;
    }
    // Held until the file is closed, after it took the target's name.
    ::flock(fd_, LOCK_EX);
    struct stat old;
    // fchmod is not subject to the umask, so the old mode is carried over exactly; the mask 07777
    // drops the file-type bits.
    if (overwrite && ::stat(target_.constData(), &old) == 0)
        ::fchmod(fd_, old.st_mode & 07777);
    // The data must reach the disk before the rename. Otherwise a crash could leave the target's
    // name on a file whose contents were never stored.
    if (!writeAll(fd_, data) || ::fsync(fd_) != 0)
        fail(errno);
}

PendingFile::~PendingFile()
{
    if (fd_ >= 0)
        fail(0);
}

// Needs an open descriptor. Callers pass errno by value, so close and unlink may change it without
// spoiling the message. Error 0 discards the file without recording a failure.
void PendingFile::fail(int error)
{
    ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.constData());
    if (error != 0)
        error_ = writeFailure(fileName_, error);
}

QString PendingFile::Commit()
{
    // Reached when the constructor failed, giving its error, or after an earlier Commit: a
    // repeated call returns the first outcome and does nothing.
    if (fd_ < 0)
        return error_;
    if (overwrite_) {
        if (::rename(temp_.constData(), target_.constData()) != 0) {
            fail(errno);
            return error_;
        }
    } else if (::renameat2(AT_FDCWD, temp_.constData(), AT_FDCWD, target_.constData(), RENAME_NOREPLACE) != 0) {
        // File systems without RENAME_NOREPLACE: a hard link fails just as
        // atomically on an existing name.
        if ((errno != EINVAL && errno != ENOSYS) || ::link(temp_.constData(), target_.constData()) != 0) {
            // errno comes from link if that was tried, else from renameat2. In both cases EEXIST
            // selects the "file exists" text.
            fail(errno);
            return error_;
        }
        ::unlink(temp_.constData());
    }
    // The new name is an entry in the folder, which fsync on the file does not cover. The
    // descriptor is closed only afterwards, so the lock lasts until the name is in place.
    syncFolder(folder_);
    ::close(fd_);
    fd_ = -1;
    return {};
}

QString WriteFileAtomically(const QString& fileName, const QByteArray& data, bool overwrite)
{
    return PendingFile(fileName, data, overwrite).Commit();
}

int RemoveStaleTemporaryFiles(const QString& folder, std::chrono::seconds staleAfter)
{
    // The greedy start leaves the last number group to the process id:
    // ".user.reg.4711-1z141z3.tmp" captures 4711.
    static const QRegularExpression ours(QStringLiteral("^\\..+\\.([0-9]{1,10})-[0-9a-z]{1,13}\\.tmp$"));
    const QDir dir(folder);
    const QByteArray base = QFile::encodeName(dir.absolutePath()) + '/';
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    int removed = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = ours.match(name);
        if (!match.hasMatch())
            continue;
        const QByteArray path = base + QFile::encodeName(name);
        struct stat st;
        // lstat does not follow links, so a symbolic link with a matching name is passed over.
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const long long pid = match.captured(1).toLongLong();
        // Signal 0 only asks whether the process exists. ESRCH alone proves it gone; EPERM means
        // it runs under another user. The pattern admits ten digits, so the INT_MAX test must come
        // before the cast to pid_t.
        const bool writerGone = pid > 0 && pid != ::getpid() && pid <= INT_MAX && ::kill(pid_t(pid), 0) != 0
                             && errno == ESRCH;
        const bool old = now - st.st_mtim.tv_sec > staleAfter.count();
        if (!writerGone && !old)
            continue;
        // A writer holds its temporary file locked until it carries the
        // target's name: a locked file is being written, whatever its age.
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // The lock is tried without waiting and kept during the unlink; closing the descriptor
        // releases it.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (::unlink(path.constData()) == 0)
                ++removed;
        }
        ::close(fd);
    }
    return removed;
}

bool IsPlainFileName(const QString& name)
{
    // The limit counts bytes, not characters: with a NAME_MAX of 255, 130 letters "é" take 260
    // bytes and are refused.
    if (name.isEmpty() || name.startsWith(u'.') || name.toUtf8().size() > NAME_MAX)
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control;
    });
}

// ---- Identity ------------------------------------------------------------

QString UserName()
{
    std::vector<char> buffer(16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    // The strings of `entry` point into `buffer`, so the name is copied into a QString before the
    // buffer goes. A user without an entry falls back to $USER.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return qEnvironmentVariable("USER");
}

QString HostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    // The last byte is withheld and stays zero, because gethostname need not terminate a name it
    // had to cut.
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return QString::fromLocal8Bit(name);
}

// ---- Shell ---------------------------------------------------------------

bool Shell::IsAllowedAddress(const QString& address)
{
    // Runs before trimming, so an address ending in a line break is refused while surrounding
    // spaces are tolerated.
    if (std::any_of(address.begin(), address.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return false;
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return !url.host().isEmpty();
    return scheme == u"mailto" && !url.path().isEmpty();
}

bool Shell::OpenAddress(const QString& address)
{
    // Parses the same trimmed text in the same mode as the check, so the address opened is the one
    // that was tested.
    return IsAllowedAddress(address) && QDesktopServices::openUrl(QUrl(address.trimmed(), QUrl::StrictMode));
}

bool Shell::StartProgram(const QString& program, const QStringList& arguments)
{
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

int Shell::RunAndWait(const QString& program, const QStringList& arguments, int pollMs,
                      const std::function<void()>& onPoll)
{
    if (program.isEmpty())
        return -1;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted())
        return -1;
    // waitForFinished also returns false on a timeout, so the state tells a running program from
    // an ended one. The wait is at least 10 ms: a pollMs of 0 would otherwise spin.
    while (!process.waitForFinished(std::max(pollMs, 10)) && process.state() != QProcess::NotRunning)
        if (onPoll)
            onPoll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

static std::unique_ptr<Shell>& shellSlot()
{
    // Created at first use, so it is ready even for code that runs during static initialisation.
    static std::unique_ptr<Shell> shell = std::make_unique<Shell>();
    return shell;
}

Shell& CurrentShell()
{
    return *shellSlot();
}

std::unique_ptr<Shell> SetShell(std::unique_ptr<Shell> shell)
{
    if (!shell)
        shell = std::make_unique<Shell>();
    // The slot is never null, which CurrentShell relies on. The caller now owns the old shell;
    // references taken from CurrentShell earlier last only as long as that object.
    return std::exchange(shellSlot(), std::move(shell));
}

}  // namespace platform
