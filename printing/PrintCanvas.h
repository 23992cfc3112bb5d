// The print canvas: what the page printers draw on. One document at a time,
// page by page, in device units (tenths of a millimetre; A4 portrait is
// 2100 × 2970, landscape 2970 × 2100), with the grid-unit overloads of the
// offer page layout beside every drawing call. Like the canvas of a paint
// program it keeps a current font, pen and brush: a page printer that
// changes them leaves them changed for the next one.
//
// Three back ends: PDF (PdfCanvas), printer (PrinterCanvas), both in
// QtCanvas.h, and the recording canvas of the tests (RecordingCanvas.h).
#pragma once

#include "printing/PageGrid.h"

#include <QColor>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace printing {

// A document that cannot be drawn or written: the message is for the user.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

enum class Orientation { Portrait, Landscape };
enum class HAlign { Left, Right, Center };
enum class VAlign { Top, Bottom, Center };
enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class BrushStyle { Solid, Clear };

// "Arial" is drawn with Liberation Sans and "Tahoma" with the Wine Tahoma,
// which have the same metrics (RegisterProgramFonts).
struct CanvasFont {
    QString name = "Arial";
    double size = 8;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    double angle = 0;  // degrees, counter-clockwise, about the text's anchor
    // A text wider than the width of its box is drawn smaller (down to
    // 70 %), and what still does not fit ends in "…": a long entry of the
    // user stays inside its column instead of running into the next one.
    bool fitWidth = false;
    bool operator==(const CanvasFont&) const = default;
};

struct CanvasPen {
    QColor color = Qt::black;
    int width = 1;  // device units
    PenStyle style = PenStyle::Solid;
    bool operator==(const CanvasPen&) const = default;
};

// Rectangles are filled with the brush; like a paint program's canvas the
// brush starts solid white, and BrushStyle::Clear draws the outline alone.
struct CanvasBrush {
    QColor color = Qt::white;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const CanvasBrush&) const = default;
};

// A picture to stretch into a rectangle: an SVG drawing or a bitmap file,
// or an image in memory. With whiteTransparent, pure white ($FFFFFF) is
// left out (the logos).
struct CanvasPicture {
    QString file;
    QImage image;  // used when file is empty
    bool whiteTransparent = false;

    static CanvasPicture FromFile(const QString& file, bool whiteTransparent = false)
    {
        return {file, QImage(), whiteTransparent};
    }
    static CanvasPicture FromImage(const QImage& image, bool whiteTransparent = false)
    {
        return {QString(), image, whiteTransparent};
    }
    bool IsSvg() const;
    // True when the file can be read as a picture (or the image is not null).
    bool IsReadable() const;
    // The picture as a bitmap for a target of `pixels` (empty: natural size;
    // never larger than the bitmap itself), white made transparent when asked.
    QImage Raster(QSize pixels = QSize()) const;
    // False when Raster(pixels) is the image itself, shared.
    bool RasterChanges(QSize pixels) const;
};

