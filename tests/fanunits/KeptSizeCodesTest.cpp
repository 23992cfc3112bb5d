#include "fanunits/Selection.h"
#include "tests/fanunits/FanFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace fanunits;

namespace {

// The size code each record of a rating shows, by unit code.
template <class Rate>
QString SizeOf(Rate rate, const QString& unit)
{
    for (const auto& r : rate())
        if (r.codeid == unit)
            return r.taille;
    return "none";
}

// A prepared data set keeps the size code of each unit name between
// ratings: a name changed since (set anew, or edited in place), a row added,
// or rules with other size words give the codes of the names as they are.
TEST(KeptSizeCodes, FollowTheUnitNamesAndTheRulesOfEachRating)
{
    FanData data = fanfixture::Data({fanfixture::Fan("F1"), fanfixture::Fan("F2")});
    PrepareFanData(data);
    EcRequest ec;
    ec.duty = {"800", "200"};
    ec.typeVentilo = "ZOV3";
    AcRequest ac;
    ac.duty = ec.duty;
    ac.typeVentilo = ec.typeVentilo;
    RatingRules rules = RatingRules::Kvadra();
    const struct {
        const char* kind;
        std::function<QString(const QString&)> size;
    } kinds[] = {
        {"EC", [&](const QString& u) { return SizeOf([&] { return SelectEC(data, ec, rules); }, u); }},
        {"AC", [&](const QString& u) { return SizeOf([&] { return SelectAC(data, ac, rules); }, u); }},
    };
    const struct {
        const char* change;
        std::function<void()> apply;
        const char* sizeF1;
        const char* sizeF2;
    } steps[] = {
        {"as prepared", [] {}, "6", "6"},
        {"a name set anew", [&] { data.series[0].libelle = QStringLiteral("Kvadra 9 U-F1"); }, "9", "6"},
        {"a name edited in place", [&] { data.series[1].libelle[7] = QChar('4'); }, "9", "4"},
        {"other size words", [&] { rules = RatingRules::Femo(); }, "", ""},
        {"names of those words", [&] {
             data.series[0].libelle = QStringLiteral("Femo 600 U-F1");
             data.series[1].libelle = QStringLiteral("Femo 400 U-F2");
         }, "10", "7"},
        {"the first words again", [&] { rules = RatingRules::Kvadra(); }, "", ""},
    };
    for (const auto& kind : kinds) {
        data.series[0].libelle = QStringLiteral("Kvadra 6 U-F1");
        data.series[1].libelle = QStringLiteral("Kvadra 6 U-F2");
        rules = RatingRules::Kvadra();
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(kind.kind) + ", " + step.change);
            step.apply();
            // Twice: the codes worked out, then the codes kept.
            for (int rating = 0; rating < 2; ++rating) {
                EXPECT_EQ(kind.size("U-F1"), step.sizeF1);
                EXPECT_EQ(kind.size("U-F2"), step.sizeF2);
            }
        }
    }

    // A row added after preparing has its own code.
    data.series.push_back(fanfixture::Unit("U-new", "F2"));
    data.series.back().libelle = QStringLiteral("Kvadra 11 U-new");
    EXPECT_EQ(kinds[0].size("U-new"), "11");
}

}  // namespace
