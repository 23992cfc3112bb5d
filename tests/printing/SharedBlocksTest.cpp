// The blocks every offer shares, driven as another program's offer drives
// them: an offer context on the data set and grids, codes and model lines
// made by hand, with no series code behind them.
#include "printing/RecordingCanvas.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "printing/blocks/SoundLevelBlock.h"
#include "framework/Captions.h"
#include "tests/support/ProgramTree.h"
#include "tests/printing/BlockPage.h"
#include "tests/printing/PrintingFixture.h"

#include <gtest/gtest.h>

using namespace printing;

namespace {

using Kind = CanvasCall::Kind;
using a4::At;
using a4::Box;

struct BlocksFixture {
    ProgramTree tree;
    TFrm_Impressions form{*tree.dm};
    OfferContext offer{*tree.dm, QDateTime(QDate(2024, 3, 5), QTime(10, 30))};

    BlocksFixture() { form.SetRecordingChannel(); }

    const RecordingCanvas& Draw(const std::function<void()>& draw) { return DrawOnFirstPage(form, draw); }

    // An offer that shows its gross prices in detail, net = gross × `netFactor`.
    TDM1& GrossPrices(float netFactor)
    {
        TDM1& dm = *tree.dm;
        dm.OffrePrixDetail = true;
        dm.OffrePrixBrut = true;
        dm.OffreFacteurNet = netFactor;
        return dm;
    }
};

offer::PriceGrid Grid(const QStringList& codes, const QStringList& prices)
{
    offer::PriceGrid grid;
    for (qsizetype i = 0; i < codes.size(); ++i)
        grid.lines.push_back({codes[i], "Article " + codes[i], prices.value(i), "EUR", "", "1"});
    grid.devise = "EUR";
    return grid;
}

// The texts right-aligned on the price column (x 445), in drawing order.
QStringList Prices(const RecordingCanvas& rec)
{
    QStringList out;
    for (const CanvasCall* c : rec.Calls(Kind::Text))
        if (c->h == HAlign::Right && c->rect.x2 == At(445, 0).x())
            out << c->text;
    return out;
}

}  // namespace

TEST(SharedBlocks, PriceDetailAndPriceBlockOfAnyGrid)
{
    BlocksFixture f;
    TDM1& dm = f.GrossPrices(0.9f);
    dm.Conditions.devise = "EUR";
    // A grid as a catalogue program fills it: rows without a code are not articles.
    offer::PriceGrid grid = Grid({"A1", "A2"}, {"100,00", "50,50"});
    grid.lines.insert(1, offer::PriceLine{});
    ASSERT_EQ(ArticleRows(grid).size(), 2);

    const RecordingCanvas& detail = f.Draw([&] { PrintDetailPrixPDF(f.form, f.offer, grid, 100, 2); });
    EXPECT_EQ(Prices(detail), (QStringList{"Gross prices", "90,00 EUR", "45,45 EUR", "135,45 EUR"}));
    EXPECT_EQ(detail.PositionOf("A2"), At(35, 128));
    EXPECT_EQ(f.form.LigneSuivante, 100 + 16 + 34);
    EXPECT_EQ(NetTotal(dm, grid), "135,45");

    const RecordingCanvas& block = f.Draw([&] { PrintPrixPDF(f.form, f.offer, grid, 200); });
    EXPECT_EQ(block.PositionOf("135,45 EUR"), At(110, 204));
    EXPECT_EQ(f.form.LigneSuivante, 234);
}

TEST(SharedBlocks, ProductionListWithTheHeatersTheCallerCounted)
{
    BlocksFixture f;
    const offer::PriceGrid grid = Grid({"A1", "A2", "A3", "A4"}, {});
    ElectricHeaters heaters;
    heaters.count = 1;
    heaters.preFitted = true;
    const RecordingCanvas& rec =
        f.Draw([&] { PrintProductionPDF(f.form, f.offer, grid, "450 YK R", heaters, 100); });
    EXPECT_EQ(rec.Calls(Kind::Rectangle).front()->rect, Box(30, 100, 450, 146));
    EXPECT_EQ(rec.PositionOf("A2"), At(35, 120));
    EXPECT_EQ(rec.PositionOf("A3"), At(175, 112));
    EXPECT_EQ(rec.PositionOf("A4"), At(175, 120));  // two lines: the third column stays empty
    const CanvasCall* warning = rec.FindText("!! 1 KW = 1 extra IG");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->Pos(), At(385, 103));
    EXPECT_EQ(f.form.LigneSuivante, 150);
}

TEST(SharedBlocks, BarCodeAndHeaderTakeTheirTextsFromTheCaller)
{
    BlocksFixture f;
    const RecordingCanvas& code = f.Draw([&] { PrintBarCodeQCPDF(f.form, "QC-123", 160); });
    const auto bars = code.Calls(Kind::Barcode);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->rect, Box(100, 163, 380, 187));
    EXPECT_EQ(bars[0]->text, "QC-123");
    EXPECT_EQ(f.form.LigneSuivante, 194);

    const RecordingCanvas& header = f.Draw([&] {
        f.form.NbrePageTotal = 3;
        PrintEntetePDF(f.form, f.offer, "Offer", 10, "Coil box CB-7");
    });
    const CanvasCall* model = header.FindText("Coil box CB-7");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Pos(), At(100, 86));
    EXPECT_TRUE(model->font.bold);
    EXPECT_TRUE(header.FindText("1 / 3"));
    EXPECT_EQ(f.form.LigneSuivante, 100);
}

