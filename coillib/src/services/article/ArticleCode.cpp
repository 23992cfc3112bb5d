#include "services/article/ArticleCode.h"

#include "geometry/CoilCode.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace coilab {

namespace {

bool RefuseHeader(std::string& message)
{
    message = "Cannot calculate price for header";
    return false;
}

struct NamedNumber {
    std::string_view text;
    int number;
};

template <std::size_t N>
int NumberOf(const std::array<NamedNumber, N>& table, std::string_view text)
{
    const auto it = std::find_if(table.begin(), table.end(), [&](const NamedNumber& e) { return e.text == text; });
    return it == table.end() ? 0 : it->number;
}

constexpr std::array<NamedNumber, 7> kTubeMaterials{{
    {"2A", kTube2A}, {"4A", kTube4A}, {"AL", kTubeAL}, {"CF", kTubeCF}, {"CR", kTubeCR}, {"CU", kTubeCU},
    {"CX", kTubeCX},
}};

constexpr std::array<NamedNumber, 17> kFinMaterials{{
    {"AL", kFinAL}, {"XL", kFinAL}, {"YL", kFinAL}, {"ZL", kFinAL}, {"AI", kFinAI}, {"XI", kFinAI},
    {"YI", kFinAI}, {"ZI", kFinAI}, {"AP", kFinAP}, {"XP", kFinAP}, {"YP", kFinAP}, {"ZP", kFinAP},
    {"CU", kFinCU}, {"XU", kFinCU}, {"YU", kFinCU}, {"ZU", kFinCU}, {"MS", kFinMS},
}};

constexpr std::array<NamedNumber, 3> kCoilTypes{{
    {"W", kWaterCoil}, {"C", kCondenserCoil}, {"E", kEvaporatorCoil},
}};

constexpr std::array<NamedNumber, 5> kFrameCodes{{
    {"LZ150", 760004}, {"AISI304.150", 760012}, {"ALMG150", 760008}, {"AISI316.150", 760015}, {"CU150", 760016},
}};

// Water headers in inches: both headers take the size of the code.
struct WaterHeaderSize {
    std::string_view text;
    int index;
    int copperCode;
    double copperDiameter;
    int steelCode;
    double steelDiameter;
    ArticleNumber copperCap;
};

constexpr std::array<WaterHeaderSize, 9> kWaterHeaderSizes{{
    {"1/2", 2, 820013, 22, 700001, 21.3, 2250120024},
    {"3/4", 3, 820016, 28, 700002, 26.9, 2250120025},
    {"1", 4, 820017, 35, 700003, 33.7, 2250120026},
    {"1 1/4", 5, 820018, 42, 700004, 42.4, 2250120027},
    {"1 1/2", 6, 820019, 48, 700005, 48.3, 2250120028},
    {"2", 7, 820021, 60, 700006, 60.3, 2250120029},
    {"2 1/2", 8, 820023, 76.1, 700007, 76.1, 2250120030},
    {"3", 9, 820024, 88.9, 700008, 88.9, 2250120031},
    {"4", 10, 820050, 108, 700009, 114.3, 2250120032},
}};

// Copper refrigerant headers in mm.
struct CopperHeaderSize {
    std::string_view text;
    int index;
    double diameter;
    int code;
};

constexpr std::array<CopperHeaderSize, 9> kCopperHeaderSizes{{
    {"12", 1, 12, 820006}, {"16", 2, 16, 820010}, {"22", 3, 22, 820013}, {"28", 4, 28, 820016},
    {"35", 5, 35, 820017}, {"42", 6, 42, 820018}, {"54", 7, 54, 820020}, {"76.1", 8, 76.1, 820023},
    {"88.9", 9, 88.9, 820024},
}};

const CopperHeaderSize* CopperHeaderSizeIndex(std::string_view text)
{
    const auto it = std::find_if(kCopperHeaderSizes.begin(), kCopperHeaderSizes.end(),
                                 [&](const CopperHeaderSize& s) { return s.text == text; });
    return it == kCopperHeaderSizes.end() ? nullptr : &*it;
}

constexpr std::size_t kHeaderPos = kCodeHeaderPos;

// Water coil: the size before the inch mark, both headers alike.
bool ReadWaterHeaders(std::string_view code, ArticleCoilData& c, std::string& message)
{
    const std::size_t mark = code.find('"', kHeaderPos + 1);
    if (mark == std::string_view::npos)
        return RefuseHeader(message);
    const std::string_view size = code.substr(kHeaderPos, mark - kHeaderPos);
    if (size == "3/8" || size == "5/16") {
        message = "Cannot calculate price for " + std::string(size) + "\" header";
        return false;
    }
    const auto it = std::find_if(kWaterHeaderSizes.begin(), kWaterHeaderSizes.end(),
                                 [&](const WaterHeaderSize& s) { return s.text == size; });
    if (it == kWaterHeaderSizes.end())
        return RefuseHeader(message);
    const bool copper = c.headerMaterial == 1;
    c.header1Size = c.header2Size = it->index;
    c.header1Code = c.header2Code = copper ? it->copperCode : it->steelCode;
    c.header1Diameter = c.header2Diameter = copper ? it->copperDiameter : it->steelDiameter;
    c.cap1Article = c.cap2Article = copper ? it->copperCap : 0;
    return true;
}

// Condenser or evaporator: two copper sizes in mm, "22/16".
bool ReadRefrigerantHeaders(std::string_view code, ArticleCoilData& c, std::string& message)
{
    const std::size_t slash = code.find('/', kHeaderPos + 1);
    if (slash == std::string_view::npos)
        return RefuseHeader(message);
    const std::size_t blank = code.find(' ', slash + 2);
    if (blank == std::string_view::npos)
        return RefuseHeader(message);
    const CopperHeaderSize* first = CopperHeaderSizeIndex(code.substr(kHeaderPos, slash - kHeaderPos));
    const CopperHeaderSize* second = CopperHeaderSizeIndex(code.substr(slash + 1, blank - slash - 1));
    if (first == nullptr || second == nullptr)
        return RefuseHeader(message);
    c.header1Size = first->index;
    c.header1Code = first->code;
    c.header1Diameter = first->diameter;
    c.header2Size = second->index;
    c.header2Code = second->code;
    c.header2Diameter = second->diameter;
    return true;
}

// The connection word after the last blank: "L", "T" or "1/3".
bool ReadConnections(std::string_view code, ArticleCoilData& c, std::string& message)
{
    const std::size_t blank = code.size() >= 2 ? code.rfind(' ', code.size() - 2) : std::string_view::npos;
    const std::string_view word = blank == std::string_view::npos ? std::string_view() : code.substr(blank + 1);
    int t = 0;
    if (word == "T" || word == "1/3") {
        t = 1;
    } else if (word != "L") {
        return RefuseHeader(message);
    }
    const bool steel = c.headerMaterial == 2;
    c.connection1T = c.connection2T = t;
    c.connection1Kind = t ? (steel ? kSteelT : kCopperT) : (steel ? kSteelL : kCopperL);
    // The evaporator's second connection is its inlet distributor.
    c.connection2Kind = c.coilType != kEvaporatorCoil ? c.connection1Kind
                        : steel                       ? kSteelDistributor
                                                      : kCopperDistributor;
    return true;
}

struct Rule {
    bool holds;
    std::string_view message;
};

// True when every rule holds; else the message of the first that does not.
bool AllHold(std::span<const Rule> rules, std::string& message)
{
    for (const Rule& rule : rules) {
        if (!rule.holds) {
            message = rule.message;
            return false;
        }
    }
    return true;
}

constexpr std::size_t kTubeMaterialPos = 5;
constexpr std::size_t kFinMaterialPos = 11;

}  // namespace

