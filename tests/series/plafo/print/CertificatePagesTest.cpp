// The certificate pages on the recording canvas: the ecodesign information
// sheet in the layout of its typology, the energy-performance sheet, the
// ecodesign sheet at the reference point, and the document with all of them
// leaving the user's selection as it was.
#include "tests/series/plafo/print/WorkingPoint.h"

#include "series/plafo/print/CertificatePages.h"
#include "series/plafo/print/UnitPages.h"
#include "series/plafo/print/ReferencePoint.h"

#include "framework/numbers/Numbers.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace printing;
using namespace plafo::print;

namespace {

using Kind = CanvasCall::Kind;

// The unit of the fixture's model ("450 YK R": article 145001).
constexpr const char* kUnit = "145001";

// Puts one value into the unit's certificate row before a sheet is drawn. Table and column names
// cannot be bound in SQL, so they are pasted into the statement; the value is bound. The ASSERT
// checks that the statement ran, not that a row matched, and on failure it leaves just this
// helper, so the calling test goes on.
void SetCertificate(TDM1& dm, const QString& table, const QString& column, const QVariant& value)
{
    QSqlQuery q(dm.SeriesDb());
    q.prepare("UPDATE " + table + " SET " + column + " = ? WHERE CODEID = ?");
    q.addBindValue(value);
    q.addBindValue(kUnit);
    ASSERT_TRUE(q.exec());
}

// Removes the unit's row to test a sheet that finds no certificate. As in SetCertificate, a run
// that matches no row still passes.
void DeleteCertificate(TDM1& dm, const QString& table)
{
    QSqlQuery q(dm.SeriesDb());
    q.prepare("DELETE FROM " + table + " WHERE CODEID = ?");
    q.addBindValue(kUnit);
    ASSERT_TRUE(q.exec());
}

// The text drawn centred in the value box x1..x2 of the row whose top is y.
QString ValueAt(const RecordingCanvas& rec, double x1, double x2, double y)
{
    // The comparison is exact, in device units. A text broken over several lines, or set in a cell
    // of another height or width, is not found by this search.
    const DeviceRect box = Box(x1, y, x2, y + 20);
    for (const CanvasCall* c : rec.Calls(Kind::Text))
        if (c->rect == box)
            return c->text;
    return "<none>";
}

// Finds a cell's background by its exact device rectangle; the first match wins, and null means
// that no such cell was drawn.
const CanvasCall* RectangleAt(const RecordingCanvas& rec, const DeviceRect& rect)
{
    for (const CanvasCall* c : rec.Calls(Kind::Rectangle))
        if (c->rect == rect)
            return c;
    return nullptr;
}

// A cell of the box, drawn 3 device units inside it.
DeviceRect Cell(double x1, double y1, double x2, double y2)
{
    // The inset comes after Box has scaled the corners, so it stays 3 device units whatever the
    // scale of the sheet.
    return Box(x1, y1, x2, y2).Inset(3);
}

}  // namespace

// ---- Ecodesign information sheet ------------------------------------------------------------------

struct TypologyCase {
    // The text key written to the row's TYPOLOGIE column, which selects the layout; it may be
    // empty.
    const char* typologie;
    const char* firstLabel;  // text of the first table row, "" without a table
    int rows;                // rows of the table
};

// Carries nothing but the case; the test builds its own OfferFixture, so a changed typology does
// not pass from one case to the next through it.
class Lot6Dispatch : public ::testing::TestWithParam<TypologyCase> {};

