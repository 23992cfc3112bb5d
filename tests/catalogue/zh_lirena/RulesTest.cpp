// The price and code rules of the Orvex ZH catalogue and its three Lirena
// variants, each program on the rules object of its own profile: the
// article numbers of both grids, the label forms of the unit's rows, the
// unit weight's text, the quality-control code and the option labels.
#include "catalogue/zh_lirena/config/Rules.h"
#include "programs/LirenaQVDOVIcata/Profile.h"
#include "programs/LirenaQVUMAcata/Profile.h"
#include "programs/LirenaWTUMAcata/Profile.h"
#include "programs/OrvexZHcata/Profile.h"

#include <gtest/gtest.h>

using namespace zhlirena;

namespace {

// Each accessor hands out a reference to its program's variant, and the Case structs below hold it
// as a reference member, so a case names its program without copying the variant's tables.
const Variant& ZH() { return profiles::OrvexZHcataVariant(); }
const Variant& QVU() { return profiles::LirenaQVUMAcataVariant(); }
const Variant& QVD() { return profiles::LirenaQVDOVIcataVariant(); }
const Variant& WTU() { return profiles::LirenaWTUMAcataVariant(); }

// The picks of one case, written with designated initialisers. These must follow the order in
// which the fields are declared, so moving a field here breaks the case tables. A field left out
// stays at 0 or false: the first fan make, no antifreeze, the right hand, a mild climate, no pump.
struct Pick {
    int fan = 0, antifreeze = 0, postHeating = 0, mounting = 0, orientation = 0, climate = 0, fanControl = 0;
    bool prefilter = false, pump = false;
};
// Copies a Pick field by field into a default Choices; the coil box fields are not part of Pick
// and keep their defaults. A field added to Pick has no effect on any case until it is copied here
// too.
Choices Make(const Pick& p)
{
    Choices c;
    c.fan = p.fan;
    c.antifreeze = p.antifreeze;
    c.postHeating = p.postHeating;
    c.mounting = p.mounting;
    c.orientation = p.orientation;
    c.climate = p.climate;
    c.fanControl = p.fanControl;
    c.prefilter = p.prefilter;
    c.pump = p.pump;
    return c;
}

// The number of the first call for a part. The rules give -1 for a part that is listed but calls
// for no article, so a part absent from the list must answer with something else.
int Number(const QVector<ArticleCall>& calls, Part part)
{
    for (const ArticleCall& call : calls)
        if (call.part == part)
            return call.number;
    // Not -1: a case expecting -1 has to fail when the part has dropped out of the list
    // altogether.
    return -2;
}

// One row of the price table. The number is what ties the row to a line of the grid: rows numbered
// 100000 land on the cold climate line, and a unit whose number no row carries is reported as not
// found.
offer::PriceRow Row(int number, const QString& code, const QString& label, double price)
{
    offer::PriceRow r;
    r.nodessin = number;
    r.codeid = code;
    r.libelle = label;
    r.prix = price;
    return r;
}

// Settings that leave amounts as they are: rate, coefficient and mark-up are all 1, so an expected
// total is the plain sum of the row prices, written with two decimals.
offer::PriceSettings Euro()
{
    offer::PriceSettings s;
    s.devise = "EUR";
    s.taux = s.coeff = s.markup = 1;
    s.decimals = 2;
    return s;
}

}  // namespace

