// Real documents: a PDF read back with the poppler tools and zbarimg, the
// printer canvas (printing into a PDF file), and failed writes.
#include "tests/printing/PrintingFixture.h"

#include "printing/SvgDrawing.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace printing;

namespace {

const QString QcCode = "45010103020201010110000";
const QString FlowText = QString::fromUtf8("Débit 1.250 m³/h – Ø 160 mm");

const QStringList Tools{"pdftotext", "pdfinfo", "pdffonts", "pdftoppm", "zbarimg"};

QString drawingFile()
{
    return testenv::SourceDir() + "/data/Drawings/PlafoQV/450_0.svg";
}

// A logo on a white ground, as the logo files are.
QString writeLogo(const testenv::TempRoot& root)
{
    QImage logo(264, 60, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter(&logo).fillRect(10, 10, 100, 40, QColor(0, 60, 140));
    const QString file = root.file("logoPrint.bmp");
    logo.save(file);
    return file;
}

// An offer-like portrait page and a landscape drawing page.
void drawSample(PrintCanvas& c, const QString& logo)
{
    c.SetOrientation(Orientation::Portrait);
    c.BeginDoc();
    c.StretchDraw(30, 11, 162, 40, CanvasPicture::FromFile(logo, true));
    c.Font.size = 12;
    c.Font.bold = true;
    c.DrawText(85, 12, 385, 13, HAlign::Right, VAlign::Top, "Offre de prix Plafo");
    c.Font = CanvasFont{};
    c.Rectangle(30, 100, 450, 140);
    c.TextOut(35, 104, FlowText);
    c.AlignedText(445, 112, HAlign::Right, "750,00 EUR");
    c.Font.angle = 90;
    c.TextOut(35, 400, "Rotated");
    c.Font.angle = 0;
    c.Rectangle(30, 150, 450, 180);
    EXPECT_TRUE(c.Barcode39(100, 153, 380, 177, QcCode));
    c.SetOrientation(Orientation::Landscape);
    c.NewPage();
    c.StretchDraw(DeviceRect(80, 80, c.PageWidth() - 80, c.PageHeight() - 80), CanvasPicture::FromFile(drawingFile()));
    c.Font.size = 7;
    c.TextOut(QPoint(80, c.PageHeight() - 75), "Printed by Plafo selection program");
    c.EndDoc();
}

struct WordBox {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The first occurrence of `word` in pdftotext's bounding-box output, points.
std::optional<WordBox> findWord(const QByteArray& bbox, const QString& word)
{
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = re.globalMatch(QString::fromUtf8(bbox)); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(5) == word)
            return WordBox{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble()};
    }
    return std::nullopt;
}

double points(int deviceUnits)
{
    return deviceUnits / 254.0 * 72.0;
}

QStringList filesIn(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
}

// The pixels of `a` whose colour `b` shows neither there nor beside them:
// what differs by more than the rounding of a shape's edge, which a
// rasteriser may do otherwise for one path than for the same lines stroked
// one by one where they meet.
int PixelsNotNearby(const QImage& a, const QImage& b)
{
    int far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb colour = a.pixel(x, y);
            if (b.pixel(x, y) == colour)
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.valid(x + dx, y + dy) && b.pixel(x + dx, y + dy) == colour;
            far += near ? 0 : 1;
        }
    return far;
}

}  // namespace

