// The noise-rating curves kept for the printed sound charts: fitted through
// the bands a chart asks for, and read again once the data set changes.
#include "fanunits/windows/NrChartCurves.h"

#include "framework/DM1.h"
#include "framework/Spline.h"
#include "framework/dialogs/NRCurves.h"
#include "programs/Kvadra/Profile.h"
#include "tests/support/ProgramTree.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace fanunits;

namespace {

const FittedNrCurve* Find(const FittedNrCurves& curves, const QString& name)
{
    const auto it = std::find_if(curves.begin(), curves.end(), [&](const FittedNrCurve& c) { return c.name == name; });
    return it == curves.end() ? nullptr : &*it;
}

// The curve NR `nr` of the table fitted directly through `bands`.
PlotArray50 Fitted(const QVector<NrCurve>& table, const QString& nr, const std::vector<int>& bands)
{
    PlotArray50 out{};
    for (const NrCurve& curve : table)
        if (curve.nr == nr) {
            std::vector<PlotPoint> in;
            for (const int band : bands)
                in.push_back({double(band), curve.levels[static_cast<std::size_t>(band - 1)]});
            SplineCurve(in, static_cast<int>(in.size()), out, 50);
        }
    return out;
}

}  // namespace

TEST(NrChartCurves, FittedThroughTheChartsBandsAndReadAgainAfterAChange)
{
    ProgramTree tree(profiles::Kvadra());
    TDM1& dm = *tree.dm;
    const QVector<NrCurve> table = LoadNrCurves(dm.SharedDb());
    ASSERT_EQ(table.size(), 27);

    const std::shared_ptr<const FittedNrCurves> sheet = KeptNrCurves(dm, {1, 5, 8});
    const std::shared_ptr<const FittedNrCurves> sound = KeptNrCurves(dm, {1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(sheet->size(), 27u);
    ASSERT_EQ(sound->size(), 27u);
    ASSERT_TRUE(Find(*sheet, "NR 50"));
    EXPECT_EQ(Find(*sheet, "NR 50")->points, Fitted(table, "50", {1, 5, 8}));
    EXPECT_EQ(Find(*sound, "NR 50")->points, Fitted(table, "50", {1, 2, 3, 4, 5, 6, 7, 8}));
    // Asked again, the same curves, not read again.
    EXPECT_EQ(KeptNrCurves(dm, {1, 5, 8}), sheet);

    // A curve renamed and raised in the data set is drawn as it now is.
    QSqlQuery q(dm.SharedDb());
    ASSERT_TRUE(q.exec("UPDATE CourbesNR SET NR = '52', N63 = '90' WHERE NR = '50'"));
    const std::shared_ptr<const FittedNrCurves> changed = KeptNrCurves(dm, {1, 5, 8});
    EXPECT_FALSE(Find(*changed, "NR 50"));
    ASSERT_TRUE(Find(*changed, "NR 52"));
    EXPECT_EQ(Find(*changed, "NR 52")->points, Fitted(LoadNrCurves(dm.SharedDb()), "52", {1, 5, 8}));
    EXPECT_DOUBLE_EQ(Find(*changed, "NR 52")->points.front().y, 90);
    EXPECT_NE(Find(*KeptNrCurves(dm, {1, 2, 3, 4, 5, 6, 7, 8}), "NR 52"), nullptr);

    // A table that gives no curve draws none, and is read again next time.
    ASSERT_TRUE(q.exec("ALTER TABLE CourbesNR RENAME TO CourbesNRAway"));
    dm.ForgetKept();
    EXPECT_TRUE(KeptNrCurves(dm, {1, 5, 8})->empty());
    ASSERT_TRUE(q.exec("ALTER TABLE CourbesNRAway RENAME TO CourbesNR"));
    dm.ForgetKept();
    EXPECT_EQ(KeptNrCurves(dm, {1, 5, 8})->size(), 27u);
}
