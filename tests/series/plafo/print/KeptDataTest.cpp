// What the offer's pages keep while the data stay the same: the reference
// point of a configuration (the same figures as a fresh computation,
// computed anew when the selection or the data set changes), the component
// records of a configuration and whether the exchanger table gives a
// by-pass flow.
#include "tests/series/plafo/print/WorkingPoint.h"

#include "series/plafo/print/ReferencePoint.h"
#include "series/plafo/print/UnitPages.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace printing;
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

TEST(FanBlock, TheByPassFlowFollowsTheData)
{
    OfferFixture f;
    TDM1& dm = f.dm();
    TFrm_Impressions form(dm);
    form.SetRecordingChannel();
    form.SetDescriptionSource([](const QString&) { return QString(); });
    WorkingPoint().Apply(f);
    const auto byPassLine = [&] {
        form.PrintDocument([&] {
            form.Canvas().BeginDoc();
            form.SetEchelles();
            PrintVentiloPDF(form, f.offer, 100);
        });
        return form.Recording()->FindText("Maximum by-pass air flow :") != nullptr;
    };
    EXPECT_FALSE(byPassLine());  // the table has no by-pass column
    QSqlQuery q(dm.SeriesDb());
    ASSERT_TRUE(q.exec("ALTER TABLE HR ADD COLUMN DEBITMAXByPass TEXT"));
    ASSERT_TRUE(q.exec("UPDATE HR SET DEBITMAXByPass = '420' WHERE MODELE = '450 YK R'"));
    EXPECT_TRUE(byPassLine());
    EXPECT_NE(form.Recording()->FindText("420"), nullptr);
}

TEST(OfferComponents, FollowTheConfigurationAndTheData)
{
    OfferFixture f("450 YK R");
    WorkingPoint().Apply(f);
    f.config.inlet = {"400", "-10", "90", "400", "22", "40"};
    const auto filter = [&] {
        f.offer.ComputeComponents();
        return f.offer.Record("FILTREpul", plafo::AirNeuf);
    };
    const MySING first = filter();
    ASSERT_FALSE(first.sing.isEmpty());
    ASSERT_GT(first.PDC, 0);

    f.config.inlet.debitPulsion = "480";
    const MySING faster = filter();
    EXPECT_GT(faster.PDC, first.PDC);

    QSqlQuery q(f.dm().SharedDb());
    ASSERT_TRUE(q.prepare("UPDATE singularites SET txt1 = 'Changed' WHERE sing = ? AND groupe = '450 YK R'"));
    q.addBindValue(first.sing);
    ASSERT_TRUE(q.exec());
    EXPECT_EQ(filter().txt1, "Changed");
    EXPECT_EQ(filter().PDC, faster.PDC);
}
