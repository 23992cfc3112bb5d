// The coil program's documents: the data sheet's rows per application and
// their formats, the one-page offer with its header, price block and
// footer, the drawing page, the CSV line, and a document that cannot be
// finished.
#include "tests/series/coils/CoilDocumentFixture.h"
#include "tests/support/ProgramTree.h"

#include "series/coils/print/CoilOffer.h"
#include "series/coils/print/DataSheet.h"
#include "framework/platform/SettingsKeys.h"
#include "printing/Impressions.h"
#include "printing/RecordingCanvas.h"
#include "programs/Ruvo/Profile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using coils::CoilDocument;
using coiltest::SomeDocument;
using coiltest::SomeResults;
using coils::print::DataSheetRows;
using coils::print::SheetRow;
using printing::CanvasCall;
using printing::PageGrid;
using printing::RecordingCanvas;

namespace {

// Checks the data sheet first as plain rows from DataSheetRows, then whole documents as the calls
// that PrintOffrePDF leaves on a RecordingCanvas. The CoilDocuments fixture fills the offer's
// conditions, builds a form and hands back its recording, in which the tests look up texts, frames
// and pages. Expected places are written as grid lines and converted by this grid, so they follow
// the same page size of 2100 by 2970. The CSV and the PDF that fails are checked as files in the
// temporary tree.
const PageGrid kGrid = PageGrid::ForPage(2100, 2970);

// Grid lines of the rows on one half of the sheet.
QList<int> Lines(const QVector<SheetRow>& rows, bool right)
{
    QList<int> lines;
    for (const SheetRow& r : rows)
        if (r.right == right)
            lines << r.line;
    return lines;
}

// The result points into the given rows and is valid only as long as they are; it is null when
// that half of the sheet has no row on the line.
const SheetRow* Row(const QVector<SheetRow>& rows, bool right, int line)
{
    for (const SheetRow& r : rows)
        if (r.right == right && r.line == line)
            return &r;
    return nullptr;
}

class CoilDocuments : public ::testing::Test {
protected:
    // The tree is a member and so is built before this body touches DM1. Gross prices are the
    // starting point, and a test that wants the net price switches it off itself.
    CoilDocuments() : tree(profiles::Ruvo()) { DM1->OffrePrixBrut = true; }

    // The document drawn on a recording canvas.
    const RecordingCanvas& Print(const CoilDocument& d, int nochoix, const QString& comment1 = {},
                                 const QString& comment2 = {})
    {
        // All conditions are written again on each call, so a comment from an earlier print in the
        // same test cannot stay behind.
        DM1->Conditions.PB = "1234,5";
        DM1->Conditions.devise = "EUR";
        DM1->Conditions.remise = "10";
        DM1->Conditions.quantite = "2";
        DM1->Conditions.validite = "3 months";
        DM1->Conditions.commentaires1 = comment1;
        DM1->Conditions.commentaires2 = comment2;
        // The value 1 prints the data sheet without prices, 0 the offer; the flag and the
        // document's title both follow it.
        DM1->OffreFicheTechnique = nochoix == 1;
        // Replaces the form of the previous call and destroys its recording with it, so a
        // reference returned earlier must not be used after printing again.
        form = std::make_unique<TFrm_Impressions>(*DM1);
        form->SetRecordingChannel();
        coils::print::PrintOffrePDF(*form, printing::OfferContext{*DM1}, d, nochoix == 0 ? "Offer" : "Sheet", nochoix);
        return *form->Recording();
    }

    // The top of the frame drawn from x 30 whose top is line `top`, and its bottom.
    static std::optional<int> FrameBottom(const RecordingCanvas& rec, int top)
    {
        for (const CanvasCall* c : rec.Calls(CanvasCall::Kind::Rectangle, 1))
            if (c->rect.y1 == kGrid.Y(top) && c->rect.x1 == kGrid.X(30))
                return c->rect.y2;
        // An empty result differs from any expected bottom, so a missing frame fails the
        // comparison.
        return std::nullopt;
    }

    // Declared before the form, so that the form is destroyed while the tree still stands.
    ProgramTree tree;
    std::unique_ptr<TFrm_Impressions> form;
};

}  // namespace

