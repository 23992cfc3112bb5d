// Tables of the article price method: bought articles with their scrap
// allowance and three prices, the semi-finished items (tubes, sheets, fin
// strips) with their physical data and article numbers, and the constants of
// each priced geometry.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace coilab {

using ArticleNumber = std::int64_t;  // ten digits

// ---- Articles --------------------------------------------------------------------

struct ArticleRecord {
    ArticleNumber article = 0;
    double scrapPercent = 0;  // added to every quantity of the article
    double price1 = 0;        // per kg, or per piece for bends, caps and distributors; 0: not usable
    double price2 = 0;        // first production site; 0 or less: price1
    double price3 = 0;        // second production site; 0 or less: price1
};

// 296 rows in a fixed order; the last nine are empty.
std::span<const ArticleRecord> ArticleTable();

// The first row with this number, when its first price is not 0.
std::optional<ArticleRecord> FindArticle(ArticleNumber article);

// Material cost of one coil in the three prices.
struct MaterialTotals {
    double total1 = 0;
    double total2 = 0;
    double total3 = 0;
};

// Adds `quantity` of the article with its scrap allowance to the three totals.
void AddArticleQuantity(const ArticleRecord& record, double quantity, MaterialTotals& totals);

// ---- Semi-finished items ------------------------------------------------------------

struct SemiFinishedRecord {
    int code = 0;
    double density = 0;    // kg/dm3
    double diameter = 0;   // outer, mm; 0 for sheets and fin strips
    double thickness = 0;  // mm
};

// 153 rows; the first row with the code counts.
std::span<const SemiFinishedRecord> SemiFinishedTable();
std::optional<SemiFinishedRecord> FindSemiFinished(int code);

// The article of a tube code (header, stub and capillary tubes); nullopt when
// the code has no article or the article is not usable.
std::optional<ArticleRecord> FindSemiFinishedArticle(int tubeCode);

struct SheetArticle {
    ArticleRecord article;
    double thickness = 0;  // mm, from the semi-finished item
};
std::optional<SheetArticle> FindSheetArticle(int sheetCode);

// ---- Geometries ----------------------------------------------------------------------

// Constants of a geometry the article method prices (1, 2, 3, 20, 21).
struct PriceGeometry {
    int geometry = 0;
    double tubeDiameter = 0;         // mm
    double tubeSpacing = 0;          // mm
    double rowPitch = 0;             // mm
    ArticleNumber bendArticle = 0;   // return bend
    double headerTimePerCircuit = 0; // h
    double bendLength = 0;           // m
    double tubeMetresPerHour = 0;
    double straightTubeTime = 0;     // h per tube
    int smallCoilTubes = 0;          // limits of the small-coil straight tube time (0: none)
    int smallCoilRows = 0;
    int smallCoilLength = 0;         // mm
    double bendJointTime = 0;        // h
    double circuitTime = 0;          // h
    double tubeExtraLength = 0;      // mm
    double bareTubeDiameter = 0;     // mm
    double brazeWireRadius = 0;      // mm
    double finHolesPerHour = 0;
};

std::optional<PriceGeometry> GetPriceGeometry(int geometry);

// ---- Coil types ------------------------------------------------------------------------

// Constants of a coil type (1 water, 3 condenser, 4 evaporator).
struct CoilTypeFactors {
    int coilType = 0;
    double jointFactor = 0;         // j: brazed joints per circuit
    double headerHoursE = 0;        // e
    double headerHoursB = 0;        // b
    double singleCircuitHeader = 0; // s1
    double circuitFactor = 0;       // d
    double testVolumeFactor = 0;    // f
};

std::optional<CoilTypeFactors> GetCoilTypeFactors(int coilType);

// The return bend of a geometry.
std::optional<ArticleRecord> FindBendArticle(int geometry);

}  // namespace coilab
