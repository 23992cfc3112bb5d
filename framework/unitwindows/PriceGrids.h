// The price grids of a configuration window (StringGridDetail, StringGridBA):
// their painting and the hint that shows the label of the row under the
// pointer.
#pragma once

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QRect;

namespace controls {
class StringGrid;
}
namespace offer {
struct PriceGrid;
}

namespace unitwindows {

// The lines a label of column 1 is drawn on in `width` pixels of Tahoma 8
// bold: one (with the blank appended) when it fits, else two, broken at a
// blank where there is one, the second ending with an ellipsis only when
// the label needs more than two.
QStringList PriceLabelLines(const QString& label, int width);

// Draw handler of a price grid: window colour, Tahoma 8 bold, the last row
// (the total) red, the others grey; column 2 right-aligned with a blank
// appended, columns 0, 1 and 3 left-aligned, a label of column 1 on the
// two lines of PriceLabelLines in a row high enough, columns 4 and 5 not
// drawn.
void DrawPriceCell(const controls::StringGrid* grid, QPainter& painter, const QRect& rect, int col, int row);

// Sets a grid up as a price grid: six columns (55, 420, 75, 45, 0, 0
// pixels), no fixed cells, the minimum rows of offer::PriceGrid, rows 14
// pixels high, no grid lines, `background` (the window colour unless told),
// cells drawn by DrawPriceCell; `onMouseMove` gets the pointer's position
// (the row hints).
void SetUpPriceGrid(controls::StringGrid* grid, std::function<void(int x, int y)> onMouseMove,
                    const QColor& background = QColor(240, 240, 240));
// Shows a price grid: as many rows as it has (its total in the last), a row
// whose label needs two lines twice as high as the others. When
// the grid is too low for them all, the lines scroll inside it and the
// total stays in view over their bottom (a row of its own, "PriceGridTotal").
void ShowPriceGrid(controls::StringGrid* grid, const offer::PriceGrid& prices);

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