TEST(CoilDataSheet, TheRowsFollowTheApplication)
{
    const struct {
        int mode;
        QList<int> right;
        const char* at156;
        const char* at172;
        const char* flowUnit;
    } cases[] = {
        {1, {4, 12, 20, 52, 60, 68, 76, 84, 92, 124, 132, 140, 148, 156, 164}, "txt0174", nullptr, "l/h"},
        {2,
         {4, 12, 20, 28, 36, 52, 60, 68, 76, 84, 92, 100, 108, 124, 132, 140, 148, 156, 164},
         "txt0174",
         nullptr,
         "l/h"},
        {3, {4, 12, 20, 52, 60, 68, 76, 84, 92, 124, 132, 140, 148, 156, 164, 172, 180}, "txt0160", "txt0205", "kg/h"},
        {4,
         {4, 12, 20, 28, 36, 52, 60, 68, 76, 84, 92, 100, 108, 124, 132, 140, 148, 156, 164, 172, 180},
         "txt0159",
         "txt0206",
         "kg/h"},
    };
    for (const auto& c : cases) {
        coilclient::Dllv5Arguments a;
        a.MODE = c.mode;
        const QVector<SheetRow> rows = DataSheetRows(a, SomeResults(), 1.0f);
        EXPECT_EQ(Lines(rows, true), c.right) << c.mode;
        // The left half keeps its 20 rows whatever the mode.
        EXPECT_EQ(Lines(rows, false).size(), 20) << c.mode;
        EXPECT_EQ(Row(rows, true, 156)->labelKey, c.at156) << c.mode;
        if (c.at172) {
            EXPECT_EQ(Row(rows, true, 172)->labelKey, c.at172) << c.mode;
        }
        EXPECT_EQ(Row(rows, true, 140)->unit, c.flowUnit) << c.mode;
    }
}

TEST(CoilDataSheet, UnitConversionsAndFormats)
{
    coilclient::Dllv5Arguments a;
    a.MODE = 2;
    a.SAFETYFACTOR = 0.1;
    a.FOULINGFACTOR = 0.0001;
    a.AMSL = 250;
    a.AIRPROPERTIES = 1;
    a.GEOMETRY = 2;
    a.FINSPACING = 3;
    const QVector<SheetRow> rows = DataSheetRows(a, SomeResults(), 1.0f);
    // The library's figures are in base units. 12345.6 W becomes 12,35 kW, or 10615 kcal/h after
    // division by 1.163; times the factor 0.42 it gives 5,19 kW and 4458 kcal/h. The air flow 0.35
    // m³/s times 3600 is 1260 m³/h, the fluid flow 0.000125 m³/s is 450 l/h, and 12345 Pa is 12,35
    // kPa. Values carry a decimal comma.
    const std::tuple<bool, int, const char*, const char*> cases[] = {
        {true, 12, "12,35", "kW"},
        {true, 20, "10615", "kcal/h"},
        {true, 28, "5,19", "kW"},
        {true, 36, "4458", "kcal/h"},
        {true, 100, "42,00", "%"},
        {true, 60, "1260", "m\u00b3/h"},
        {true, 76, "-10,0 / 21,3", "\u00b0C"},
        {true, 140, "450", "l/h"},
        {true, 148, "12,35", "kPa"},
        {false, 12, "S22-10", ""},
        {false, 52, "2,0", "mm"},
        {false, 124, "250", "m"},
        {false, 140, "10", "%"},
        {false, 148, "0,000100", "m\u00b2K/W"},
        {false, 164, "Air std, density=1,225", ""},
    };
    for (const auto& [right, line, value, unit] : cases) {
        const SheetRow* r = Row(rows, right, line);
        ASSERT_NE(r, nullptr) << line;
        EXPECT_EQ(r->value, value) << line;
        EXPECT_EQ(r->unit, QString::fromUtf8(unit)) << line;
    }
    EXPECT_EQ(Row(rows, false, 156)->valueKey, "txt0199");
    EXPECT_EQ(Row(rows, false, 164)->valueKey, "txt2512");  // printed in the user's language
    EXPECT_EQ(Row(rows, true, 76)->labelSuffix, " (in/out)");
    EXPECT_EQ(Row(rows, true, 76)->suffixKey, "txt2515");  // printed in the user's language

    // The flow in l/s: the m³/h value divided by the form's divisor 3,6.
    const QVector<SheetRow> inLs = DataSheetRows(a, SomeResults(), 3.6f);
    // 1260 / 3.6 = 350; the unit changes together with the divisor.
    const SheetRow* ls = Row(inLs, true, 60);
    EXPECT_EQ(ls->value, "350");
    EXPECT_EQ(ls->unit, "l/s");
}

