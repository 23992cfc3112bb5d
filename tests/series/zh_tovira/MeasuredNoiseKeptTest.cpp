// The measured sound points read from the data module: read once while the
// data stay the same, read anew when they change.
#include "series/zh_tovira/print/ToviraBlocks.h"

#include "programs/ToviraQV/Profile.h"
#include "tests/support/ProgramTree.h"

#include "framework/DM1.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace zh::tovira;

TEST(MeasuredNoisePoints, OfTheDataModuleFollowTheData)
{
    ProgramTree tree{profiles::ToviraQV()};
    TDM1& dm = *tree.dm;
    const QVector<PlotPoint> points = MeasuredNoisePoints(dm, "1000");
    ASSERT_GE(points.size(), 2);
    EXPECT_EQ(points, MeasuredNoisePoints(dm.SeriesDb(), "ToviraQV", "1000"));

    QSqlQuery q(dm.SeriesDb());
    ASSERT_TRUE(q.exec("UPDATE BruitMesure SET dBA_01 = '12,5' WHERE PGM = 'ToviraQV' AND GROUPE = '1000'"));
    const QVector<PlotPoint> changed = MeasuredNoisePoints(dm, "1000");
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.front().y, 12.5);
    EXPECT_EQ(changed, MeasuredNoisePoints(dm.SeriesDb(), "ToviraQV", "1000"));

    // Damaged data are refused every time, never kept as no points.
    ASSERT_TRUE(q.exec("UPDATE BruitMesure SET dBA_01 = 'x' WHERE PGM = 'ToviraQV' AND GROUPE = '1000'"));
    EXPECT_THROW(MeasuredNoisePoints(dm, "1000"), printing::PrintError);
    EXPECT_THROW(MeasuredNoisePoints(dm, "1000"), printing::PrintError);
}
