// What the fan charts draw on: the detail window's picture (a QPainter on
// an image) and the data sheet's page (the print canvas) offer the same few
// calls, so that one routine draws the chart for the screen and for paper.
// Coordinates are the chart's own, from its top-left corner; a surface
// places them where the chart stands.
#pragma once

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QPolygon>
#include <QString>

#include <optional>
#include <span>

class QPainter;

namespace singleflow {

class ChartSurface {
public:
    virtual ~ChartSurface() = default;

    // The pen of lines and outlines; texts take its colour.
    virtual void Pen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine) = 0;
    // The fill of rectangles and circles; none: outlines only.
    virtual void Brush(std::optional<QColor> colour) = 0;
    virtual void Font(const QString& family, int points, bool bold = false) = 0;

    virtual void Line(QPoint from, QPoint to) = 0;
    // Each line from its first point to its second, as Line draws them.
    virtual void Lines(std::span<const QLine> lines) = 0;
    virtual void Polyline(const QPolygon& points) = 0;
    // Corners included, as the frames of the charts are given.
    virtual void Rect(int x1, int y1, int x2, int y2) = 0;
    virtual void Circle(QPoint centre, int radius) = 0;
    // A polygon filled with `colour`, without outline (screen shading).
    virtual void FillPolygon(const QPolygon& points, const QColor& colour) = 0;
    // A text placed by `at`: horizontally its left edge, right edge or
    // centre (Qt::AlignLeft, AlignRight, AlignHCenter), vertically its top
    // or middle (Qt::AlignTop, AlignVCenter). `opaque`: on a white box.
    virtual void Text(QPoint at, const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop,
                      bool opaque = false) = 0;
};

// The surface of a QPainter (the screen's charts).
class PainterSurface final : public ChartSurface {
public:
    explicit PainterSurface(QPainter& painter) : g_(painter) {}
    void Pen(const QColor& colour, int width, Qt::PenStyle style) override;
    void Brush(std::optional<QColor> colour) override;
    void Font(const QString& family, int points, bool bold) override;
    void Line(QPoint from, QPoint to) override;
    void Lines(std::span<const QLine> lines) override;
    void Polyline(const QPolygon& points) override;
    void Rect(int x1, int y1, int x2, int y2) override;
    void Circle(QPoint centre, int radius) override;
    void FillPolygon(const QPolygon& points, const QColor& colour) override;
    void Text(QPoint at, const QString& text, Qt::Alignment align, bool opaque) override;

private:
    QPainter& g_;
};

}  // namespace singleflow