// The gross price block's discount line: the discount and the quantity
// the offer dialog gave, the quantity alone under its own caption, nothing
// when both are empty.
TEST(SharedBlocks, TheDiscountLineLeavesOutWhatTheOfferDialogLeftEmpty)
{
    BlocksFixture f;
    TDM1& dm = f.GrossPrices(1);
    const QString pieces = dm.Txt("txt0091");
    const QString caption = dm.Txt("txt0072") + " :";
    const QString quantityCaption = dm.Txt("txt0090") + " :";
    struct Case {
        QString remise, quantite, printed, caption;
    };
    for (const Case& c : {Case{"10", "3", "10 % (3 " + pieces + ")", caption}, Case{"10", "", "10 %", caption},
                          Case{"", "3", "3 " + pieces, quantityCaption}, Case{"", "", "", ""},
                          Case{" ", " ", "", ""}}) {
        SCOPED_TRACE((c.remise + "|" + c.quantite).toStdString());
        dm.Conditions.remise = c.remise;
        dm.Conditions.quantite = c.quantite;
        const RecordingCanvas& block =
            f.Draw([&] { PrintPrixPDF(f.form, f.offer, Grid({"A1"}, {"100,00"}), 200); });
        EXPECT_EQ(block.PositionOf(caption).has_value(), c.caption == caption);
        EXPECT_EQ(block.PositionOf(quantityCaption).has_value(), c.caption == quantityCaption);
        if (!c.printed.isEmpty()) {
            EXPECT_EQ(block.PositionOf(c.printed), At(110, 212));
            EXPECT_EQ(block.PositionOf(c.caption), At(35, 212));
        }
        for (const CanvasCall* t : block.Calls(Kind::Text))
            EXPECT_FALSE(t->text.contains("%") && t->text != c.printed) << t->text.toStdString();
        EXPECT_EQ(f.form.LigneSuivante, 234);
    }
    // A net offer has no discount line at all.
    dm.OffrePrixBrut = false;
    dm.Conditions.remise = "10";
    const RecordingCanvas& net = f.Draw([&] { PrintPrixPDF(f.form, f.offer, Grid({"A1"}, {"100,00"}), 200); });
    EXPECT_FALSE(net.PositionOf(caption));
    EXPECT_EQ(net.FindText("10 %"), nullptr);
}

// One piece is written in the singular in every language, more in the
// plural (German writes "Stück" for both).
TEST(SharedBlocks, TheDiscountLineCountsOnePieceInTheSingular)
{
    BlocksFixture f;
    TDM1& dm = f.GrossPrices(1);
    dm.Conditions.remise = "5";
    for (int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        dm.LangueId = language;
        const QString piece = dm.Txt("txt2980"), pieces = dm.Txt("txt0091");
        ASSERT_FALSE(piece.isEmpty());
        if (language != 4) {
            ASSERT_NE(piece, pieces);
        }
        for (const auto& [quantity, word] : {std::pair{"1", piece}, {" 1 ", piece}, {"2", pieces}}) {
            dm.Conditions.quantite = quantity;
            const RecordingCanvas& block =
                f.Draw([&] { PrintPrixPDF(f.form, f.offer, Grid({"A1"}, {"100,00"}), 200); });
            EXPECT_TRUE(block.FindText("5 % (" + QString(quantity).trimmed() + " " + word + ")")) << quantity;
        }
    }
}

// The sound block's title prints without the menu's hot-key mark, and the
// sound pressure line names the test room as its language writes it in a
// sentence, German nouns with their capitals.
TEST(SharedBlocks, TheSoundBlockTitleAndRoomLineReadAsTheirLanguageWritesThem)
{
    BlocksFixture f;
    TDM1& dm = *f.tree.dm;
    const QString room = dm.Profile().Section("SoundTestRoom");
    ProgramTree::User().WriteString(room, "LAST", "1");
    ProgramTree::User().WriteString(room, "L", "3");
    for (int language : {1, 3, 4}) {
        SCOPED_TRACE(language);
        dm.LangueId = language;
        const RecordingCanvas& block = f.Draw([&] { PrintSoundLevelPDF(f.form, dm, SoundLevels{}, 100); });
        EXPECT_EQ(block.PositionOf(WithoutHotKey(dm.Txt("txt0833"))), At(35, 103));
        const QString line = dm.Txt("txt0285") + " " + dm.Txt("txt1400") + " (d=3m)";
        const CanvasCall* lp = block.FindText(line);
        ASSERT_NE(lp, nullptr) << line.toStdString();
        // It ends before the total's column.
        EXPECT_LE(lp->rect.x2, At(395, 0).x());
        for (const CanvasCall* t : block.Calls(Kind::Text))
            EXPECT_FALSE(t->text.contains('&')) << t->text.toStdString();
    }
    dm.LangueId = 4;
    const RecordingCanvas& german = f.Draw([&] { PrintSoundLevelPDF(f.form, dm, SoundLevels{}, 100); });
    EXPECT_TRUE(german.FindText(QString::fromUtf8("Schalldruck im Freifeld (d=3m)")));
    EXPECT_TRUE(german.FindText("Schalldruck-Details"));
}
