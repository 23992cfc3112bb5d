// Operating-system services the programs need, in one small layer: folders,
// version information, file times, the file-in-use test, the user's identity
// and the shell.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

// ---- Folders -------------------------------------------------------------
// Folder texts end with '/' (the platform separator) wherever a routine
// appends a name to them.

// The machine's common application-data folder, with a trailing '/':
// $VELMORA_APPDATA when set and not empty, else the writable XDG data
// location ($XDG_DATA_HOME, default ~/.local/share).
QString CommonAppDataFolder();

// The user's folder for files the programs can always make again (pictures
// already rendered), with a trailing '/': $VELMORA_CACHE when set and not
// empty, else "velmora/" in the writable XDG cache location ($XDG_CACHE_HOME,
// default ~/.cache).
QString CacheFolder();

// Folder of the running program file, with a trailing '/'.
QString ProgramFolder();

// The development-tree marker: a program whose folder path, upper-cased,
// contains the upper-cased marker is a development run and finds its data
// beside it. The build sets the marker to its own programs folder, so every
// program started from the build tree is a development run. The environment
// variable VELMORA_DEV_MARKER replaces it (an empty value turns it off).
QString DevelopmentMarker();
bool IsDevelopmentRun(const QString& programFolder);

// ---- Version information -------------------------------------------------

struct VersionInfo {
    int major = 0, minor = 0, release = 0, build = 0;
};
// The running program's version block; nothing when the program carries none.
std::optional<VersionInfo> ProgramVersion();
// Programs (and tests) name their version at start; unset means no block.
void SetProgramVersion(std::optional<VersionInfo> version);

// ---- Files ---------------------------------------------------------------

struct FileTimes {
    QDateTime created;   // local time; the status-change time where the file
                         // system keeps no creation time
    QDateTime modified;  // local time
    QDateTime accessed;  // local time
};
// Nothing when the file does not exist.
std::optional<FileTimes> ReadFileTimes(const QString& fileName);

// One state of a file: its device, inode, size and its modification and
// status-change times to the nanosecond. Writing the file, or putting another
// file in its place, gives another stamp, even when the modification time is
// set back (the status-change time cannot be). Empty when there is no file.
QString FileStamp(const QString& fileName);
// The same state as numbers, for a caller that compares states often:
// equal states are equal stamps. `exists` is false when there is no file.
struct FileState {
    bool exists = false;
    quint64 device = 0, inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0, modifiedNanoseconds = 0;
    qint64 changedSeconds = 0, changedNanoseconds = 0;  // status change
    bool operator==(const FileState&) const = default;
};
FileState StateOf(const QString& fileName);

// True when an existing file cannot be opened for reading and writing, or
// another process holds a lock on it: a record lock (fcntl, lockf) or an
// flock lock. A file that does not exist is not in use. Our own writers lock
// the files they write (WriteFileAtomically holds an flock on its file until
// it carries the target's name and is closed; the settings store locks
// "<store>.lock"), and so should any code that writes a document in place.
// Programs that merely keep a file open without a lock (most viewers on
// Linux) are not detected: the operating system has no such notion.
// Do not ask about a file this process holds a record lock on through
// another descriptor (an open SQLite database): closing the test's
// descriptor would drop that lock, as POSIX record locks go with any close.
bool IsFileInUse(const QString& fileName);

// Writes `data` to `fileName` through a temporary file in the same folder
// (".<name>.<pid>-<random>.tmp", flock-locked while written), flushed to
// disk, then renamed over the target: a reader sees the old file or the new
// one, never half of one. When `overwrite` is false an existing target is
// never replaced, even by a writer racing this one (rename without replace,
// or a hard link, both atomic): the call fails instead. Replacing a file
// keeps its permissions (a new file gets 0666 less the umask) and replaces
// the file a symbolic link points to, not the link. Returns an empty text
// on success, else a translated description of the failure; a failure
// leaves the target as it was and no temporary file behind.
QString WriteFileAtomically(const QString& fileName, const QByteArray& data, bool overwrite = true);

// The steps of WriteFileAtomically, for a writer that must write several
// files before it replaces any of them: the constructor writes `data` to a
// temporary file beside `fileName` (flock-locked, flushed), Commit renames
// it over the target. Error() is the translated failure of the write, empty
// when it succeeded; a file not committed is removed with its object.
class PendingFile {
public:
    PendingFile(const QString& fileName, const QByteArray& data, bool overwrite = true);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const QString& Error() const { return error_; }
    // Empty on success, else the translated failure (the target as it was).
    QString Commit();

private:
    void fail(int error);

    QString fileName_;
    bool overwrite_;
    QByteArray target_, folder_, temp_;
    int fd_ = -1;
    QString error_;
};

// Removes from `folder` (not its subfolders) the temporary files that
// WriteFileAtomically leaves behind when its program is killed while
// writing, and only those that are stale: regular files of the current
// user named like ours (".<name>.<pid>-<random>.tmp"), that no writer
// holds locked, whose writing process no longer exists or that were last
// changed more than `staleAfter` ago (a process id may have been reused).
// Returns how many were removed. A folder that cannot be read removes none.
int RemoveStaleTemporaryFiles(const QString& folder, std::chrono::seconds staleAfter = std::chrono::hours(1));

// A file name taken from data (a customer name, a drawing name): true when
// it is a plain name: not empty, no '/' or '\', no ':' (a drive or stream
// prefix when the file lands on a Windows share), no control characters, no
// leading '.' (so neither "." nor ".." nor a hidden file), and at most
// NAME_MAX bytes in UTF-8.
bool IsPlainFileName(const QString& name);

// ---- Identity ------------------------------------------------------------

QString UserName();   // login name of the current user
QString HostName();

// ---- Shell ---------------------------------------------------------------
// Opening addresses and starting programs goes through one replaceable
// object, so tests and CI never start a viewer or a browser.

class Shell {
public:
    virtual ~Shell() = default;
    // Opens an http, https or mailto address with the desktop's handler.
    // Any other address is refused (false) without being passed on.
    virtual bool OpenAddress(const QString& address);
    // Starts `program` with `arguments`, each passed as one argument, no
    // shell in between. False when it cannot be started.
    virtual bool StartProgram(const QString& program, const QStringList& arguments);
    // Starts `program` and waits for it to end, checking every `pollMs`
    // milliseconds; `onPoll` runs at each check (the launcher keeps its
    // window alive with it). The program reads no input and writes to our
    // standard output and error. Returns the exit code, or -1 when it could
    // not be started or crashed.
    virtual int RunAndWait(const QString& program, const QStringList& arguments,
                           int pollMs = 200, const std::function<void()>& onPoll = {});

    static bool IsAllowedAddress(const QString& address);
};

Shell& CurrentShell();
// Replaces the shell (tests install a recording one); returns the old one.
// A null shell puts the real one back. Both belong to the main thread.
std::unique_ptr<Shell> SetShell(std::unique_ptr<Shell> shell);

}  // namespace platform
