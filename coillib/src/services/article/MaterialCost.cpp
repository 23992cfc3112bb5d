#include "services/article/MaterialCost.h"

#include <array>
#include <cmath>
#include <numbers>

namespace coilab {

namespace {

constexpr double kPi = std::numbers::pi;

double Square(double x)
{
    return x * x;
}

// ---- Articles of the coil block ------------------------------------------------------

struct MaterialArticle {
    int geometry;
    int material;
    int thickness;  // hundredths of a mm
    ArticleNumber article;
};

constexpr std::array<MaterialArticle, 72> kFinArticles{{
    {1, kFinAL, 10, 2050030014}, {1, kFinAL, 12, 2050030015}, {1, kFinAL, 15, 2050030016}, {1, kFinAL, 18, 2050030017},
    {1, kFinAI, 10, 2050030005}, {1, kFinAI, 15, 2050030006},
    {1, kFinAP, 10, 2050030031}, {1, kFinAP, 12, 2050030032}, {1, kFinAP, 15, 2050030033},
    {1, kFinCU, 10, 2050010002}, {1, kFinCU, 16, 2050010005},
    {1, kFinMS, 10, 2050030014}, {1, kFinMS, 12, 2050030015},
    {2, kFinAL, 10, 2050030014}, {2, kFinAL, 11, 2050030014}, {2, kFinAL, 12, 2050030015}, {2, kFinAL, 15, 2050030016},
    {2, kFinAL, 18, 2050030017}, {2, kFinAL, 20, 2050030017},
    {2, kFinAI, 10, 2050030005}, {2, kFinAI, 12, 2050030005}, {2, kFinAI, 15, 2050030006}, {2, kFinAI, 18, 2050030006},
    {2, kFinAP, 10, 2050030031}, {2, kFinAP, 12, 2050030032}, {2, kFinAP, 13, 2050030032}, {2, kFinAP, 15, 2050030033},
    {2, kFinAP, 18, 2050030033},
    {2, kFinCU, 10, 2050010002}, {2, kFinCU, 12, 2050010002}, {2, kFinCU, 15, 2050010005}, {2, kFinCU, 16, 2050010005},
    {2, kFinMS, 10, 2050030014}, {2, kFinMS, 12, 2050030015}, {2, kFinMS, 15, 2050030016}, {2, kFinMS, 18, 2050030017},
    {3, kFinAL, 10, 2050030018}, {3, kFinAL, 11, 2050030018}, {3, kFinAL, 12, 2050030018}, {3, kFinAL, 15, 2050030019},
    {3, kFinAL, 18, 2050030020},
    {3, kFinAI, 10, 2050030007}, {3, kFinAI, 11, 2050030007},
    {3, kFinAP, 10, 2050030035}, {3, kFinAP, 11, 2050030035}, {3, kFinAP, 12, 2050030035}, {3, kFinAP, 15, 2050030035},
    {3, kFinCU, 10, 2050010004},
    {3, kFinMS, 11, 2050030018},
    {20, kFinAL, 10, 2050030039}, {20, kFinAL, 12, 2050030021}, {20, kFinAL, 15, 2050030022},
    {20, kFinAL, 18, 2050030023}, {20, kFinAL, 20, 2050030024}, {20, kFinAL, 25, 2050030025},
    {20, kFinAL, 28, 2050030040},
    {20, kFinAI, 12, 2050030007},
    {20, kFinAP, 15, 2050030041}, {20, kFinAP, 20, 2050030036}, {20, kFinAP, 25, 2050030044},
    {20, kFinCU, 10, 2050010004},
    {21, kFinAL, 10, 2050030039}, {21, kFinAL, 12, 2050030021}, {21, kFinAL, 15, 2050030022},
    {21, kFinAL, 18, 2050030023}, {21, kFinAL, 20, 2050030024}, {21, kFinAL, 25, 2050030025},
    {21, kFinAL, 28, 2050030040},
    {21, kFinAI, 12, 2050030007},
    {21, kFinAP, 15, 2050030041}, {21, kFinAP, 20, 2050030036}, {21, kFinAP, 25, 2050030044},
}};

constexpr std::array<MaterialArticle, 29> kTubeArticles{{
    {1, kTubeAL, 60, 2010030002},
    {1, kTubeCR, 33, 2010010057}, {1, kTubeCR, 35, 2010010095},
    {1, kTubeCU, 28, 2010010049}, {1, kTubeCU, 30, 2010010097}, {1, kTubeCU, 41, 2010010050},
    {1, kTubeCU, 50, 2010010051},
    {2, kTubeCF, 58, 2010010078},
    {2, kTubeCR, 33, 2010010058}, {2, kTubeCR, 35, 2010010083}, {2, kTubeCR, 40, 2010010032},
    {2, kTubeCU, 28, 2010010052}, {2, kTubeCU, 30, 2010010052}, {2, kTubeCU, 35, 2010010053},
    {2, kTubeCU, 50, 2010010054},
    {3, kTubeCR, 40, 2010010059}, {3, kTubeCR, 42, 2010010059},
    {3, kTubeCU, 33, 2010010055}, {3, kTubeCU, 35, 2010010055}, {3, kTubeCU, 50, 2010010056},
    {3, kTubeCX, 42, 2010010059},
    {20, kTube2A, 50, 2010090062}, {20, kTube4A, 50, 2010090063},
    {20, kTubeCU, 35, 2010010068}, {20, kTubeCU, 50, 2010010069},
    {21, kTube2A, 50, 2010090062}, {21, kTube4A, 50, 2010090063},
    {21, kTubeCU, 35, 2010010068}, {21, kTubeCU, 50, 2010010069},
}};

template <std::size_t N>
std::optional<ArticleNumber> FindMaterialArticle(const std::array<MaterialArticle, N>& table, int geometry,
                                                 int material, int thickness)
{
    for (const MaterialArticle& row : table) {
        if (row.geometry == geometry && row.material == material && row.thickness == thickness)
            return row.article;
    }
    return std::nullopt;
}

// kg/dm3; none for brass fins.
std::optional<double> FinDensity(int finMaterial)
{
    if (finMaterial == kFinAL || finMaterial == kFinAI || finMaterial == kFinAP)
        return 2.81;
    if (finMaterial == kFinCU)
        return 8.93;
    return std::nullopt;
}

std::optional<double> TubeDensity(int tubeMaterial)
{
    switch (tubeMaterial) {
    case kTube2A: return 7.93;
    case kTube4A: return 7.98;
    case kTubeAL: return 2.81;
    case kTubeCF: case kTubeCR: case kTubeCU: case kTubeCX: return 8.93;
    default: return std::nullopt;
    }
}

// Centre distance of the bend of each slot (mm).
constexpr std::array<double, 2> kBendCentreDistance{0, 25};

// ---- Machine class and tube cuts ------------------------------------------------------

struct MachineRange {
    int geometry;
    int minTubes, maxTubes;
    int minRows, maxRows;
    int minLength, maxLength;
    int machineClass;
};

constexpr std::array<MachineRange, 11> kMachineRanges{{
    {1, 1, 13, 1, 12, 1, 1000, 1},
    {1, 14, 24, 1, 6, 1, 1000, 1},
    {1, 4, 98, 1, 12, 1, 7200, 4},
    {2, 4, 44, 1, 6, 1, 1400, 3},
    {2, 3, 40, 1, 8, 1, 1400, 3},
    {2, 4, 44, 1, 12, 100, 600, 3},
    {2, 3, 40, 1, 12, 150, 400, 3},
    {2, 4, 98, 1, 24, 1, 7400, 4},
    {3, 3, 98, 1, 20, 1, 9999, 4},
    {20, 3, 98, 1, 20, 1, 9999, 4},
    {21, 3, 98, 1, 20, 1, 9999, 4},
}};

// cut = c0 + c1 L + c2 L^2 (mm).
struct CutSet {
    double c0;
    double c1;
    double c2;
};
using CutSets = std::array<CutSet, 3>;  // straight tubes, hairpins, a third set no cut uses

// The rows (1, 28, CU, 1), (1, 28, CU, 4), (2, 28, CU, 2), (2, 33, CR, 3),
// (2, 30, CU, 3) and (21, 50, 4A, 4) are the workshop's measured figures.
// The other rows are invented: each takes the figures of the measured row of
// its machine class (inner-grooved tubes those of the grooved row in class
// 3; geometries 20 and 21 those of the large-tube row in class 4). Only rows
// of the geometries this method prices are kept.
constexpr CutSets kClass1{{{27, 1.042, 2e-6}, {34, 1.042, 2e-6}, {45, 1.042, 2e-6}}};
constexpr CutSets kClass2{{{40, 1.02, 0}, {36, 1.02, 0}, {40, 1.02, 0}}};
constexpr CutSets kClass3{{{29, 1.04, 4e-6}, {34, 1.04, 4e-6}, {44, 1.04, 4e-6}}};
constexpr CutSets kClass3Grooved{{{29, 1.036, 0}, {34, 1.036, 0}, {44, 1.036, 0}}};
constexpr CutSets kClass4{{{50, 1.02, 0}, {50, 1.02, 0}, {55, 1.02, 0}}};
constexpr CutSets kClass4Large{{{60, 1.02, 0}, {60, 1.02, 0}, {60, 1.02, 0}}};

struct TubeCutRow {
    int geometry;
    int wall;
    int material;
    int machineClass;
    CutSets sets;
};

constexpr std::array<TubeCutRow, 89> kTubeCutTable{{
    {1, 33, kTubeCR, 1, kClass1}, {1, 33, kTubeCR, 4, kClass4}, {1, 28, kTubeCU, 1, kClass1},
    {1, 28, kTubeCU, 4, kClass4}, {1, 32, kTubeCU, 4, kClass4}, {1, 33, kTubeCU, 4, kClass4},
    {1, 35, kTubeCU, 4, kClass4}, {1, 38, kTubeCU, 1, kClass1}, {1, 41, kTubeCU, 1, kClass1},
    {1, 41, kTubeCU, 4, kClass4}, {1, 50, kTubeCU, 4, kClass4}, {1, 99, kTubeCU, 4, kClass4},
    {2, 60, kTubeAL, 2, kClass2}, {2, 60, kTubeAL, 3, kClass3}, {2, 60, kTubeAL, 4, kClass4},
    {2, 33, kTubeCR, 2, kClass2}, {2, 33, kTubeCR, 3, kClass3Grooved}, {2, 33, kTubeCR, 4, kClass4},
    {2, 35, kTubeCR, 2, kClass2}, {2, 35, kTubeCR, 3, kClass3Grooved}, {2, 35, kTubeCR, 4, kClass4},
    {2, 40, kTubeCR, 2, kClass2}, {2, 40, kTubeCR, 3, kClass3Grooved}, {2, 40, kTubeCR, 4, kClass4},
    {2, 28, kTubeCU, 2, kClass2}, {2, 28, kTubeCU, 3, kClass3}, {2, 28, kTubeCU, 4, kClass4},
    {2, 30, kTubeCU, 3, kClass3}, {2, 32, kTubeCU, 2, kClass2}, {2, 32, kTubeCU, 3, kClass3},
    {2, 32, kTubeCU, 4, kClass4}, {2, 33, kTubeCU, 2, kClass2}, {2, 33, kTubeCU, 3, kClass3},
    {2, 33, kTubeCU, 4, kClass4}, {2, 35, kTubeCU, 2, kClass2}, {2, 35, kTubeCU, 3, kClass3},
    {2, 35, kTubeCU, 4, kClass4}, {2, 50, kTubeCU, 2, kClass2}, {2, 50, kTubeCU, 3, kClass3},
    {2, 50, kTubeCU, 4, kClass4}, {2, 99, kTubeCU, 2, kClass2}, {2, 99, kTubeCU, 3, kClass3},
    {2, 99, kTubeCU, 4, kClass4}, {3, 33, kTubeCR, 4, kClass4}, {3, 40, kTubeCR, 4, kClass4},
    {3, 25, kTubeCU, 2, kClass2}, {3, 25, kTubeCU, 3, kClass3}, {3, 25, kTubeCU, 4, kClass4},
    {3, 30, kTubeCU, 2, kClass2}, {3, 30, kTubeCU, 3, kClass3}, {3, 30, kTubeCU, 4, kClass4},
    {3, 33, kTubeCU, 2, kClass2}, {3, 33, kTubeCU, 3, kClass3}, {3, 33, kTubeCU, 4, kClass4},
    {3, 34, kTubeCU, 2, kClass2}, {3, 34, kTubeCU, 3, kClass3}, {3, 34, kTubeCU, 4, kClass4},
    {3, 38, kTubeCU, 2, kClass2}, {3, 38, kTubeCU, 3, kClass3}, {3, 38, kTubeCU, 4, kClass4},
    {3, 50, kTubeCU, 2, kClass2}, {3, 50, kTubeCU, 3, kClass3}, {3, 50, kTubeCU, 4, kClass4},
    {3, 35, kTubeCU, 3, kClass3}, {3, 35, kTubeCU, 4, kClass4}, {20, 50, kTube2A, 2, kClass2},
    {20, 50, kTube2A, 3, kClass3}, {20, 50, kTube2A, 4, kClass4Large}, {20, 50, kTube4A, 2, kClass2},
    {20, 50, kTube4A, 3, kClass3}, {20, 50, kTube4A, 4, kClass4Large}, {21, 50, kTube2A, 2, kClass2},
    {21, 50, kTube2A, 3, kClass3}, {21, 50, kTube2A, 4, kClass4Large}, {21, 50, kTube4A, 2, kClass2},
    {21, 50, kTube4A, 3, kClass3}, {21, 50, kTube4A, 4, kClass4Large}, {20, 35, kTubeCU, 2, kClass2},
    {20, 35, kTubeCU, 3, kClass3}, {20, 35, kTubeCU, 4, kClass4Large}, {20, 50, kTubeCU, 2, kClass2},
    {20, 50, kTubeCU, 3, kClass3}, {20, 50, kTubeCU, 4, kClass4Large}, {21, 35, kTubeCU, 2, kClass2},
    {21, 35, kTubeCU, 3, kClass3}, {21, 35, kTubeCU, 4, kClass4Large}, {21, 50, kTubeCU, 2, kClass2},
    {21, 50, kTubeCU, 3, kClass3}, {21, 50, kTubeCU, 4, kClass4Large},
}};

// The first two sets of a key without a row.
std::optional<CutSets> DefaultCutSets(int geometry, int machineClass)
{
    const bool wide = machineClass == 2 || machineClass == 4;
    switch (geometry) {
    case 1:
        return wide ? CutSets{{{50, 1.02, 0}, {50, 1.02, 0}}} : CutSets{{{27, 1.04, 2e-6}, {34, 1.042, 2e-6}}};
    case 2:
        if (machineClass == 2)
            return CutSets{{{40, 1.02, 0}, {36, 1.02, 0}}};
        return machineClass == 4 ? CutSets{{{50, 1.02, 0}, {50, 1.02, 0}}}
                                 : CutSets{{{29, 1.04, 2e-6}, {34, 1.04, 2e-6}}};
    case 3:
        if (wide)
            return CutSets{{{50, 1.02, 0}, {50, 1.02, 0}}};
        return machineClass == 1 ? CutSets{{{29, 1.04, 4e-6}, {34, 1.04, 4e-6}}}
                                 : CutSets{{{29, 1.04, 5e-6}, {34, 1.04, 5e-6}}};
    case 20: case 21:
        return CutSets{{{50, 1.02, 0}, {50, 1.02, 0}}};
    default:
        return std::nullopt;
    }
}

// ---- Brazing ----------------------------------------------------------------------------

struct BrazingAlloy {
    ArticleNumber article;
    double coilFactor;   // e of the coil block's joints
    double pieceFactor;  // e of a brazed piece
};

// By brazing index: 0 copper, 1 steel pieces, 2 and 3 stainless, 4 aluminium.
constexpr std::array<BrazingAlloy, 5> kBrazingAlloys{{
    {2150220005, 9.152, 9.152},
    {2150220003, 0, 8.22},
    {2152150012, 7.5, 0},
    {2152150017, 7.5, 0},
    {2150260004, 2.8, 0},
}};

std::size_t BrazingIndexByTube(int tubeMaterial)
{
    switch (tubeMaterial) {
    case kTube2A: return 2;
    case kTube4A: return 3;
    case kTubeAL: return 4;
    default: return 0;
    }
}

// pi^2 D r^2 x joints x e / 10^6: the mass of a ring of wire round each joint.
double BrazingQuantity(const PriceGeometry& g, double joints, double factor)
{
    return kPi * kPi * g.tubeDiameter * Square(g.brazeWireRadius) * joints * factor / 1e6;
}

// ---- Sums ---------------------------------------------------------------------------------

// Mass of `length` mm of a tube item (kg); 0 when the item has no dimensions.
double TubeMass(const SemiFinishedRecord& item, double length)
{
    const double bore = item.diameter - 2 * item.thickness;
    return item.density * length * kPi / 4 * (Square(item.diameter) - Square(bore)) / 1e6;
}

// Adds count x mass of a tube item to its article.
bool AddTubeItem(int code, int count, double length, MaterialTotals& totals)
{
    const auto item = FindSemiFinished(code);
    const auto article = FindSemiFinishedArticle(code);
    if (!item || !article)
        return false;
    const double mass = TubeMass(*item, length);
    if (!(mass > 0))
        return false;
    AddArticleQuantity(*article, count * mass, totals);
    return true;
}

bool Add(std::optional<ArticleNumber> number, double quantity, MaterialTotals& totals)
{
    const auto article = number ? FindArticle(*number) : std::nullopt;
    if (!article)
        return false;
    AddArticleQuantity(*article, quantity, totals);
    return true;
}

std::optional<double> SlotTubeMass(const ArticleCoilData& coil, const PriceGeometry& g, std::size_t slot,
                                   double density)
{
    const auto cut = TubeCutLength(coil.geometry, coil.length, coil.tubesPerRow, coil.rows, coil.tubeWall,
                                   coil.tubeMaterial, slot);
    if (!cut || slot >= kBendCentreDistance.size())
        return std::nullopt;
    const double D = g.tubeDiameter;
    const double c = kBendCentreDistance[slot];
    const double developed = slot == kStraightSlot ? *cut * kPi / 4 : (2 * *cut - c - D + kPi * c / 2) * kPi / 4;
    return density / 1e6 * developed * (Square(D) - Square(D - 2 * coil.tubeWall / 100.0));
}

bool SumCoilMaterial(const ArticleCoilData& coil, const HairpinCounts& hairpins, MaterialTotals& totals)
{
    const auto g = GetPriceGeometry(coil.geometry);
    const auto types = GetCoilTypeFactors(coil.coilType);
    const auto finDensity = FinDensity(coil.finMaterial);
    const auto tubeDensity = TubeDensity(coil.tubeMaterial);
    if (!g || !types || !finDensity || !tubeDensity)
        return false;

    // Fins.
    const double finMass = coil.tubesPerRow * g->tubeSpacing * coil.rows * g->rowPitch * coil.finThickness / 100.0 *
                           *finDensity / 1e6;
    const double fins = std::ceil(coil.length * 10.0 / coil.finSpacing);
    if (!(finMass > 0) || !Add(FinArticleFor(coil.geometry, coil.finMaterial, coil.finThickness), fins * finMass,
                               totals))
        return false;

    // Coil tubes.
    double tubeMass = 0;
    for (std::size_t slot = 0; slot < hairpins.size(); ++slot) {
        if (hairpins[slot] <= 0)
            continue;
        const auto mass = SlotTubeMass(coil, *g, slot, *tubeDensity);
        if (!mass || !(*mass > 0))
            return false;
        tubeMass += hairpins[slot] * *mass;
    }
    if (!Add(TubeArticleFor(coil.geometry, coil.tubeMaterial, coil.tubeWall), tubeMass, totals))
        return false;

    // Return bends.
    if (!Add(g->bendArticle, BendCount(hairpins, coil.circuits), totals))
        return false;

    // Brazing alloy of the tube joints.
    const std::size_t index = BrazingIndexByTube(coil.tubeMaterial);
    if (index >= kBrazingAlloys.size())
        return false;
    const BrazingAlloy& alloy = kBrazingAlloys[index];
    const double brazing = BrazingQuantity(*g, CoilBrazingJoints(coil, hairpins), alloy.coilFactor);
    return brazing > 0 && Add(alloy.article, brazing, totals);
}

bool AddPieceMaterial(const ArticleCoilData& coil, const PieceRecord& piece, MaterialTotals& totals)
{
    if (!AddTubeItem(piece.code, piece.count, piece.length, totals))
        return false;
    if (piece.brazed) {
        const auto g = GetPriceGeometry(coil.geometry);
        const auto brazing = PieceBrazingFor(piece.kind);
        if (!g || !brazing || !Add(brazing->article, BrazingQuantity(*g, coil.circuits, brazing->factor), totals))
            return false;
    }
    for (const AttachedArticle& attached : piece.articles) {
        if (attached.count <= 0)
            return false;
        AddArticleQuantity(attached.article, attached.count, totals);
    }
    return true;
}

bool AddSheetMaterial(const SheetRecord& sheet, MaterialTotals& totals)
{
    constexpr int kLastSheetKind = 13;
    const auto item = FindSemiFinished(sheet.code);
    const auto article = FindSheetArticle(sheet.code);
    if (sheet.kind < 0 || sheet.kind > kLastSheetKind || !item || !article)
        return false;
    const double mass = item->density * sheet.width * sheet.height * article->thickness / 1e6;
    if (!(mass > 0))
        return false;
    AddArticleQuantity(article->article, sheet.count * mass, totals);
    return true;
}

}  // namespace

std::optional<ArticleNumber> FinArticleFor(int geometry, int finMaterial, int finThickness)
{
    return FindMaterialArticle(kFinArticles, geometry, finMaterial, finThickness);
}

std::optional<ArticleNumber> TubeArticleFor(int geometry, int tubeMaterial, int tubeWall)
{
    return FindMaterialArticle(kTubeArticles, geometry, tubeMaterial, tubeWall);
}

int MachineClass(int geometry, int tubesPerRow, int rows, int length)
{
    for (const MachineRange& r : kMachineRanges) {
        if (r.geometry == geometry && tubesPerRow >= r.minTubes && tubesPerRow <= r.maxTubes && rows >= r.minRows &&
            rows <= r.maxRows && length >= r.minLength && length <= r.maxLength)
            return r.machineClass;
    }
    return 4;
}

std::optional<double> TubeCutLength(int geometry, int length, int tubesPerRow, int rows, int tubeWall,
                                    int tubeMaterial, std::size_t slot)
{
    const int machineClass = MachineClass(geometry, tubesPerRow, rows, length);
    std::optional<CutSets> sets;
    for (const TubeCutRow& row : kTubeCutTable) {
        if (row.geometry == geometry && row.wall == tubeWall && row.material == tubeMaterial &&
            row.machineClass == machineClass) {
            sets = row.sets;
            break;
        }
    }
    if (!sets)
        sets = DefaultCutSets(geometry, machineClass);
    if (!sets || slot > kHairpinSlot)
        return std::nullopt;
    const CutSet& set = (*sets)[slot];
    const double L = length;
    return set.c0 + set.c1 * L + set.c2 * L * L;
}

int BendCount(const HairpinCounts& hairpins, int circuits)
{
    return hairpins[kStraightSlot] + hairpins[kHairpinSlot] - circuits;
}

double CoilBrazingJoints(const ArticleCoilData& coil, const HairpinCounts& hairpins)
{
    const auto types = GetCoilTypeFactors(coil.coilType);
    const double j = types ? types->jointFactor : 0;
    return coil.circuits * j + 2.0 * (coil.utilizedTubes - hairpins[kHairpinSlot]);
}

std::optional<PieceBrazing> PieceBrazingFor(int kind)
{
    std::size_t index = 0;
    switch (kind) {
    case kCopperDistributor: case kCopperL: case kCopperT: index = 0; break;
    case kSteelDistributor: case kSteelL: case kSteelT: index = 1; break;
    default: return std::nullopt;
    }
    if (index >= kBrazingAlloys.size())
        return std::nullopt;
    return PieceBrazing{kBrazingAlloys[index].article, kBrazingAlloys[index].pieceFactor};
}

std::optional<MaterialTotals> SumMaterialCost(const ArticleCoilData& coil, const PartsLists& lists)
{
    MaterialTotals totals;
    if (!SumCoilMaterial(coil, lists.hairpins, totals))
        return std::nullopt;
    for (const PieceRecord& piece : lists.pieces) {
        if (!AddPieceMaterial(coil, piece, totals))
            return std::nullopt;
    }
    for (const TubeRecord& tube : lists.tubes) {
        if (!AddTubeItem(tube.code, tube.count, tube.length, totals))
            return std::nullopt;
    }
    for (const SheetRecord& sheet : lists.sheets) {
        if (!AddSheetMaterial(sheet, totals))
            return std::nullopt;
    }
    return totals;
}

}  // namespace coilab
