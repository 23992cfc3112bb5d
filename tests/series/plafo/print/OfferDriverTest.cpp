// The offer driver on the recording canvas: the blocks of each document
// kind in their order, the conditions of the optional blocks, the page
// header on every page, page breaks and the page total.
#include "tests/series/plafo/print/OfferFixture.h"

#include <gtest/gtest.h>

using namespace printing;
using namespace plafo::print;

namespace {

using Kind = CanvasCall::Kind;

// Where each text first appears on `page` (-1: not there).
std::vector<qsizetype> IndexesOf(const RecordingCanvas& rec, int page, const QStringList& texts)
{
    const QStringList drawn = rec.Texts(page);
    std::vector<qsizetype> out;
    for (const QString& t : texts)
        out.push_back(drawn.indexOf(t));
    return out;
}

// The texts appear on `page`, in this order.
::testing::AssertionResult InOrder(const RecordingCanvas& rec, int page, const QStringList& texts)
{
    const std::vector<qsizetype> at = IndexesOf(rec, page, texts);
    for (size_t i = 0; i < at.size(); ++i) {
        if (at[i] < 0)
            return ::testing::AssertionFailure() << "\"" << texts[i].toStdString() << "\" is not on page " << page;
        if (i > 0 && at[i] < at[i - 1])
            return ::testing::AssertionFailure() << "\"" << texts[i].toStdString() << "\" comes before \""
                                                 << texts[i - 1].toStdString() << "\"";
    }
    return ::testing::AssertionSuccess();
}

QStringList PageNumbers(const RecordingCanvas& rec)
{
    QStringList out;
    for (const CanvasCall* c : rec.Calls(Kind::Text))
        if (c->rect.TopLeft() == At(350, 68))
            out << c->text;
    return out;
}

// A compact unit with its casing and both electric heaters fitted.
void CompactUnitWithHeaters(OfferFixture& f)
{
    plafo::config::Choices choices;
    choices.preHeating = 1;
    choices.postHeating = 1;
    choices.metalCasing = true;
    f.Configure("300T R", choices);
    f.dm().SingTab[7].sing = "KWin";
    f.dm().SingTab[7].PDC = 14;
    f.dm().SingTab[8].sing = "KWout";
    f.dm().SingTab[8].PDC = 9;
}

void ChooseArticles(TDM1& dm)
{
    MyAccessories base;
    base.id = "510110";
    base.quantite = "2";
    base.libelle = "SENS-CO2 CO2 sensor";
    base.total = "490,00";
    MyAccessories option = base;
    option.id = "510042";
    option.quantite = "1";
    option.libelle = "RC-TOUCH Touch remote control";
    option.total = "295,00";
    dm.Accessoires1 = QVector<MyAccessories>(3);
    dm.Accessoires4 = {base, {}, {}};
    dm.Accessoires3 = {option, {}, {}};
    dm.OffrePrixDetail = true;
    dm.OffrePrixBrut = true;
    dm.Conditions.PB = "4000,00";
    dm.Conditions.devise = "EUR";
}

}  // namespace

TEST(OfferDriver, OfferHasTheTechnicalPageThenThePricePage)
{
    OfferFixture f;
    CompactUnitWithHeaters(f);
    ChooseArticles(f.dm());
    const RecordingCanvas& rec = f.Print(0, "Offer");
    // Two technical pages, the price page and the landscape drawing page.
    ASSERT_EQ(rec.PageCount(), 4);
    EXPECT_TRUE(rec.Ended());
    EXPECT_TRUE(InOrder(rec, 1,
                        {"Offer Plafo QV", "1 / 4", "Metal casing", "Power supply : Unit", "Fans",
                         "Control and regulation", "Pre-heating (Electric) - KWin", "Heat exchanger",
                         "Post-heating (Electric) - KWout"}));
    EXPECT_TRUE(InOrder(rec, 2, {"Offer Plafo QV", "2 / 4", "Filters"}));
    EXPECT_TRUE(InOrder(rec, 3,
                        {"Offer Plafo QV", "3 / 4", "Production", "!!! 2 KW = 2 extra IG", "Price details",
                         "Accessories supplied with the unit", "Gross price :", "Optional accessories"}));
    EXPECT_EQ(rec.Calls(Kind::Barcode, 3).size(), 1u);
    EXPECT_TRUE(rec.Calls(Kind::Barcode, 1).empty());
    EXPECT_EQ(rec.OrientationOf(4), Orientation::Landscape);
    ASSERT_EQ(rec.Calls(Kind::Picture, 4).size(), 1u);
    EXPECT_TRUE(rec.Calls(Kind::Picture, 4)[0]->text.endsWith("/Drawings/103001.svg"));
    // The casing comes right after the description and the heaters around
    // the exchanger; the control box before the first heater.
    const CanvasCall* casing = rec.FindText("Metal casing", 1);
    const CanvasCall* box = rec.FindText("Control and regulation", 1);
    ASSERT_TRUE(casing && box);
    EXPECT_LT(casing->rect.y1, box->rect.y1);
    // The unit in the header's second box, in bold, with its weight.
    const CanvasCall* unit = rec.FindText("Plafo QV 300T R (Weight: " + f.config.poids + " kg)", 1);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->font.bold);
    EXPECT_EQ(unit->Pos(), At(100, 86));
}

