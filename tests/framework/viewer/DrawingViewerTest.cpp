// The drawing viewer: the fitted and zoomed picture, closing, and its page
// on the print canvas (recorded, and as a real PDF).
#include "tests/framework/offer/OfferFakes.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"
#include "tests/support/TestEnv.h"
#include "framework/Pictures.h"
#include "framework/dialogs/Program.h"
#include "framework/Captions.h"

#include "framework/controls/Controls.h"
#include "printing/RecordingCanvas.h"
#include "framework/dialogs/DrawingViewer.h"
#include "printing/output/ImpressionsOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>

#include <sys/file.h>

#include <gtest/gtest.h>

namespace {

// Checks the drawing viewer from the rules for size and footer up to a written PDF. A tag set
// before the window is shown names the drawing file, the viewer fits and zooms it, and its buttons
// send a channel, the file, a title and a footer to a page printer. Tests put a recording function
// in that printer's place or install the real printing form, while the fakes answer the save and
// printer dialogs and note what would be opened. The page printer and the program version are set
// for the whole program, so both are reset after each test.
class Viewer : public ::testing::Test {
protected:
    ProgramTree tree;
    OfferFakes fakes;
    controls::MessageRecorder messages;

    void SetUp() override
    {
        // The viewer finds a drawing by its tag, so an existing drawing is copied under the name
        // that tag 1234 asks for. QFile::copy does not overwrite and would fail if the file were
        // there.
        ASSERT_TRUE(QFile::copy(DM1->DrawingsFolder() + "450_0.svg", DrawingFile()));
    }
    void TearDown() override
    {
        // A page printer set by a test may refer to that test's local variables, so it must not
        // outlive it.
        SetDrawingPagePrinter({});
        platform::SetProgramVersion(std::nullopt);
    }
    QString DrawingFile() const { return DM1->DrawingsFolder() + "1234.svg"; }
};

}  // namespace

