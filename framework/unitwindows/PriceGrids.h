// The price grids of a configuration window (StringGridDetail, StringGridBA):
// their painting and the hint that shows the label of the row under the
// pointer.
#pragma once

#include <QHash>
#include <QPoint>

class QPainter;
class QRect;

namespace controls {
class StringGrid;
}

namespace unitwindows {

// Draw handler of a price grid: window colour, Tahoma 8 bold, the last row
// (the total) red, the others grey; column 2 right-aligned with a blank
// appended, columns 0, 1 and 3 left-aligned, columns 4 and 5 not drawn.
void DrawPriceCell(const controls::StringGrid* grid, QPainter& painter, const QRect& rect, int col, int row);

// The row hints of a window's grids (StringGridShowCellHint): over a cell the
// grid's hint is the text of column 1 of its row; when the pointer moves to
// another row the hint shown is withdrawn so that the new one shows.
class CellHints {
public:
    void Show(controls::StringGrid* grid, int X, int Y);

private:
    QHash<const controls::StringGrid*, QPoint> cells_;  // cell whose label each grid's hint shows
};

}  // namespace unitwindows
