// Operating-system services the programs need, in one small layer: folders,
// version information, file times, the file-in-use test, the user's identity
// and the shell.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// ---- Folders -------------------------------------------------------------
// Folder texts end with '/' (the platform separator) wherever a routine
// appends a name to them.

// The machine's common application-data folder, with a trailing '/':
// $VELMORA_APPDATA when set, else the first writable XDG data location
// ($XDG_DATA_HOME, default ~/.local/share).
QString CommonAppDataFolder();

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
// Nothing when the file's attributes cannot be read.
std::optional<FileTimes> ReadFileTimes(const QString& fileName);

// True when an existing file cannot be opened for reading and writing, or
// another process holds a lock on it (the PDF writer and CSV export lock
// their files while they write). A file that does not exist is not in use.
bool IsFileInUse(const QString& fileName);

// Writes `data` to `fileName` through a temporary file in the same folder,
// renamed over the target at the end. When `overwrite` is false an existing
// target is never replaced: the call fails instead. Returns an empty text on
// success, else a description of the failure.
QString WriteFileAtomically(const QString& fileName, const QByteArray& data, bool overwrite = true);

// A file name taken from data (a customer name, a drawing name): true when
// it is a plain name, without separators, "..", control characters or a
// leading '.'.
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
    // window alive with it). Returns the exit code, or -1 when it could not
    // be started.
    virtual int RunAndWait(const QString& program, const QStringList& arguments,
                           int pollMs = 200, const std::function<void()>& onPoll = {});

    static bool IsAllowedAddress(const QString& address);
};

Shell& CurrentShell();
// Replaces the shell (tests install a recording one); returns the old one.
std::unique_ptr<Shell> SetShell(std::unique_ptr<Shell> shell);

}  // namespace platform
