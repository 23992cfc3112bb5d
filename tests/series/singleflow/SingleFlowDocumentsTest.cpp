// The single-flow program's documents: the printed flows, the header's
// contact line, the drawing area, the CSV file, the pages of each document
// choice on the recording canvas, and the offer dialog writing the PDF and
// the CSV file or refusing a file another program holds.
#include "programs/Hamora/Profile.h"
#include "series/singleflow/DetailWindows.h"
#include "series/singleflow/SelectionState.h"
#include "series/singleflow/SelectionWindows.h"
#include "series/singleflow/print/FanOffer.h"
#include "series/singleflow/DetailChart.h"
#include "series/singleflow/print/CanvasSurface.h"
#include "series/singleflow/print/FanPages.h"
#include "tests/fanunits/FanFixture.h"
#include "tests/series/singleflow/HamoraDocuments.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/DocumentOutput.h"
#include "framework/dialogs/OfferDialog.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "printing/Impressions.h"
#include "printing/RecordingCanvas.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace fanunits;
using namespace singleflow;
using printing::CanvasCall;
using Kind = printing::CanvasCall::Kind;
using controls::MessageRecorder;

namespace {

QByteArray ReadAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(SingleFlowPages, FlowsInLsContactLinesAndTheDrawingArea)
{
    // Flows: l/s through the single-precision 3.6, m³/h as stored.
    const struct {
        const char* m3h;
        bool ls;
        const char* printed;
    } flows[] = {{"1000", true, "278"}, {"9", true, "3"},   {"45", true, "13"},        {"27", true, "8"},
                 {"0", true, "0"},      {"3600", true, "1000"}, {"1234,5", false, "1234,5"}};
    for (const auto& f : flows)
        EXPECT_EQ(PrintedFlow(f.m3h, f.ls), f.printed) << f.m3h;
    EXPECT_THROW(PrintedFlow("", true), num::ConversionError);

    // The contact line: the first name, else the form of address, only
    // with the customer database.
    EXPECT_EQ(ContactLine(true, "Anna", "Mrs", "Peeters"), "Anna Peeters");
    EXPECT_EQ(ContactLine(true, "", "Mrs", "Peeters"), "Mrs Peeters");
    EXPECT_EQ(ContactLine(false, "Anna", "Mrs", "Peeters"), "Peeters");

    // A4 landscape: the height decides. Letter landscape (narrower than
    // √2) and a square page: the width decides and the drawing stays on
    // the page.
    EXPECT_EQ(DrawingArea(2970, 2100), printing::DeviceRect(70, 70, 2871, 2030));
    const printing::DeviceRect letter = DrawingArea(2794, 2159);
    EXPECT_EQ(letter, printing::DeviceRect(70, 70, 2724, 1926));
    EXPECT_EQ(DrawingArea(2000, 2000), printing::DeviceRect(70, 70, 1930, 1364));
    for (const QSize page : {QSize(2970, 2100), QSize(2794, 2159), QSize(2100, 2970), QSize(2000, 2000)}) {
        const printing::DeviceRect r = DrawingArea(page.width(), page.height());
        EXPECT_LE(r.x2, page.width()) << page.width();
        EXPECT_LE(r.y2, page.height()) << page.width();
    }
}

TEST(SingleFlowPages, CsvFileByteForByte)
{
    testenv::TempRoot root;
    const QString base = root.file("offer");
    FanDocument doc;
    doc.ec = TECM_fans{};
    doc.ec->id = "HA2002";
    doc.ec->nom = "DD 9/9; 4P";  // a ";" would open a field of its own
    // An old export of the same name: the base file is replaced, the option
    // file (this program writes none) removed.
    QFile old(base + "_IdBase.csv");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old line\r\nold line\r\n");
    old.close();
    QFile option(base + "_IdOption.csv");
    ASSERT_TRUE(option.open(QIODevice::WriteOnly));
    option.close();

    ExportFanCSV(base, doc, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    EXPECT_EQ(ReadAll(base + "_IdBase.csv"), QByteArray("Codeid; Qty; Description; Mounted\r\nHA2002;1;DD 9/9, 4P;0\r\n"));
    EXPECT_FALSE(QFile::exists(base + "_IdOption.csv"));
    // Before the ordering system's change of codes the code is prefixed.
    EXPECT_EQ(FanCsvLines(doc, QDateTime(QDate(2023, 5, 24), QTime(12, 0))),
              QStringList{"C_HA2002;1;DD 9/9, 4P;0"});
}

namespace {

// The AC graph of `fan` on a recording canvas, in the data sheet's box.
std::unique_ptr<printing::RecordingCanvas> PaperChart(const VAZ_fans& fan, bool noDutyPoint)
{
    auto rec = std::make_unique<printing::RecordingCanvas>();
    rec->SetOrientation(printing::Orientation::Landscape);
    rec->BeginDoc();
    const printing::PageGrid grid = FanPageGrid(rec->PageWidth(), rec->PageHeight());
    const printing::DeviceRect box = grid.Rect(154, 32, 294, 192);
    CanvasSurface surface(*rec, box.TopLeft());
    DetailChartOptions o;
    o.noDutyPoint = noDutyPoint;
    o.flowUnit = "m3/h";
    DrawAcChart(surface, fan, QSize(box.Width(), box.Height()), o, ChartLook::Paper(grid.EchelleX, "Title"));
    return rec;
}

}  // namespace

TEST(SingleFlowPages, PaperGraphIsTheWindowsChartOnThePage)
{
    VAZ_fans fan;
    fan.test = "T1";
    fan.nom = "DP 2x180";
    fan.sect_h = "200";
    fan.sect_l = "250";
    fan.splineM3HPA.out = fanfixture::FallingLine(1000, 500);
    fan.splineM3HA.out = fanfixture::FallingLine(1000, 3);
    fan.splineM3HW.out = fanfixture::FallingLine(1000, 300);
    fan.splineM3HRPM.out = fanfixture::FallingLine(1000, 1400);
    fan.courbesyst.out = fanfixture::FallingLine(1000, 0);
    fan.m3h_A = "400";
    fan.pa_A = "250";
    fan.m3h_C = "500";
    fan.pa_C = "250";
    fan.padispo = "0";
    fan.amp_C = "1,5";
    fan.watt_C = "150";
    fan.rpmC = "700";
    fan.pamin = "0";
    fan.pamax = "400";

    const printing::PageGrid grid = FanPageGrid(2970, 2100);
    const printing::DeviceRect box = grid.Rect(154, 32, 294, 192);
    const DetailScale s = DetailScaleOf(fan.splineM3HPA.out, QSize(box.Width(), box.Height()), 1,
                                        ChartLook::Paper(grid.EchelleX, "").margin, 150);
    EXPECT_EQ(s.M, 148);  // 15 grid units of 9.9
    EXPECT_EQ(s.d, box.Width() / 150);

    const auto red = [](const printing::RecordingCanvas& r) {
        int n = 0;
        for (const CanvasCall* c : r.Calls(Kind::Line))
            n += c->pen.color == QColor(Qt::red);
        return n;
    };
    const auto green = [](const printing::RecordingCanvas& r) {
        int n = 0;
        for (const CanvasCall* c : r.Calls(Kind::Line))
            n += c->pen.color == QColor(0, 128, 0);
        return n;
    };
    // Without duty point: frames, limits P1 and P2, the band markers; no
    // system curve, no duty lines, no point labels.
    const auto free = PaperChart(fan, true);
    EXPECT_TRUE(free->FindText("P1") && free->FindText("P2"));
    EXPECT_TRUE(free->FindText("Title"));
    EXPECT_TRUE(free->FindText("T1"));
    EXPECT_EQ(green(*free), 0);
    EXPECT_EQ(red(*free), 3 * 3 + 1);  // three band markers with arrows, the dynamic-pressure mark
    EXPECT_FALSE(free->FindText("(A=C)"));
    // With it: the system curve, the duty lines and the points.
    const auto rated = PaperChart(fan, false);
    EXPECT_GT(green(*rated), 0);
    EXPECT_EQ(red(*rated), 3 * 3 + 1 + 4);
    EXPECT_TRUE(rated->FindText("(A=C)"));
    EXPECT_EQ(rated->Calls(Kind::Ellipse).size(), 2u + 3u + 2u);  // P1, P2, band markers, A and C

    // The dynamic-pressure scale doubles the outlet of a "DP" fan, as the
    // window's does: its first tick stands where that scale puts it.
    const DynamicScale dyn = DynamicScaleOf(OutletArea(fan.nom, fan.sect_h, fan.sect_l), s);
    const CanvasCall* tick = rated->FindText(num::Fixed(dyn.step, 5, 0));
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->rect.x1, box.x1 + s.X(dyn.tickFlows[0]));
    EXPECT_EQ(tick->h, printing::HAlign::Center);

    // A duty point the fan does not reach: nothing at all, not even a frame.
    fan.m3h_A = "0";
    fan.pa_A = "0";
    const auto none = PaperChart(fan, false);
    EXPECT_EQ(none->Calls().size(), 1u);  // the page
}


// The sound page prints what the detail window shows: the same spectra,
// totals and point, worked out without the window's widgets (an AC fan at C
// and at the duty point A, an EC fan).
// On a 1366 x 768 screen with its taskbar the detail window scrolls and its
// button row (drawing, print, noise curves, test room, close) stays in view
// with its captions whole, and no caption is cut or touches the next, in the
// four languages.
TEST_F(HamoraDocuments, TheButtonRowStaysInViewOnALowScreen)
{
    const screenfit::LowScreen screen;
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        DM1->RereadLanguage();
        const std::unique_ptr<TFrm_Detail> w = Opened(false, "800", "150");
        QApplication::processEvents();
        for (QPushButton* button : {w->BitBtn1, w->BitBtn2, w->BitBtn3, w->BitBtn4, w->BitBtn5}) {
            EXPECT_TRUE(button->isVisibleTo(w.get())) << button->objectName().toStdString();
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
                << button->text().toStdString();
        }
        EXPECT_EQ(screenfit::OutOfView(*w, {w->BitBtn1, w->BitBtn2, w->BitBtn3, w->BitBtn4, w->BitBtn5}),
                  QStringList());
        EXPECT_EQ(screenfit::CutCaptions(*w), QStringList());
        EXPECT_EQ(screenfit::TouchingCaptions(*w->Panelson), QStringList());
    }
    ProgramTree::User().WriteInteger("Commun\\User", "Languageid", 1);
    DM1->RereadLanguage();
}

