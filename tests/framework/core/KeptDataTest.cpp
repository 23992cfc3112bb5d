// Data kept with the data module is made again after every change of either
// database, however small or quick: a commit of another program that leaves
// the file's size and time as they were, writes of this program's own
// connection not yet committed, and a database in WAL mode.
#include "tests/framework/core/Fixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

struct KeptProbe {
    explicit KeptProbe(TDM1& dm) : dm(dm) {}
    int operator()()
    {
        return *dm.Kept<int>("probe", [&] { return std::make_shared<const int>(++made); });
    }
    TDM1& dm;
    int made = 0;
};

}  // namespace

// In either journal mode of the file.
TEST(KeptData, EveryCommitOfAnotherProgramIsSeen)
{
    for (const char* mode : {"DELETE", "WAL"}) {
        SCOPED_TRACE(mode);
        DevTree tree;
        const QString series = tree.programFolder + "Datas/DatasPlafoQV.sqlite";
        ExecSqlite(series, {QString("PRAGMA journal_mode=%1").arg(mode), "CREATE TABLE probe (x INTEGER)",
                            "INSERT INTO probe VALUES (10)"});
        auto dm = tree.Start();
        KeptProbe kept(*dm);
        EXPECT_EQ(kept(), 1);
        EXPECT_EQ(kept(), 1);
        // Same size, within one tick of the file's clock.
        for (int i = 0; i < 5; ++i) {
            ExecSqlite(series, {QString("UPDATE probe SET x = %1").arg(11 + i)});
            EXPECT_EQ(kept(), 2 + i);
            EXPECT_EQ(kept(), 2 + i);
        }
    }
}

TEST(KeptData, OwnWritesAreSeenBeforeAndAtTheirCommit)
{
    DevTree tree;
    auto dm = tree.Start();
    QSqlQuery q(dm->SharedDb());
    ASSERT_TRUE(q.exec("CREATE TABLE probe (x INTEGER)"));
    KeptProbe kept(*dm);
    const int first = kept();
    ASSERT_TRUE(q.exec("BEGIN"));
    ASSERT_TRUE(q.exec("INSERT INTO probe VALUES (1)"));
    EXPECT_EQ(kept(), first + 1);
    EXPECT_EQ(kept(), first + 1);
    ASSERT_TRUE(q.exec("COMMIT"));
}
