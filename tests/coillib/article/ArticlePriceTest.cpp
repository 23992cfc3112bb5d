#include "ArticleCoils.h"

#include "CoilabServices.h"
#include "services/article/ArticlePrice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace coilab {
namespace {

using namespace articletest;

PriceSettings ArticleSettings(int site = 0, double surcharge = 0, int extraSheet = 0)
{
    PriceSettings s = DefaultPriceSettings();
    s.priceMethod = kArticleMethod;
    s.productionSite = site;
    s.hourSurcharge = surcharge;
    s.extraSheet = extraSheet;
    return s;
}

TEST(ArticlePrice, CombineArticlePrice)
{
    const MaterialTotals material{300, 200, 100};
    // Site 1: the second price and 24.86 an hour.
    EXPECT_DOUBLE_EQ(CombineArticlePrice(1, material, 2, 3, 0, 0), (5 * 24.86 + 200) * 1.03);
    EXPECT_DOUBLE_EQ(CombineArticlePrice(1, material, 2, 3, 2, 0), (5 * 24.86 + 200) * 1.03);
    // Site 2: the third price and 12.21 an hour.
    EXPECT_DOUBLE_EQ(CombineArticlePrice(1, material, 2, 3, 1, 0), (5 * 12.21 + 100) * 1.03);
    // The setup hours are spread over the band; the surcharge is per hour.
    EXPECT_DOUBLE_EQ(CombineArticlePrice(5, material, 2, 3, 0, 7), 3.4 * 7 + (3.4 * 24.86 + 200) * 1.03);
}

TEST(ArticlePrice, PricesTheThreeCoilTypes)
{
    for (std::string_view code : {kWater, kCondenser, kEvaporator}) {
        const PriceResult result = CalculateCoilPrice(Request(code), ArticleSettings());
        EXPECT_GT(result.value, 0) << code << ": " << result.message;
        EXPECT_TRUE(std::isfinite(result.value)) << code;
        EXPECT_FALSE(result.hours) << code;
        EXPECT_TRUE(result.message.empty()) << code;
        // The second site is cheaper; the extra sheet adds material and labour.
        EXPECT_LT(CalculateCoilPrice(Request(code), ArticleSettings(1)).value, result.value) << code;
        EXPECT_GT(CalculateCoilPrice(Request(code), ArticleSettings(0, 0, 1)).value, result.value) << code;
    }
    // Steel water headers and other frames.
    EXPECT_GT(CalculateCoilPrice(Request(kWater, 2, "AISI304.150"), ArticleSettings()).value, 0);
    EXPECT_GT(CalculateCoilPrice(Request(kCondenser, 1, "CU150"), ArticleSettings()).value, 0);
}

TEST(ArticlePrice, SetupHoursAreSpreadOverTheQuantityBand)
{
    const auto price = [](int qty) {
        return CalculateCoilPrice(Request(kWater, 1, "LZ150", qty), ArticleSettings()).value;
    };
    EXPECT_DOUBLE_EQ(price(7), price(5));
    EXPECT_GT(price(7), price(10));
    EXPECT_DOUBLE_EQ(price(1000), price(500));
    EXPECT_GT(price(1), price(2));
    // No upper limit of the quantity in this method.
    EXPECT_GT(price(11), 0);
}

TEST(ArticlePrice, Failures)
{
    const struct {
        const char* name;
        std::string code;
        double value;
        std::string message;
    } cases[] = {
        {"reversible", With(kWater, 28, "R"), kPriceRefused, "Invalid coil type"},
        {"44 characters", std::string(kWater.substr(0, 44)), kPriceRefused, "Invalid code"},
        {"geometry 9", With(kWater, 0, "9"), kPriceRefused, "Geometry hairpins undefined"},
        {"geometry 11", With(kWater, 0, "B"), kPriceMissing, "Cannot retrieve header"},
        {"brass fins", With(kWater, 11, "MS"), kPriceMissing, "Cannot calculate price [M.P.]"},
    };
    for (const auto& c : cases) {
        const PriceResult result = CalculateCoilPrice(Request(c.code), ArticleSettings());
        EXPECT_EQ(result.value, c.value) << c.name;
        EXPECT_EQ(result.message, c.message) << c.name;
    }
    // A surcharge that is no number gives no price.
    const PriceResult result =
        CalculateCoilPrice(Request(kWater), ArticleSettings(0, std::numeric_limits<double>::infinity()));
    EXPECT_EQ(result.value, kPriceMissing);
    EXPECT_EQ(result.message, "Cannot calculate price");
}

// A small water coil priced by hand from the table values:
// "5.28.CU.10.AL.10.02.0800.20.W.X.X.004.020.R 1/2\" L", copper headers, LZ150
// frame, 7 coils (band 5), first site, 2 per hour surcharge.
//
// Geometry 1 (D 7.94, pitch 25, row pitch 21.65), 0.28 copper tubes, 0.10 AL
// fins, 10 tubes x 2 rows, 800 mm, 2.0 mm spacing, 4 circuits, 20 tubes as
// 10 hairpins (800 <= 2100).
//
// Outside dimensions (water, steel 1/2" header of 21.3 mm): depth margins
// round(21.3 / 2 + 20) = 31, row span round(max(21.65, 36.3)) = 36, depth 98;
// finned height 250, overall height 300; header side round(44.78 + 21.3) =
// 66 (X = 0.6 x 21.3 + 30 + 200 / 100), overall length 66 + 800 + 25 = 891.
//
// Parts: two headers 820013 (22 x 0.9) of 70 + 22 + 250 = 342 mm, each with
// the cap 2250120024 (m = 150 - 80) and brazed; per header 2 stubs 820004
// (8 x 0.5) and 2 stubs 820063 (8 x 0.7) of 70 mm; sheets of 760004 (7.9,
// 1.5 mm): two of kind 8, 148 x 300, none of kind 9, two of kind 12,
// 148 x 850.
constexpr double kPi = std::numbers::pi;

double Quantity(double scrap, double quantity)
{
    return (100 + scrap) / 100 * quantity;
}

TEST(ArticlePrice, OneCoilByHand)
{
    const double brazePerJoint = kPi * kPi * 7.94 * 0.75 * 0.75 * 9.152 / 1e6;
    // Site-1 prices (price 2) with the scrap allowance.
    double material = 0;
    // Fins 2050030014: 400 fins of 10 x 25 x 2 x 21.65 x 0.10 x 2.81 / 10^6 kg.
    material += Quantity(6, 400 * 0.003041825) * 2.82705;
    // Hairpins 2010010049: cut 34 + 1.042 x 800 + 2e-6 x 800^2 = 868.88 mm;
    // developed (2 x 868.88 - 25 - 7.94 + 25 pi / 2) pi / 4 mm;
    // mass 8.93e-6 x developed x (7.94^2 - 7.38^2) = 0.104944 kg each.
    const double developed = (2 * 868.88 - 25 - 7.94 + kPi * 25 / 2) * kPi / 4;
    const double hairpin = 8.93e-6 * developed * (7.94 * 7.94 - 7.38 * 7.38);
    EXPECT_NEAR(hairpin, 0.104944, 1e-6);
    material += Quantity(8, 10 * hairpin) * 8.08662;
    // Return bends 1050010007: 10 - 4.
    material += Quantity(2, 6) * 0.0393976;
    // Brazing 2150220005: 4 x 0.04 + 2 x (20 - 10) joints.
    material += Quantity(2, 20.16 * brazePerJoint) * 10.3926;
    // Each header: tube 2010010012, its brazing (4 circuits), its cap.
    const double header = 8.93 * 342 * kPi / 4 * (22 * 22 - 20.2 * 20.2) / 1e6;
    material += 2 * (Quantity(10, header) * 7.138 + Quantity(2, 4 * brazePerJoint) * 10.3926 + 1.40752);
    // Stubs 2010010051 (820004) and 2010010026 (820063).
    material += 2 * Quantity(8, 2 * 8.93 * 70 * kPi / 4 * (64 - 49) / 1e6) * 7.46458;
    material += 2 * Quantity(10, 2 * 8.93 * 70 * kPi / 4 * (64 - 6.6 * 6.6) / 1e6) * 8.04775;
    // Sheets 2100050102.
    material += Quantity(20, 2 * 7.9 * 148 * 300 * 1.5 / 1e6 + 2 * 7.9 * 148 * 850 * 1.5 / 1e6) * 0.80089;
    EXPECT_NEAR(material, 23.318783, 1e-6);

    // Setup: hairpin slot 0.15, machine class 1 0.25 + 0.14 + 0.5, 0.24, one
    // kind of piece 0.13 + 0.08, 4 tube records, 4 sheet records.
    const double setup = 0.15 + 0.89 + 0.24 + 0.21 + 4 * 0.01 + 4 * 0.27;
    // Per piece: header work, tube handling, bend joints, circuits, test,
    // 1/60, surface, sheets.
    const double K = kPi / 4 * std::pow(1.04 * 7.9375 - 0.56, 2);
    const double V1 = 20 * (800 + 5) + 24 * kPi * 25 / 2;
    const double V2 = 4 * 1 * K * 10 * 125 / 1e6;
    const double test = 3 * 0.005 + 0.012 + 0.001 * (K * V1 / 1e6 + V2) +
                        std::pow(800, 1.2) * 0.02 * std::pow(250, 0.8) / 1e6;
    const double perPiece = (2 * 4 * 0.01018 + 0.06 + 0.06) + (20 * 0.8 + 16 * 0.051) / 96 + 2 * 6 * 0.00311 +
                            4 * 0.01095 + test + 1.0 / 60 +
                            2 * (300.0 * 891 + 891.0 * 98 + 98.0 * 300) / 7610000 +
                            2 * (0.0137 + 0.00068 * 20) + 2 * (0.0548 + 0.00004 * 800);
    EXPECT_NEAR(setup, 2.61, 1e-12);
    EXPECT_NEAR(perPiece, 0.8365907, 1e-7);

    const double h = setup / 5 + perPiece;
    const double expected = h * 2 + (h * 24.86 + material) * 1.03;
    EXPECT_NEAR(expected, 61.5233288, 1e-6);

    const PriceResult result = CalculateCoilPrice(
        Request("5.28.CU.10.AL.10.02.0800.20.W.X.X.004.020.R 1/2\" L", 1, "LZ150", 7), ArticleSettings(0, 2));
    EXPECT_NEAR(result.value, expected, 1e-9);
}

TEST(ArticlePrice, Export)
{
    PriceSettings saved{};
    ::GetPriceSettings(&saved);
    const PriceSettings settings = ArticleSettings();
    ::SetPriceSettings(&settings);

    const std::string water(kWater);
    double hours = -1;
    char* message = nullptr;
    EXPECT_GT(::Price(water.c_str(), 1, "LZ150", 1, 2011, 4, &message, &hours), 0);  // the price list is not read
    EXPECT_EQ(hours, -1);
    EXPECT_EQ(message, nullptr);

    EXPECT_EQ(::Price(water.c_str(), 1, "LZ150", 0, -1, -1, &message, &hours), -1);
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message, "Quantity must be greater than zero");
    CoilabFree(message);
    message = nullptr;
    // The header material is read from the low 16 bits.
    EXPECT_GT(::Price(water.c_str(), 0x10002, "AISI316.150", 3, -1, -1, &message, &hours), 0);
    EXPECT_EQ(message, nullptr);
    ::SetPriceSettings(&saved);
}

}  // namespace
}  // namespace coilab