TEST_F(HamoraDocuments, TheSoundSheetIsWhatTheWindowShows)
{
    struct Case {
        bool ac, atA;
    };
    for (const Case k : {Case{true, false}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(k.ac ? (k.atA ? "AC at A" : "AC at C") : "EC");
        const std::unique_ptr<TFrm_Detail> w = Opened(k.ac, "1200", "150");
        if (k.atA) {
            ASSERT_TRUE(w->RadioButton2->isEnabled());
            w->RadioButton2->setChecked(true);
            w->RadioButton1Click();
        }
        const std::optional<FanDocument> doc = FanDocumentOf(*w);
        ASSERT_TRUE(doc.has_value());
        const SoundSheet& s = doc->sound;
        ASSERT_FALSE(s.grids[0].value(0).isEmpty());
        for (std::size_t g = 0; g < 4; ++g) {
            QStringList shown;
            for (int c = 0; c < 9; ++c)
                shown << w->Grids[g + 1]->Cells(c, 0);
            EXPECT_EQ(s.grids[g], shown) << g;
            EXPECT_EQ(s.titles[g], w->SoundCaptions[2 * g]->text()) << g;
            EXPECT_EQ(s.totals[g], w->SoundCaptions[2 * g + 1]->text()) << g;
        }
        const bool atA = k.ac && k.atA;
        EXPECT_EQ(s.flow, w->Label(atA ? "Label33" : "Label11")->text());
        EXPECT_EQ(s.pressure, w->Label(atA ? "Label45" : "Label12")->text());
        EXPECT_EQ(s.designation, w->Label("Label19")->text());
        EXPECT_EQ(s.code, w->Label(k.ac ? "Label20" : "Label44")->text());
    }
}

// The AC data sheet's speed regulator row says what the detail window's
// data sheet tab says: a three-phase fan has none.
TEST_F(HamoraDocuments, TheMotorRowsOfAThreePhaseFanShowNoSpeedRegulator)
{
    FanDocument doc = Rated(true, "1200", "150");
    ASSERT_TRUE(doc.ac.has_value());
    doc.ac->esb = "ESB-2";
    const QString caption = tree.dm->Txt("txt0429").toUpper();
    for (const bool tri : {true, false}) {
        SCOPED_TRACE(tri ? "three-phase" : "single-phase");
        doc.ac->tri = tri;
        PageNotes notes;
        const auto form = Print(doc, FanDocumentKind::DataSheet, notes);
        const printing::RecordingCanvas& rec = *form->Recording();
        const printing::CanvasCall* row = rec.FindText(caption, 1);
        ASSERT_NE(row, nullptr);
        QStringList beside;
        for (const printing::CanvasCall* call : rec.Calls(printing::CanvasCall::Kind::Text, 1))
            if (call->rect.y1 == row->rect.y1 && call->rect.x1 > row->rect.x1)
                beside << call->text;
        EXPECT_EQ(beside, QStringList{tri ? "-" : "ESB-2"});
    }
}

TEST_F(HamoraDocuments, AllIsDataSheetSoundAndDrawingEachOnALandscapePage)
{
    FanDocument doc = Rated(true, "1200", "150");
    ASSERT_FALSE(doc.noDutyPoint);
    doc.ac->id = "HA1001";  // the fan that has a drawing
    PageNotes notes;
    const auto form = Print(doc, FanDocumentKind::All, notes);
    ASSERT_EQ(Pages(*form), 3);
    const printing::RecordingCanvas& rec = *form->Recording();
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(rec.OrientationOf(page), printing::Orientation::Landscape) << page;
    EXPECT_TRUE(notes.warnings.isEmpty()) << notes.warnings.join("|").toStdString();

    // Page 1: the data sheet with the record's values and its graph.
    EXPECT_TRUE(Has(*form, "CODEID", 1));
    EXPECT_TRUE(Has(*form, "HA1001", 1));
    EXPECT_TRUE(Has(*form, doc.ac->nom, 1));
    EXPECT_TRUE(Has(*form, doc.ac->m3h_C, 1));
    EXPECT_TRUE(Has(*form, doc.ac->pa_C, 1));
    EXPECT_TRUE(Has(*form, "(C)", 1) || Has(*form, "(A=C)", 1));
    EXPECT_TRUE(Has(*form, "P1", 1));
    EXPECT_TRUE(Has(*form, tree.dm->Txt("txt0412") + " AMCA/ASHRAE 210.85 fig.12", 1));
    EXPECT_FALSE(rec.Calls(Kind::Ellipse, 1).empty());
    const CanvasCall* value = rec.FindText(doc.ac->watt_C, 1);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->h, printing::HAlign::Right);
    // The header band: the logo and the footer's two lines.
    EXPECT_EQ(rec.Calls(Kind::Picture, 1).size(), 1u);
    EXPECT_TRUE(Has(*form, tree.dm->Txt("txt0437") + " " + tree.dm->Txt("txt0438"), 1));

    // Page 2: the sound page with its spectra and the noise-rating chart.
    EXPECT_TRUE(Has(*form, doc.sound.titles[0].toUpper() + QString("  (dB re 1 pW)"), 2));
    EXPECT_TRUE(Has(*form, doc.sound.totals[3].toUpper() + " dBA", 2));
    EXPECT_TRUE(Has(*form, doc.sound.grids[2][0], 2));
    EXPECT_TRUE(Has(*form, "NR 30", 2));
    EXPECT_TRUE(Has(*form, "Hz", 2));
    const auto thick = [&] {
        int n = 0;
        for (const CanvasCall* c : rec.Calls(Kind::Line, 2))
            n += c->pen.width == 10 && c->pen.color == QColor(Qt::red);
        return n;
    };
    EXPECT_EQ(thick(), 6);  // the spectrum from 125 to 8000 Hz

    // Page 3: the drawing inside the page, and its line.
    const auto pictures = rec.Calls(Kind::Picture, 3);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->rect, printing::DeviceRect(70, 70, 2871, 2030));
    EXPECT_TRUE(rec.Texts(3).join("|").contains("Hamora"));
}

