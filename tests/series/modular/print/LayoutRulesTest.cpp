// The rules that lay a modular offer out, without a page: the schematic's
// scale and centring, which module gets which sheet, the carbon filter's
// figures, the production list's columns and the order of the CSV lines.
#include "series/modular/print/ModularOffer.h"

#include <gtest/gtest.h>

using namespace modular;
using namespace modular::print;
using printing::Orientation;

namespace {

// Modules are numbered from 1, so the count goes up before it serves as index and slot 0 keeps its
// default. {600, 400} fills slots 1 and 2 and leaves NbDessin at 2.
Assembly WithWidths(std::initializer_list<int> widths)
{
    Assembly a;
    for (int w : widths) {
        ++a.NbDessin;
        a.TabDessin[static_cast<size_t>(a.NbDessin)].imagewidth = w;
    }
    return a;
}

void Line(Assembly& a, int p, const QString& sing, const QString& libelle = QString())
{
    a.TabPrix[static_cast<size_t>(p)].sing = sing;
    a.TabPrix[static_cast<size_t>(p)].codeid = "4100" + QString::number(p);
    a.TabPrix[static_cast<size_t>(p)].libelle = libelle.isEmpty() ? "/" + sing : libelle;
    a.NbPrix = std::max(a.NbPrix, p);
}

TEST(GraphicScale, FitsThePageAndIsCappedPerOrientation)
{
    // The divisor is the sum of the module widths, so {600, 400} and {500, 500} both count as
    // 1000. The cap matters for narrow units: 360 / 800 gives 0.45 and is held at 0.41.
    const struct {
        std::initializer_list<int> widths;
        Orientation orientation;
        float scale;
    } cases[] = {
        {{600, 400}, Orientation::Portrait, 0.36f},   // 360 / 1000
        {{800}, Orientation::Portrait, 0.41f},        // 0.45 capped
        {{500, 500}, Orientation::Landscape, 0.58f},  // 580 / 1000
        {{500}, Orientation::Landscape, 0.9f},        // 1.16 capped
        {{600}, Orientation::Landscape, 0.9f},        // 0.967 capped
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GraphicScale(WithWidths(c.widths), c.orientation), c.scale);
}

TEST(GraphicScale, AUnitWithoutWidthTakesTheCapInsteadOfDividingByZero)
{
    // A zero sum arises in two ways, from no module at all and from modules whose widths are 0.
    // Both must end on the cap of their orientation.
    EXPECT_FLOAT_EQ(GraphicScale(Assembly{}, Orientation::Portrait), 0.41f);
    EXPECT_FLOAT_EQ(GraphicScale(WithWidths({0, 0}), Orientation::Landscape), 0.9f);
}

TEST(GraphicScale, TheSchematicIsCentredOnItsBand)
{
    // The left edge is 10 plus half the room left over: 10 + (420 − 400) / 2 = 20, and 10 + (620 −
    // 540) / 2 = 50.
    EXPECT_EQ(FirstSchemaLeft(420, 400), 20);
    // (420 − 421) div 2 is 0 (toward zero), not −1.
    EXPECT_EQ(FirstSchemaLeft(420, 421), 10);
    EXPECT_EQ(FirstSchemaLeft(620, 540), 50);
}

TEST(TechnicalSheets, GroupedByKindInPriceLineOrder)
{
    // The lines are deliberately out of sheet order, and CT occurs twice to show that lines of one
    // kind keep their own order.
    Assembly a;
    Line(a, 1, "CT");
    Line(a, 2, "G4");
    Line(a, 3, "KYR 7-4+");
    Line(a, 4, "ZOV");
    Line(a, 5, "CT");
    Line(a, 6, "KW");
    std::vector<Sheet::Kind> kinds;
    std::vector<int> lines;
    for (const Sheet& s : TechnicalSheets(a, "Supply", "Exhaust")) {
        kinds.push_back(s.kind);
        lines.push_back(s.index);
    }
    EXPECT_EQ(kinds, (std::vector<Sheet::Kind>{Sheet::Fan, Sheet::Heater, Sheet::Coil, Sheet::Filter, Sheet::Damper,
                                               Sheet::Damper}));
    // The index is the price line's number: fan 4, heater 6, coil 3, filter 2, then dampers 1 and
    // 5.
    EXPECT_EQ(lines, (std::vector<int>{4, 6, 3, 2, 1, 5}));
}

TEST(TechnicalSheets, CodesMatchWholeAtTheStartOrAnywhereAsEachRuleSays)
{
    // One code may satisfy several rules or none: GDCT gives a silencer and a damper sheet, in
    // that order, while XKW gives no sheet.
    const struct {
        QString sing;
        std::vector<Sheet::Kind> kinds;
    } cases[] = {
        {"G4FCA", {Sheet::CarbonFilter}},  // the carbon filter wins over the filter
        {"F7", {Sheet::Filter}},
        {"XKW", {}},                       // a heater's code begins with KW
        {"ZOV2", {}},                      // a fan section's code is ZOV exactly
        {"MS2", {}},                       // so is an MS piece's
        {"JYV", {Sheet::Coil}},
        {"GDCT", {Sheet::Silencer, Sheet::Damper}},
        {"MK2", {Sheet::Mk2}},
    };
    for (const auto& c : cases) {
        Assembly a;
        // The neutral label "/x" replaces the default one made from the code, so the code alone
        // decides the outcome.
        Line(a, 1, c.sing, "/x");
        std::vector<Sheet::Kind> kinds;
        for (const Sheet& s : TechnicalSheets(a, "S", "E"))
            kinds.push_back(s.kind);
        EXPECT_EQ(kinds, c.kinds) << c.sing.toStdString();
    }
}

TEST(TechnicalSheets, FanSectionsBesideAnMk3BoxTakeTheirSideAndRecord)
{
    Assembly a;
    Line(a, 1, "ZOV");
    Line(a, 2, "MK3");
    Line(a, 3, "ZOV");
    std::vector<Sheet> fans;
    for (const Sheet& s : TechnicalSheets(a, "Supply", "Exhaust"))
        if (s.kind == Sheet::Fan)
            fans.push_back(s);
    ASSERT_EQ(fans.size(), 2u);
    EXPECT_EQ(fans[0].side, "(Supply)");
    EXPECT_EQ(fans[0].fanSlot, 0);
    EXPECT_EQ(fans[1].side, "(Exhaust)");
    EXPECT_EQ(fans[1].fanSlot, 1);

    Assembly plain;
    Line(plain, 1, "ZOV");
    // Without an MK3 line the side is a single blank, not an empty text.
    EXPECT_EQ(TechnicalSheets(plain, "Supply", "Exhaust").front().side, " ");
}

TEST(TechnicalSheets, StripsAndMsBlockComeOnceForTheWholeUnit)
{
    Assembly a;
    Line(a, 1, "MS", "/MS GA");
    Line(a, 2, "MS", "/MS GR");
    a.NbDessin = 2;
    a.TabDessin[1].conseil = "ER 400";
    a.TabDessin[2].conseil = "SR 400";
    a.Toiture = true;
    std::vector<Sheet::Kind> kinds;
    int msCount = 0;
    for (const Sheet& s : TechnicalSheets(a, "S", "E")) {
        kinds.push_back(s.kind);
        // Stays 0 when no MS sheet comes, so a missing block also fails the count check below.
        msCount = s.kind == Sheet::Ms ? s.count : msCount;
    }
    EXPECT_EQ(kinds, (std::vector<Sheet::Kind>{Sheet::ErSr, Sheet::GaGr, Sheet::RoofBase, Sheet::Ms}));
    EXPECT_EQ(msCount, 2);
}

TEST(CarbonFigures, MassVolumeAndContactTimeWithTheDecimalComma)
{
    // 3600 per hour is 1 per second, so volume divided by flow gives the volume's own figure,
    // 0,044, as contact time.
    const CarbonFigures f = CarbonFiguresOf("10", "3600");
    EXPECT_EQ(f.mass, "21,0");
    EXPECT_EQ(f.volume, "0,044");
    EXPECT_EQ(f.contactTime, "0,044");
}

TEST(CarbonFigures, NoFlowGivesNoContactTime)
{
    // Zero, missing and non-numeric flows all leave the contact time empty, while the mass, which
    // needs no flow, is still given.
    for (const QString& flow : {QString("0"), QString(), QString("abc")}) {
        const CarbonFigures f = CarbonFiguresOf("10", flow);
        EXPECT_EQ(f.contactTime, QString()) << flow.toStdString();
        EXPECT_EQ(f.mass, "21,0");
    }
}

TEST(ProductionList, FourColumnsFilledColumnByColumn)
{
    // Rows are the count divided by four, rounded up: 17 codes need 5 rows, and so do 20.
    EXPECT_EQ(ProductionRows(0), 0);
    EXPECT_EQ(ProductionRows(4), 1);
    EXPECT_EQ(ProductionRows(5), 2);
    EXPECT_EQ(ProductionRows(17), 5);
    EXPECT_EQ(ProductionRows(20), 5);
    // 5 codes: row 0 holds positions 0, 2, 4, 6 and row 1 positions 1, 3, 5, 7.
    std::vector<int> row0, row1;
    // The position is column times rows plus row, so row 1, column 2 gives 2 × 2 + 1 = 5. With 5
    // codes, positions 5 to 7 lie past the end, and a user of this function has to check for that.
    for (int k = 0; k < 4; ++k) {
        row0.push_back(ProductionPosition(2, 0, k));
        row1.push_back(ProductionPosition(2, 1, k));
    }
    EXPECT_EQ(row0, (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(row1, (std::vector<int>{1, 3, 5, 7}));
}

TEST(CsvOrder, LinesFromTheFirstUnmountedOneComeFirst)
{
    // The first "0" is where the list is rotated: {"1", "0", "1"} starts at index 1, runs to the
    // end and then takes index 0. Without a "0" the order stays as it was.
    const struct {
        QStringList flags;
        std::vector<int> order;
    } cases[] = {
        {{"1", "1", "0"}, {2, 0, 1}},
        {{"0", "1", "1"}, {0, 1, 2}},
        {{"1", "1", "1"}, {0, 1, 2}},
        {{"1", "0", "1"}, {1, 2, 0}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvOrder(c.flags), c.order) << c.flags.join(",").toStdString();
}

}  // namespace
