#include "framework/unitwindows/PriceGrids.h"

#include "framework/controls/Hints.h"
#include "framework/controls/StringGrid.h"
#include "framework/offer/PriceGrid.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QTextLayout>
#include <QWidget>

namespace unitwindows {

namespace {

// The font of the grid's cells.
QFont PriceFont() { return QFont("Tahoma", 8, QFont::Bold); }

// The height of one line of the grid.
constexpr int kLineHeight = 14;

// The room a label has in column 1 of `grid`.
int LabelWidth(const controls::StringGrid* grid) { return grid->ColWidth(1) - 2; }

}  // namespace

QStringList PriceLabelLines(const QString& label, int width)
{
    const QFontMetrics metrics(PriceFont());
    const QString text = label + " ";
    if (metrics.horizontalAdvance(text) <= width)
        return {text};
    QTextLayout layout(text, PriceFont());
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    layout.endLayout();
    const QString head = text.left(first.textLength());
    const QString rest = text.mid(first.textLength());
    // What a second line cannot hold ends with an ellipsis rather than a
    // cut letter; the whole label shows as the row's hint.
    return {head.trimmed(), metrics.elidedText(rest, Qt::ElideRight, width)};
}

void DrawPriceCell(const controls::StringGrid* grid, QPainter& painter, const QRect& rect, int col, int row)
{
    painter.fillRect(rect, QColor(240, 240, 240));
    if (col > 3)
        return;
    painter.setFont(PriceFont());
    painter.setPen(row == grid->RowCount() - 1 ? QColor(255, 0, 0) : QColor(102, 102, 102));
    const QRect inner = rect.adjusted(1, 0, -1, 0);
    const int align = col == 2 ? Qt::AlignRight : Qt::AlignLeft;
    // A label longer than its column goes on to a second line, on a row
    // high enough for two (ShowPriceGrid).
    const QStringList lines =
        col == 1 ? PriceLabelLines(grid->Cells(col, row), inner.width()) : QStringList{grid->Cells(col, row) + " "};
    if (lines.size() == 1 || rect.height() < 2 * kLineHeight) {
        painter.drawText(inner, Qt::AlignVCenter | align,
                         painter.fontMetrics().elidedText(lines.join(' '), Qt::ElideRight, inner.width()));
        return;
    }
    const int half = inner.height() / 2;
    painter.drawText(QRect(inner.left(), inner.top(), inner.width(), half), Qt::AlignVCenter | align, lines[0]);
    painter.drawText(QRect(inner.left(), inner.top() + half, inner.width(), inner.height() - half),
                     Qt::AlignVCenter | align, lines[1]);
}

void SetUpPriceGrid(controls::StringGrid* grid, std::function<void(int x, int y)> onMouseMove, const QColor& background)
{
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetColCount(offer::PriceGrid::kColumns);
    grid->SetRowCount(offer::PriceGrid::kMinRows);
    grid->SetDefaultRowHeight(kLineHeight);
    const int widths[] = {55, 420, 75, 45, 0, 0};
    for (int c = 0; c < offer::PriceGrid::kColumns; ++c)
        grid->SetColWidth(c, widths[c]);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setShowGrid(false);
    QPalette gridPalette = grid->palette();
    gridPalette.setColor(QPalette::Base, background);
    grid->setPalette(gridPalette);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setMouseTracking(true);
    grid->SetOnDrawCell([grid](QPainter& p, const QRect& r, int col, int row, controls::CellStates) {
        DrawPriceCell(grid, p, r, col, row);
    });
    grid->SetOnMouseMove(std::move(onMouseMove));
}

namespace {

// The total row of a price grid with more rows than it shows, kept over the
// bottom of the grid's cells: the lines scroll under it, and scrolled to the
// end the grid's own total row lies under it.
class TotalRow : public QWidget {
public:
    explicit TotalRow(controls::StringGrid* grid) : QWidget(grid), grid_(grid), cells_(grid->viewport())
    {
        setObjectName("PriceGridTotal");
        setAutoFillBackground(true);
        setPalette(grid->palette());
        setBackgroundRole(QPalette::Base);
        // The cells' area narrows when the scroll bar comes.
        cells_->installEventFilter(this);
    }

    void Place()
    {
        const QRect cells = cells_->geometry();
        const int height = grid_->RowHeight(grid_->RowCount() - 1);
        setGeometry(cells.left(), cells.bottom() + 1 - height, cells.width(), height);
        raise();
        update();
    }

protected:
    // The cells' area is known from the start: the grid deletes its children
    // (the cells' area, then this row) from its QWidget destructor, where the
    // events the cells' area still gets must not call into the grid, which
    // is no scroll area any more.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == cells_ && isVisible())
            Place();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int row = grid_->RowCount() - 1;
        for (int col = 0; col < grid_->ColCount(); ++col) {
            const QRect rect(grid_->columnViewportPosition(col), 0, grid_->ColWidth(col), height());
            if (rect.width() > 0)
                DrawPriceCell(grid_, painter, rect, col, row);
        }
    }

private:
    controls::StringGrid* grid_;
    QWidget* cells_;  // the grid's viewport
};

}  // namespace

void ShowPriceGrid(controls::StringGrid* grid, const offer::PriceGrid& prices)
{
    grid->SetRowCount(prices.RowCount());
    for (int row = 0; row < prices.RowCount(); ++row) {
        grid->SetRow(row, prices.Row(row));
        // A label that needs two lines gets a row of two.
        const qsizetype lines = PriceLabelLines(grid->Cells(1, row), LabelWidth(grid)).size();
        grid->SetRowHeight(row, static_cast<int>(lines) * kLineHeight);
    }
    // More rows than the grid shows: the lines scroll inside the grid and
    // the total (the last row) stays in view over its bottom.
    auto* total = dynamic_cast<TotalRow*>(grid->findChild<QWidget*>("PriceGridTotal", Qt::FindDirectChildrenOnly));
    int rowsHeight = 0;
    for (int row = 0; row < prices.RowCount(); ++row)
        rowsHeight += grid->RowHeight(row);
    const bool kept = rowsHeight > grid->viewport()->height();
    if (kept && !total)
        total = new TotalRow(grid);
    if (total) {
        total->setVisible(kept);
        if (kept)
            total->Place();
    }
    grid->scrollToBottom();
    grid->viewport()->update();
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