// The test room's values stand on their own line under the noise-rating
// chart's band labels, not over its curves and their names.
TEST_F(HamoraDocuments, TheRoomLineStandsUnderTheNoiseRatingChart)
{
    const FanDocument doc = Rated(true, "1200", "150");
    PageNotes notes;
    const auto form = Print(doc, FanDocumentKind::Sound, notes);
    const printing::RecordingCanvas& rec = *form->Recording();
    const CanvasCall* room = nullptr;
    const CanvasCall* hz = nullptr;
    int lowestName = 0;
    for (const CanvasCall* c : rec.Calls(Kind::Text, 1)) {
        if (c->text.startsWith("RF="))
            room = c;
        else if (c->text == "Hz")
            hz = c;
        else if (c->text.startsWith("NR "))
            lowestName = std::max(lowestName, c->rect.y1);
    }
    ASSERT_NE(room, nullptr);
    ASSERT_NE(hz, nullptr);
    EXPECT_GT(room->rect.y1, hz->rect.y1);
    EXPECT_GT(room->rect.y1, lowestName);
    // Inside the chart's frame, whose bottom is the sound page's box.
    int frameBottom = 0;
    for (const CanvasCall* r : rec.Calls(Kind::Rectangle, 1))
        if (r->rect.x1 < room->rect.x1 && r->rect.x2 >= room->rect.x2)
            frameBottom = std::max(frameBottom, r->rect.y2);
    EXPECT_LT(room->rect.y1, frameBottom);
    // No curve's name stands on the plot's top line: each is centred at
    // least a half line below it.
    // The plot is the chart's frame that ends above the bands' labels.
    const int middle = rec.PageWidth() / 2;
    int plotTop = -1;
    for (const CanvasCall* r : rec.Calls(Kind::Rectangle, 1))
        if (r->rect.x1 > middle && r->rect.y2 < hz->rect.y1)
            plotTop = std::max(plotTop, r->rect.y1);
    ASSERT_GE(plotTop, 0);
    const int halfLine = rec.Grid().Y(1.5) - rec.Grid().Y(0);
    for (const CanvasCall* c : rec.Calls(Kind::Text, 1))
        if (c->text.startsWith("NR ") && c->rect.x1 > middle) {
            EXPECT_GE(c->rect.y1 - halfLine, plotTop) << c->text.toStdString();
        }
}

