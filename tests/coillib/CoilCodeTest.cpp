// The coil code: writing it, reading its fields back, refusing what does
// not fit.
#include "CodeExamples.h"
#include "Coilab.h"
#include "core/Frame.h"
#include "core/Numbers.h"
#include "geometry/CoilCode.h"
#include "geometry/GeometryTables.h"
#include "rating/RatingTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

// Inside the library's namespace, unqualified names are the C++ API and
// ::Name is the C export of the same name.
namespace coilab {
namespace {
using coiltest::CodeExamples;
using coiltest::MakeInput;

std::string Code(const CoilCodeInput& in)
{
    std::string code;
    const int result = BuildCoilCode(in, code);
    EXPECT_EQ(result, 0) << "geometry " << in.geometry;
    return code;
}

// A valid coil on `geometry` with 20 tubes a row (a little more, so that
// 4 rows less 3 unused tubes give 77 tubes whatever the pitch's binary
// rounding); the fin spacing index suits every geometry.
CoilCodeInput Coil(int geometry)
{
    return MakeInput(geometry, 3, 4, 0, 0, 8, 0, 0.0, 20.01 * GetTubeStep(geometry), 4, 1200, 16, 3, "1", 1);
}

TEST(CoilCode, TheThreeExamplesByteForByte)
{
    for (const auto& example : CodeExamples()) {
        EXPECT_EQ(Code(example.input), example.code);

        const CoilCodeInput& in = example.input;
        const std::string header(in.headerText);
        char* text = ::GetCoilCode(in.geometry, in.tubesType, in.finType, in.rippleEdgeFins, in.turboFins,
                                   in.finSpacing, in.headerConfiguration, in.freeFinSpacing, in.height,
                                   in.nRows, in.length, in.nCircuits, in.notUsedTubes, header.c_str(),
                                   in.mode);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), example.code);
        for (std::size_t i = example.code.size(); i < kTextSize; ++i)
            ASSERT_EQ(text[i], '\0') << "byte " << i;
        CoilabFree(text);
    }
    EXPECT_EQ(CodeExamples()[0].code.size(), 52u);
    EXPECT_EQ(CodeExamples()[0].code.substr(0, 44), "6.28.CU.10.AL.20.04.1000.20.W.X.X.010.080.R ");
}

TEST(CoilCode, DecodingTheExamples)
{
    const std::string_view code = CodeExamples()[2].code;
    EXPECT_EQ(GetGeometryFromCode(code), 11);
    EXPECT_EQ(GetTubeThicknessFromCode(code), 0.0);  // "A0" reads as 0
    EXPECT_EQ(GetTubeThicknessHundredthsFromCode(code), 0);
    EXPECT_DOUBLE_EQ(GetFinThicknessFromCode(code), 0.15);
    EXPECT_EQ(GetFinThicknessHundredthsFromCode(code), 15);
    EXPECT_EQ(GetTubesForRowFromCode(code), 20);
    EXPECT_EQ(GetRowsFromCode(code), 3);
    EXPECT_EQ(GetLengthFromCode(code), 1500);
    EXPECT_DOUBLE_EQ(GetFinSpacingFromCode(code), 2.3);
    EXPECT_EQ(GetFinSpacingTenthsFromCode(code), 23);
    EXPECT_EQ(GetCoilTypeFromCode(code), 'W');
    EXPECT_EQ(GetCircuitsFromCode(code), 9);
    EXPECT_EQ(GetUtilizedTubesFromCode(code), 60);

    const std::string_view condenser = CodeExamples()[1].code;
    EXPECT_EQ(GetGeometryFromCode(condenser), 20);
    EXPECT_DOUBLE_EQ(GetTubeThicknessFromCode(condenser), 0.32);
    EXPECT_EQ(GetCoilTypeFromCode(condenser), 'C');
    EXPECT_EQ(GetFinSpacingTenthsFromCode(condenser), 0);  // "C0" has no leading digit
    EXPECT_EQ(GetUtilizedTubesFromCode(condenser), 148);
}

