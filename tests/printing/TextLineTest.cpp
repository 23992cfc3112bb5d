// Kept text lines draw what QPainter::drawText draws for a single line in a
// box: the same text items at the same places in the same fonts.
#include "printing/TextLine.h"

#include "framework/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace printing;

namespace {

// Draws each text twice on recording paint devices, once with QPainter::drawText and once with
// KeptLine followed by DrawKeptLine, and expects equal lists of text items. The painter hands its
// items to ItemEngine, which stores them as DrawnItem values, and Drawn returns the list of one
// fresh ItemDevice. The other tests check which texts and painter states get null from KeptLine,
// and that a text asked for again in the same font gives the same pointer.
struct DrawnItem {
    QPointF at;
    QString text;
    double width;
    QString font;
    QTransform transform;
    // The width must match to the last bit, while QPointF's own comparison lets the position
    // differ by a tiny rounding error.
    bool operator==(const DrawnItem&) const = default;
};

// GoogleTest finds this function through the namespace of DrawnItem, so it has to stay beside the
// struct; otherwise a failed comparison prints raw bytes.
void PrintTo(const DrawnItem& d, std::ostream* os)
{
    *os << qPrintable(d.text) << " at (" << d.at.x() << ", " << d.at.y() << ") width " << d.width << " in "
        << qPrintable(d.font) << " under (" << d.transform.m11() << ", " << d.transform.m12() << ", "
        << d.transform.m21() << ", " << d.transform.m22() << ", " << d.transform.dx() << ", " << d.transform.dy() << ")";
}

// A device of 254 dots per inch, as the PDF canvas, that keeps the text
// items its painter hands the engine.
class ItemEngine : public QPaintEngine {
public:
    std::vector<DrawnItem> items;
    // False here would make QPainter::begin fail, and no item would reach the engine.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing is tracked here because drawTextItem takes the font from the item and the transform
    // from the painter at the moment of the call.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        items.push_back({p, item.text(), item.width(), item.font().key(), painter()->transform()});
    }
    Type type() const override { return QPaintEngine::User; }
};