// Stores the typology, draws the sheet and checks three things that depend on it: the position
// left behind, the number of table rows and the place of the footer.
TEST_P(Lot6Dispatch, LayoutByTypology)
{
    const TypologyCase& c = GetParam();
    OfferFixture f;
    SetCertificate(f.dm(), "CertifLOT6", "TYPOLOGIE", c.typologie);
    int next = 0;
    const RecordingCanvas& rec = f.Draw([&] {
        PrintCertificatLOT6PDF(f.form, f.offer, 10);
        next = f.form.LigneSuivante;
    });
    const bool table = c.rows > 0;
    // With a table the position stays at the table's top, 130, not below its rows; without one it
    // stays at 100. Code that goes on drawing after the sheet must reckon with this.
    EXPECT_EQ(next, table ? 130 : 100);
    // Header cells: the title; table cells: two or three per row.
    const auto cells = rec.Calls(Kind::Rectangle);
    if (!table) {
        EXPECT_EQ(cells.size(), 1u);
    } else {
        // Texts stand 5 units inside their cell, so the label cell 50..250 is looked up as
        // 55..245.
        EXPECT_EQ(ValueAt(rec, 55, 245, 130), c.firstLabel);
        // The last row is the internet address, 20 units per row below 130.
        EXPECT_EQ(rec.FindText("Internet address")->rect, Box(55, 130 + 20 * (c.rows - 1), 315, 130 + 20 * c.rows));
    }
    // The footer, below where the table ends or would end.
    const CanvasCall* footer = rec.FindText("Information required by Regulation (EU) No 1253/2014, Annex V.");
    ASSERT_NE(footer, nullptr);
    // The footer hangs at a fixed distance from that position. With a table it starts at 130 + 446
    // = 576, clear of the 21 rows, which end at 130 + 21 × 20 = 550.
    EXPECT_EQ(footer->rect, Box(50, next + 446, 425, next + 456));
}

// Four typologies give a table of 21 rows, two naming a manufacturer and two a supplier in the
// first row. A key without a layout and an empty key both give the title alone.
INSTANTIATE_TEST_SUITE_P(Cases, Lot6Dispatch,
                         ::testing::Values(TypologyCase{"txt0745", "Manufacturer's name", 21},
                                           TypologyCase{"txt0746", "Manufacturer's name", 21},
                                           TypologyCase{"txt0747", "Supplier's name", 21},
                                           TypologyCase{"txt0748", "Supplier's name", 21},
                                           TypologyCase{"txt0749", "", 0}, TypologyCase{"", "", 0}));

// In every language each text of the table stands in its cell at 90 % of its
// font or more: a long value ("Aandrijving met variabele snelheid") goes on
// two lines instead of being set very small.
TEST(Lot6Sheet, EveryCellTextIsReadableInEveryLanguage)
{
    OfferFixture f;
    for (int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        f.dm().LangueId = language;
        const RecordingCanvas& rec = f.Draw([&] { PrintCertificatLOT6PDF(f.form, f.offer, 10); });
        int twoLines = 0;
        for (const CanvasCall* t : rec.Calls(Kind::Text)) {
            // Box turns the table's top, 130, into device units, as the recorded rectangles are in
            // device units too.
            if (t->rect.y1 < Box(0, 130, 0, 130).y1 || t->text.isEmpty())
                continue;  // the header and title above the table
            // Such a line has a rectangle of no height, which is how it is told from a text
            // centred in its cell.
            if (t->rect.y1 == t->rect.y2)
                ++twoLines;  // a line of a broken text, top-aligned
            // A text may be wider than its rectangle by the share that squeezing to 90 % takes
            // back: in a width of 90 it may measure up to 100.
            EXPECT_LE(TextWidth(t->font, t->text), t->rect.Width() / 0.9) << t->text.toStdString();
            // The narrow middle column, starting at 255, has a base size of 8 and the others 11,
            // so the smallest sizes accepted are 5.6 and 7.7.
            EXPECT_GE(t->font.size, 0.7 * (t->rect.x1 == Box(255, 0, 255, 0).x1 ? 8 : 11)) << t->text.toStdString();
        }
        // Makes sure that the line breaking is really exercised: in this language at least one
        // value has to go on two lines.
        if (language == 3) {
            EXPECT_GT(twoLines, 0);
        }
    }
}

