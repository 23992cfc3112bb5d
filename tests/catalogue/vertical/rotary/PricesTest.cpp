// The price grids, descriptions and quality-control code of the vertical
// rotary unit from its choices, on a small fixture of price rows.
#include "catalogue/vertical/rotary/config/Prices.h"

#include <gtest/gtest.h>

using namespace verticalrotary;

namespace {

const Txt kTxt = [](const QString& key) { return "<" + key + ">"; };

offer::PriceRow Row(int nodessin, const QString& code, const QString& label, double price)
{
    return offer::PriceRow{nodessin, code, label, price, true, 0, {}, {}};
}

QStringList Codes(const offer::PriceGrid& grid)
{
    QStringList codes;
    for (const offer::PriceLine& l : grid.lines)
        codes << l.code;
    return codes;
}

// "OVWTu 05", Right, m³/h, every port on "ER", antifreeze item 1, fan
// control item 0, no post-heating.
Choices Er05()
{
    Choices c;
    c.duct = 0;
    c.antifreeze = 1;
    c.openings = {4, 4, 4, 4};
    return c;
}

}  // namespace

TEST(VerticalRotaryPrices, TheUnitsArticlesInGridOrder)
{
    Choices c;
    c.orientation = 1;
    c.prefilter = true;
    c.postHeating = 3;
    c.openings = {1, 2, 3, 0};  // lower left, upper left, upper right, lower right
    c.servo = 2;
    c.duct = 2;
    c.insulation = 1;
    c.mountingKit = true;
    c.mounting = 1;  // no outdoor roof on this unit
    QVector<int> numbers;
    for (const ArticleCall& a : UnitArticles("OVWTu 14", c))
        numbers << a.number;
    // Unit, upper left, lower left, upper right, lower right, fan control,
    // insulation, assembly kit.
    EXPECT_EQ(numbers, (QVector<int>{5151, 45361, 5372, 45383, 5390, -1, 5997, 10000}));
    c.insulation = 0;
    c.mountingKit = false;
    numbers.clear();
    for (const ArticleCall& a : UnitArticles("OVWTu 13", c))
        numbers << a.number;
    EXPECT_EQ(numbers.mid(5), (QVector<int>{-1, -1, -1}));
    c.insulation = 1;
    EXPECT_EQ(UnitArticles("OVWTu 13", c)[6].number, 7997);
}

TEST(VerticalRotaryPrices, GridsListTheirLinesWithTheirDescriptions)
{
    const QVector<offer::PriceRow> rows{
        Row(4110, "354110", "Orvex WT UMA 12 R", 11000), Row(4110, "361201", "IBA-WTU12", 800),
        Row(4166, "404166", "Flexible connection MS", 200), Row(10000, "371000", "Assembly kit", 285),
        Row(4501, "384501", "Coil box casing", 700), Row(4501, "394501", "Coil", 900),
        Row(4551, "384551", "MS left", 150), Row(4563, "384563", "SC right", 170),
        Row(4514, "384514", "Kit V3V", 880)};
    Choices c;
    c.duct = 0;
    c.rotor = 0;
    c.fan = 0;
    c.postHeating = 1;
    c.openings = {0, 1, 0, 0};
    c.mountingKit = true;
    offer::PriceSettings euro;
    const offer::PriceGrid unit = Prix(rows, "OVWTu 12", c, euro, kTxt);
    EXPECT_EQ(Codes(unit), (QStringList{"354110", "361201", "404166", "371000"}));
    EXPECT_EQ(unit.lines[1].label, "IBA-WTU12 <txt0533> (<txt0619>)");
    EXPECT_EQ(unit.lines[2].label, "Flexible connection MS <txt0650> ( <txt0508> )");
    EXPECT_EQ(unit.lines[3].label, "Assembly kit <txt0788>");
    EXPECT_EQ(unit.total, "12285,00");

    // Application item 1, left side item 1, right side item 3, valve kit 1.
    c.coilApplication = 1;
    c.coilLeft = 1;
    c.coilRight = 3;
    c.valveKit = 1;
    c.coilMounting = 1;  // lists nothing
    const offer::PriceGrid box = PrixBA(rows, "OVWTu 12", c, euro, kTxt);
    EXPECT_EQ(Codes(box), (QStringList{"384501", "394501", "384551", "384563", "384514"}));
    EXPECT_EQ(box.lines[1].label, "Coil <txt0667> (<txt0149> (4r))");
    EXPECT_EQ(box.lines[4].label, "Kit V3V <txt0802>");
}

