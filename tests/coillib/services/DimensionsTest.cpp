#include "Coilab.h"
#include "geometry/CoilCode.h"
#include "services/Dimensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace coilab {
namespace {

// Heating water coil on geometry 2 (25 mm tube pitch, 21.65 mm row pitch):
// 20 tubes a row, 4 rows, 8 circuits, 1000 mm, steel header "1 1/4"
// (42.4 mm), fluid at 80 C.
DimensionInput WaterCoil()
{
    DimensionInput in;
    in.mode = 1;
    in.geometry = 2;
    in.tubesType = 1;
    in.headerValue1 = -1;
    in.headerValue2 = 5;
    in.fluidInletTemperature = 80;
    in.length = 1000;
    in.tubesForRow = 20;
    in.nRows = 4;
    in.nCircuits = 8;
    return in;
}

ExternalDimensions Compute(const DimensionInput& in, DimensionVariant variant = DimensionVariant::Standard)
{
    ExternalDimensions d;
    EXPECT_EQ(ComputeExternalDimensions(in, variant, d), COILAB_OK);
    return d;
}

TEST(CoilDimensions, StandardWaterCoil)
{
    const ExternalDimensions d = Compute(WaterCoil());
    EXPECT_NEAR(d.headerDiameter, 42.4, 1e-9);
    EXPECT_EQ(d.finnedHeight, 500);
    EXPECT_EQ(d.heightMargin1, 25);
    EXPECT_EQ(d.overallHeight, 550);
    EXPECT_EQ(d.connectionOffset1, 28);  // round(12.5 + 15)
    EXPECT_EQ(d.connectionOffset2, 28);
    EXPECT_EQ(d.connectionGap, 494);
    EXPECT_EQ(d.headerSpan, 437.5);      // 500 x 7/8
    EXPECT_EQ(d.endAllowance, 25);
    // Depth: rows span 3 x 21.65 = 64.95 > 42.4 + 15; margins round(21.2 + 20).
    EXPECT_EQ(d.rowSpan, 65);
    EXPECT_EQ(d.depthMargin1, 41);
    EXPECT_EQ(d.depthMargin2, 41);
    EXPECT_EQ(d.overallDepth, 147);
    // Header side: max(0.6 x 42.4 + 30 + 450/100, 0.03375 x 450 + 30) + 42.4.
    EXPECT_EQ(d.headerSideLength, 102);
    EXPECT_EQ(d.overallLength, 1127);
    EXPECT_EQ(d.finnedLength, 1000);
    // max((60/4000 + 0.02) x 437.5 + 30, 0.6 x 42.4 + 30)
    EXPECT_NEAR(d.headerClearance, 55.44, 1e-9);
    EXPECT_EQ(d.connectionStub, 150);
    EXPECT_EQ(d.lengthSections, 0);
    EXPECT_DOUBLE_EQ(d.tubePitch, 0.025);
    EXPECT_FALSE(d.hasConnectionDiameters);
    EXPECT_EQ(DimensionIndexText(WaterCoil(), d), "W2");  // 500 >= 437.5 + 42.4 + 12.5
}

TEST(CoilDimensions, FastWaterCoil)
{
    const ExternalDimensions d = Compute(WaterCoil(), DimensionVariant::Fast);
    EXPECT_EQ(d.overallHeight, 560);
    EXPECT_EQ(d.heightMargin1, 20);
    EXPECT_EQ(d.heightMargin2, 40);
    EXPECT_EQ(d.connectionOffset1, 51);  // round(21.2 + 30)
    EXPECT_EQ(d.connectionOffset2, 71);  // round(21.2 + 50)
    EXPECT_EQ(d.connectionGap, 438);
    EXPECT_EQ(d.endAllowance, 40);
    EXPECT_EQ(d.overallLength, 1142);
    // Depth: the rows span 65 (42.4 < 64.95); max(round(65 + 42.4 + 20), 65 + 100).
    EXPECT_EQ(d.rowSpan, 65);
    EXPECT_EQ(d.overallDepth, 165);
    EXPECT_EQ(d.depthMargin1, 50);
    EXPECT_EQ(d.extraMargin, 70);
    EXPECT_EQ(d.roundedRows, 4);         // 20 x 4 - 4 = 76 is even
}

TEST(CoilDimensions, StandardHeaderAndIndexDigit)
{
    DimensionInput in = WaterCoil();
    in.standardHeader = 1;
    ExternalDimensions d = Compute(in);
    EXPECT_EQ(d.connectionOffset1, 40);  // round(6.25 + 25 - 12.5 + 21.2)
    EXPECT_EQ(DimensionIndexText(in, d), "W1");

    // Fewer tubes a row than circuits: the headers span the whole finned
    // height and do not fit beside it.
    in = WaterCoil();
    in.tubesForRow = 4;
    d = Compute(in);
    EXPECT_EQ(d.headerSpan, 100);
    EXPECT_EQ(DimensionIndexText(in, d), "W3");
}

TEST(CoilDimensions, Condenser)
{
    DimensionInput in = WaterCoil();
    in.mode = 3;
    in.headerValue1 = 4;  // 28 mm
    in.headerValue2 = 2;  // 16 mm
    const ExternalDimensions d = Compute(in);
    EXPECT_TRUE(d.hasConnectionDiameters);
    EXPECT_EQ(d.connectionDiameter1, 28);
    EXPECT_EQ(d.connectionDiameter2, 16);
    EXPECT_EQ(d.headerDiameter, 35);
    EXPECT_EQ(d.depthMargin1, 34);
    EXPECT_EQ(d.connectionOffset1, 27);  // round(6.25 + 25 - 12.5 + 8)
    EXPECT_EQ(d.connectionOffset2, 33);  // round(6.25 + 25 - 12.5 + 14)
    EXPECT_EQ(d.headerSideLength, 79);   // 16.8 + 30 + 4.5 + 28
    EXPECT_EQ(DimensionIndexText(in, d), "C2");
    in.standardHeader = 1;
    EXPECT_EQ(DimensionIndexText(in, d), "C1");
}

// The evaporator's first connection is the tube itself (10.0 mm), no standard
// size: the header is 22 mm. Its header side takes the distributor (8
// circuits: size 25, extra 27): max(round(46.03 + 10), 2 x 25 + 27).
TEST(CoilDimensions, EvaporatorWithoutStandardConnection)
{
    DimensionInput in = WaterCoil();
    in.mode = 4;
    in.headerValue1 = 3;
    in.headerValue2 = 0;
    const ExternalDimensions d = Compute(in);
    EXPECT_EQ(d.connectionDiameter1, 10);
    EXPECT_EQ(d.connectionDiameter2, 22);
    EXPECT_EQ(d.headerDiameter, 22);
    EXPECT_EQ(d.depthMargin1, 33);       // round(25/2 + 20)
    EXPECT_EQ(d.connectionOffset2, 125); // finned height / 4
    EXPECT_EQ(d.headerSideLength, 77);
}

TEST(CoilDimensions, LengthSectionsAndStub)
{
    const struct {
        int geometry;
        double length;
        double sections;
    } cases[] = {{1, 4200, 2}, {3, 4200, 2}, {1, 4500, 2}, {3, 4500, 3}, {9, 2099, 0}, {11, 1500, 1}};
    for (const auto& c : cases) {
        DimensionInput in = WaterCoil();
        in.geometry = c.geometry;
        in.length = c.length;
        EXPECT_EQ(Compute(in).lengthSections, c.sections) << c.geometry << " " << c.length;
    }
    DimensionInput in = WaterCoil();
    in.headerValue2 = 8;  // steel "2 1/2", 76.1 mm
    EXPECT_EQ(Compute(in).connectionStub, 190);  // 5 x round(190.25 / 5)
}

TEST(CoilDimensions, ExtraMarginAndRoundedRows)
{
    DimensionInput in = WaterCoil();
    in.headerValue1 = -1035;  // a 0.35 mm wall; counts as -1
    EXPECT_EQ(Compute(in, DimensionVariant::Fast).extraMargin, 70);
    in.headerValue1 = 68;
    EXPECT_EQ(Compute(in, DimensionVariant::Fast).extraMargin, 80);
    in.tubesForRow = 5;
    in.nRows = 3;                 // 15 - 3 = 12: even
    EXPECT_EQ(Compute(in, DimensionVariant::Fast).roundedRows, 3);
    in.tubesForRow = 4.5;         // 13.5 - 3 = 10.5 -> 10: even
    EXPECT_EQ(Compute(in, DimensionVariant::Fast).roundedRows, 3);
    in.tubesForRow = 4;           // 12 - 3 = 9: odd
    EXPECT_EQ(Compute(in, DimensionVariant::Fast).roundedRows, 4);
}

TEST(CoilDimensions, RefusedInputsWriteNothing)
{
    const struct {
        const char* what;
        int mode;
        double circuits;
        int headerValue1;
        int headerValue2;
        int result;
    } cases[] = {
        {"mode 0", 0, 8, -1, 5, COILAB_BAD_MODE},
        {"mode 5", 5, 8, -1, 5, COILAB_BAD_MODE},
        {"no circuits", 1, 0, -1, 5, COILAB_BAD_CIRCUITS},
        {"half a circuit", 1, 0.5, -1, 5, COILAB_BAD_CIRCUITS},
        {"water header beyond the table", 1, 8, -1, 13 + 1, COILAB_BAD_HEADER_VALUE2},
        {"refrigerant size beyond the table", 3, 8, 12, 2, COILAB_BAD_HEADER_VALUE1},
        {"second size beyond the table", 4, 8, 4, -2, COILAB_BAD_HEADER_VALUE2},
    };
    for (const auto& c : cases) {
        DimensionInput in = WaterCoil();
        in.mode = c.mode;
        in.nCircuits = c.circuits;
        in.headerValue1 = c.headerValue1;
        in.headerValue2 = c.headerValue2;
        ExternalDimensions d;
        d.overallHeight = -7;
        EXPECT_EQ(ComputeExternalDimensions(in, DimensionVariant::Standard, d), c.result) << c.what;
        EXPECT_EQ(d.overallHeight, -7) << c.what;
    }
}

// ---- Coil code -------------------------------------------------------------------

// The 44 characters before the header field.
constexpr std::string_view kWaterStem = "6.28.CU.10.AL.20.04.1000.20.W.X.X.008.080.R ";
constexpr std::string_view kCondenserStem = "6.33.CR.10.AL.20.04.1000.20.C.X.X.008.080.R ";

std::string Code(std::string_view stem, std::string_view header)
{
    return std::string(stem) + std::string(header);
}

TEST(CoilDimensionCode, WaterCoil)
{
    DimensionCode parsed;
    ASSERT_EQ(ParseDimensionCode(Code(kWaterStem, "1 1/2\" L"), DimensionVariant::Standard, parsed), COILAB_OK);
    EXPECT_EQ(parsed.input.mode, 1);
    EXPECT_EQ(parsed.input.geometry, 2);
    EXPECT_EQ(parsed.input.tubesType, 1);
    EXPECT_EQ(parsed.input.tubesForRow, 20);
    EXPECT_EQ(parsed.input.nRows, 4);
    EXPECT_EQ(parsed.input.length, 1000);
    EXPECT_EQ(parsed.input.nCircuits, 8);
    EXPECT_EQ(parsed.input.headerValue1, 2);
    EXPECT_EQ(parsed.input.headerValue2, 6);
    EXPECT_EQ(parsed.headerText, "1 1/2\"");
}

TEST(CoilDimensionCode, HeaderFields)
{
    const struct {
        const char* what;
        std::string code;
        DimensionVariant variant;
        int result;
        int headerValue1;
        int headerValue2;
        std::optional<std::string> headerText;
    } cases[] = {
        {"7 mm header", "7.27.CU.10.AL.20.04.1000.20.W.X.X.001.080.R 7mm L", DimensionVariant::Standard, COILAB_OK,
         2, 0, "7"},
        {"5/16 standard", Code(kWaterStem, "5/16\" L"), DimensionVariant::Standard, COILAB_OK, 2, 0, "5/16\""},
        {"5/16 fast", Code(kWaterStem, "5/16\" L"), DimensionVariant::Fast, kCodeNotRecognised, 0, 0, {}},
        {"NW125 fast", Code(kWaterStem, "NW125\" L"), DimensionVariant::Fast, kCodeNotRecognised, 0, 0, {}},
        {"4 fast", Code(kWaterStem, "4\" L"), DimensionVariant::Fast, COILAB_OK, 2, 10, "4\""},
        {"no inch mark", Code(kWaterStem, "1 1/2 L"), DimensionVariant::Standard, kCodeNotRecognised, 0, 0, {}},
        {"unknown size", Code(kWaterStem, "1 3/4\" L"), DimensionVariant::Standard, kCodeNotRecognised, 0, 0, {}},
        {"condenser", Code(kCondenserStem, "28/16 L"), DimensionVariant::Standard, COILAB_OK, 4, 2, {}},
        {"condenser, unknown size", Code(kCondenserStem, "27/16 L"), DimensionVariant::Standard, COILAB_OK, 0, 2,
         {}},
        {"condenser without blank", Code(kCondenserStem, "28/16LLL"), DimensionVariant::Standard,
         kCodeNotRecognised, 0, 0, {}},
        {"condenser without slash", Code(kCondenserStem, "28-16 L"), DimensionVariant::Standard,
         kCodeNotRecognised, 0, 0, {}},
        {"condenser of 49 characters", Code(kCondenserStem, "28/16"), DimensionVariant::Standard,
         kCodeNotRecognised, 0, 0, {}},
        {"44 characters", std::string(kWaterStem), DimensionVariant::Standard, kCodeNotRecognised, 0, 0, {}},
        {"unknown tube", "6.29.CU" + Code(kWaterStem, "1\" L").substr(7), DimensionVariant::Standard,
         kCodeNotRecognised, 0, 0, {}},
    };
    for (const auto& c : cases) {
        DimensionCode parsed;
        ASSERT_EQ(ParseDimensionCode(c.code, c.variant, parsed), c.result) << c.what;
        if (c.result != COILAB_OK)
            continue;
        EXPECT_EQ(parsed.input.headerValue1, c.headerValue1) << c.what;
        EXPECT_EQ(parsed.input.headerValue2, c.headerValue2) << c.what;
        EXPECT_EQ(parsed.headerText, c.headerText) << c.what;
    }
}

TEST(CoilDimensionCode, LettersKindsAndTubes)
{
    EXPECT_EQ(DimensionGeometryFromLetter('E'), 19);
    EXPECT_EQ(DimensionGeometryFromLetter('K'), 54);
    EXPECT_EQ(DimensionGeometryFromLetter('Z'), 0);
    EXPECT_EQ(TubesTypeFromText("35.CU", 2), 3);
    EXPECT_EQ(TubesTypeFromText("35.CU", 11), 12);
    EXPECT_EQ(TubesTypeFromText("50.CU", 11), 13);
    EXPECT_EQ(TubesTypeFromText("A0.4A", 2), 41);
    EXPECT_EQ(TubesTypeFromText("35.cu", 2), -1);
    EXPECT_EQ(PipeSizeIndex("76.1"), 8);
    EXPECT_EQ(PipeSizeIndex("76"), 0);

    DimensionCode parsed;
    std::string reversible = Code(kWaterStem, "1\" L");
    reversible[kCodeKindPos] = 'R';
    ASSERT_EQ(ParseDimensionCode(reversible, DimensionVariant::Standard, parsed), COILAB_OK);
    EXPECT_EQ(parsed.input.mode, 1);
    std::string evaporator = Code(kCondenserStem, "22/16 T");
    evaporator[kCodeKindPos] = 'e';
    ASSERT_EQ(ParseDimensionCode(evaporator, DimensionVariant::Standard, parsed), COILAB_OK);
    EXPECT_EQ(parsed.input.mode, 4);
}

}  // namespace
}  // namespace coilab