TEST(Lot6Sheet, PageOfTheNonResidentialUnit)
{
    OfferFixture f;
    platform::SettingsStore user = ProgramTree::User();
    // The sheet takes the company name and web address from the user's settings, so they have to
    // be written before it is drawn.
    user.WriteString("Commun\\User", "adresse1", "Velmora Group");
    user.WriteString("Commun\\User", "Web", "www.velmora.example");
    const RecordingCanvas& rec = f.Draw([&] { PrintCertificatLOT6PDF(f.form, f.offer, 10); });

    const auto pictures = rec.Calls(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->rect, Box(50, 21, 182, 50));
    EXPECT_TRUE(pictures[0]->whiteTransparent);
    const CanvasCall* address = rec.FindText("Velmora Group");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->rect, Box(250, 22, 430, 23));
    EXPECT_EQ(address->h, HAlign::Right);

    // Title, subtitle, the first and the spanning lines.
    EXPECT_EQ(rec.FindText("Ecodesign information sheet")->rect, Box(50, 70, 430, 90));
    EXPECT_EQ(rec.FindText("Ecodesign information sheet")->font.size, 18);
    const CanvasCall* subtitle = rec.FindText("Plafo QV 450 YK R - product information");
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->rect, Box(50, 103, 430, 113));
    // Pins the scale itself to a number. The other expected rectangles go through Box and would
    // move along with the drawing if the scale changed.
    EXPECT_EQ(Box(50, 130, 50, 130).y1, 572);  // table top on A4
    // In a row of two cells the label spans 50..320. A row of three splits this into a label
    // 50..250 and a detail 250..320; the value cell is 320..430 in both.
    const CanvasCall* first = RectangleAt(rec, Cell(50, 130, 320, 150));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->brush.color, ButtonFace);
    EXPECT_EQ(ValueAt(rec, 325, 425, 130), "Velmora Group");
    // Row r, counted from 0, starts at 130 + 20 × r, so 170 is row 2. The cell shows the text of
    // the typology, not its stored key.
    EXPECT_EQ(ValueAt(rec, 325, 425, 170), "NRVU, bidirectional");
    // Velocity: one label cell over rows 9 and 10, silver, with the two sides.
    const CanvasCall* velocity = RectangleAt(rec, Cell(50, 310, 250, 350));
    ASSERT_NE(velocity, nullptr);
    EXPECT_EQ(velocity->brush.color, Silver);
    // The label is centred over both rows, in a box 40 units high. ValueAt assumes 20 and would
    // not find it.
    EXPECT_EQ(rec.FindText("Face velocity (m/s)")->rect, Box(55, 310, 245, 350));
    EXPECT_EQ(ValueAt(rec, 255, 315, 310), "Supply");
    EXPECT_EQ(ValueAt(rec, 255, 315, 330), "Exhaust");
    EXPECT_EQ(ValueAt(rec, 325, 425, 330), "1,59");
    EXPECT_EQ(ValueAt(rec, 255, 315, 230), "@ nominal flow");
    EXPECT_EQ(ValueAt(rec, 325, 425, 290), "763");  // SFPINT as stored
    EXPECT_EQ(ValueAt(rec, 325, 425, 530), "www.velmora.example");
    EXPECT_EQ(RectangleAt(rec, Cell(320, 530, 430, 550))->brush.color, Silver);
}

// Without an internet address of the user's own, the sheet gives the
// maker's page of the ecodesign information in the user's language.
TEST(Lot6Sheet, WithoutTheUsersAddressTheMakersInternetAddressIsPrinted)
{
    const std::pair<int, const char*> cases[] = {{1, "www.velmora.example/en"},
                                                 {2, "www.velmora.example/fr"},
                                                 {3, "www.velmora.example/nl"},
                                                 {4, "www.velmora.example/de"}};
    for (const auto& [language, address] : cases) {
        SCOPED_TRACE(language);
        OfferFixture f;
        // The language is set in the user's settings and on the data module, so that the two agree
        // whichever of them is read.
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        f.dm().LangueId = language;
        const RecordingCanvas& rec = f.Draw([&] { PrintCertificatLOT6PDF(f.form, f.offer, 10); });
        // An address may be broken after a slash: its lines inside the cell.
        const DeviceRect cell = Box(325, 530, 425, 550);
        QString printed;
        // Joins the lines in the order of drawing. The test is for lying inside the cell, since a
        // broken address has no rectangle equal to the cell's.
        for (const CanvasCall* c : rec.Calls(Kind::Text))
            if (c->rect.x1 >= cell.x1 && c->rect.x2 <= cell.x2 && c->rect.y1 >= cell.y1 && c->rect.y2 <= cell.y2)
                printed += c->text;
        EXPECT_EQ(printed, address);
    }
    // Leaves the stored language at 1 instead of the loop's last value, 4.
    ProgramTree::User().WriteInteger("Commun\\User", "Languageid", 1);
}

