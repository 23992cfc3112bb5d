// The rows the documents read once per data set: a drawing of `dessins`, the
// first row of a query and a component's row of `singularites`, each made
// again after a write to the database and kept apart by the values bound.
#include "catalogue/kit/rules/CatalogueComponents.h"
#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/ConfigurationKit.h"
#include "programs/OrvexWTcata/Profile.h"
#include "tests/support/ProgramTree.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Runs one statement directly on the connection, past the catalogue functions, so that they have
// to notice the write themselves. A failed ASSERT_TRUE leaves only this helper; the calling test
// goes on.
void Exec(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
}

}  // namespace

TEST(KeptRows, ADrawingIsReadAgainAfterTheTableChanges)
{
    ProgramTree tree(profiles::OrvexWTcata());
    const TDM1& dm = *tree.dm;
    const catalogue::DrawingRow first = catalogue::KeptDrawing(dm, 24273, 0);
    EXPECT_TRUE(first.found);
    EXPECT_EQ(first.dessin, "WTOL_CTSC_0");
    EXPECT_EQ(first.larg, 241);
    // A zone without a row must not be answered with the row just kept for zone 0 of the same
    // number.
    EXPECT_FALSE(catalogue::KeptDrawing(dm, 24273, 99).found);

    // The same number and zone are asked before and after the write, so an outdated kept row would
    // show as 241 instead of 250.
    Exec(dm.SeriesDb(), "UPDATE dessins SET DESSIN = 'WTOL_OTHER', LARG = 250 WHERE NODESSIN = 24273 AND ZONE = 0");
    const catalogue::DrawingRow changed = catalogue::KeptDrawing(dm, 24273, 0);
    EXPECT_EQ(changed.dessin, "WTOL_OTHER");
    EXPECT_EQ(changed.larg, 250);
    // A row that was found earlier must also turn into "not found" once it is deleted.
    Exec(dm.SeriesDb(), "DELETE FROM dessins WHERE NODESSIN = 24273 AND ZONE = 0");
    EXPECT_FALSE(catalogue::KeptDrawing(dm, 24273, 0).found);
}

TEST(KeptRows, AFirstRowFollowsItsValuesAndTheTable)
{
    ProgramTree tree(profiles::OrvexWTcata());
    const TDM1& dm = *tree.dm;
    const QSqlDatabase series = dm.SeriesDb();
    // Every call below uses this one text, so only the bound value can tell the results apart.
    // ORDER BY A settles which row is the first.
    const QString sql = "SELECT A, B FROM probe WHERE K = ? ORDER BY A";
    // A table that cannot be read gives no row and is asked again.
    EXPECT_FALSE(catalogue::KeptFirstRow(dm, series, sql, {"x"}));
    // The failed read above must not be remembered, or the table created here would stay unseen.
    Exec(series, "CREATE TABLE probe (K TEXT, A TEXT, B INTEGER)");
    Exec(series, "INSERT INTO probe VALUES ('x', '1', 10), ('x', '2', 20), ('y', '3', 30)");
    const auto x = catalogue::KeptFirstRow(dm, series, sql, {"x"});
    ASSERT_TRUE(x);
    EXPECT_EQ(*x, (QVariantList{"1", 10}));
    const auto y = catalogue::KeptFirstRow(dm, series, sql, {"y"});
    ASSERT_TRUE(y);
    EXPECT_EQ(y->value(0).toString(), "3");
    EXPECT_FALSE(catalogue::KeptFirstRow(dm, series, sql, {"z"}));

    // Changes the second 'x' row from '2' to '0', which now sorts before '1', so a different row
    // becomes the first.
    Exec(series, "UPDATE probe SET A = '0' WHERE B = 20");
    EXPECT_EQ(catalogue::KeptFirstRow(dm, series, sql, {"x"})->value(0).toString(), "0");
    // 'z' had no row when it was asked above; that empty answer may not outlive the insert.
    Exec(series, "INSERT INTO probe VALUES ('z', '4', 40)");
    EXPECT_TRUE(catalogue::KeptFirstRow(dm, series, sql, {"z"}));
}

TEST(KeptRows, AComponentIsComputedAsFromTheTableAndAfterItChanges)
{
    ProgramTree tree(profiles::OrvexWTcata());
    const TDM1& dm = *tree.dm;
    catalogue::ComponentCall call;
    call.program = "OrvexWT";
    call.model = "OVWT08";
    call.sing = "FILTREpul";
    call.flow = 1000;
    call.kinds.faceVelocity = call.kinds.filters = {"FILTREpul"};
    // Computes the component twice, through the data module with its kept row and straight from
    // the database, and expects the same messages and figures. Each way fills its own record, so
    // neither can hide a value the other left unset.
    const auto both = [&] {
        MySING kept, read;
        EXPECT_EQ(catalogue::CalculSING(dm, call, kept), catalogue::CalculSING(dm.SharedDb(), call, read));
        EXPECT_EQ(kept.PDC, read.PDC);
        EXPECT_EQ(kept.D, read.D);
        EXPECT_EQ(kept.txt1, read.txt1);
        return kept;
    };
    const MySING first = both();
    // Without a pressure above 0 the doubling expected below would hold trivially, as 0 = 2 * 0.
    EXPECT_GT(first.PDC, 0);

    // Only the coefficient a changes while the flow stays at 1000, so the expected PDC is exactly
    // twice the first. The comparison inside both() also fails if the kept row is still the old
    // one.
    Exec(dm.SharedDb(),
         "UPDATE singularites SET a = 140 WHERE PGM = 'OrvexWT' AND groupe = 'OVWT08' AND sing = 'FILTREpul'");
    EXPECT_FLOAT_EQ(both().PDC, 2 * first.PDC);
    Exec(dm.SharedDb(), "DELETE FROM singularites WHERE PGM = 'OrvexWT' AND groupe = 'OVWT08' AND sing = 'FILTREpul'");
    // A fresh record, so the 0 expected for PDC cannot be confused with a figure from the earlier
    // calls.
    MySING gone;
    EXPECT_EQ(catalogue::CalculSING(dm, call, gone).size(), 1);  // no data
    EXPECT_EQ(gone.PDC, 0);
}
