// Whole modular documents from the driver: the parts and pages of each
// document kind, page breaks in a long technical part with the page total
// the pages drawn, and the CSV pair.
#include "tests/series/modular/print/ModularPrintFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace modular;
using namespace modular::print;
using printing::CanvasCall;

namespace {

// The page marks "k / n" of the headers, in page order.
QStringList PageMarks(const printing::RecordingCanvas& rec)
{
    QStringList marks;
    // Anchored at both ends, so a longer text that merely contains "1 / 2" is not taken for a page
    // mark.
    static const QRegularExpression mark("^\\d+ / \\d+$");
    for (const CanvasCall* t : rec.Calls(CanvasCall::Kind::Text))
        if (mark.match(t->text).hasMatch())
            marks << t->text;
    return marks;
}

// A unit of a fan section with its coil and sixteen dampers.
void LongUnit(ModularPrint& f)
{
    f.Module(1, 300, 200);
    f.Line(1, "ZOV", "410001");
    f.Line(2, "KYR 7-4+", "410002");
    // Positions 3 to 18 make sixteen dampers, with the distinct codes 410103 to 410118. The test
    // below counts their sheets.
    for (int p = 3; p <= 18; ++p)
        f.Line(p, "CT", QString::number(410100 + p));
}

TEST(ModularDocument, ALongTechnicalPartRunsOnToNewPagesAndThePageTotalCountsThem)
{
    ModularPrint f;
    LongUnit(f);
    const printing::RecordingCanvas& rec = f.Print(Offer);
    const int pages = rec.PageCount();
    EXPECT_GE(pages, 3);
    // Every header names its page and the pages drawn.
    QStringList expected;
    // The total is taken from the pages really drawn, so a header printed with a total guessed too
    // early would fail on every page.
    for (int k = 1; k <= pages; ++k)
        expected << QString("%1 / %2").arg(k).arg(pages);
    EXPECT_EQ(PageMarks(rec), expected);
    // Nothing is drawn below the foot of a page.
    for (const CanvasCall& c : rec.Calls()) {
        // Page calls are left out because they start a page and draw nothing on it.
        if (c.kind != CanvasCall::Kind::Page) {
            EXPECT_LE(c.rect.y2, printing::A4Height) << c.text.toStdString();
        }
    }
    // Every damper has its sheet.
    EXPECT_EQ(rec.Texts().filter(f.dm().Txt("txt0298")).size(), 16);
}

TEST(ModularDocument, OfferAndDataSheetHaveATechnicalAndACommercialPage)
{
    for (const int kind : {int(Offer), int(TechnicalSheet)}) {
        ModularPrint f;
        f.Module(1, 300, 200);
        f.Line(1, "ZOV", "410001");
        const printing::RecordingCanvas& rec = f.Print(kind);
        EXPECT_EQ(rec.PageCount(), 2);
        EXPECT_EQ(PageMarks(rec), (QStringList{"1 / 2", "2 / 2"}));
        // The page number matters here: the technical part must come first and the commercial part
        // second.
        EXPECT_TRUE(rec.FindText(f.dm().Txt("txt0378") + "  ", 1));  // the fan section's sheet
        EXPECT_TRUE(rec.FindText(f.dm().Txt("txt0354"), 2));  // the production list
    }
}

TEST(ModularDocument, OrderFormIsTheCommercialPageAloneAndLot6AddsItsPage)
{
    ModularPrint f;
    f.Line(1, "ZOV", "410001");
    const printing::RecordingCanvas& rec = f.Print(OrderForm);
    EXPECT_EQ(rec.PageCount(), 1);
    EXPECT_FALSE(rec.FindText(f.dm().Txt("txt0378") + "  "));

    ModularPrint withLot6;
    withLot6.Line(1, "ZOV", "410001");
    const printing::RecordingCanvas& lot6 = withLot6.Print(OrderForm, true);
    // The total counts the ecodesign page, but that page carries no page mark of its own, so "2 /
    // 2" does not appear.
    EXPECT_EQ(PageMarks(lot6), QStringList{"1 / 2"});
    // The fan section's ecodesign row: a unidirectional non-residential unit.
    EXPECT_TRUE(lot6.FindText(withLot6.dm().Txt("txt0746"), 2));
    EXPECT_TRUE(lot6.FindText(withLot6.Offer().ModelName() + " " + withLot6.dm().Txt("txt0857"), 2));

    // No fan section: no ecodesign page.
    ModularPrint noFan;
    // A damper alone leaves nothing to rate, so the flag set to true adds no page.
    noFan.Line(1, "CT", "410100");
    EXPECT_EQ(noFan.Print(OrderForm, true).PageCount(), 1);
}

TEST(ModularDocument, PlanIsOneLandscapePageWithoutTheEcodesignPage)
{
    ModularPrint f;
    f.Module(1, 600, 300);
    f.Line(1, "ZOV", "410001");
    // The flag asks for the ecodesign page, and the plan must ignore it.
    const printing::RecordingCanvas& rec = f.Print(Plan, true);
    EXPECT_EQ(rec.PageCount(), 1);
    EXPECT_EQ(rec.OrientationOf(1), printing::Orientation::Landscape);
}

TEST(ModularDocument, DetailPricesWithTheUserFactorsAndPanelCodesBetweenAsterisks)
{
    ModularPrint f;
    // With all factors at 1 the price of 960 prints unchanged, so the expected text needs no
    // conversion.
    f.dm().TauxDevise = 1;
    f.dm().CoeffPrix = 1;
    f.dm().MarkupFacteur = 1;
    f.dm().NbDecimales = 2;
    f.dm().OffrePrixDetail = true;
    f.dm().OffreFicheTechnique = false;
    f.dm().OffreFacteurNet = 1;
    // This flag puts the asterisks around the article codes.
    f.a().PE50 = true;
    f.Line(1, "ZOV", "410001", "/ZOV", "0", "960");
    f.Line(2, "CT", "410100", "/CT", "0", "");
    const printing::RecordingCanvas& rec = f.Print(OrderForm);
    EXPECT_TRUE(rec.FindText("*410001*"));
    EXPECT_TRUE(rec.FindText("*410100*"));
    // The line without a price counts nothing in the total.
    EXPECT_EQ(rec.Texts().filter(QRegularExpression("^960,00 ")).size(), 2);
}

TEST(ModularDocument, TheBaseAccessoriesAreListedLikeTheUnitsArticles)
{
    ModularPrint f;
    f.Line(1, "ZOV", "410001");
    MyAccessories acc;
    acc.id = "X9";
    acc.quantite = "2";
    acc.libelle = "X9 hood";
    f.dm().Accessoires1 = {acc};
    f.dm().Accessoires4 = {acc};
    const printing::RecordingCanvas& rec = f.Print(OrderForm);
    ASSERT_TRUE(rec.FindText("X9 hood"));
    // Both lists head their codes with the same caption.
    EXPECT_EQ(rec.Texts().filter(QRegularExpression("^" + QRegularExpression::escape(f.dm().Txt("txt0312")) + "$")).size(), 2);
}

class ModularCsv : public ::testing::Test {
protected:
    ModularPrint f;
    // Built from the fixture's temporary tree, so f has to stay declared before it: members are
    // initialised in the order of their declaration.
    QString base = f.tree.root.path() + "/offer";

