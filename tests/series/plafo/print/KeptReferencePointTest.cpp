// The reference point kept for a configuration: the same figures as a
// fresh computation, computed anew when the selection or the data set
// changes.
#include "tests/series/plafo/print/WorkingPoint.h"

#include "series/plafo/print/ReferencePoint.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace plafo::print;

namespace {

// What the sheet prints and what the fans were rated at.
struct Printed {
    ecodesign::Figures f;
    std::optional<double> supplyPower, exhaustPower;

    explicit Printed(const ReferencePoint& r)
        : f(r.figures),
          supplyPower(r.supply ? std::optional(r.supply->power) : std::nullopt),
          exhaustPower(r.exhaust ? std::optional(r.exhaust->power) : std::nullopt)
    {
    }
    bool operator==(const Printed& o) const
    {
        return f.etaT == o.f.etaT && f.E == o.f.E && f.F == o.f.F && f.sfpInt == o.f.sfpInt && f.limit == o.f.limit &&
               f.compliant == o.f.compliant && supplyPower == o.supplyPower && exhaustPower == o.exhaustPower;
    }
};

void ExpectKeptIsFresh(const OfferFixture& f)
{
    EXPECT_TRUE(Printed(KeptReferencePoint(f.offer)) == Printed(ComputeReferencePoint(f.offer)));
}

}  // namespace

TEST(KeptReferencePoint, FollowsTheSelectionAndTheData)
{
    OfferFixture f("450 YK R");
    WorkingPoint().Apply(f);
    const Printed first(KeptReferencePoint(f.offer));
    ASSERT_TRUE(first.f.etaT && first.f.sfpInt && first.supplyPower);
    ExpectKeptIsFresh(f);

    // Another flow.
    f.dm().FanPulsion.debitfan = f.dm().FanExtraction.debitfan = "450";
    const Printed faster(KeptReferencePoint(f.offer));
    EXPECT_NE(faster.supplyPower, first.supplyPower);
    ExpectKeptIsFresh(f);

    // Another external pressure.
    f.dm().PDCExt.PDCExtP = "250";
    EXPECT_NE(Printed(KeptReferencePoint(f.offer)).supplyPower, faster.supplyPower);
    ExpectKeptIsFresh(f);

    // The data set: the exchanger no longer takes these flows.
    QSqlQuery q(f.dm().SeriesDb());
    ASSERT_TRUE(q.exec("UPDATE HR SET DEBITMAX = '100' WHERE MODELE = '450 YK R'"));
    EXPECT_FALSE(KeptReferencePoint(f.offer).figures.etaT.has_value());
    ExpectKeptIsFresh(f);
}