TEST_F(CoilDocuments, TheOfferIsOneNumberedPageAndTheCoilsDrawing)
{
    const RecordingCanvas& rec = Print(SomeDocument(), 0);
    EXPECT_TRUE(rec.Ended());
    // One page for the offer and one for the drawing; the orientations and the page count in the
    // header rest on this.
    ASSERT_EQ(rec.Calls(CanvasCall::Kind::Page).size(), 2u);
    EXPECT_EQ(rec.OrientationOf(1), printing::Orientation::Portrait);
    EXPECT_EQ(rec.OrientationOf(2), printing::Orientation::Landscape);
    // The header counts the drawing page: the document has two pages.
    EXPECT_NE(rec.FindText("1 / 2", 1), nullptr);
    EXPECT_EQ(rec.FindText("1 / 1", 1), nullptr);
    EXPECT_NE(rec.FindText("KYR 7-2 - (Codeid: 640701)", 1), nullptr);
    EXPECT_NE(rec.FindText("Heating", 1), nullptr);
    EXPECT_NE(rec.FindText("Offer " + DM1->Txt("txt0657"), 1), nullptr);
    // Header frames, then the description from line 106 and the sheet below it.
    EXPECT_EQ(FrameBottom(rec, 40), kGrid.Y(76));
    EXPECT_EQ(FrameBottom(rec, 78), kGrid.Y(90));
    EXPECT_EQ(FrameBottom(rec, 92), kGrid.Y(104));
    const int lines = form->DescriptionLineCount("Ruvo");
    ASSERT_GT(lines, 0);
    const int sheet = 106 + 8 * lines + 12;
    EXPECT_EQ(FrameBottom(rec, sheet), kGrid.Y(sheet + 198));
    // Gross price with the discount line.
    EXPECT_EQ(rec.PositionOf("1234,50 EUR", 1), kGrid.Pt(110, sheet + 200 + 4));
    EXPECT_NE(rec.FindText("10 % (2 " + DM1->Txt("txt0091") + ")", 1), nullptr);
    // The drawing of the catalogue coil fills the landscape page.
    const auto pictures = rec.Calls(CanvasCall::Kind::Picture, 2);
    ASSERT_EQ(pictures.size(), 1u);
    // The drawing's file is named after the CODEID of the coil, not after its type.
    EXPECT_TRUE(pictures[0]->text.endsWith("640701.svg")) << pictures[0]->text.toStdString();
    // No bar code: the footer follows the price block.
    EXPECT_TRUE(rec.Calls(CanvasCall::Kind::Barcode).empty());
}

TEST_F(CoilDocuments, TheCrmHeaderNamesFaxAndTelephoneUntranslated)
{
    // In French the shared captions would read "Tél. :"; the coil offer keeps "Tel :".
    platform::SettingsStore user = ProgramTree::User();
    // The settings must be written before Print, which builds the form and draws the document in
    // one go.
    user.WriteString(settingkeys::kUser, "Languageid", "2");
    user.WriteInteger(settingkeys::kCrm, settingkeys::kLinkedWithCrm, 1);
    user.WriteString(settingkeys::kLastOffre, "FaxContact", "01 558");
    user.WriteString(settingkeys::kLastOffre, "TelContact", "01 557");
    const RecordingCanvas& crm = Print(SomeDocument(), 0);
    EXPECT_EQ(crm.PositionOf("Fax :", 1), kGrid.Pt(200, 44));
    EXPECT_EQ(crm.PositionOf("Tel :", 1), kGrid.Pt(200, 52));
    EXPECT_EQ(crm.PositionOf("01 558", 1), kGrid.Pt(220, 44));
    EXPECT_EQ(crm.PositionOf("01 557", 1), kGrid.Pt(220, 52));
    EXPECT_EQ(crm.FindText(QString::fromUtf8("Tél. :"), 1), nullptr);

    // The contact numbers stay in the settings, so their absence below comes from the switch
    // alone.
    user.WriteInteger(settingkeys::kCrm, settingkeys::kLinkedWithCrm, 0);
    const RecordingCanvas& plain = Print(SomeDocument(), 0);
    EXPECT_EQ(plain.FindText("Fax :", 1), nullptr);
    EXPECT_EQ(plain.FindText("01 557", 1), nullptr);
}

TEST_F(CoilDocuments, PriceBlockHeightsFollowTheComments)
{
    // Print has not run yet, so a form made for the moment supplies the line count.
    const int sheet = 106 + 8 * TFrm_Impressions(*DM1).DescriptionLineCount("Ruvo") + 12;
    const int price = sheet + 200;
    const struct {
        const char* comment1;
        const char* comment2;
        int height, next;
    } cases[] = {{"", "", 30, 32}, {"first", "", 38, 40}, {"", "second", 46, 48}, {"first", "second", 46, 48}};
    for (const auto& c : cases) {
        const RecordingCanvas& rec = Print(SomeDocument(), 0, c.comment1, c.comment2);
        EXPECT_EQ(FrameBottom(rec, price), kGrid.Y(price + c.height)) << c.comment1 << c.comment2;
        // The footer's address line follows the price block directly.
        EXPECT_EQ(form->LigneSuivante, price + c.next);
        // The validity under the discount.
        EXPECT_EQ(rec.PositionOf(DM1->Txt("txt0076") + " :", 1), kGrid.Pt(35, price + 20));
    }
    // A comment is cut to 90 characters.
    const RecordingCanvas& rec = Print(SomeDocument(), 0, QString(120, 'c'));
    EXPECT_NE(rec.FindText(QString(90, 'c'), 1), nullptr);
}