// Every geometry: the numeric fields come back as written, and the letter
// gives the geometry (or, for a shared letter, the first geometry read).
TEST(CoilCode, RoundTripOfEveryGeometry)
{
    struct Letter {
        int geometry;
        int decoded;
    };
    const Letter letters[] = {
        {1, 1},   {2, 2},   {3, 3},   {4, 4},   {9, 9},   {11, 11}, {12, 12}, {16, 0},  {17, 0},
        {19, 55}, {20, 20}, {21, 21}, {23, 23}, {24, 24}, {25, 25}, {26, 26}, {27, 27}, {28, 28},
        {29, 29}, {30, 30}, {31, 31}, {51, 51}, {52, 52}, {53, 24}, {54, 27}, {55, 55}, {60, 28},
        {61, 29}, {62, 62}, {63, 63}, {64, 64}, {65, 65}, {66, 66},
    };
    for (const Letter& l : letters) {
        const CoilCodeInput in = Coil(l.geometry);
        const std::string code = Code(in);
        EXPECT_EQ(GetGeometryFromCode(code), l.decoded) << code;
        EXPECT_EQ(GetTubesForRowFromCode(code), 20) << code;
        EXPECT_EQ(GetRowsFromCode(code), 4) << code;
        EXPECT_EQ(GetLengthFromCode(code), 1200) << code;
        EXPECT_EQ(GetFinSpacingTenthsFromCode(code), 30) << code;
        EXPECT_DOUBLE_EQ(GetFinSpacingFromCode(code), 3.0) << code;
        EXPECT_EQ(GetCoilTypeFromCode(code), 'W') << code;
        EXPECT_EQ(GetCircuitsFromCode(code), 16) << code;
        EXPECT_EQ(GetUtilizedTubesFromCode(code), 77) << code;
        EXPECT_EQ(GetFinThicknessHundredthsFromCode(code), 15) << code;
        EXPECT_EQ(code.substr(kCodeHeaderPos), "1\" L") << code;
    }
    EXPECT_EQ(Code(Coil(3)).substr(0, 2), "8.");
}

TEST(CoilCode, TubeAndFinFieldsAgreeWithTheTables)
{
    for (int tubesType = 1; tubesType <= 41; ++tubesType) {
        CoilCodeInput in = Coil(20);
        in.tubesType = tubesType;
        std::string code;
        if (!IsTubeTypeInTable(tubesType)) {
            EXPECT_EQ(BuildCoilCode(in, code), COILAB_BAD_TUBES_TYPE) << tubesType;
            continue;
        }
        code = Code(in);
        // 1.00 mm walls are written "A0" and read as 0.
        const int expected = tubesType >= 40 ? 0 : RoundHalfEven(GetTubeWallThickness(tubesType, 0) * 1e5);
        EXPECT_EQ(GetTubeThicknessHundredthsFromCode(code), expected) << code;
    }
    for (int finType = 1; finType <= 37; ++finType) {
        CoilCodeInput in = Coil(20);
        in.finType = finType;
        std::string code;
        if (!IsFinTypeInTable(finType)) {
            EXPECT_EQ(BuildCoilCode(in, code), COILAB_BAD_FIN_TYPE) << finType;
            continue;
        }
        code = Code(in);
        // Fin type 29 is rated at 0.10 mm but its code field says 0.14 mm.
        const int expected = finType == 29 ? 14 : RoundHalfEven(GetFinThickness(finType) * 100);
        EXPECT_EQ(GetFinThicknessHundredthsFromCode(code), expected) << code;
    }
}

TEST(CoilCode, FinMaterialField)
{
    struct Case {
        int geometry, finType, rippleEdgeFins, turboFins;
        const char* field;
    };
    const Case cases[] = {
        {20, 34, 0, 0, "AA"}, {20, 10, 0, 0, "CU"}, {20, 11, 0, 0, "CS"}, {20, 24, 1, 0, "ZL"},
        {20, 24, 1, 1, "YL"}, {20, 24, 0, 1, "XL"}, {20, 10, 1, 0, "ZU"}, {64, 34, 1, 1, "2A"},
        {65, 10, 0, 0, "CU"}, {66, 31, 0, 1, "AH"}, {2, 6, 0, 0, "AP"},
    };
    for (const Case& c : cases) {
        CoilCodeInput in = Coil(c.geometry);
        in.finType = c.finType;
        in.rippleEdgeFins = c.rippleEdgeFins;
        in.turboFins = c.turboFins;
        EXPECT_EQ(Code(in).substr(11, 2), c.field)
            << c.geometry << " " << c.finType << " " << c.rippleEdgeFins << " " << c.turboFins;
    }
}