// Draws the table alone, with the layout given by the caller instead of being derived from the
// typology. Leaving out the leakage row moves the rows after it up by one, so the address becomes
// row 19.
TEST(Lot6Sheet, TheLayoutWithoutInternalLeakageHasTwentyRows)
{
    OfferFixture f;
    const CertificateRow row = CertificateRow::Select(f.dm(), "CertifLOT6", kUnit);
    const RecordingCanvas& rec = f.Draw([&] {
        // The table starts 30 units below the position given, so 100 puts its first row at 130 as
        // on the full sheet.
        PrintCertificatLOT6Table(f.form, f.offer, row, Lot6Layout::NonResidentialWithoutLeakage, 100);
    });
    EXPECT_EQ(rec.FindText("Internal leakage (%)"), nullptr);
    EXPECT_EQ(rec.FindText("Casing sound power level (dBA)")->rect, Box(55, 130 + 16 * 20, 245, 130 + 17 * 20));
    EXPECT_EQ(RectangleAt(rec, Cell(320, 130 + 16 * 20, 430, 130 + 17 * 20))->brush.color, ButtonFace);
    EXPECT_EQ(rec.FindText("Internet address")->rect, Box(55, 130 + 19 * 20, 315, 130 + 20 * 20));
}

TEST(Lot6Sheet, ATranslatedValueWithoutItsKeyIsEmpty)
{
    OfferFixture f;
    SetCertificate(f.dm(), "CertifLOT6", "MOTORISATION", "txt9999");
    const RecordingCanvas& rec = f.Draw([&] { PrintCertificatLOT6PDF(f.form, f.offer, 10); });
    // The cell is drawn but empty: a key without a text must not appear on paper as "txt9999".
    EXPECT_EQ(ValueAt(rec, 325, 425, 190), "");
}

// Counts the pages of the same unit under two typologies; the reference point page must vanish
// when the typology changes, even though a working point is set.
TEST(Lot6Pages, TheReferencePointPageFollowsOnlyForNonResidentialBidirectionalUnits)
{
    OfferFixture f;
    WorkingPoint().Apply(f);
    // Prints a complete document at each call. The recording then holds that document alone, so
    // the second count does not include the pages of the first.
    const auto pages = [&f] {
        f.form.PrintDocument([&] {
            // The scales are set inside the document and before the first page, because each
            // position on the sheet is converted with them.
            f.form.SetEchelles();
            PrintCertificatLOT6Pages(f.form, f.offer, false);
        });
        return f.form.Recording()->PageCount();
    };
    EXPECT_EQ(pages(), 2);
    EXPECT_NE(f.form.Recording()->FindText("Plafo QV 450 YK R - ecodesign values at the reference point", 2), nullptr);
    SetCertificate(f.dm(), "CertifLOT6", "TYPOLOGIE", "txt0746");
    EXPECT_EQ(pages(), 1);
}

// ---- Energy-performance sheet ----------------------------------------------------------------------

TEST(EpbSheet, CurrentTypeInTheUsersLanguage)
{
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "DC", "AC"}, {2, "Continu", "Alternatif"}, {3, "Gelijkstroom", "Wisselstroom"}, {4, "DC", "AC"}};
    // True stands for direct current. Language 4 uses the same abbreviations as language 1, while
    // 2 and 3 write the words out.
    for (const auto& [language, dc, ac] : cases) {
        EXPECT_EQ(BoolToCourant(true, language), dc);
        EXPECT_EQ(BoolToCourant(false, language), ac);
    }
}

