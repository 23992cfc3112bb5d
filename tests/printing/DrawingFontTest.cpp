// The words of a drawing are set in the face its family list names first
// among the installed ones, the face of the document's own words: a list
// read whole would name no family, and the PDF would carry the system's
// sans serif as a face of its own.
#include "tests/printing/PrintingFixture.h"

#include "printing/SvgDrawing.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace printing;

namespace {

// A drawing of 200 x 100 holding `body`, written over whatever `file` held.
void WriteSvg(const QString& file, const QByteArray& body)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" width="200" height="100">)" + body +
              "</svg>\n");
}

}  // namespace

TEST(DrawingFont, AFamilyListSetsTheWordsInTheDocumentsFace)
{
    PrintingFixture f;
    const QString svg = f.root.file("list.svg");
    WriteSvg(svg, R"svg(
  <text x="20" y="40" font-family="Liberation Sans, Arial, sans-serif" font-size="10">Listed</text>
  <g font-family="'Liberation Sans', Arial"><text x="20" y="60" font-size="10">Quoted</text></g>
  <text x="20" y="80" font-family="Arial" font-size="10">Substituted</text>
  <rect x="10" y="10" width="180" height="80" fill="none" stroke="#333333"/>
)svg");

    const SvgDrawing drawing(svg);
    ASSERT_EQ(drawing.Texts().size(), 3);
    EXPECT_EQ(drawing.Texts()[0].families, QStringList({"Liberation Sans", "Arial", "sans-serif"}));
    EXPECT_EQ(drawing.Texts()[1].families, QStringList({"Liberation Sans", "Arial"}));

    if (!HasTools({"pdffonts", "pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString pdf = f.PdfOfPicture("drawing.pdf", CanvasPicture::FromFile(svg), DeviceRect(100, 100, 1100, 600),
                                       [](PrintCanvas& c) { c.TextOut({100, 50}, "Document"); });
    const QString text = QString::fromUtf8(RunTool("pdftotext", {pdf, "-"}).value_or(""));
    for (const char* word : {"Document", "Listed", "Quoted", "Substituted"})
        EXPECT_TRUE(text.contains(word)) << word;
    // One face: the header line, the rule and one row.
    const QStringList fonts = QString::fromUtf8(RunTool("pdffonts", {pdf}).value_or("")).trimmed().split('\n');
    ASSERT_EQ(fonts.size(), 3) << fonts.join('\n').toStdString();
    EXPECT_TRUE(fonts[2].contains("LiberationSans")) << fonts[2].toStdString();
}

// A drawing is read once for all the documents while its file stays the
// same; a drawing written anew is read again.
TEST(KeptDrawing, ReadOnceWhileTheFileStaysTheSame)
{
    PrintingFixture f;
    const QString svg = f.root.file("kept.svg");
    const auto write = [&svg](const char* word) {
        WriteSvg(svg, QByteArray(R"(<text x="20" y="40" font-family="Arial" font-size="10">)") + word + "</text>");
    };
    write("First");
    const std::shared_ptr<const SvgDrawing> first = SvgDrawing::Kept(svg);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Texts().size(), 1);
    EXPECT_EQ(first->Texts()[0].text, "First");
    EXPECT_EQ(SvgDrawing::Kept(svg), first);
    write("Second");
    const std::shared_ptr<const SvgDrawing> second = SvgDrawing::Kept(svg);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->Texts().size(), 1);
    EXPECT_EQ(second->Texts()[0].text, "Second");
    EXPECT_EQ(SvgDrawing::Kept(f.root.file("missing.svg")), nullptr);
}

