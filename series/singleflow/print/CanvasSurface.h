// The fan charts' surface on the print canvas: the chart's coordinates
// shifted to where its box stands on the page. The canvas has no filled
// polygons; a polygon is outlined in its colour there.
#pragma once

#include "printing/PrintCanvas.h"
#include "series/singleflow/ChartSurface.h"

namespace singleflow {

class CanvasSurface final : public ChartSurface {
public:
    CanvasSurface(printing::PrintCanvas& canvas, QPoint origin) : c_(canvas), origin_(origin) {}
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
    // The lines of a polygon's outline, closed when asked, drawn at once.
    void Outline(const QPolygon& points, bool closed);

    printing::PrintCanvas& c_;
    QPoint origin_;
};

}  // namespace singleflow
