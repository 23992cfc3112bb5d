#include "geometry/CoilCode.h"

#include "Coilab.h"
#include "core/Frame.h"
#include "core/Numbers.h"
#include "core/Tables.h"
#include "geometry/GeometryTables.h"

#include <array>
#include <charconv>
#include <cmath>

namespace coilab {

namespace {

struct GeometryLetter {
    int geometry;
    char letter;
};

// Five letters serve two geometries each: E (19, 55), H (24, 53), K (27, 54),
// L (28, 60), M (29, 61).
constexpr std::array<GeometryLetter, 33> kGeometryLetters{{
    {1, '5'}, {2, '6'}, {3, '8'}, {4, '7'}, {9, '9'}, {11, 'B'}, {12, 'A'},
    {16, 'X'}, {17, 'Y'}, {19, 'E'}, {20, 'F'}, {21, 'G'}, {23, '3'}, {24, 'H'},
    {25, 'I'}, {26, 'J'}, {27, 'K'}, {28, 'L'}, {29, 'M'}, {30, 'N'}, {31, 'O'},
    {51, '1'}, {52, 'C'}, {53, 'H'}, {54, 'K'}, {55, 'E'}, {60, 'L'}, {61, 'M'},
    {62, 'U'}, {63, 'W'}, {64, 'P'}, {65, 'S'}, {66, 'T'},
}};

// The decoder's reading order: the first match wins, so a shared letter
// gives the first geometry listed with it, and X, Y give nothing.
constexpr std::array<GeometryLetter, 30> kLetterGeometries{{
    {1, '5'}, {2, '6'}, {3, '8'}, {11, 'B'}, {12, 'A'}, {23, '3'}, {4, '7'},
    {9, '9'}, {20, 'F'}, {21, 'G'}, {24, 'H'}, {25, 'I'}, {26, 'J'}, {27, 'K'},
    {28, 'L'}, {29, 'M'}, {30, 'N'}, {31, 'O'}, {51, '1'}, {52, 'C'}, {55, 'E'},
    {53, 'H'}, {54, 'K'}, {60, 'L'}, {61, 'M'}, {62, 'U'}, {63, 'W'}, {64, 'P'},
    {65, 'S'}, {66, 'T'},
}};

struct TwoFields {
    std::string_view first;   // thickness, hundredths of a mm ("A0" = 1.00 mm)
    std::string_view second;  // material letters
};

// Index = tube type; types 9 and 10 have no fields.
constexpr std::array<TwoFields, 42> kTubeFields{{
    {"", ""},
    {"28", "CU"}, {"30", "CU"}, {"35", "CU"}, {"50", "CU"}, {"33", "CR"},
    {"36", "CX"}, {"25", "CU"}, {"40", "CR"}, {"", ""}, {"", ""},
    {"32", "CU"}, {"35", "CU"}, {"50", "CU"}, {"32", "CR"}, {"35", "CR"},
    {"50", "CR"}, {"60", "AL"}, {"80", "AL"}, {"50", "IN"}, {"70", "CU"},
    {"31", "CR"}, {"41", "CU"}, {"23", "CU"}, {"21", "CR"}, {"23", "CR"},
    {"40", "CU"}, {"27", "CU"}, {"38", "CU"}, {"38", "CR"}, {"99", "CU"},
    {"76", "CU"}, {"63", "KU"}, {"60", "CU"}, {"90", "CU"}, {"71", "CU"},
    {"50", "2A"}, {"50", "4A"}, {"70", "2A"}, {"70", "4A"}, {"A0", "2A"},
    {"A0", "4A"},
}};

// Index = fin type; types 12 to 20 have no fields.
constexpr std::array<TwoFields, 38> kFinFields{{
    {"", ""},
    {"10", "AL"}, {"11", "AL"}, {"12", "AL"}, {"15", "AL"}, {"18", "AL"},
    {"10", "AP"}, {"12", "AP"}, {"15", "AP"}, {"10", "AI"}, {"10", "CU"},
    {"10", "CS"}, {"", ""}, {"", ""}, {"", ""}, {"", ""},
    {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""},
    {"12", "AL"}, {"15", "AL"}, {"18", "AL"}, {"20", "AL"}, {"23", "AL"},
    {"25", "AL"}, {"12", "AP"}, {"20", "AP"}, {"14", "AL"}, {"15", "AP"},
    {"11", "AH"}, {"15", "AM"}, {"15", "AI"}, {"15", "2A"}, {"25", "2A"},
    {"15", "4A"}, {"25", "4A"},
}};

// Index = fin spacing index (mm); 18 to 20 have none, 21 is free.
constexpr std::array<std::string_view, 18> kFinSpacingTexts{
    "", "1.6", "1.8", "2", "2.1", "2.3", "2.5", "2.8", "3", "3.2",
    "3.6", "4", "4.2", "5", "5.5", "6", "1.4", "3.8",
};

constexpr int kFreeFinSpacing = 21;

// Letters that stand for the hundreds 10 to 35 of the utilized tubes field.
constexpr int kWideFieldLetters = 26;

template <std::size_t N>
const TwoFields* FindFields(const std::array<TwoFields, N>& table, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N || table[static_cast<std::size_t>(index)].first.empty())
        return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

char FindGeometryLetter(int geometry)
{
    const GeometryLetter* entry = FindRow(kGeometryLetters, &GeometryLetter::geometry, geometry);
    return entry ? entry->letter : '\0';
}

bool AllDigits(std::string_view text)
{
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return !text.empty();
}

// Geometries whose fin spacing field drops the point of "d.d" and scales a
// whole number of millimetres by ten.
bool HasPointFinSpacingRule(int geometry)
{
    switch (geometry) {
    case 1: case 2: case 3: case 4: case 9: case 23: case 31:
        return true;
    default:
        return false;
    }
}

std::string TimesTen(std::string_view text)
{
    return FormatNumberTrimmed(ParseNumber(text).value_or(0.0) * 10);
}

// The two-character fin spacing field, in tenths of a millimetre; values
// from 10 to 12 mm are written "A0".."A9", "B0".."B9" and "C0".
int MakeFinSpacingField(const CoilCodeInput& in, std::string& field)
{
    std::string text;
    if (in.finSpacing == kFreeFinSpacing) {
        if (!(in.freeFinSpacing > 0) || !std::isfinite(in.freeFinSpacing))
            return COILAB_BAD_FREE_FIN_SPACING;
        text = FormatNumberTrimmed(in.freeFinSpacing);
    } else {
        if (in.finSpacing < 1 || in.finSpacing >= static_cast<int>(kFinSpacingTexts.size()))
            return COILAB_BAD_FIN_SPACING;
        text = kFinSpacingTexts[static_cast<std::size_t>(in.finSpacing)];
    }

    if (HasPointFinSpacingRule(in.geometry)) {
        if (text.size() == 3 && text[1] == '.')
            field = {text[0], text[2]};
        else if (text.size() == 1)
            field = TimesTen(text);
        else
            return COILAB_CODE_FIELD_OVERFLOW;  // 10 mm and more, or finer than 0.1 mm
    } else {
        text = TimesTen(text);
        if (text.size() == 3 && AllDigits(text)) {
            const int tenths = ParseLeadingInt(text);
            if (tenths < 110)
                field = {'A', text[2]};
            else if (tenths < 120)
                field = {'B', text[2]};
            else if (tenths == 120)
                field = "C0";
            else
                return COILAB_CODE_FIELD_OVERFLOW;
        } else if (text.size() <= 2 && AllDigits(text)) {
            field = text;
        } else {
            return COILAB_CODE_FIELD_OVERFLOW;
        }
    }
    if (field.size() < 2)
        field.insert(0, 2 - field.size(), '0');
    if (field == "00")
        return COILAB_BAD_FREE_FIN_SPACING;  // finer than 0.05 mm: nothing to write
    return COILAB_OK;
}

// The rounded value of x when it fits `width` digits (0 .. 10^width - 1).
std::optional<int> FitField(double x, int width)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const int value = RoundHalfEven(x);
    int limit = 1;
    for (int i = 0; i < width; ++i)
        limit *= 10;
    if (value < 0 || value >= limit)
        return std::nullopt;
    return value;
}

void AppendNumber(std::string& out, int value, int width)
{
    std::array<char, 16> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    const auto length = static_cast<int>(result.ptr - digits.data());
    if (length < width)
        out.append(static_cast<std::size_t>(width - length), '0');
    out.append(digits.data(), result.ptr);
}

// The utilized tubes field: three digits up to 999; from 1000 on, the
// hundreds above nine are written as one letter, "A" for 10, "B" for 11 and
// so on (the rule of the wall field "A0" and the fin spacing field "A5"):
// 1045 gives "A45", 3599 "Z99". The field keeps its three characters, so
// the header text stays at its position. nullopt outside 0..3599.
std::optional<std::string> UtilizedTubesField(double utilized)
{
    if (const auto plain = FitField(utilized, 3)) {
        std::string field;
        AppendNumber(field, *plain, 3);
        return field;
    }
    if (!std::isfinite(utilized))
        return std::nullopt;
    const int value = RoundHalfEven(utilized);  // saturates far outside
    const int hundreds = value / 100;
    if (value < 1000 || hundreds >= 10 + kWideFieldLetters)
        return std::nullopt;
    std::string field(1, static_cast<char>('A' + (hundreds - 10)));
    AppendNumber(field, value % 100, 2);
    return field;
}

char FinMaterialFirstLetter(const CoilCodeInput& in, char designation)
{
    if (in.geometry == 64 || in.geometry == 65 || in.geometry == 66)
        return designation;
    if (in.turboFins != 0)
        return in.rippleEdgeFins != 0 ? 'Y' : 'X';
    if (in.rippleEdgeFins != 0)
        return 'Z';
    return in.finType == 10 || in.finType == 11 ? 'C' : 'A';
}

std::string_view CoilKind(int mode)
{
    switch (mode) {
    case 3:
        return ".C.X.X";
    case 4:
        return ".E.X.X";
    default:
        return ".W.X.X";
    }
}

std::string_view HeaderUnitSuffix(const CoilCodeInput& in)
{
    if (in.mode == 3 || in.mode == 4)
        return " ";
    const bool millimetres = (in.geometry == 4 && in.headerText == "7") ||
                             (in.geometry >= 23 && in.geometry <= 30 && in.headerText == "5");
    return millimetres ? "mm " : "\" ";
}

std::optional<std::string_view> HeaderConfigurationText(int headerConfiguration)
{
    switch (headerConfiguration) {
    case 0:
        return "L";
    case 1:
        return "T";
    case 2:
        return "1/3";
    default:
        return std::nullopt;
    }
}

char ToUpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

int BuildCoilCode(const CoilCodeInput& in, std::string& code)
{
    if (in.mode < 1 || in.mode > 4)
        return COILAB_BAD_MODE;
    const char letter = FindGeometryLetter(in.geometry);
    if (letter == '\0')
        return COILAB_BAD_GEOMETRY;
    const TwoFields* tube = FindFields(kTubeFields, in.tubesType);
    if (tube == nullptr)
        return COILAB_BAD_TUBES_TYPE;
    const TwoFields* fin = FindFields(kFinFields, in.finType);
    if (fin == nullptr)
        return COILAB_BAD_FIN_TYPE;
    std::string finSpacing;
    if (const int result = MakeFinSpacingField(in, finSpacing); result != COILAB_OK)
        return result;
    const auto configuration = HeaderConfigurationText(in.headerConfiguration);
    if (!configuration)
        return COILAB_BAD_HEADER_CONFIGURATION;

    const double tubesPerRow = in.height / GetTubeStep(in.geometry);
    const auto tubesField = FitField(tubesPerRow, 2);
    const auto rowsField = FitField(in.nRows, 2);
    const auto lengthField = FitField(in.length, 4);
    const auto circuitsField = FitField(in.nCircuits, 3);
    const double utilized = std::trunc(tubesPerRow * in.nRows - in.notUsedTubes);
    const auto utilizedField = UtilizedTubesField(utilized);
    if (!tubesField || !rowsField || !lengthField || !circuitsField || !utilizedField)
        return COILAB_CODE_FIELD_OVERFLOW;

    std::string text;
    text.reserve(64 + in.headerText.size());
    text += letter;
    text += '.';
    text += tube->first;
    text += '.';
    text += tube->second;
    text += '.';
    text += fin->first;
    text += '.';
    text += FinMaterialFirstLetter(in, fin->second[0]);
    text += fin->second[1];
    text += '.';
    AppendNumber(text, *tubesField, 2);
    text += '.';
    AppendNumber(text, *rowsField, 2);
    text += '.';
    AppendNumber(text, *lengthField, 4);
    text += '.';
    text += finSpacing;
    text += CoilKind(in.mode);
    text += '.';
    AppendNumber(text, *circuitsField, 3);
    text += '.';
    text += *utilizedField;
    text += ".R ";
    text += in.headerText;
    text += HeaderUnitSuffix(in);
    text += *configuration;

    if (text.size() >= kTextSize)
        return COILAB_TEXT_FAILED;
    code = std::move(text);
    return COILAB_OK;
}

char* GetCoilCode(const CoilCodeInput& input)
{
    std::string code;
    if (BuildCoilCode(input, code) != COILAB_OK)
        return nullptr;
    return MakeText(code);
}

// ---- Decoders ------------------------------------------------------------

std::optional<std::string> GetCodeSubstring(std::string_view code, int position, int count)
{
    if (position < 0 || count < 0 || count > kMaxCodeField)
        return std::nullopt;
    const auto start = static_cast<std::size_t>(position);
    if (start >= code.size())
        return std::string();
    return std::string(code.substr(start, static_cast<std::size_t>(count)));
}

char GetCodeChar(std::string_view code, int position)
{
    if (position < 0)
        return '\xFF';
    const auto index = static_cast<std::size_t>(position);
    return index < code.size() ? code[index] : '\0';
}

int GetCodeInt(std::string_view code, int position, int count)
{
    const auto field = GetCodeSubstring(code, position, count);
    return field ? ParseLeadingInt(*field) : -1;
}

char GetCoilTypeFromCode(std::string_view code)
{
    return GetCodeChar(code, kCodeKindPos);
}

int GetGeometryFromCode(std::string_view code)
{
    const char letter = GetCodeChar(code, kCodeGeometryPos);
    const GeometryLetter* entry = FindRow(kLetterGeometries, &GeometryLetter::letter, letter);
    return entry ? entry->geometry : 0;
}

int GetTubeThicknessHundredthsFromCode(std::string_view code)
{
    return GetCodeInt(code, kCodeTubeWallPos, 2);
}

double GetTubeThicknessFromCode(std::string_view code)
{
    // A geometry-2 copper code with the 0.28 mm wall field reads as the
    // 0.30 mm tube.
    constexpr std::string_view kThinWallPrefix = "6.28.CU";
    if (code.size() >= kThinWallPrefix.size()) {
        bool same = true;
        for (std::size_t i = 0; i < kThinWallPrefix.size(); ++i)
            same = same && ToUpperAscii(code[i]) == kThinWallPrefix[i];
        if (same)
            return 0.3;
    }
    return GetTubeThicknessHundredthsFromCode(code) / 100.0;
}

int GetFinThicknessHundredthsFromCode(std::string_view code)
{
    return GetCodeInt(code, kCodeFinThicknessPos, 2);
}

double GetFinThicknessFromCode(std::string_view code)
{
    return GetFinThicknessHundredthsFromCode(code) / 100.0;
}

int GetTubesForRowFromCode(std::string_view code)
{
    return GetCodeInt(code, kCodeTubesPerRowPos, 2);
}

int GetRowsFromCode(std::string_view code)
{
    return GetCodeInt(code, kCodeRowsPos, 2);
}

int GetLengthFromCode(std::string_view code)
{
    return GetCodeInt(code, kCodeLengthPos, 4);
}

int GetFinSpacingTenthsFromCode(std::string_view code)
{
    return GetCodeInt(code, kCodeFinSpacingPos, 2);
}

double GetFinSpacingFromCode(std::string_view code)
{
    return GetFinSpacingTenthsFromCode(code) / 10.0;
}

int GetCircuitsFromCode(std::string_view code)
{
    return GetCodeInt(code, kCodeCircuitsPos, 3);
}

int GetUtilizedTubesFromCode(std::string_view code)
{
    const auto field = GetCodeSubstring(code, kCodeUtilizedTubesPos, 3);
    if (!field)
        return -1;
    // A letter for the hundreds above nine: "A45" is 1045.
    const std::string& f = *field;
    if (f.size() == 3 && f[0] >= 'A' && f[0] < 'A' + kWideFieldLetters && AllDigits(f.substr(1)))
        return (10 + (f[0] - 'A')) * 100 + ParseLeadingInt(f.substr(1));
    return ParseLeadingInt(f);
}

}  // namespace coilab
