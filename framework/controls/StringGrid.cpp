#include "framework/controls/StringGrid.h"

#include "framework/controls/Guard.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace controls {

namespace {

// Paints fixed cells like a header and hands every cell to the grid's draw
// handler when there is one.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const int col = index.column();
        const int row = index.row();
        const bool fixed = grid_->IsFixed(col, row);
        if (const DrawCellHandler& handler = grid_->DrawHandler()) {
            CellStates state;
            if (fixed)
                state |= CellState::Fixed;
            if (option.state & QStyle::State_Selected)
                state |= CellState::Selected;
            if (option.state & QStyle::State_HasFocus)
                state |= CellState::Focused;
            painter->save();
            painter->setClipRect(option.rect);
            try {
                handler(*painter, option.rect, col, row, state);
            } catch (...) {
                // Never out of a paint event: the cell stays empty and the
                // failure is told once the painting is over.
                painter->fillRect(option.rect, option.palette.base());
                grid_->ReportDrawFailure(std::current_exception());
            }
            painter->restore();
            return;
        }
        if (!fixed) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QPalette& palette = option.palette;
        painter->save();
        painter->fillRect(option.rect, palette.button());
        painter->setPen(palette.dark().color());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->setPen(palette.buttonText().color());
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    StringGrid* grid_;
};

}  // namespace

StringGrid::StringGrid(QWidget* parent) : QTableWidget(5, 5, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Row heights of 14 and hidden (zero-width) columns must be possible.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    SetDefaultColWidth(64);
    SetDefaultRowHeight(24);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new GridDelegate(this));
    viewport()->setMouseTracking(true);
}

QString StringGrid::Cells(int col, int row) const
{
    const QTableWidgetItem* cell = (col >= 0 && row >= 0) ? item(row, col) : nullptr;
    return cell ? cell->text() : QString();
}

void StringGrid::SetCells(int col, int row, const QString& text)
{
    if (col < 0 || row < 0)
        return;
    if (col >= ColCount())
        SetColCount(col + 1);
    if (row >= RowCount())
        SetRowCount(row + 1);
    if (QTableWidgetItem* cell = item(row, col))
        cell->setText(text);
    else
        setItem(row, col, new QTableWidgetItem(text));
}

QStringList StringGrid::Row(int row) const
{
    QStringList texts;
    for (int col = 0; col < ColCount(); ++col)
        texts << Cells(col, row);
    return texts;
}

void StringGrid::SetRow(int row, const QStringList& texts)
{
    for (int col = 0; col < texts.size(); ++col)
        SetCells(col, row, texts[col]);
}

void StringGrid::SetColCount(int count)
{
    setColumnCount(std::max(0, count));
}

void StringGrid::SetRowCount(int count)
{
    setRowCount(std::max(0, count));
}

void StringGrid::SetFixedCols(int count)
{
    fixedCols_ = std::max(0, count);
    viewport()->update();
}

void StringGrid::SetFixedRows(int count)
{
    fixedRows_ = std::max(0, count);
    viewport()->update();
}

void StringGrid::SetColWidth(int col, int width)
{
    setColumnWidth(col, std::max(0, width));
}

void StringGrid::SetRowHeight(int row, int height)
{
    setRowHeight(row, std::max(0, height));
}

void StringGrid::SetDefaultColWidth(int width)
{
    width = std::max(0, width);
    horizontalHeader()->setDefaultSectionSize(width);
    for (int col = 0; col < ColCount(); ++col)
        setColumnWidth(col, width);
}

void StringGrid::SetDefaultRowHeight(int height)
{
    height = std::max(0, height);
    verticalHeader()->setDefaultSectionSize(height);
    for (int row = 0; row < RowCount(); ++row)
        setRowHeight(row, height);
}

void StringGrid::Clear()
{
    clearContents();
}

void StringGrid::InsertRow(int row)
{
    insertRow(std::clamp(row, 0, RowCount()));
}

int StringGrid::AddRow(const QStringList& texts)
{
    const int row = RowCount();
    InsertRow(row);
    SetRow(row, texts);
    return row;
}

void StringGrid::SetOnDrawCell(DrawCellHandler handler)
{
    drawCell_ = std::move(handler);
    viewport()->update();
}

void StringGrid::ReportDrawFailure(std::exception_ptr failure)
{
    if (drawFailureQueued_)
        return;
    drawFailureQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, failure] {
            Guard(window(), [failure] { std::rethrow_exception(failure); });
            drawFailureQueued_ = false;
        },
        Qt::QueuedConnection);
}

void StringGrid::SetOnMouseMove(std::function<void(int x, int y)> handler)
{
    mouseMove_ = std::move(handler);
}

bool StringGrid::MouseToCell(int x, int y, int& col, int& row) const
{
    col = columnAt(x);
    row = rowAt(y);
    if (col < 0 || row < 0) {
        col = row = -1;
        return false;
    }
    return true;
}

void StringGrid::mouseMoveEvent(QMouseEvent* event)
{
    QTableWidget::mouseMoveEvent(event);
    if (auto handler = mouseMove_) {
        const QPoint pos = event->position().toPoint();
        Guard(window(), [&] { handler(pos.x(), pos.y()); });
    }
}

}  // namespace controls
