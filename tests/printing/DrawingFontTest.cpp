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