TEST(CoilCode, FinSpacingField)
{
    struct Case {
        int geometry, finSpacing;
        double free;
        const char* field;
    };
    const Case cases[] = {
        {2, 1, 0, "16"},    {2, 3, 0, "20"},     {2, 13, 0, "50"},    {1, 16, 0, "14"},
        {20, 5, 0, "23"},   {20, 8, 0, "30"},    {20, 15, 0, "60"},   {20, 21, 10.5, "A5"},
        {20, 21, 11, "B0"}, {20, 21, 11.9, "B9"}, {20, 21, 12, "C0"},  {11, 21, 0.5, "05"},
        {11, 21, 2.5, "25"}, {1, 21, 1.5, "15"}, {1, 21, 2, "20"},    {64, 21, 10, "A0"},
    };
    for (const Case& c : cases) {
        CoilCodeInput in = Coil(c.geometry);
        in.finSpacing = c.finSpacing;
        in.freeFinSpacing = c.free;
        EXPECT_EQ(Code(in).substr(kCodeFinSpacingPos, 2), c.field)
            << c.geometry << " " << c.finSpacing << " " << c.free;
    }
}

TEST(CoilCode, HeaderUnitAndConfiguration)
{
    struct Case {
        int geometry, mode, configuration;
        const char* header;
        const char* ending;
    };
    const Case cases[] = {
        {4, 1, 0, "7", ".R 7mm L"},      {4, 1, 0, "1/2", ".R 1/2\" L"}, {4, 3, 0, "7", ".R 7 L"},
        {25, 2, 1, "5", ".R 5mm T"},     {2, 2, 1, "5", ".R 5\" T"},      {26, 4, 2, "9.52/12", ".R 9.52/12 1/3"},
        {2, 1, 0, "", ".R \" L"},
    };
    for (const Case& c : cases) {
        CoilCodeInput in = Coil(c.geometry);
        in.mode = c.mode;
        in.headerConfiguration = c.configuration;
        in.headerText = c.header;
        const std::string code = Code(in);
        EXPECT_EQ(code.substr(41), c.ending) << code;
    }
}

TEST(CoilCode, NumbersAreRoundedHalfToEven)
{
    CoilCodeInput in = Coil(2);
    in.height = 512.5;  // 20.5 tubes a row
    in.nRows = 4;
    in.notUsedTubes = 0;
    in.length = 1000.5;
    in.nCircuits = 10.5;
    const std::string code = Code(in);
    EXPECT_EQ(GetTubesForRowFromCode(code), 20);
    EXPECT_EQ(GetLengthFromCode(code), 1000);
    EXPECT_EQ(GetCircuitsFromCode(code), 10);
    EXPECT_EQ(GetUtilizedTubesFromCode(code), 82);  // 20.5 x 4, not rounded first
}

