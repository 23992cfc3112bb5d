// The offer page layout: grid conversion, framed blocks, the page-break rule,
// the new page, the address line, the page total and the PDF settings.
#include "tests/printing/PrintingFixture.h"
#include "printing/RecordingCanvas.h"
#include "framework/platform/Settings.h"

#include <gtest/gtest.h>

using namespace printing;

// ---- Grid to device units ------------------------------------------------------

struct GridCase {
    // The same grid is stretched over both orientations: 10 across gives 44 on a page 2100 wide
    // and 63 on one 2970 wide.
    int width, height;  // page, device units
    double g;           // grid position
    int x, y;           // truncated device positions of (g, g)
};

class PageGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(PageGridTest, TruncatesWithSingleScales)
{
    // The one position g is converted on both axes, which have different scales: on the portrait
    // page 30 gives 134.73 across and 132.12 down, cut to 134 and 132.
    const GridCase c = GetParam();
    const PageGrid grid = PageGrid::ForPage(c.width, c.height);
    EXPECT_EQ(grid.X(c.g), c.x);
    EXPECT_EQ(grid.Y(c.g), c.y);
}

// 467.6 and 674.4 land a hair below the page edge with single-precision
// scales (2099 and 2969), where double scales would give 2100 and 2970.
INSTANTIATE_TEST_SUITE_P(Pages, PageGridTest,
                         ::testing::Values(GridCase{2100, 2970, 0, 0, 0}, GridCase{2100, 2970, 10, 44, 44},
                                           GridCase{2100, 2970, 30, 134, 132}, GridCase{2100, 2970, 450, 2020, 1981},
                                           GridCase{2100, 2970, 640, 2874, 2818},
                                           GridCase{2100, 2970, 467.6, 2099, 2059},
                                           GridCase{2100, 2970, 674.4, 3028, 2969},
                                           GridCase{2970, 2100, 10, 63, 31}, GridCase{2970, 2100, 30, 190, 93},
                                           GridCase{2970, 2100, 450, 2858, 1401},
                                           GridCase{2970, 2100, 467.6, 2969, 1456},
                                           GridCase{2970, 2100, 674.4, 4283, 2099}));

TEST(PageGrid, RoundsWhereAsked)
{
    const PageGrid grid = PageGrid::ForPage(A4Width, A4Height);
    // The scales are the page size over 467.6 by 674.4 grid units: 2100 / 467.6 and 2970 / 674.4,
    // in single precision.
    EXPECT_FLOAT_EQ(grid.EchelleX, 4.491017818450928f);
    EXPECT_FLOAT_EQ(grid.EchelleY, 4.403914451599121f);
    EXPECT_EQ(grid.X(30), 134);
    EXPECT_EQ(grid.XRounded(30), 135);  // 134.73
    // 380 × 4.491 = 1706.59, which X would cut to 1706.
    EXPECT_EQ(grid.XRounded(380), 1707);
    // Rect truncates its corners as X and Y do: 450 across is 2020.96 and gives 2020, 640 down is
    // 2818.5 and gives 2818.
    EXPECT_EQ(grid.Rect(30, 10, 450, 640), DeviceRect(134, 44, 2020, 2818));
}

TEST(FramedBlock, HeightsWithAndWithoutTitle)
{
    // The members are the top, the number of lines and whether there is a title. A block without
    // lines is still 8 high, and the next one starts 4 below its bottom.
    const FramedBlock empty{100, 0, false};
    EXPECT_EQ(empty.Bottom(), 108);
    EXPECT_EQ(empty.Next(), 112);

    const FramedBlock titled{100, 3, true};
    // 100 + 8 for the frame + 8 for the title + 3 × 8 for the lines = 140.
    EXPECT_EQ(titled.Bottom(), 140);
    EXPECT_EQ(titled.Next(), 144);
    EXPECT_EQ(titled.TitleY(), 103);
    // Lines count from 1. The title pushes them down by 8: the first is at 112 here and at 104 in
    // the plain block below.
    EXPECT_EQ(titled.LineY(1), 112);
    EXPECT_EQ(titled.LineY(3), 128);

    const FramedBlock plain{100, 2, false};
    EXPECT_EQ(plain.LineY(1), 104);
    EXPECT_EQ(plain.Bottom(), 124);
}

// ---- Page break and new page ---------------------------------------------------------

class PageBreakTest : public PrintingFixture, public ::testing::Test {
protected:
    void SetUp() override
    {
        form.SetRecordingChannel();
        // "THREE" is the one key with a text, of three lines; other keys give a null string, which
        // stands for a missing description.
        form.SetDescriptionSource([](const QString& key) { return key == "THREE" ? QString("one\ntwo\nthree") : QString(); });
        form.PageHeader = [this](const QString& choix, int start) {
            headers << QString("%1@%2").arg(choix).arg(start);
            form.Canvas().Font.bold = false;
            form.LigneSuivante = form.LigneBloc = start + 90;
        };
    }

