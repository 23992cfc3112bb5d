// The canvas itself: what the recording canvas keeps, bar codes, pictures.
#include "printing/Barcode.h"
#include "tests/printing/PrintingFixture.h"
#include "printing/RecordingCanvas.h"
#include "printing/OfferCsv.h"
#include "tests/support/ProgramTree.h"

#include <gtest/gtest.h>

#include <array>

using namespace printing;

TEST(RecordingCanvas, KeepsCallsWithGridPositionsStateAndPages)
{
    RecordingCanvas c;
    EXPECT_THROW(c.TextOut(35, 100, "too early"), std::logic_error);
    c.BeginDoc();
    c.Font.bold = true;
    c.TextOut(35, 103, "Title");
    c.Font = CanvasFont{};
    c.AlignedText(445, 112, HAlign::Right, "1.000,00 EUR");
    c.Pen.style = PenStyle::Dot;
    c.Line(33, 127, 447, 127);
    c.Pen = CanvasPen{};
    c.Brush.color = QColor(192, 192, 192);
    c.Rectangle(c.Grid().Rect(50, 130, 360, 150).Inset(3));
    c.SetOrientation(Orientation::Landscape);
    c.NewPage();
    c.TextOut(QPoint(80, 2025), "Printed by");
    c.EndDoc();

    EXPECT_EQ(c.PageCount(), 2);
    EXPECT_EQ(c.OrientationOf(2), Orientation::Landscape);
    EXPECT_EQ(c.Texts(1), (QStringList{"Title", "1.000,00 EUR"}));
    EXPECT_EQ(c.PositionOf("Title"), QPoint(157, 453));
    EXPECT_TRUE(c.FindText("Title")->font.bold);
    const CanvasCall* price = c.FindText("1.000,00 EUR");
    EXPECT_EQ(price->rect, DeviceRect(1998, 493, 1998, 493));
    EXPECT_EQ(price->h, HAlign::Right);
    EXPECT_FALSE(price->font.bold);
    const auto lines = c.Calls(CanvasCall::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->pen.style, PenStyle::Dot);
    const auto rects = c.Calls(CanvasCall::Kind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->rect, DeviceRect(227, 575, 1613, 657));
    EXPECT_EQ(rects[0]->brush.color, QColor(192, 192, 192));
    EXPECT_EQ(c.PositionOf("Printed by", 2), QPoint(80, 2025));
    EXPECT_FALSE(c.PositionOf("Printed by", 1).has_value());
    EXPECT_TRUE(c.Ended());
}

// Lines drawn at once are kept as the lines Line draws one by one, in their
// order and with the pen they were drawn with, so that what a test reads of
// a chart does not depend on how its lines were handed over.
TEST(RecordingCanvas, KeepsLinesDrawnAtOnceLineByLine)
{
    RecordingCanvas c;
    const std::array<QLine, 2> curve{{{10, 20, 30, 40}, {30, 40, 50, 20}}};
    EXPECT_THROW(c.Lines(curve), std::logic_error);
    c.BeginDoc();
    c.Pen = {Qt::blue, 3, PenStyle::Dash};
    c.Lines(curve);
    c.Lines({});
    c.Pen = CanvasPen{};
    c.Line(QPoint(1, 2), QPoint(3, 4));
    c.EndDoc();

    const auto lines = c.Calls(CanvasCall::Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->rect, DeviceRect(10, 20, 30, 40));
    EXPECT_EQ(lines[1]->rect, DeviceRect(30, 40, 50, 20));
    EXPECT_EQ(lines[2]->rect, DeviceRect(1, 2, 3, 4));
    for (const CanvasCall* l : {lines[0], lines[1]})
        EXPECT_EQ(l->pen, (CanvasPen{Qt::blue, 3, PenStyle::Dash}));
    EXPECT_EQ(lines[2]->pen, CanvasPen{});
}

TEST(Barcode, EncodesPlainCode39)
{
    const auto bars = Code39Bars("45010103020201010110000");
    ASSERT_TRUE(bars.has_value());
    // 25 characters with start and stop, five bars each.
    EXPECT_EQ(bars->size(), 25 * 5);
    for (const QRectF& bar : *bars) {
        EXPECT_GE(bar.left(), 0.0);
        EXPECT_LE(bar.right(), 1.0 + 1e-9);
        EXPECT_DOUBLE_EQ(bar.height(), 1.0);
    }
    // No check digit is added: one more character gives exactly five more bars.
    EXPECT_EQ(Code39Bars("ABC-12")->size(), 8 * 5);
}