// Inputs outside the tables and values that would not fit their field are
// refused; the exported writer then gives no text.
TEST(CoilCode, Refusals)
{
    const std::string longHeader(453, '1');
    struct Case {
        const char* what;
        void (*change)(CoilCodeInput&);
        int expected;
    };
    const Case cases[] = {
        {"mode 0", [](CoilCodeInput& in) { in.mode = 0; }, COILAB_BAD_MODE},
        {"mode 5", [](CoilCodeInput& in) { in.mode = 5; }, COILAB_BAD_MODE},
        {"geometry without a letter", [](CoilCodeInput& in) { in.geometry = 5; }, COILAB_BAD_GEOMETRY},
        {"tube type 9", [](CoilCodeInput& in) { in.tubesType = 9; }, COILAB_BAD_TUBES_TYPE},
        {"tube type 42", [](CoilCodeInput& in) { in.tubesType = 42; }, COILAB_BAD_TUBES_TYPE},
        {"fin type 15", [](CoilCodeInput& in) { in.finType = 15; }, COILAB_BAD_FIN_TYPE},
        {"fin type -1", [](CoilCodeInput& in) { in.finType = -1; }, COILAB_BAD_FIN_TYPE},
        {"fin spacing 19", [](CoilCodeInput& in) { in.finSpacing = 19; }, COILAB_BAD_FIN_SPACING},
        {"fin spacing 0", [](CoilCodeInput& in) { in.finSpacing = 0; }, COILAB_BAD_FIN_SPACING},
        {"free spacing 0", [](CoilCodeInput& in) { in.finSpacing = 21; in.freeFinSpacing = 0; },
         COILAB_BAD_FREE_FIN_SPACING},
        {"free spacing 2.25 gives 22.5", [](CoilCodeInput& in) { in.finSpacing = 21; in.freeFinSpacing = 2.25; },
         COILAB_CODE_FIELD_OVERFLOW},
        {"free spacing 13 gives 130", [](CoilCodeInput& in) { in.finSpacing = 21; in.freeFinSpacing = 13; },
         COILAB_CODE_FIELD_OVERFLOW},
        {"free spacing 0.05 gives 0.5", [](CoilCodeInput& in) { in.finSpacing = 21; in.freeFinSpacing = 0.05; },
         COILAB_CODE_FIELD_OVERFLOW},
        {"free spacing 2.25 on geometry 1",
         [](CoilCodeInput& in) { in.geometry = 1; in.height = 500; in.finSpacing = 21; in.freeFinSpacing = 2.25; },
         COILAB_CODE_FIELD_OVERFLOW},
        {"free spacing 12 on geometry 1 would read 1.2 mm",
         [](CoilCodeInput& in) { in.geometry = 1; in.height = 500; in.finSpacing = 21; in.freeFinSpacing = 12; },
         COILAB_CODE_FIELD_OVERFLOW},
        {"header configuration 3", [](CoilCodeInput& in) { in.headerConfiguration = 3; },
         COILAB_BAD_HEADER_CONFIGURATION},
        {"100 tubes a row", [](CoilCodeInput& in) { in.geometry = 26; in.height = 1800; },
         COILAB_CODE_FIELD_OVERFLOW},
        {"3648 utilized tubes", [](CoilCodeInput& in) { in.geometry = 2; in.height = 2400; in.nRows = 38; in.notUsedTubes = 0; },
         COILAB_CODE_FIELD_OVERFLOW},
        {"100 rows", [](CoilCodeInput& in) { in.nRows = 100; }, COILAB_CODE_FIELD_OVERFLOW},
        {"length 10000", [](CoilCodeInput& in) { in.length = 10000; }, COILAB_CODE_FIELD_OVERFLOW},
        {"1000 circuits", [](CoilCodeInput& in) { in.nCircuits = 1000; }, COILAB_CODE_FIELD_OVERFLOW},
        {"negative circuits", [](CoilCodeInput& in) { in.nCircuits = -1; }, COILAB_CODE_FIELD_OVERFLOW},
        {"more unused tubes than tubes", [](CoilCodeInput& in) { in.notUsedTubes = 100; },
         COILAB_CODE_FIELD_OVERFLOW},
        {"height not a number", [](CoilCodeInput& in) { in.height = std::numeric_limits<double>::quiet_NaN(); },
         COILAB_CODE_FIELD_OVERFLOW},
    };
    for (const Case& c : cases) {
        CoilCodeInput in = Coil(20);
        c.change(in);
        std::string code = "unchanged";
        EXPECT_EQ(BuildCoilCode(in, code), c.expected) << c.what;
        EXPECT_EQ(code, "unchanged") << c.what;
        EXPECT_EQ(GetCoilCode(in), nullptr) << c.what;
    }

    CoilCodeInput in = Coil(20);
    in.headerText = longHeader;
    std::string code;
    EXPECT_EQ(BuildCoilCode(in, code), COILAB_TEXT_FAILED);
    in.headerText = std::string_view(longHeader).substr(0, 452);
    EXPECT_EQ(BuildCoilCode(in, code), COILAB_OK);
    EXPECT_EQ(code.size(), kTextSize - 1);
}

