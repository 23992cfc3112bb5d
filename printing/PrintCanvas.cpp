#include "printing/PrintCanvas.h"

#include "printing/Barcode.h"
#include "framework/Pictures.h"
#include "framework/MessageTexts.h"
#include "framework/platform/System.h"

#include <QHash>
#include <QMutex>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>
#include <utility>

namespace printing {

// ---- Pictures ----------------------------------------------------------------

bool CanvasPicture::IsSvg() const
{
    return !file.isEmpty() && QFileInfo(file).suffix().compare("svg", Qt::CaseInsensitive) == 0;
}

namespace {

// Whether a picture file can be read, remembered by its path and state
// (platform::StateOf: its size and times of change among them): a document
// draws its logo on every page, and an SVG drawing is only known to be
// readable once it has been parsed whole.
bool ReadableFile(const QFileInfo& info, bool svg)
{
    struct Seen {
        platform::FileState state;
        bool readable = false;
    };
    static QMutex mutex;
    static QHash<QString, Seen> seen;
    const QString path = info.absoluteFilePath();
    // The file's state, not its local time of change: a document asks for
    // every picture it draws, and a local time asks the time zone again.
    const platform::FileState state = platform::StateOf(path);
    {
        const QMutexLocker lock(&mutex);
        const auto it = seen.constFind(path);
        if (it != seen.constEnd() && state.exists && it->state == state)
            return it->readable;
    }
    const bool readable = svg ? QSvgRenderer(path).isValid() : QImageReader(path).canRead();
    const QMutexLocker lock(&mutex);
    seen.insert(path, {state, readable});
    return readable;
}

}  // namespace

bool CanvasPicture::IsReadable() const
{
    if (file.isEmpty())
        return !image.isNull();
    const QFileInfo info(file);
    if (!info.isFile())
        return false;
    return ReadableFile(info, IsSvg());
}

static QImage withoutWhite(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu && qAlpha(line[x]) == 255)
                line[x] = qRgba(255, 255, 255, 0);
    }
    return image;
}

// Whether a bitmap of `size` is reduced to be drawn on `pixels`: a bitmap
// smaller than its place is left as it is.
static bool reducedTo(QSize size, QSize pixels)
{
    return !pixels.isEmpty() && (size.width() > pixels.width() || size.height() > pixels.height());
}

bool CanvasPicture::RasterChanges(QSize pixels) const
{
    return !file.isEmpty() || IsSvg() || whiteTransparent || reducedTo(image.size(), pixels);
}

