// The data sheet of a fan unit: the article list's two columns and where it
// stops, the chart axes, the page drawn from a detail window's snapshot
// (technical rows, price block variants, axis units) and the offer dialog
// as the fan programs set it up.
#include "fanunits/FanDataLoader.h"
#include "fanunits/windows/DataSheet.h"
#include "tests/printing/PrintingFixture.h"
#include "fanunits/windows/Detail.h"
#include "fanunits/windows/FanOffer.h"
#include "fanunits/windows/StartWindow.h"
#include "framework/DM1.h"
#include "framework/Money.h"
#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "framework/dialogs/OfferDialog.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "printing/Impressions.h"
#include "printing/RecordingCanvas.h"
#include "programs/Kvadra/Profile.h"
#include "tests/fanunits/windows/SheetFixture.h"
#include "tests/support/ProgramTree.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>

using namespace fanunits;
using printing::CanvasCall;

namespace {

QVector<MyAccessories> Articles(int used, int places, const QString& net = QString())
{
    QVector<MyAccessories> list(places);
    for (int i = 0; i < used; ++i) {
        list[i].quantite = "1";
        list[i].id = QString("ART%1").arg(i + 1);
        list[i].libelle = "Article";
        list[i].total = "100,00";
        list[i].net = net;
    }
    return list;
}

const OptionListTexts kTexts{"Base", "Options", "Net", "EUR", 2};

}  // namespace

TEST(DataSheetOptions, TwoColumnsOfNineAndEighteenLinesAtMost)
{
    struct Case {
        int base, options;
        int lines;
        int optionHeadingAt;  // index of the options heading, -1 when none
    } cases[] = {
        {0, 0, 0, -1},   // nothing is drawn
        {0, 3, 4, 0},    // options only: their heading opens the list
        {8, 3, 13, 9},   // 8 base lines fill the first column
        {16, 3, 18, 17}, // the options heading is the 18th line, no option follows
        {17, 3, 18, -1}, // 17 base articles fill the list: no options at all
        {20, 0, 18, -1}, // the first 17 of 20 are listed
    };
    for (const Case& c : cases) {
        const QVector<OptionLine> lines =
            OptionLines(Articles(c.base, 24), Articles(c.options, 24), 90, 1548, false, 1, kTexts);
        ASSERT_EQ(lines.size(), c.lines) << c.base << "+" << c.options;
        int heading = -1;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].text == "Options")
                heading = i;
        EXPECT_EQ(heading, c.optionHeadingAt) << c.base << "+" << c.options;
        for (int i = 0; i < lines.size(); ++i) {
            // Column by line number: 9 lines each, both starting at 1548.
            EXPECT_EQ(lines[i].x, i < 9 ? 100 : 850) << i;
            EXPECT_EQ(lines[i].y, 1548 + 28 * (i % 9)) << i;
            EXPECT_TRUE(lines[i].price.isEmpty());
        }
    }
    const QVector<OptionLine> base20 = OptionLines(Articles(20, 24), {}, 90, 1548, false, 1, kTexts);
    EXPECT_EQ(base20.last().text, "1 x ART17 - Article");
}

TEST(DataSheetOptions, PricesWithTheDiscountExceptNetOptionsAndLinesCutTo55)
{
    QVector<MyAccessories> base = Articles(1, 1);
    base[0].libelle = QString(70, 'x');
    const QVector<MyAccessories> options = Articles(2, 2);
    QVector<MyAccessories> net = Articles(1, 1, "N");
    const QVector<OptionLine> lines = OptionLines(base, options + net, 90, 1548, true, 0.75, kTexts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[1].text.size(), 55);
    EXPECT_EQ(lines[1].price, "75,00 EUR");
    EXPECT_EQ(lines[1].priceLeft, 530);
    EXPECT_EQ(lines[1].priceRight, 830);
    EXPECT_EQ(lines[3].price, "75,00 EUR");
    EXPECT_EQ(lines[5].price, "(Net) 100,00 EUR");  // the discount does not apply
    EXPECT_TRUE(lines[0].bold);
    EXPECT_TRUE(lines[0].price.isEmpty());
}

