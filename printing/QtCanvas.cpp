#include "printing/QtCanvas.h"

#include "printing/PdfFaces.h"
#include "printing/SvgDrawing.h"
#include "printing/TextLine.h"

#include "framework/Fonts.h"
#include "framework/Pictures.h"
#include "framework/platform/System.h"
#include "framework/MessageTexts.h"
#include "framework/printer/PrinterLoader.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace printing {

// Device units per inch: a device unit is a tenth of a millimetre.
static constexpr double UnitsPerInch = 254.0;

static QPageLayout::Orientation qtOrientation(Orientation orientation)
{
    return orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

static QPen qtPen(const CanvasPen& pen)
{
    if (pen.style == PenStyle::Clear)
        return QPen(Qt::NoPen);
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                              Qt::DashDotDotLine};
    return QPen(QBrush(pen.color), pen.width, styles[static_cast<int>(pen.style)], Qt::FlatCap, Qt::MiterJoin);
}

static QBrush qtBrush(const CanvasBrush& brush)
{
    return brush.style == BrushStyle::Clear ? QBrush(Qt::NoBrush) : QBrush(brush.color);
}

static QRectF qtRect(const DeviceRect& r)
{
    return QRectF(r.x1, r.y1, r.Width(), r.Height());
}

// Two canvas fonts that give the same QFont (colour and angle aside).
static bool SameFace(const CanvasFont& a, const CanvasFont& b)
{
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline;
}

// ---- PainterCanvas -------------------------------------------------------------

void PainterCanvas::setLayout(Orientation orientation)
{
    Device().setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), qtOrientation(orientation), QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

// The painter draws in device units; a device of another resolution than
// 254 dots per inch (a printer) is reached through the painter's scale.
void PainterCanvas::applyScale()
{
    const double scale = Device().logicalDpiX() / UnitsPerInch;
    painter_.resetTransform();
    painter_.scale(scale, scale);
}

const QFont& PainterCanvas::qtFont(const CanvasFont& font)
{
    // Texts come in runs of one font: the last one is kept.
    if (fontCache_ && SameFace(fontCache_->first, font))
        return fontCache_->second;
    QFont f(font.name);
    // A point is 254 / 72 device units whatever the device's resolution: the
    // painter's scale does the rest.
    f.setPointSizeF(font.size * UnitsPerInch / Device().logicalDpiY());
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    fontCache_.emplace(font, f);
    return fontCache_->second;
}

void PainterCanvas::DoBegin(Orientation orientation)
{
    rasters_.clear();  // a new document reads its pictures anew
    RegisterProgramFonts();
    setLayout(orientation);
    if (!painter_.begin(&Device()))
        throw PrintError(CannotBeginMessage());
    applyScale();
    beginFont_ = painter_.font();
    fontCache_.reset();
    painterFont_.reset();
}

void PainterCanvas::DoNewPage(Orientation orientation)
{
    setLayout(orientation);
    if (!Device().newPage())
        throw PrintError(CannotBeginMessage());
    applyScale();
}

void PainterCanvas::DoEnd()
{
    ReuseFaceLookups(painter_);
    const bool ended = painter_.end();
    if (!ended)
        throw PrintError(CannotBeginMessage());
    Finish();
}

void PainterCanvas::DoAbort()
{
    Discard();
    painter_.end();
}

