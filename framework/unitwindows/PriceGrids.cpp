#include "framework/unitwindows/PriceGrids.h"

#include "framework/controls/Hints.h"
#include "framework/controls/StringGrid.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>

namespace unitwindows {

void DrawPriceCell(const controls::StringGrid* grid, QPainter& painter, const QRect& rect, int col, int row)
{
    painter.fillRect(rect, QColor(240, 240, 240));
    if (col > 3)
        return;
    painter.setFont(QFont("Tahoma", 8, QFont::Bold));
    painter.setPen(row == grid->RowCount() - 1 ? QColor(255, 0, 0) : QColor(102, 102, 102));
    const QRect inner = rect.adjusted(1, 0, -1, 0);
    // A label longer than its column ends with an ellipsis rather than a
    // cut letter; the whole label shows as the row's hint.
    QString text = grid->Cells(col, row) + " ";
    if (col == 1)
        text = painter.fontMetrics().elidedText(text, Qt::ElideRight, inner.width());
    painter.drawText(inner, Qt::AlignVCenter | (col == 2 ? Qt::AlignRight : Qt::AlignLeft), text);
}

void CellHints::Show(controls::StringGrid* grid, int X, int Y)
{
    int col = -1, row = -1;
    if (grid->MouseToCell(X, Y, col, row))
        controls::SetHint(grid, grid->Cells(1, row));
    const auto it = cells_.find(grid);
    if (it == cells_.end() || col != it->x() || row != it->y()) {
        controls::HideHint();
        cells_.insert(grid, QPoint(1, row));
    }
}

}  // namespace unitwindows