TEST(DataSheetAxes, PerformanceAndNoiseRatingAxes)
{
    PlotArray50 fan{};
    for (int i = 0; i < 50; ++i)
        fan[static_cast<size_t>(i)] = {i * 60.0, 950.0 - i * 19.0};  // 0..2940 m³/h, 950..19 Pa
    const SheetChartAxes ac = PerformanceAxes(fan, false, 1);
    EXPECT_EQ(ac.y.step, 200);  // 969 Pa with the AC margin
    EXPECT_EQ(ac.y.n, 5);
    const SheetChartAxes ec = PerformanceAxes(fan, true, 1);
    EXPECT_EQ(ec.y.step, 200);
    EXPECT_EQ(ec.y.n, 5);
    EXPECT_EQ(ec.x.step, 500);  // 2940 m³/h
    EXPECT_EQ(ec.x.n, 6);
    const SheetChartAxes ls = PerformanceAxes(fan, true, 3.6);
    EXPECT_EQ(ls.x.step, 200);  // 817 l/s
    EXPECT_EQ(ls.x.n, 5);

    const SheetChartAxes nr = NoiseRatingAxes();
    EXPECT_EQ(nr.x.step, 1);
    EXPECT_EQ(nr.x.n, 9);
    EXPECT_EQ(nr.y.step, 10);
    EXPECT_EQ(nr.y.n, 12);
}

namespace {

// A Kvadra EC unit of the built data set in its detail window, the offer
// header stored as the offer dialog stores it.
struct KvadraSheet : SheetFixture {
    KvadraSheet() : SheetFixture(profiles::Kvadra(), FanProgram::Kvadra()) {}

    DataSheetSnapshot Snapshot() { return SheetFixture::Snapshot("ZOV3"); }

    QPoint At(double x, double y) const
    {
        const SheetGrid g = SheetGrid::ForPage(printing::A4Width, printing::A4Height);
        return {g.X(x), g.Y(y)};
    }
    void Header(bool gross)
    {
        platform::SettingsStore store = platform::SettingsStore::User();
        store.WriteString("Commun\\LastOffre", "remise", "25");
        store.WriteString("Commun\\LastOffre", "commentaire1", "First comment");
        DM1->OffrePrixBrut = gross;
        DM1->OffreFacteurNet = gross ? 1 : 0.75;
        DM1->Conditions.PB = "1000";
        DM1->Conditions.quantite = "3";
    }
    // Prints the sheet's offer as a PDF file and gives its path.
    QString PrintPdf(const DataSheetSnapshot& sheet)
    {
        const QString pdf = tree.root.file("sheet.pdf");
        TFrm_Impressions f(*DM1);
        f.SetPdfChannel(pdf, false);
        SetDataSheetSource([sheet] { return std::optional<DataSheetSnapshot>(sheet); });
        DataSheetDriver(f, "Offer", 0, false, false, false, false);
        SetDataSheetSource({});
        return pdf;
    }
};

}  // namespace

