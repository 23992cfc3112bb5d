// The Tovira rules without windows: versions with their drawing and price
// block numbers, the zones of the plain and the VXD drawings, the unit's
// price grid with its weight, and the quality-control code.
#include "series/zh_tovira/calc/Layout.h"
#include "series/zh_tovira/config/Tovira.h"

#include <gtest/gtest.h>

using namespace zh::tovira;
using zh::PriceSettings;
using zh::UnitPrice;

namespace {

TEST(ToviraVersions, DrawingAndPriceBlocksFollowVersionAndColour)
{
    struct Case {
        const char* code;
        int colour;
        int drawing;
        int co2;
    };
    const Case cases[] = {
        {"1000", 0, 10, 110},         {"1000", 1, 11, 110},         {"1000 VDI", 0, 30, 130},
        {"UMA 1000", 1, 21, 120},     {"UMA 1000 VDI", 0, 40, 140}, {"VXD 1000", 1, 51, 150},
        {"VXD 1000 VDI", 1, 61, 160}, {"1000 YK L", 0, -1, -1},     {"", 1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawingNumber(c.code, c.colour), c.drawing) << c.code << " colour " << c.colour;
        EXPECT_EQ(Co2Block(c.code), c.co2) << c.code;
    }
    ASSERT_EQ(Versions().size(), 6u);
    EXPECT_STREQ(Versions()[2].caption, "Tovira QV UMA");
    EXPECT_STREQ(Versions()[2].modelCode, "UMA 1000");
}

TEST(ToviraZones, BoundsAreInclusiveAndTheLastRectangleWins)
{
    struct Case {
        const char* code;
        int x, y;
        int zone;
    };
    const Case cases[] = {
        // Zones 3 and 7 overlap at X 87..129, Y 390..399: 7 is tested later.
        {"1000", 87, 390, 7},      {"1000", 129, 399, 7},    {"VXD 1000 VDI", 100, 395, 7},
        {"1000", 100, 400, 3},     {"UMA 1000", 63, 413, 3}, {"1000", 62, 413, 0},
        // In the VXD drawing zones 7 and 9 share the row Y 370 at X 92..123.
        {"VXD 1000", 92, 370, 9},  {"VXD 1000", 123, 370, 9}, {"VXD 1000", 124, 370, 7},
        {"1000", 100, 368, 9},     // plain: zone 9 reaches X 239
        // The exchanger's rectangle of each drawing.
        {"1000", 340, 330, 5},     {"1000", 510, 410, 5},    {"VXD 1000", 340, 330, 0},
        {"VXD 1000", 310, 386, 5}, {"1000", 339, 329, 0},    {"1000 VDI", 700, 570, 0},
        // The supply fan lies inside no other rectangle; the supply outlet
        // of the VXD drawing covers the exchanger's top rows.
        {"1000", 587, 435, 6},     {"VXD 1000", 460, 385, 8}, {"VXD 1000", 460, 386, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneAt(c.code, c.x, c.y), c.zone) << c.code << " at " << c.x << ", " << c.y;
}

offer::PriceRow Row(int nodessin, const char* code, double price, double weight)
{
    offer::PriceRow r;
    r.nodessin = nodessin;
    r.codeid = code;
    r.libelle = QString("Article ") + code;
    r.prix = price;
    r.poids = weight;
    r.monte = "1";
    return r;
}

struct PriceFixture : ::testing::Test {
    PriceSettings settings;  // EUR, two decimals, every factor 1
    QVector<offer::PriceRow> rows = {
        Row(20, "232001", 5890, 198),  Row(21, "232101", 6130, 150),  Row(21, "021190", 0, 198.44),
        Row(120, "040130", 385, 0.6),  Row(110, "040110", 385, 0.6),  Row(10, "231001", 5180, 176),
    };
};

TEST_F(PriceFixture, UmaInRal7016WithCo2ListsItsColourBlockAndItsCo2Block)
{
    const UnitPrice p = Prix(rows, {"UMA 1000", kRal7016, kCo2}, settings);
    QStringList codes;
    for (const offer::PriceLine& l : p.grid.lines)
        codes << l.code;
    EXPECT_EQ(codes, QStringList({"232101", "021190", "040130"}));
    EXPECT_EQ(p.grid.total, "6515,00");
    // The weight is the unit block's last row; the CO2 kit's never counts.
    EXPECT_EQ(p.weight, "198,4");
    const UnitPrice plain = Prix(rows, {"UMA 1000", 0, 0}, settings);
    EXPECT_EQ(plain.grid.lines.size(), 1);
    EXPECT_EQ(plain.weight, "198,0");
}

TEST_F(PriceFixture, AUnitWithoutItsRowsHasNoPriceAndNoWeight)
{
    const UnitPrice p = Prix(rows, {"VXD 1000", 0, kCo2}, settings);
    // One line tells the unit's article missing, and nothing of its CO2 kit
    // stands in for it.
    ASSERT_EQ(p.grid.lines.size(), 1);
    EXPECT_EQ(p.grid.lines.front().fault, offer::LineFault::NotFound);
    EXPECT_EQ(p.grid.total, offer::kUnknownPrice);
    EXPECT_TRUE(p.weight.isEmpty());
}

TEST(ToviraCode, PositionsFollowTheConfiguration)
{
    struct Case {
        QcInput in;
        QString code;
    };
    const Case cases[] = {
        {{.unitArticle = "231001"}, "23100141040000000110000"},
        {{.unitArticle = "232101", .language = 4, .flowLs = true, .fanControl = kCo2}, "23210141040000000422000"},
        {{.unitArticle = "231001", .language = 6, .fanControl = kCo2}, "23100141040000000612000"},
        {{.unitArticle = "231001", .language = 7}, "23100141040000000110000"},  // another language counts as 1
        {{.unitArticle = "231001", .postElectric = false}, "23100140040000000110000"},
        {{.unitArticle = "23100"}, ""},                     // five characters
        {{.unitArticle = "2310011"}, ""},                   // seven characters
        {{.enabled = false, .unitArticle = "231001"}, ""},  // BarCodeQC off
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetBarCode(c.in), c.code) << c.in.unitArticle.toStdString();
}

TEST(ToviraLayout, ThePostHeaterIsOnTheSupplyPath)
{
    const plafo::ComponentLayout& l = zh::ToviraLayout();
    EXPECT_EQ(l.freshCodes("1000", false, true), QStringList({"INTERNE", "KWout", "ER", "FILTREpul"}));
    EXPECT_EQ(l.exhaustCodes("VXD 1000"), QStringList({"INTERNE", "FILTREext", "SR"}));
    EXPECT_NE(std::find(l.freshRecords.begin(), l.freshRecords.end(), zh::kPostHeaterRecord), l.freshRecords.end());
}

}  // namespace
