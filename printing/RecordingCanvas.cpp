/*
 * Turns the drawing calls of a document into a list of records that can be queried afterwards. The
 * drawing overrides append through add, which stamps a record with the current page, and then fill
 * in the state that belongs to its kind. When calls are not kept, that list stays empty while the
 * page orientations and the end flags are still maintained. The queries only read what was
 * gathered, which lasts until the next DoBegin.
 */
#include "printing/RecordingCanvas.h"

namespace printing {

RecordingCanvas::~RecordingCanvas()
{
    // Virtual calls made from here still reach this class's overrides; from the base class's
    // destructor they would not.
    Abort();
}

// The reference holds only until the next add, which may reallocate calls_, so callers fill in the
// record at once.
CanvasCall& RecordingCanvas::add(CanvasCall::Kind kind, const DeviceRect& rect)
{
    CanvasCall& call = calls_.emplace_back();
    call.kind = kind;
    // The page's orientation is already in the list, so its size is the page number: after two
    // pushes, 2.
    call.page = static_cast<int>(pageOrientations_.size());
    call.rect = rect;
    return call;
}

void RecordingCanvas::beginPage(Orientation orientation)
{
    // Comes before the test so that pages count even without calls, and before add so that the
    // Page call carries its own number.
    pageOrientations_.push_back(orientation);
    // Counting pages only, the calls are not kept (nor their texts copied).
    if (!keepCalls_)
        return;
    const bool portrait = orientation == Orientation::Portrait;
    add(CanvasCall::Kind::Page, DeviceRect(0, 0, portrait ? A4Width : A4Height, portrait ? A4Height : A4Width))
        .orientation = orientation;
}

void RecordingCanvas::DoBegin(Orientation orientation)
{
    // Page numbers derive from these lists, so emptying both makes a reused canvas start again at
    // page 1.
    calls_.clear();
    pageOrientations_.clear();
    ended_ = aborted_ = false;
    beginPage(orientation);
}

void RecordingCanvas::DoNewPage(Orientation orientation)
{
    beginPage(orientation);
}

void RecordingCanvas::DoEnd()
{
    ended_ = true;
}

void RecordingCanvas::DoAbort()
{
    aborted_ = true;
}

void RecordingCanvas::DoText(const DeviceRect& box, HAlign h, VAlign v, const QString& text, const CanvasFont& font)
{
    if (!keepCalls_)
        return;
    CanvasCall& c = add(CanvasCall::Kind::Text, box);
    c.text = text;
    c.h = h;
    c.v = v;
    c.font = font;
}

// Lines drawn in one call are kept as a line call each, as Line draws them.
void RecordingCanvas::DoLines(std::span<const QLine> lines, const CanvasPen& pen)
{
    if (!keepCalls_)
        return;
    for (const QLine& line : lines)
        add(CanvasCall::Kind::Line, DeviceRect(line.x1(), line.y1(), line.x2(), line.y2())).pen = pen;
}

void RecordingCanvas::DoRectangle(const DeviceRect& rect, const CanvasPen& pen, const CanvasBrush& brush)
{
    if (!keepCalls_)
        return;
    CanvasCall& c = add(CanvasCall::Kind::Rectangle, rect);
    c.pen = pen;
    c.brush = brush;
}

void RecordingCanvas::DoEllipse(const DeviceRect& rect, const CanvasPen& pen, const CanvasBrush& brush)
{
    if (!keepCalls_)
        return;
    CanvasCall& c = add(CanvasCall::Kind::Ellipse, rect);
    c.pen = pen;
    c.brush = brush;
}

void RecordingCanvas::DoPicture(const DeviceRect& rect, const CanvasPicture& picture)
{
    if (!keepCalls_)
        return;
    CanvasCall& c = add(CanvasCall::Kind::Picture, rect);
    c.text = picture.file;
    c.whiteTransparent = picture.whiteTransparent;
}

void RecordingCanvas::DoBars(const DeviceRect& rect, const QVector<QRectF>& bars, const QString& value)
{
    if (!keepCalls_)
        return;
    CanvasCall& c = add(CanvasCall::Kind::Barcode, rect);
    c.text = value;
    c.bars = static_cast<int>(bars.size());
}

// The pointers lead into calls_: a further recorded call or a new document can leave them
// dangling.
std::vector<const CanvasCall*> RecordingCanvas::Calls(CanvasCall::Kind kind, int page) const
{
    std::vector<const CanvasCall*> out;
    for (const CanvasCall& c : calls_)
        if (c.kind == kind && (page == 0 || c.page == page))
            out.push_back(&c);
    return out;
}

QStringList RecordingCanvas::Texts(int page) const
{
    QStringList out;
    for (const CanvasCall* c : Calls(CanvasCall::Kind::Text, page))
        out << c->text;
    return out;
}

const CanvasCall* RecordingCanvas::FindText(const QString& text, int page) const
{
    for (const CanvasCall* c : Calls(CanvasCall::Kind::Text, page))
        if (c->text == text)
            return c;
    return nullptr;
}

std::optional<QPoint> RecordingCanvas::PositionOf(const QString& text, int page) const
{
    const CanvasCall* c = FindText(text, page);
    // With page 0 this is the first match in drawing order over all pages.
    return c ? std::optional<QPoint>(c->Pos()) : std::nullopt;
}

Orientation RecordingCanvas::OrientationOf(int page) const
{
    // Page 1 is index 0; here 0 does not mean every page but throws std::out_of_range, as does a
    // page past the last.
    return pageOrientations_.at(static_cast<size_t>(page - 1));
}

}  // namespace printing
