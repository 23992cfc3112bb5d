// The catalogue edition's documents (no module sheets, the price blocks on
// the first page, the options and the footer on the second one), the unit
// as the customer database archives it, and the CSV pair left out after a
// plan.
#include "tests/series/modular/print/ModularPrintFixture.h"

#include <QFile>

using namespace modular;
using namespace modular::print;

namespace {

MyAccessories Accessory(const QString& id, const QString& libelle)
{
    MyAccessories acc;
    acc.id = id;
    acc.quantite = "1";
    acc.libelle = libelle;
    acc.monte = "0";
    return acc;
}

TEST(CatalogueDocument, EveryKindButThePlanHasThePriceBlocksFirstAndTheOptionsAndFooterAfter)
{
    for (const int kind : {int(Offer), int(TechnicalSheet), int(OrderForm)}) {
        ModularPrint f;
        f.CatalogueUnit();
        const MyAccessories base = Accessory("B1", "B1 base frame"), option = Accessory("O1", "O1 hood");
        f.dm().Accessoires1 = {base, option};
        f.dm().Accessoires4 = {base};
        f.dm().Accessoires3 = {option};
        // The ecodesign flag adds no page here.
        const printing::RecordingCanvas& rec = f.Print(kind, true);
        ASSERT_EQ(rec.PageCount(), 2) << kind;
        EXPECT_TRUE(rec.FindText("1 / 2", 1));
        EXPECT_TRUE(rec.FindText("2 / 2", 2));
        // No sheet of the fan section or of the coil, whose figures the
        // catalogue edition never computes.
        EXPECT_FALSE(rec.FindText(f.dm().Txt("txt0378") + "  ")) << kind;
        // The production list, the labelled lines and the base articles on
        // the first page; the options and the closing notes on the second.
        EXPECT_TRUE(rec.FindText(f.dm().Txt("txt0354"), 1));
        EXPECT_TRUE(rec.FindText(f.Offer().ModelName() + "/coil", 1));
        EXPECT_TRUE(rec.FindText("B1 base frame", 1));
        EXPECT_TRUE(rec.FindText("O1 hood", 2));
        EXPECT_FALSE(rec.FindText("O1 hood", 1));
        EXPECT_TRUE(rec.FindText(f.dm().Txt("txt0437") + f.dm().Txt("txt0438"), 2));
        EXPECT_FALSE(rec.FindText(f.dm().Txt("txt0437") + f.dm().Txt("txt0438"), 1));
        // The series name stands for "Orvex Kelto" in the title line.
        EXPECT_TRUE(f.Offer().ModelName().startsWith(f.dm().Txt("txt0654")));
    }
}

TEST(CatalogueDocument, WithoutAccessoriesTheSecondPageStillHasItsHeaderAndFooter)
{
    ModularPrint f;
    f.CatalogueUnit();
    const printing::RecordingCanvas& rec = f.Print(Offer);
    ASSERT_EQ(rec.PageCount(), 2);
    EXPECT_TRUE(rec.FindText("2 / 2", 2));
    EXPECT_TRUE(rec.FindText(f.dm().Txt("txt0439") + f.dm().Txt("txt0440"), 2));
    EXPECT_FALSE(rec.FindText(f.dm().Txt("txt0312"), 2));
}

TEST(CatalogueDocument, ThePlanIsOneLandscapePageWithoutFooterAndOtherKindsDrawNothing)
{
    ModularPrint f;
    f.CatalogueUnit();
    const printing::RecordingCanvas& plan = f.Print(Plan, true);
    EXPECT_EQ(plan.PageCount(), 1);
    EXPECT_EQ(plan.OrientationOf(1), printing::Orientation::Landscape);
    EXPECT_FALSE(plan.FindText(f.dm().Txt("txt0437") + f.dm().Txt("txt0438")));

    ModularPrint other;
    other.CatalogueUnit();
    EXPECT_TRUE(other.Print(7).Texts().isEmpty());
}

TEST(ModularArchive, TheUnitIsRecordedWithItsModelCodeDetailsAndFlow)
{
    ModularPrint f;
    f.Line(1, "ZOV", "410001");
    f.Line(2, "CT", "410100");
    f.a().TabPrix[1].detail = "-ZOV";
    f.a().TabPrix[2].detail = "-CT";
    // The model code as chosen, not the printed series name.
    EXPECT_EQ(ArchiveModele(f.unit), QString::fromUtf8("Kelto U3-ZOV-CT - (3600 m³/h)"));
    // The flow in m³/h even when the user reads flows in l/s.
    f.dm().DebitLS = true;
    EXPECT_EQ(ArchiveModele(f.unit), QString::fromUtf8("Kelto U3-ZOV-CT - (3600 m³/h)"));
    // The catalogue edition takes no flow: no empty brackets, here or on
    // the documents' title line.
    f.CatalogueUnit();
    f.a().TabPrix[1].detail = "-ZOV";
    f.a().TabPrix[2].detail = "-KYR";
    EXPECT_EQ(ArchiveModele(f.unit), "Orvex Kelto U3-ZOV-KYR");
    EXPECT_EQ(TitleLine(f.Offer()), f.Offer().ModelName() + "-ZOV-KYR");
}

TEST(ModularOfferRoad, EveryKindWritesTheCsvPair)
{
    ModularPrint f;
    f.Line(1, "ZOV", "410001");
    const UnitSource previous = SetUnitSource([&f]() -> std::optional<ModularUnit> { return f.unit; });
    const QString base = f.tree.root.path() + "/offer";
    for (const int kind : {int(Plan), int(Offer), int(TechnicalSheet), int(OrderForm)}) {
        QFile::remove(base + "_IdBase.csv");
        ModularOfferDriver(f.form, "Document", kind, false, false, false, false);
        ModularOfferCsv(f.form, base);
        EXPECT_TRUE(QFile::exists(base + "_IdBase.csv")) << kind;
    }
    SetUnitSource(previous);
}

}  // namespace