// The sound page as PDF in the four languages, with a long room value and
// long texts typed in the offer dialog: no word of it runs over another (the
// unit over the top level, the curve names over each other, the room's line
// over a name, the company over the subject's caption) nor past the
// header's frame.
TEST_F(HamoraDocuments, NoWordOfTheSoundPageRunsOverAnother)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    ProgramTree::User().WriteString(tree.dm->Profile().Section("SoundTestRoom"), "R", "600000000");
    const QString longText = QString("Müller \"A;B\" & Söhne; Łódź ").repeated(8).trimmed();
    for (const char* key : {"societe", "concerne", "references"})
        ProgramTree::User().WriteString("Commun\\LastOffre", key, longText);
    constexpr double kPoint = 72 / 25.4;  // points per millimetre
    const QRectF header(QPointF(6 * kPoint, 6 * kPoint), QPointF(294 * kPoint, 24 * kPoint));
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const std::vector<PdfWord> words = PdfWords(SoundPdf(language, "sound"));
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(OverlappingWords(words), QStringList());
        std::vector<PdfWord> inHeader;
        std::copy_if(words.begin(), words.end(), std::back_inserter(inHeader), [&header](const PdfWord& w) {
            return w.page == 1 && (w.y1 + w.y2) / 2 < header.bottom();
        });
        ASSERT_FALSE(inHeader.empty());
        EXPECT_EQ(WordsOutside(inHeader, 1, header), QStringList());
    }
}