// Coils of 1000 utilized tubes and more keep the code's form: the field
// stays three characters wide with a letter for the hundreds above nine,
// every other field and the header text stay where they are, and the
// readers give the number back. Up to 999 nothing changes.
TEST(CoilCode, UtilizedTubesFromOneThousand)
{
    struct Case {
        double rows;
        int notUsed;
        int tubes;
        const char* field;
    };
    const Case cases[] = {
        {10, 0, 960, "960"},  {11, 56, 1000, "A00"}, {11, 11, 1045, "A45"}, {12, 0, 1152, "B52"},
        {16, 0, 1536, "F36"}, {24, 0, 2304, "N04"},  {38, 49, 3599, "Z99"},
    };
    for (const Case& c : cases) {
        // Geometry 2, 2400 mm high: 96 tubes a row.
        CoilCodeInput in = MakeInput(2, 1, 1, 0, 0, 3, 0, 0.0, 2400, c.rows, 2000, 48, c.notUsed, "2 1/2", 1);
        const std::string code = Code(in);
        EXPECT_EQ(code.substr(kCodeUtilizedTubesPos, 3), c.field) << c.tubes;
        EXPECT_EQ(code.substr(kCodeUtilizedTubesPos + 3), ".R 2 1/2\" L") << code;
        EXPECT_EQ(GetUtilizedTubesFromCode(code), c.tubes) << code;
        EXPECT_EQ(::GetUtilizedTubesFromCode(code.c_str()), c.tubes) << code;
        EXPECT_EQ(GetTubesForRowFromCode(code), 96) << code;
        EXPECT_EQ(GetRowsFromCode(code), static_cast<int>(c.rows)) << code;
        EXPECT_EQ(GetLengthFromCode(code), 2000) << code;
        EXPECT_EQ(GetCircuitsFromCode(code), 48) << code;
        EXPECT_EQ(GetCoilTypeFromCode(code), 'W') << code;
    }
    // The reader keeps the atoi rule for everything else.
    EXPECT_EQ(GetUtilizedTubesFromCode("6.28.CU.10.AL.20.04.1000.20.W.X.X.010.a45.R 1\" L"), 0);
    EXPECT_EQ(GetUtilizedTubesFromCode("6.28.CU.10.AL.20.04.1000.20.W.X.X.010.A4.R 1\" L"), 0);
    EXPECT_EQ(GetUtilizedTubesFromCode("6.28.CU.10.AL.20.04.1000.20.W.X.X.010. 45.R 1\" L"), 45);
    EXPECT_EQ(GetUtilizedTubesFromCode("6.28.CU.10.AL.20.04.1000.20.W.X.X.010.A"), 0);
}

TEST(CoilCode, FieldReaders)
{
    const std::string_view code = CodeExamples()[0].code;
    EXPECT_EQ(GetCodeSubstring(code, 5, 2), "CU");
    EXPECT_EQ(GetCodeSubstring(code, 44, 100), "1 1/4\" L");
    EXPECT_EQ(GetCodeSubstring(code, 60, 3), "");
    EXPECT_FALSE(GetCodeSubstring(code, 0, 101).has_value());
    EXPECT_FALSE(GetCodeSubstring(code, -1, 2).has_value());
    EXPECT_FALSE(GetCodeSubstring(code, 0, -1).has_value());
    EXPECT_EQ(GetCodeInt(code, 0, 101), -1);
    EXPECT_EQ(GetCodeInt(code, 60, 3), 0);
    EXPECT_EQ(GetCodeInt(code, 13, 3), 0);  // ".20" has no leading digit
    EXPECT_EQ(GetCodeChar(code, 28), 'W');
    EXPECT_EQ(GetCodeChar(code, 99), '\0');
    EXPECT_EQ(GetCodeChar(code, -1), '\xFF');
    EXPECT_EQ(GetGeometryFromCode(""), 0);
    EXPECT_EQ(GetGeometryFromCode("X.28"), 0);
    EXPECT_EQ(GetRowsFromCode("6.28"), 0);  // a short code reads empty fields

    struct Wall {
        const char* code;
        double mm;
    };
    const Wall walls[] = {{"6.28.CU.10", 0.3}, {"6.28.cu.10", 0.3}, {"6.28.Cu", 0.3}, {"6.30.CU.10", 0.3},
                          {"5.28.CU.10", 0.28}, {"6.28.CR.10", 0.28}, {"6.28.C", 0.28}};
    for (const Wall& w : walls)
        EXPECT_DOUBLE_EQ(GetTubeThicknessFromCode(w.code), w.mm) << w.code;
}