void PainterCanvas::DoText(const DeviceRect& box, HAlign h, VAlign v, const QString& text, const CanvasFont& font)
{
    if (text.isEmpty())
        return;
    static constexpr int hFlags[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    static constexpr int vFlags[] = {Qt::AlignTop, Qt::AlignBottom, Qt::AlignVCenter};
    // The painter keeps the font and pen of the last text: the next text in
    // the same font and colour (most of a page) sets neither again, and the
    // page does not switch the stroke state to and fro around every text.
    // The shapes set their own pen and brush.
    const QFont& natural = qtFont(font);
    if (!painterFont_ || !SameFace(*painterFont_, font)) {
        painter_.setFont(natural);
        painterFont_ = font;
    }
    painter_.setPen(font.color);
    QRectF r = qtRect(box);
    QString shown = text;
    bool fitted = false;
    // The text's layout in its natural font, kept for where it recurs; a
    // text a plain line does not set as Qt's drawText would is set by it.
    KeptTextLine* kept = KeptLine(painter_, text);
    if (font.fitWidth && r.width() > 0) {
        const double wide = kept ? KeptLineWidth(*kept, natural, painter_)
                                 : QFontMetricsF(natural, painter_.device()).horizontalAdvance(text);
        if (wide > r.width()) {
            // A little under the exact ratio: text widths do not scale
            // exactly with the point size. Sizes snap to whole device units,
            // so a size a few percent smaller may still set the text as wide:
            // it is stepped down until the text fits or reaches 70 %, and
            // only past that loses its end to the "…".
            QFont f = natural;
            const double least = 0.7 * f.pointSizeF();
            double size = f.pointSizeF() * std::max(0.7, 0.98 * r.width() / wide);
            f.setPointSizeF(size);
            while (size > least && QFontMetricsF(f, painter_.device()).horizontalAdvance(text) > r.width()) {
                size = std::max(least, size - 0.02 * f.pointSizeF());
                f.setPointSizeF(size);
            }
            painter_.setFont(f);
            fitted = true;
            shown = QFontMetricsF(f, painter_.device()).elidedText(text, Qt::ElideRight, r.width());
        }
    }
    const int flags = hFlags[static_cast<int>(h)] | vFlags[static_cast<int>(v)] | Qt::TextSingleLine | Qt::TextDontClip;
    const auto draw = [&] {
        if (kept && !fitted)
            DrawKeptLine(painter_, *kept, r, flags);
        else
            painter_.drawText(r, flags, shown);
    };
    if (font.angle != 0) {
        const QTransform upright = painter_.worldTransform();
        painter_.translate(r.topLeft());
        painter_.rotate(-font.angle);
        r.moveTopLeft(QPointF(0, 0));
        draw();
        painter_.setWorldTransform(upright);
    } else {
        draw();
    }
    if (fitted)
        painterFont_.reset();
}

void PainterCanvas::DoLines(std::span<const QLine> lines, const CanvasPen& pen)
{
    painter_.setPen(qtPen(pen));
    // Handed over at once, the PDF engine writes the lines as the subpaths
    // of one path, stroked once: each line still starts and ends where it
    // did alone (no joins between them), and a dashed pen starts its
    // pattern anew on each.
    QVarLengthArray<QLineF, 64> exact;
    exact.reserve(static_cast<qsizetype>(lines.size()));
    for (const QLine& line : lines)
        exact.append(QLineF(line));
    painter_.drawLines(exact.constData(), static_cast<int>(exact.size()));
}

void PainterCanvas::DoRectangle(const DeviceRect& rect, const CanvasPen& pen, const CanvasBrush& brush)
{
    painter_.setPen(qtPen(pen));
    painter_.setBrush(qtBrush(brush));
    painter_.drawRect(qtRect(rect));
}

void PainterCanvas::DoEllipse(const DeviceRect& rect, const CanvasPen& pen, const CanvasBrush& brush)
{
    painter_.setPen(qtPen(pen));
    painter_.setBrush(qtBrush(brush));
    painter_.drawEllipse(qtRect(rect));
}

void PainterCanvas::DoPicture(const DeviceRect& rect, const CanvasPicture& picture)
{
    const QRectF target = qtRect(rect);
    // A drawing stays a drawing in the document. One whose white has to go
    // leaves its white out, where that takes out exactly what a picture of
    // it would lose; any other is drawn as a picture below.
    if (picture.IsSvg()) {
        const QString key = picture.whiteTransparent ? picture.file + QStringLiteral("|without white") : picture.file;
        auto it = drawings_.find(key);
        if (it == drawings_.end()) {
            std::shared_ptr<const SvgDrawing> svg;
            if (picture.whiteTransparent) {
                svg = SvgDrawing::KeptWithoutWhite(picture.file);
            } else {
                svg = SvgDrawing::Kept(picture.file);
                if (!svg)
                    svg = std::make_shared<const SvgDrawing>(picture.file);
            }
            it = drawings_.insert(key, svg);
        }
        if (*it) {
            // A drawing's words that name no font of their own take the
            // painter's font as it began the document, not the last text's.
            painter_.setFont(beginFont_);
            painterFont_.reset();
            (*it)->Draw(painter_, target);
            return;
        }
    }
    const QImage image = rasterOf(picture, QSize(PicturePixels(target.width()), PicturePixels(target.height())));
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The PDF engine stores opaque bitmaps as JPEG at a quality of its own;
    // the highest quality asks it for lossless images instead.
    painter_.setRenderHint(QPainter::LosslessImageRendering, JpegQuality() >= 100);
    ReuseJpegOf(painter_, target, image);
    painter_.drawImage(target, image);
    painter_.restore();
}

// A kept raster in the format Qt's PDF engine writes from: an image with no
// transparent pixel as RGB32, any other as ARGB32. The engine converts any
// other format and looks for transparency pixel by pixel in every document
// that shows it; kept so, the picture is converted once, and the document's
// bytes stay the same.
static QImage ForPdfEngine(const QImage& image)
{
    if (image.depth() == 1 || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(HasTransparentPixel(image) ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage PainterCanvas::rasterOf(const CanvasPicture& picture, QSize pixels)
{
    if (picture.file.isEmpty()) {
        // A picture given as an image is named by its cache key, which Qt
        // changes whenever the image's pixels may have changed: one made
        // once for a data set (a composed view) and drawn smaller or without
        // its white is reduced once for every document that shows it. Shown
        // as it is, it is its own raster.
        if (!picture.RasterChanges(pixels))
            return picture.Raster(pixels);
        const QByteArray key = "image|" + QByteArray::number(picture.image.cacheKey()) + '|' +
                               QByteArray::number(int(picture.whiteTransparent)) + '|' +
                               QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height());
        return KeptPicture(key, [&] { return ForPdfEngine(picture.Raster(pixels)); });
    }
    const QString key = QStringLiteral("%1|%2|%3x%4")
                            .arg(picture.file)
                            .arg(int(picture.whiteTransparent))
                            .arg(pixels.width())
                            .arg(pixels.height());
    auto it = rasters_.find(key);
    if (it == rasters_.end()) {
        // Drawn once for every document that shows the same picture at that
        // size (a working-area chart, a layer of a view), while it stays the
        // same.
        const QByteArray content = PictureContentKey(picture.file);
        const auto raster = [&] { return ForPdfEngine(picture.Raster(pixels)); };
        it = rasters_.insert(key, content.isEmpty() ? raster() : KeptPicture(content + "|raster|" + key.toUtf8(), raster));
    }
    return *it;
}

void PainterCanvas::DoBars(const DeviceRect& rect, const QVector<QRectF>& bars, const QString&)
{
    const QRectF r = qtRect(rect);
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Qt::black);
    for (const QRectF& bar : bars)
        painter_.drawRect(QRectF(r.x() + bar.x() * r.width(), r.y() + bar.y() * r.height(), bar.width() * r.width(),
                                 bar.height() * r.height()));
    painter_.restore();
}

// ---- PdfCanvas ---------------------------------------------------------------------

PdfCanvas::PdfCanvas(const QString& fileName, const DocumentProperties& properties, bool overwrite)
    : fileName_(fileName), overwrite_(overwrite)
{
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setResolution(static_cast<int>(UnitsPerInch));
    writer_->setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
    writer_->setTitle(properties.title);
    writer_->setCreator(properties.creator);
}

PdfCanvas::~PdfCanvas()
{
    Abort();
}

QPagedPaintDevice& PdfCanvas::Device()
{
    return *writer_;
}

void PdfCanvas::Finish()
{
    // A writer killed while it wrote a document here left its temporary
    // file beside the target: the folder is cleared of such files first.
    platform::RemoveStaleTemporaryFiles(QFileInfo(fileName_).absolutePath());
    const QString error = platform::WriteFileAtomically(fileName_, buffer_.data(), overwrite_);
    buffer_.buffer().clear();
    if (!error.isEmpty())
        throw PrintError(error);
}

QString PdfCanvas::CannotBeginMessage() const
{
    return MessageText("txt2576").arg(fileName_);
}

// ---- PrinterCanvas -------------------------------------------------------------------

// The printer module's functions, loaded at the first call.
static const printermodule::ModuleFunctions& printerModule()
{
    QString error;
    if (const printermodule::ModuleFunctions* module = printermodule::Module(error))
        return *module;
    throw PrintError(error);
}

std::unique_ptr<PrinterCanvas> PrinterCanvas::ForPrinter(const QString& printerName, const DocumentProperties& properties)
{
    std::unique_ptr<QPagedPaintDevice> printer(printerModule().makePrinter(printerName));
    return std::make_unique<PrinterCanvas>(std::move(printer), properties);
}

PrinterCanvas::PrinterCanvas(std::unique_ptr<QPagedPaintDevice> printer, const DocumentProperties& properties)
    : printer_(std::move(printer)), module_(printerModule())
{
    module_.prepare(*printer_, properties.title, properties.creator);
}

PrinterCanvas::~PrinterCanvas()
{
    Abort();
}

QPagedPaintDevice& PrinterCanvas::Device()
{
    return *printer_;
}

void PrinterCanvas::Discard()
{
    module_.abort(*printer_);
}

QString PrinterCanvas::CannotBeginMessage() const
{
    const QString name = module_.printerName(*printer_);
    return name.isEmpty() ? MessageText("txt2577") : MessageText("txt2578").arg(name);
}

}  // namespace printing