TEST_F(HamoraDocuments, WithoutDutyPointAllHasTwoPagesAndNoSoundPage)
{
    FanDocument doc = Rated(true, "", "");
    ASSERT_TRUE(doc.noDutyPoint);
    doc.ac->id = "HA1001";
    PageNotes notes;
    EXPECT_EQ(Pages(*Print(doc, FanDocumentKind::All, notes)), 2);
    // The sound page alone gives an empty page rather than made-up levels.
    const auto sound = Print(doc, FanDocumentKind::Sound, notes);
    EXPECT_TRUE(sound->Recording()->Texts(1).isEmpty());
}

TEST_F(HamoraDocuments, FlowsInLsAndThePointOfAnEcFanShortOfTheDutyPressure)
{
    tree.dm->DebitLS = true;
    FanDocument doc = Rated(false, "800", "150");
    ASSERT_TRUE(doc.ls);
    doc.ec->padispo = "-20";
    doc.ec->m3h_B = "1000";
    doc.ec->plagemin = "500";
    doc.ec->plagemax = "2000";
    PageNotes notes;
    const auto form = Print(doc, FanDocumentKind::DataSheet, notes);
    ASSERT_EQ(Pages(*form), 1);
    const QString P = " (B)";
    EXPECT_TRUE(Has(*form, tree.dm->Txt("txt0110").toUpper() + P, 1));
    EXPECT_TRUE(Has(*form, tree.dm->Txt("txt0211").toUpper() + P, 1));
    EXPECT_TRUE(Has(*form, tree.dm->Txt("txt0402").toUpper() + " (B-A)", 1));
    EXPECT_TRUE(Has(*form, "278", 1));                 // 1000 m³/h
    EXPECT_TRUE(Has(*form, "139 - 556 l/s", 1));       // the operating range
    EXPECT_TRUE(Has(*form, "(B)", 1));                 // the graph's point
    EXPECT_FALSE(Has(*form, tree.dm->Txt("txt0110").toUpper() + " (A)", 1));
    EXPECT_TRUE(Has(*form, "l/s", 1));
}

TEST_F(HamoraDocuments, HeaderContactLineAndAMissingLogoOrDrawing)
{
    FanDocument doc = Rated(true, "1200", "150");
    platform::SettingsStore user = ProgramTree::User();
    user.WriteString("Commun\\LastOffre", "PrenomContact", "Anna");
    user.WriteString("Commun\\LastOffre", "Sexecontact", "Mrs");
    user.WriteString("Commun\\LastOffre", "NomContact", "Peeters");
    user.WriteString("Commun\\User", "Adresse2", "Rue du Parc 4");
    user.WriteString("CrmSQL", "LinkedWithCRMVMG", "1");
    user.WriteString("Commun\\Path", "logopathPrint", tree.root.path() + "/no logo.bmp");
    doc.ac->id = "NOFILE";

    PageNotes notes;
    const auto form = Print(doc, FanDocumentKind::All, notes);
    EXPECT_TRUE(Has(*form, "Anna Peeters", 1));
    // Without the logo the header and the page are drawn all the same, and
    // the user is told.
    EXPECT_TRUE(form->Recording()->Calls(Kind::Picture, 1).empty());
    EXPECT_TRUE(Has(*form, "Rue du Parc 4", 1));
    EXPECT_TRUE(Has(*form, "CODEID", 1));
    ASSERT_EQ(notes.warnings.size(), 1);
    EXPECT_TRUE(notes.warnings[0].contains("no logo.bmp"));
    // A fan without drawing: no drawing page, the document ends with the
    // sound page instead of an empty page.
    EXPECT_EQ(Pages(*form), 2);
    EXPECT_TRUE(Has(*form, "NR 30", 2));

    // A room picture that cannot be read: the sound page goes on without it.
    user.WriteString("Hamora Serie\\SoundTestRoom", "LAST", "1");
    user.WriteString("Commun\\Path", "logopathPrint", "");
    ASSERT_TRUE(QFile::remove(tree.programFolder + "Drawings/FreeFieldQ1.svg"));
    notes = {};
    const auto sound = Print(doc, FanDocumentKind::Sound, notes);
    EXPECT_EQ(sound->Recording()->Calls(Kind::Picture, 1).size(), 1u);  // the logo alone
    EXPECT_TRUE(Has(*sound, "AB=100 m", 1));
    EXPECT_TRUE(Has(*sound, doc.sound.totals[3].toUpper() + " dBA", 1));
    ASSERT_EQ(notes.warnings.size(), 1);
    EXPECT_TRUE(notes.warnings[0].contains("FreeFieldQ1"));

    // Without the customer database the last name alone.
    user.WriteString("CrmSQL", "LinkedWithCRMVMG", "0");
    EXPECT_TRUE(Has(*Print(doc, FanDocumentKind::DataSheet, notes), "Peeters", 1));
}

