// A canvas that draws nothing and keeps every call with its page, its
// device coordinates and the state it was drawn with, for tests to query.
// With keepCalls false it only counts pages (the counting pass of a
// document).
#pragma once

#include "printing/PrintCanvas.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace printing {

struct CanvasCall {
    enum class Kind { Page, Text, Line, Rectangle, Picture, Barcode, Ellipse };
    Kind kind = Kind::Text;
    int page = 0;  // 1 for the first page
    // Text: its box (TextOut: the point, x1 == x2, y1 == y2); line: from
    // (x1, y1) to (x2, y2); rectangle, picture, bar code: the rectangle.
    DeviceRect rect;
    QString text;  // the text, the picture's file, the bar code's value
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    CanvasFont font;
    CanvasPen pen;
    CanvasBrush brush;
    bool whiteTransparent = false;                    // Picture
    Orientation orientation = Orientation::Portrait;  // Page
    int bars = 0;                                     // Barcode: number of bars

    QPoint Pos() const { return rect.TopLeft(); }
};

class RecordingCanvas : public PrintCanvas {
public:
    explicit RecordingCanvas(bool keepCalls = true) : keepCalls_(keepCalls) {}
    ~RecordingCanvas() override;

    const std::vector<CanvasCall>& Calls() const { return calls_; }
    // Calls of one kind, on one page (0: on every page).
    std::vector<const CanvasCall*> Calls(CanvasCall::Kind kind, int page = 0) const;
    // The texts drawn, in drawing order.
    QStringList Texts(int page = 0) const;
    // The first text call drawing exactly `text`, or null.
    const CanvasCall* FindText(const QString& text, int page = 0) const;
    // Where that text was drawn (its box's top-left corner).
    std::optional<QPoint> PositionOf(const QString& text, int page = 0) const;
    Orientation OrientationOf(int page) const;
    // The document was closed with EndDoc (not abandoned).
    bool Ended() const { return ended_; }
    bool Aborted() const { return aborted_; }

protected:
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

private:
    CanvasCall& add(CanvasCall::Kind kind, const DeviceRect& rect);
    void beginPage(Orientation orientation);

    bool keepCalls_;
    std::vector<CanvasCall> calls_;
    std::vector<Orientation> pageOrientations_;
    bool ended_ = false;
    bool aborted_ = false;
};

}  // namespace printing
