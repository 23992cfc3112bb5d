// Drawing numbers, the two price grids, the weight and the quality-control
// code.
#include "series/zh_tovira/config/Pricing.h"

#include <gtest/gtest.h>

using namespace zh;

namespace {

// The label is derived from the code, so an expected text such as 210001:L210001 names the row it
// came from. The weight stays 0 unless a test is about weighing.
PriceRow Row(int nodessin, const QString& code, double prix, double poids = 0)
{
    PriceRow r;
    r.nodessin = nodessin;
    r.codeid = code;
    r.libelle = "L" + code;
    r.prix = prix;
    r.poids = poids;
    return r;
}

PriceSettings Settings()
{
    PriceSettings s;
    s.devise = "EUR";
    s.decimals = 2;
    return s;
}

// Flattens the grid to code:label strings in line order, so one comparison covers which rows were
// picked, their order and their labels. Prices are left out; the tests check them through the
// total.
QStringList Labels(const PriceGrid& g)
{
    QStringList out;
    for (const auto& l : g.lines)
        out << l.code + ":" + l.label;
    return out;
}

TEST(ZhPricing, DrawingNumbers)
{
    EXPECT_EQ(UnitDrawingNumber("450 YK R"), 10);
    EXPECT_EQ(UnitDrawingNumber("450 YK L"), 20);
    EXPECT_EQ(PreHeaterDrawingNumber("2000 YK R"), 15);
    EXPECT_EQ(PreHeaterDrawingNumber("2000 YK L"), 25);
    // Items 3 and 4 share a drawing: the number is 50 plus the item for a right-hand unit and 60
    // plus the item for a left-hand one, with the item capped at 3.
    const std::vector<std::tuple<int, int, int>> applications = {{0, 50, 60}, {1, 51, 61}, {2, 52, 62}, {3, 53, 63}, {4, 53, 63}};
    for (const auto& [item, right, left] : applications) {
        EXPECT_EQ(CoilApplicationDrawingNumber("600 YK R", item), right);
        EXPECT_EQ(CoilApplicationDrawingNumber("600 YK L", item), left);
    }
    struct Kit {
        const char* key;
        int kit, application, nodessin;
    };
    // The last two entries leave kit 1: kit 0 gives 9999 and kit 2 gives 100001, neither of which
    // follows the pattern of the numbers above them.
    for (const Kit& k : {Kit{"1300 YK L", 1, 1, 244}, Kit{"1600 YK L", 1, 1, 244}, Kit{"450 YK R", 1, 0, 111},
                         Kit{"600 YK R", 1, 2, 123}, Kit{"1000 YK L", 1, 3, 230}, Kit{"2000 YK R", 1, 4, 150},
                         Kit{"2000 YK L", 0, 1, 9999}, Kit{"450 YK L", 2, 3, 100001}})
        EXPECT_EQ(ValveKitDrawingNumber(k.key, k.kit, k.application), k.nodessin) << k.key << " " << k.kit;
}

TEST(ZhPricing, TheUnitGridWeighsTheUnitRowsOnly)
{
    // The key ends in R, so rows of drawing 10 belong to this unit and the row of drawing 20 must
    // stay out. Both drawing 10 rows count for the weight, 205 + 4.5 = 209.5, even the one priced
    // at 0.
    const QVector<PriceRow> rows = {Row(10, "210001", 6000, 205), Row(10, "010019", 0, 4.5),
                                    Row(15, "310001", 665, 9), Row(20, "210002", 6100, 210)};
    const UnitPrice plain = Prix(rows, "1000 YK R", false, Settings());
    EXPECT_EQ(Labels(plain.grid), (QStringList{"210001:L210001", "010019:L010019"}));
    EXPECT_EQ(plain.weight, "209,5");
    EXPECT_EQ(plain.grid.total, "6000,00");

    // The flag brings in drawing 15 after the unit rows, so the total becomes 6000 + 665 = 6665.
    const UnitPrice heated = Prix(rows, "1000 YK R", true, Settings());
    EXPECT_EQ(Labels(heated.grid).last(), "310001:L310001");
    EXPECT_EQ(heated.weight, "209,5");  // the pre-heater adds nothing to the weight
    EXPECT_EQ(heated.grid.total, "6665,00");

    // No unit row: no price rather than a price of 0.
    EXPECT_EQ(Prix({Row(15, "310001", 665, 9)}, "2000 YK R", true, Settings()).grid.total,
              QString(offer::kUnknownPrice));
}

TEST(ZhPricing, TheCoilBoxGridLabelsTheFirstRowsOfEachBlock)
{
    const QVector<PriceRow> rows = {Row(51, "510010", 1500), Row(51, "510011", 100), Row(134, "610341", 365),
                                    Row(70, "700070", 240), Row(70, "700071", 35), Row(100001, "600001", 185)};
    const CoilBoxTexts texts{"for the box", "Heating (4r)", "with valve", "Condensate pump"};
    CoilBoxChoices c;
    c.application = 1;
    // Application 1 on a right-hand unit selects drawing 51. Its first row takes the box text and
    // its second the coil text in brackets; the kit and pump rows stay out until they are chosen.
    EXPECT_EQ(Labels(PrixBA(rows, "1000 YK R", c, Settings(), texts)),
              (QStringList{"510010:L510010 for the box", "510011:L510011 (Heating (4r))"}));

    c.valveKit = 1;
    c.pump = true;
    const PriceGrid g = PrixBA(rows, "1000 YK R", c, Settings(), texts);
    // Only the first pump row takes the pump text, while 700071 keeps its own label. The total
    // adds all five rows: 1500 + 100 + 365 + 240 + 35 = 2240.
    EXPECT_EQ(Labels(g), (QStringList{"510010:L510010 for the box", "510011:L510011 (Heating (4r))",
                                      "610341:L610341 with valve", "700070:L700070 Condensate pump",
                                      "700071:L700071"}));
    EXPECT_EQ(g.total, "2240,00");

    // Kit 2 switches from drawing 134 to 100001, whose row keeps its plain label without the valve
    // text.
    c.valveKit = 2;
    c.pump = false;
    EXPECT_EQ(Labels(PrixBA(rows, "1000 YK R", c, Settings(), texts)).last(), "600001:L600001");
}

struct QcCase {
    QString article;
    QString key;
    bool pre;
    int language;
    bool ls;
    QString code;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name a failing case,
// so it has to stay in the same namespace as QcCase.
void PrintTo(const QcCase& c, std::ostream* os)
{
    *os << c.key.toStdString() << " article " << c.article.toStdString() << (c.pre ? " pre" : "") << " language "
        << c.language << (c.ls ? " l/s" : "");
}

class ZhQualityCode : public ::testing::TestWithParam<QcCase> {};

TEST_P(ZhQualityCode, PositionRules)
{
    const QcCase c = GetParam();
    QcInput in;
    in.unitArticle = c.article;
    in.key = c.key;
    in.preElectric = c.pre;
    in.docLanguage = c.language;
    in.flowLs = c.ls;
    EXPECT_EQ(GetBarCode(in), c.code);
}

// Adjacent literals join into one code of 23 characters; the ten-digit piece fills positions 8 to
// 17. Position 7 is 5 with the pre-heater and 4 without. Position 18 follows the language, with 0
// read as 1, 8 giving 9 and 9 giving E. Position 19 is odd for m³/h and even for l/s in these
// rows.
INSTANTIATE_TEST_SUITE_P(
    Table, ZhQualityCode,
    ::testing::Values(
        //          article   key          pre   lang ls     1-6    7 8 9-16     17 18 19 20-23
        QcCase{"204001", "450 YK R", false, 1, false, "204001" "4" "0000001013" "1" "1" "0000"},
        QcCase{"204002", "450 YK L", false, 2, false, "204002" "4" "0000001013" "2" "3" "0000"},
        QcCase{"210001", "1000 YK R", true, 3, false, "210001" "5" "0000001013" "3" "3" "0000"},
        QcCase{"210002", "1000 YK L", false, 7, true, "210002" "4" "0000001013" "7" "2" "0000"},
        QcCase{"220001", "2000 YK R", false, 8, true, "220001" "4" "0000001013" "9" "4" "0000"},
        QcCase{"213002", "1300 YK L", false, 9, false, "213002" "4" "0000001013" "E" "1" "0000"},
        QcCase{"216002", "1600 YK L", false, 0, false, "216002" "4" "0000001013" "1" "1" "0000"},
        QcCase{"21600", "1600 YK L", false, 1, false, ""},      // five-character article
        QcCase{"2160021", "1600 YK L", false, 1, false, ""},    // seven-character article
        QcCase{"", "1600 YK L", false, 1, false, ""}));

TEST(ZhQualityCodeSwitch, OffGivesNoCode)
{
    // The article and key are those of the first table row, where enabled keeps its default and a
    // full code comes out, so the empty result here points to the switch.
    QcInput in;
    in.unitArticle = "204001";
    in.key = "450 YK R";
    in.enabled = false;
    EXPECT_EQ(GetBarCode(in), "");
}

}  // namespace
