#include "ArticleCoils.h"

#include "services/article/LabourHours.h"
#include "services/article/MaterialCost.h"
#include "services/article/PartsLists.h"

#include <gtest/gtest.h>

namespace coilab {
namespace {

using namespace articletest;

struct Coil {
    ArticleCoilData data;
    PartsLists lists;
};

Coil Build(std::string_view code, int headerMaterial = 1)
{
    Coil c{Parse(code, headerMaterial), {}};
    PriceResult failure;
    const auto lists = BuildPartsLists(false, c.data, failure);
    EXPECT_TRUE(lists) << code << ": " << failure.message;
    c.lists = lists.value_or(PartsLists{});
    return c;
}

// ---- Material --------------------------------------------------------------------

TEST(MaterialCost, ArticlesOfTheCoilBlock)
{
    EXPECT_EQ(FinArticleFor(2, kFinAL, 11), 2050030014);
    EXPECT_EQ(FinArticleFor(3, kFinAP, 15), 2050030035);
    EXPECT_EQ(FinArticleFor(20, kFinCU, 10), 2050010004);
    EXPECT_EQ(FinArticleFor(21, kFinCU, 10), std::nullopt);
    EXPECT_EQ(FinArticleFor(1, kFinAL, 11), std::nullopt);
    EXPECT_EQ(TubeArticleFor(3, kTubeCX, 42), 2010010059);
    EXPECT_EQ(TubeArticleFor(2, kTubeCU, 30), 2010010052);
    EXPECT_EQ(TubeArticleFor(21, kTube4A, 50), 2010090063);
    EXPECT_EQ(TubeArticleFor(1, kTubeCU, 29), std::nullopt);
}

TEST(MaterialCost, MachineClass)
{
    const struct {
        int geometry, tubes, rows, length, machineClass;
    } cases[] = {
        {1, 13, 12, 1000, 1}, {1, 24, 6, 1000, 1}, {1, 24, 7, 1000, 4}, {1, 10, 2, 1001, 4},
        {2, 20, 4, 1000, 3},  {2, 50, 4, 1000, 4}, {2, 40, 8, 1400, 3}, {2, 44, 12, 600, 3},
        {2, 44, 12, 700, 4},  {2, 2, 4, 1000, 4},  {3, 20, 4, 1000, 4}, {9, 20, 4, 1000, 4},
        {2, 20, 25, 1000, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MachineClass(c.geometry, c.tubes, c.rows, c.length), c.machineClass)
            << c.geometry << " " << c.tubes << " " << c.rows << " " << c.length;
}

TEST(MaterialCost, TubeCutLength)
{
    const struct {
        const char* name;
        int geometry, length, tubes, rows, wall, material;
        std::size_t slot;
        double cut;
    } cases[] = {
        {"measured row, straight", 1, 800, 10, 2, 28, kTubeCU, kStraightSlot, 27 + 1.042 * 800 + 2e-6 * 640000},
        {"measured row, hairpin", 1, 800, 10, 2, 28, kTubeCU, kHairpinSlot, 34 + 1.042 * 800 + 2e-6 * 640000},
        {"class 4", 1, 2200, 10, 2, 28, kTubeCU, kStraightSlot, 50 + 1.02 * 2200},
        {"grooved class 3", 2, 1000, 20, 4, 33, kTubeCR, kHairpinSlot, 34 + 1.036 * 1000},
        {"geometry 3 straight 3000 mm", 3, 3000, 20, 4, 35, kTubeCU, kStraightSlot, 50 + 1.02 * 3000},
        {"large tubes", 21, 3000, 20, 4, 50, kTube4A, kStraightSlot, 60 + 1.02 * 3000},
        {"no row: geometry 2 class 3", 2, 1000, 20, 4, 58, kTubeCF, kStraightSlot, 29 + 1.04 * 1000 + 2e-6 * 1e6},
        {"no row: geometry 1 class 1", 1, 800, 10, 2, 30, kTubeCU, kStraightSlot, 27 + 1.04 * 800 + 2e-6 * 640000},
        {"no row: geometry 20", 20, 1000, 20, 4, 42, kTubeCU, kHairpinSlot, 50 + 1.02 * 1000},
    };
    for (const auto& c : cases) {
        const auto cut = TubeCutLength(c.geometry, c.length, c.tubes, c.rows, c.wall, c.material, c.slot);
        ASSERT_TRUE(cut) << c.name;
        EXPECT_NEAR(*cut, c.cut, 1e-9) << c.name;
    }
    EXPECT_FALSE(TubeCutLength(9, 1000, 20, 4, 35, kTubeCU, kStraightSlot));
    EXPECT_FALSE(TubeCutLength(1, 800, 10, 2, 28, kTubeCU, 2));
}

TEST(MaterialCost, BendsAndBrazing)
{
    // A copper condenser of geometry 1: 36 tubes in 18 hairpins, 6 circuits.
    ArticleCoilData condenser = Parse("5.28.CU.10.AL.18.02.1000.20.C.X.X.006.036.R 28/16 L");
    const HairpinCounts hairpins{0, 18};
    EXPECT_EQ(BendCount(hairpins, 6), 12);
    EXPECT_EQ(CoilBrazingJoints(condenser, hairpins), 36);
    EXPECT_EQ(BendCount({36, 0}, 6), 30);
    EXPECT_EQ(CoilBrazingJoints(condenser, {36, 0}), 72);
    ArticleCoilData water = condenser;
    water.coilType = kWaterCoil;
    EXPECT_DOUBLE_EQ(CoilBrazingJoints(water, hairpins), 6 * 0.04 + 36);

    const struct {
        int kind;
        ArticleNumber article;
        double factor;
    } pieces[] = {
        {kCopperL, 2150220005, 9.152}, {kCopperT, 2150220005, 9.152}, {kCopperDistributor, 2150220005, 9.152},
        {kSteelL, 2150220003, 8.22},   {kSteelT, 2150220003, 8.22},   {kSteelDistributor, 2150220003, 8.22},
    };
    for (const auto& p : pieces) {
        const auto brazing = PieceBrazingFor(p.kind);
        ASSERT_TRUE(brazing) << p.kind;
        EXPECT_EQ(brazing->article, p.article) << p.kind;
        EXPECT_EQ(brazing->factor, p.factor) << p.kind;
    }
    EXPECT_FALSE(PieceBrazingFor(7));
}

TEST(MaterialCost, Sums)
{
    const Coil water = Build(kWater);
    const auto totals = SumMaterialCost(water.data, water.lists);
    ASSERT_TRUE(totals);
    EXPECT_GT(totals->total1, totals->total3);
    EXPECT_GT(totals->total3, totals->total2);
    EXPECT_GT(totals->total2, 0);

    const struct {
        const char* name;
        std::string code;
    } failing[] = {
        {"brass fins have no density", With(kWater, 11, "MS")},
        {"no fin strip of that thickness", With(kWater, 8, "14")},
        {"no tube of that wall", With(kWater, 2, "29")},
        {"aluminium tubes have no brazing alloy", With(With(kWater, 0, "5"), 2, "60.AL")},
        {"stainless tubes have no brazing alloy", With(With(kWater, 0, "G"), 2, "50.2A")},
    };
    for (const auto& f : failing) {
        const Coil coil = Build(f.code);
        EXPECT_FALSE(SumMaterialCost(coil.data, coil.lists)) << f.name;
    }

    // A piece whose attached article has no count.
    Coil broken = Build(kWater);
    broken.lists.pieces[0].articles[0].count = 0;
    EXPECT_FALSE(SumMaterialCost(broken.data, broken.lists));
    broken = Build(kWater);
    broken.lists.sheets[0].kind = 14;
    EXPECT_FALSE(SumMaterialCost(broken.data, broken.lists));
}

// ---- Labour ----------------------------------------------------------------------

TEST(LabourHours, SetupOfTheWaterCoil)
{
    const Coil water = Build(kWater);  // geometry 2, 20 x 4, 1000 mm, hairpins, 8 circuits
    const auto h = SumLabourHours(water.data, water.lists);
    ASSERT_TRUE(h);
    EXPECT_DOUBLE_EQ(h->slotSetup, 0.15);
    EXPECT_DOUBLE_EQ(h->machineSetup, 0.25 + 0.14 + 0.5);  // machine class 3
    EXPECT_EQ(h->straightSetup, 0);
    EXPECT_DOUBLE_EQ(h->fixedSetup, 0.24);
    EXPECT_DOUBLE_EQ(h->piecesSetup, 0.13 + 0.08);  // the two headers are equal
    EXPECT_DOUBLE_EQ(h->tubesSetup, 4 * 0.01);
    EXPECT_DOUBLE_EQ(h->sheetsSetup, 4 * 0.27);
    EXPECT_DOUBLE_EQ(h->Setup(), 0.15 + 0.89 + 0.24 + 0.21 + 0.04 + 1.08);

    EXPECT_DOUBLE_EQ(h->headerWork, 2 * 8 * 0.01116 + 0.06 + 0.06);
    EXPECT_DOUBLE_EQ(h->tubeHandling, (80 * 1000 / 1000.0 + 72 * 0.051) / 96);
    EXPECT_EQ(h->straightTubes, 0);
    EXPECT_DOUBLE_EQ(h->bendJoints, 2 * (40 - 8) * 0.00341);
    EXPECT_DOUBLE_EQ(h->circuitWork, 8 * 0.012);
    EXPECT_DOUBLE_EQ(h->handling, 1.0 / 60);
    const OutsideDimensions& o = water.lists.outside;
    EXPECT_DOUBLE_EQ(h->surface, 2 * (o.overallHeight * o.overallLength + o.overallLength * o.overallDepth +
                                      o.overallDepth * o.overallHeight) / 7610000);
    EXPECT_DOUBLE_EQ(h->sheets, 2 * (0.0137 + 0.00068 * 80) + 2 * (0.0548 + 0.00004 * 1000));
    EXPECT_DOUBLE_EQ(h->PerPiece(), h->headerWork + h->tubeHandling + h->bendJoints + h->circuitWork + h->test +
                                        h->handling + h->surface + h->sheets);
}

TEST(LabourHours, EqualPiecesAreSetUpOnce)
{
    const struct {
        const char* header;
        double setup;
    } cases[] = {
        {"28/28 L", 0.21},  // two equal headers
        {"28/28 T", 0.42},  // each header with its branch piece
        {"28/16 L", 0.42},  // two sizes
    };
    for (const auto& c : cases) {
        const Coil coil = Build(WithHeader(kCondenser, c.header));
        const auto h = SumLabourHours(coil.data, coil.lists);
        ASSERT_TRUE(h) << c.header;
        EXPECT_DOUBLE_EQ(h->piecesSetup, c.setup) << c.header;
    }
}

TEST(LabourHours, StraightTubes)
{
    // Geometry 1 coils of 900 mm given 80 straight tubes and no hairpins.
    const struct {
        const char* code;
        double hours;
    } cases[] = {
        {"5.28.CU.10.AL.20.04.0900.20.C.X.X.008.080.R 28/16 L", 80 * 0.00091},      // a small coil
        {"5.28.CU.10.AL.30.04.0900.20.C.X.X.008.080.R 28/16 L", 2 * 80 * 0.00091},  // more tubes a row
        {"5.28.CU.10.AL.20.07.0900.20.C.X.X.008.080.R 28/16 L", 2 * 80 * 0.00091},  // more rows
        {"8.35.CU.10.AL.02.01.0400.20.C.X.X.002.004.R 28/16 L", 2 * 4 * 0.00115},   // geometry 3: no small coils
    };
    for (const auto& c : cases) {
        Coil coil = Build(c.code);
        coil.lists.hairpins = {coil.data.utilizedTubes, 0};
        const auto h = SumLabourHours(coil.data, coil.lists);
        ASSERT_TRUE(h) << c.code;
        EXPECT_DOUBLE_EQ(h->straightTubes, c.hours) << c.code;
        EXPECT_DOUBLE_EQ(h->straightSetup, 1.2) << c.code;
        EXPECT_DOUBLE_EQ(h->slotSetup, 0.08) << c.code;
    }
}

TEST(LabourHours, CircuitsAndSheets)
{
    const Coil evaporator = Build(kEvaporator);  // 12 circuits
    auto h = SumLabourHours(evaporator.data, evaporator.lists);
    ASSERT_TRUE(h);
    EXPECT_DOUBLE_EQ(h->circuitWork, 12 * 0.012 * 1.5);
    EXPECT_DOUBLE_EQ(h->headerWork, 2 * 12 * 0.01116 + 0.02 + 0.04);

    Coil coil = Build(With(kWater, 38, "040"));
    coil.lists.sheets = {{8, 760004, 1, 100, 100}};
    h = SumLabourHours(coil.data, coil.lists);
    ASSERT_TRUE(h);
    EXPECT_DOUBLE_EQ(h->sheets, 0.0137 + 0.00068 * 40);
    EXPECT_DOUBLE_EQ(h->sheetsSetup, 0.27);
    coil.lists.sheets = {{9, 760004, 1, 100, 100}};
    coil.data.geometry = 3;
    h = SumLabourHours(coil.data, coil.lists);
    ASSERT_TRUE(h);
    EXPECT_DOUBLE_EQ(h->sheets, 0.0137 + 0.00095 * 40);

    // Kinds without times.
    coil = Build(kWater);
    coil.lists.sheets[0].kind = 5;
    EXPECT_FALSE(SumLabourHours(coil.data, coil.lists));
    coil = Build(kWater);
    coil.lists.pieces[0].kind = 7;
    EXPECT_FALSE(SumLabourHours(coil.data, coil.lists));
}

}  // namespace
}  // namespace coilab
