// The settings store's file format (UTF-8, one item a line):
//
//   [Commun\User]
//   "Langue"="1"
//   "DebitL/S"="1250"
//   "Remark"="two\nlines"
//
// - A section header is '[' + path + ']' alone on a line. The path is what
//   lies between the line's first '[' and its last ']', so '[' and ']' need
//   no escape; its components are separated by '\'. Inside a component '%'
//   and control characters are written as %XX (two hex digits).
// - A value line is a quoted name, '=', and a quoted text. Inside the quotes a
//   backslash escapes: \\ \" \n \r \t, and \xHH for other control characters.
// - Values before the first header belong to the root section "".
// - Blank lines are ignored. Any other line (a comment, a hand edit gone
//   wrong, a header that cannot be read and the lines below it) is never read
//   as a value but is kept as it stands and written back in its place, so
//   nothing typed into the file is lost by a later write.
#include "framework/platform/Settings.h"

#include "framework/platform/PlatformTexts.h"
#include "framework/platform/System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <ctime>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

[[noreturn]] void fail(PlatformText text, const QString& path, SettingsError::Reason reason, int error = 0)
{
    QString message = TextOf(text).arg(QDir::toNativeSeparators(path));
    if (error)
        message += QStringLiteral(" (%1)").arg(qt_error_string(error));
    throw SettingsError(message, reason, path);
}