std::optional<ArticleCoilData> ParseArticleCode(const PriceRequest& request, std::string& message)
{
    constexpr std::size_t kMinimumCodeLength = 45;
    constexpr int kMaxRows = 12;
    const std::string_view code = request.code;
    const bool frameGiven = request.frameType && !request.frameType->empty();
    const std::array<Rule, 3> first{{
        {request.qty >= 1, "Quantity must be greater than zero"},
        {frameGiven, "Frame type not specified"},
        {code.size() >= kMinimumCodeLength, "Invalid code"},
    }};
    if (!AllHold(first, message))
        return std::nullopt;

    ArticleCoilData c;
    c.geometry = GetGeometryFromCode(code);
    c.tubeWall = GetTubeThicknessHundredthsFromCode(code);
    c.tubeMaterial = NumberOf(kTubeMaterials, code.substr(kTubeMaterialPos, 2));
    c.finThickness = GetFinThicknessHundredthsFromCode(code);
    c.finMaterial = NumberOf(kFinMaterials, code.substr(kFinMaterialPos, 2));
    c.tubesPerRow = GetTubesForRowFromCode(code);
    c.rows = GetRowsFromCode(code);
    c.length = GetLengthFromCode(code);
    c.finSpacing = GetFinSpacingTenthsFromCode(code);
    c.coilType = c.exchangerType = NumberOf(kCoilTypes, code.substr(kCodeKindPos, 1));
    c.circuits = GetCircuitsFromCode(code);
    c.utilizedTubes = GetUtilizedTubesFromCode(code);
    c.headerMaterial = request.headerMaterial;
    c.frameCode = NumberOf(kFrameCodes, *request.frameType);

    // Tubes per row, rows, length, fin spacing and circuits must be at least
    // 1: the fin count divides by the fin spacing, and a coil without tubes
    // or circuits has no price.
    const std::array<Rule, 16> rules{{
        {c.geometry != 0, "Invalid geometry"},
        {c.tubeWall >= 0, "Invalid tube thickness"},
        {c.tubeMaterial != 0, "Invalid tube material"},
        {c.finThickness >= 0, "Invalid fin thickness"},
        {c.finMaterial != 0, "Invalid fin material"},
        {c.tubesPerRow >= 1, "Invalid number of tubes for row"},
        {c.rows >= 1, "Invalid number of rows"},
        {c.length >= 1, "Invalid coil length"},
        {c.finSpacing >= 1, "Invalid fin spacing"},
        {c.coilType != 0, "Invalid coil type"},
        {c.circuits >= 1, "Invalid number of circuits"},
        {c.circuits != 1, "Cannot calculate price for 1 circuit"},
        {c.utilizedTubes >= 0, "Invalid number of utilized tubes"},
        {c.circuits <= c.utilizedTubes / 2.0, "The number of circuits cannot be greater than half of utilized tubes"},
        {c.rows <= kMaxRows, "Nr. of rows is greater than 12. Please contact technical office"},
        // Header sizes and connection kinds are read by material.
        {c.headerMaterial == 1 || c.headerMaterial == 2, "Invalid header material specified"},
    }};
    if (!AllHold(rules, message))
        return std::nullopt;

    const bool headers = c.coilType == kWaterCoil ? ReadWaterHeaders(code, c, message)
                                                  : ReadRefrigerantHeaders(code, c, message);
    if (!headers || !ReadConnections(code, c, message))
        return std::nullopt;
    if (c.frameCode == 0) {
        message = "Invalid frame material";
        return std::nullopt;
    }
    return c;
}

int QuantityBand(int qty)
{
    constexpr std::array<int, 8> kBands{500, 200, 100, 50, 20, 10, 5, 2};
    for (int band : kBands) {
        if (qty >= band)
            return band;
    }
    return 1;
}

}  // namespace coilab