TEST_F(CoilDocuments, TheNetPriceCarriesTheDiscountAndTheSheetHasNoPrices)
{
    DM1->OffrePrixBrut = false;
    // 1234,50 times 0.9 gives the 1111,05 expected below. The separate discount line must then be
    // missing, as the price already contains the discount.
    DM1->OffreFacteurNet = 0.9f;
    const RecordingCanvas& net = Print(SomeDocument(), 0);
    EXPECT_NE(net.FindText("1111,05 EUR", 1), nullptr);
    EXPECT_NE(net.FindText(DM1->Txt("txt0777") + " :", 1), nullptr);
    EXPECT_EQ(net.FindText("10 % (2 " + DM1->Txt("txt0091") + ")", 1), nullptr);

    // The net price stays switched on for the sheet, so its absence there is due to the kind of
    // document.
    const RecordingCanvas& sheet = Print(SomeDocument(), 1);
    EXPECT_EQ(sheet.FindText("1111,05 EUR"), nullptr);
    EXPECT_EQ(sheet.FindText(DM1->Txt("txt0124") + " :"), nullptr);
    const int lines = form->DescriptionLineCount("Ruvo");
    // The sheet's top plus 200 is where the price block of an offer would begin; without one the
    // footer takes that line.
    EXPECT_EQ(form->LigneSuivante, 106 + 8 * lines + 12 + 200);  // the data sheet, then the footer
}

TEST_F(CoilDocuments, AFreeGeometryShowsTheLibrarysCodeHasNoDrawingAndNoCsv)
{
    // Without a catalogue coil the document carries no article code, and the name printed is the
    // library's out_CODE. The drawing page falls away too, so the header counts 1 / 1.
    const CoilDocument d = SomeDocument(false);
    const RecordingCanvas& rec = Print(d, 0);
    EXPECT_NE(rec.FindText("S22-8 CU.35 AL.12", 1), nullptr);
    EXPECT_EQ(rec.Calls(CanvasCall::Kind::Page).size(), 1u);
    EXPECT_NE(rec.FindText("1 / 1", 1), nullptr);

    const QString base = tree.root.path() + "/free";
    coils::print::ExportOffreCSV(printing::OfferContext{*DM1}, d, base);
    // The export is expected to return without an exception and simply write nothing.
    EXPECT_FALSE(QFile::exists(base + "_IdBase.csv"));
}

TEST_F(CoilDocuments, TheCsvHoldsTheCatalogueCoilsLine)
{
    const QString base = tree.root.path() + "/offer";
    // A fixed date and time keep the offer's context the same on every run.
    const printing::OfferContext offer{*DM1, QDateTime(QDate(2024, 1, 10), QTime(9, 0))};
    coils::print::ExportOffreCSV(offer, SomeDocument(), base);
    QFile f(base + "_IdBase.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are compared whole, including the CRLF line ends: a heading and one line with the
    // coil's CODEID and BA_TYPE.
    EXPECT_EQ(f.readAll(), QByteArray("Codeid; Qty; Description; Mounted\r\n640701;1;KYR 7-2;0\r\n"));
    EXPECT_FALSE(QFile::exists(base + "_IdOption.csv"));
}

TEST_F(CoilDocuments, AnUnreadableLogoLeavesNoPdfBehind)
{
    ProgramTree::User().WriteString(settingkeys::kPath, "logopathPrint", tree.root.path() + "/missing.bmp");
    const QString pdf = tree.root.path() + "/offer.pdf";
    // A form of its own, since Print would choose the recording channel and no file would be at
    // stake.
    TFrm_Impressions f(*DM1);
    f.SetPdfChannel(pdf);
    EXPECT_THROW(coils::print::PrintOffrePDF(f, printing::OfferContext{*DM1}, SomeDocument(), "Offer", 0),
                 printing::PrintError);
    EXPECT_FALSE(QFile::exists(pdf));
    // The pattern also matches names that go on after .pdf, so a half-written file under a longer
    // name is found as well.
    EXPECT_TRUE(QDir(tree.root.path()).entryList({"*.pdf*", "*.tmp"}, QDir::Files).isEmpty());
}