TEST_F(KvadraSheet, ElevenRowsForAnEcUnitNineForAnAcUnit)
{
    DataSheetSnapshot sheet = Snapshot();
    ASSERT_FALSE(sheet.rows[10].caption.isEmpty());
    Header(true);
    {
        const printing::RecordingCanvas& c = Print(sheet, 0);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(c.PositionOf(sheet.rows[static_cast<size_t>(i)].caption), At(110, 369 + 34 * i)) << i;
        EXPECT_TRUE(c.PositionOf(DM1->Txt("txt0106") + " D" + sheet.calibProt + " / AC3 / 10 kA"));
        EXPECT_EQ(c.FindText(sheet.name)->rect, printing::DeviceRect(At(290, 335).x(), At(290, 335).y(),
                                                                     At(640, 369).x(), At(640, 369).y()));
        EXPECT_EQ(c.OrientationOf(1), printing::Orientation::Portrait);
    }
    sheet.ec = false;
    sheet.pamax = "0";  // read as 1 Pa
    sheet.pamin = "100";
    sheet.tmax = "40";
    sheet.tmin = "60";
    const printing::RecordingCanvas& c = Print(sheet, 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(c.PositionOf(sheet.rows[static_cast<size_t>(i)].caption), At(110, 377 + 42 * i)) << i;
    EXPECT_FALSE(c.PositionOf(sheet.rows[9].caption));
    EXPECT_FALSE(c.PositionOf(sheet.rows[10].caption));
    EXPECT_TRUE(c.FindText(sheet.name + " / MONO"));
    EXPECT_TRUE(c.PositionOf("Tm=40°"));
    EXPECT_TRUE(c.FindText("Tm=60°"));
}

TEST_F(KvadraSheet, PriceBlockOfAGrossOfferANetOfferAndATechnicalSheet)
{
    const DataSheetSnapshot sheet = Snapshot();
    Header(false);
    {
        const printing::RecordingCanvas& c = Print(sheet, 0);
        EXPECT_EQ(c.PositionOf(DM1->Txt("txt0777") + " :"), At(110, 1831));
        EXPECT_FALSE(c.PositionOf(DM1->Txt("txt0072") + " :"));
        ASSERT_TRUE(c.FindText("750,00"));
        EXPECT_EQ(c.FindText("750,00")->h, printing::HAlign::Right);
        EXPECT_EQ(c.PositionOf("First comment"), At(290, 1907));
    }
    Header(true);
    {
        const printing::RecordingCanvas& c = Print(sheet, 0);
        EXPECT_EQ(c.PositionOf(DM1->Txt("txt0071") + " :"), At(110, 1831));
        EXPECT_EQ(c.PositionOf(DM1->Txt("txt0072") + " :"), At(110, 1868));
        EXPECT_TRUE(c.FindText("1000,00"));
        EXPECT_EQ(c.PositionOf("% (3 " + DM1->Txt("txt0091") + ")"), At(375, 1868));
    }
    // No discount: the quantity alone under its own caption; no quantity:
    // the rate alone.
    for (const auto& [remise, quantity, rest] :
         {std::tuple{"", "3", ""}, {"25", "", "%"}, {"25", "3", "% (3 pieces)"}}) {
        SCOPED_TRACE(std::string(remise) + "/" + quantity);
        ProgramTree::User().WriteString("Commun\\LastOffre", "remise", remise);
        DM1->Conditions.quantite = quantity;
        const printing::RecordingCanvas& c = Print(sheet, 0);
        EXPECT_EQ(c.PositionOf(DM1->Txt("txt0072") + " :").has_value(), *remise != 0);
        QString atRate;  // what follows the rate
        for (const CanvasCall* t : c.Calls(CanvasCall::Kind::Text, 1)) {
            EXPECT_FALSE(t->text.contains("( ")) << t->text.toStdString();
            if (t->rect.TopLeft() == At(375, 1868))
                atRate = t->text;
        }
        EXPECT_EQ(atRate, QString(rest).replace("pieces", DM1->Txt("txt0091")));
        EXPECT_EQ(c.PositionOf(DM1->Txt("txt0090") + " :").has_value(), *remise == 0);
        if (*remise == 0) {
            // Where the rate would begin, or after a wider caption.
            const std::optional<QPoint> at = c.PositionOf("3 " + DM1->Txt("txt0091"));
            ASSERT_TRUE(at);
            EXPECT_EQ(at->y(), At(170, 1868).y());
            EXPECT_GE(at->x(), At(170, 1868).x());
        }
    }
    Header(true);
    // A gross price left empty in the dialog prints no amount; text that is
    // no number stops the document.
    DM1->Conditions.PB = "";
    EXPECT_FALSE(Print(sheet, 0).FindText("0,00"));
    DM1->Conditions.PB = "12x";
    EXPECT_THROW(Print(sheet, 0), num::ConversionError);
    const printing::RecordingCanvas& c = Print(sheet, 1);
    EXPECT_FALSE(c.PositionOf(DM1->Txt("txt0071") + " :"));
    EXPECT_FALSE(c.PositionOf(DM1->Txt("txt0076") + " :"));
    EXPECT_EQ(c.PositionOf(DM1->Txt("txt0075") + " :"), At(110, 1831));
    EXPECT_EQ(c.PositionOf("First comment"), At(290, 1831));
    EXPECT_TRUE(c.FindText(DM1->Txt("txt0078") + " " + DM1->Txt("txt0656")));
}

namespace {

// The noise-rating chart's frame on the first page: the thick rectangle in
// the page's right half.
const printing::CanvasCall* NoiseRatingFrame(const printing::RecordingCanvas& c)
{
    const printing::CanvasCall* frame = nullptr;
    for (const printing::CanvasCall* r : c.Calls(printing::CanvasCall::Kind::Rectangle, 1))
        if (r->pen.width == 5 && r->rect.x1 > printing::A4Width / 2)
            frame = r;
    return frame;
}

}  // namespace

// The noise-rating curves run from below the chart (NR 0 at 8000 Hz) to
// above it (NR 130 at 63 Hz): their lines and names stay inside the chart's
// frame instead of running over the sound grids above it.
TEST_F(KvadraSheet, NoiseRatingCurvesAndNamesStayInsideTheirChart)
{
    const DataSheetSnapshot sheet = Snapshot();
    Header(true);
    const printing::RecordingCanvas& c = Print(sheet, 0);
    using Kind = printing::CanvasCall::Kind;
    const printing::CanvasCall* frame = NoiseRatingFrame(c);
    ASSERT_NE(frame, nullptr);
    const auto within = [&](int y) { return y >= frame->rect.y1 && y <= frame->rect.y2; };
    int names = 0;
    for (const printing::CanvasCall* t : c.Calls(Kind::Text, 1))
        if (t->text.startsWith("NR ")) {
            ++names;
            EXPECT_TRUE(within(t->rect.y1) && within(t->rect.y2)) << t->text.toStdString();
        }
    EXPECT_GT(names, 10);
    int lines = 0;
    for (const printing::CanvasCall* l : c.Calls(Kind::Line, 1))
        if (l->pen.color == QColor(0, 128, 0) && l->rect.x1 > frame->rect.x1 - 1) {
            ++lines;
            EXPECT_TRUE(within(l->rect.y1) && within(l->rect.y2)) << l->rect.y1 << " " << l->rect.y2;
        }
    EXPECT_GT(lines, 100);
}

// No dotted level line of the noise-rating chart runs through a curve's
// name: at a name's height it stops at the outer band on the name's side.
TEST_F(KvadraSheet, NoiseRatingLevelLinesRunClearOfTheCurvesNames)
{
    const DataSheetSnapshot sheet = Snapshot();
    Header(true);
    const printing::RecordingCanvas& c = Print(sheet, 0);
    using Kind = printing::CanvasCall::Kind;
    const printing::CanvasCall* frame = NoiseRatingFrame(c);
    ASSERT_NE(frame, nullptr);
    std::vector<const printing::CanvasCall*> levels;
    for (const printing::CanvasCall* l : c.Calls(Kind::Line, 1))
        if (l->pen.style == printing::PenStyle::Dot && l->rect.y1 == l->rect.y2 && l->rect.x1 >= frame->rect.x1 &&
            l->rect.x2 <= frame->rect.x2 && l->rect.y1 > frame->rect.y1 && l->rect.y1 < frame->rect.y2)
            levels.push_back(l);
    ASSERT_GT(levels.size(), 5u);
    int names = 0;
    for (const printing::CanvasCall* t : c.Calls(Kind::Text, 1)) {
        if (!t->text.startsWith("NR ") || t->rect.x1 < frame->rect.x1)
            continue;
        ++names;
        for (const printing::CanvasCall* l : levels) {
            if (l->rect.y1 < t->rect.y1 || l->rect.y1 > t->rect.y2)
                continue;
            SCOPED_TRACE(t->text.toStdString());
            EXPECT_TRUE(l->rect.x2 <= t->rect.x1 || l->rect.x1 >= t->rect.x2)
                << l->rect.x1 << ".." << l->rect.x2 << " through " << t->rect.x1 << ".." << t->rect.x2;
        }
    }
    EXPECT_GT(names, 10);
}

// Long German article names, a net option's mark and the caption of the
// validity end before the amounts and the value that follow them on the page.
TEST_F(KvadraSheet, LongTextsEndBeforeWhatFollowsThemOnThePage)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    ProgramTree::User().WriteInteger("Commun\\User", "Languageid", 4);
    DM1->RereadLanguage();
    DataSheetSnapshot sheet = Snapshot();
    MyAccessories frame, commissioning;
    std::tie(frame.id, frame.quantite, frame.libelle, frame.total) =
        std::tuple{"JXF600", "1", "JXF600 Montagerahmen mit elastischem Anschluss, Femo 600", "305"};
    std::tie(commissioning.id, commissioning.quantite, commissioning.libelle, commissioning.total, commissioning.net) =
        std::tuple{"370005", "1", "COMMISSIONING Inbetriebnahme vor Ort", "420", "1"};
    sheet.options = {frame, commissioning};
    Header(true);
    ProgramTree::User().WriteString("Commun\\LastOffre", "validite", "VALID42");
    DM1->OffrePrixDetail = true;
    const QString pdf = PrintPdf(sheet);

    const std::vector<PdfWord> words = PdfWords(pdf);
    int checked = 0;
    for (const PdfWord& value : words) {
        // The amounts of the two options, the net mark, and the validity.
        if (value.text != "305,00" && value.text != "(Netto)" && value.text != "VALID42")
            continue;
        ++checked;
        const std::vector<PdfWord> left = WordsLeftOf(words, value);
        ASSERT_FALSE(left.empty()) << value.text.toStdString();
        for (const PdfWord& w : left)
            EXPECT_LT(w.x2, value.x1) << w.text.toStdString() << " before " << value.text.toStdString();
    }
    EXPECT_EQ(checked, 3);
    // The room left of a short amount is the name's: the names within the
    // list's 55 characters are printed whole.
    for (const char* last : {"Ort", "Ansch"})
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == last; })) << last;
    for (const PdfWord& w : words)
        EXPECT_FALSE(w.text.contains(QChar(0x2026))) << w.text.toStdString();
}

