// The on-screen price grid shows each label whole: one that is longer than
// its column goes on to a second line of a row twice as high, so that
// labels which differ only at their end (the dampers) are told apart; only
// a label longer than two lines ends with an ellipsis.
#include "framework/controls/StringGrid.h"
#include "framework/offer/PriceGrid.h"
#include "framework/unitwindows/PriceGrids.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

offer::PriceLine Line(const QString& code, const QString& label)
{
    offer::PriceLine l;
    l.code = code;
    l.label = label;
    l.price = "120,00";
    l.devise = "EUR";
    return l;
}

QString Whole(const QStringList& lines) { return lines.join(' ').simplified(); }

}  // namespace

TEST(PriceGridLabels, ALabelLongerThanItsColumnIsShownWholeOnTwoLines)
{
    const QString damper = "Motorised shut-off damper with spring return, 230 V, insulated casing, ";
    const QStringList dampers{damper + "supply air inlet", damper + "supply air outlet",
                              damper + "extract air inlet", damper + "extract air outlet"};
    offer::PriceGrid prices;
    prices.lines << Line("145001", "Orvex ZH 10");
    for (const QString& label : dampers)
        prices.lines << Line("470520", label);
    prices.total = "600,00";
    prices.devise = "EUR";

    controls::StringGrid grid;
    grid.resize(600, 200);
    unitwindows::SetUpPriceGrid(&grid, [](int, int) {});
    unitwindows::ShowPriceGrid(&grid, prices);

    const int width = grid.ColWidth(1) - 2;
    const QFontMetrics metrics(QFont("Tahoma", 8, QFont::Bold));
    // The labels need more than their column: the ellipsis cut them alike.
    ASSERT_GT(metrics.horizontalAdvance(dampers[0]), width);
    QStringList shown;
    for (int row = 1; row <= dampers.size(); ++row) {
        SCOPED_TRACE(row);
        const QStringList lines = unitwindows::PriceLabelLines(grid.Cells(1, row), width);
        ASSERT_EQ(lines.size(), 2);
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), width) << line.toStdString();
        EXPECT_EQ(Whole(lines), dampers[row - 1]);
        EXPECT_FALSE(lines[1].contains(QChar(0x2026)));
        EXPECT_EQ(grid.RowHeight(row), 2 * grid.RowHeight(0));
        shown << Whole(lines);
    }
    EXPECT_EQ(shown.removeDuplicates(), 0);
    // A label that fits keeps its row of one line, the total too.
    EXPECT_EQ(unitwindows::PriceLabelLines("Orvex ZH 10", width), QStringList{"Orvex ZH 10 "});
    EXPECT_EQ(grid.RowHeight(0), 14);
    EXPECT_EQ(grid.RowHeight(prices.TotalRow()), 14);

    // Beyond two lines the second ends with an ellipsis.
    const QStringList three = unitwindows::PriceLabelLines(damper.repeated(3), width);
    ASSERT_EQ(three.size(), 2);
    EXPECT_TRUE(three[1].endsWith(QChar(0x2026))) << three[1].toStdString();
}