bool same(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// "\A\\B\" and "A\B" name the same section.
QString normalPath(const QString& path)
{
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

QString hex2(char16_t value)
{
    return QStringLiteral("%1").arg(unsigned(value), 2, 16, QChar(u'0')).toUpper();
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The value of two hex digits at `pos`, or -1.
int hexByte(const QString& text, qsizetype pos)
{
    if (pos + 2 > text.size())
        return -1;
    const int high = hexDigit(text[pos]), low = hexDigit(text[pos + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

QString encodeComponent(const QString& component)
{
    QString out;
    for (QChar c : component)
        out += c == u'%' || isControl(c) ? u'%' + hex2(c.unicode()) : QString(c);
    return out;
}

QString decodeComponent(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int value = text[i] == u'%' ? hexByte(text, i + 1) : -1;
        if (value < 0) {
            out += text[i];
        } else {
            out += QChar(char16_t(value));
            i += 2;
        }
    }
    return out;
}

QString quoted(const QString& text)
{
    QString out(u'"');
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += u"\\\\"; break;
        case u'"': out += u"\\\""; break;
        case u'\n': out += u"\\n"; break;
        case u'\r': out += u"\\r"; break;
        case u'\t': out += u"\\t"; break;
        default: out += isControl(c) ? QStringLiteral("\\x") + hex2(c.unicode()) : QString(c);
        }
    }
    return out + u'"';
}

// Reads a quoted text starting at `pos` and moves `pos` past it.
std::optional<QString> readQuoted(const QString& line, qsizetype& pos)
{
    if (pos >= line.size() || line[pos] != u'"')
        return {};
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return out;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++pos == line.size())
            break;
        switch (line[pos].unicode()) {
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        case u'x':
            if (const int value = hexByte(line, pos + 1); value >= 0) {
                out += QChar(char16_t(value));
                pos += 2;
                break;
            }
            [[fallthrough]];
        default: out += line[pos];  // \\, \" and unknown escapes: the character itself
        }
    }
    return {};  // no closing quote
}

void skipSpaces(const QString& line, qsizetype& pos)
{
    while (pos < line.size() && line[pos].isSpace())
        ++pos;
}

struct Entry {
    QString name;
    QString text;      // the value, or the whole line of a raw entry
    bool raw = false;  // a line kept as it stands, never read as a value
};

// Names and paths are looked up by their case-folded text, so that reading
// a file and finding a value take time in proportion to the file's size,
// not to its square.
QString folded(const QString& text)
{
    return text.toCaseFolded();
}

struct Section {
    QString name;       // the last component of the path, in the case first written ("" for the root)
    QString rawHeader;  // set for a header that could not be read
    std::vector<Entry> entries;
    QHash<QString, size_t> byName;  // folded name -> index in entries (values only)
    // The tree of readable sections: the parent's index (always below the
    // section's own), the children by folded name, and their order of
    // first writing. A section stores its own name only, so that a deep
    // path costs memory and time in proportion to its length.
    size_t parent = 0;
    QHash<QString, size_t> children;
    std::vector<size_t> childOrder;
    // Read from a header of the file or written to; the ancestors a path
    // brings with it are not, and get a header of their own only when no
    // section below them is written (the header of a child makes them again).
    bool explicitly = true;

    bool readable() const { return rawHeader.isEmpty(); }

    // The entry of a value, or -1.
    qsizetype indexOf(const QString& name) const
    {
        const auto it = byName.constFind(folded(name));
        return it == byName.constEnd() ? -1 : qsizetype(*it);
    }

    // True when the section changed.
    bool set(const QString& name, const QString& text)
    {
        QString key = folded(name);
        const auto it = byName.constFind(key);
        if (it == byName.constEnd()) {
            byName.insert(std::move(key), entries.size());
            entries.push_back({name, text});
            return true;
        }
        const size_t i = *it;
        if (entries[i].text == text)
            return false;
        entries[i].text = text;
        return true;
    }

    bool remove(const QString& name)
    {
        if (indexOf(name) < 0)
            return false;
        std::erase_if(entries, [&](const Entry& e) { return !e.raw && same(e.name, name); });
        byName.clear();
        for (size_t i = 0; i < entries.size(); ++i)
            if (!entries[i].raw)
                byName.insert(folded(entries[i].name), i);
        return true;
    }
};

// Deeper sections than a registry allows (512 levels) are no settings of
// these programs but a damaged or crafted file, as is a file larger than a
// settings file ever grows: such a file is refused, and left as it is.
constexpr int kMaxDepth = 512;
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

struct Tree {
    std::vector<Section> sections{1};   // sections[0] is the root, ""
    // Set when the file was refused (too large, too deep): the tree is then
    // empty, and no write may replace the file.
    std::optional<PlatformText> refused;

    // The section at a normalised path, or -1.
    qsizetype indexOf(const QString& normalisedPath) const
    {
        size_t index = 0;
        for (const QStringView part : QStringView(normalisedPath).split(u'\\', Qt::SkipEmptyParts)) {
            const auto it = sections[index].children.constFind(folded(part.toString()));
            if (it == sections[index].children.constEnd())
                return -1;
            index = *it;
        }
        return qsizetype(index);
    }

    // The whole path of a readable section, in the case first written.
    QString pathOf(size_t index) const
    {
        std::vector<size_t> chain;
        for (; index != 0; index = sections[index].parent)
            chain.push_back(index);
        QString path;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (!path.isEmpty())
                path += u'\\';
            path += sections[*it].name;
        }
        return path;
    }

    // Removes the section at `index` with every section below it; true
    // when one went.
    bool eraseBelow(size_t index)
    {
        // A parent always comes before its children, so one pass finds them all.
        std::vector<char> doomed(sections.size(), 0);
        doomed[index] = 1;
        for (size_t i = index + 1; i < sections.size(); ++i)
            doomed[i] = sections[i].readable() && doomed[sections[i].parent];
        std::vector<size_t> moved(sections.size(), 0);
        std::vector<Section> kept;
        kept.reserve(sections.size());
        for (size_t i = 0; i < sections.size(); ++i) {
            if (doomed[i])
                continue;
            moved[i] = kept.size();
            kept.push_back(std::move(sections[i]));
        }
        sections = std::move(kept);
        for (Section& s : sections) {
            s.parent = moved[s.parent];
            s.children.clear();
            s.childOrder.clear();
        }
        for (size_t i = 1; i < sections.size(); ++i)
            if (sections[i].readable())
                adopt(sections[i].parent, i);
        return true;
    }

    // The section, created with its missing ancestors (a child never exists
    // without its parent, as in a registry). Returns its index.
    size_t ensure(const QString& normalisedPath)
    {
        size_t index = 0;
        for (const QStringView part : QStringView(normalisedPath).split(u'\\', Qt::SkipEmptyParts)) {
            const QString key = folded(part.toString());
            if (const auto it = sections[index].children.constFind(key); it != sections[index].children.constEnd()) {
                index = *it;
                continue;
            }
            Section child;
            child.name = part.toString();
            child.parent = index;
            child.explicitly = false;
            sections.push_back(std::move(child));
            adopt(index, sections.size() - 1);
            index = sections.size() - 1;
        }
        sections[index].explicitly = true;
        return index;
    }

private:
    void adopt(size_t parent, size_t child)
    {
        sections[parent].children.insert(folded(sections[child].name), child);
        sections[parent].childOrder.push_back(child);
    }
};

