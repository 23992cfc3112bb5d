// Reading a coil code for the external dimensions.
#include "Coilab.h"
#include "core/Tables.h"
#include "geometry/CoilCode.h"
#include "services/Dimensions.h"

#include <array>

namespace coilab {

namespace {

struct LetterGeometry {
    char letter;
    int geometry;
};

// First match in this order; letters shared by two geometries give the one
// the dimension tables are drawn for.
constexpr std::array<LetterGeometry, 28> kLetters{{
    {'5', 1}, {'6', 2}, {'3', 23}, {'7', 4}, {'8', 3}, {'9', 9}, {'A', 12}, {'B', 11}, {'X', 16}, {'Y', 17},
    {'E', 19}, {'F', 20}, {'G', 21}, {'H', 53}, {'I', 25}, {'J', 26}, {'K', 54}, {'L', 60}, {'M', 61},
    {'N', 30}, {'O', 31}, {'1', 51}, {'C', 52}, {'P', 64}, {'S', 65}, {'T', 66}, {'U', 62}, {'W', 63},
}};

struct TubeText {
    std::string_view text;
    int tubesType;
};

constexpr std::array<TubeText, 37> kTubes{{
    {"28.CU", 1}, {"30.CU", 2}, {"35.CU", 3}, {"50.CU", 4}, {"33.CR", 5}, {"36.CX", 6}, {"25.CU", 7},
    {"40.CR", 8}, {"32.CU", 11}, {"32.CR", 14}, {"35.CR", 15}, {"50.CR", 16}, {"60.AL", 17},
    {"80.AL", 18}, {"50.IN", 19}, {"70.CU", 20}, {"31.CR", 21}, {"41.CU", 22}, {"23.CU", 23},
    {"21.CR", 24}, {"23.CR", 25}, {"40.CU", 26}, {"27.CU", 27}, {"38.CU", 28}, {"38.CR", 29},
    {"99.CU", 30}, {"76.CU", 31}, {"63.KU", 32}, {"60.CU", 33}, {"90.CU", 34}, {"71.CU", 35},
    {"50.2A", 36}, {"50.4A", 37}, {"70.2A", 38}, {"70.4A", 39}, {"A0.2A", 40}, {"A0.4A", 41},
}};

// Water header sizes, index = header value 0..12.
constexpr std::array<std::string_view, 13> kWaterHeaders{
    "5/16", "3/8", "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "4", "NW125", "NW150",
};
constexpr int kFastFirstWaterHeader = 1;  // "3/8"
constexpr int kFastLastWaterHeader = 10;  // "4"

// Refrigerant pipe sizes, index = size index 1..11.
constexpr std::array<std::string_view, 12> kPipeSizes{
    "", "12", "16", "22", "28", "35", "42", "54", "76.1", "88.9", "108", "114.3",
};

int WaterHeaderIndex(std::string_view size, DimensionVariant variant)
{
    const bool fast = variant == DimensionVariant::Fast;
    for (int i = 0; i < static_cast<int>(kWaterHeaders.size()); ++i) {
        if (kWaterHeaders[static_cast<std::size_t>(i)] != size)
            continue;
        if (fast && (i < kFastFirstWaterHeader || i > kFastLastWaterHeader))
            return -1;
        return i;
    }
    return -1;
}

// Water coils: the header size runs from the start of the header field to the
// inch mark; a field beginning with '7' (a 7 mm header) carries no size.
int ParseWaterHeader(std::string_view code, DimensionVariant variant, DimensionCode& out)
{
    const bool sevenMm = code[kCodeHeaderPos] == '7';
    const std::size_t inch = code.find('"', kCodeHeaderPos + 1);
    if (inch == std::string_view::npos && !sevenMm)
        return kCodeNotRecognised;
    const std::string_view size =
        inch == std::string_view::npos ? std::string_view("7") : code.substr(kCodeHeaderPos, inch - kCodeHeaderPos);
    int index = WaterHeaderIndex(size, variant);
    if (index < 0) {
        if (!sevenMm)
            return kCodeNotRecognised;
        index = 0;
    }
    out.input.headerValue1 = 2;
    out.input.headerValue2 = index;
    out.headerText = sevenMm ? std::string("7") : std::string(size) + '"';
    return COILAB_OK;
}

// Condensers and evaporators: "first/second " from the start of the header
// field.
int ParseRefrigerantHeader(std::string_view code, DimensionCode& out)
{
    constexpr std::size_t kMinimumLength = 50;
    if (code.size() < kMinimumLength)
        return kCodeNotRecognised;
    const std::size_t slash = code.find('/', kCodeHeaderPos + 1);
    if (slash == std::string_view::npos)
        return kCodeNotRecognised;
    const std::size_t blank = code.find(' ', slash + 2);
    if (blank == std::string_view::npos)
        return kCodeNotRecognised;
    out.input.headerValue1 = PipeSizeIndex(code.substr(kCodeHeaderPos, slash - kCodeHeaderPos));
    out.input.headerValue2 = PipeSizeIndex(code.substr(slash + 1, blank - slash - 1));
    out.headerText.reset();
    return COILAB_OK;
}

}  // namespace

int DimensionGeometryFromLetter(char letter)
{
    const LetterGeometry* entry = FindRow(kLetters, &LetterGeometry::letter, letter);
    return entry ? entry->geometry : 0;
}

int TubesTypeFromText(std::string_view tube, int geometry)
{
    const TubeText* entry = FindRow(kTubes, &TubeText::text, tube);
    if (entry == nullptr)
        return -1;
    if (geometry == 11 && entry->tubesType == 3)
        return 12;
    if (geometry == 11 && entry->tubesType == 4)
        return 13;
    return entry->tubesType;
}

int PipeSizeIndex(std::string_view size)
{
    for (std::size_t i = 1; i < kPipeSizes.size(); ++i) {
        if (kPipeSizes[i] == size)
            return static_cast<int>(i);
    }
    return 0;
}

int ParseDimensionCode(std::string_view code, DimensionVariant variant, DimensionCode& out)
{
    constexpr std::size_t kMinimumLength = 45;
    if (code.size() < kMinimumLength)
        return kCodeNotRecognised;

    DimensionCode parsed;
    DimensionInput& in = parsed.input;
    switch (code[kCodeKindPos]) {
    case 'C': case 'c':
        in.mode = 3;
        break;
    case 'E': case 'e':
        in.mode = 4;
        break;
    default:
        in.mode = 1;  // water and reversible coils
        break;
    }
    in.geometry = DimensionGeometryFromLetter(code[kCodeGeometryPos]);
    in.length = GetLengthFromCode(code);
    in.tubesForRow = GetTubesForRowFromCode(code);
    in.nRows = GetRowsFromCode(code);
    in.nCircuits = GetCircuitsFromCode(code);
    in.tubesType = TubesTypeFromText(code.substr(kCodeTubeWallPos, 5), in.geometry);
    if (in.tubesType < 0)
        return kCodeNotRecognised;

    const int result = in.mode == 1 ? ParseWaterHeader(code, variant, parsed) : ParseRefrigerantHeader(code, parsed);
    if (result != COILAB_OK)
        return result;
    out = std::move(parsed);
    return COILAB_OK;
}

}  // namespace coilab
