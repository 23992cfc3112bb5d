// A PDF whose faces are embedded through the process's lookups of them is
// the PDF Qt's engine writes on its own, byte for byte but for its date,
// from the first document that embeds a face to the later ones that embed
// more of its glyphs or fewer.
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

TEST(PdfFaces, APainterOnAnythingButAPdfIsLeftAsItIs)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.drawText(QPointF(2, 15), "A");
    ReuseFaceLookups(painter);
    EXPECT_TRUE(painter.end());
}