// Checks the two blocks of the sheet: nine function rows from 140 to 320, then the efficiency
// block with its title at 340, its headings at 360 and four flows from 380 to 440.
TEST(EpbSheet, FunctionsAndEfficienciesOfTheUnit)
{
    OfferFixture f;
    const RecordingCanvas& rec = f.Draw([&] { PrintCertificatPEBPDF(f.form, f.offer, 10); });
    EXPECT_EQ(rec.FindText("EPB product data Plafo QV 450 YK R")->rect, Box(50, 70, 430, 90));
    const QStringList values = {"D", "Yes", "Yes", "Yes", "Yes", "Yes", "Yes", "AC", "2 x 147 W"};
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(ValueAt(rec, 360, 430, 140 + 20 * r), values[r]) << r;
        EXPECT_EQ(RectangleAt(rec, Cell(50, 140 + 20 * r, 360, 160 + 20 * r))->brush.color, BandColour(r));
    }
    const CanvasCall* title = rec.FindText("Heat-recovery efficiency (*)");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.color, QColor(Qt::white));
    EXPECT_EQ(RectangleAt(rec, Cell(50, 340, 430, 360))->brush.color, QColor(128, 128, 128));
    EXPECT_EQ(ValueAt(rec, 50, 240, 360), QString::fromUtf8("Air flow (m³/h)"));
    EXPECT_EQ(ValueAt(rec, 50, 240, 440), "480");
    EXPECT_EQ(ValueAt(rec, 240, 430, 440), "75,6");
    EXPECT_NE(rec.FindText("Efficiencies measured in the Velmora Group laboratory according to EN 308."), nullptr);
    EXPECT_NE(rec.FindText("Date: 05/03/2024"), nullptr);
    EXPECT_EQ(rec.FindText("Date: 05/03/2024")->rect.TopLeft(), At(50, 555));
}

TEST(EpbSheet, FlowsInLitresPerSecond)
{
    OfferFixture f;
    SetCertificate(f.dm(), "CertifPEB", "DEBIT1", "180");
    SetCertificate(f.dm(), "CertifPEB", "DEBIT3", "450");
    // Flows a half apart from two whole l/s: the single-precision divisor
    // puts them just above the half, as every other flow of the document.
    SetCertificate(f.dm(), "CertifPEB", "DEBIT2", "9");
    SetCertificate(f.dm(), "CertifPEB", "DEBIT4", "45");
    // 180 / 3.6 = 50 and 450 / 3.6 = 125 come out whole. 9 and 45 give 2.5 and 12.5, which
    // rounding half to even would turn into 2 and 12. As 3.6f lies slightly below 3.6, the
    // quotients fall just above the half and round to 3 and 13.
    f.form.FacteurDebit = 3.6f;
    const RecordingCanvas& rec = f.Draw([&] { PrintCertificatPEBPDF(f.form, f.offer, 10); });
    EXPECT_EQ(ValueAt(rec, 50, 240, 360), "Air flow (l/s)");
    EXPECT_EQ(ValueAt(rec, 50, 240, 380), "50");
    EXPECT_EQ(ValueAt(rec, 50, 240, 400), "3");
    EXPECT_EQ(ValueAt(rec, 50, 240, 420), "125");
    EXPECT_EQ(ValueAt(rec, 50, 240, 440), "13");
}

TEST(EpbSheet, AFlowThatIsNoNumberLeavesOnlyItsOwnCellEmpty)
{
    OfferFixture f;
    // Empties the second flow, printed at 400. Its neighbours at 380 and 420 and its own
    // efficiency must still be printed.
    SetCertificate(f.dm(), "CertifPEB", "DEBIT2", QString());
    const RecordingCanvas& rec = f.Draw([&] { PrintCertificatPEBPDF(f.form, f.offer, 10); });
    EXPECT_EQ(ValueAt(rec, 50, 240, 380), "120");
    EXPECT_EQ(ValueAt(rec, 50, 240, 400), "");
    EXPECT_EQ(ValueAt(rec, 50, 240, 420), "360");
    EXPECT_EQ(ValueAt(rec, 240, 430, 400), "78,8");
}