QImage CanvasPicture::Raster(QSize pixels) const
{
    QImage out;
    if (IsSvg()) {
        QSvgRenderer svg(SvgSource(file));
        if (!svg.isValid())
            return QImage();
        const QSize size = pixels.isEmpty() ? svg.defaultSize() : pixels;
        out = QImage(size, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter p(&out);
        svg.render(&p);
    } else {
        out = file.isEmpty() ? image : QImage(file);
        if (out.isNull())
            return out;
    }
    // White is taken out before a bitmap is reduced, so that no blend of
    // white and a colour at the edges stays behind as a pale seam.
    if (whiteTransparent)
        out = withoutWhite(out);
    if (reducedTo(out.size(), pixels))
        out = out.scaled(pixels.boundedTo(out.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return out;
}

// ---- Document ------------------------------------------------------------------

int PrintCanvas::PageWidth() const
{
    return (printing_ ? pageOrientation_ : orientation_) == Orientation::Portrait ? A4Width : A4Height;
}

int PrintCanvas::PageHeight() const
{
    return (printing_ ? pageOrientation_ : orientation_) == Orientation::Portrait ? A4Height : A4Width;
}

void PrintCanvas::requireOpen(const char* what) const
{
    if (!printing_)
        throw std::logic_error(std::string(what) + " outside an open document");
}

void PrintCanvas::BeginDoc()
{
    if (printing_)
        throw std::logic_error("BeginDoc on an open document");
    DoBegin(orientation_);
    printing_ = true;
    pages_ = 1;
    pageOrientation_ = orientation_;
}

void PrintCanvas::NewPage()
{
    requireOpen("NewPage");
    DoNewPage(orientation_);
    ++pages_;
    pageOrientation_ = orientation_;
}

void PrintCanvas::EndDoc()
{
    requireOpen("EndDoc");
    // The document counts as closed whatever the back end says: a failed
    // write is not retried, and the canvas can begin a new document.
    printing_ = false;
    DoEnd();
}

void PrintCanvas::Abort()
{
    if (!printing_)
        return;
    printing_ = false;
    DoAbort();
}

// ---- Drawing ---------------------------------------------------------------------

void PrintCanvas::TextOut(QPoint p, const QString& text)
{
    DrawText(DeviceRect(p.x(), p.y(), p.x(), p.y()), HAlign::Left, VAlign::Top, text);
}

void PrintCanvas::DrawText(const DeviceRect& box, HAlign h, VAlign v, const QString& text)
{
    requireOpen("DrawText");
    DoText(box, h, v, text, Font);
}

void PrintCanvas::Line(QPoint from, QPoint to)
{
    requireOpen("Line");
    const QLine line(from, to);
    DoLines({&line, 1}, Pen);
}

void PrintCanvas::Lines(std::span<const QLine> lines)
{
    requireOpen("Lines");
    if (!lines.empty())
        DoLines(lines, Pen);
}

void PrintCanvas::Rectangle(const DeviceRect& rect)
{
    requireOpen("Rectangle");
    DoRectangle(rect, Pen, Brush);
}

void PrintCanvas::Ellipse(const DeviceRect& rect)
{
    requireOpen("Ellipse");
    DoEllipse(rect, Pen, Brush);
}

void PrintCanvas::StretchDraw(const DeviceRect& rect, const CanvasPicture& picture)
{
    requireOpen("StretchDraw");
    if (!picture.IsReadable())
        throw PrintError(MessageText("txt2575").arg(picture.file));
    DoPicture(rect, picture);
}

bool PrintCanvas::Barcode39(const DeviceRect& rect, const QString& value)
{
    requireOpen("Barcode39");
    const auto bars = Code39Bars(value);
    if (!bars)
        return false;
    DoBars(rect, *bars, value);
    return true;
}

void PrintCanvas::TextOut(double gx, double gy, const QString& text)
{
    TextOut(grid_.Pt(gx, gy), text);
}

void PrintCanvas::DrawText(double gx1, double gy1, double gx2, double gy2, HAlign h, VAlign v, const QString& text)
{
    DrawText(grid_.Rect(gx1, gy1, gx2, gy2), h, v, text);
}

void PrintCanvas::FittedText(double gx, double gy, double gxEnd, const QString& text)
{
    const bool fitting = std::exchange(Font.fitWidth, true);
    DrawText(gx, gy, gxEnd, gy, HAlign::Left, VAlign::Top, text);
    Font.fitWidth = fitting;
}

void PrintCanvas::AlignedText(double gx, double gy, HAlign h, const QString& text)
{
    DrawText(gx, gy, gx, gy, h, VAlign::Top, text);
}

void PrintCanvas::Line(double gx1, double gy1, double gx2, double gy2)
{
    Line(grid_.Pt(gx1, gy1), grid_.Pt(gx2, gy2));
}

void PrintCanvas::Rectangle(double gx1, double gy1, double gx2, double gy2)
{
    Rectangle(grid_.Rect(gx1, gy1, gx2, gy2));
}

void PrintCanvas::StretchDraw(double gx1, double gy1, double gx2, double gy2, const CanvasPicture& picture)
{
    StretchDraw(grid_.Rect(gx1, gy1, gx2, gy2), picture);
}

bool PrintCanvas::Barcode39(double gx1, double gy1, double gx2, double gy2, const QString& value)
{
    return Barcode39(grid_.Rect(gx1, gy1, gx2, gy2), value);
}

}  // namespace printing
