#include "framework/Pictures.h"

#include "framework/platform/System.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QThread>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstring>
#include <ctime>
#include <list>
#include <mutex>
#include <utility>

namespace {

// The name asked for as the folder holds it (".wmf" and ".emf" are SVG),
// or nothing for a name that is not a plain file name.
QString WantedName(const QString& name)
{
    if (!platform::IsPlainFileName(name))
        return QString();
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == "wmf" || suffix == "emf")
        return name.left(name.size() - suffix.size()) + "svg";
    return name;
}

template <class Entries>
QString Resolve(const QString& folder, const QString& name, Entries entries)
{
    const QString wanted = WantedName(name);
    if (wanted.isEmpty())
        return QString();
    const QDir dir(folder);
    if (dir.exists(wanted))
        return dir.filePath(wanted);
    for (const QString& entry : entries())
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

}  // namespace

QStringList PictureEntries(const QString& folder)
{
    // A folder's names are listed again only when the folder changed: a
    // file put in, taken out or renamed changes the folder's times of
    // change (its status time too, which no one sets back). A folder
    // changed in the last seconds is listed every time, so that a second
    // change within the clock's step is not missed. The times are read as
    // the folder's state (platform::StateOf), not as local times: a
    // document asks for its pictures by the dozen, and each local time
    // asks the time zone again.
    struct Listing {
        platform::FileState state;
        QStringList entries;
    };
    static std::mutex mutex;
    static QHash<QString, Listing> listings;
    const QString key = QFileInfo(folder).absoluteFilePath();
    const platform::FileState state = platform::StateOf(key);
    const std::time_t now = std::time(nullptr);
    const bool settled = state.exists && now - state.modifiedSeconds >= 2 && now - state.changedSeconds >= 2;
    if (settled) {
        std::lock_guard lock(mutex);
        if (const auto it = listings.constFind(key); it != listings.cend() && it->state == state)
            return it->entries;
    }
    QStringList entries = QDir(folder).entryList(QDir::Files);
    if (settled) {
        std::lock_guard lock(mutex);
        if (listings.size() >= 64)
            listings.clear();
        listings.insert(key, {state, entries});
    }
    return entries;
}

QString ResolvePicture(const QString& folder, const QString& name)
{
    return Resolve(folder, name, [&] { return PictureEntries(folder); });
}

QString ResolvePicture(const QString& folder, const QString& name, const QStringList& entries)
{
    return Resolve(folder, name, [&]() -> const QStringList& { return entries; });
}

static bool isSvg(const QString& file)
{
    return QFileInfo(file).suffix().compare("svg", Qt::CaseInsensitive) == 0;
}

QSize PictureSize(const QString& file)
{
    if (isSvg(file)) {
        QSvgRenderer svg(file);
        return svg.isValid() ? svg.defaultSize() : QSize();
    }
    return QImageReader(file).size();
}

namespace {

QImage Rendered(QSvgRenderer& svg, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p);
    return image;
}

