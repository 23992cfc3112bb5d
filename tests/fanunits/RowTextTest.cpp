// The texts a record copies from its data set's rows: kept once for the
// program, read like the texts they were made from, and taken anew where a
// row's text changed after the data set was prepared.
#include "fanunits/Selection.h"
#include "tests/fanunits/FanFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace fanunits;

TEST(RowTexts, KeepOneCopyOfEachTextAndReadLikeIt)
{
    const RowText a(QString("Kvadra ") + QString::number(6));
    const RowText b(QString("Kvadra 6"));
    EXPECT_EQ(&a.text(), &b.text());  // one kept copy for equal texts
    EXPECT_EQ(a, "Kvadra 6");
    EXPECT_EQ(a + " x", "Kvadra 6 x");

    // A null text stays null, an empty one empty.
    EXPECT_TRUE(RowText().isNull());
    EXPECT_TRUE(RowText(QString()).isNull());
    const RowText empty(QString(""));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());

    // A view of characters that do not last is copied when kept.
    std::array<char16_t, 5> buffer{u'F', u'9', u'9', u'7', u'1'};
    RowText viewed;
    viewed = QString::fromRawData(reinterpret_cast<const QChar*>(buffer.data()), 5);
    buffer.fill(u'x');
    EXPECT_EQ(viewed, "F9971");
}

TEST(RowTexts, ARowTextChangedAfterPreparingIsTheOneRecordsHold)
{
    FanData data = fanfixture::Data({fanfixture::Fan("F1"), fanfixture::Fan("F2")});
    PrepareFanData(data);
    EcRequest request;
    request.duty = {"700", "200"};
    request.typeVentilo = "ZOV3";
    const auto record = [&](const QString& id) {
        const ECM_fans list = SelectEC(data, request, RatingRules::Kvadra());
        const auto it = std::find_if(list.begin(), list.end(), [&](const TECM_fans& r) { return r.id == id; });
        EXPECT_NE(it, list.end());
        return it == list.end() ? TECM_fans() : *it;
    };
    EXPECT_EQ(record("F2").nom, data.fans["F2"].libelle);

    // A fan's text and a series row's text written anew, and one changed in
    // place, after the data was prepared.
    data.fans["F2"].libelle = QString("Axial fan ") + QString::number(8);
    data.fans["F2"].test.append(QStringLiteral("-b"));
    data.series[1].pv = QStringLiteral("1234,5");
    data.series[1].libelle.append(QStringLiteral(" new"));
    const TECM_fans f2 = record("F2");
    EXPECT_EQ(f2.nom, "Axial fan 8");
    EXPECT_EQ(f2.test, "T-F2-b");
    EXPECT_EQ(f2.pv, "1234,5");
    EXPECT_EQ(f2.kvadra, "Kvadra 6 U-F2 new");
    // The other records keep their texts.
    EXPECT_EQ(record("F1").nom, data.fans["F1"].libelle);

    // A twin fan's name blows through two outlets: the outlet pressure
    // follows the name as it is now, as for data prepared with it.
    const QString before = record("F2").padyn;
    data.fans["F2"].libelle = QStringLiteral("DP twin");
    const QString after = record("F2").padyn;
    EXPECT_NE(after, before);
    FanData renamed = data;
    PrepareFanData(renamed);
    ECM_fans list = SelectEC(renamed, request, RatingRules::Kvadra());
    ASSERT_NE(FindCandidate(list, "T-F2-b", "F2"), nullptr);
    EXPECT_EQ(after, FindCandidate(list, "T-F2-b", "F2")->padyn);
}
