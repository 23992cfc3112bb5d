#include "services/article/ArticleTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace coilab {
namespace {

TEST(ArticleTable, Shape)
{
    const auto table = ArticleTable();
    ASSERT_EQ(table.size(), 296u);
    const std::set<double> scraps{0, 2, 6, 7, 8, 9, 10, 20, 30};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ArticleRecord& row = table[i];
        if (i >= 287) {
            EXPECT_EQ(row.article, 0);
            EXPECT_EQ(row.price1, 0);
            continue;
        }
        EXPECT_GE(row.article, 1000000000) << i;
        EXPECT_LE(row.article, 9999999999) << i;
        EXPECT_TRUE(scraps.count(row.scrapPercent)) << row.article;
        EXPECT_GE(row.price1, 0) << row.article;
        EXPECT_GE(row.price2, 0) << row.article;
        EXPECT_GE(row.price3, 0) << row.article;
    }
    const auto semi = SemiFinishedTable();
    ASSERT_EQ(semi.size(), 153u);
    std::set<int> codes;
    for (const SemiFinishedRecord& row : semi)
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
}

TEST(ArticleTable, ReferenceRows)
{
    const ArticleRecord rows[] = {
        {2050010002, 6, 9.41, 7.02471, 7.76847},   {2050030014, 6, 3.29, 2.82705, 2.84038},
        {2010010012, 10, 9.18, 7.138, 7.45713},    {2100050102, 20, 0.94, 0.80089, 0.83524},
        {1050010007, 2, 0.0610642, 0.0393976, 0.0439322}, {2150220005, 2, 11.225, 10.3926, 10.7822},
        {2250120048, 0, 0.36, 0.31852, 0.30515},   {2250120024, 0, 2, 1.40752, 1.26421},
    };
    for (const ArticleRecord& expected : rows) {
        const auto found = FindArticle(expected.article);
        ASSERT_TRUE(found) << expected.article;
        EXPECT_EQ(found->scrapPercent, expected.scrapPercent) << expected.article;
        EXPECT_EQ(found->price1, expected.price1) << expected.article;
        EXPECT_EQ(found->price2, expected.price2) << expected.article;
        EXPECT_EQ(found->price3, expected.price3) << expected.article;
    }
    // In the table but never usable: its first price is 0.
    const auto table = ArticleTable();
    EXPECT_TRUE(
        std::any_of(table.begin(), table.end(), [](const ArticleRecord& r) { return r.article == 2010010060; }));
    EXPECT_FALSE(FindArticle(2010010060));
    EXPECT_FALSE(FindArticle(0));  // an empty row
    EXPECT_FALSE(FindArticle(1234567890));
    // Only the copper-phosphorus and the silver brazing alloys are bought.
    EXPECT_TRUE(FindArticle(2150220003));
    EXPECT_FALSE(FindArticle(2152150012));
    EXPECT_FALSE(FindArticle(2150260004));
}

TEST(ArticleTable, AddArticleQuantityFallsBackToTheFirstPrice)
{
    const struct {
        const char* name;
        ArticleRecord record;
        double quantity;
        MaterialTotals expected;
    } cases[] = {
        {"three prices", {1, 10, 4, 3, 2}, 2, {8.8, 6.6, 4.4}},
        {"site prices 0", {1, 0, 4, 0, 0}, 2, {8, 8, 8}},
        {"site prices negative", {1, 20, 5, -1, -3}, 1, {6, 6, 6}},
        {"third price 0", {1, 0, 5, 4, 0}, 1, {5, 4, 5}},
        {"no quantity", {1, 30, 5, 4, 3}, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        MaterialTotals totals{1, 1, 1};
        AddArticleQuantity(c.record, c.quantity, totals);
        EXPECT_NEAR(totals.total1, 1 + c.expected.total1, 1e-12) << c.name;
        EXPECT_NEAR(totals.total2, 1 + c.expected.total2, 1e-12) << c.name;
        EXPECT_NEAR(totals.total3, 1 + c.expected.total3, 1e-12) << c.name;
    }
    // A stainless tube range the second site buys at the first price.
    const auto ranged = FindArticle(2010090085);
    ASSERT_TRUE(ranged);
    EXPECT_EQ(ranged->price3, 0);
    MaterialTotals totals;
    AddArticleQuantity(*ranged, 3, totals);
    EXPECT_DOUBLE_EQ(totals.total3, (100 + ranged->scrapPercent) / 100 * 3 * ranged->price1);
}

TEST(ArticleTable, SemiFinishedItems)
{
    const auto tube = FindSemiFinished(820012);
    ASSERT_TRUE(tube);
    EXPECT_EQ(tube->density, 8.93);
    EXPECT_EQ(tube->diameter, 20);
    EXPECT_EQ(tube->thickness, 0.9);
    EXPECT_FALSE(FindSemiFinished(820069));

    const auto header = FindSemiFinishedArticle(820013);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->article, 2010010012);
    EXPECT_FALSE(FindSemiFinishedArticle(820038));  // mapped to the unusable 2010010060
    EXPECT_FALSE(FindSemiFinishedArticle(841002));  // no article
    EXPECT_FALSE(FindSemiFinishedArticle(760004));  // a sheet

    const auto sheet = FindSheetArticle(760004);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->article.article, 2100050102);
    EXPECT_EQ(sheet->thickness, 1.5);
    EXPECT_FALSE(FindSheetArticle(760024));
    EXPECT_FALSE(FindSheetArticle(820013));
}

// Every item the parts lists make has a usable article: header, stub and
// capillary tubes, and the five frame sheets.
TEST(ArticleTable, ItemsOfThePartsListsArePriced)
{
    const int tubes[] = {820006, 820010, 820013, 820016, 820017, 820018, 820019, 820020, 820021, 820023, 820024,
                         820050, 700001, 700002, 700003, 700004, 700005, 700006, 700007, 700008, 700009,
                         820004, 820063, 820005, 820064, 820007, 820051, 820065, 820061, 820001};
    for (int code : tubes) {
        const auto item = FindSemiFinished(code);
        ASSERT_TRUE(item) << code;
        EXPECT_GT(item->diameter, 2 * item->thickness) << code;
        EXPECT_TRUE(FindSemiFinishedArticle(code)) << code;
    }
    for (int code : {760004, 760012, 760008, 760015, 760016})
        EXPECT_TRUE(FindSheetArticle(code)) << code;
    for (ArticleNumber cap = 2250120024; cap <= 2250120032; ++cap)
        EXPECT_TRUE(FindArticle(cap)) << cap;
}

TEST(ArticleTable, PriceGeometries)
{
    for (int geometry : {1, 2, 3, 20, 21}) {
        const auto g = GetPriceGeometry(geometry);
        ASSERT_TRUE(g) << geometry;
        EXPECT_EQ(g->brazeWireRadius, 0.75);
        EXPECT_EQ(g->finHolesPerHour, 288000);
        EXPECT_TRUE(FindBendArticle(geometry)) << geometry;
    }
    EXPECT_EQ(GetPriceGeometry(2)->tubeDiameter, 9.52);
    EXPECT_EQ(GetPriceGeometry(21)->rowPitch, 35);
    EXPECT_EQ(FindBendArticle(1)->article, 1050010007);
    for (int geometry : {0, 4, 9, 11, 12})
        EXPECT_FALSE(GetPriceGeometry(geometry)) << geometry;
    EXPECT_FALSE(FindBendArticle(9));
    EXPECT_FALSE(GetCoilTypeFactors(2));
    EXPECT_EQ(GetCoilTypeFactors(4)->circuitFactor, 1.5);
}

}  // namespace
}  // namespace coilab
