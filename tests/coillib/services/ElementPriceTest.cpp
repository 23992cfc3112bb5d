#include "services/ElementPrice.h"
#include "services/ElementTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace coilab {
namespace {

// ---- Element table -----------------------------------------------------------------

TEST(ElementTable, KeysAndValues)
{
    const auto table = ElementTable();
    ASSERT_EQ(table.size(), 249u);
    std::set<std::string_view> names;
    for (const ElementRow& row : table) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_GE(row.density, 0) << row.name;
        EXPECT_GE(row.factor, 0) << row.name;
        for (double price : row.prices)
            EXPECT_GE(price, 0) << row.name;
    }
    EXPECT_EQ(FindElementIndex("M.O.", KeyMatch::Exact), 0);
    EXPECT_EQ(FindElementIndex("tubicu.022", KeyMatch::Prefix), FindElementIndex("TUBICU.022.090", KeyMatch::Exact));
    EXPECT_EQ(FindElementIndex("tubicu.022", KeyMatch::Exact), -1);
    EXPECT_EQ(GetElementDensity("TUBICU.022", KeyMatch::Exact), -1);
    EXPECT_EQ(GetElementFactor("AZOTO", KeyMatch::Exact), 0);  // nitrogen is found but adds nothing
    EXPECT_EQ(GetElementDiameter("TUBIFE.125", KeyMatch::Prefix), 1.25);
}