    // One document: page 1 opened, the running line at `line`, then the
    // test of a block of the three-line text with reserve 16.
    bool breakAt(int line)
    {
        bool broke = false;
        form.PrintDocument([&] {
            // PrintDocument may run the layout more than once, as it needs a counting pass for the
            // page total. Clearing here keeps the headers of the last run alone; the page number
            // and running line are set anew below for the same reason.
            headers.clear();
            form.Canvas().BeginDoc();
            form.SetEchelles();
            form.NoPage = 1;
            form.LigneSuivante = line;
            // Differs from the 8 expected after a break, so the test can tell that the break sets
            // the font.
            form.Canvas().Font.size = 12;
            broke = form.TestPage("THREE", 16, "Offre", 0);
            fontAfter = form.Canvas().Font;
        });
        return broke;
    }

    // The header calls of the last run, as "choix@start".
    QStringList headers;
    CanvasFont fontAfter;
};

TEST_F(PageBreakTest, BlockReachingTheLimitGoesToTheNextPage)
{
    platform::SettingsStore::User().WriteString("Commun\\User", "adresse1", "Rue Haute 5");
    // 600 + 8 × 3 + 16 = 640: the block would reach the limit.
    ASSERT_TRUE(breakAt(600));
    const RecordingCanvas& rec = *form.Recording();
    EXPECT_EQ(rec.PageCount(), 2);
    EXPECT_EQ(form.NoPage, 2);
    EXPECT_EQ(headers, QStringList{"Offre@10"});
    EXPECT_EQ(form.LigneSuivante, 100);
    // The address line closes page 1 right below its last block.
    const auto address = rec.Calls(CanvasCall::Kind::Text, 1);
    ASSERT_EQ(address.size(), 1u);
    EXPECT_EQ(address[0]->Pos(), QPoint(134, 2642));
    EXPECT_EQ(address[0]->font.size, 6);
    EXPECT_FALSE(address[0]->font.bold);
    // The block continues in Arial 8.
    EXPECT_EQ(fontAfter.size, 8);
    EXPECT_EQ(fontAfter.name, "Arial");
}

TEST_F(PageBreakTest, BlockEndingAboveTheLimitStays)
{
    // 599 + 8 × 3 + 16 = 639, one short of the limit: a block breaks from 640 on, not just past
    // it.
    EXPECT_FALSE(breakAt(599));
    EXPECT_EQ(form.Recording()->PageCount(), 1);
    EXPECT_TRUE(form.Recording()->Calls(CanvasCall::Kind::Text).empty());
    EXPECT_EQ(form.LigneSuivante, 599);
}

TEST_F(PageBreakTest, MissingDescriptionCountsNoLines)
{
    EXPECT_EQ(form.DescriptionLineCount("THREE"), 3);
    EXPECT_EQ(form.DescriptionLineCount("NONE"), 0);
    EXPECT_FALSE(form.HasDescription("NONE"));
    form.PrintDocument([&] {
        form.Canvas().BeginDoc();
        form.LigneSuivante = 600;
        EXPECT_FALSE(form.TestPage("NONE", 16, "Offre", 0));  // 616 < 640
    });
}

TEST_F(PageBreakTest, AddressLineLeavesEmptyPartsOut)
{
    platform::SettingsStore user = platform::SettingsStore::User();
    EXPECT_EQ(TFrm_Impressions::AddressLine(), "");  // no "Tel.  Fax." placeholders
    user.WriteString("Commun\\User", "adresse1", "Rue Haute 5");
    // A part of blanks counts as empty: it adds neither text nor a second separator.
    user.WriteString("Commun\\User", "adresse3", "  ");
    user.WriteString("Commun\\User", "tel", "+32 2 123");
    user.WriteString("Commun\\User", "email", "sales@example.com");
    // Parts are joined by two spaces, and "Tel." appears together with its number. The order is
    // fixed: the address and fax written later below still land before the e-mail.
    EXPECT_EQ(TFrm_Impressions::AddressLine(), "Rue Haute 5  Tel.+32 2 123  sales@example.com");
    user.WriteString("Commun\\User", "adresse2", "1000 Brussels");
    user.WriteString("Commun\\User", "fax", "+32 2 124");
    EXPECT_EQ(TFrm_Impressions::AddressLine(),
              "Rue Haute 5  1000 Brussels  Tel.+32 2 123  Fax.+32 2 124  sales@example.com");
}

// The address line is read once for a document's pages, and anew for the
// next document: an address changed between two documents prints in the
// second.
TEST_F(PageBreakTest, AddressLineOfEachDocumentAsTheSettingsStandThen)
{
    platform::SettingsStore user = platform::SettingsStore::User();
    // Both documents go through the same form, so an address kept from the first would show in the
    // second. The texts alone are compared; the line number 1400 plays no part.
    const auto printed = [this] {
        form.SetRecordingChannel();
        form.PrintDocument([&] {
            form.Canvas().BeginDoc();
            form.PrintAddressLine(1400);
        });
        return form.Recording()->Texts();
    };
    user.WriteString("Commun\\User", "adresse1", "Rue Haute 5");
    EXPECT_EQ(printed(), QStringList{"Rue Haute 5"});
    user.WriteString("Commun\\User", "adresse1", "Rue Basse 7");
    EXPECT_EQ(printed(), QStringList{"Rue Basse 7"});
}