// A drawing's word that names no weight is set upright and regular, as the
// drawing says, whatever the text drawn before it was set in.
TEST(DrawingFont, AWordWithoutWeightIsRegularAfterABoldText)
{
    if (!HasTools({"pdffonts"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    PrintingFixture f;
    const QString svg = f.root.file("plain.svg");
    WriteSvg(svg, R"svg(
  <text x="20" y="40" font-family="Arial" font-size="10">Plain</text>
)svg");
    const QString pdf = f.root.file("bold-then-drawing.pdf");
    f.form.SetPdfChannel(pdf);
    f.form.PrintDocument([&] {
        PrintCanvas& c = f.form.Canvas();
        c.BeginDoc();
        c.Font.bold = true;
        c.TextOut({100, 50}, "Heading");
        c.StretchDraw(DeviceRect(100, 100, 1100, 600), CanvasPicture::FromFile(svg));
        c.EndDoc();
    });
    const QStringList fonts = QString::fromUtf8(RunTool("pdffonts", {pdf}).value_or("")).trimmed().split('\n');
    ASSERT_EQ(fonts.size(), 4) << fonts.join('\n').toStdString();
    EXPECT_TRUE(fonts.filter(QRegularExpression("^LiberationSans\\s")).size() == 1) << fonts.join('\n').toStdString();
}

// A drawing whose white has to go leaves out its white where that takes out
// exactly the white a picture of it would lose: white painted over nothing of
// the drawing. Elsewhere it gives no drawing, and the canvas draws a picture.
TEST(DrawingWithoutWhite, LeavesOutOnlyWhiteThatCoversNothing)
{
    PrintingFixture f;
    const struct {
        const char* what;
        QByteArray body;
        bool drawn;
    } cases[] = {
        {"a white ground", R"svg(<rect width="200" height="100" fill="#ffffff"/><rect x="10" y="10" width="20" height="20" fill="#1f4e79"/>)svg", true},
        {"white from a group and a style", R"svg(<g fill="white"><rect width="200" height="100"/></g><rect x="5" y="5" width="9" height="9" style="fill:#FFF;stroke:#333"/><circle cx="50" cy="50" r="9"/>)svg", true},
        {"white over a colour", R"svg(<rect width="200" height="100" fill="#1f4e79"/><rect x="10" y="10" width="20" height="20" fill="#ffffff"/>)svg", false},
        {"a white stroke over its own fill", R"svg(<rect width="200" height="100" fill="#1f4e79" stroke="#ffffff"/>)svg", false},
        {"translucent white", R"svg(<rect width="200" height="100" fill="#ffffff" fill-opacity="0.5"/><circle cx="50" cy="50" r="9"/>)svg", false},
        {"a gradient", R"svg(<defs><linearGradient id="g"><stop offset="0" stop-color="#fff"/></linearGradient></defs><rect width="200" height="100" fill="url(#g)"/>)svg", false},
        {"a style sheet", R"svg(<style>rect { fill: white }</style><rect width="200" height="100"/>)svg", false},
        {"an image", R"svg(<image width="10" height="10" href="data:image/png;base64,AAAA"/>)svg", false},
    };
    const QString svg = f.root.file("white.svg");
    for (const auto& c : cases) {
        WriteSvg(svg, c.body + R"svg(<text x="20" y="80" font-family="Arial" font-size="10">Caption</text>)svg");
        const std::shared_ptr<const SvgDrawing> drawing = SvgDrawing::KeptWithoutWhite(svg);
        EXPECT_EQ(drawing != nullptr, c.drawn) << c.what;
        if (drawing) {
            ASSERT_EQ(drawing->Texts().size(), 1) << c.what;
            EXPECT_EQ(drawing->Texts()[0].text, "Caption");
        }
    }
}

// On the page, what lies beneath a drawing whose white has to go shows
// through its white, whether the drawing is drawn or, where its white covers
// colours of its own, made a picture.
TEST(DrawingWithoutWhite, WhatLiesBeneathShowsThroughItsWhite)
{
    if (!HasTools({"pdftoppm", "pdfimages"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    const struct {
        const char* what;
        QByteArray body;
        int images;  // a picture and its mask
    } cases[] = {
        {"a drawing", R"svg(<rect width="200" height="100" fill="#ffffff"/><rect x="150" y="10" width="40" height="80" fill="#0000ff"/>)svg", 0},
        {"a picture", R"svg(<rect width="200" height="100" fill="#ffffff"/><rect x="150" y="10" width="40" height="80" fill="#0000ff"/><rect x="160" y="40" width="10" height="10" fill="#ffffff"/>)svg", 2},
    };
    for (const auto& c : cases) {
        PrintingFixture f;
        const QString svg = f.root.file("ground.svg");
        WriteSvg(svg, c.body);
        const QString pdf = f.root.file("ground.pdf");
        f.form.SetPdfChannel(pdf);
        f.form.PrintDocument([&] {
            PrintCanvas& canvas = f.form.Canvas();
            canvas.BeginDoc();
            canvas.Pen.style = PenStyle::Clear;
            canvas.Brush.color = QColor(255, 0, 0);
            canvas.Rectangle(DeviceRect(100, 100, 1100, 600));
            canvas.StretchDraw(DeviceRect(100, 100, 1100, 600), CanvasPicture::FromFile(svg, true));
            canvas.EndDoc();
        });
        const QStringList images = QString::fromUtf8(RunTool("pdfimages", {"-list", pdf}).value_or("")).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(images.size() - 2, c.images) << c.what;
        // 1 mm is 10 device units: at 254 dots per inch a pixel is one.
        ASSERT_TRUE(RunTool("pdftoppm", {"-r", "254", "-png", "-singlefile", pdf, f.root.file("ground")})) << c.what;
        const QImage page(f.root.file("ground.png"));
        ASSERT_FALSE(page.isNull()) << c.what;
        EXPECT_EQ(page.pixelColor(300, 350), QColor(255, 0, 0)) << c.what << ": the white ground";
        // A picture's colours are stored as JPEG: near enough.
        const QColor own = page.pixelColor(900, 350);
        EXPECT_TRUE(own.blue() > 190 && own.red() < 30 && own.green() < 30) << c.what << ": the drawing's own colour";
    }
}
