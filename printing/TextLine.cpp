#include "printing/TextLine.h"

#include <QFont>
#include <QFontMetricsF>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>
#include <QThread>

#include <memory>
#include <unordered_map>

namespace printing {

class KeptTextLine {
public:
    KeptTextLine(const QString& text, const QFont& font) : layout_(text, font)
    {
        // As QPainter::drawText sets a single line: left to right, aligned
        // by the caller, on a line wide enough never to break.
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
        layout_.beginLayout();
        QTextLine line = layout_.createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        layout_.endLayout();
    }

    QString Text() const { return layout_.text(); }
    bool SingleLine() const { return layout_.lineCount() == 1; }
    QTextLine Line() const { return layout_.lineAt(0); }
    std::optional<double> width;

private:
    QTextLayout layout_;
};

namespace {

struct LineKey {
    QString text;
    QFont font;
    int dpiX, dpiY;
    bool operator==(const LineKey& o) const
    {
        return dpiX == o.dpiX && dpiY == o.dpiY && text == o.text && font == o.font;
    }
};

struct LineKeyHash {
    std::size_t operator()(const LineKey& k) const noexcept
    {
        return qHashMulti(0, k.text, k.font.family(), k.font.pointSizeF(), k.font.weight(), k.font.italic(), k.dpiX,
                          k.dpiY);
    }
};

// Enough for the distinct texts of a program's documents; past that the
// layouts are set anew rather than kept without bound.
constexpr std::size_t MostKeptLines = 8192;

using KeptLines = std::unordered_map<LineKey, std::unique_ptr<KeptTextLine>, LineKeyHash>;

KeptLines& Lines()
{
    static KeptLines lines;
    static const bool watched = [] {
        if (!qGuiApp)
            return false;
        // A font added or removed may change the face a family resolves to:
        // no layout of the old face is drawn again.
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { Lines().clear(); });
        // The layouts hold Qt's font engines: they go with the application.
        qAddPostRoutine([] { Lines().clear(); });
        return true;
    }();
    (void)watched;
    return lines;
}

// Characters set on one line by QPainter::drawText as by a plain layout:
// no line, tab or length-variant separators (which drawText replaces or
// splits at) and nothing written right to left, nor the marks that change
// direction, whose order drawText decides from the painter.
bool PlainLine(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == QChar::LineSeparator || u == QChar::ParagraphSeparator ||
            c.isSurrogate())
            return false;
        switch (c.direction()) {
        case QChar::DirR: case QChar::DirAL: case QChar::DirAN: case QChar::DirB: case QChar::DirS:
        case QChar::DirLRE: case QChar::DirLRO: case QChar::DirRLE: case QChar::DirRLO: case QChar::DirPDF:
        case QChar::DirLRI: case QChar::DirRLI: case QChar::DirFSI: case QChar::DirPDI:
            return false;
        default:
            break;
        }
    }
    return true;
}

}  // namespace

KeptTextLine* KeptLine(QPainter& painter, const QString& text)
{
    if (text.isEmpty() || !PlainLine(text) || painter.layoutDirection() == Qt::RightToLeft || !qGuiApp ||
        QThread::currentThread() != qGuiApp->thread())
        return nullptr;
    const QFont& font = painter.font();
    // An underlined font's line is drawn by drawText after the text.
    if (font.underline() || font.overline() || font.strikeOut())
        return nullptr;
    const QPaintDevice* device = painter.device();
    LineKey key{text, font, device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0};
    KeptLines& lines = Lines();
    if (const auto it = lines.find(key); it != lines.end())
        return it->second.get();
    if (lines.size() >= MostKeptLines)
        lines.clear();
    auto line = std::make_unique<KeptTextLine>(text, font);
    if (!line->SingleLine())
        return nullptr;
    return lines.emplace(std::move(key), std::move(line)).first->second.get();
}

void DrawKeptLine(QPainter& painter, const KeptTextLine& kept, const QRectF& box, int flags)
{
    // The offsets QPainter::drawText gives a single line in its box: the
    // line's advance and height aligned in the box.
    const QTextLine line = kept.Line();
    const double height = line.ascent() + line.descent();
    double yoff = 0;
    if (flags & Qt::AlignBottom) {
        yoff = box.height() - height;
    } else if (flags & Qt::AlignVCenter) {
        yoff = (box.height() - height) / 2;
    }
    double xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = box.width() - line.horizontalAdvance();
    else if (flags & Qt::AlignHCenter)
        xoff = (box.width() - line.horizontalAdvance()) / 2;
    line.draw(&painter, QPointF(box.x() + xoff, box.y() + yoff));
}

double KeptLineWidth(KeptTextLine& line, const QFont& font, const QPainter& painter)
{
    if (!line.width)
        line.width = QFontMetricsF(font, painter.device()).horizontalAdvance(line.Text());
    return *line.width;
}

std::size_t KeptLineCount()
{
    return Lines().size();
}

}  // namespace printing