TEST(PdfDocument, ReadsBackTextPictureAndBarcode)
{
    if (!HasTools(Tools))
        GTEST_SKIP() << "poppler-utils or zbar-tools are not installed";
    PrintingFixture f;
    const QString logo = writeLogo(f.root);
    const QString pdf = f.root.file("Offer 1.pdf");
    f.form.SetPdfChannel(pdf);
    f.form.Properties.title = "Offre de prix";
    f.form.PrintDocument([&] { drawSample(f.form.Canvas(), logo); });

    ASSERT_TRUE(QFile::exists(pdf));
    QStringList expectedFiles{"Offer 1.pdf", "logoPrint.bmp"};
    EXPECT_EQ(filesIn(f.root.path()), expectedFiles) << "no temporary file is left behind";

    const QString info = QString::fromUtf8(RunTool("pdfinfo", {"-f", "1", "-l", "2", pdf}).value_or(""));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\n"))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+1 size:\\s+595 x 842"))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+2 size:\\s+842 x 595"))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression("PDF version:\\s+1.6")));
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Offre de prix")));
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Plafo QV Serie")));

    const QString text = QString::fromUtf8(RunTool("pdftotext", {pdf, "-"}).value_or(""));
    EXPECT_TRUE(text.contains(FlowText)) << qPrintable(text);
    EXPECT_TRUE(text.contains("Offre de prix Plafo"));
    EXPECT_TRUE(text.contains("Printed by Plafo selection program"));

    // Positions: the text's top at its line, the right-aligned price ending at x 445.
    const QByteArray bbox = RunTool("pdftotext", {"-bbox", pdf, "-"}).value_or("");
    const auto flow = findWord(bbox, QString::fromUtf8("Débit"));
    const auto price = findWord(bbox, "EUR");
    ASSERT_TRUE(flow && price);
    EXPECT_NEAR(flow->xMin, points(157), 0.6);
    EXPECT_NEAR(flow->yMin, points(458), 0.6);
    EXPECT_NEAR(price->xMax, points(1998), 0.6);
    // Turned by 90°: the text rises from its anchor (x 35, line 400).
    const auto turned = findWord(bbox, "Rotated");
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->xMin, points(157), 0.6);
    EXPECT_NEAR(turned->yMax, points(1761), 0.6);
    EXPECT_GT(turned->yMax - turned->yMin, 2 * (turned->xMax - turned->xMin));

    // Every font is embedded.
    const QStringList fonts = QString::fromUtf8(RunTool("pdffonts", {pdf}).value_or("")).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2);
    for (const QString& line : fonts.mid(2)) {
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5);
        EXPECT_EQ(columns[columns.size() - 5], "yes") << qPrintable(line);
    }

    // The bar code, rendered as a printer would, decodes to the code.
    ASSERT_TRUE(RunTool("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-png", pdf, f.root.file("page")}));
    const QStringList pages = QDir(f.root.path()).entryList({"page*.png"});
    ASSERT_EQ(pages.size(), 1);
    const auto decoded = RunTool("zbarimg", {"--raw", "-q", f.root.file(pages.first())});
    ASSERT_TRUE(decoded.has_value()) << "zbarimg found no bar code";
    EXPECT_EQ(QString::fromUtf8(*decoded).trimmed(), QcCode);
}