QImage Scaled(QImage image, QSize size)
{
    if (!image.isNull() && size.isValid() && !size.isEmpty())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace

namespace {

// The pictures KeptPicture keeps, with the order in which they were last
// asked for (the front is the oldest).
struct PictureStore {
    static constexpr qsizetype kLimit = 64 * 1024 * 1024;
    std::mutex mutex;
    QHash<QByteArray, QImage> pictures;
    std::list<QByteArray> order;
    qsizetype bytes = 0;

    void Touch(const QByteArray& key)
    {
        order.remove(key);
        order.push_back(key);
    }
    void Keep(const QByteArray& key, const QImage& picture)
    {
        if (picture.sizeInBytes() > kLimit)
            return;
        if (const auto it = pictures.constFind(key); it != pictures.cend()) {
            bytes -= it->sizeInBytes();
            order.remove(key);
        }
        pictures.insert(key, picture);
        order.push_back(key);
        bytes += picture.sizeInBytes();
        while (bytes > kLimit && !order.empty()) {
            bytes -= pictures.take(order.front()).sizeInBytes();
            order.pop_front();
        }
    }
};

PictureStore& Store()
{
    static PictureStore store;
    return store;
}

QByteArray SourceKey(const QByteArray& source)
{
    return "svg:" + QCryptographicHash::hash(source, QCryptographicHash::Sha1);
}

QByteArray SizeKey(QSize size)
{
    return QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
}

}  // namespace

QImage KeptPicture(const QByteArray& key, const std::function<QImage()>& make)
{
    PictureStore& store = Store();
    {
        std::lock_guard lock(store.mutex);
        if (const auto it = store.pictures.constFind(key); it != store.pictures.cend()) {
            store.Touch(key);
            return *it;
        }
    }
    QImage picture = make();
    if (!picture.isNull()) {
        std::lock_guard lock(store.mutex);
        store.Keep(key, picture);
    }
    return picture;
}

QByteArray PictureContentKey(const QString& file)
{
    if (isSvg(file)) {
        const QByteArray source = SvgSource(file);
        return source.isEmpty() ? QByteArray() : SourceKey(source);
    }
    const QFileInfo info(file);
    if (!info.isFile())
        return QByteArray();
    return "file:" + info.absoluteFilePath().toUtf8() + '|' + QByteArray::number(info.size()) + '|' +
           QByteArray::number(info.lastModified().toMSecsSinceEpoch());
}

QImage LoadPicture(const QString& file, QSize size)
{
    if (file.isEmpty())
        return QImage();
    if (!isSvg(file))
        return Scaled(QImage(file), size);
    const QByteArray source = SvgSource(file);
    if (source.isEmpty())
        return QImage();
    return KeptPicture(SourceKey(source) + "|load|" + SizeKey(size), [&] {
        QSvgRenderer svg(source);
        if (!svg.isValid())
            return QImage();
        const QSize drawn = !size.isValid() || size.isEmpty() ? svg.defaultSize() : size;
        return Rendered(svg, drawn);
    });
}

bool HasTransparentPixel(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    const bool argb = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage pixels = argb ? image : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

namespace {

// The fitted pictures (the start windows' pictures and the logos: a few
// dozen of them) are kept rendered in the user's cache folder, so that a
// start reads their pixels instead of parsing and drawing each drawing
// again. An entry is named by a hash of what was drawn (the drawing's text
// with its captions put in, the box and the renderer), so a changed
// drawing, language or box is simply another entry.
constexpr char kCacheMagic[4] = {'V', 'P', 'I', 'C'};
// An entry holds the pixels in one of two forms: with their alpha, or, for
// a picture with no transparent pixel, opaque, so that making a pixmap of
// it need not look at every pixel again to learn that.
constexpr quint32 kCacheVersion = 2;
struct CacheHeader {
    char magic[4];
    quint32 version, width, height, format;
};

bool IsCacheFormat(quint32 format)
{
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

// A rendered picture in the form it is kept and shown in: opaque when no
// pixel is transparent, with the same pixels.
QImage KeptForm(QImage image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied || HasTransparentPixel(image))
        return image;
    image.convertTo(QImage::Format_RGB32);
    return image;
}

// `mode` tells how the box was used: fitted into, or filled.
QString CacheEntry(const QByteArray& source, QSize box, char mode)
{
    const QString folder = platform::CacheFolder();
    if (folder.isEmpty())
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(source);
    hash.addData(QString("|%1|%2x%3|%4|%5").arg(mode).arg(box.width()).arg(box.height()).arg(QT_VERSION_STR).arg(kCacheVersion).toLatin1());
    return folder + "pictures/" + QString::fromLatin1(hash.result().toHex()) + ".pic";
}

QImage ReadCached(const QString& entry)
{
    QFile in(entry);
    if (entry.isEmpty() || !in.open(QIODevice::ReadOnly))
        return QImage();
    CacheHeader header;
    if (in.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header))
        return QImage();
    if (std::memcmp(header.magic, kCacheMagic, sizeof kCacheMagic) != 0 || header.version != kCacheVersion ||
        !IsCacheFormat(header.format) || header.width == 0 || header.height == 0 || header.width > 16384 ||
        header.height > 16384)
        return QImage();
    QImage image(int(header.width), int(header.height), QImage::Format(header.format));
    if (image.isNull() || in.size() != qint64(sizeof header) + image.sizeInBytes())
        return QImage();
    // The pixels are read straight into the image: a start picture is a
    // megabyte or more, not worth a second copy.
    if (in.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
        return QImage();
    return image;
}

// Written under a name of its own, then renamed: a reader finds a whole
// entry or none. A cache that cannot be written only costs the next start
// the drawing again.
void WriteCached(const QString& entry, const QImage& image)
{
    if (entry.isEmpty() || image.isNull() || !IsCacheFormat(image.format()))
        return;
    if (!QDir().mkpath(QFileInfo(entry).absolutePath()))
        return;
    CacheHeader header;
    std::memcpy(header.magic, kCacheMagic, sizeof kCacheMagic);
    header.version = kCacheVersion;
    header.width = quint32(image.width());
    header.height = quint32(image.height());
    header.format = quint32(image.format());
    const QString temporary = entry + QString(".%1.tmp").arg(QCoreApplication::applicationPid());
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const bool written = out.write(reinterpret_cast<const char*>(&header), sizeof header) == qint64(sizeof header) &&
                         out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes();
    out.close();
    if (!written || !QFile::rename(temporary, entry))
        QFile::remove(temporary);
}

// The SVG `file` rendered at the size `sizeFor` gives for its natural
// size, through the cache.
template <class SizeFor>
QImage CachedSvg(const QString& file, QSize box, char mode, SizeFor sizeFor)
{
    const QByteArray source = SvgSource(file);
    if (source.isEmpty())
        return QImage();
    const QString entry = CacheEntry(source, box, mode);
    if (QImage cached = ReadCached(entry); !cached.isNull())
        return cached;
    QSvgRenderer svg(source);
    const QSize size = svg.isValid() ? sizeFor(svg.defaultSize()) : QSize();
    if (!size.isValid() || size.isEmpty())
        return QImage();
    QImage image = KeptForm(Rendered(svg, size));
    WriteCached(entry, image);
    return image;
}

}  // namespace

QImage LoadFittedPicture(const QString& file, QSize box)
{
    if (!isSvg(file)) {
        const QSize natural = QImageReader(file).size();
        return natural.isEmpty() ? QImage() : Scaled(QImage(file), natural.scaled(box, Qt::KeepAspectRatio));
    }
    return CachedSvg(file, box, 'f', [box](QSize natural) {
        if (natural.isEmpty())
            return QSize();
        // A box of no size renders at the natural size, as LoadPicture does.
        const QSize size = natural.scaled(box, Qt::KeepAspectRatio);
        return size.isValid() && !size.isEmpty() ? size : natural;
    });
}

QImage LoadKeptPicture(const QString& file, QSize size)
{
    if (!isSvg(file))
        return LoadPicture(file, size);
    return CachedSvg(file, size, 'p', [size](QSize natural) { return size.isValid() && !size.isEmpty() ? size : natural; });
}

namespace {

PictureTextFn& pictureText()
{
    static PictureTextFn text;
    return text;
}

const QRegularExpression& CaptionKey()
{
    static const QRegularExpression key(QStringLiteral("\\{(txt\\d{4})\\}"));
    return key;
}

template <class Replace>
QString ReplaceKeys(const QString& text, Replace replace)
{
    if (!pictureText() || !text.contains(u'{'))
        return text;
    QString out;
    qsizetype from = 0;
    for (auto it = CaptionKey().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString translated = pictureText()(m.captured(1));
        out += text.mid(from, m.capturedStart() - from);
        out += translated.isEmpty() ? m.captured(0) : replace(translated);
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

}  // namespace

PictureTextFn SetPictureText(PictureTextFn text) { return std::exchange(pictureText(), std::move(text)); }

QString PictureCaption(const QString& text)
{
    return ReplaceKeys(text, [](const QString& t) { return t; });
}

QByteArray SvgSource(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray source = in.readAll();
    if (!pictureText() || !source.contains("{txt"))
        return source;
    return ReplaceKeys(QString::fromUtf8(source), [](const QString& t) { return t.toHtmlEscaped(); }).toUtf8();
}

QString StyleGroupBoxPicture()
{
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
}

namespace {

// Qt's hexadecimal form of a number in the picture cache's names: its bytes
// in memory order, each low half first.
template <class T>
QString CacheHex(T value)
{
    static constexpr char digits[] = "0123456789abcdef";
    QString out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof value; ++i)
    {
        out += QLatin1Char(digits[bytes[i] & 0xf]);
        out += QLatin1Char(digits[bytes[i] >> 4]);
    }
    return out;
}

}  // namespace

void PrepareStylePictures()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<const QGuiApplication*>(app) || app->thread() != QThread::currentThread())
        return;
    const QString file = StyleGroupBoxPicture();
    const QFileInfo info(file);
    // The name QPixmap::load keeps a file's picture by in QPixmapCache: the
    // file, its time and its size, and the kind of pixmap (0, a plain one).
    const QString key = QLatin1String("qt_pixmap") + info.absoluteFilePath() +
                        CacheHex(uint(info.lastModified().toSecsSinceEpoch())) + CacheHex(quint64(info.size())) +
                        CacheHex(uint(0));
    QPixmap cached;
    if (!info.exists() || QPixmapCache::find(key, &cached))
        return;
    // Its pixels are kept in the user's cache folder as the pixmap holds
    // them (premultiplied, as Qt makes a pixmap of a picture with alpha), so
    // that a start reads them instead of decoding the PNG. The entry is
    // named by the name the style reads the picture by, which changes with
    // the file; the cache's own name carries Qt's version.
    const QString entry = CacheEntry(key.toUtf8(), QSize(), 's');
    QImage image = ReadCached(entry);
    if (image.isNull()) {
        // Read by Qt's own PNG reader, without asking the plugins first.
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        image = reader.read();
        if (image.isNull())
            return;
        if (image.hasAlphaChannel())
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
        WriteCached(entry, image);
    }
    QPixmapCache::insert(key, QPixmap::fromImage(image));
}
