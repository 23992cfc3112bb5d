#include "framework/Pictures.h"

#include "framework/platform/System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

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

QStringList PictureEntries(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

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

QImage LoadPicture(const QString& file, QSize size)
{
    if (file.isEmpty())
        return QImage();
    if (!isSvg(file))
        return Scaled(QImage(file), size);
    QSvgRenderer svg(SvgSource(file));
    if (!svg.isValid())
        return QImage();
    if (!size.isValid() || size.isEmpty())
        size = svg.defaultSize();
    return Rendered(svg, size);
}

QImage LoadFittedPicture(const QString& file, QSize box)
{
    if (!isSvg(file)) {
        const QSize natural = QImageReader(file).size();
        return natural.isEmpty() ? QImage() : Scaled(QImage(file), natural.scaled(box, Qt::KeepAspectRatio));
    }
    QSvgRenderer svg(SvgSource(file));
    const QSize natural = svg.isValid() ? svg.defaultSize() : QSize();
    if (natural.isEmpty())
        return QImage();
    // A box of no size renders at the natural size, as LoadPicture does.
    QSize size = natural.scaled(box, Qt::KeepAspectRatio);
    if (!size.isValid() || size.isEmpty())
        size = natural;
    return Rendered(svg, size);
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