void* FailingAllocator(std::size_t, std::size_t)
{
    return nullptr;
}

TEST(CoilCode, ExportedReaders)
{
    const std::string code(CodeExamples()[0].code);
    char* field = ::GetCodeSubstring(code.c_str(), 14, 2);
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field, "20");
    CoilabFree(field);
    EXPECT_EQ(::GetCodeSubstring(code.c_str(), 0, 101), nullptr);
    EXPECT_EQ(::GetCodeInt(code.c_str(), 0, 101), -1);
    EXPECT_EQ(::GetCodeInt(code.c_str(), 34, 3), 10);
    EXPECT_EQ(::GetCodeChar(code.c_str(), 28), 'W');
    EXPECT_EQ(::GetCoilTypeFromCode(code.c_str()), 'W');
    EXPECT_EQ(::GetGeometryFromCode(code.c_str()), 2);
    EXPECT_DOUBLE_EQ(::GetTubeThicknessFromCode(code.c_str()), 0.3);
    EXPECT_EQ(::GetTubeThicknessHundredthsFromCode(code.c_str()), 28);
    EXPECT_DOUBLE_EQ(::GetFinThicknessFromCode(code.c_str()), 0.1);
    EXPECT_EQ(::GetFinThicknessHundredthsFromCode(code.c_str()), 10);
    EXPECT_EQ(::GetTubesForRowFromCode(code.c_str()), 20);
    EXPECT_EQ(::GetRowsFromCode(code.c_str()), 4);
    EXPECT_EQ(::GetLengthFromCode(code.c_str()), 1000);
    EXPECT_DOUBLE_EQ(::GetFinSpacingFromCode(code.c_str()), 2.0);
    EXPECT_EQ(::GetFinSpacingTenthsFromCode(code.c_str()), 20);
    EXPECT_EQ(::GetCircuitsFromCode(code.c_str()), 10);
    EXPECT_EQ(::GetUtilizedTubesFromCode(code.c_str()), 80);

    // A null code reads as an empty one.
    EXPECT_EQ(::GetGeometryFromCode(nullptr), 0);
    EXPECT_EQ(::GetCircuitsFromCode(nullptr), 0);
    EXPECT_EQ(::GetCoilTypeFromCode(nullptr), '\0');
    char* empty = ::GetCodeSubstring(nullptr, 0, 3);
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    CoilabFree(empty);

    SetAllocatorForTesting(FailingAllocator);
    EXPECT_EQ(::GetCodeSubstring(code.c_str(), 14, 2), nullptr);
    EXPECT_EQ(::GetCoilCode(2, 1, 1, 0, 0, 3, 0, 0.0, 500, 4, 1000, 10, 0, "1 1/4", 1), nullptr);
    EXPECT_EQ(::GetCircuitsFromCode(code.c_str()), 10);  // the readers allocate nothing
    SetAllocatorForTesting(nullptr);

    char* noHeader = ::GetCoilCode(2, 1, 1, 0, 0, 3, 0, 0.0, 500, 4, 1000, 10, 0, nullptr, 1);
    ASSERT_NE(noHeader, nullptr);
    EXPECT_STREQ(noHeader, "6.28.CU.10.AL.20.04.1000.20.W.X.X.010.080.R \" L");
    CoilabFree(noHeader);
}

}  // namespace
}  // namespace coilab