std::optional<std::pair<QString, QString>> parseValueLine(const QString& line)
{
    qsizetype pos = 0;
    auto name = readQuoted(line, pos);
    skipSpaces(line, pos);
    if (!name || pos >= line.size() || line[pos] != u'=')
        return {};
    ++pos;
    skipSpaces(line, pos);
    auto text = readQuoted(line, pos);
    skipSpaces(line, pos);
    if (!text || pos != line.size())
        return {};
    return std::pair{*name, *text};
}

// The decoded components of a header's path, empty ones left out.
QStringList decodeHeader(const QString& inner)
{
    QStringList parts;
    for (const QString& part : inner.split(u'\\', Qt::SkipEmptyParts))
        if (QString decoded = decodeComponent(part); !decoded.isEmpty())
            parts << decoded;
    return parts;
}

// The file's text: UTF-8, or UTF-16 with its byte-order mark (a file
// exported by another system); the mark is dropped.
QString decodeFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return QString(decoder(bytes.mid(2)));
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

Tree refusedTree(PlatformText why)
{
    Tree tree;
    tree.refused = why;
    return tree;
}

Tree parse(const QByteArray& bytes)
{
    if (bytes.size() > kMaxFileBytes)
        return refusedTree(PlatformText::SettingsRefused);
    Tree tree;
    size_t current = 0;
    const QString text = decodeFile(bytes);
    for (const QStringView rawLine : QStringView(text).split(u'\n')) {
        const QString line = rawLine.trimmed().toString();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'[')) {
            if (line.size() >= 2 && line.endsWith(u']')) {
                const QStringList parts = decodeHeader(line.mid(1, line.size() - 2));
                if (parts.size() > kMaxDepth)
                    return refusedTree(PlatformText::SettingsRefused);
                current = tree.ensure(parts.join(u'\\'));
            } else {
                Section raw;
                raw.rawHeader = line;
                tree.sections.push_back(std::move(raw));
                current = tree.sections.size() - 1;
            }
            continue;
        }
        Section& section = tree.sections[current];
        const auto value = section.readable() ? parseValueLine(line) : std::nullopt;
        if (value)
            section.set(value->first, value->second);
        else
            section.entries.push_back({{}, line, true});  // raw lines are never looked up
    }
    return tree;
}

QByteArray serialize(const Tree& tree)
{
    QString out;
    for (size_t i = 0; i < tree.sections.size(); ++i) {
        const Section& s = tree.sections[i];
        if (i != 0) {
            if (s.readable() && !s.explicitly && !s.childOrder.empty())
                continue;  // the header of a section below makes it again
            if (!out.isEmpty())
                out += u'\n';
            if (s.readable()) {
                QStringList parts;
                for (const QString& part : tree.pathOf(i).split(u'\\'))
                    parts << encodeComponent(part);
                out += u'[' + parts.join(u'\\') + QStringLiteral("]\n");
            } else {
                out += s.rawHeader + u'\n';
            }
        }
        for (const Entry& e : s.entries)
            out += (e.raw ? e.text : quoted(e.name) + u'=' + quoted(e.text)) + u'\n';
    }
    return out.toUtf8();
}

