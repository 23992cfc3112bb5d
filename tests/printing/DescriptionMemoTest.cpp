// The description memo's lines: the 30-line cap, empty lines, word wrap.
#include "printing/DescriptionMemo.h"
#include "tests/printing/PrintingFixture.h"
#include "programs/PlafoQV/Profile.h"

#include <gtest/gtest.h>

using printing::DescriptionMemo;

static QString numberedLines(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QString("Line %1").arg(i);
    return lines.join("\r\n");
}

TEST(DescriptionMemo, CountsAtMostThirtyLines)
{
    const QStringList counted = DescriptionMemo::CountedLines(numberedLines(35));
    ASSERT_EQ(counted.size(), 30);
    EXPECT_EQ(counted.first(), "Line 1");
    EXPECT_EQ(counted.last(), "Line 30");
}

TEST(DescriptionMemo, DropsEmptyLinesWithoutGaps)
{
    const QStringList counted = DescriptionMemo::CountedLines("one\ntwo\n\nfour\n   \nsix");
    EXPECT_EQ(counted, (QStringList{"one", "two", "four", "six"}));
}

TEST(DescriptionMemo, EmptyLinesStillTakeTheirPlaceAmongTheThirty)
{
    // 10 empty lines, then 25 lines: only the first 20 of these are among
    // the memo's first 30 lines.
    const QStringList counted = DescriptionMemo::CountedLines(QString(10, '\n') + numberedLines(25));
    ASSERT_EQ(counted.size(), 20);
    EXPECT_EQ(counted.last(), "Line 20");
    EXPECT_TRUE(DescriptionMemo::CountedLines(QString()).isEmpty());
}

TEST(DescriptionMemo, WrapsAtTheLastBlankThatFits)
{
    QStringList words;
    for (int i = 0; i < 120; ++i)
        words << QString("word%1").arg(i);
    const QStringList lines = DescriptionMemo::Lines(words.join(' '));
    ASSERT_GT(lines.size(), 2);
    // Every word stays whole, in order, and each line is as full as it can be.
    EXPECT_EQ(lines.join(' '), words.join(' '));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_LE(DescriptionMemo::LineWidth(lines[i]), DescriptionMemo::WidthPixels) << qPrintable(lines[i]);
        if (i + 1 < lines.size()) {
            const QString nextWord = lines[i + 1].section(' ', 0, 0);
            EXPECT_GT(DescriptionMemo::LineWidth(lines[i] + ' ' + nextWord), DescriptionMemo::WidthPixels);
        }
    }
    // The same text always gives the same lines.
    EXPECT_EQ(DescriptionMemo::Lines(words.join(' ')), lines);
}

TEST(DescriptionMemo, CutsAWordLongerThanTheMemo)
{
    const QString word(300, 'W');
    const QStringList lines = DescriptionMemo::Lines("Before " + word + " after");
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), "Before");
    EXPECT_TRUE(lines.last().endsWith(" after") || lines.last() == "after");
    QString joined;
    for (const QString& l : lines.mid(1))
        joined += l;
    EXPECT_TRUE(joined.startsWith(word));
    for (const QString& l : lines)
        EXPECT_LE(DescriptionMemo::LineWidth(l), DescriptionMemo::WidthPixels);
}

TEST(DescriptionMemo, ReadsTheDescriptionsOfTheDataModule)
{
    testenv::TempRoot root;
    const QString program = testenv::CopyDevelopmentTree(root.path(), "PlafoQV");
    TDM1 dm(profiles::PlafoQV(), TDM1::Environment{program, root.appDataDir(), true});
    dm.DataModuleCreate();
    TFrm_Impressions form(dm);
    const QStringList lines = form.DescriptionLines("CBHRpl");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith("YK control box"));
    // A key without a description prints nothing, not the text looked up before.
    EXPECT_TRUE(form.DescriptionLines("NoSuchKey").isEmpty());
}