// Without a row the page says so in place of an empty table.
TEST(EpbSheet, WithoutARowThePageSaysSoAndPrintsNoValue)
{
    OfferFixture f;
    DeleteCertificate(f.dm(), "CertifPEB");
    const RecordingCanvas& rec = f.Draw([&] { PrintCertificatPEBPDF(f.form, f.offer, 10); });
    EXPECT_TRUE(rec.Texts().join(' ').contains(f.dm().Txt("txt1873"))) << rec.Texts().join('|').toStdString();
    EXPECT_EQ(rec.FindText(f.dm().Txt("txt0683") + " (*)"), nullptr);
    // No value cell at all.
    for (int r = 0; r < 9; ++r)
        EXPECT_EQ(ValueAt(rec, 360, 430, 140 + 20 * r), "<none>") << r;
    // A missing flag read as false would print "No", and a missing current type "AC". Neither may
    // appear, as it would pass for a declared value.
    EXPECT_EQ(rec.FindText("No"), nullptr);
    EXPECT_EQ(rec.FindText("AC"), nullptr);
    EXPECT_EQ(ValueAt(rec, 50, 240, 380), "<none>");
}

TEST(EpbSheet, LaboratoryStatementsAndCurrentTypeInFrench)
{
    OfferFixture f;
    SetCertificate(f.dm(), "CertifPEB", "Labo", "laboexterne");
    SetCertificate(f.dm(), "CertifPEB", "TYPE_COURANT", 1);
    f.dm().LangueId = 2;
    f.dm().InvalidateTexts();
    // A pointer, not a reference, because the sheet is drawn twice and the second recording takes
    // its place.
    RecordingCanvas const* rec = &f.Draw([&] { PrintCertificatPEBPDF(f.form, f.offer, 10); });
    EXPECT_NE(rec->FindText("Rendements mesurés par un laboratoire indépendant selon EN 308."), nullptr);
    EXPECT_EQ(ValueAt(*rec, 360, 430, 280), "Continu");
    EXPECT_EQ(ValueAt(*rec, 360, 430, 160), "Oui");

    // A laboratory value that is not known prints neither the independent laboratory's statement
    // nor the sentence on the test report; the "(*)" mark of the footnote remains.
    SetCertificate(f.dm(), "CertifPEB", "Labo", "another");
    rec = &f.Draw([&] { PrintCertificatPEBPDF(f.form, f.offer, 10); });
    EXPECT_EQ(rec->FindText("Rendements mesurés par un laboratoire indépendant selon EN 308."), nullptr);
    EXPECT_EQ(rec->FindText("Le rapport d'essai est disponible sur demande."), nullptr);
    EXPECT_NE(rec->FindText("(*)"), nullptr);
}

// ---- Ecodesign sheet at the reference point ---------------------------------------------------------

TEST(ReferencePointSheet, TheFiguresOfTheUnit)
{
    OfferFixture f;
    WorkingPoint w;
    w.supplyFlow = w.exhaustFlow = "480";
    w.supplyExternal = w.exhaustExternal = "150";
    w.Apply(f);
    const RecordingCanvas& rec = f.Draw([&] { PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(f.form, f.offer, 10, false); });
    EXPECT_EQ(rec.FindText("Plafo QV 450 YK R - ecodesign values at the reference point")->rect,
              Box(50, 103, 430, 113));
    const QStringList labels = {"Dry thermal efficiency (%)",
                                "Minimum thermal efficiency (%)",
                                QString::fromUtf8("Efficiency bonus E (W/(m³/s))"),
                                QString::fromUtf8("Filter correction F (W/(m³/s))"),
                                QString::fromUtf8("Internal specific fan power SFPint (W/(m³/s))"),
                                QString::fromUtf8("SFPint limit (W/(m³/s))"),
                                "Meets the ecodesign requirements of 2018"};
    // The figures depend on each other. 76 is 3 points above the minimum of 73, and at 30 per
    // point the bonus is 90. At 480 m³/h, or 0.133 m³/s, the limit is 1100 + 90 - 20 - 0 = 1170.
    // As 761 is below it, the verdict is "Yes".
    const QStringList values = {"76", "73", "90", "0", "761", "1170", "Yes"};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(rec.FindText(labels[k])->rect, Box(55, 130 + 20 * k, 355, 150 + 20 * k)) << k;
        EXPECT_EQ(ValueAt(rec, 365, 425, 130 + 20 * k), values[k]) << k;
        EXPECT_EQ(RectangleAt(rec, Cell(360, 130 + 20 * k, 430, 150 + 20 * k))->brush.color, BandColour(k));
    }
}