TEST(OfferDriver, TechnicalSheetListsArticlesWithoutPrices)
{
    OfferFixture f;
    ChooseArticles(f.dm());
    f.dm().OffreFicheTechnique = true;
    const RecordingCanvas& rec = f.Print(1, "Technical data sheet");
    ASSERT_EQ(rec.PageCount(), 3);
    EXPECT_EQ(rec.OrientationOf(3), Orientation::Landscape);
    EXPECT_TRUE(InOrder(rec, 2, {"Production", "Details", f.config.unitGrid.lines[0].label,
                                 "Accessories supplied with the unit", "Optional accessories"}));
    EXPECT_FALSE(rec.FindText("Price details"));
    EXPECT_FALSE(rec.FindText("Gross price :"));
    for (const QString& t : rec.Texts())
        EXPECT_FALSE(t.endsWith(" EUR")) << t.toStdString();
}

TEST(OfferDriver, OrderFormIsThePriceSectionAlone)
{
    OfferFixture f;
    const RecordingCanvas& rec = f.Print(2, "Order form");
    // One page, numbered as such: not "1 / 2".
    ASSERT_EQ(rec.PageCount(), 1);
    EXPECT_EQ(PageNumbers(rec), QStringList{"1 / 1"});
    EXPECT_TRUE(InOrder(rec, 1, {"Order form Plafo QV", "Production", "Details"}));
    EXPECT_FALSE(rec.FindText("Control and regulation"));
    // No base article and no option: no list and no test for them.
    EXPECT_FALSE(rec.FindText("Accessories supplied with the unit"));
    EXPECT_FALSE(rec.FindText("Optional accessories"));
    // The notes at the foot of the page.
    const CanvasCall* note = rec.FindText("All technical data are given for information only and may change without notice.");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Pos(), QPoint(135, 2970 - 100));
    EXPECT_EQ(note->font.size, 6);
    EXPECT_EQ(rec.PositionOf("Prices exclude VAT; our general terms of sale apply."), QPoint(135, 2970 - 80));
}

TEST(OfferDriver, OptionalBlocksFollowTheConfiguration)
{
    // A 450 YK unit has no casing even when the box is ticked, and a heater
    // whose pressure drop is 0 is not fitted.
    OfferFixture f;
    f.config.choices.metalCasing = true;
    f.dm().SingTab[7].sing = "KWin";
    f.dm().SingTab[7].kw = 2;
    const RecordingCanvas& rec = f.Print(0);
    EXPECT_FALSE(rec.FindText("Metal casing"));
    EXPECT_FALSE(rec.FindText("Pre-heating (Electric) - KWin"));
    EXPECT_TRUE(rec.FindText("Control and regulation", 1));
    // Without a quality-control code there is no bar code.
    f.config.codeQC.clear();
    EXPECT_TRUE(f.Print(0).Calls(Kind::Barcode).empty());
}

TEST(OfferDriver, BlockThatDoesNotFitOpensANumberedPage)
{
    OfferFixture f;
    CompactUnitWithHeaters(f);
    platform::SettingsStore::User().WriteString("Commun\\User", "adresse1", "Rue Haute 5");
    const auto lines = [](int n) {
        QStringList text;
        for (int i = 1; i <= n; ++i)
            text << QString("Line %1").arg(i);
        return text.join('\n');
    };
    // Header to 100, description to 352, a casing of 28 lines to 596: the
    // supply block still fits (596 + 40 < 640); after a casing of 29 lines
    // (to 604) it does not.
    f.Descriptions({{"HRPlafo UP ECO 300", lines(30)}, {"CasingPPE", lines(28)}});
    const RecordingCanvas& fits = f.Print(0);
    EXPECT_EQ(fits.PositionOf("Power supply : Unit", 1), At(35, 596 + 3));

    f.Descriptions({{"HRPlafo UP ECO 300", lines(30)}, {"CasingPPE", lines(29)}});
    const RecordingCanvas& breaks = f.Print(0);
    ASSERT_EQ(breaks.PageCount(), 4);
    EXPECT_FALSE(breaks.FindText("Power supply : Unit", 1));
    EXPECT_EQ(breaks.PositionOf("Power supply : Unit", 2), At(35, 100 + 3));
    // The headed pages are numbered of the document's four pages.
    EXPECT_EQ(PageNumbers(breaks), (QStringList{"1 / 4", "2 / 4", "3 / 4"}));
    // Page 1 ends with the address line right under the casing block.
    const auto page1 = breaks.Calls(Kind::Text, 1);
    EXPECT_TRUE(page1.back()->text.startsWith("Rue Haute 5"));
    EXPECT_EQ(page1.back()->Pos(), At(30, 604));
}

TEST(OfferDriver, DocumentLanguageIsTheUsersSetting)
{
    OfferFixture f;
    platform::SettingsStore::User().WriteInteger("Commun\\User", "Languageid", 2);
    // The data set has every text in French: its copy here loses one.
    QSqlQuery q(f.dm().SharedDb());
    ASSERT_TRUE(q.exec("DELETE FROM languages02 WHERE NOTXT = 'txt0354'"));
    const RecordingCanvas& rec = f.Print(2, "Bon de commande");
    EXPECT_EQ(f.dm().LangueId, 2);
    EXPECT_EQ(rec.PositionOf(QString::fromUtf8("Société :")), At(35, 44));
    // Texts without a French version are printed in English.
    EXPECT_TRUE(rec.FindText("Production"));
}