// The parsed trees of the files read so far, one per file, each with the
// identity of the file it was read from (device, inode, size, modification
// and status-change times to the nanosecond). A file is parsed again only
// when it changed; a write replaces the file by a new one (a new inode) and
// leaves the tree it wrote here, so a program parses its settings once per
// change, not once per value.
//
// File times are coarse (a clock tick, on some file systems seconds): a
// file changed in place, to the same size, within the tick in which it was
// read keeps its identity. A tree read from a file that had been changed
// less than kSettled before is therefore not trusted: such a file is read
// again until it has settled, and parsed again only when its bytes differ
// from the bytes its tree was parsed from (a program started just after
// another one wrote the file reads it at every value, but parses it once).
// A tree this process wrote (under the lock, as a new file) is trusted at
// once.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};

    static FileIdentity Of(const struct stat& st)
    {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const FileIdentity& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec
            && modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec
            && changed.tv_nsec == o.changed.tv_nsec;
    }
};

using TreePtr = std::shared_ptr<const Tree>;

constexpr long long kSettledNs = 2'000'000'000;

// True when the file was last changed at least kSettled before now.
bool settled(const FileIdentity& identity)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto ns = [](const timespec& t) { return (long long)t.tv_sec * 1'000'000'000 + t.tv_nsec; };
    return ns(now) - std::max(ns(identity.modified), ns(identity.changed)) >= kSettledNs;
}

class TreeCache {
public:
    TreePtr Find(const QString& path, const FileIdentity& identity) const
    {
        std::lock_guard lock(mutex_);
        const auto it = trees_.constFind(path);
        return it != trees_.constEnd() && it->trusted && it->identity == identity ? it->tree : nullptr;
    }
    // The tree kept for the file when it was parsed from these very bytes.
    TreePtr FindParsedFrom(const QString& path, const QByteArray& bytes) const
    {
        std::lock_guard lock(mutex_);
        const auto it = trees_.constFind(path);
        return it != trees_.constEnd() && !it->bytes.isNull() && it->bytes == bytes ? it->tree : nullptr;
    }
    // `bytes`: what the tree was parsed from, when it was read from the file.
    void Keep(const QString& path, const FileIdentity& identity, TreePtr tree, bool trusted, QByteArray bytes = {})
    {
        std::lock_guard lock(mutex_);
        trees_.insert(path, {identity, std::move(tree), trusted, std::move(bytes)});
    }
    void Forget(const QString& path)
    {
        std::lock_guard lock(mutex_);
        trees_.remove(path);
        steady_.remove(path);
    }
    // The tree this process took for the file while reads are steady.
    TreePtr Steady(const QString& path) const
    {
        std::lock_guard lock(mutex_);
        return steadyDepth_ > 0 ? steady_.value(path) : nullptr;
    }
    // `tree`: what the file holds now, read or written by this process.
    void KeepSteady(const QString& path, TreePtr tree)
    {
        std::lock_guard lock(mutex_);
        if (steadyDepth_ > 0)
            steady_.insert(path, std::move(tree));
    }
    void BeginSteady()
    {
        std::lock_guard lock(mutex_);
        ++steadyDepth_;
    }
    void EndSteady()
    {
        std::lock_guard lock(mutex_);
        if (--steadyDepth_ == 0) {
            steady_.clear();
            machineFile_.clear();
        }
    }
    // The machine tree's file found while reads are steady; empty when none
    // was looked for then.
    QString SteadyMachineFile() const
    {
        std::lock_guard lock(mutex_);
        return steadyDepth_ > 0 ? machineFile_ : QString();
    }
    void KeepSteadyMachineFile(const QString& file)
    {
        std::lock_guard lock(mutex_);
        if (steadyDepth_ > 0)
            machineFile_ = file;
    }

private:
    struct Cached {
        FileIdentity identity;
        TreePtr tree;
        bool trusted = false;
        QByteArray bytes;
    };
    mutable std::mutex mutex_;
    QHash<QString, Cached> trees_;
    int steadyDepth_ = 0;
    QHash<QString, TreePtr> steady_;
    QString machineFile_;
};