TEST_F(KvadraSheet, ChartUnitsAndTheRoomSpectrumMustBeNumbers)
{
    DataSheetSnapshot sheet = Snapshot();
    Header(true);
    {
        const printing::RecordingCanvas& c = Print(sheet, 0);
        for (const char* text : {"Pa", "m³/h", "Hz", "dBL", "NR 50", "(A)"})
            EXPECT_TRUE(c.FindText(text)) << text;
        // The level axis reads 0 to 110 with "dBL" at the top division, in
        // the place of 120 (as "Hz" stands in the place of the last
        // frequency), not over the 110. (The sound table's unit cells read
        // "dBL" as well: the axis unit is the one centred on its level.)
        std::optional<int> unitTop;
        for (const CanvasCall* t : c.Calls(CanvasCall::Kind::Text, 1))
            if (t->text == "dBL" && t->v == printing::VAlign::Center)
                unitTop = t->rect.y1;
        ASSERT_TRUE(unitTop);
        std::optional<int> top110, top100;
        for (const CanvasCall* t : c.Calls(CanvasCall::Kind::Text, 1)) {
            if (t->text == "110")
                top110 = t->rect.y1;
            if (t->text == "100")
                top100 = t->rect.y1;
        }
        ASSERT_TRUE(top110 && top100);
        EXPECT_NEAR(*top110 - *unitTop, *top100 - *top110, 1);
        EXPECT_FALSE(c.FindText("120"));
    }
    sheet.grids[3][2] = "loud";
    EXPECT_THROW(Print(sheet, 0), num::ConversionError);
}