TEST(Barcode, RefusesWhatCode39CannotCarry)
{
    EXPECT_FALSE(Code39Bars("").has_value());
    EXPECT_FALSE(Code39Bars("AB*C").has_value());
    EXPECT_FALSE(Code39Bars(QString::fromUtf8("Débit")).has_value());

    RecordingCanvas c;
    c.BeginDoc();
    EXPECT_FALSE(c.Barcode39(100, 203, 380, 227, "AB*C"));
    EXPECT_TRUE(c.Calls(CanvasCall::Kind::Barcode).empty());
    EXPECT_TRUE(c.Barcode39(100, 203, 380, 227, "450101"));
    const auto codes = c.Calls(CanvasCall::Kind::Barcode);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0]->text, "450101");
    EXPECT_EQ(codes[0]->rect, DeviceRect(449, 893, 1706, 999));
}

TEST(CanvasPicture, WhiteBecomesTransparentOnlyWhenAsked)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::white);
    logo.setPixelColor(10, 10, QColor(200, 0, 0));
    logo.setPixelColor(11, 10, QColor(254, 255, 255));

    const QImage keyed = CanvasPicture::FromImage(logo, true).Raster();
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
    EXPECT_EQ(keyed.pixelColor(10, 10), QColor(200, 0, 0));
    EXPECT_EQ(qAlpha(keyed.pixel(11, 10)), 255);  // only pure white goes

    const QImage plain = CanvasPicture::FromImage(logo).Raster();
    EXPECT_EQ(plain.pixelColor(0, 0), QColor(Qt::white));

    // A bitmap is reduced to the resolution of its place, never enlarged.
    EXPECT_EQ(CanvasPicture::FromImage(logo).Raster(QSize(20, 10)).size(), QSize(20, 10));
    EXPECT_EQ(CanvasPicture::FromImage(logo).Raster(QSize(400, 200)).size(), QSize(40, 20));
}

TEST(CanvasPicture, MissingOrUnreadableFileStopsTheDocument)
{
    testenv::TempRoot root;
    QFile bad(root.file("logo.bmp"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();

    RecordingCanvas c;
    c.BeginDoc();
    EXPECT_THROW(c.StretchDraw(30, 11, 162, 40, CanvasPicture::FromFile(root.file("logo.bmp"))), PrintError);
    EXPECT_THROW(c.StretchDraw(30, 11, 162, 40, CanvasPicture::FromFile(root.file("none.svg"))), PrintError);
    const QString drawing = testenv::SourceDir() + "/data/Drawings/PlafoQV/450_0.svg";
    c.StretchDraw(30, 11, 162, 40, CanvasPicture::FromFile(drawing, true));
    const auto pictures = c.Calls(CanvasCall::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->text, drawing);
    EXPECT_TRUE(pictures[0]->whiteTransparent);
}

// A document that stops says why in the user's language, its file and
// article named in the text.
TEST(CanvasPicture, TheFailureOfADocumentReadsInTheUsersLanguage)
{
    ProgramTree tree;
    const QString picture = tree.root.file("none.svg");
    struct Case {
        int language;
        const char* picture;
        const char* quantity;
    };
    const Case cases[] = {
        {1, "The picture \"%1\" cannot be read.", "The quantity \"1,5\" of article A12 is not a whole number."},
        {2, "L'image « %1 » ne peut pas être lue.", "La quantité « 1,5 » de l'article A12 n'est pas un nombre entier."},
        {4, "Das Bild „%1“ kann nicht gelesen werden.", "Die Menge „1,5“ des Artikels A12 ist keine ganze Zahl."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        tree.dm->LangueId = c.language;
        RecordingCanvas canvas;
        canvas.BeginDoc();
        try {
            canvas.StretchDraw(30, 11, 162, 40, CanvasPicture::FromFile(picture));
            ADD_FAILURE() << "an unreadable picture was drawn";
        } catch (const PrintError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.picture).arg(picture));
        }
        try {
            CsvPieces("A12", "1,5", "Filter", "");
            ADD_FAILURE() << "a quantity that is no whole number was written";
        } catch (const PrintError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.quantity));
        }
    }
}