TreeCache& treeCache()
{
    static TreeCache cache;
    return cache;
}

// The tree of the file as it is now, or null with the system's error when
// the file exists but cannot be read. A missing file is an empty tree; a
// file too large or too deep to be settings a refused one.
TreePtr loadTree(const QString& path, int& error)
{
    static const TreePtr empty = std::make_shared<const Tree>();
    const QByteArray name = QFile::encodeName(path);
    error = 0;
    // A file as it was when its tree was kept costs one status call.
    if (struct stat st = {}; ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode))
        if (TreePtr cached = treeCache().Find(path, FileIdentity::Of(st)))
            return cached;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            error = 0;
            treeCache().Forget(path);
            return empty;
        }
    } else {
        struct stat st = {};
        const bool statted = ::fstat(fd, &st) == 0;
        if (statted && S_ISREG(st.st_mode)) {
            const FileIdentity identity = FileIdentity::Of(st);
            if (TreePtr cached = treeCache().Find(path, identity)) {
                ::close(fd);
                return cached;
            }
            if (st.st_size > kMaxFileBytes) {
                // Not read at all: its size alone refuses it.
                ::close(fd);
                TreePtr tree = std::make_shared<const Tree>(refusedTree(PlatformText::SettingsRefused));
                treeCache().Keep(path, identity, tree, true);
                return tree;
            }
            QFile file;
            QByteArray bytes;
            if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
                bytes = file.readAll();
                if (file.error() != QFileDevice::NoError)
                    error = EIO;
            } else {
                error = EIO;
            }
            if (!error) {
                ::close(fd);
                TreePtr tree = treeCache().FindParsedFrom(path, bytes);
                if (!tree)
                    tree = std::make_shared<const Tree>(parse(bytes));
                treeCache().Keep(path, identity, tree, settled(identity), bytes);
                return tree;
            }
        } else {
            error = !statted ? errno : S_ISDIR(st.st_mode) ? EISDIR : EIO;
        }
        ::close(fd);
    }
    treeCache().Forget(path);
    return nullptr;
}

// The tree of the file as it is now. A file that exists but cannot be read,
// or is refused, is an empty tree for a reader, and an error for a writer
// (which would otherwise replace it with an empty tree).
TreePtr readTree(const QString& path, bool forWrite)
{
    static const TreePtr empty = std::make_shared<const Tree>();
    if (!forWrite)
        if (TreePtr steady = treeCache().Steady(path))
            return steady;
    int error = 0;
    TreePtr tree = loadTree(path, error);
    if (tree && !forWrite)
        treeCache().KeepSteady(path, tree);
    if (tree && tree->refused && forWrite)
        fail(*tree->refused, path, SettingsError::Reason::Refused);
    if (tree)
        return tree;
    if (forWrite)
        fail(PlatformText::SettingsCannotRead, path,
             SettingsError::Reason::CannotRead, error);
    qWarning("Settings file %s cannot be read: %s", qPrintable(path), qPrintable(qt_error_string(error)));
    return empty;
}

// After a write: the tree that the file now holds.
void keepWritten(const QString& path, TreePtr tree)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        treeCache().KeepSteady(path, tree);
        treeCache().Keep(path, FileIdentity::Of(st), std::move(tree), true);
    } else {
        treeCache().Forget(path);
    }
}

