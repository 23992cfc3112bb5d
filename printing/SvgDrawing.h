// An SVG drawing as the paper canvases draw it: Qt's renderer draws an SVG
// <text> as glyph outlines, which makes a PDF page of a plan large and slow to
// compress and leaves its words unsearchable. SvgDrawing reads the file once,
// keeps its plain text elements (position, font, anchor, colour and the
// transform they stand under) and hands the renderer a copy of the document
// without them; Draw lets the renderer draw the shapes and then sets each
// text with the painter, as real text in a PDF.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

#include <memory>
#include <optional>

class QPainter;
class QSvgRenderer;

namespace printing {

class SvgDrawing {
public:
    // One text element the drawing sets itself, in the document's user units.
    struct Text {
        QString text;
        QPointF at;            // the anchor on the baseline
        QTransform transform;  // of the element and the groups around it
        // The families the document names, in its order: the first one
        // installed sets the text. Empty where the document does not say:
        // then the painter's font's.
        QStringList families;
        double size = 0;
        std::optional<int> weight;
        std::optional<QFont::Style> style;
        Qt::Alignment anchor = Qt::AlignLeft;  // AlignLeft, AlignHCenter or AlignRight
        QColor color;
        double opacity = 1;
    };

    // Reads the file; an unreadable file gives a drawing that is not valid.
    explicit SvgDrawing(const QString& file);
    ~SvgDrawing();

    // The drawing of the file, read once for all the documents a thread
    // draws while the file's text (its captions put in, SvgSource) stays
    // the same: a plan, a view or a logo on every offer is parsed once per
    // program run. Null when the file cannot be read.
    static std::shared_ptr<const SvgDrawing> Kept(const QString& file);
    // The drawing with its pure white left out, as a picture of it made
    // with white transparent would lose it, kept as Kept keeps drawings.
    // Null when that cannot be done exactly: white painted over other
    // colours of the drawing, translucent white, or what cannot be told
    // (a style sheet, an image, a reference, a gradient, a filter ...); and
    // when the file cannot be read.
    static std::shared_ptr<const SvgDrawing> KeptWithoutWhite(const QString& file);

    bool IsValid() const;
    // The text elements taken out of the document, in document order. A
    // text the painter could not set as the renderer would (a nested span,
    // a stroke, a style sheet, a size in other units) stays in the document
    // and is not among them.
    const QVector<Text>& Texts() const { return texts_; }

    // Draws the drawing stretched into the target, as QSvgRenderer::render
    // does, and its texts over it.
    void Draw(QPainter& painter, const QRectF& target) const;

private:
    struct FromSource {};
    SvgDrawing(const QByteArray& source, FromSource);
    static std::shared_ptr<const SvgDrawing> KeptOf(const QString& file, bool withoutWhite);
    void Read(const QByteArray& source);

    std::unique_ptr<QSvgRenderer> shapes_;
    QVector<Text> texts_;
};

}  // namespace printing