TEST(PrinterDocument, PlacesTextLikeThePdf)
{
    if (!HasTools({"pdftotext", "pdfinfo"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    testenv::TempRoot root;
    const QString file = root.file("printer.pdf");
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    {
        PrinterCanvas canvas(std::move(printer), {"Order", "Plafo QV Serie"});
        drawSample(canvas, writeLogo(root));
    }
    const QByteArray bbox = RunTool("pdftotext", {"-bbox", file, "-"}).value_or("");
    const auto flow = findWord(bbox, QString::fromUtf8("Débit"));
    const auto price = findWord(bbox, "EUR");
    ASSERT_TRUE(flow && price) << bbox.constData();
    EXPECT_NEAR(flow->xMin, points(157), 0.6);
    EXPECT_NEAR(flow->yMin, points(458), 0.6);
    EXPECT_NEAR(price->xMax, points(1998), 0.6);
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {"-f", "1", "-l", "2", file}).value_or(""));
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+2 size:\\s+842 x 595"))) << qPrintable(info);
}

// Lines handed to the canvas at once (one path in the PDF) show what the
// same lines drawn one by one show: each line in its pen, a later pen over
// an earlier one where they cross, no joins where two lines of a pen meet,
// and a dotted pen's pattern starting anew on each line.
TEST(PdfDocument, LinesDrawnAtOnceShowAsLinesDrawnOneByOne)
{
    if (!HasTools({"pdftocairo"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    testenv::TempRoot root;
    struct Stroke {
        CanvasPen pen;
        std::vector<QLine> lines;
    };
    const std::vector<Stroke> strokes{
        {{Qt::red, 30, PenStyle::Solid}, {{100, 300, 1000, 300}}},
        // A V and a corner whose arms meet, a crossing and a line along the
        // red one.
        {{QColor(0, 128, 0), 12, PenStyle::Solid},
         {{200, 150, 260, 420},
          {260, 420, 320, 150},
          {400, 150, 400, 450},
          {400, 450, 520, 450},
          {350, 250, 900, 350},
          {500, 300, 900, 300}}},
        // Dotted lines whose starts lie off the pattern of the line before.
        {{QColor(192, 192, 192), 6, PenStyle::Dot}, {{100, 500, 1000, 500}, {107, 530, 1000, 530}, {113, 560, 1000, 560}}},
        {{Qt::blue, 20, PenStyle::Solid}, {{600, 150, 600, 600}}},
    };
    // The page at a pixel a device unit, not smoothed: a pixel is of one
    // pen or of none.
    const auto page = [&](const QString& name, bool atOnce) {
        const QString pdf = root.file(name + ".pdf");
        {
            PdfCanvas c(pdf);
            c.BeginDoc();
            for (const Stroke& s : strokes) {
                c.Pen = s.pen;
                if (atOnce)
                    c.Lines(s.lines);
                else
                    for (const QLine& l : s.lines)
                        c.Line(l.p1(), l.p2());
            }
            c.EndDoc();
        }
        const QString prefix = root.file(name);
        EXPECT_TRUE(RunTool("pdftocairo", {"-r", "254", "-antialias", "none", "-singlefile", "-png", pdf, prefix}));
        return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
    };
    const QImage oneByOne = page("one by one", false), atOnce = page("at once", true);
    ASSERT_FALSE(oneByOne.isNull());
    ASSERT_EQ(atOnce.size(), oneByOne.size());
    EXPECT_EQ(PixelsNotNearby(atOnce, oneByOne), 0);
    EXPECT_EQ(PixelsNotNearby(oneByOne, atOnce), 0);
    // The comparison sees the lines: the blue one over the red one and the
    // green one along it, a dot of the second dotted line.
    EXPECT_EQ(oneByOne.pixelColor(600, 300), QColor(Qt::blue));
    EXPECT_EQ(oneByOne.pixelColor(700, 300), QColor(0, 128, 0));
    EXPECT_EQ(oneByOne.pixelColor(108, 530), QColor(192, 192, 192));
}

// ---- Failed writes ------------------------------------------------------------------

// A text that fits its column is drawn as it is; one too long for it is drawn
// smaller and cut with "…" so that it ends inside the column.
TEST(PdfDocument, FittedTextStaysInsideItsColumn)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    PrintingFixture f;
    const QString pdf = f.root.file("fitted.pdf");
    f.form.SetPdfChannel(pdf);
    const QString longName = QString::fromUtf8(
        "Bureau d'études Thermique & Fluides Associés SPRL — Département des installations techniques et "
        "de la maintenance des bâtiments publics");
    double columnEnd = 0;
    f.form.PrintDocument([&] {
        PrintCanvas& c = f.form.Canvas();
        c.BeginDoc();
        columnEnd = points(c.Grid().Pt(298, 60).x());
        c.Font.fitWidth = true;
        c.DrawText(100, 40, 298, 40, HAlign::Left, VAlign::Top, "Lenoir");
        c.DrawText(100, 60, 298, 60, HAlign::Left, VAlign::Top, longName);
        c.Font.fitWidth = false;
        c.TextOut(100, 80, "Martin");
        c.EndDoc();
    });
    const QByteArray bbox = RunTool("pdftotext", {"-bbox", pdf, "-"}).value_or("");
    const auto fitting = findWord(bbox, "Lenoir");
    const auto plain = findWord(bbox, "Martin");
    const auto first = findWord(bbox, "Bureau");
    ASSERT_TRUE(fitting && plain && first) << bbox.constData();
    EXPECT_NEAR(fitting->yMax - fitting->yMin, plain->yMax - plain->yMin, 0.1);
    EXPECT_LT(first->yMax - first->yMin, plain->yMax - plain->yMin);
    const QString text = QString::fromUtf8(RunTool("pdftotext", {pdf, "-"}).value_or(""));
    EXPECT_TRUE(text.contains(QString::fromUtf8("…"))) << qPrintable(text);
    static const QRegularExpression word(R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="([\d.]+)")re");
    for (auto it = word.globalMatch(QString::fromUtf8(bbox)); it.hasNext();) {
        const auto m = it.next();
        if (std::abs(m.captured(1).toDouble() - first->yMin) < 1) {
            EXPECT_LE(m.captured(2).toDouble(), columnEnd + 0.5);
        }
    }
}

// A text a little too long for its column (a German caption before its
// value) is set smaller and stays whole: only past the smallest size is it
// shortened with "…".
TEST(PdfDocument, FittedTextALittleTooLongStaysWhole)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString caption = "Wasserseitiger Druckverlust :";
    // Its width when drawn as it is, in grid units.
    double natural = 0;
    {
        PrintingFixture f;
        const QString pdf = f.root.file("plain.pdf");
        f.form.SetPdfChannel(pdf);
        double pointsPerUnit = 0;
        f.form.PrintDocument([&] {
            PrintCanvas& c = f.form.Canvas();
            c.BeginDoc();
            pointsPerUnit = (points(c.Grid().Pt(300, 40).x()) - points(c.Grid().Pt(100, 40).x())) / 200;
            c.TextOut(100, 40, caption);
            c.EndDoc();
        });
        const QByteArray bbox = RunTool("pdftotext", {"-bbox", pdf, "-"}).value_or("");
        const auto first = findWord(bbox, "Wasserseitiger");
        const auto last = findWord(bbox, ":");
        ASSERT_TRUE(first && last) << bbox.constData();
        natural = (last->xMax - first->xMin) / pointsPerUnit;
    }
    for (const double share : {0.99, 0.95, 0.9, 0.8}) {
        SCOPED_TRACE(share);
        PrintingFixture f;
        const QString pdf = f.root.file("fitted.pdf");
        f.form.SetPdfChannel(pdf);
        f.form.PrintDocument([&] {
            PrintCanvas& c = f.form.Canvas();
            c.BeginDoc();
            c.Font.fitWidth = true;
            c.DrawText(100, 40, 100 + natural * share, 40, HAlign::Left, VAlign::Top, caption);
            c.EndDoc();
        });
        const QString text = QString::fromUtf8(RunTool("pdftotext", {pdf, "-"}).value_or("")).trimmed();
        EXPECT_EQ(text, caption);
    }
}

// The words of a drawing are set as text where the drawing puts them (its
// anchor, the groups' transforms and fonts); a text the painter would not set
// as the renderer does stays with the renderer.
TEST(PdfDocument, DrawingTextIsTextInThePdf)
{
    PrintingFixture f;
    const QString svg = f.root.file("labels.svg");
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
  <rect x="10" y="10" width="180" height="80" fill="#eeeeee" stroke="#333333"/>
  <text x="100" y="50" font-family="Liberation Sans" font-size="10" text-anchor="middle" fill="#333">Middle</text>
  <g transform="translate(20 0)" font-family="Liberation Sans" font-size="8" font-weight="bold">
    <text x="170" y="80" text-anchor="end">Ending &amp; more</text>
  </g>
  <text x="30" y="90" font-size="6" transform="rotate(-90 30 90)" font-family="Liberation Sans">Turned</text>
  <text x="20" y="20" font-size="6" font-family="Liberation Sans">A <tspan font-weight="bold">Spanned</tspan></text>
  <g stroke="#ff0000"><text x="20" y="30" font-size="6" font-family="Liberation Sans">Stroked</text></g>
</svg>
)svg");
    file.close();

    const SvgDrawing drawing(svg);
    ASSERT_TRUE(drawing.IsValid());
    QStringList taken;
    for (const SvgDrawing::Text& t : drawing.Texts())
        taken << t.text;
    EXPECT_EQ(taken, QStringList({"Middle", "Ending & more", "Turned"}));
    ASSERT_EQ(drawing.Texts().size(), 3);
    EXPECT_EQ(drawing.Texts()[1].weight, 700);
    EXPECT_FALSE(drawing.Texts()[0].weight) << "unsaid: the painter's font's";

    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString pdf = f.root.file("drawing.pdf");
    f.form.SetPdfChannel(pdf);
    // Five device units a user unit: the drawing at (100, 100) to (1100, 600).
    f.form.PrintDocument([&] {
        PrintCanvas& c = f.form.Canvas();
        c.BeginDoc();
        c.StretchDraw(DeviceRect(100, 100, 1100, 600), CanvasPicture::FromFile(svg));
        c.EndDoc();
    });
    const QByteArray bbox = RunTool("pdftotext", {"-bbox", pdf, "-"}).value_or("");
    const auto middle = findWord(bbox, "Middle");
    const auto more = findWord(bbox, "more");
    const auto turned = findWord(bbox, "Turned");
    ASSERT_TRUE(middle && more && turned) << bbox.constData();
    EXPECT_NEAR((middle->xMin + middle->xMax) / 2, points(600), 0.6);
    EXPECT_NEAR(more->xMax, points(1050), 0.6);
    EXPECT_NEAR(turned->yMax, points(550), 0.6);
    EXPECT_GT(turned->yMax - turned->yMin, 2 * (turned->xMax - turned->xMin));
    // The glyphs' height is the font size: 10 user units, 50 device units.
    EXPECT_NEAR(middle->yMax - middle->yMin, points(50) * 1.15, points(50) * 0.25);
    EXPECT_FALSE(findWord(bbox, "Spanned")) << "drawn by the renderer, as outlines";
}

TEST(PdfDocument, FolderThatCannotBeWrittenLeavesNoFile)
{
    PrintingFixture f;
    const QString pdf = f.root.file("missing folder/offer.pdf");
    f.form.SetPdfChannel(pdf);
    const QString logo = writeLogo(f.root);
    EXPECT_THROW(f.form.PrintDocument([&] { drawSample(f.form.Canvas(), logo); }), PrintError);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(PdfDocument, FailureWhileDrawingKeepsTheEarlierFile)
{
    PrintingFixture f;
    const QString pdf = f.root.file("offer.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier offer");
    }
    f.form.SetPdfChannel(pdf);
    int pass = 0;
    // The counting pass succeeds; the real one fails after its first page.
    EXPECT_THROW(f.form.PrintDocument([&] {
        PrintCanvas& c = f.form.Canvas();
        c.BeginDoc();
        c.TextOut(35, 104, "first page");
        if (++pass == 2)
            throw PrintError("the printer of the second page broke");
        c.EndDoc();
    }),
                 PrintError);
    EXPECT_EQ(pass, 2);
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "earlier offer");
    EXPECT_EQ(filesIn(f.root.path()), QStringList{"offer.pdf"});
}

TEST(PdfDocument, NoOverwriteKeepsAnExistingFile)
{
    testenv::TempRoot root;
    const QString pdf = root.file("offer.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier offer");
    }
    PdfCanvas canvas(pdf, {}, false);
    canvas.BeginDoc();
    canvas.TextOut(35, 104, "new offer");
    EXPECT_THROW(canvas.EndDoc(), PrintError);
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "earlier offer");

    // An abandoned document writes nothing at all.
    const QString other = root.file("abandoned.pdf");
    {
        PdfCanvas abandoned(other);
        abandoned.BeginDoc();
        abandoned.TextOut(35, 104, "never written");
    }
    EXPECT_FALSE(QFile::exists(other));
}