// ---- Page total ------------------------------------------------------------------------

// A document of `blocks` blocks 100 units high below a header of 90 that
// prints "page / total": five blocks to a page.
static QStringList pageNumbers(TFrm_Impressions& form, int blocks)
{
    form.SetRecordingChannel();
    // The header prints the total on page 1, before the later pages are laid out, so the total
    // must be known from an earlier run of the layout.
    form.PageHeader = [&form](const QString&, int start) {
        form.Canvas().TextOut(400, start, QString("%1 / %2").arg(form.NoPage).arg(form.NbrePageTotal));
        form.LigneSuivante = form.LigneBloc = start + 90;
    };
    form.PrintDocument([&] {
        form.Canvas().BeginDoc();
        form.SetEchelles();
        form.NoPage = 1;
        // The layout prints the first header itself; TestPage calls it for the pages that follow.
        form.PageHeader("Bon de commande", 10);
        for (int i = 0; i < blocks; ++i) {
            // This overload takes the block's height. From 100 on, the fifth block ends at 500 +
            // 100 = 600 and stays; a sixth would reach 700, past 640, and opens a page.
            form.TestPage(100, "Bon de commande", 2);
            form.LigneSuivante += 100;
        }
        form.PrintAddressLine(form.LigneSuivante);
    });
    QStringList numbers;
    // Keeps the page numbers and drops other texts, such as an address line.
    for (const QString& t : form.Recording()->Texts())
        if (t.contains(" / "))
            numbers << t;
    return numbers;
}

TEST(PageTotal, IsThePagesActuallyPrinted)
{
    PrintingFixture f;
    EXPECT_EQ(pageNumbers(f.form, 3), QStringList{"1 / 1"});
    // 12 blocks fill pages of 5, 5 and 2. The same form printed one page just before, so the total
    // must also start afresh for each document.
    EXPECT_EQ(pageNumbers(f.form, 12), (QStringList{"1 / 3", "2 / 3", "3 / 3"}));
    EXPECT_EQ(f.form.Recording()->PageCount(), 3);
    EXPECT_TRUE(f.form.Recording()->Ended());
}

TEST(PageTotal, FailingLayoutLeavesNoDocument)
{
    PrintingFixture f;
    f.form.SetRecordingChannel();
    EXPECT_THROW(f.form.PrintDocument([&] {
        f.form.Canvas().BeginDoc();
        f.form.Canvas().StretchDraw(30, 11, 162, 40, CanvasPicture::FromFile(f.root.file("missing.bmp"), true));
    }),
                 PrintError);
    // After a failure there is neither a recording of the half-drawn document nor an open canvas;
    // asking for the canvas is then a logic error.
    EXPECT_EQ(f.form.Recording(), nullptr);
    EXPECT_THROW(f.form.Canvas(), std::logic_error);
}

// ---- Settings read when the document starts ------------------------------------------------

TEST(PdfSettings, DefaultsAndLimits)
{
    PrintingFixture f;
    f.form.SetRecordingChannel();
    int quality = 0, dpi = 0;
    // The settings are applied to the canvas of the open document, so the values are copied out
    // while the layout runs.
    const auto read = [&] {
        f.form.PrintDocument([&] {
            f.form.ReadPdfSettings();
            quality = f.form.Canvas().JpegQuality();
            dpi = f.form.Canvas().PictureDpi();
        });
    };
    read();
    // Nothing is stored yet, so these are the defaults.
    EXPECT_EQ(quality, 75);
    EXPECT_EQ(dpi, 200);

    platform::SettingsStore user = platform::SettingsStore::User();
    user.WriteString("Plafo QV Serie\\PDF", "jpgquality", "60");
    user.WriteString("Plafo QV Serie\\PDF", "jpgdpi", "300");
    read();
    EXPECT_EQ(quality, 60);
    EXPECT_EQ(dpi, 300);

    // A resolution of 0 would draw no picture and one of 100000 would not
    // fit in memory: both are kept within bounds.
    user.WriteString("Plafo QV Serie\\PDF", "jpgquality", "150");
    user.WriteString("Plafo QV Serie\\PDF", "jpgdpi", "100000");
    read();
    // The quality is capped at 100 and the resolution at 1200; the lower bound of the resolution,
    // 50, is met below.
    EXPECT_EQ(quality, 100);
    EXPECT_EQ(dpi, 1200);
    user.WriteString("Plafo QV Serie\\PDF", "jpgdpi", "0");
    read();
    EXPECT_EQ(dpi, 50);
}

TEST(FlowDivisor, FollowsTheFlowUnit)
{
    PrintingFixture f;
    EXPECT_EQ(f.form.FacteurDebit, 1.0f);
    f.dm.DebitLS = true;
    // A second form, built after the flag is set; the first was built while it was still unset.
    TFrm_Impressions ls(f.dm);
    EXPECT_EQ(ls.FacteurDebit, 3.6f);
}
