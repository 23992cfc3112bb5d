// String grids: column-first cells that survive resizing, growth by rows,
// fixed cells and the draw handler.
#include "framework/controls/StringGrid.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace controls;

namespace {

// Each text spells its own address, so column 2, row 1 holds "2/1" and a cell that moved or was
// lost shows up by its text. The loops use the current counts, so the grid must have its size
// before this is called.
void Fill(StringGrid& grid)
{
    for (int col = 0; col < grid.ColCount(); ++col)
        for (int row = 0; row < grid.RowCount(); ++row)
            grid.SetCells(col, row, QString("%1/%2").arg(col).arg(row));
}

TEST(ControlsStringGrid, StartsLikeThePlatformsGrid)
{
    StringGrid grid;
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.ColWidth(4), 64);
    EXPECT_EQ(grid.RowHeight(4), 24);
    EXPECT_EQ(grid.Cells(0, 0), "");
}

TEST(ControlsStringGrid, CellsAreAddressedColumnFirst)
{
    StringGrid grid;
    grid.SetCells(3, 1, "price");
    EXPECT_EQ(grid.Cells(3, 1), "price");
    EXPECT_EQ(grid.Cells(1, 3), "");
    EXPECT_EQ(grid.item(1, 3)->text(), "price");  // Qt's (row, column)
    // A row comes back with one text per column, and cells never written count as empty strings.
    EXPECT_EQ(grid.Row(1), (QStringList{"", "", "", "price", ""}));
}

TEST(ControlsStringGrid, CellsSurviveResizing)
{
    StringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    Fill(grid);

    grid.SetColCount(6);
    grid.SetRowCount(7);
    for (int col = 0; col < 6; ++col)
        for (int row = 0; row < 7; ++row)
            EXPECT_EQ(grid.Cells(col, row), col < 3 && row < 3 ? QString("%1/%2").arg(col).arg(row) : "")
                << col << "," << row;

    // Shrinking drops what falls outside; growing again shows empty cells,
    // not the old texts.
    grid.SetColCount(2);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.Cells(1, 1), "1/1");
    EXPECT_EQ(grid.Cells(2, 2), "");
    grid.SetColCount(3);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Cells(2, 2), "");
    // This cell stayed inside the 2 by 2 grid, so its text outlives both the shrinking and the
    // growing.
    EXPECT_EQ(grid.Cells(0, 1), "0/1");
}

TEST(ControlsStringGrid, RowsGrowTheGrid)
{
    StringGrid grid;
    grid.SetFixedRows(0);
    grid.SetColCount(4);
    grid.SetRowCount(2);
    Fill(grid);

    // The result is the index of the new row: rows 0 and 1 exist, so it is 2.
    EXPECT_EQ(grid.AddRow({"A1", "label", "12,50", "EUR"}), 2);
    EXPECT_EQ(grid.RowCount(), 3);
    // The old rows 1 and 2 move down to 2 and 3, which is why "0/1" is then read in row 2 and the
    // added row in row 3.
    grid.InsertRow(1);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Row(0), (QStringList{"0/0", "1/0", "2/0", "3/0"}));
    EXPECT_EQ(grid.Row(1), (QStringList{"", "", "", ""}));
    EXPECT_EQ(grid.Row(2), (QStringList{"0/1", "1/1", "2/1", "3/1"}));
    EXPECT_EQ(grid.Row(3), (QStringList{"A1", "label", "12,50", "EUR"}));
    EXPECT_EQ(grid.RowHeight(1), 24);

    // A cell written beyond the grid grows it rather than being lost.
    grid.SetCells(5, 6, "total");
    // The grid was 4 by 4; index 5 needs six columns and index 6 needs seven rows.
    EXPECT_EQ(grid.ColCount(), 6);
    EXPECT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(grid.Cells(5, 6), "total");
    EXPECT_EQ(grid.Cells(3, 3), "EUR");

    // Reading outside gives nothing; negative addresses are ignored.
    EXPECT_EQ(grid.Cells(10, 0), "");
    EXPECT_EQ(grid.Cells(-1, 0), "");
    grid.SetCells(-1, 0, "x");
    EXPECT_EQ(grid.ColCount(), 6);

    // Clearing empties the texts but keeps the size.
    grid.Clear();
    EXPECT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(grid.Cells(5, 6), "");
    EXPECT_EQ(grid.Cells(0, 0), "");
}

TEST(ControlsStringGrid, SizesOfColumnsAndRows)
{
    StringGrid grid;
    grid.SetColCount(6);
    grid.SetRowCount(7);
    // The rows exist already, so the new default must reach them (row 6) as well as a row added
    // later (row 7).
    grid.SetDefaultRowHeight(14);
    const int widths[] = {55, 420, 75, 45, 0, 0};
    for (int col = 0; col < 6; ++col)
        grid.SetColWidth(col, widths[col]);
    // Reading back in a second loop also shows that setting one column leaves the earlier ones
    // alone. A width of 0 must come back as 0.
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(grid.ColWidth(col), widths[col]) << col;
    EXPECT_EQ(grid.RowHeight(6), 14);
    grid.SetRowCount(8);
    EXPECT_EQ(grid.RowHeight(7), 14);
}

TEST(ControlsStringGrid, DrawHandlerPaintsEveryCellAndKnowsTheFixedOnes)
{
    StringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    // Three columns of 64 and three rows of 24 take 192 by 72, so all nine cells are in view and
    // get painted.
    grid.resize(400, 200);
    grid.SetCells(2, 2, "9,99");

    std::set<std::tuple<int, int, bool>> painted;  // col, row, fixed
    QString priceText;
    // The handler holds references to locals of this test, so it may run only while they live.
    grid.SetOnDrawCell([&](QPainter& painter, const QRect& rect, int col, int row, CellStates state) {
        painted.insert({col, row, state.testFlag(CellState::Fixed)});
        painter.fillRect(rect, row == 2 ? Qt::red : Qt::blue);
        if (col == 2 && row == 2)
            priceText = grid.Cells(col, row);
    });
    QImage image(grid.size(), QImage::Format_RGB32);
    // Rendering paints before it returns and needs no shown window, so the results can be checked
    // right after.
    grid.render(&image);

    const std::set<std::tuple<int, int, bool>> expected{
        {0, 0, true}, {1, 0, true},  {2, 0, true},  {0, 1, true},  {1, 1, false},
        {2, 1, false}, {0, 2, true}, {1, 2, false}, {2, 2, false}};
    EXPECT_EQ(painted, expected);
    EXPECT_EQ(priceText, "9,99");
    const QRect cell = grid.visualItemRect(grid.item(2, 2));
    // The item's rectangle is in viewport coordinates, the image in those of the whole grid.
    const QPoint inside = grid.viewport()->mapTo(&grid, cell.center());
    EXPECT_EQ(image.pixelColor(inside), QColor(Qt::red));
}

TEST(ControlsStringGrid, MouseToCell)
{
    StringGrid grid;
    grid.SetDefaultColWidth(50);
    grid.SetDefaultRowHeight(20);
    grid.resize(400, 200);
    int col = 0;
    int row = 0;
    // 120 / 50 and 45 / 20 both round down to 2.
    EXPECT_TRUE(grid.MouseToCell(120, 45, col, row));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
    // The five columns end at 250. Although y = 10 lies in row 0, both results become -1.
    EXPECT_FALSE(grid.MouseToCell(390, 10, col, row));  // right of the last column
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -1);
}

}  // namespace