TEST(ViewerRules, TheDrawingIsFittedInTheProportionOfALandscapeSheet)
{
    // The 980 × 704 box is fitted by its height: 704 × 297 / 210 = 995.66 wide, a little more than
    // the box. The factor 0.98 brings the picture to 976 × 690, inside it. The 500 × 500 box is
    // fitted by its width: 500 × 0.98 = 490, and 500 × 210 / 297 × 0.98 = 346.
    struct Case {
        QSize box;
        int percent;
        QSize picture;
    } cases[] = {
        {{980, 704}, 100, {976, 690}},
        {{500, 500}, 100, {490, 346}},    // a square box: as wide as the box
        {{400, 800}, 100, {392, 277}},
        {{980, 704}, 250, {2439, 1725}},  // 2,5 × 995,66 × 0,98 and 2,5 × 704 × 0,98
        {{980, 704}, 500, {4879, 3450}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomedSize(FitDrawing(c.box), c.percent), c.picture) << c.box.width() << "x" << c.box.height();
    // The fitted size is kept unrounded and without the factor 0.98; both come with the zoom, so
    // rounding is done once, on the final size.
    const FittedDrawing f = FitDrawing({980, 704});
    EXPECT_FLOAT_EQ(f.height, 704.0f);
    EXPECT_NEAR(f.width, 995.657, 0.001);
}

TEST(ViewerRules, TheFooter)
{
    // The date comes in as finished text; the footer does not format it.
    EXPECT_EQ(DrawingFooter("Plafo QV", "1.2", "05/03/2024"),
              "Printed by Plafo QV selection program (Version 1.2) - 05/03/2024");
}

// The footer's date is written as the user's language writes it, never in
// the machine's own locale ("18 Dec 2026" on a German page).
TEST_F(Viewer, TheFootersDateFollowsTheUsersLanguage)
{
    // Day and month differ and both have one digit, so a swapped order or a missing zero would
    // show.
    const QDate d(2024, 3, 5);
    const struct {
        int language;
        const char* date;
    } cases[] = {{1, "05/03/2024"}, {2, "05/03/2024"}, {3, "05-03-2024"}, {4, "05.03.2024"}};
    for (const auto& c : cases)
        EXPECT_EQ(DateInLanguage(c.language, d), c.date) << c.language;
    const int previous = DM1->LangueId;
    DM1->LangueId = 4;
    // The footer must take its date from the current language, here the fourth with its dots; the
    // words before the date are left to the test above.
    EXPECT_TRUE(ProgramDrawingFooter().endsWith(" - " + DateInLanguage(4, QDate::currentDate())))
        << ProgramDrawingFooter().toStdString();
    DM1->LangueId = previous;
}

TEST_F(Viewer, TheDrawingOfTheTagIsShownFittedAndZoomed)
{
    TFrm_Plan viewer;
    // The tag comes before show, so that the drawing is known when the window appears.
    viewer.SetTag(1234);
    viewer.show();
    EXPECT_EQ(viewer.windowTitle(), "Plafo QV Serie");
    EXPECT_EQ(viewer.DrawingFile(), DrawingFile());
    EXPECT_EQ(viewer.ScrollBox1->size(), QSize(980, 704));
    // 976 × 690 is what the size rule gives for this scroll box at 100 %.
    EXPECT_EQ(viewer.Image1->size(), QSize(976, 690));
    EXPECT_TRUE(viewer.Image1->isVisible());
    EXPECT_EQ(viewer.Edit1->text(), "100");
    // At 100 % the picture is smaller than the box in both directions, so the bars are switched
    // off altogether.
    EXPECT_EQ(viewer.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Moving the slider is enough: the figure, the picture and the scroll bars all follow from its
    // change of value.
    viewer.TrackBar1->setValue(250);
    EXPECT_EQ(viewer.Edit1->text(), "250");
    EXPECT_EQ(viewer.Image1->size(), QSize(2439, 1725));
    EXPECT_EQ(viewer.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(viewer.ScrollBox1->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // Going back to 100 % must undo all of it, the scroll bars included.
    viewer.TrackBar1->setValue(100);
    EXPECT_EQ(viewer.Image1->size(), QSize(976, 690));
    EXPECT_EQ(viewer.ScrollBox1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The zoom figure and its "%" are drawn whole, inside the window.
TEST_F(Viewer, TheZoomAndItsUnitAreWhole)
{
    TFrm_Plan viewer;
    viewer.SetTag(1234);
    viewer.show();
    const QRect unit = viewer.Label1->geometry();
    // The label has to be at least as wide as its own font draws the sign, or the sign is cut.
    EXPECT_GE(unit.width(), viewer.Label1->fontMetrics().horizontalAdvance("%"));
    // QRect::right() is the last column inside the rectangle, hence the window's width less one.
    EXPECT_LE(unit.right(), viewer.width() - 1);
    EXPECT_GE(unit.left(), viewer.Edit1->geometry().right());
    EXPECT_LE(viewer.TrackBar1->geometry().right(), viewer.width() - 1);
}

TEST_F(Viewer, TheViewerSpeaksTheLanguageOfTheSettings)
{
    // Another program of the suite switched the shared language to French.
    ProgramTree::User().WriteString("Commun\\User", "Languageid", "2");
    // The settings already say 2 while the running module still has 1, so the change seen below
    // can come from opening the viewer alone.
    ASSERT_EQ(DM1->LangueId, 1);
    TFrm_Plan viewer;
    viewer.SetTag(1234);
    viewer.show();
    EXPECT_EQ(DM1->LangueId, 2);
    EXPECT_EQ(viewer.BitBtnWithColor3->text(), DM1->Txt("txt0028"));
    // The French word is written out as well, because comparing with Txt alone would also pass if
    // both were still English.
    EXPECT_EQ(viewer.BitBtnWithColor3->text(), "&Imprimer");
    EXPECT_EQ(viewer.BitBtnWithColor2->text(), "&Fermer");
}

// On a 1366 x 768 screen with its taskbar the buttons, the zoom bar and its
// figure are whole in sight, uncut, in the four languages.
TEST_F(Viewer, TheButtonsStayInViewOnALowScreenInTheFourLanguages)
{
    // Held until the end of the test and made before the viewer, so that the window is laid out on
    // the low screen from the start.
    const screenfit::LowScreen screen;
    TFrm_Plan viewer;
    viewer.SetTag(1234);
    viewer.show();
    // The first function loads the viewer again for each language, the second lists the widgets to
    // be measured.
    screenfit::ExpectFitInTheFourLanguages(
        *DM1, viewer, [&] { viewer.LoadDrawing(); },
        [&] {
            return QList<const QWidget*>{viewer.BitBtnWithColor1, viewer.BitBtnWithColor3, viewer.BitBtnWithColor2,
                                         viewer.Edit1, viewer.Label1};
        });
}

TEST_F(Viewer, EscapeOnTheZoomBarCloses)
{
    TFrm_Plan viewer;
    viewer.SetTag(1234);
    viewer.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the slider and not to the window, as it does when the slider has the focus.
    // sendEvent delivers at once and does not take the event over, so it may live on the stack.
    QCoreApplication::sendEvent(viewer.TrackBar1, &escape);
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(Viewer, WithoutItsDrawingTheViewerStaysEmptyAndWritesNothing)
{
    TFrm_Plan viewer;
    // No drawing is called 99.svg, so the file name stays empty and the PDF and print buttons are
    // disabled.
    viewer.SetTag(99);
    viewer.show();
    EXPECT_TRUE(viewer.DrawingFile().isEmpty());
    EXPECT_FALSE(viewer.BitBtnWithColor1->isEnabled());
    EXPECT_FALSE(viewer.BitBtnWithColor3->isEnabled());
    // Called directly, past the disabled button: the handler itself must stop, before it even asks
    // for a file name.
    viewer.BitBtnWithColor1Click();
    EXPECT_EQ(fakes.saveAsked, 0);
}

TEST_F(Viewer, ThePdfButtonWritesTheLandscapePageWithItsFooterAndShowsIt)
{
    // Four numbers are set, and the footer below shows the first two: 1.2.
    platform::SetProgramVersion(platform::VersionInfo{1, 2, 3, 4});
    struct Page {
        DocumentChannel channel;
        QString file, title, footer;
    };
    std::vector<Page> pages;
    // Stands in for the printing form and keeps each request, so the test sees what the viewer
    // hands over without writing a page.
    SetDrawingPagePrinter([&pages](const DocumentChannel& c, const QString& file, const QString& title,
                                   const QString& footer) { pages.push_back({c, file, title, footer}); });
    fakes.saveAnswer = tree.root.file("drawing.pdf");
    fakes.printerAnswer = "Plotter";
    TFrm_Plan viewer;
    viewer.SetTag(1234);
    viewer.show();
    viewer.BitBtnWithColor1Click();
    viewer.BitBtnWithColor3Click();
    // Both buttons go through the same page printer, and only the channel tells them apart: first
    // the PDF, then the printer.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].channel.kind, DocumentChannel::Kind::Pdf);
    EXPECT_EQ(pages[0].channel.target, tree.root.file("drawing.pdf"));
    EXPECT_EQ(pages[0].file, DrawingFile());
    EXPECT_EQ(pages[0].title, "Drawing : " + DrawingFile());
    EXPECT_EQ(pages[0].footer, DrawingFooter("Plafo QV", "1.2", DateInLanguage(DM1->LangueId, QDate::currentDate())));
    EXPECT_EQ(pages[1].channel.kind, DocumentChannel::Kind::Printer);
    EXPECT_EQ(pages[1].channel.target, "Plotter");
    // One command for two clicks: the PDF is opened after writing, the printed page is not.
    EXPECT_EQ(fakes.shell, QStringList{"start xdg-open | " + tree.root.file("drawing.pdf")});
    EXPECT_TRUE(viewer.isVisible());
}

TEST_F(Viewer, PrintToFileInThePrinterDialogWritesThatFileUnshown)
{
    std::vector<DocumentChannel> channels;
    SetDrawingPagePrinter([&channels](const DocumentChannel& c, const QString&, const QString&, const QString&) {
        channels.push_back(c);
    });
    // The printer dialog gives back a file instead of a printer's name.
    fakes.printerAnswer = QString();
    fakes.printerFileAnswer = tree.root.file("plotted.pdf");
    TFrm_Plan viewer;
    viewer.SetTag(1234);
    viewer.show();
    viewer.BitBtnWithColor3Click();
    ASSERT_EQ(channels.size(), 1u);
    // The print button was pressed, yet the request goes out as a PDF, since the answer named a
    // file.
    EXPECT_EQ(channels[0].kind, DocumentChannel::Kind::Pdf);
    EXPECT_EQ(channels[0].target, tree.root.file("plotted.pdf"));
    // Unlike the PDF button, this way does not open the file afterwards.
    EXPECT_TRUE(fakes.shell.isEmpty());
}

TEST_F(Viewer, ThePageOnThePrintCanvas)
{
    TFrm_Impressions form(*DM1);
    // The recording channel keeps the drawing calls in a list instead of painting, so positions
    // and fonts can be compared exactly.
    form.SetRecordingChannel();
    PrintDrawingPageOn(form, DrawingFile(), "Drawing : x", "Printed by me");
    const printing::RecordingCanvas* page = form.Recording();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PageCount(), 1);
    EXPECT_EQ(page->OrientationOf(1), printing::Orientation::Landscape);
    const auto pictures = page->Calls(printing::CanvasCall::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->rect, printing::DeviceRect(60, 60, 2910, 2040));
    // A picture call carries the path of its file as text.
    EXPECT_EQ(pictures[0]->text, DrawingFile());
    const printing::CanvasCall* footer = page->FindText("Printed by me");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->Pos(), QPoint(110, 2045));
    EXPECT_EQ(footer->font.name, "Arial");
    EXPECT_EQ(footer->font.size, 8);
    // The title goes into the document's properties and is not looked for on the page.
    EXPECT_EQ(form.Properties.title, "Drawing : x");
}

TEST_F(Viewer, ThroughThePrintingFormTheViewerWritesARealPdf)
{
    // Connects the viewer's page printer to the real printing form; TearDown takes the connection
    // away again.
    InstallImpressionsOutput({}, {});
    fakes.saveAnswer = tree.root.file("real.pdf");
    TFrm_Plan viewer;
    viewer.SetTag(1234);
    viewer.show();
    viewer.BitBtnWithColor1Click();
    EXPECT_TRUE(messages.Texts().isEmpty()) << qPrintable(messages.Texts().join("\n"));
    QFile pdf(tree.root.file("real.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The header at the start of the file shows that a PDF was really written, and which version
    // of the format it declares.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-1.6"));
}

// The Tovira article drawings carry no words of one language: their captions
// (the views, the article, the air legend, the unit of the dimensions) are
// keys that the viewer and its page write in the user's language.
TEST_F(Viewer, TheArticleDrawingsCaptionsAreWrittenInTheUsersLanguage)
{
    // Read from the source tree, not from the test's copy, so the drawings checked are those the
    // program is built with.
    const QString drawings = testenv::SourceDir() + "/data/Drawings/";
    const QString folder = drawings + "ToviraQV/";
    const QRegularExpression text("<text[^>]*>([^<]*)</text>");
    const QRegularExpression key("\\{txt\\d{4}\\}");
    // The units' names and the air and component codes of EN 13779 stay.
    const QRegularExpression kept("^(Tovira QV|Plafo QV|Orvex ZH|BA-ZH)|^(ODA|ETA|SUP|EHA|HRX|FAN|DR|CB)$");
    const struct {
        const char* folder;
        const char* pattern;
        int count;
    } folders[] = {{"ToviraQV/", "23????.svg", 12}, {"PlafoQV/", "*.svg", 331}, {"OrvexZHYK/", "*.svg", 144}};
    for (const auto& f : folders) {
        const QStringList names = QDir(drawings + f.folder).entryList({f.pattern}, QDir::Files);
        // A lower limit, not an exact count: added drawings pass, while a missing folder or a
        // pattern that finds nothing fails instead of checking no file at all.
        ASSERT_GE(names.size(), f.count) << f.folder;
        for (const QString& name : names) {
            QFile file(drawings + f.folder + name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QString svg = QString::fromUtf8(file.readAll());
            for (auto it = text.globalMatch(svg); it.hasNext();) {
                QString t = it.next().captured(1);
                // What is left after the keys and units are removed must hold no two letters in a
                // row. "{txt0123} 70 kg" leaves " 70 " and passes, whereas "Weight 70 kg" leaves
                // "Weight 70 " and fails.
                t.remove(key).remove(QRegularExpression("\\b(kg|mm)\\b"));  // units are no words
                if (!t.contains(kept)) {
                    EXPECT_FALSE(t.contains(QRegularExpression("[A-Za-z]{2,}"))) << f.folder << name.toStdString()
                                                                                 << ": " << t.toStdString();
                }
            }
        }
    }

    InstallImpressionsOutput({}, {});
    InstallDialogTranslator();  // as a program starts
    // The picture text is set for the whole program. The guard clears it however the test ends,
    // also when an ASSERT or the skip further down returns early.
    const auto restore = qScopeGuard([] { SetPictureText({}); });
    struct Case {
        int language;
        QStringList words;
    };
    const struct {
        QString drawing;
        std::vector<Case> cases;
    } pages[] = {
        {folder + "231001.svg",
         {Case{1, {"Top view", "Side view", "Article 231001", "1 Fresh air", "Dimensions in mm"}},
          Case{2, {"Vue de dessus", "Vue de côté", "Article 231001", "4 Air soufflé"}},
          Case{3, {"Bovenaanzicht", "Zijaanzicht", "Artikel 231001", "2 Afvoerlucht"}},
          Case{4, {"Draufsicht", "Seitenansicht", "Artikel 231001", "3 Abluft", "Abmessungen in mm"}}}},
        {drawings + "PlafoQV/104001.svg",
         {Case{1, {"Top view", "End view", "Weight 70 kg", "Connections ø200 mm - Dimensions in mm"}},
          Case{2, {"Vue de dessus", "Vue en bout", "Poids 70 kg", "Raccordements ø200 mm - Dimensions en mm"}},
          Case{3, {"Zijaanzicht", "Kopaanzicht", "Gewicht 70 kg", "Aansluitingen ø200 mm - Afmetingen in mm"}},
          Case{4, {"Seitenansicht", "Stirnansicht", "Gewicht 70 kg", "Anschlüsse ø200 mm - Abmessungen in mm"}}}},
        {drawings + "OrvexZHYK/216002.svg",
         {Case{1, {"Top view", "Side view", "Article 216002", "2 Exhaust air"}},
          Case{2, {"Vue de dessus", "Vue de côté", "Article 216002"}},
          Case{3, {"Bovenaanzicht", "Zijaanzicht", "Artikel 216002"}},
          Case{4, {"Draufsicht", "Seitenansicht", "Artikel 216002", "Abmessungen in mm"}}}},
    };
    for (const auto& page : pages)
    for (const Case& c : page.cases) {
        // The file of the round before is removed first, because QFile::copy refuses to replace
        // one.
        ASSERT_TRUE(!QFile::exists(DrawingFile()) || QFile::remove(DrawingFile()));
        ASSERT_TRUE(QFile::copy(page.drawing, DrawingFile()));
        SCOPED_TRACE(c.language);
        // The language goes the way a user's choice does: into the settings, then read again by
        // the module.
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", c.language);
        DM1->RereadLanguage();
        const QString source = QString::fromUtf8(SvgSource(DrawingFile()));
        // A key left over here would be one that has no text in this language.
        EXPECT_FALSE(source.contains("{txt"));
        // The angle brackets tie the words to a whole text element, so a caption with something
        // before or after it does not count.
        for (const QString& w : c.words)
            EXPECT_TRUE(source.contains(">" + w + "<")) << w.toStdString();

        // The page written from the viewer sets them as text.
        const QString written = tree.root.file(QString("article%1_%2.pdf").arg(QFileInfo(page.drawing).baseName()).arg(c.language));
        fakes.saveAnswer = written;
        TFrm_Plan viewer;
        viewer.SetTag(1234);
        viewer.show();
        viewer.BitBtnWithColor1Click();
        QProcess p;
        // The raw mode keeps the text in the order in which it was written, and the last dash
        // sends it to the standard output.
        p.start("pdftotext", {"-raw", written, "-"});
        // Skipping returns from the test, so the remaining languages and drawings are not checked
        // either.
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            GTEST_SKIP() << "pdftotext is not available";
        // Compatibility form: the PDF's ligatures ("ﬄ") as their letters.
        const QString pdf = QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        for (const QString& w : c.words)
            EXPECT_TRUE(pdf.contains(w)) << w.toStdString();
    }
}

TEST_F(Viewer, APdfHeldByAnotherProgramIsNotWritten)
{
    std::vector<QString> written;
    SetDrawingPagePrinter([&written](const DocumentChannel& c, const QString&, const QString&, const QString&) {
        written.push_back(c.target);
    });
    fakes.saveAnswer = tree.root.file("held.pdf");
    QFile holder(tree.root.file("held.pdf"));
    ASSERT_TRUE(holder.open(QIODevice::WriteOnly));
    // The lock belongs to this opening of the file, not to the process, so the viewer meets it as
    // it would another program's although both run here. LOCK_NB makes the call fail instead of
    // wait if the lock is taken.
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
    TFrm_Plan viewer;
    viewer.SetTag(1234);
    viewer.show();
    viewer.BitBtnWithColor1Click();
    // The lock is noticed before the page printer is called, so the held file is left as it is and
    // the user gets one message.
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(messages.Texts(), QStringList{DM1->Txt("txt0852")});
}

TEST_F(Viewer, TheOfferPrintFormHandsTheChannelAndArgumentsToTheProgramsDriver)
{
    QStringList seen;
    ImpressionsOfferForm form(
        *DM1,
        [&seen](TFrm_Impressions& f, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6, bool GRAPHLOT6) {
            // The flags are written as 0 or 1 side by side, so a swapped pair of arguments changes
            // the text: true, false, true, false must come out as 1010.
            seen << QString("%1 %2 %3 %4%5%6%7 %8")
                        .arg(f.FileName(), choix)
                        .arg(nochoix)
                        .arg(PEB)
                        .arg(NS)
                        .arg(LOT6)
                        .arg(GRAPHLOT6)
                        .arg(f.ShowAfterWriting());
        },
        [&seen](TFrm_Impressions& f, const QString& path) { seen << "csv " + path; });
    form.SetPdfChannel("/tmp/x.pdf", true);
    form.PrintOffreHRplPDF("Order form", 2, true, false, true, false);
    // The table goes to the second function with its own path; the PDF channel chosen above plays
    // no part in it.
    form.ExportOffreCSV("/tmp/x");
    form.SetPrinterChannel("Office laser");
    EXPECT_EQ(form.Form().OutputChannel(), TFrm_Impressions::Channel::Printer);
    // Two entries for two calls: choosing a channel runs no driver by itself. The last 1 is the
    // wish to show the file, given with the PDF channel.
    EXPECT_EQ(seen, (QStringList{"/tmp/x.pdf Order form 2 1010 1", "csv /tmp/x"}));

    // Without a driver the form can still be built; printing then reports a DocumentError, which a
    // caller can catch like other document failures.
    ImpressionsOfferForm withoutDriver(*DM1, {}, {});
    EXPECT_THROW(withoutDriver.PrintOffreHRplPDF("x", 0, false, false, false, false), DocumentError);
}
