// Parts lists of the article price method: the coil's tubes as straight
// tubes or hairpins, its manufactured pieces (headers with their end caps,
// the evaporator inlet with its distributors), its cut tubes (stubs and
// capillaries) and the sheets of its frame.
#pragma once

#include "services/Price.h"
#include "services/article/ArticleCode.h"
#include "services/article/ArticleTables.h"

#include <array>
#include <optional>
#include <vector>

namespace coilab {

// Tube counts by bend slot: straight tubes, and hairpins with the 25 mm bend.
inline constexpr std::size_t kStraightSlot = 0;
inline constexpr std::size_t kHairpinSlot = 1;
using HairpinCounts = std::array<int, 2>;

struct AttachedArticle {
    ArticleRecord article;
    int count = 0;
};

inline constexpr std::size_t kMaxAttachedArticles = 3;

struct PieceRecord {
    int code = 0;  // semi-finished code of the piece's tube
    int kind = 0;  // connection kind
    int count = 0;
    double length = 0;  // mm
    bool brazed = false;
    bool distributor = false;
    std::vector<AttachedArticle> articles;  // at most kMaxAttachedArticles
};

// False, leaving the piece as it was, when it already holds three articles.
bool AttachArticle(const ArticleRecord& record, int count, PieceRecord& piece);

struct TubeRecord {
    int code = 0;
    bool stub = false;  // the first stub size
    int count = 0;
    double length = 0;  // mm
};

struct SheetRecord {
    int kind = 0;  // 0 extra sheet, 8 end plate, 9 intermediate plate, 12 top and bottom
    int code = 0;  // frame code
    int count = 0;
    double width = 0;   // mm
    double height = 0;  // mm
};

struct OutsideDimensions {
    double overallHeight = 0;
    double overallLength = 0;
    double overallDepth = 0;
};

struct PartsLists {
    HairpinCounts hairpins{};
    std::vector<PieceRecord> pieces;
    std::vector<TubeRecord> tubes;
    std::vector<SheetRecord> sheets;
    OutsideDimensions outside;
};

// Builds the lists of a parsed coil, first lowering an odd number of utilized
// tubes by one in `coil` (the number every later step uses). nullopt with
// the refusal (kPriceRefused) or the missing part (kPriceMissing) in
// `failure`.
std::optional<PartsLists> BuildPartsLists(bool extraSheet, ArticleCoilData& coil, PriceResult& failure);

// Distributors of an evaporator: as few as keep each at 45 outlets or fewer.
struct DistributorChoice {
    int count = 0;
    int outlets = 0;
    ArticleNumber article = 0;  // 0 when no distributor has that many outlets
};
DistributorChoice ChooseDistributor(int circuits);  // circuits >= 1

}  // namespace coilab
