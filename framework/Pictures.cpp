#include "framework/Pictures.h"

#include "framework/platform/System.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

QString ResolvePicture(const QString& folder, const QString& name)
{
    if (!platform::IsPlainFileName(name))
        return QString();
    QString wanted = name;
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == "wmf" || suffix == "emf")
        wanted = name.left(name.size() - suffix.size()) + "svg";
    const QDir dir(folder);
    if (dir.exists(wanted))
        return dir.filePath(wanted);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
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

QImage LoadPicture(const QString& file, QSize size)
{
    if (file.isEmpty())
        return QImage();
    if (!isSvg(file)) {
        QImage image(file);
        if (!image.isNull() && size.isValid() && !size.isEmpty())
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image;
    }
    QSvgRenderer svg(file);
    if (!svg.isValid())
        return QImage();
    if (!size.isValid() || size.isEmpty())
        size = svg.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p);
    return image;
}
