// Prices, article codes, weight, accessories and the offer total without a
// window, on rows given by the tests.
#include "series/plafo/config/Accessories.h"
#include "series/plafo/config/Configuration.h"
#include "series/plafo/config/DrawingNumbers.h"
#include "series/plafo/config/Prices.h"

#include "framework/numbers/Numbers.h"

#include <gtest/gtest.h>

namespace cfg = plafo::config;

namespace {

// Builds price rows, settings and accessories in memory and follows them through the pricing
// functions. Rows are picked by drawing number, converted with the settings and turned into lines
// with a decimal comma; the grid's total comes from those lines, and the offer total from such
// texts again. Unknown prices travel the same way as "?" and a flag. The row helper gives each row
// the same delivery time and mounting value, so a test states only what it varies.
cfg::PriceRow Row(int nodessin, const char* code, const char* label, double prix, double poids = 0)
{
    cfg::PriceRow r;
    r.nodessin = nodessin;
    r.codeid = code;
    r.libelle = label;
    r.prix = prix;
    r.poids = poids;
    r.delai = "15";
    r.monte = "1";
    return r;
}

// The data module holds the settings in single precision.
cfg::PriceSettings Settings(float taux, float coeff, float markup, int decimals = 2)
{
    cfg::PriceSettings s;
    s.taux = taux;
    s.coeff = coeff;
    s.markup = markup;
    s.decimals = decimals;
    return s;
}

// The id is "5100" and the number padded to two digits, so 1 gives 510001. The label is a
// placeholder that shows whether the catalogue replaced it, and the total is left for the
// calculation to fill.
MyAccessories Accessory(int num, const QString& qty, const QString& prix, bool base)
{
    MyAccessories a;
    a.num = num;
    a.id = QString("5100%1").arg(num, 2, 10, QChar('0'));
    a.quantite = qty;
    a.prix = prix;
    a.base = base;
    a.libelle = "picked label";
    return a;
}

}  // namespace

TEST(Prices, ArticlePriceInTheUsersCurrency)
{
    // 1000 · 1.1 · 0.9 · 1.2 is 1188. The float factors are slightly off, so the expected text
    // depends on rounding to the set decimals.
    const QVector<cfg::PriceRow> rows = {Row(10, "145301", "Plafo QV 450 R", 1000)};
    cfg::UnitChoices c;
    c.key = "450 R";
    const cfg::UnitPrice p = cfg::Prix(rows, c, Settings(1.1f, 0.9f, 1.2f));
    // An ASSERT, because the next lines index the first entry and must not run on an empty grid.
    ASSERT_EQ(p.grid.lines.size(), 1);
    EXPECT_EQ(p.grid.lines[0].price, "1188,00");
    EXPECT_EQ(p.grid.lines[0].Cells(), QStringList({"145301", "Plafo QV 450 R", "1188,00", "EUR", "15", "1"}));
    EXPECT_EQ(p.grid.total, "1188,00");
    EXPECT_EQ(MoneyText(PriceInCurrency(1000, Settings(1.1f, 0.9f, 1.2f, 0)), 0), "1188");
}

TEST(Prices, UnitGridFollowsTheOptionGroups)
{
    // Each drawing number carries its complete set of rows: 13 repeats the unit and the pre-heater
    // of 12, so exactly one of them may be read or the unit would be charged twice.
    const QVector<cfg::PriceRow> rows = {
        Row(10, "103001", "Unit", 2480, 62),
        Row(12, "103001", "Unit", 2480, 62),
        Row(12, "200311", "Pre-heater", 310, 3.5),
        Row(13, "103001", "Unit", 2480, 62),
        Row(13, "200311", "Pre-heater", 310, 3.5),
        Row(13, "200313", "Passive house", 180, 1),
        Row(20, "230310", "Metal casing", 340, 9),
        Row(80, "510230", "Kit CA", 265, 1.2),
    };
    const cfg::PriceSettings s = Settings(1, 1, 1);
    cfg::UnitChoices c;
    c.key = "300T L";
    c.preElectric = true;
    c.passiveHouse = true;
    c.fanControl = 1;
    c.metalCasing = true;
    const cfg::UnitPrice p = cfg::Prix(rows, c, s);
    QStringList codes;
    for (const cfg::PriceLine& l : p.grid.lines)
        codes << l.code;
    // The order follows the option groups, not the table: the kit of number 80 comes before the
    // casing of number 20.
    EXPECT_EQ(codes, QStringList({"103001", "200311", "200313", "510230", "230310"}));
    // 62 + 3.5 + 1; the casing's 9 and the kit's 1.2 are left out, although their prices are in
    // the total.
    EXPECT_EQ(p.poids, "66,5");  // the rows of drawing number 13 only
    EXPECT_EQ(p.grid.total, "3575,00");

    // "450 R": 10 whatever the heaters; a key with "YK" gets no kit.
    c.key = "450 R";
    // The heater and passive house choices are still set here and must have no effect on this key.
    EXPECT_EQ(cfg::Prix(rows, c, s).grid.lines.front().code, "103001");
    EXPECT_EQ(cfg::Prix(rows, c, s).poids, "62,0");
    c.key = "450 YK R";
    c.metalCasing = false;
    // The fan control choice is still 1, so the single line shows that the key alone keeps the kit
    // out.
    EXPECT_EQ(cfg::Prix(rows, c, s).grid.lines.size(), 1);
}