    // Gives the lines without their CRLF, header included. A file that cannot be opened gives an
    // empty list, so the size checks in the tests also catch a missing file.
    QStringList Read(const QString& suffix)
    {
        QFile file(base + suffix);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
        // The file ends with CRLF, which leaves an empty last piece after the split.
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines;
    }
    void Export()
    {
        // The offer is made at the time of the call, so a test must set its lines and accessories
        // before it exports.
        const ModularOffer offer = f.Offer();
        ExportOffreCSV(offer, base);
    }
};

TEST_F(ModularCsv, UnitLinesRotatedFromTheFirstUnmountedOneThenBaseAccessoriesPiecePerPiece)
{
    // The fifth argument is the mounted flag. With 1, 1, 0 the first unmounted line is C, so the
    // export starts there and wraps round: C, A, B.
    f.Line(1, "ZOV", "A", "/a", "1");
    f.Line(2, "CT", "B", "/b", "1");
    f.Line(3, "GD", "C", "/c", "0");
    MyAccessories acc;
    acc.id = "X9";
    acc.quantite = "3";
    acc.libelle = "X9 hood";
    acc.monte = "0";
    f.dm().Accessoires1 = {acc};
    f.dm().Accessoires4 = {acc};
    Export();
    const QStringList lines = Read("_IdBase.csv");
    // One header, three unit lines and three accessory lines, since a quantity of 3 is written as
    // three lines of one piece.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "Codeid; Qty; Description; Mounted");
    QStringList ids;
    for (const QString& l : lines.mid(1))
        ids << l.section(';', 0, 0);
    // The written code depends on the offer's date, so the expected codes go through the same
    // conversion instead of being spelled out.
    const auto id = [&](const QString& code) { return TDM1::IdM3forCSV(code, f.Offer().now); };
    EXPECT_EQ(ids, (QStringList{id("C"), id("A"), id("B"), id("X9"), id("X9"), id("X9")}));
    EXPECT_EQ(lines[1].section(';', 1), "1;" + f.dm().Txt("txt0925") + " U3/c;0");
    EXPECT_TRUE(lines[4].endsWith(";1;X9 hood;0"));
}

TEST_F(ModularCsv, WithoutOptionsAStaleOptionFileIsRemoved)
{
    f.Line(1, "ZOV", "A");
    {
        // The inner block closes the file before the export, which has to remove it.
        QFile stale(base + "_IdOption.csv");
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("Codeid; Qty; Description; Mounted\r\nOLD;1;old;0\r\n");
    }
    Export();
    EXPECT_FALSE(QFile::exists(base + "_IdOption.csv"));
    // The header and the single unit line.
    EXPECT_EQ(Read("_IdBase.csv").size(), 2);
}

TEST_F(ModularCsv, PanelCodesPassWithTheirAsterisks)
{
    f.a().PE50 = true;
    f.Line(1, "ZOV", "410001");
    Export();
    const QStringList lines = Read("_IdBase.csv");
    ASSERT_EQ(lines.size(), 2);
    // The asterisks are part of the code before the conversion and are not added to its result.
    EXPECT_EQ(lines[1].section(';', 0, 0), TDM1::IdM3forCSV("*410001*", f.Offer().now));
}

}  // namespace
