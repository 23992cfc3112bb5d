#include "services/article/PartsLists.h"

#include "Coilab.h"
#include "core/Tables.h"
#include "services/Dimensions.h"

#include <array>

namespace coilab {

namespace {

constexpr int kLongestHairpin = 2100;  // mm; longer coils of geometries 1 and 2 take straight tubes

// Stub tube codes of a geometry: the first and the second size.
struct StubCodes {
    int geometry;
    int first;
    int second;
};

constexpr std::array<StubCodes, 5> kStubCodes{{
    {1, 820004, 820063}, {2, 820005, 820064}, {3, 820007, 820051}, {20, 820010, 820065}, {21, 820010, 820061},
}};

const StubCodes* FindStubCodes(int geometry)
{
    return FindRow(kStubCodes, &StubCodes::geometry, geometry);
}

// Length of an end cap (mm); 0 for any other article.
double CapLength(ArticleNumber cap)
{
    if (cap >= 2250120024 && cap <= 2250120026)
        return 80;
    if (cap >= 2250120027 && cap <= 2250120032)
        return 85;
    return 0;
}

constexpr double kStubLength = 70;     // mm
constexpr double kHeaderMargin = 150;  // mm

struct Header {
    int code;
    int kind;
    int t;
    ArticleNumber cap;
    double diameter;
};

// A header with its end cap, the second piece of a T connection, and the
// stubs joining it to the circuits.
bool AddHeaderPieces(const ArticleCoilData& coil, double finnedHeight, const Header& header, PartsLists& lists)
{
    const StubCodes* stubs = FindStubCodes(coil.geometry);
    if (stubs == nullptr)
        return false;
    const bool capped = coil.coilType == kWaterCoil && coil.headerMaterial == 1 && header.cap != 0;
    const double margin = capped ? kHeaderMargin - CapLength(header.cap) : kHeaderMargin;

    PieceRecord piece;
    piece.code = header.code;
    piece.kind = header.kind;
    piece.count = 1;
    piece.length = header.t ? finnedHeight : margin + header.diameter + finnedHeight;
    piece.brazed = true;
    if (capped) {
        const auto cap = FindArticle(header.cap);
        if (!cap || !AttachArticle(*cap, 1, piece))
            return false;
    }
    lists.pieces.push_back(piece);

    if (header.t) {
        PieceRecord branch;
        branch.code = header.code;
        branch.kind = header.kind;
        branch.count = 1;
        branch.length = header.diameter / 2 + margin;
        lists.pieces.push_back(branch);
    }

    const int firstStubs = (coil.circuits + 1) / 2;
    const int secondStubs = coil.circuits - firstStubs;
    if (firstStubs > 0)
        lists.tubes.push_back({stubs->first, true, firstStubs, kStubLength});
    if (secondStubs > 0)
        lists.tubes.push_back({stubs->second, false, secondStubs, kStubLength});
    return true;
}

// The evaporator inlet: a tube with its distributors, and a capillary per
// circuit.
bool AddDistributorPiece(const ArticleCoilData& coil, double finnedHeight, int code, int kind, PartsLists& lists)
{
    constexpr double kInletLength = 300;       // mm
    constexpr int kCapillaryCode = 820001;
    constexpr double kCapillaryPerHeight = 1.3;

    PieceRecord piece;
    piece.code = code;
    piece.kind = kind;
    piece.count = 1;
    piece.length = kInletLength;
    piece.brazed = true;
    piece.distributor = true;
    const DistributorChoice choice = ChooseDistributor(coil.circuits);
    const auto distributor = choice.article != 0 ? FindArticle(choice.article) : std::nullopt;
    if (!distributor || !AttachArticle(*distributor, choice.count, piece))
        return false;
    lists.pieces.push_back(piece);
    if (coil.circuits > 0)
        lists.tubes.push_back({kCapillaryCode, false, coil.circuits, kCapillaryPerHeight * finnedHeight});
    return true;
}

// Distributor articles by outlets from 33 to 45 (3 to 32 run on from
// 2250120049).
constexpr std::array<ArticleNumber, 13> kLargeDistributors{
    2250120081, 2250120082, 2250120079, 2250120080, 2250120204, 2250120252, 2250120207,
    2250120083, 2250120206, 2250120084, 2250120205, 2250120085, 2250120088,
};

ArticleNumber DistributorArticle(int outlets)
{
    if (outlets <= 2)
        return 2250120048;
    if (outlets <= 32)
        return 2250120049 + (outlets - 3);
    const std::size_t index = static_cast<std::size_t>(outlets - 33);
    return index < kLargeDistributors.size() ? kLargeDistributors[index] : 0;
}

PriceResult Missing(std::string_view message)
{
    return PriceFailure(kPriceMissing, std::string(message));
}

}  // namespace

bool AttachArticle(const ArticleRecord& record, int count, PieceRecord& piece)
{
    if (piece.articles.size() >= kMaxAttachedArticles)
        return false;
    piece.articles.push_back({record, count});
    return true;
}

DistributorChoice ChooseDistributor(int circuits)
{
    constexpr double kMaxOutlets = 45;
    DistributorChoice choice;
    choice.count = 1;
    while (circuits / static_cast<double>(choice.count) > kMaxOutlets)
        ++choice.count;
    choice.outlets = (circuits + choice.count - 1) / choice.count;
    choice.article = DistributorArticle(choice.outlets);
    return choice;
}

std::optional<PartsLists> BuildPartsLists(bool extraSheet, ArticleCoilData& coil, PriceResult& failure)
{
    coil.utilizedTubes -= coil.utilizedTubes % 2;
    PartsLists lists;

    // Straight tubes or hairpins.
    switch (coil.geometry) {
    case 1: case 2:
        if (coil.length > kLongestHairpin)
            lists.hairpins[kStraightSlot] = coil.utilizedTubes;
        else
            lists.hairpins[kHairpinSlot] = coil.utilizedTubes / 2;
        break;
    case 3: case 20: case 21:
        lists.hairpins[kStraightSlot] = coil.utilizedTubes;
        break;
    case 4: case 11: case 12:
        break;  // no header pieces below
    default:
        failure = PriceFailure(kPriceRefused, "Geometry hairpins undefined");
        return std::nullopt;
    }

    // Outside dimensions.
    DimensionInput in;
    in.mode = coil.coilType;
    in.geometry = coil.geometry;
    in.tubesType = coil.tubeMaterial;
    in.headerValue1 = coil.header1Size;
    in.headerValue2 = coil.header2Size;
    in.fluidInletTemperature = 90;
    in.length = coil.length;
    in.tubesForRow = coil.tubesPerRow;
    in.nRows = coil.rows;
    in.nCircuits = coil.circuits;
    in.standardHeader = 1;
    ExternalDimensions d;
    if (ComputeExternalDimensions(in, DimensionVariant::Standard, d) != COILAB_OK) {
        failure = PriceFailure(kPriceRefused, "Cannot retrieve external dimensions");
        return std::nullopt;
    }
    lists.outside = {d.overallHeight, d.overallLength, d.overallDepth};

    // Headers: connection 1 on header 2, connection 2 on header 1 (the
    // evaporator's inlet distributor).
    const Header second{coil.header2Code, coil.connection1Kind, coil.connection1T, coil.cap2Article,
                        coil.header2Diameter};
    if (!AddHeaderPieces(coil, d.finnedHeight, second, lists)) {
        failure = Missing("Cannot retrieve header");
        return std::nullopt;
    }
    if (coil.coilType == kEvaporatorCoil) {
        if (!AddDistributorPiece(coil, d.finnedHeight, coil.header1Code, coil.connection2Kind, lists)) {
            failure = Missing("Cannot retrieve distributor");
            return std::nullopt;
        }
    } else {
        const Header first{coil.header1Code, coil.connection2Kind, coil.connection2T, coil.cap1Article,
                           coil.header1Diameter};
        if (!AddHeaderPieces(coil, d.finnedHeight, first, lists)) {
            failure = Missing("Cannot retrieve header");
            return std::nullopt;
        }
    }

    // Frame sheets.
    const double depth = d.depthMargin2 + d.rowSpan + d.depthMargin1;
    const double width = 2 * d.endAllowance + depth;
    const double height = 2 * d.heightMargin1 + d.finnedHeight;
    const auto sheet = [&](int kind, double w, double h) { lists.sheets.push_back({kind, coil.frameCode, 1, w, h}); };
    constexpr int kCopperFrame = 760016;
    const int support = coil.frameCode == kCopperFrame ? 1500 : 1800;
    sheet(8, width, height);
    sheet(8, width, height);
    if (extraSheet)
        sheet(0, d.headerSideLength + 15, height);
    for (int i = 0; i < coil.length / support; ++i)
        sheet(9, width, height);
    for (int i = 0; i < 2; ++i)
        sheet(12, 2 * d.heightMargin1 + depth, coil.length + 2 * d.heightMargin1);
    return lists;
}

}  // namespace coilab