TEST(Prices, TotalIsTheExactSumOfTheShownPrices)
{
    // Six prices of 111111,11: single precision would make 666666,69.
    QVector<cfg::PriceRow> rows;
    for (int i = 0; i < 6; ++i)
        rows << Row(10, "100000", "Article", 111111.11);
    cfg::UnitChoices c;
    c.key = "450 R";
    EXPECT_EQ(cfg::Prix(rows, c, Settings(1, 1, 1)).grid.total, "666666,66");
    // Large amounts keep their cents.
    const QVector<cfg::PriceRow> big = {Row(10, "100000", "Article", 1234567.89), Row(10, "100001", "More", 0.01)};
    EXPECT_EQ(cfg::Prix(big, c, Settings(1, 1, 1)).grid.total, "1234567,90");
}

// A price the table does not give as a number is unknown, never 0: its line
// and the total say so, and the grid is not one to make an offer with.
TEST(Prices, AnUnknownPriceIsNoPriceOfZero)
{
    cfg::UnitChoices c;
    c.key = "450 R";
    c.fanControl = 1;
    cfg::PriceRow text = Row(10, "145301", "Plafo QV 450 R", 0);
    // The price field holds 0 as well, so only this flag separates an unreadable price from a free
    // article.
    text.priceKnown = false;
    const QVector<cfg::PriceRow> rows = {text, Row(cfg::kFanControlKit, "100000", "Kit CA", 290)};
    const cfg::PriceGrid grid = cfg::Prix(rows, c, Settings(1, 1, 1)).grid;
    ASSERT_EQ(grid.lines.size(), 2);
    EXPECT_EQ(grid.lines[0].price, "?");
    EXPECT_FALSE(grid.lines[0].known);
    EXPECT_EQ(grid.lines[1].price, "290,00");
    // One unknown line is enough: the known 290,00 is not shown as a partial sum.
    EXPECT_EQ(grid.total, "?");
    EXPECT_FALSE(grid.PricesKnown());

    cfg::ConfigModel model;
    model.unitGrid = grid;
    // The second argument tells whether the module grid belongs to the offer; with false only the
    // unit grid is looked at.
    EXPECT_FALSE(cfg::OfferPricesKnown(model, false));
    model.unitGrid = cfg::Prix({Row(10, "145301", "Plafo QV 450 R", 1000)}, c, Settings(1, 1, 1)).grid;
    EXPECT_TRUE(cfg::OfferPricesKnown(model, false));
    // A copied line marked unknown in the module grid blocks the offer only when that grid counts.
    model.moduleGrid.lines << model.unitGrid.lines[0];
    model.moduleGrid.lines.back().known = false;
    EXPECT_TRUE(cfg::OfferPricesKnown(model, false));
    EXPECT_FALSE(cfg::OfferPricesKnown(model, true));

    // No article for the unit at all: no price either.
    model.unitGrid = cfg::Prix({}, c, Settings(1, 1, 1)).grid;
    EXPECT_EQ(model.unitGrid.total, "?");
    EXPECT_FALSE(cfg::OfferPricesKnown(model, false));
}

TEST(Prices, AGridGrowsWithItsRowsAndTheTotalStandsAfterTheLast)
{
    cfg::PriceGrid grid;
    // An empty grid still has seven rows, with the total in the last, index 6. From the seventh
    // article on the total moves down.
    EXPECT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(grid.Row(6), QStringList({"", "Total", "", "", "", ""}));
    for (int i = 0; i < 7; ++i)
        grid.lines << cfg::PriceLine{QString::number(i), "Article", "1,00", "EUR", "15", "1"};
    // Closing the grid sums the lines added by hand, seven times 1,00, and fills the total and its
    // currency.
    cfg::CloseGrid(grid, Settings(1, 1, 1));
    EXPECT_EQ(grid.RowCount(), 8);
    EXPECT_EQ(grid.TotalRow(), 7);
    EXPECT_EQ(grid.Row(6)[0], "6");  // the seventh article keeps its row
    EXPECT_EQ(grid.Row(7), QStringList({"", "Total", "7,00", "EUR", "", ""}));
    // A row past the total is six empty cells, not an error.
    EXPECT_EQ(grid.Row(8), QStringList(6, QString()));
}