class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;
    PrintCanvas(const PrintCanvas&) = delete;
    PrintCanvas& operator=(const PrintCanvas&) = delete;

    // ---- Document ------------------------------------------------------
    // The orientation of the page begun next (by BeginDoc or NewPage).
    void SetOrientation(Orientation orientation) { orientation_ = orientation; }
    Orientation NextOrientation() const { return orientation_; }
    // Orientation of the page being drawn.
    Orientation PageOrientation() const { return pageOrientation_; }
    // Size of the page being drawn (before BeginDoc: of the page to come).
    int PageWidth() const;
    int PageHeight() const;

    // Opens the document and its first page.
    void BeginDoc();
    // Closes the current page and opens the next.
    void NewPage();
    // Closes the document: the file is written or the job sent. Throws
    // PrintError when that fails; nothing is left under the file's name then.
    void EndDoc();
    // Abandons an open document: nothing is written or sent.
    void Abort();
    bool Printing() const { return printing_; }
    // Pages begun since BeginDoc.
    int PageCount() const { return pages_; }

    // ---- Settings --------------------------------------------------------
    // JPEG quality (1..100) of the bitmaps of a PDF, and the resolution
    // (dots per inch) at which drawings are turned into bitmaps where that
    // is needed and to which larger bitmaps are reduced.
    void SetJpegQuality(int quality) { jpegQuality_ = quality; }
    int JpegQuality() const { return jpegQuality_; }
    void SetPictureDpi(int dpi) { pictureDpi_ = dpi; }
    int PictureDpi() const { return pictureDpi_; }
    // The pixels of a bitmap `units` device units across (254 to the inch)
    // at PictureDpi: at least one.
    int PicturePixels(double units) const
    {
        return std::max(1, static_cast<int>(std::ceil(std::abs(units) / 254.0 * pictureDpi_)));
    }
    // The grid of the grid-unit overloads (A4 portrait until set).
    void SetGrid(const PageGrid& grid) { grid_ = grid; }
    const PageGrid& Grid() const { return grid_; }

    // ---- Drawing state -----------------------------------------------------
    CanvasFont Font;
    CanvasPen Pen;
    CanvasBrush Brush;

    // ---- Drawing, device units -------------------------------------------------
    // Text whose top-left corner is at p (turned about p by Font.angle).
    void TextOut(QPoint p, const QString& text);
    // One line of text aligned in a box, never clipped: a right-aligned text
    // ends at x2, a centred one is centred on the box, top-aligned text has
    // its top at y1. A box of no width aligns at its x.
    void DrawText(const DeviceRect& box, HAlign h, VAlign v, const QString& text);
    void Line(QPoint from, QPoint to);
    // Each line from its first point to its second, all in the pen, as
    // Line would draw them one by one. A PDF holds them as one path instead
    // of a path for each: what keeps a chart's curves of many short lines
    // of one pen cheap to write.
    void Lines(std::span<const QLine> lines);
    // Outlined with the pen, filled with the brush.
    void Rectangle(const DeviceRect& rect);
    // The ellipse inscribed in the rectangle, outlined and filled alike.
    void Ellipse(const DeviceRect& rect);
    // Throws PrintError when the picture cannot be read.
    void StretchDraw(const DeviceRect& rect, const CanvasPicture& picture);
    // A Code 39 bar code of `value` (plain Code 39, no check digit, no
    // text) filling the rectangle. False, and nothing drawn, when the value
    // cannot be encoded (characters outside Code 39, empty value).
    bool Barcode39(const DeviceRect& rect, const QString& value);

    // ---- Drawing, grid units (truncated by Grid()) ---------------------------
    void TextOut(double gx, double gy, const QString& text);
    void DrawText(double gx1, double gy1, double gx2, double gy2, HAlign h, VAlign v, const QString& text);
    // Text from gx, its top at gy, that ends before gxEnd: a longer one is
    // set smaller (Font.fitWidth) instead of running into what follows.
    void FittedText(double gx, double gy, double gxEnd, const QString& text);
    // Text aligned at gx (left: starts there, right: ends there, centre:
    // centred on it), its top at gy.
    void AlignedText(double gx, double gy, HAlign h, const QString& text);
    void Line(double gx1, double gy1, double gx2, double gy2);
    void Rectangle(double gx1, double gy1, double gx2, double gy2);
    void StretchDraw(double gx1, double gy1, double gx2, double gy2, const CanvasPicture& picture);
    bool Barcode39(double gx1, double gy1, double gx2, double gy2, const QString& value);

protected:
    PrintCanvas() = default;

    // Back-end primitives. Coordinates are device units; the state they
    // need is passed in. The public calls check that a document is open.
    virtual void DoBegin(Orientation orientation) = 0;
    virtual void DoNewPage(Orientation orientation) = 0;
    virtual void DoEnd() = 0;
    virtual void DoAbort() = 0;
    virtual void DoText(const DeviceRect& box, HAlign h, VAlign v, const QString& text, const CanvasFont& font) = 0;
    // One or more lines.
    virtual void DoLines(std::span<const QLine> lines, const CanvasPen& pen) = 0;
    virtual void DoRectangle(const DeviceRect& rect, const CanvasPen& pen, const CanvasBrush& brush) = 0;
    virtual void DoEllipse(const DeviceRect& rect, const CanvasPen& pen, const CanvasBrush& brush) = 0;
    virtual void DoPicture(const DeviceRect& rect, const CanvasPicture& picture) = 0;
    // Bars as fractions of the rectangle (0..1 across and down).
    virtual void DoBars(const DeviceRect& rect, const QVector<QRectF>& bars, const QString& value) = 0;

private:
    void requireOpen(const char* what) const;

    Orientation orientation_ = Orientation::Portrait;
    Orientation pageOrientation_ = Orientation::Portrait;
    bool printing_ = false;
    int pages_ = 0;
    int jpegQuality_ = 75;
    int pictureDpi_ = 200;
    PageGrid grid_ = PageGrid::ForPage(A4Width, A4Height);
};

}  // namespace printing
