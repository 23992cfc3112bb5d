// The settings store: a hierarchical key/value store with the semantics the
// programs expect of a registry.
//
// - Two trees, each one file: the per-user tree (the root "Velmora Group" of
//   the user) and the per-machine tree (below "Software" of the machine),
//   which the programs only read.
// - Sections are backslash paths ("Commun\User", "Plafo QV Serie\SoundTestRoom"),
//   compared without regard to case and kept as first written; empty
//   components are ignored ("\A\\B\" is "A\B") and "" is the root.
// - Value names are compared without regard to case and kept as first
//   written; any character is allowed in a name ("DebitL/S", "a=b", "[x]").
// - Every value is text. Integers and Booleans are decimal text, Booleans
//   "1" and "0".
// - The file is text (format in Settings.cpp) that may be edited by hand:
//   lines that cannot be read are skipped by readers and kept in place by
//   writers, never a crash. UTF-8; a file in UTF-16 with its byte-order
//   mark (exported by another system) is read too, and written as UTF-8.
// - A file larger than 16 MiB, or with a section deeper than 512 levels, is
//   no settings file: it reads as empty, every write refuses it
//   (Reason::Refused) and it is left as it is, byte for byte; Problem()
//   tells so.
// - Every read sees the file as it is now: the parsed file is kept with the
//   file's identity (device, inode, size, modification and status-change
//   times) and parsed again only when the file changed, so reading a value
//   costs a stat, and a file is parsed once per change. Reading is linear
//   in the file's size. Every write re-reads the file (from that cache when
//   it did not change), changes the one value and replaces the whole file
//   atomically (a temporary file renamed over it) under an advisory lock
//   (flock on "<store>.lock" beside the store), so a crash never leaves a
//   half-written store and two programs writing different values do not
//   lose each other's writes.
//
// Where the files live: the folder named by the environment variable
// VELMORA_SETTINGS_DIR when it is set (tests point it at a temporary folder),
// holding "user.reg" and "machine.reg"; otherwise the user tree is
// $XDG_CONFIG_HOME/VelmoraGroup/user.reg and the machine tree the first
// VelmoraGroup/machine.reg found in $XDG_CONFIG_DIRS (default /etc/xdg).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace platform {

// A write that did not happen. The store's file is then as it was before
// the call. what() describes the failure in English with the file's name;
// reason() and path() let a window say it in the user's language.
class SettingsError : public std::runtime_error {
public:
    enum class Reason {
        ReadOnly,     // the tree is read only (the machine tree)
        CannotRead,   // the file exists but cannot be read, so it is not replaced
        CannotLock,   // the lock file beside the store cannot be made or locked
        CannotWrite,  // the folder cannot be created, or the new file cannot be written
                      // or put in place (disk full, no permission, a file where the folder should be)
        RootSection,  // the root section cannot be erased
        Refused,      // the file is too large or its sections too deep to be settings: left as it is
    };

    explicit SettingsError(const std::string& message) : std::runtime_error(message) {}
    SettingsError(const QString& message, Reason reason, QString path)
        : std::runtime_error(message.toStdString()), reason_(reason), path_(std::move(path))
    {
    }
    Reason reason() const { return reason_; }
    // The file (or lock file) that could not be used.
    const QString& path() const { return path_; }

private:
    Reason reason_ = Reason::CannotWrite;
    QString path_;
};

class SettingsStore {
public:
    // The per-user tree, readable and writable.
    static SettingsStore User();
    // The per-machine tree, read only.
    static SettingsStore Machine();

    // A store on an explicit file (tests, and the installation writing the
    // machine tree).
    SettingsStore(QString filePath, bool readOnly);

    const QString& filePath() const { return path_; }
    bool readOnly() const { return readOnly_; }

    // The text of a value, or nothing when the value (or its section) is absent.
    std::optional<QString> Value(const QString& section, const QString& name) const;
    bool ValueExists(const QString& section, const QString& name) const;
    bool SectionExists(const QString& section) const;
    // Nothing when the file is missing or can be read; else the message (in
    // the user's language, naming the file) of a file that exists but cannot
    // be read, or is refused.
    std::optional<QString> Problem() const;

    // Absent value: the default. A value present with an empty text reads as empty.
    QString ReadString(const QString& section, const QString& name, const QString& fallback) const;
    // Absent, or not a whole number in range: the default. Spaces around
    // the number are allowed.
    int ReadInteger(const QString& section, const QString& name, int fallback) const;
    // Absent, or not a whole number: the default; otherwise true for any non-zero number.
    bool ReadBool(const QString& section, const QString& name, bool fallback) const;

    // Value names of a section in the order they were first written.
    QStringList ValueNames(const QString& section) const;
    // Direct subsections of a section ("" for the root), as first written.
    QStringList SubSections(const QString& section) const;

    // Writes create the section (and its parents) when needed, and the
    // store's folder when it is missing. They throw SettingsError on a
    // read-only store, or when the file cannot be read, locked or replaced;
    // the old file is then left as it was. A write that changes nothing
    // leaves the file untouched.
    void WriteString(const QString& section, const QString& name, const QString& value);
    // Several writes in one replacement of the file, in their order; a
    // change `whenMissingOrEmpty` is made only when the value is absent or
    // empty at the time of the write (under the lock).
    struct Change {
        QString section, name, value;
        bool whenMissingOrEmpty = false;
    };
    void WriteStrings(const std::vector<Change>& changes);
    void WriteInteger(const QString& section, const QString& name, int value);
    void WriteBool(const QString& section, const QString& name, bool value);
    void DeleteValue(const QString& section, const QString& name);
    // With its subsections. The root ("") cannot be erased: SettingsError.
    void EraseSection(const QString& section);

private:
    QString path_;
    bool readOnly_;
};

// While one lives, each settings file is read once by the readers and then
// taken as it was read, a missing file as missing: a program's start reads
// dozens of values in a few milliseconds, in which nobody changes its
// settings, and each would otherwise look at the file again (a missing file
// is opened again at every value). What this process writes meanwhile is
// read back as written: a writer reads the file under the lock as always.
// Problem() always looks at the file. One begun while another lives adds
// nothing.
class SteadyReads {
public:
    SteadyReads();
    ~SteadyReads();
    SteadyReads(const SteadyReads&) = delete;
    SteadyReads& operator=(const SteadyReads&) = delete;
};

// The folder that holds user.reg and machine.reg when VELMORA_SETTINGS_DIR is
// set (and not empty), else empty.
QString SettingsDirOverride();

}  // namespace platform
