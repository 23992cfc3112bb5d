// A PDF whose faces are embedded through the process's lookups of them, and
// whose pictures are written from the process's JPEGs of them, is the PDF
// Qt's engine writes on its own, byte for byte but for its date: from the
// first document that embeds a face or shows a picture to the later ones.
#include "printing/PdfFaces.h"

#include "framework/Fonts.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace printing;

namespace {

// One page of `lines` in a regular and a bold face, the regular also at a
// second size; `reuse` embeds the faces through the kept lookups.
QByteArray Pdf(const QStringList& lines, bool reuse)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(254);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        QPainter painter(&writer);
        QFont regular("Arial");
        regular.setPointSizeF(8 * 254.0 / writer.logicalDpiY());
        regular.setKerning(false);
        QFont bold = regular;
        bold.setBold(true);
        QFont large = regular;
        large.setPointSizeF(2 * regular.pointSizeF());
        int y = 200;
        for (const QString& line : lines) {
            for (const QFont& font : {regular, bold, large}) {
                painter.setFont(font);
                painter.drawText(QPointF(150, y), line);
                y += 80;
            }
        }
        if (reuse)
            ReuseFaceLookups(painter);
        EXPECT_TRUE(painter.end());
    }
    return buffer.data();
}

// The document's date is the only thing two writings of it differ in.
QByteArray WithoutDate(const QByteArray& pdf)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

}  // namespace

TEST(PdfFaces, DocumentsEmbedTheirFacesAsQtsEngineAloneWould)
{
    RegisterProgramFonts();
    const QStringList documents[] = {
        {QStringLiteral("Supply 1 250 m³/h at 180 Pa")},
        // More glyphs of the same faces, accents, symbols, a code above the
        // basic plane and one no face has.
        {QString::fromUtf8("Débit d'air – Ø 160 mm, € 4 312,50, ±5 %, 23 °C"), QString::fromUtf8("Größe ÆØÅ ŒŠŽ µ² ³ ½"),
         QString::fromUtf8("\U0001F600 \u4E2D")},
        // Fewer glyphs again, all of them already kept.
        {QStringLiteral("Pa")},
    };
    for (const QStringList& lines : documents) {
        const QByteArray alone = WithoutDate(Pdf(lines, false));
        const QByteArray reusing = WithoutDate(Pdf(lines, true));
        ASSERT_GT(alone.size(), 1000);
        EXPECT_EQ(reusing, alone) << lines.join(' ').toStdString();
    }
}

namespace {

// A page showing `image` twice, in two places, and a line of text;
// `lossless` asks the engine for lossless pictures, `reuse` writes the
// picture from the kept JPEG.
QByteArray PdfWithPicture(const QImage& image, bool lossless, bool reuse)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(254);
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::LosslessImageRendering, lossless);
        painter.drawText(QPointF(150, 100), QStringLiteral("Side view"));
        for (const QRectF& target : {QRectF(100, 200, 400, 300), QRectF(700, 200, 200, 150)}) {
            if (reuse)
                ReuseJpegOf(painter, target, image);
            painter.drawImage(target, image);
        }
        EXPECT_TRUE(painter.end());
    }
    return buffer.data();
}

QImage Picture(QImage::Format format, bool transparentCorner)
{
    QImage image(120, 90, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(2 * x, 3 * y, (x * y) % 256, transparentCorner && x < 10 && y < 10 ? 0 : 255));
    return image;
}

}  // namespace

TEST(PdfFaces, PicturesAreWrittenAsQtsEngineAloneWould)
{
    struct Case {
        const char* name;
        QImage image;
        bool lossless;
    };
    const Case cases[] = {
        {"opaque", Picture(QImage::Format_RGB32, false), false},
        {"opaque, lossless document", Picture(QImage::Format_RGB32, false), true},
        {"transparent corner", Picture(QImage::Format_ARGB32, true), false},
        {"premultiplied", Picture(QImage::Format_ARGB32_Premultiplied, false), false},
    };
    for (const Case& c : cases) {
        const QByteArray alone = WithoutDate(PdfWithPicture(c.image, c.lossless, false));
        // The first document makes the JPEG, the second writes the kept one.
        for (int document = 0; document < 2; ++document)
            EXPECT_EQ(WithoutDate(PdfWithPicture(c.image, c.lossless, true)), alone) << c.name << ", document " << document;
    }
    // The opaque picture is written once, as JPEG, for both its places.
    const QByteArray opaque = PdfWithPicture(cases[0].image, false, true);
    EXPECT_EQ(opaque.count("/Subtype /Image"), 1);
    EXPECT_EQ(opaque.count("/DCTDecode"), 1);
}

TEST(PdfFaces, APainterOnAnythingButAPdfIsLeftAsItIs)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.drawText(QPointF(2, 15), "A");
    const QImage picture = Picture(QImage::Format_RGB32, false);
    ReuseJpegOf(painter, QRectF(0, 0, 10, 10), picture);
    painter.drawImage(QRectF(0, 0, 10, 10), picture);
    ReuseFaceLookups(painter);
    EXPECT_TRUE(painter.end());
}
