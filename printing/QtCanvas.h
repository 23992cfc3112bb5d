// The canvases that put a document on paper or into a file, both drawn with
// a QPainter: PdfCanvas (QPdfWriter at 254 dots per inch, so that a device
// unit is a tenth of a millimetre) and PrinterCanvas (a printer at its own
// resolution, scaled to the same device units).
#pragma once

#include "printing/PrintCanvas.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class QPagedPaintDevice;
class QPdfWriter;

namespace printermodule {
struct ModuleFunctions;
}

namespace printing {

// Properties a document carries: its title and the program that made it.
struct DocumentProperties {
    QString title;
    QString creator;
};

class SvgDrawing;

class PainterCanvas : public PrintCanvas {
protected:
    PainterCanvas() = default;

    void DoBegin(Orientation orientation) override;
    void DoNewPage(Orientation orientation) override;
    void DoEnd() override;
    void DoAbort() override;
    void DoText(const DeviceRect& box, HAlign h, VAlign v, const QString& text, const CanvasFont& font) override;
    void DoLines(std::span<const QLine> lines, const CanvasPen& pen) override;
    void DoRectangle(const DeviceRect& rect, const CanvasPen& pen, const CanvasBrush& brush) override;
    void DoEllipse(const DeviceRect& rect, const CanvasPen& pen, const CanvasBrush& brush) override;
    void DoPicture(const DeviceRect& rect, const CanvasPicture& picture) override;
    void DoBars(const DeviceRect& rect, const QVector<QRectF>& bars, const QString& value) override;

    // The device drawn on.
    virtual QPagedPaintDevice& Device() = 0;
    // After the painter has ended: hand the document on (write the file).
    virtual void Finish() = 0;
    // Before the painter ends on an abandoned document.
    virtual void Discard() {}
    // The painter could not begin: the message for the user.
    virtual QString CannotBeginMessage() const = 0;

    // The bitmap of a picture at a size in pixels, looked up once per
    // document (a logo on every page is read and scaled once, and the PDF
    // holds it once) and rasterised once for all the documents that show
    // it while its file stays the same (KeptPicture).
    QImage rasterOf(const CanvasPicture& picture, QSize pixels);

private:
    void setLayout(Orientation orientation);
    void applyScale();
    const QFont& qtFont(const CanvasFont& font);

    QPainter painter_;
    // The painter's font when the document began, the last canvas font
    // turned into a QFont, and the canvas font the painter holds now (none
    // after a fitted text or a drawing).
    QFont beginFont_;
    std::optional<std::pair<CanvasFont, QFont>> fontCache_;
    std::optional<CanvasFont> painterFont_;
    QHash<QString, QImage> rasters_;
    // The drawings drawn so far, each looked up once per document and
    // parsed once while its file stays the same (their words set as text,
    // see SvgDrawing::Kept).
    QHash<QString, std::shared_ptr<const SvgDrawing>> drawings_;
};

// Writes a PDF: version 1.6, Unicode text, fonts embedded, A4. The document
// is built in memory and written at EndDoc through a temporary file in the
// target's folder that is then renamed: the final name never holds half a
// document, and an earlier file of that name stays as it was when writing
// fails or the document is abandoned.
class PdfCanvas : public PainterCanvas {
public:
    explicit PdfCanvas(const QString& fileName, const DocumentProperties& properties = {},
                       bool overwrite = true);
    ~PdfCanvas() override;

    const QString& FileName() const { return fileName_; }

protected:
    QPagedPaintDevice& Device() override;
    void Finish() override;
    QString CannotBeginMessage() const override;

private:
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QString fileName_;
    bool overwrite_;
};

// Prints on a printer: the whole sheet is the page (no margins moved in by
// the driver), one copy, collated; duplex, colour and quality as the
// printer's driver sets them. The printer is Qt's QPrinter, made and set up
// by the printer module (framework/printer/PrinterModule.h), which is loaded
// when the first printer canvas is made: a module that cannot be loaded
// makes that throw PrintError with the message naming the module's file.
class PrinterCanvas : public PainterCanvas {
public:
    // The printer of that name; an empty name is the system's default printer.
    static std::unique_ptr<PrinterCanvas> ForPrinter(const QString& printerName, const DocumentProperties& properties = {});
    // A QPrinter set up by the caller (tests print into a PDF file through
    // it), handed over as the paint device it is.
    explicit PrinterCanvas(std::unique_ptr<QPagedPaintDevice> printer, const DocumentProperties& properties = {});
    ~PrinterCanvas() override;

protected:
    QPagedPaintDevice& Device() override;
    void Finish() override {}
    void Discard() override;
    QString CannotBeginMessage() const override;

private:
    std::unique_ptr<QPagedPaintDevice> printer_;
    const printermodule::ModuleFunctions& module_;
};

}  // namespace printing