class ItemDevice : public QPaintDevice {
public:
    ItemEngine engine;
    // The engine is a member, so the device must outlive its painter; Drawn declares the device
    // first for that order.
    QPaintEngine* paintEngine() const override { return const_cast<ItemEngine*>(&engine); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        // Ten dots to the millimetre: 2100 dots at 254 per inch are 210 mm, which agrees with the
        // millimetre metrics below.
        case PdmWidth: return 2100;
        case PdmHeight: return 2970;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 254;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // Qt expects this ratio as a fixed-point integer, so a ratio of 1 is the scale constant
        // itself.
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

QFont DocumentFont(double points, bool bold)
{
    QFont f("Arial");
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

struct Case {
    QString text;
    int flags;
    // Degrees counter-clockwise; Drawn negates the value because QPainter turns clockwise for
    // positive angles.
    double angle;
    double scale;
};

// What drawText draws, and what the kept line draws, on a fresh device each.
std::vector<DrawnItem> Drawn(const Case& c, const QFont& font, bool kept)
{
    ItemDevice device;
    QPainter painter(&device);
    painter.scale(c.scale, c.scale);
    painter.setFont(font);
    QRectF box(123, 457, 311, 37);
    if (c.angle != 0) {
        // Turns the box about its own top-left corner: the origin moves to (123, 457), the axes
        // turn, and the box is then put at (0, 0). Without the move it would swing about the
        // page's origin.
        painter.translate(box.topLeft());
        painter.rotate(-c.angle);
        box.moveTopLeft(QPointF(0, 0));
    }
    const int flags = c.flags | Qt::TextSingleLine | Qt::TextDontClip;
    if (kept) {
        KeptTextLine* line = KeptLine(painter, c.text);
        EXPECT_NE(line, nullptr) << c.text.toStdString();
        // An ASSERT cannot be used in a function that returns a value, so a null line is reported
        // above and skipped here.
        if (line)
            DrawKeptLine(painter, *line, box, flags);
    } else {
        painter.drawText(box, flags, c.text);
    }
    painter.end();
    return device.engine.items;
}

}  // namespace

TEST(KeptTextLine, DrawsTheItemsAndPlacesOfQtsDrawText)
{
    RegisterProgramFonts();
    const std::vector<Case> cases = {
        {"Supply", Qt::AlignLeft | Qt::AlignTop, 0, 1},
        {"1 250 m³/h", Qt::AlignRight | Qt::AlignTop, 0, 1},
        {"€ 4 312,50", Qt::AlignHCenter | Qt::AlignVCenter, 0, 1},
        {"Débit d'air (m³/h) à 20 °C", Qt::AlignLeft | Qt::AlignVCenter, 0, 1},
        {"Ø 315 – 0,85 kW", Qt::AlignHCenter | Qt::AlignBottom, 0, 1},
        {"  spaces at both ends  ", Qt::AlignRight | Qt::AlignBottom, 0, 1},
        {"ends with a space ", Qt::AlignHCenter | Qt::AlignTop, 0, 1},
        {"Wärmetauscher Ölfilter", Qt::AlignRight | Qt::AlignVCenter, 0, 0.47},
        {"odd centre 7", Qt::AlignHCenter | Qt::AlignVCenter, 0, 0.47},
        {"A & B", Qt::AlignLeft | Qt::AlignTop, 0, 1},
        {"Rotated 90", Qt::AlignLeft | Qt::AlignVCenter, 90, 1},
        {"Rotated 30", Qt::AlignHCenter | Qt::AlignVCenter, 30, 0.47},
        {"a", Qt::AlignRight | Qt::AlignBottom, 0, 2.3},
    };
    for (const QFont& font : {DocumentFont(8, false), DocumentFont(9.5, true), DocumentFont(5.25, false)})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text.toStdString() + " " + font.key().toStdString());
            const std::vector<DrawnItem> qt = Drawn(c, font, false);
            // Two empty lists would compare equal and prove nothing.
            ASSERT_FALSE(qt.empty());
            EXPECT_EQ(Drawn(c, font, true), qt);
            // Drawn again from the kept layout, the same.
            EXPECT_EQ(Drawn(c, font, true), qt);
        }
}

TEST(KeptTextLine, LeavesToDrawTextWhatAPlainLineWouldSetOtherwise)
{
    RegisterProgramFonts();
    ItemDevice device;
    QPainter painter(&device);
    painter.setFont(DocumentFont(8, false));
    // The null string has nothing to set; the others hold a line break, a tab, right-to-left
    // letters and a Unicode line separator.
    for (const QString& text : {QString(), QString("two\nlines"), QString("tab\there"), QString("שלום"),
                                QString("line\u2028separator")})
        EXPECT_EQ(KeptLine(painter, text), nullptr) << text.toStdString();
    QFont underlined = DocumentFont(8, false);
    underlined.setUnderline(true);
    painter.setFont(underlined);
    EXPECT_EQ(KeptLine(painter, "Total"), nullptr);
    // The plain font comes back first, so that the layout direction alone can cause the null
    // below.
    painter.setFont(DocumentFont(8, false));
    painter.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(KeptLine(painter, "Total"), nullptr);
}

TEST(KeptTextLine, OneLayoutPerTextFontAndResolutionForgottenWhenTheFontsChange)
{
    RegisterProgramFonts();
    ItemDevice device;
    QPainter painter(&device);
    painter.setFont(DocumentFont(8, false));
    KeptTextLine* first = KeptLine(painter, "Kept once");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(KeptLine(painter, "Kept once"), first);
    painter.setFont(DocumentFont(8, true));
    EXPECT_NE(KeptLine(painter, "Kept once"), first);
    // At least two, as earlier tests in the same process may have left lines of their own.
    EXPECT_GE(KeptLineCount(), 2u);

    const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    ASSERT_GE(id, 0) << "a font file to add";
    // Lets the notice of the changed fonts arrive before the count is read. From here on the
    // pointer in first must not be used.
    QCoreApplication::processEvents();
    EXPECT_EQ(KeptLineCount(), 0u);
    QFontDatabase::removeApplicationFont(id);
    QCoreApplication::processEvents();
}