// Size base, fan make, pre-filter, mounting, the step of antifreeze and
// post-heating and the hand, across the four programs.
TEST(ZhLirenaArticles, UnitNumbersAcrossTheFourPrograms)
{
    // The unit number is a sum: the size base, 400 for the other fan make, 100 for vertical
    // mounting, 50 for Left, 20 for the pre-filter, and a step for the antifreeze and post-heating
    // pair. "OVZH18" with everything added is 10000 + 400 + 100 + 50 + 20 + 11 = 10581. The step
    // follows the kind of heater, not its item number: pre-heater with electric post-heating is
    // step 3 whether electric is item 3 (ZH), 2 (QV UMA) or 1 (QV DOVI).
    const struct Case {
        const char* name;
        const Variant& v;
        QString model;
        Pick pick;
        int unit;
    } cases[] = {
        {"ZH antifreeze 1, 4-row coil, Left", ZH(), "OVZH06", {.antifreeze = 1, .postHeating = 2, .orientation = 1}, 3055},
        {"ZH no antifreeze, 4-row coil, Right", ZH(), "OVZH06", {.postHeating = 2}, 3008},
        {"ZH the hidden size", ZH(), "OVZH02e", {}, 21001},
        {"ZH everything added", ZH(), "OVZH18",
         {.fan = 1, .antifreeze = 3, .postHeating = 3, .mounting = 1, .orientation = 1, .prefilter = true}, 10581},
        {"ZH electric pre- and post-heater", ZH(), "OVZH10", {.antifreeze = 1, .postHeating = 3}, 5003},
        {"ZH antifreeze outside the table", ZH(), "OVZH10", {.fan = 1, .antifreeze = 4, .prefilter = true}, 5400},
        {"ZH a code outside the series", ZH(), "OVQV06", {.antifreeze = 1}, 2},
        {"QV UMA pre-heater and electric", QVU(), "LRQVu09", {.antifreeze = 1, .postHeating = 2}, 4003},
        {"QV UMA pre-heater and hot water", QVU(), "LRQVu09", {.antifreeze = 1, .postHeating = 1}, 4004},
        {"QV UMA flow modulation, hot water, vertical", QVU(), "LRQVu13", {.antifreeze = 2, .postHeating = 1, .mounting = 1}, 8107},
        {"QV UMA post-heating outside the table", QVU(), "LRQVu05", {.antifreeze = 1, .postHeating = 3, .prefilter = true}, 2000},
        {"QV DOVI pre-heater and electric", QVD(), "LRQVd05", {.antifreeze = 1, .postHeating = 1}, 2003},
        {"QV DOVI the same, Left", QVD(), "LRQVd05", {.antifreeze = 1, .postHeating = 1, .orientation = 1}, 2053},
        {"QV DOVI other fans, by-pass, pre-filter", QVD(), "LRQVd20", {.fan = 1, .antifreeze = 3, .prefilter = true}, 8426},
        {"QV DOVI has no second heater", QVD(), "LRQVd13", {.fan = 1, .postHeating = 2}, 6400},
        {"WT UMA wheel modulation, hot water", WTU(), "LRWTu16", {.antifreeze = 1, .postHeating = 1}, 8007},
        {"WT UMA electric, vertical, Left", WTU(), "LRWTu04", {.postHeating = 2, .mounting = 1, .orientation = 1}, 2156},
        {"WT UMA has two antifreeze items", WTU(), "LRWTu12", {.antifreeze = 2, .postHeating = 1}, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Choices choices = Make(c.pick);
        // A pair outside the program's table loses the step and the pre-filter's 20 but keeps base
        // and fan: 5000 + 400 = 5400 for "OVZH10". A code outside the series has base 0, which
        // leaves the bare step, 2.
        EXPECT_EQ(UnitArticle(c.v, c.model, choices), c.unit);
        // The grid's list and the direct call must agree, since the list is what the prices are
        // looked up with.
        EXPECT_EQ(Number(UnitArticles(c.v, c.model, choices), Part::Unit), UnitArticle(c.v, c.model, choices));
    }
}

// The climate line: the cold climate kit, in the Orvex ZH program the kit
// with the by-pass heating when by-pass modulation meets a hot-water coil;
// the condensate pump and the fan control (no line).
TEST(ZhLirenaArticles, ClimatePumpAndFanControlLines)
{
    // In both number columns -1 means that the part is listed without an article. The cold kit is
    // 100000 for any size shown, while the pump is the size base plus 310, so "OVZH08" and
    // "LRQVd10", both with base 4000, give 4310. Only ZH turns 100000 into 100003, and only for
    // by-pass modulation (antifreeze 3) with a 2-row or 4-row coil; electric post-heating stays at
    // 100000.
    const struct Case {
        const char* name;
        const Variant& v;
        QString model;
        Pick pick;
        int climate, pump;
    } cases[] = {
        {"ZH mild", ZH(), "OVZH08", {.antifreeze = 3, .postHeating = 1}, -1, -1},
        {"ZH cold, by-pass, 2-row coil", ZH(), "OVZH08", {.antifreeze = 3, .postHeating = 1, .climate = 1}, 100003, -1},
        {"ZH cold, by-pass, 4-row coil", ZH(), "OVZH08", {.antifreeze = 3, .postHeating = 2, .climate = 1}, 100003, -1},
        {"ZH cold, by-pass, electric", ZH(), "OVZH08", {.antifreeze = 3, .postHeating = 3, .climate = 1}, 100000, -1},
        {"ZH cold, flow modulation, coil, pump", ZH(), "OVZH08",
         {.antifreeze = 2, .postHeating = 1, .climate = 1, .pump = true}, 100000, 4310},
        {"QV UMA cold, by-pass, hot water", QVU(), "LRQVu12", {.antifreeze = 3, .postHeating = 1, .climate = 1}, 100000, -1},
        {"QV DOVI cold with pump", QVD(), "LRQVd10", {.antifreeze = 3, .climate = 1, .pump = true}, 100000, 4310},
        {"WT UMA cold, hot water", WTU(), "LRWTu05", {.postHeating = 1, .climate = 1}, 100000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<ArticleCall> calls = UnitArticles(c.v, c.model, Make(c.pick));
        EXPECT_EQ(Number(calls, Part::Climate), c.climate);
        EXPECT_EQ(Number(calls, Part::Pump), c.pump);
        // Being -1 and not -2, this also checks that the fan control keeps its entry in the list
        // although it has no article.
        EXPECT_EQ(Number(calls, Part::FanControl), -1);
    }
}

// Application, both sides, the valve kit (Orvex ZH only) and the pump of
// the external coil box.
TEST(ZhLirenaArticles, CoilBoxLines)
{
    // Collects the box numbers in the order the rules return them: application, left, right, valve
    // kit where the program has one, pump. Comparing whole lists checks the order and the number
    // of lines as well as the values.
    const auto numbers = [](const Variant& v, const QString& model, int application, int left, int right, int kit,
                            bool pump) {
        Choices c;
        c.coilApplication = application;
        c.coilLeft = left;
        c.coilRight = right;
        c.valveKit = kit;
        c.coilPump = pump;
        QVector<int> out;
        for (const BoxCall& call : CoilBoxArticles(v, model, c))
            out << call.number;
        return out;
    };
    // With size base 6000, the application gives 6201, left item 0 is 6220, right item 4 is 6234,
    // and valve kit 1 for this application is 6250. The unpicked pump keeps its place as -1.
    EXPECT_EQ(numbers(ZH(), "OVZH12", 0, 0, 4, 1, false), (QVector<int>{6201, 6220, 6234, 6250, -1}));
    EXPECT_EQ(numbers(ZH(), "OVZH12", 1, 2, 3, 1, true), (QVector<int>{6202, 6222, 6233, 6251, 6311}));
    EXPECT_EQ(numbers(ZH(), "OVZH12", 5, 1, 1, 1, false), (QVector<int>{6203, 6221, 6231, 6252, -1}));
    // Valve kit 2 is 100001, a number without the size base. Kit 1 depends on the application
    // instead: 6250, 6251 and 6252 for applications 0, 1 and 5, and none for application 3 on the
    // next line, though 3 and 6 share article 6204.
    EXPECT_EQ(numbers(ZH(), "OVZH12", 6, 0, 0, 2, false), (QVector<int>{6204, 6220, 6230, 100001, -1}));
    EXPECT_EQ(numbers(ZH(), "OVZH12", 3, 0, 0, 1, false), (QVector<int>{6204, 6220, 6230, -1, -1}));
    // Left item 5 has no article. Its entry becomes -1 and the right side is still numbered, so
    // one missing side does not shift the others.
    EXPECT_EQ(numbers(ZH(), "OVZH12", 4, 5, 0, 0, false), (QVector<int>{6205, -1, 6230, -1, -1}));
    // The Lirena coil boxes have no valve kit line.
    EXPECT_EQ(numbers(QVU(), "LRQVu13", 2, 1, 4, 1, true), (QVector<int>{8203, 8221, 8234, 8311}));
    // Kit 2 is picked here, yet the list has four entries: the kit line is left out, not set to
    // -1.
    EXPECT_EQ(numbers(WTU(), "LRWTu04", 0, 0, 0, 2, false), (QVector<int>{2201, 2220, 2230, -1}));
}

// The label forms of the unit's rows: a marked row names the chosen heater
// (the Orvex ZH program tells the coil's rows apart), a row marked with no
// form of the program keeps its label, and the descriptions go to the
// first four rows of a line.
TEST(ZhLirenaLabels, MarkersAndDescriptionsByProgram)
{
    // The same texts serve all four programs, so the item named in a label shows which index the
    // program read. For the KW_OUT row ZH reads item 3, the UMA programs item 2 and QV DOVI item
    // 1; that is why "Coil 4 rows" is the right expectation for an electric heater there.
    const ItemTexts texts{{"None", "Electric pre-heater", "Flow modulation", "By-pass modulation"},
                          "Post-heating ",
                          {"None", "Coil 2 rows", "Coil 4 rows", "Electric"}};
    // The label without a marker must pass unchanged. Bare IBA stands beside its longer forms to
    // show that they are told apart: ZH replaces the _2H and _4H rows and leaves the bare one
    // alone.
    const QStringList labels = {"Unit", "Coil IBA_2H", "Coil IBA_4H", "Coil IBA", "Heater KW_IN", "Heater KW_OUT"};
    const struct Case {
        const char* name;
        const Variant& v;
        QStringList expected;
    } cases[] = {
        {"Orvex ZH", ZH(),
         {"Unit", "Post-heating (Coil 2 rows)", "Post-heating (Coil 4 rows)", "Coil IBA",
          "Electric pre-heater", "Post-heating (Electric)"}},
        {"QV UMA", QVU(),
         {"Unit", "Post-heating (Coil 2 rows)", "Post-heating (Coil 2 rows)",
          "Coil IBA Post-heating (Coil 2 rows)", "Electric pre-heater",
          "Post-heating (Coil 4 rows)"}},
        {"QV DOVI", QVD(),
         {"Unit", "Coil", "Coil", "Coil IBA", "Electric pre-heater",
          "Post-heating (Coil 2 rows)"}},
        // No KW_IN form: the pre-heater's row is described like any other.
        {"WT UMA", WTU(),
         {"Unit", "Post-heating (Coil 2 rows)", "Post-heating (Coil 2 rows)",
          "Coil IBA Post-heating (Coil 2 rows)", "Heater", "Post-heating (Coil 4 rows)"}},
    };
    // No heater is picked, so the names in the expected labels come from the row's marker and not
    // from the choices.
    const Choices c;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // All six rows get the number of this program's unit with default choices, so they all
        // belong to the unit line and none is lost as unmatched.
        const int number = UnitArticle(k.v, k.v.models.front().code, c);
        QVector<offer::PriceRow> rows;
        for (const QString& label : labels)
            rows << Row(number, "123456", label, 10);
        // The empty describe argument keeps descriptions out of these labels; what changes them is
        // the markers alone.
        const offer::PriceGrid grid = Prix(k.v, rows, k.v.models.front().code, c, Euro(), {}, PriceMarkers(k.v, texts));
        QStringList got;
        for (const offer::PriceLine& line : grid.lines)
            got << line.label;
        EXPECT_EQ(got, k.expected);
        // Six rows at 10 each. A rewritten label must not cost the row its price.
        EXPECT_EQ(grid.total, "60,00");
    }

    // Six rows without markers: the first four carry the line's
    // descriptions, the fifth and sixth keep their label.
    QVector<offer::PriceRow> rows;
    // 100000 is the cold climate kit's number, which the cold choice below calls for.
    for (int i = 1; i <= 6; ++i)
        rows << Row(100000, "Z0000" + QString::number(i), "Row " + QString::number(i), 1);
    Choices cold;
    cold.climate = 1;
    // Five descriptions for the climate line and none for the others. The empty third one must
    // leave "Row 3" without a trailing space, and the fifth, "e", must not reach "Row 5".
    const Describe describe = [](const ArticleCall& call) {
        return call.part == Part::Climate ? catalogue::Descriptions{"a", "b", "", "d", "e"} : catalogue::Descriptions{};
    };
    const offer::PriceGrid grid = Prix(QVD(), rows, "LRQVd05", cold, Euro(), describe);
    QStringList got;
    // The rows hold no unit: its line tells it missing, without a label.
    for (const offer::PriceLine& line : grid.lines)
        if (line.fault != offer::LineFault::NotFound)
            got << line.label;
    EXPECT_EQ(got, (QStringList{"Row 1 a", "Row 2 b", "Row 3", "Row 4 d", "Row 5", "Row 6"}));
}

// The descriptions of the lines by the choice that calls for them.
TEST(ZhLirenaLabels, Descriptions)
{
    // Stands in for the language texts by returning the key in brackets, so the expected strings
    // show which keys were asked for and how they were joined.
    const catalogue::Txt txt = [](const QString& key) { return "[" + key + "]"; };
    Choices c;
    c.climate = 1;
    c.antifreeze = 3;
    c.postHeating = 2;
    // The second text is added for the by-pass heating kit, 100003; the plain kit 100000 below
    // gets the first text only, with the same choices.
    EXPECT_EQ(UnitDescription(ZH(), {Part::Climate, 1, 100003}, c, txt)[0], "[txt0826] + [txt0914]");
    EXPECT_EQ(UnitDescription(QVU(), {Part::Climate, 1, 100000}, c, txt)[0], "[txt0826]");
    // The choices still say cold here, so the mild text must come from the call itself.
    EXPECT_EQ(UnitDescription(ZH(), {Part::Climate, 0, -1}, c, txt)[0], "[txt0820]");
    EXPECT_EQ(UnitDescription(ZH(), {Part::FanControl, 0, -1}, c, txt)[0], "[txt0858]");
    EXPECT_EQ(UnitDescription(ZH(), {Part::Pump, 1, 3310}, c, txt)[0], "[txt0878]");
    // The unit line has no descriptions of its own, even with antifreeze and post-heating picked.
    EXPECT_EQ(UnitDescription(ZH(), {Part::Unit, 3, 3008}, c, txt), catalogue::Descriptions{});
    // The two captions passed in are joined into the second description, with the application's in
    // parentheses; the first is the fixed heading.
    const catalogue::Descriptions application =
        BoxDescription({BoxPart::Application, 2, 3203}, txt, "External coil", "Post-cooling");
    EXPECT_EQ(application[0], "[txt0803]");
    EXPECT_EQ(application[1], "External coil (Post-cooling)");
    EXPECT_EQ(BoxDescription({BoxPart::Left, 0, 3220}, txt, "", "")[0], "[txt0791]");
    // Only the left side carries the heading for the pair, so the right side's first description
    // is empty.
    EXPECT_EQ(BoxDescription({BoxPart::Right, 1, 3231}, txt, "", "")[0], "");
    EXPECT_EQ(BoxDescription({BoxPart::ValveKit, 1, 3250}, txt, "", "")[0], "[txt0802]");
}

// Rounding to four digits comes before the decimal is written: 1000.5 + 234.06 = 1234.56 becomes
// 1235, then "1235,0". Zero must give "0,0" and not an empty text.
TEST(ZhLirenaWeight, FourSignificantDigitsAndOneDecimal)
{
    EXPECT_EQ(WeightText(1000.5f + 234.06f), "1235,0");
    EXPECT_EQ(WeightText(217.0f), "217,0");
    EXPECT_EQ(WeightText(0), "0,0");
}

// The 23 characters of the quality-control code across the programs.
TEST(ZhLirenaQualityCode, Cases)
{
    // The code opens with the six-character article code. Its nineteenth character combines hand
    // and flow unit: 1 for Right, 2 for Right in l/s, 3 for Left, 4 for Left in l/s. The
    // eighteenth repeats the third input, as 7 in "80600351000000000710000", but an input of 0
    // reads 1, as the electric ZH by-pass case shows.
    const struct Case {
        const char* name;
        const Variant& v;
        QString model;
        Pick pick;
        plate::BarCodeInput in;
        QString code;
    } cases[] = {
        {"ZH large size, every part at rest", ZH(), "OVZH10", {}, {true, "123456", 2, false}, "12345640000000000210000"},
        {"ZH small size, by-pass, cold, coil, torque, pump, Left l/s", ZH(), "OVZH06",
         {.antifreeze = 3, .postHeating = 1, .orientation = 1, .climate = 1, .fanControl = 1, .pump = true},
         {true, "806057", 9, true},
         "806057CB020201013E40000"},
        {"ZH 4-row coil with by-pass in the cold", ZH(), "OVZH02",
         {.antifreeze = 3, .postHeating = 2, .climate = 1}, {true, "801007", 8, false}, "801007C8020201010910000"},
        {"ZH electric post-heater with by-pass in the cold", ZH(), "OVZH14",
         {.antifreeze = 3, .postHeating = 3, .climate = 1}, {true, "808006", 0, false}, "80800687000000000110000"},
        {"ZH pre-heater, mild, electric", ZH(), "OVZH12", {.antifreeze = 1, .postHeating = 3},
         {true, "806003", 7, false}, "80600351000000000710000"},
        {"QV UMA by-pass, cold, hot water", QVU(), "LRQVu09", {.antifreeze = 3, .postHeating = 1, .climate = 1},
         {true, "904007", 1, false}, "904007C8020201010110000"},
        {"QV UMA by-pass, cold, electric", QVU(), "LRQVu12", {.antifreeze = 3, .postHeating = 2, .climate = 1},
         {true, "906006", 3, true}, "90600687000000000320000"},
        {"QV DOVI small size keeps 00 ports", QVD(), "LRQVd05", {.antifreeze = 3, .postHeating = 1, .climate = 1},
         {true, "702006", 4, false}, "70200687000000000410000"},
        {"QV DOVI flow modulation, constant torque", QVD(), "LRQVd10", {.antifreeze = 2, .fanControl = 1},
         {true, "704001", 5, false}, "70400143000000000510000"},
        {"WT UMA no modulation, small size", WTU(), "LRWTu04", {.postHeating = 2}, {true, "602006", 6, false},
         "602006A1020201010610000"},
        {"WT UMA wheel modulation, hot water", WTU(), "LRWTu16", {.antifreeze = 1, .postHeating = 1, .orientation = 1},
         {true, "608057", 2, false}, "60805702000000000230000"},
        {"switched off", ZH(), "OVZH10", {}, {false, "123456", 2, false}, ""},
        {"a seven-character article code", ZH(), "OVZH10", {}, {true, "1234567", 2, false}, ""},
        {"no unit line", QVU(), "LRQVu05", {}, {true, "", 2, false}, ""},
        {"post-heating outside the list", QVD(), "LRQVd05", {.postHeating = 2}, {true, "702000", 2, false}, ""},
        {"antifreeze outside the list", WTU(), "LRWTu05", {.antifreeze = 2}, {true, "604000", 2, false}, ""},
        {"fan control outside the list", ZH(), "OVZH10", {.fanControl = 2}, {true, "805001", 2, false}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty code is the answer when the code is switched off, when the article code is
        // empty or seven characters long, and when a choice lies outside the program's list; no
        // partial code is given.
        EXPECT_EQ(GetBarCode(c.v, c.model, Make(c.pick), c.in), c.code);
    }
}

// The series letters go and a size suffix stays: "OVZH02e" gives "2e". Only a leading zero is
// dropped, so "OVZH10" keeps its own.
TEST(ZhLirenaOptions, TheOptionListSizeDropsTheLeadingZero)
{
    EXPECT_EQ(OptionListSize("OVZH02e"), "2e");
    EXPECT_EQ(OptionListSize("OVZH10"), "10");
    EXPECT_EQ(OptionListSize("LRQVu05"), "5");
    EXPECT_EQ(OptionListSize("LRWTu16"), "16");
}