// At the unit's nominal flow and external pressure the figures computed at
// the reference point are those its ecodesign information sheet declares:
// the dry thermal efficiency (rounded) and the internal specific fan power.
TEST(ReferencePointSheet, AtTheNominalFlowTheFiguresAreThoseOfTheInformationSheet)
{
    for (const char* key : {"450 YK R", "450 R", "1000 YK R"}) {
        SCOPED_TRACE(key);
        OfferFixture f(key);
        // Looked up by model name, since kUnit is the article of just one of these three models.
        const CertificateRow row = CertificateRow::SelectBy(f.dm(), "CertifLOT6", "TYPEHR", key);
        // Stops here when the row or a value is missing; an empty text would otherwise be turned
        // into a number further down.
        ASSERT_FALSE(row.Text("SFPINT").isEmpty());
        ASSERT_FALSE(row.Text("RENDTHERM").isEmpty());
        WorkingPoint w;
        // The certificate's flow is multiplied by 3600 to get m³/h and rounded, because the
        // working point takes a whole number as text: 0,125 would become "450".
        w.supplyFlow = w.exhaustFlow = num::IntToStr(num::Round(num::StrToFloat(row.Text("DEBITnominal")) * 3600));
        w.supplyExternal = w.exhaustExternal = row.Text("PRESSIONextNom");
        w.Apply(f);
        const ecodesign::Figures figures = ComputeReferencePoint(f.offer).figures;
        // Both figures are optional, and one that could not be computed is empty, so this must
        // hold before they are read below.
        ASSERT_TRUE(figures.etaT && figures.sfpInt);
        EXPECT_EQ(*figures.etaT, num::Round(num::StrToFloat(row.Text("RENDTHERM"))));
        // Compared as text, so the computed power has to match the stored one to the last digit,
        // with no tolerance.
        EXPECT_EQ(num::IntToStr(*figures.sfpInt), row.Text("SFPINT"));
    }
}

TEST(ReferencePointSheet, AFigureThatCannotBeComputedPrintsADashAndNoVerdict)
{
    OfferFixture f;
    WorkingPoint().Apply(f);
    f.dm().FanPulsion.KWFan.clear();  // no matter: the sheet rates the fans itself
    f.dm().FanExtraction.debitfan = "2000";  // beyond the model's range
    const RecordingCanvas& rec = f.Draw([&] { PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(f.form, f.offer, 10, false); });
    // The failed rating takes away the efficiency and what rests on it: the bonus, the fan power,
    // the limit and the verdict. The minimum of 73 and the filter correction of 0 need no rating
    // and stay. An unknown verdict is a dash, not "No".
    const QStringList values = {"-", "73", "-", "0", "-", "-", "-"};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(ValueAt(rec, 365, 425, 130 + 20 * k), values[k]) << k;
}

TEST(ReferencePointSheet, SwitchesHideTheLimitAndTheVerdictButNotTheirCells)
{
    OfferFixture f;
    WorkingPoint().Apply(f);
    platform::SettingsStore machine = f.tree.Machine();
    // The two switches are turned off in different spellings, "False" and "0", and both have to
    // work.
    machine.WriteString("Velmora Group\\Plafo QV Serie\\Customize", "PrintSFPintLimiteYesNo.Visible", "False");
    machine.WriteString("Velmora Group\\Plafo QV Serie\\Customize", "PrintLot6ComplianceYesNo.Visible", "0");
    const RecordingCanvas& rec = f.Draw([&] { PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(f.form, f.offer, 10, false); });
    EXPECT_EQ(ValueAt(rec, 365, 425, 230), "");
    EXPECT_EQ(ValueAt(rec, 365, 425, 250), "");
    EXPECT_NE(RectangleAt(rec, Cell(360, 230, 430, 250)), nullptr);
    EXPECT_NE(RectangleAt(rec, Cell(360, 250, 430, 270)), nullptr);
    EXPECT_NE(rec.FindText("SFPint limit (W/(m³/s))"), nullptr);
    EXPECT_EQ(rec.FindText("Yes"), nullptr);
    EXPECT_EQ(rec.FindText("No"), nullptr);
}