TEST(Prices, ModuleGridWithDescriptions)
{
    const QVector<cfg::PriceRow> rows = {
        Row(101, "745000", "Insulated coil casing BA450", 420),
        Row(101, "745104", "Water coil 4 rows BA450", 520),
        Row(102, "745204", "Chilled water coil", 560),
        Row(134, "745941", "Valve kit", 310),
        Row(134, "745942", "Valve body", 20),
        Row(100001, "790001", "Kit SAT ZOV5 BA/KW", 185),
    };
    cfg::ModuleChoices c;
    c.key = "450 L";
    c.application = 1;
    c.valveKit = 1;
    // The three texts go to the casing, the coil and the valve kit in this order; the coil's is
    // put in brackets.
    const cfg::ModuleTexts texts{"for the external coil module", "Heating (4r)", "with valve"};
    const cfg::PriceGrid g = cfg::PrixBA(rows, c, Settings(1, 1, 1), texts);
    // Application 1 selects number 101 and valve kit 1 on a 450 selects 134, two rows each. The
    // row of 102 stays out.
    ASSERT_EQ(g.lines.size(), 4);
    EXPECT_EQ(g.lines[0].label, "Insulated coil casing BA450 for the external coil module");
    EXPECT_EQ(g.lines[1].label, "Water coil 4 rows BA450 (Heating (4r))");
    EXPECT_EQ(g.lines[2].label, "Valve kit with valve");
    EXPECT_EQ(g.lines[3].label, "Valve body");  // a row without a description keeps its label
    EXPECT_EQ(g.total, "1270,00");

    c.valveKit = 2;
    c.application = 3;
    const cfg::PriceGrid dx = cfg::PrixBA(rows, c, Settings(1, 1, 1), texts);
    ASSERT_EQ(dx.lines.size(), 1);  // no rows of 103 here; the kit 100001
    EXPECT_EQ(dx.lines[0].label, "Kit SAT ZOV5 BA/KW");

    QVector<cfg::PriceLine> none;
    // With no drawing number nothing is appended, so callers can pass the result of a lookup
    // straight on.
    cfg::DetailPrix(rows, cfg::kNoDrawing, Settings(1, 1, 1), none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(Accessories, LabelPackAndSplit)
{
    // The four records cover the cases: not base, no quantity, base, and a number missing from the
    // labels.
    QVector<MyAccessories> l1 = {Accessory(1, "2", "295,00", false), Accessory(2, "", "38,50", false),
                                 Accessory(3, "1", "64,00", true), Accessory(99, "3", "10,10", true)};
    QVector<MyAccessories> l2(4), l3(4), l4(4);
    l3[3].id = "old";
    const QHash<int, QString> labels = {{1, "RC-TOUCH Touch remote control"}, {2, "CABLE Cable"}, {3, "BRACKET Set"}};
    // The lists are changed in place. List 2 takes the records with a quantity (1, 3, 99), list 3
    // those of them that are not base (1) and list 4 the base ones (3, 99), each packed from the
    // front. A total is quantity times price: 2 · 295,00 = 590,00.
    cfg::CalculAccessoires({l1, l2, l3, l4}, labels, 2);
    EXPECT_EQ(l1[0].libelle, "RC-TOUCH Touch remote control");
    EXPECT_EQ(l1[3].libelle, "picked label");  // a number the catalogue does not hold keeps its label
    ASSERT_EQ(l2[0].num, 1);
    EXPECT_EQ(l2[0].total, "590,00");
    EXPECT_EQ(l2[1].num, 3);  // the row without a quantity is in list 1 only
    EXPECT_EQ(l2[2].total, "30,30");
    EXPECT_EQ(l3[0].num, 1);
    EXPECT_EQ(l3[1].num, 0);
    EXPECT_EQ(l3[3].id, "old");  // places beyond the packed records keep what they held
    EXPECT_EQ(l4[0].num, 3);
    EXPECT_EQ(l4[1].num, 99);
    EXPECT_EQ(l4[0].total, "64,00");
}

TEST(Accessories, AnUnreadableQuantityChangesNoList)
{
    // The first record is valid and has a label waiting, so a run that wrote before reading the
    // bad quantity would show in list 1.
    QVector<MyAccessories> l1 = {Accessory(1, "1", "10,00", false), Accessory(2, "x", "5,00", false)};
    QVector<MyAccessories> l2(2), l3(2), l4(2);
    const QVector<MyAccessories> before = l1;
    EXPECT_THROW(cfg::CalculAccessoires({l1, l2, l3, l4}, {{1, "A label"}}, 2), num::ConversionError);
    EXPECT_EQ(l1, before);
    EXPECT_EQ(l2[0].num, 0);
}

TEST(Accessories, OfferTotal)
{
    QVector<MyAccessories> base(4);
    base[0].total = "96,00";
    base[1].total = "";
    base[2].total = "10,05";
    base[3].total = "1000,00";
    // Only the first three records count: 1188 + 96 + 10,05, with the empty total taken as
    // nothing.
    EXPECT_DOUBLE_EQ(cfg::OfferTotal("1188,00", base, 3), 1294.05);
    EXPECT_EQ(MoneyText(cfg::OfferTotal("1188,00", base, 3), 2), "1294,05");
    EXPECT_EQ(MoneyText(cfg::OfferTotal("1188,00", base, 4), 2), "2294,05");
    EXPECT_EQ(MoneyText(cfg::OfferTotal("", base, 0), 2), "0,00");
    // A dot as thousands separator is refused with an exception and not read as some smaller
    // amount.
    EXPECT_THROW(cfg::OfferTotal("1.188,00", base, 1), num::ConversionError);
}