TEST(VerticalRotaryPrices, PortDescriptionsNameThePortByItsCaption)
{
    Choices c;
    c.duct = 1;
    c.orientation = 1;
    const struct {
        Part part;
        int item;
        QString d1;
    } cases[] = {
        {Part::PAV, 0, " <txt0791> ( <txt0510> )"},
        {Part::AAF, 1, "<txt0650> + <txt0791> ( <txt0509> )"},
        {Part::PAF, 2, "<txt0624> + <txt0791> ( <txt0511> )"},
        {Part::AAV, 3, "<txt0624> + <txt0650> + <txt0791> ( <txt0508> )"},
        {Part::AAV, 4, "<txt0347> / <txt0348> ( <txt0508> )"},
        {Part::CoilLeft, 0, ""},
        {Part::CoilRight, 3, " <txt0791>"},
        {Part::FanControl, 0, "<txt0858>"},
        {Part::CoilMounting, 1, "<txt0353>"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(LineDescriptions(k.part, k.item, c, kTxt)[0], k.d1) << k.d1.toStdString();
}

TEST(VerticalRotaryQualityCode, PositionsFollowThePortCaptions)
{
    BarCodeInput in{true, "351100", 1, false};
    EXPECT_EQ(GetBarCode(Er05(), in), "351100" "0" "0" "02" "02" "01" "01" "0" "1" "1" "0" "000");
    // Left: the same choices give the same positions 9 to 16.
    Choices left = Er05();
    left.orientation = 1;
    EXPECT_EQ(GetBarCode(left, in), "351100" "0" "0" "02" "02" "01" "01" "0" "1" "3" "0" "000");

    // Right: 9-10 upper left, 11-12 lower right, 13-14 lower left, 15-16
    // upper right; with Left each caption, and its pair, moves diagonally.
    Choices c;
    c.antifreeze = 0;
    c.postHeating = 3;
    c.fanControl = 1;
    c.servo = 2;
    c.openings = {1, 2, 3, 0};
    EXPECT_EQ(GetBarCode(c, in).mid(6), "A4" "09" "00" "05" "17" "0" "1" "1" "1" "000");
    c.orientation = 1;
    EXPECT_EQ(GetBarCode(c, in).mid(6, 10), "A4" "00" "09" "17" "05");
}

// The documentation language picks position 18; the code is empty when it
// is switched off or the unit's article code is not six characters.
TEST(VerticalRotaryQualityCode, DocumentationLanguagesAndEmptyCodes)
{
    const struct {
        int language;
        QChar code;
    } cases[] = {{0, '1'}, {1, '1'}, {2, '2'}, {3, '3'}, {4, '4'}, {5, '5'},
                 {6, '6'}, {7, '7'}, {8, '9'}, {9, 'E'}, {10, '1'}};
    for (const auto& k : cases) {
        const QString code = GetBarCode(Er05(), {true, "351100", k.language, false});
        ASSERT_EQ(code.size(), 23) << k.language;
        EXPECT_EQ(code[17], k.code) << k.language;
    }
    EXPECT_EQ(GetBarCode(Er05(), {true, "351100", 1, true})[18], '2');
    EXPECT_EQ(GetBarCode(Er05(), {false, "351100", 1, false}), "");
    EXPECT_EQ(GetBarCode(Er05(), {true, "3511000", 1, false}), "");
    EXPECT_EQ(GetBarCode(Er05(), {true, "", 1, false}), "");
}