// An exclusive advisory lock on "<store>.lock", held while a writer reads,
// changes and replaces the store.
class StoreLock {
public:
    explicit StoreLock(const QString& storePath)
    {
        const QString lockPath = storePath + QStringLiteral(".lock");
        fd_ = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        int rc = fd_ < 0 ? -1 : 0;
        while (rc == 0 && ::flock(fd_, LOCK_EX) != 0)
            rc = errno == EINTR ? 0 : -1;
        if (rc != 0) {
            const int error = errno;
            if (fd_ >= 0)
                ::close(fd_);
            fail(PlatformText::SettingsCannotLock,
                 lockPath, SettingsError::Reason::CannotLock, error);
        }
    }
    ~StoreLock() { ::close(fd_); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    int fd_ = -1;
};

// Every write: lock, read the file as it is now, change it, and replace it
// atomically when something changed.
void modify(const SettingsStore& store, const std::function<bool(Tree&)>& change)
{
    const QString& path = store.filePath();
    if (store.readOnly())
        fail(PlatformText::SettingsReadOnly, path,
             SettingsError::Reason::ReadOnly);
    // A write that would change nothing in the file as it reads now leaves
    // it as it is, without taking the lock: what another program writes
    // later follows it as it would have followed the write.
    if (struct stat st = {}; ::stat(QFile::encodeName(path).constData(), &st) == 0) {
        int error = 0;
        if (const TreePtr now = loadTree(path, error); now && !now->refused) {
            Tree changed = *now;
            if (!change(changed))
                return;
        }
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        fail(PlatformText::SettingsNoFolder,
             path, SettingsError::Reason::CannotWrite);
    StoreLock lock(path);
    auto tree = std::make_shared<Tree>(*readTree(path, true));
    if (!change(*tree))
        return;
    const QString error = WriteFileAtomically(path, serialize(*tree));
    if (!error.isEmpty()) {
        treeCache().Forget(path);
        throw SettingsError(error, SettingsError::Reason::CannotWrite, path);
    }
    keepWritten(path, std::move(tree));
}

std::optional<long long> toWhole(const std::optional<QString>& text)
{
    bool ok = false;
    const long long value = text ? text->trimmed().toLongLong(&ok, 10) : 0;
    return ok ? std::optional(value) : std::nullopt;
}

// A list of folders from an XDG variable; relative entries are ignored.
QStringList xdgFolders(const char* variable, const QString& fallback)
{
    QStringList folders;
    for (const QString& folder : qEnvironmentVariable(variable).split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            folders << folder;
    return folders.isEmpty() ? QStringList{fallback} : folders;
}

}  // namespace

QString SettingsDirOverride()
{
    return qEnvironmentVariable("VELMORA_SETTINGS_DIR");
}

SettingsStore SettingsStore::User()
{
    const QString dir = SettingsDirOverride();
    if (!dir.isEmpty())
        return SettingsStore(dir + QStringLiteral("/user.reg"), false);
    const QString config = xdgFolders("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")).first();
    return SettingsStore(config + QStringLiteral("/VelmoraGroup/user.reg"), false);
}

SettingsStore SettingsStore::Machine()
{
    const QString dir = SettingsDirOverride();
    if (!dir.isEmpty())
        return SettingsStore(dir + QStringLiteral("/machine.reg"), true);
    // The first folder that holds the file, looked for once while reads
    // are steady.
    QString file = treeCache().SteadyMachineFile();
    if (file.isEmpty()) {
        const QStringList folders = xdgFolders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
        const auto found = std::find_if(folders.begin(), folders.end(), [](const QString& folder) {
            return QFileInfo::exists(folder + QStringLiteral("/VelmoraGroup/machine.reg"));
        });
        file = (found == folders.end() ? folders.first() : *found) + QStringLiteral("/VelmoraGroup/machine.reg");
        treeCache().KeepSteadyMachineFile(file);
    }
    return SettingsStore(file, true);
}

SteadyReads::SteadyReads() { treeCache().BeginSteady(); }

SteadyReads::~SteadyReads() { treeCache().EndSteady(); }

SettingsStore::SettingsStore(QString filePath, bool readOnly) : path_(std::move(filePath)), readOnly_(readOnly) {}

std::optional<QString> SettingsStore::Value(const QString& section, const QString& name) const
{
    const TreePtr tree = readTree(path_, false);
    const qsizetype s = tree->indexOf(normalPath(section));
    const qsizetype e = s < 0 ? -1 : tree->sections[s].indexOf(name);
    return e < 0 ? std::nullopt : std::optional(tree->sections[s].entries[e].text);
}

bool SettingsStore::ValueExists(const QString& section, const QString& name) const
{
    return Value(section, name).has_value();
}

bool SettingsStore::SectionExists(const QString& section) const
{
    const QString path = normalPath(section);
    if (path.isEmpty())
        return true;
    return readTree(path_, false)->indexOf(path) >= 0;
}

QString SettingsStore::ReadString(const QString& section, const QString& name, const QString& fallback) const
{
    return Value(section, name).value_or(fallback);
}

int SettingsStore::ReadInteger(const QString& section, const QString& name, int fallback) const
{
    const auto value = toWhole(Value(section, name));
    return value && *value >= INT_MIN && *value <= INT_MAX ? int(*value) : fallback;
}

bool SettingsStore::ReadBool(const QString& section, const QString& name, bool fallback) const
{
    const auto value = toWhole(Value(section, name));
    return value ? *value != 0 : fallback;
}

QStringList SettingsStore::ValueNames(const QString& section) const
{
    const TreePtr tree = readTree(path_, false);
    QStringList names;
    if (const qsizetype s = tree->indexOf(normalPath(section)); s >= 0)
        for (const Entry& e : tree->sections[s].entries)
            if (!e.raw)
                names << e.name;
    return names;
}

QStringList SettingsStore::SubSections(const QString& section) const
{
    const TreePtr tree = readTree(path_, false);
    QStringList names;
    if (const qsizetype s = tree->indexOf(normalPath(section)); s >= 0)
        for (const size_t child : tree->sections[s].childOrder)
            names << tree->sections[child].name;
    return names;
}

std::optional<QString> SettingsStore::Problem() const
{
    int error = 0;
    const TreePtr tree = loadTree(path_, error);
    QString message;
    if (!tree)
        message = TextOf(PlatformText::SettingsCannotRead).arg(QDir::toNativeSeparators(path_))
            + QStringLiteral(" (%1)").arg(qt_error_string(error));
    else if (tree->refused)
        message = TextOf(*tree->refused).arg(QDir::toNativeSeparators(path_));
    return message.isEmpty() ? std::nullopt : std::optional(message);
}

void SettingsStore::WriteStrings(const std::vector<Change>& changes)
{
    modify(*this, [&](Tree& tree) {
        bool changed = false;
        for (const Change& c : changes) {
            if (c.whenMissingOrEmpty) {
                const qsizetype s = tree.indexOf(c.section);
                const qsizetype e = s < 0 ? -1 : tree.sections[s].indexOf(c.name);
                if (e >= 0 && !tree.sections[s].entries[e].text.isEmpty())
                    continue;
            }
            changed = tree.sections[tree.ensure(normalPath(c.section))].set(c.name, c.value) || changed;
        }
        return changed;
    });
}

void SettingsStore::WriteString(const QString& section, const QString& name, const QString& value)
{
    modify(*this, [&](Tree& tree) { return tree.sections[tree.ensure(normalPath(section))].set(name, value); });
}

void SettingsStore::WriteInteger(const QString& section, const QString& name, int value)
{
    WriteString(section, name, QString::number(value));
}

void SettingsStore::WriteBool(const QString& section, const QString& name, bool value)
{
    WriteString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::DeleteValue(const QString& section, const QString& name)
{
    modify(*this, [&](Tree& tree) {
        const qsizetype s = tree.indexOf(normalPath(section));
        return s >= 0 && tree.sections[s].remove(name);
    });
}

void SettingsStore::EraseSection(const QString& section)
{
    const QString path = normalPath(section);
    if (path.isEmpty())
        fail(PlatformText::SettingsRootErase,
             path_, SettingsError::Reason::RootSection);
    modify(*this, [&](Tree& tree) {
        const qsizetype s = tree.indexOf(path);
        return s > 0 && tree.eraseBelow(size_t(s));
    });
}

}  // namespace platform