namespace {

// Plays the offer dialog: choose `item`, press PDF; `check` looks at the
// dialog first.
struct DialogPlay {
    int item = 3;
    std::function<void(TFrm_Offert_a&)> check;
};

}  // namespace

TEST_F(HamoraDocuments, OfferDialogWritesAllAsPdfWithTheCsvAndRefusesAFileInUse)
{
    InstallFanDocumentOutput();
    ProgramTree::User().WriteString("Commun\\User", "Add_CSV_file", "1");
    Rated(true, "600", "200");
    TFrm_Detail_AC w;
    w.codeid = "HA1001";
    w.Tnumb = State().AC_fans.at(0).test;
    for (const VAZ_fans& f : State().AC_fans)
        if (f.id == "HA1001")
            w.Tnumb = f.test;
    const VAZ_fans* rated = FindCandidate(State().AC_fans, w.Tnumb, w.codeid);
    ASSERT_TRUE(rated && rated->Valid()) << "HA1001 is not rated";
    w.show();
    w.Refresh();

    const QString pdf = tree.root.path() + "/fan documents.pdf";
    const SaveFileQuestion save =
        SetSaveFileQuestion([&pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; });
    const ViewerCheck viewer = SetViewerCheck([](const QString&) { return false; });
    const auto play = [&](const DialogPlay& p) {
        const auto previous = controls::Form::SetModalHandler([&p](controls::Form& f) {
            if (auto* d = qobject_cast<TFrm_Offert_a*>(&f)) {
                d->Activate();
                if (p.check)
                    p.check(*d);
                d->wwRadioGroup1->SetItemIndex(p.item);
                d->Edit1->setText("Fan Buyers Ltd");
                d->BitBtn2Click();
            }
            return static_cast<int>(controls::mrOk);
        });
        OpenFanDocuments(w);
        controls::Form::SetModalHandler(previous);
    };

    // A PDF held by another program: refused with the message, nothing written.
    MessageRecorder messages;
    {
        QFile held(pdf);
        ASSERT_TRUE(held.open(QIODevice::WriteOnly));
        held.write("%PDF-1.4 held");
        held.flush();
        const int fd = ::open(QFile::encodeName(pdf).constData(), O_RDWR);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        play({3, {}});
        ::close(fd);
    }
    ASSERT_FALSE(messages.Texts().isEmpty());
    EXPECT_EQ(messages.Texts().front(), tree.dm->Txt("txt0852"));
    EXPECT_EQ(ReadAll(pdf), QByteArray("%PDF-1.4 held"));
    EXPECT_FALSE(QFile::exists(tree.root.path() + "/fan documents_IdBase.csv"));
    QFile::remove(pdf);
    messages.Clear();

    bool soundEnabled = false;
    int items = 0;
    play({3, [&](TFrm_Offert_a& d) {
              items = d.wwRadioGroup1->ItemCount();
              soundEnabled = d.wwRadioGroup1->ItemEnabled(1);
          }});
    SetSaveFileQuestion(save);
    SetViewerCheck(viewer);
    EXPECT_EQ(items, 4);
    EXPECT_TRUE(soundEnabled);
    EXPECT_EQ(ProgramTree::User().ReadString("Commun\\LastOffre", "societe", ""), "Fan Buyers Ltd");
    for (const char* empty : {"remise", "quantite", "paiement", "delai", "commentaire1", "validite", "PrenomContact"})
        EXPECT_EQ(ProgramTree::User().ReadString("Commun\\LastOffre", empty, "?"), "") << empty;

    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(infoText.contains(QRegularExpression("Pages:\\s+3\\n"))) << infoText.toStdString();
    EXPECT_TRUE(infoText.contains("landscape") || infoText.contains("842 x 595") || infoText.contains("841.89 x 595"))
        << infoText.toStdString();
    QProcess text;
    text.start("pdftotext", {"-f", "1", "-l", "2", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(pages.contains("HA1001"));
    EXPECT_TRUE(pages.contains("Fan Buyers Ltd"));
    EXPECT_TRUE(pages.contains("AMCA/ASHRAE 210.85")) << pages.toStdString();
    EXPECT_TRUE(pages.contains("ISO 2204"));
    const VAZ_fans& fan = *FindCandidate(State().AC_fans, w.Tnumb, w.codeid);
    EXPECT_EQ(ReadAll(tree.root.path() + "/fan documents_IdBase.csv"),
              "Codeid; Qty; Description; Mounted\r\nHA1001;1;" + fan.nom.toLatin1() + ";0\r\n");
}

TEST_F(HamoraDocuments, WithoutDutyPointTheDialogDisablesTheSoundLevel)
{
    InstallFanDocumentOutput();
    Rated(false, "", "");
    ASSERT_TRUE(State().NoDutyPoint);
    TFrm_Detail_ECM w;
    w.codeid = State().ECM_fans.at(0).id;
    w.Tnumb = State().ECM_fans.at(0).test;
    w.show();
    w.Refresh();
    bool soundEnabled = true, dataSheetChosen = false, amountsHidden = false;
    const auto previous = controls::Form::SetModalHandler([&](controls::Form& f) {
        if (auto* d = qobject_cast<TFrm_Offert_a*>(&f)) {
            d->Activate();
            soundEnabled = d->wwRadioGroup1->ItemEnabled(1);
            dataSheetChosen = d->wwRadioGroup1->ItemIndex() == 0;
            amountsHidden = d->Edit5->isHidden() && d->wwRadioGroup2->isHidden() && !d->wwCheckBoxCSV->isHidden();
        }
        return static_cast<int>(controls::mrCancel);
    });
    OpenFanDocuments(w);
    controls::Form::SetModalHandler(previous);
    EXPECT_FALSE(soundEnabled);
    EXPECT_TRUE(dataSheetChosen);
    EXPECT_TRUE(amountsHidden);
}

// A fan without drawing offers none: the detail window's drawing button and
// the dialog's drawing choice are greyed; a fan with its drawing has both.
TEST_F(HamoraDocuments, AFanWithoutDrawingOffersNoDrawing)
{
    InstallFanDocumentOutput();
    const std::unique_ptr<TFrm_Detail> ec = Opened(false, "800", "150");
    ASSERT_TRUE(ResolvePicture(DM1->DrawingsFolder(), ec->codeid + ".wmf").isEmpty()) << "the EC fan has a drawing";
    Rated(true, "600", "200");
    TFrm_Detail_AC ac;
    ac.codeid = "HA1001";
    for (const VAZ_fans& f : State().AC_fans)
        if (f.id == "HA1001")
            ac.Tnumb = f.test;
    ac.show();
    ac.Refresh();
    const struct {
        TFrm_Detail* window;
        bool drawing;
    } cases[] = {{ec.get(), false}, {&ac, true}};
    for (const auto& c : cases) {
        State().FanKind = c.window->IsAc() ? "AC" : "ZOV";
        c.window->Refresh();
        EXPECT_EQ(c.window->BitBtn1->isEnabled(), c.drawing) << c.window->codeid.toStdString();
        bool drawingEnabled = !c.drawing, allEnabled = false;
        const auto previous = controls::Form::SetModalHandler([&](controls::Form& f) {
            if (auto* d = qobject_cast<TFrm_Offert_a*>(&f)) {
                d->Activate();
                drawingEnabled = d->wwRadioGroup1->ItemEnabled(2);
                allEnabled = d->wwRadioGroup1->ItemEnabled(3);
            }
            return static_cast<int>(controls::mrCancel);
        });
        OpenFanDocuments(*c.window);
        controls::Form::SetModalHandler(previous);
        EXPECT_EQ(drawingEnabled, c.drawing) << c.window->codeid.toStdString();
        EXPECT_TRUE(allEnabled);
    }
}

// The data sheet's working-point captions keep the size of their row in
// every language: the German and Dutch duty point ("Auslegungspunkt (A)")
// has the room up to its value and is not set smaller.
TEST_F(HamoraDocuments, TheWorkingPointsCaptionsKeepTheirSize)
{
    for (const int language : {1, 2, 3, 4}) {
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        tree.dm->RereadLanguage();
        const FanDocument doc = Rated(true, "1200", "150");
        PageNotes notes;
        const auto form = Print(doc, FanDocumentKind::DataSheet, notes);
        const CanvasCall* atC = form->Recording()->FindText(tree.dm->Txt("txt0241") + " (C)", 1);
        const CanvasCall* atA = form->Recording()->FindText(tree.dm->Txt("txt0242") + " (A)", 1);
        ASSERT_NE(atC, nullptr) << language;
        ASSERT_NE(atA, nullptr) << language;
        EXPECT_EQ(atA->font.size, atC->font.size) << language;
    }
    ProgramTree::User().WriteInteger("Commun\\User", "Languageid", 1);
    tree.dm->RereadLanguage();
}


// The graph's speed band is labelled with the speed unit of the user's
// language ("tr/min", "omw/min", "U/min"), as the data sheet's speed row is,
// never with an English "Rpm".
TEST_F(HamoraDocuments, TheGraphsSpeedBandSpeaksTheUsersLanguage)
{
    const QString expected[] = {"rpm", "tr/min", "omw/min", "U/min"};
    for (const int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        tree.dm->RereadLanguage();
        ASSERT_EQ(tree.dm->Txt(SpeedUnitKey()), expected[language - 1]);
        const FanDocument doc = Rated(true, "1200", "150");
        PageNotes notes;
        const auto form = Print(doc, FanDocumentKind::DataSheet, notes);
        EXPECT_NE(form->Recording()->FindText(" " + expected[language - 1], 1), nullptr);
        EXPECT_EQ(form->Recording()->FindText(" Rpm", 1), nullptr);
    }
    ProgramTree::User().WriteInteger("Commun\\User", "Languageid", 1);
    tree.dm->RereadLanguage();
}
// In the four languages: every noise-rating curve on the chart is named
// once, in the free columns beside its bands (not on the curves, NR 5 not on
// NR 0), and the page's two footer lines stand a line apart under its frames.
TEST_F(HamoraDocuments, TheCurveNamesAndTheFooterLinesStandApart)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    QStringList expected;
    for (int nr = 0; nr <= 115; nr += 5)
        expected << QString("NR %1").arg(nr);
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const std::vector<PdfWord> words = PdfWords(SoundPdf(language, "sound"));
        EXPECT_EQ(NoiseRatingNameFaults(words, 1, expected), QStringList());
        // The footer: the page's two lowest lines.
        std::vector<double> tops;
        for (const PdfWord& w : words)
            if (tops.empty() || std::none_of(tops.begin(), tops.end(), [&](double t) { return std::abs(t - w.y1) < 0.5; }))
                tops.push_back(w.y1);
        std::sort(tops.begin(), tops.end());
        ASSERT_GE(tops.size(), 3u);
        const auto lineHeight = [&](double top) {
            double h = 0;
            for (const PdfWord& w : words)
                if (std::abs(w.y1 - top) < 0.5)
                    h = std::max(h, w.y2 - w.y1);
            return h;
        };
        const double first = tops[tops.size() - 2], second = tops.back();
        EXPECT_GE(second - first, lineHeight(first)) << first << " " << second;
        const PdfWord* firstWord = nullptr;
        for (const PdfWord& w : words)
            if (std::abs(w.y1 - first) < 0.5 && (!firstWord || w.x1 < firstWord->x1))
                firstWord = &w;
        ASSERT_TRUE(firstWord);
        EXPECT_EQ(firstWord->text, tree.dm->Txt("txt0437").section(' ', 0, 0));
    }
}