TEST(ElementTable, PriceListSelection)
{
    const struct {
        int year;
        int edition;
        std::optional<std::size_t> column;
    } cases[] = {
        {2010, 4, 0}, {2010, 10, 1}, {2011, 1, 2}, {2010, 12, 3}, {2011, 7, 4}, {2011, 8, 5}, {2012, 4, 6},
        {-1, -1, 6}, {2012, 1, std::nullopt}, {2011, 4, std::nullopt}, {-1, 4, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PriceListColumn(c.year, c.edition), c.column) << c.year << "/" << c.edition;

    EXPECT_EQ(GetElementPrice("M.O.", KeyMatch::Exact, 2012, 4), 25.4);
    EXPECT_EQ(GetElementPrice("M.O.", KeyMatch::Exact, -1, -1), 25.4);
    EXPECT_EQ(GetElementPrice("M.O.", KeyMatch::Exact, 2011, 1), 19);
    EXPECT_EQ(GetElementPrice("M.O.", KeyMatch::Exact, 2011, 7), 21);
    EXPECT_EQ(GetElementPrice("M.O.", KeyMatch::Exact, 2012, 1), -1);
    EXPECT_EQ(GetElementPrice("NO.SUCH", KeyMatch::Exact, 2012, 4), -1);
}

TEST(ElementTable, HeaderSizes)
{
    const struct {
        int geometry;
        int circuits;
        int material;
        double main;
        double second;
    } cases[] = {
        {1, 60, 1, 67, 54}, {3, 60, 1, 76, 67}, {1, 5, 1, 22, 16}, {1, 6, 1, 28, 22}, {3, 3, 1, 22, 16},
        {3, 4, 1, 28, 22}, {9, 131, 1, 76, 67}, {9, 132, 1, 108, 76}, {1, 0, 1, 0, 0},
        {2, 131, 2, 3, 0}, {2, 132, 2, 4, 0}, {3, 72, 2, 3, 0}, {3, 73, 2, 4, 0}, {4, 1, 2, 0.5, 0},
        {4, 9, 2, 0.75, 0}, {4, 0, 2, 0.75, 0}, {11, 14, 2, 1.25, 0},
    };
    for (const auto& c : cases) {
        const HeaderSizes sizes = ChooseHeaderSizes(c.geometry, c.circuits, c.material);
        EXPECT_EQ(sizes.main, c.main) << c.geometry << " " << c.circuits << " " << c.material;
        EXPECT_EQ(sizes.second, c.second) << c.geometry << " " << c.circuits << " " << c.material;
    }
    EXPECT_EQ(MapCopperHeaderSize(67), 66);
    EXPECT_EQ(MapCopperHeaderSize(108), 114);
    EXPECT_EQ(MapCopperHeaderSize(76), 76);
    std::string key = "TUBICU.";
    AppendZeroPadded(key, 5, 3);
    EXPECT_EQ(key, "TUBICU.005");
    key = "TUBIFE.";
    AppendZeroPadded(key, 125, 3);
    EXPECT_EQ(key, "TUBIFE.125");
}

TEST(ElementBill, DistributorOutlets)
{
    const int cases[][3] = {{1, 1, 1}, {12, 1, 12}, {30, 1, 30}, {31, 2, 16}, {60, 2, 30}, {61, 3, 21}, {499, 17, 30}};
    for (const auto& c : cases) {
        const Distributors d = DistributorsFor(c[0]);
        EXPECT_EQ(d.count, c[1]) << c[0];
        EXPECT_EQ(d.outlets, c[2]) << c[0];
    }
}

// ---- Validation --------------------------------------------------------------------

// Evaporator on geometry 2 ("6.28.CU" reads as a 0.30 mm wall): fins 0.10 mm
// aluminium, 20 tubes a row, 4 rows, 1000 mm, 2.0 mm fin spacing,
// 12 circuits, 80 utilized tubes.
constexpr std::string_view kEvaporator = "6.28.CU.10.AL.20.04.1000.20.E.X.X.012.080.R 22/16 L";

std::string With(std::string code, std::size_t position, std::string_view text)
{
    return code.replace(position, text.size(), text);
}

PriceRequest Request(std::string_view code, int headerMaterial = 1, std::optional<std::string_view> frame = "LZ150",
                     int qty = 1)
{
    PriceRequest request;
    request.code = code;
    request.headerMaterial = headerMaterial;
    request.frameType = frame;
    request.qty = qty;
    return request;
}

TEST(ElementPrice, ValidationOrderAndMessages)
{
    const std::string e(kEvaporator);
    const std::string water = With(e, 28, "W");
    const struct {
        std::string code;
        int headerMaterial;
        std::optional<std::string_view> frame;
        int qty;
        std::string_view message;
    } cases[] = {
        {e.substr(0, 40), 1, "LZ150", 1, "Invalid code"},
        {With(e, 0, "Z"), 1, "LZ150", 1, "Invalid geometry"},
        {With(e, 2, "-1"), 1, "LZ150", 1, "Invalid tube thickness"},
        {With(e, 8, "-1"), 1, "LZ150", 1, "Invalid fin thickness"},
        {With(e, 14, "00"), 1, "LZ150", 1, "Invalid number of tubes for row"},
        {With(e, 17, "00"), 1, "LZ150", 1, "Invalid number of rows"},
        {With(e, 20, "0000"), 1, "LZ150", 1, "Invalid coil length"},
        {With(e, 25, "00"), 1, "LZ150", 1, "Invalid fin spacing"},
        {With(e, 28, "X"), 1, "LZ150", 1, "Invalid coil type"},
        {With(e, 34, "000"), 1, "LZ150", 1, "Invalid number of circuits"},
        {With(e, 38, "-01"), 1, "LZ150", 1, "Invalid number of utilized tubes"},
        {With(e, 34, "041"), 1, "LZ150", 1, "The number of circuits cannot be greater than half of utilized tubes"},
        {With(e, 17, "13"), 1, "LZ150", 1, "nrOfRows is greater than 12. Please contact technical office"},
        {e, 3, "LZ150", 1, "Invalid header material specified"},
        {e, 2, "LZ150", 1, "Coil type must be cooper for evaporators, condensers and reversibles"},
        {With(e, 28, "C"), 2, "LZ150", 1, "Coil type must be cooper for evaporators, condensers and reversibles"},
        {e, 1, std::nullopt, 1, "Frame type not specified"},
        {e, 1, "", 1, "Frame type not specified"},
        {e, 1, "LZ150", 0, "Quantity must be greater than zero"},
        {e, 1, "LZ150", 11, "Quantity must be less than or equal to ten"},
        // The first rule broken is the one reported.
        {With(With(e, 17, "00"), 28, "X"), 3, std::nullopt, 0, "Invalid number of rows"},
        {water.substr(0, 40), 1, "LZ150", 1, "Invalid code"},
    };
    const PriceSettings settings = DefaultPriceSettings();
    for (const auto& c : cases) {
        const PriceResult result = CalculateElementPrice(Request(c.code, c.headerMaterial, c.frame, c.qty), settings);
        EXPECT_EQ(result.value, kPriceRefused) << c.message;
        EXPECT_EQ(result.message, c.message);
        EXPECT_FALSE(result.hours) << c.message;
    }
}

TEST(ElementPrice, AcceptedVariants)
{
    PriceSettings settings = DefaultPriceSettings();
    const std::string water = With(std::string(kEvaporator), 28, "W");
    EXPECT_GT(CalculateElementPrice(Request(water, 2), settings).value, 0);       // steel headers on water
    EXPECT_GT(CalculateElementPrice(Request(water, 2, "AISI304.150"), settings).value, 0);
    EXPECT_GT(CalculateElementPrice(Request(With(water, 17, "12")), settings).value, 0);
    settings.allowQtyAboveTen = 1;
    EXPECT_GT(CalculateElementPrice(Request(kEvaporator, 1, "LZ150", 11), settings).value, 0);
}

TEST(ElementPrice, MissingElements)
{
    const PriceSettings settings = DefaultPriceSettings();
    PriceRequest request = Request(kEvaporator);
    request.year = 2011;
    request.edition = 4;  // no such list: the first price read fails
    PriceResult result = CalculateElementPrice(request, settings);
    EXPECT_EQ(result.value, kPriceMissing);
    EXPECT_EQ(result.message, "Element not found (6.28.CU)");

    result = CalculateElementPrice(Request(kEvaporator, 1, "LZ999"), settings);
    EXPECT_EQ(result.value, kPriceMissing);
    EXPECT_EQ(result.message, "Element not found (LAM.LZ999)");

    result = CalculateElementPrice(Request(With(std::string(kEvaporator), 8, "13")), settings);
    EXPECT_EQ(result.message, "Element not found (13.AL)");
}

// ---- One price by hand -------------------------------------------------------------
//
// kEvaporator with copper headers, frame "LZ150", qty 1, the newest list
// (price column 7), factors 1, no setup or fixed cost.
// Geometry 2: D = 9.525, P = 25, row pitch Pr = 25 sqrt(3)/2 = 21.6506.
// t = 0.30, ft = 0.10, n = 20, r = 4, L = 1000, s = 2.0, c = 12, N = 80.
//
// Tubes "6.28.CU" (8.93 kg/dm3, 9.6, factor 1.02):
//   mT = pi/4 (9.525^2 - 8.925^2) (1040 + 28.575) 80 x 8.93e-6 = 6.63719 kg
// Fins "10.AL" (2.73, 3.29, 1.06):
//   mF = (1000/2) 20 x 25 x 4 x 21.6506 x 0.10 x 2.73e-6 = 5.91062 kg
// Headers: 12 circuits on geometry 2 -> copper 35 mm; an evaporator has one
//   header of the main size: "TUBICU.035.100" (8.93, 35 mm, 1.0 wall, 1.1,
//   9.2). Rows 4 < 12 circuits: run = 20 x 25 = 500, length 650.
//   mH1 = pi/4 (35^2 - 33^2) 650 x 8.93e-6 = 0.62000 kg
// Stub and bend tube per mm: pi/4 (9.525^2 - 8.565^2) 8.93e-6 = 1.21801e-4 kg
//   stubs mS = 1 x 12 (0.6 x 35 + 25) x 1.21801e-4 = 0.06723 kg
//   bends mB = (40 - 12) (25 pi/2 + 9.525) x 1.21801e-4 = 0.16641 kg
// Frame "LAM.LZ150" (7.9, 1.5 mm, 0.95, 1.2): depth max(3 x 21.6506 + 35 +
//   50, 70 + 55) = 149.952, flange 1500/200 + 20 = 27.5,
//   mFr = (500 + 110 + 1000) 2 (55 + 149.952 + 20) 1.5 x 7.9e-6 = 8.58349 kg
// Material:
//   fins       1.06 x 3.29 x 5.91062                  = 20.61271
//   tubes      1.02 x 9.6 x (6.63719 + 0.06723 + 0.16641) = 67.27918
//   frame      1.2 x 0.95 x 8.58349                   =  9.78518
//   header     1.1 x 9.2 x 0.62000                    =  6.27443
//   nitrogen   factor 0                               =  0
//   brazing    "LEGASALD.6" 1.02 x 0.0118 x (2 x 12 + 80 x 1) = 1.25174
//   distributor one of 12 outlets "DISTR.VENT.5.012"  =  2.74
//   capillary  "CAPCU.005.075" 1.02 x 9.2 x (500 x 0.7 x 12 x 0.0894e-3 = 0.37548)
//                                                     =  3.52350
//   M = 111.46674
// Labour: K = 4 x 20 x 1 = 80, base = 0.0294 x 80 + 0.5 - 6.1633e-6 x 6400
//   = 2.81255; row factor (4 rows, evaporator) 1; a1 = (500/1000)^0.05 =
//   0.96594; a2 = (80/80)^0.3 = 1; a3 = 0.375/2 + 0.85 = 1.0375;
//   a4 = 0.28 (10/(80/12))^0.3 + 0.72 = 1.03622; H = 2.92071 h.
//   "M.O.": factor 1, rate 25.4: C = 74.18602
// Price = C + M = 185.65276.
TEST(ElementPrice, HandComputedEvaporator)
{
    const PriceResult result = CalculateElementPrice(Request(kEvaporator), DefaultPriceSettings());
    EXPECT_NEAR(result.value, 185.65276, 5e-5);
    ASSERT_TRUE(result.hours);
    EXPECT_NEAR(*result.hours, 2.92071, 5e-6);
    EXPECT_TRUE(result.message.empty());
}

// hours = H f1 + f4 k / qty; price = (f1 C + f2 M + f4 k R / qty) f3 + f5 / qty.
TEST(ElementPrice, SettingsFactors)
{
    PriceSettings settings = DefaultPriceSettings();
    settings.labourFactor = 2;
    settings.materialFactor = 1.5;
    settings.totalFactor = 1.1;
    settings.setupHours = 3;
    settings.fixedCost = 100;
    const double H = 2.9207096;
    const double M = 111.4667430;
    const PriceResult result = CalculateElementPrice(Request(kEvaporator, 1, "LZ150", 4), settings);
    EXPECT_NEAR(result.value, (2 * H * 25.4 + 1.5 * M + 3 * 25.4 / 4) * 1.1 + 100.0 / 4, 1e-4);
    ASSERT_TRUE(result.hours);
    EXPECT_NEAR(*result.hours, 2 * H + 3.0 / 4, 1e-6);
}

TEST(ElementPrice, ArticleMethodSkipsTheElementRules)
{
    PriceSettings settings = DefaultPriceSettings();
    settings.priceMethod = kArticleMethod;
    // Eleven coils: the element rules would refuse them, the article method prices them.
    const PriceResult result = CalculateCoilPrice(Request(kEvaporator, 1, "LZ150", 11), settings);
    EXPECT_GT(result.value, 0) << result.message;
    EXPECT_FALSE(result.hours);
    // A 40-character code is refused by the article method's own length rule.
    EXPECT_EQ(CalculateCoilPrice(Request(std::string_view(kEvaporator).substr(0, 40)), settings).value, kPriceRefused);
}

}  // namespace
}  // namespace coilab
