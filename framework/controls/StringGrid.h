// A grid of texts addressed column first, Cells(col, row), as the ported
// windows address it.
//
// - ColCount and RowCount count every row and column, fixed ones included;
//   changing them keeps the cells that stay inside the grid.
// - Fixed rows and columns are the first FixedRows rows and FixedCols columns
//   of the grid, painted like a header (Qt's own headers are hidden).
// - A new grid has 5 columns, 5 rows, one fixed row and one fixed column,
//   columns 64 and rows 24 pixels, and is not editable. Windows that want no
//   fixed cells say so.
// - Writing a cell outside the grid grows the grid to hold it, so a written
//   text is never silently lost; reading outside gives an empty text.
// - A draw handler, when set, paints every cell itself (background, text and
//   colours); the grid then draws nothing in the cell.
#pragma once

#include <QFlags>
#include <QTableWidget>

#include <exception>
#include <functional>

class QPainter;

namespace controls {

enum class CellState { Selected = 0x1, Focused = 0x2, Fixed = 0x4 };
Q_DECLARE_FLAGS(CellStates, CellState)

using DrawCellHandler =
    std::function<void(QPainter& painter, const QRect& rect, int col, int row, CellStates state)>;

class StringGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit StringGrid(QWidget* parent = nullptr);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    // The texts of one row, and a row written from a list (the list starts
    // at column 0; columns beyond it are left as they are).
    QStringList Row(int row) const;
    void SetRow(int row, const QStringList& texts);

    int ColCount() const { return columnCount(); }
    void SetColCount(int count);
    int RowCount() const { return rowCount(); }
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);

    int ColWidth(int col) const { return columnWidth(col); }
    void SetColWidth(int col, int width);
    int RowHeight(int row) const { return rowHeight(row); }
    void SetRowHeight(int row, int height);
    // Sets the size of every existing and future column (row).
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);

    // Empties every cell; the size stays.
    void Clear();
    // Inserts an empty row before `row` (RowCount() appends).
    void InsertRow(int row);
    // Appends a row holding `texts` and returns its index.
    int AddRow(const QStringList& texts);

    void SetOnDrawCell(DrawCellHandler handler);

    // Mouse moves over the cells, in the coordinates MouseToCell takes.
    void SetOnMouseMove(std::function<void(int x, int y)> handler);
    // The cell under a point of the cell area; false (and -1, -1) outside.
    bool MouseToCell(int x, int y, int& col, int& row) const;

    // Used by the grid's delegate.
    bool IsFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }
    const DrawCellHandler& DrawHandler() const { return drawCell_; }
    // A draw handler failed: the failure is shown once the painting is over
    // (one message however many cells failed).
    void ReportDrawFailure(std::exception_ptr failure);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    DrawCellHandler drawCell_;
    std::function<void(int, int)> mouseMove_;
    bool drawFailureQueued_ = false;
};

}  // namespace controls

Q_DECLARE_OPERATORS_FOR_FLAGS(controls::CellStates)