// The headings of the nominal installation table, the longest of them
// "OPGENOMEN VERMOGEN (W)", stand whole in their cells with a margin from
// both borders, in the four languages, on the sheets of both fan kinds.
TEST_F(HamoraDocuments, TheInstallationHeadingsKeepAMarginInTheirCells)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    struct Sheet {
        bool ac;
        double top;   // the heading row's top line, page units
        int columns;  // 28 units wide from x 6
    };
    for (const Sheet sheet : {Sheet{true, 100, 5}, Sheet{false, 90, 4}}) {
        for (int language = 1; language <= 4; ++language) {
            SCOPED_TRACE(QString("%1 %2").arg(sheet.ac ? "AC" : "EC").arg(language).toStdString());
            ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
            tree.dm->RereadLanguage();
            const FanDocument doc = Rated(sheet.ac, "1200", "150");
            const QString pdf = tree.root.path() + QString("/sheet%1.pdf").arg(language);
            TFrm_Impressions form(*tree.dm);
            form.SetPdfChannel(pdf, false);
            PageNotes notes;
            PrintFanDocuments(form, doc, static_cast<int>(FanDocumentKind::DataSheet), "Test", notes);
            // A4 landscape in points over the sheet's 300 x 200 units.
            const double ux = 841.89 / 300, uy = 595.28 / 200, margin = 0.5 * ux;
            QStringList headings;
            for (const PdfWord& w : PdfWords(pdf)) {
                if (w.page != 1 || w.y1 < sheet.top * uy || w.y2 > (sheet.top + 6) * uy)
                    continue;
                headings << w.text;
                const int column = static_cast<int>((w.x1 / ux - 6) / 28);
                ASSERT_TRUE(column >= 0 && column < sheet.columns) << w.text.toStdString();
                const double left = (6 + 28.0 * column) * ux, right = left + 28 * ux;
                EXPECT_GE(w.x1, left + margin) << w.text.toStdString() << " " << w.x1 << " " << left;
                EXPECT_LE(w.x2, right - margin) << w.text.toStdString() << " " << w.x2 << " " << right;
            }
            EXPECT_TRUE(headings.join(' ').contains(tree.dm->Txt("txt0431").toUpper() + " (W)"))
                << headings.join(' ').toStdString();
        }
    }
    ProgramTree::User().WriteInteger("Commun\\User", "Languageid", 1);
    tree.dm->RereadLanguage();
}
