#include "ArticleCoils.h"

#include "Coilab.h"
#include "services/Dimensions.h"
#include "services/article/PartsLists.h"

#include <gtest/gtest.h>

#include <vector>

namespace coilab {
namespace {

using namespace articletest;

PartsLists Build(ArticleCoilData& coil, bool extraSheet = false)
{
    PriceResult failure;
    const auto lists = BuildPartsLists(extraSheet, coil, failure);
    EXPECT_TRUE(lists) << failure.message;
    return lists.value_or(PartsLists{});
}

PartsLists Build(std::string_view code, int headerMaterial = 1, std::string_view frame = "LZ150",
                 bool extraSheet = false)
{
    ArticleCoilData coil = Parse(code, headerMaterial, frame);
    return Build(coil, extraSheet);
}

ExternalDimensions DimensionsOf(const ArticleCoilData& c)
{
    DimensionInput in;
    in.mode = c.coilType;
    in.geometry = c.geometry;
    in.tubesType = c.tubeMaterial;
    in.headerValue1 = c.header1Size;
    in.headerValue2 = c.header2Size;
    in.fluidInletTemperature = 90;
    in.length = c.length;
    in.tubesForRow = c.tubesPerRow;
    in.nRows = c.rows;
    in.nCircuits = c.circuits;
    in.standardHeader = 1;
    ExternalDimensions d;
    EXPECT_EQ(ComputeExternalDimensions(in, DimensionVariant::Standard, d), COILAB_OK);
    return d;
}

TEST(PartsLists, StraightTubesOrHairpins)
{
    const struct {
        const char* name;
        char geometry;
        const char* length;
        const char* tubes;
        int evenTubes;
        int straight;
        int hairpins;
    } cases[] = {
        {"37 tubes count as 36", '6', "2000", "037", 36, 0, 18},
        {"2100 mm still hairpins", '6', "2100", "036", 36, 0, 18},
        {"longer: straight", '6', "2200", "037", 36, 36, 0},
        {"geometry 1 long", '5', "2101", "040", 40, 40, 0},
        {"geometry 3 always straight", '8', "1000", "036", 36, 36, 0},
        {"geometry 21 always straight", 'G', "0800", "036", 36, 36, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string code = With(With(With(kCondenser, 20, c.length), 38, c.tubes), 0, std::string(1, c.geometry));
        if (c.geometry == '8' || c.geometry == 'G')
            code = With(code, 2, "35.CU");  // a tube of these geometries
        ArticleCoilData coil = Parse(code);
        const PartsLists lists = Build(coil);
        EXPECT_EQ(coil.utilizedTubes, c.evenTubes);
        EXPECT_EQ(lists.hairpins[kStraightSlot], c.straight);
        EXPECT_EQ(lists.hairpins[kHairpinSlot], c.hairpins);
    }
}

TEST(PartsLists, GeometriesWithoutParts)
{
    ArticleCoilData coil = Parse(With(kCondenser, 0, "9"));
    PriceResult failure;
    EXPECT_FALSE(BuildPartsLists(false, coil, failure));
    EXPECT_EQ(failure.value, kPriceRefused);
    EXPECT_EQ(failure.message, "Geometry hairpins undefined");

    for (const char* letter : {"7", "B", "A"}) {
        coil = Parse(With(kCondenser, 0, letter));
        EXPECT_FALSE(BuildPartsLists(false, coil, failure)) << letter;
        EXPECT_EQ(failure.value, kPriceMissing) << letter;
        EXPECT_EQ(failure.message, "Cannot retrieve header") << letter;
    }
}

TEST(PartsLists, WaterHeadersWithCaps)
{
    ArticleCoilData coil = Parse(kWater);  // 1 1/2" copper, L, 8 circuits
    const double finnedHeight = DimensionsOf(coil).finnedHeight;
    const PartsLists lists = Build(coil);
    ASSERT_EQ(lists.pieces.size(), 2u);
    for (const PieceRecord& piece : lists.pieces) {
        EXPECT_EQ(piece.code, 820019);
        EXPECT_EQ(piece.kind, kCopperL);
        EXPECT_EQ(piece.count, 1);
        EXPECT_DOUBLE_EQ(piece.length, 65 + 48 + finnedHeight);  // 150 less the 85 mm cap
        EXPECT_TRUE(piece.brazed);
        EXPECT_FALSE(piece.distributor);
        ASSERT_EQ(piece.articles.size(), 1u);
        EXPECT_EQ(piece.articles[0].article.article, 2250120028);
        EXPECT_EQ(piece.articles[0].count, 1);
    }
    // Four stubs of each size per header, 70 mm.
    ASSERT_EQ(lists.tubes.size(), 4u);
    for (std::size_t i = 0; i < lists.tubes.size(); ++i) {
        EXPECT_EQ(lists.tubes[i].code, i % 2 == 0 ? 820005 : 820064);
        EXPECT_EQ(lists.tubes[i].stub, i % 2 == 0);
        EXPECT_EQ(lists.tubes[i].count, 4);
        EXPECT_EQ(lists.tubes[i].length, 70);
    }

    // Steel headers have no cap; a T connection adds the branch piece.
    const PartsLists steel = Build(WithHeader(kWater, "1 1/2\" T"), 2);
    ASSERT_EQ(steel.pieces.size(), 4u);
    EXPECT_EQ(steel.pieces[0].code, 700005);
    EXPECT_EQ(steel.pieces[0].kind, kSteelT);
    EXPECT_DOUBLE_EQ(steel.pieces[0].length, finnedHeight);
    EXPECT_TRUE(steel.pieces[0].articles.empty());
    EXPECT_DOUBLE_EQ(steel.pieces[1].length, 48.3 / 2 + 150);
    EXPECT_FALSE(steel.pieces[1].brazed);

    // Nine circuits: five stubs of the first size, four of the second.
    const PartsLists odd = Build(With(kWater, 34, "009"));
    ASSERT_EQ(odd.tubes.size(), 4u);
    EXPECT_EQ(odd.tubes[0].count, 5);
    EXPECT_EQ(odd.tubes[1].count, 4);
}

TEST(PartsLists, EvaporatorDistributors)
{
    const struct {
        const char* code;
        int circuits;
        int count;
        int outlets;
        ArticleNumber article;
    } cases[] = {
        {"5.28.CU.10.AL.30.04.1000.20.E.X.X.060.120.R 22/16 L", 60, 2, 30, 2250120076},
        {"8.35.CU.10.AL.30.08.1000.20.E.X.X.091.240.R 42/28 L", 91, 3, 31, 2250120077},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ArticleCoilData coil = Parse(c.code);
        const double finnedHeight = DimensionsOf(coil).finnedHeight;
        const PartsLists lists = Build(coil);
        ASSERT_EQ(lists.pieces.size(), 2u);
        const PieceRecord& inlet = lists.pieces[1];
        EXPECT_EQ(inlet.code, coil.header1Code);
        EXPECT_EQ(inlet.kind, kCopperDistributor);
        EXPECT_EQ(inlet.length, 300);
        EXPECT_TRUE(inlet.distributor);
        EXPECT_TRUE(inlet.brazed);
        ASSERT_EQ(inlet.articles.size(), 1u);
        EXPECT_EQ(inlet.articles[0].article.article, c.article);
        EXPECT_EQ(inlet.articles[0].count, c.count);
        const TubeRecord& capillaries = lists.tubes.back();
        EXPECT_EQ(capillaries.code, 820001);
        EXPECT_EQ(capillaries.count, c.circuits);
        EXPECT_DOUBLE_EQ(capillaries.length, 1.3 * finnedHeight);
    }
}

TEST(PartsLists, ChooseDistributor)
{
    const struct {
        int circuits;
        int count;
        int outlets;
        ArticleNumber article;
    } cases[] = {
        {2, 1, 2, 2250120048},   {3, 1, 3, 2250120049},   {32, 1, 32, 2250120078}, {35, 1, 35, 2250120079},
        {45, 1, 45, 2250120088}, {46, 2, 23, 2250120069}, {60, 2, 30, 2250120076}, {90, 2, 45, 2250120088},
        {91, 3, 31, 2250120077}, {999, 23, 44, 2250120085},
    };
    for (const auto& c : cases) {
        const DistributorChoice d = ChooseDistributor(c.circuits);
        EXPECT_EQ(d.count, c.count) << c.circuits;
        EXPECT_EQ(d.outlets, c.outlets) << c.circuits;
        EXPECT_EQ(d.article, c.article) << c.circuits;
    }
}

TEST(PartsLists, AttachArticleHoldsThree)
{
    PieceRecord piece;
    const ArticleRecord cap = *FindArticle(2250120024);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(AttachArticle(cap, 1, piece));
    EXPECT_FALSE(AttachArticle(cap, 1, piece));
    EXPECT_EQ(piece.articles.size(), 3u);
}

std::vector<int> Kinds(const PartsLists& lists)
{
    std::vector<int> kinds;
    for (const SheetRecord& s : lists.sheets)
        kinds.push_back(s.kind);
    return kinds;
}

TEST(PartsLists, FrameSheets)
{
    const std::string longCoil = With(kCondenser, 20, "3600");
    const std::string shortCoil = With(kCondenser, 20, "3000");
    EXPECT_EQ(Kinds(Build(longCoil, 1, "LZ150")), (std::vector<int>{8, 8, 9, 9, 12, 12}));
    EXPECT_EQ(Kinds(Build(longCoil, 1, "CU150")), (std::vector<int>{8, 8, 9, 9, 12, 12}));
    EXPECT_EQ(Kinds(Build(shortCoil, 1, "LZ150")), (std::vector<int>{8, 8, 9, 12, 12}));
    EXPECT_EQ(Kinds(Build(shortCoil, 1, "CU150")), (std::vector<int>{8, 8, 9, 9, 12, 12}));
    EXPECT_EQ(Kinds(Build(kCondenser, 1, "LZ150", true)), (std::vector<int>{8, 8, 0, 12, 12}));

    ArticleCoilData coil = Parse(kCondenser, 1, "ALMG150");
    const ExternalDimensions d = DimensionsOf(coil);
    const PartsLists lists = Build(coil, true);
    const double depth = d.depthMargin2 + d.rowSpan + d.depthMargin1;
    const double height = 2 * d.heightMargin1 + d.finnedHeight;
    for (const SheetRecord& s : lists.sheets) {
        EXPECT_EQ(s.code, 760008);
        EXPECT_EQ(s.count, 1);
    }
    EXPECT_DOUBLE_EQ(lists.sheets[0].width, 2 * d.endAllowance + depth);
    EXPECT_DOUBLE_EQ(lists.sheets[0].height, height);
    EXPECT_DOUBLE_EQ(lists.sheets[2].width, d.headerSideLength + 15);
    EXPECT_DOUBLE_EQ(lists.sheets[2].height, height);
    EXPECT_DOUBLE_EQ(lists.sheets[3].width, 2 * d.heightMargin1 + depth);
    EXPECT_DOUBLE_EQ(lists.sheets[3].height, 1000 + 2 * d.heightMargin1);
    EXPECT_EQ(lists.outside.overallHeight, d.overallHeight);
    EXPECT_EQ(lists.outside.overallLength, d.overallLength);
    EXPECT_EQ(lists.outside.overallDepth, d.overallDepth);
}

}  // namespace
}  // namespace coilab