TEST(ReferencePointSheet, TheWorkingAreaOfTheModelWhenAsked)
{
    OfferFixture f;
    WorkingPoint().Apply(f);
    const RecordingCanvas& rec = f.Draw([&] { PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(f.form, f.offer, 10, true); });
    // The seven rows end at 130 + 7 × 20 = 270; the heading of the working area follows 40 units
    // below.
    EXPECT_EQ(rec.FindText("Working area")->rect, Box(35, 310, 435, 330));
    const auto pictures = rec.Calls(Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);  // the logo and the working area
    EXPECT_TRUE(pictures[1]->text.endsWith("EcodesignArea450 YK R 2018.svg"));
    // The picture is 440 - 50 = 390 units wide, so it is 390 × 420 / 640, about 256 units, high.
    // The caption of the flow axis starts right at its lower edge.
    const double height = 390.0 * 420 / 640;  // the picture's proportions
    EXPECT_EQ(pictures[1]->rect, Box(50, 330, 440, 330 + height));
    const CanvasCall* pressure = rec.FindText("Static pressure (Pa)");
    ASSERT_NE(pressure, nullptr);
    EXPECT_EQ(pressure->font.angle, 90);
    // Being turned by 90 degrees, the pressure caption is checked by its anchor point, left of the
    // picture and about 184 units below its top, not by a rectangle.
    EXPECT_EQ(pressure->Pos(), At(35, 330 + 280.0 * 420 / 640));
    EXPECT_EQ(rec.FindText(QString::fromUtf8("Air flow (m³/h)"))->rect, Box(50, 330 + height, 440, 350 + height));

    // A model without its picture: the sheet ends after the table.
    f.Configure("300T R", {});
    WorkingPoint().Apply(f);
    const RecordingCanvas& none = f.Draw([&] { PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(f.form, f.offer, 10, true); });
    // The one picture left is the logo. Asking for the working area has no effect on a model that
    // has no picture of it.
    EXPECT_EQ(none.Calls(Kind::Picture).size(), 1u);
    EXPECT_EQ(none.FindText("Working area"), nullptr);
}

// ---- The whole document -------------------------------------------------------------------------------

TEST(CertificateDocument, EveryPageAskedForAndTheSelectionUnchanged)
{
    OfferFixture f;
    WorkingPoint().Apply(f);
    // Taken after the working point is applied and before printing, so that a difference at the
    // end can come from the printing alone.
    const Selection before(f.dm());

    PrintOffreHRplPDF(f.form, f.offer, "Offer", 0, true, true, true, true);
    const RecordingCanvas& rec = *f.form.Recording();
    const int n = rec.PageCount();
    // The four pages checked below plus at least one of the offer itself. They are counted from
    // the end, so the test does not depend on how many pages the offer takes.
    ASSERT_GE(n, 5);
    EXPECT_NE(rec.FindText("EPB product data Plafo QV 450 YK R", n - 3), nullptr);
    EXPECT_NE(rec.FindText("Plafo QV 450 YK R - product information", n - 2), nullptr);
    EXPECT_NE(rec.FindText("Plafo QV 450 YK R - ecodesign values at the reference point", n - 1), nullptr);
    EXPECT_NE(rec.FindText("PARAMETERS", n), nullptr);
    for (int page = n - 3; page <= n; ++page)
        EXPECT_EQ(rec.OrientationOf(page), Orientation::Portrait);

    // The sheets rate fans and compute figures on the same data module that holds the user's
    // choices; none of this may show in the selection afterwards.
    EXPECT_TRUE(Selection(f.dm()) == before);
}

