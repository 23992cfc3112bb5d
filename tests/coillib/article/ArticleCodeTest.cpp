#include "ArticleCoils.h"

#include <gtest/gtest.h>

namespace coilab {
namespace {

using namespace articletest;

TEST(ArticleCode, Fields)
{
    const ArticleCoilData c = Parse(kEvaporator);
    EXPECT_EQ(c.geometry, 2);
    EXPECT_EQ(c.tubeWall, 28);
    EXPECT_EQ(c.tubeMaterial, kTubeCU);
    EXPECT_EQ(c.finThickness, 10);
    EXPECT_EQ(c.finMaterial, kFinAL);
    EXPECT_EQ(c.tubesPerRow, 20);
    EXPECT_EQ(c.rows, 4);
    EXPECT_EQ(c.length, 1000);
    EXPECT_EQ(c.finSpacing, 20);
    EXPECT_EQ(c.coilType, kEvaporatorCoil);
    EXPECT_EQ(c.exchangerType, kEvaporatorCoil);
    EXPECT_EQ(c.circuits, 12);
    EXPECT_EQ(c.utilizedTubes, 80);
    EXPECT_EQ(c.frameCode, 760004);
    EXPECT_EQ(Parse(With(kWater, 5, "CX")).tubeMaterial, kTubeCX);
    EXPECT_EQ(Parse(With(kWater, 11, "ZP")).finMaterial, kFinAP);
    EXPECT_EQ(Parse(With(kWater, 11, "MS")).finMaterial, kFinMS);
    EXPECT_EQ(Parse(kWater, 1, "CU150").frameCode, 760016);
    EXPECT_EQ(Parse(kWater, 1, "AISI316.150").frameCode, 760015);
}

TEST(ArticleCode, HeadersAndConnections)
{
    const struct {
        const char* name;
        std::string code;
        int material;
        int size1, size2, code1, code2;
        double diameter1, diameter2;
        ArticleNumber cap;
        int kind1, t1, kind2, t2;
    } cases[] = {
        {"water copper T", WithHeader(kWater, "1 1/2\" T"), 1, 6, 6, 820019, 820019, 48, 48, 2250120028, 18, 1, 18, 1},
        {"water steel L", WithHeader(kWater, "1 1/2\" L"), 2, 6, 6, 700005, 700005, 48.3, 48.3, 0, 10, 0, 10, 0},
        {"water 1/2 1/3", WithHeader(kWater, "1/2\" 1/3"), 1, 2, 2, 820013, 820013, 22, 22, 2250120024, 18, 1, 18, 1},
        {"water 4 steel T", WithHeader(kWater, "4\" T"), 2, 10, 10, 700009, 700009, 114.3, 114.3, 0, 19, 1, 19, 1},
        {"evaporator L", WithHeader(kEvaporator, "22/16 L"), 1, 3, 2, 820013, 820010, 22, 16, 0, 9, 0, 4, 0},
        {"evaporator steel T", WithHeader(kEvaporator, "22/16 T"), 2, 3, 2, 820013, 820010, 22, 16, 0, 19, 1, 5, 1},
        {"condenser 1/3", WithHeader(kCondenser, "76.1/88.9 1/3"), 1, 8, 9, 820023, 820024, 76.1, 88.9, 0, 18, 1,
         18, 1},
        {"condenser steel L", WithHeader(kCondenser, "12/54 L"), 2, 1, 7, 820006, 820020, 12, 54, 0, 10, 0, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ArticleCoilData d = Parse(c.code, c.material);
        EXPECT_EQ(d.header1Size, c.size1);
        EXPECT_EQ(d.header2Size, c.size2);
        EXPECT_EQ(d.header1Code, c.code1);
        EXPECT_EQ(d.header2Code, c.code2);
        EXPECT_EQ(d.header1Diameter, c.diameter1);
        EXPECT_EQ(d.header2Diameter, c.diameter2);
        EXPECT_EQ(d.cap1Article, c.cap);
        EXPECT_EQ(d.cap2Article, c.cap);
        EXPECT_EQ(d.connection1Kind, c.kind1);
        EXPECT_EQ(d.connection1T, c.t1);
        EXPECT_EQ(d.connection2Kind, c.kind2);
        EXPECT_EQ(d.connection2T, c.t2);
    }
}

TEST(ArticleCode, Refusals)
{
    const std::string header = "Cannot calculate price for header";
    const struct {
        const char* name;
        std::string code;
        int qty;
        std::optional<std::string_view> frame;
        int headerMaterial;
        std::string message;
    } cases[] = {
        {"qty 0 before all", "x", 0, std::nullopt, 1, "Quantity must be greater than zero"},
        {"no frame", std::string(kWater), 1, std::nullopt, 1, "Frame type not specified"},
        {"empty frame", std::string(kWater), 1, "", 1, "Frame type not specified"},
        {"44 characters", std::string(kWater.substr(0, 44)), 1, "LZ150", 1, "Invalid code"},
        {"45 characters pass the length", std::string(kWater.substr(0, 45)), 1, "LZ150", 1, header},
        {"geometry", With(kWater, 0, "Q"), 1, "LZ150", 1, "Invalid geometry"},
        {"tube wall", With(kWater, 2, "-1"), 1, "LZ150", 1, "Invalid tube thickness"},
        {"tube material", With(kWater, 5, "CQ"), 1, "LZ150", 1, "Invalid tube material"},
        {"fin thickness", With(kWater, 8, "-1"), 1, "LZ150", 1, "Invalid fin thickness"},
        {"fin material", With(kWater, 11, "QL"), 1, "LZ150", 1, "Invalid fin material"},
        {"tubes per row", With(kWater, 14, "00"), 1, "LZ150", 1, "Invalid number of tubes for row"},
        {"rows", With(kWater, 17, "-1"), 1, "LZ150", 1, "Invalid number of rows"},
        {"length", With(kWater, 20, "0000"), 1, "LZ150", 1, "Invalid coil length"},
        {"fin spacing 0", With(kWater, 25, "00"), 1, "LZ150", 1, "Invalid fin spacing"},
        {"reversible", With(kWater, 28, "R"), 1, "LZ150", 1, "Invalid coil type"},
        {"no circuits", With(kWater, 34, "000"), 1, "LZ150", 1, "Invalid number of circuits"},
        {"one circuit", With(kWater, 34, "001"), 1, "LZ150", 1, "Cannot calculate price for 1 circuit"},
        {"utilized tubes", With(kWater, 38, "-01"), 1, "LZ150", 1, "Invalid number of utilized tubes"},
        {"circuits above half", With(kWater, 34, "041"), 1, "LZ150", 1,
         "The number of circuits cannot be greater than half of utilized tubes"},
        {"13 rows", With(kWater, 17, "13"), 1, "LZ150", 1,
         "Nr. of rows is greater than 12. Please contact technical office"},
        {"header material 3", std::string(kWater), 1, "LZ150", 3, "Invalid header material specified"},
        {"5/16 header", WithHeader(kWater, "5/16\" L"), 1, "LZ150", 1, "Cannot calculate price for 5/16\" header"},
        {"3/8 header", WithHeader(kWater, "3/8\" L"), 1, "LZ150", 1, "Cannot calculate price for 3/8\" header"},
        {"no inch mark", WithHeader(kWater, "1 1/2 L"), 1, "LZ150", 1, header},
        {"unknown water size", WithHeader(kWater, "1 3/4\" L"), 1, "LZ150", 1, header},
        {"no slash", WithHeader(kCondenser, "28 16 L"), 1, "LZ150", 1, header},
        {"no blank after the sizes", WithHeader(kCondenser, "28/16"), 1, "LZ150", 1, header},
        {"unknown copper size", WithHeader(kCondenser, "28/18 L"), 1, "LZ150", 1, header},
        {"connection word", WithHeader(kWater, "1\" X"), 1, "LZ150", 1, header},
        {"blank at the end", WithHeader(kWater, "1\" L "), 1, "LZ150", 1, header},
        {"frame", std::string(kWater), 1, "LZ200", 1, "Invalid frame material"},
    };
    for (const auto& c : cases) {
        std::string message;
        EXPECT_FALSE(ParseArticleCode(Request(c.code, c.headerMaterial, c.frame, c.qty), message)) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
    // Circuits up to half the utilized tubes, and two circuits, pass.
    Parse(With(kWater, 34, "040"));
    Parse(With(kWater, 34, "002"));
}

TEST(ArticleCode, QuantityBands)
{
    const struct {
        int qty;
        int band;
    } cases[] = {
        {1, 1}, {2, 2}, {4, 2}, {5, 5}, {7, 5}, {9, 5}, {10, 10}, {19, 10}, {20, 20}, {49, 20}, {50, 50},
        {99, 50}, {100, 100}, {199, 100}, {200, 200}, {499, 200}, {500, 500}, {1000, 500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuantityBand(c.qty), c.band) << c.qty;
}

}  // namespace
}  // namespace coilab
