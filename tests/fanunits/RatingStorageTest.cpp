// The ratings of one thread share the storage of their rated parts: a list
// given out stays whole while later ratings run, and ratings that follow
// each other give the same lists as fresh ones.
#include "fanunits/Selection.h"
#include "tests/fanunits/FanFixture.h"

#include <gtest/gtest.h>

using namespace fanunits;

namespace {

FanData ThreeUnits()
{
    FanData data = fanfixture::Data({fanfixture::Fan("F1"), fanfixture::Fan("F2", {.p0 = 800, .qmax = 1800}),
                                     fanfixture::Fan("F3", {.p0 = 300, .qmax = 900})});
    PrepareFanData(data);
    return data;
}

template <class Record>
QStringList Values(const std::vector<Record>& list)
{
    QStringList values;
    for (const Record& r : list)
        values << r.id << r.m3h_C.text() << r.pa_C.text() << r.rpmA.text() << r.NTotFan.text() << r.pa_tot.text();
    return values;
}

}  // namespace

TEST(RatingStorage, ListsStayWholeWhileLaterRatingsRun)
{
    const FanData data = ThreeUnits();
    const RatingRules rules = RatingRules::Kvadra();
    EcRequest ec;
    ec.duty = {"700", "200"};
    ec.typeVentilo = "ZOV3";
    AcRequest ac;
    ac.duty = ec.duty;
    ac.typeVentilo = "ZOV3";

    const ECM_fans first = SelectEC(data, ec, rules);
    const AC_fans firstAc = SelectAC(data, ac, rules);
    const QStringList firstValues = Values(first);
    const QStringList firstAcValues = Values(firstAc);
    ASSERT_EQ(first.size(), 3u);
    ASSERT_TRUE(first.front().Valid());

    // Other duty points rated on the same storage.
    for (const char* flow : {"400", "900", "1200"}) {
        ec.duty.flow = ac.duty.flow = flow;
        (void)SelectEC(data, ec, rules);
        (void)SelectAC(data, ac, rules);
    }
    EXPECT_EQ(Values(first), firstValues);
    EXPECT_EQ(Values(firstAc), firstAcValues);

    // The same duty point again gives the same lists.
    ec.duty.flow = ac.duty.flow = "700";
    EXPECT_EQ(Values(SelectEC(data, ec, rules)), firstValues);
    EXPECT_EQ(Values(SelectAC(data, ac, rules)), firstAcValues);
}