TEST_F(KvadraSheet, TheDialogOffersTheTwoDocumentsAndTheLot6BoxOfEcUnitsOnly)
{
    controls::MessageRecorder messages;
    platform::SettingsStore machine = tree.Machine();
    const QString customize = "Velmora Group\\Kvadra Serie\\Customize";
    // A missing or unreadable machine value leaves the box ticked, silently.
    for (const char* value : {"", "yes please"}) {
        if (*value)
            machine.WriteString(customize, "wwCheckBoxLOT6.Checked", value);
        TFrm_Offert_a dlg;
        dlg.SetDataSheetChoices("txt0077", true);
        dlg.show();
        EXPECT_TRUE(dlg.wwCheckBoxLOT6->Checked()) << value;
        EXPECT_TRUE(dlg.wwCheckBoxLOT6->isVisible());
        EXPECT_FALSE(dlg.PanelGraphLOT6->isVisible());
        EXPECT_FALSE(dlg.wwCheckBoxPEB->isVisible());
        EXPECT_EQ(dlg.wwRadioGroup1->ItemCaption(0), DM1->Txt("txt0077"));
        EXPECT_EQ(dlg.windowTitle(), DM1->Txt("txt0656") + " Serie");
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
    machine.WriteString(customize, "wwCheckBoxLOT6.Checked", "0");
    {
        TFrm_Offert_a dlg;
        dlg.SetDataSheetChoices("txt0077", true);
        dlg.show();
        EXPECT_FALSE(dlg.wwCheckBoxLOT6->Checked());
    }
    machine.WriteString(customize, "wwCheckBoxLOT6.Checked", "1");
    TFrm_Offert_a ac;
    ac.SetDataSheetChoices("txt0077", false);
    ac.show();
    EXPECT_FALSE(ac.wwCheckBoxLOT6->Checked());
    EXPECT_FALSE(ac.wwCheckBoxLOT6->isVisible());
}

TEST(FanOffer, GrossPriceOfTheStoredPrice)
{
    UserPrices p;
    p.coeff = 1.5;
    p.markup = 2;
    p.taux = 1;
    p.decimals = 2;
    EXPECT_EQ(FanGrossPriceText("1000", p), "3000,00");
    EXPECT_THROW(FanGrossPriceText("abc", p), num::ConversionError);
}

TEST_F(KvadraSheet, ThePdfHoldsThePageText)
{
    const DataSheetSnapshot sheet = Snapshot();
    Header(true);
    const QString pdf = PrintPdf(sheet);
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& s : {DM1->Txt("txt0083"), DM1->Txt("txt0237"), sheet.name, QString("AMCA/ASHRAE 210.85")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString();
}

// The sheet as PDF in the four languages: no word runs over another (the
// chart's units and numbers, the curve names, the test room's line, the
// quantity after its caption when no discount is given, long texts typed in
// the offer dialog's header).
TEST_F(KvadraSheet, NoWordOfTheSheetRunsOverAnother)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    ProgramTree::User().WriteString(DM1->Profile().Section("SoundTestRoom"), "R", "600000000");
    const QString longText = QString("Müller \"A;B\" & Söhne; Łódź ").repeated(8).trimmed();
    for (int language = 1; language <= 4; ++language)
        for (const char* remise : {"25", ""}) {
            SCOPED_TRACE(std::to_string(language) + " discount '" + remise + "'");
            ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
            DM1->RereadLanguage();
            Header(true);
            ProgramTree::User().WriteString("Commun\\LastOffre", "remise", remise);
            for (const char* key : {"societe", "concerne"})
                ProgramTree::User().WriteString("Commun\\LastOffre", key, longText);
            const QString pdf = PrintPdf(Snapshot());
            const std::vector<PdfWord> words = PdfWords(pdf);
            ASSERT_FALSE(words.empty());
            EXPECT_EQ(OverlappingWords(words), QStringList());
            // The curves' names stand a whole line apart, never grazing.
            for (size_t i = 0; i < words.size(); ++i)
                for (size_t j = i + 1; j < words.size(); ++j) {
                    const PdfWord& a = words[i];
                    const PdfWord& b = words[j];
                    if (a.text != "NR" || b.text != "NR" || a.page != b.page || a.x2 <= b.x1 || b.x2 <= a.x1)
                        continue;
                    EXPECT_GE(std::fabs(a.y1 - b.y1), a.y2 - a.y1) << "NR at " << a.y1 << " and " << b.y1;
                }
        }
}

// Every noise-rating curve on the chart is named once, in the free columns
// beside its bands where no curve runs, a line apart from its neighbours
// (the curves NR 0 and NR 5 close up at 63 Hz).
TEST_F(KvadraSheet, EveryCurveOfTheNoiseChartIsNamedOnceOffTheCurves)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    Header(true);
    QStringList expected;
    for (int nr = 0; nr <= 115; nr += 5)  // NR 120 ends under the room line
        expected << QString("NR %1").arg(nr);
    const std::vector<PdfWord> words = PdfWords(PrintPdf(Snapshot()));
    EXPECT_EQ(NoiseRatingNameFaults(words, 1, expected), QStringList());
}
