#include "series/singleflow/print/CanvasSurface.h"
#include "series/singleflow/print/FanPages.h"
#include "series/singleflow/print/PageDrawing.h"

#include "framework/DM1.h"
#include "framework/Fonts.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "printing/PrintCanvas.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <QFontMetricsF>
#include <QHashFunctions>
#include <QImage>

#include <unordered_map>
#include <vector>

namespace singleflow {

using printing::CanvasFont;
using printing::PrintCanvas;

// ---- The canvas surface of the charts ---------------------------------------------------

void CanvasSurface::Pen(const QColor& colour, int width, Qt::PenStyle style)
{
    printing::PenStyle s = printing::PenStyle::Solid;
    if (style == Qt::DotLine)
        s = printing::PenStyle::Dot;
    else if (style == Qt::DashLine)
        s = printing::PenStyle::Dash;
    else if (style == Qt::NoPen)
        s = printing::PenStyle::Clear;
    c_.Pen = {colour, width, s};
    c_.Font.color = colour;
}

void CanvasSurface::Brush(std::optional<QColor> colour)
{
    c_.Brush = colour ? printing::CanvasBrush{*colour, printing::BrushStyle::Solid}
                      : printing::CanvasBrush{Qt::white, printing::BrushStyle::Clear};
}

void CanvasSurface::Font(const QString& family, int points, bool bold)
{
    const QColor colour = c_.Font.color;
    c_.Font = CanvasFont();
    c_.Font.name = family;
    c_.Font.size = points;
    c_.Font.bold = bold;
    c_.Font.color = colour;
}

void CanvasSurface::Line(QPoint from, QPoint to) { c_.Line(from + origin_, to + origin_); }

void CanvasSurface::Lines(std::span<const QLine> lines)
{
    std::vector<QLine> placed;
    placed.reserve(lines.size());
    for (const QLine& line : lines)
        placed.push_back(line.translated(origin_));
    c_.Lines(placed);
}

// A line for each side, as the page has always drawn an outline: no joins
// at the corners.
void CanvasSurface::Outline(const QPolygon& points, bool closed)
{
    std::vector<QLine> sides;
    for (qsizetype i = 1; i < points.size(); ++i)
        sides.emplace_back(points[i - 1], points[i]);
    if (closed && !points.isEmpty())
        sides.emplace_back(points.back(), points.front());
    Lines(sides);
}

void CanvasSurface::Polyline(const QPolygon& points) { Outline(points, false); }

void CanvasSurface::Rect(int x1, int y1, int x2, int y2)
{
    c_.Rectangle(printing::DeviceRect(x1 + origin_.x(), y1 + origin_.y(), x2 + origin_.x(), y2 + origin_.y()));
}

void CanvasSurface::Circle(QPoint centre, int radius)
{
    const QPoint p = centre + origin_;
    c_.Ellipse(printing::DeviceRect(p.x() - radius, p.y() - radius, p.x() + radius, p.y() + radius));
}

void CanvasSurface::FillPolygon(const QPolygon& points, const QColor& colour)
{
    const printing::CanvasPen pen = c_.Pen;
    c_.Pen.color = colour;
    Outline(points, true);
    c_.Pen = pen;
}

void CanvasSurface::Text(QPoint at, const QString& text, Qt::Alignment align, bool /*opaque*/)
{
    const QPoint p = at + origin_;
    const printing::HAlign h = (align & Qt::AlignRight)     ? printing::HAlign::Right
                               : (align & Qt::AlignHCenter) ? printing::HAlign::Center
                                                            : printing::HAlign::Left;
    const printing::VAlign v = (align & Qt::AlignVCenter) ? printing::VAlign::Center : printing::VAlign::Top;
    c_.DrawText(printing::DeviceRect(p.x(), p.y(), p.x(), p.y()), h, v, text);
}

// ---- Grid, flows, header and footer --------------------------------------------------------

printing::PageGrid FanPageGrid(int pageWidth, int pageHeight)
{
    printing::PageGrid g;
    g.EchelleX = static_cast<float>(pageWidth) / 300.0f;
    g.EchelleY = static_cast<float>(pageHeight) / 200.0f;
    return g;
}

void SetFanPageGrid(PrintCanvas& c) { c.SetGrid(FanPageGrid(c.PageWidth(), c.PageHeight())); }

QString PrintedFlow(const QString& m3h, bool ls)
{
    if (!ls)
        return m3h;
    const double flow = num::StrToFloat(m3h) / static_cast<double>(num::FacteurLS);
    return QString::number(num::Round(flow));
}

QString ContactLine(bool crm, const QString& firstName, const QString& form, const QString& lastName)
{
    if (!crm)
        return lastName;
    return (firstName.isEmpty() ? form : firstName) + " " + lastName;
}

// ---- Shared drawing steps -------------------------------------------------------------------

void ArialFont(PrintCanvas& c, double size, bool bold)
{
    c.Font = CanvasFont();
    c.Font.size = size;
    c.Font.bold = bold;
}

void Frame(PrintCanvas& c, double x1, double y1, double x2, double y2, int width)
{
    c.Pen = {Qt::black, width, printing::PenStyle::Solid};
    c.Brush = printing::CanvasBrush();
    c.Rectangle(x1, y1, x2, y2);
    c.Pen.width = 1;
}

void Title(PrintCanvas& c, const QString& text, double x, double y)
{
    ArialFont(c, 10, true);
    c.TextOut(x, y, text.toUpper());
    ArialFont(c, 8);
}

double FittingSize(const QString& text, double size, bool bold, int width)
{
    // Every page of a document, and every document, sets the same captions
    // in the same cells: each text is measured once for its size and cell.
    // The sizes depend on nothing else; past a few thousand texts (names
    // typed over a long session) the list starts again.
    struct Fitting {
        QString text;
        double size;
        bool bold;
        int width;
        bool operator==(const Fitting&) const = default;
    };
    struct FittingHash {
        std::size_t operator()(const Fitting& f) const noexcept
        {
            return qHashMulti(0, f.text, f.size, f.bold, f.width);
        }
    };
    static std::unordered_map<Fitting, double, FittingHash> fitted;
    const Fitting key{text, size, bold, width};
    if (const auto it = fitted.find(key); it != fitted.end())
        return it->second;
    if (fitted.size() >= 4096)
        fitted.clear();
    // Measured in the documents' faces, at the canvas' resolution: a device
    // unit is a tenth of a millimetre, 254 dots per inch.
    RegisterProgramFonts();
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(10000);
        image.setDotsPerMeterY(10000);
        return image;
    }();
    for (; size > 5; size -= 0.5) {
        QFont font("Arial");
        font.setPointSizeF(size);
        font.setBold(bold);
        if (QFontMetricsF(font, &device).horizontalAdvance(text) <= width)
            break;
    }
    return fitted[key] = std::max(size, 5.0);
}

void TextInCell(PrintCanvas& c, double x, double y, double right, const QString& text)
{
    const CanvasFont font = c.Font;
    c.Font.size = FittingSize(text, font.size, font.bold, c.Grid().X(right) - c.Grid().X(x));
    // What is still too wide at the smallest size ends in "…" at the cell's
    // edge instead of running over the next cell or off the page.
    c.FittedText(x, y, right, text);
    c.Font = font;
}

void CentredInCell(PrintCanvas& c, double x1, double x2, double y, const QString& text)
{
    // A text fitted to the cell keeps a margin from both borders: fitted to
    // the lines themselves, a long heading ("OPGENOMEN VERMOGEN (W)") would
    // touch them.
    constexpr double kMargin = 1;
    const double left = x1 + kMargin, right = x2 - kMargin;
    const CanvasFont font = c.Font;
    c.Font.size = FittingSize(text, font.size, font.bold, c.Grid().X(right) - c.Grid().X(left));
    c.Font.fitWidth = true;
    c.DrawText(left, y, right, y + 1, printing::HAlign::Center, printing::VAlign::Top, text);
    c.Font = font;
}

void PrintEnteteFichePDF(PrintCanvas& c, const printing::OfferContext& offer, PageNotes& notes)
{
    TDM1& dm = offer.dm;
    const platform::SettingsStore store = platform::SettingsStore::User();
    const auto last = [&store](const char* name) { return store.ReadString(settingkeys::kLastOffre, name, QString()); };
    const auto user = [&store](const char* name) { return store.ReadString(settingkeys::kUser, name, QString()); };

    Frame(c, 6, 6, 294, 24);
    ArialFont(c, 8);
    c.Line(62, 12, 294, 12);
    c.Line(62, 18, 294, 18);
    for (const double x : {62, 96, 178, 210})
        c.Line(x, 6, x, 24);

    // Each text stays in its column of the band.
    TextInCell(c, 64, 7, 95, dm.Txt("txt0067").toUpper());
    TextInCell(c, 64, 13, 95, dm.Txt("txt0068").toUpper());
    TextInCell(c, 64, 19, 95, dm.Txt("txt0081").toUpper());
    const bool crm = store.ReadInteger(settingkeys::kCrm, settingkeys::kLinkedWithCrm, 0) != 0;
    TextInCell(c, 98, 7, 177, last("societe"));
    TextInCell(c, 98, 13, 177, ContactLine(crm, last("PrenomContact"), last("Sexecontact"), last("NomContact")));
    TextInCell(c, 98, 19, 177, user("username"));
    TextInCell(c, 180, 7, 209, dm.Txt("txt0069").toUpper());
    TextInCell(c, 180, 13, 209, dm.Txt("txt0070").toUpper());
    TextInCell(c, 180, 19, 209, dm.Txt("txt0080").toUpper());
    TextInCell(c, 212, 7, 293, last("concerne"));
    TextInCell(c, 212, 13, 293, last("references"));
    c.TextOut(212, 19, printing::DocumentDate(dm, offer.now.date()));

    // A logo that cannot be read is left out: the page goes on without it.
    const printing::CanvasPicture logo = printing::CanvasPicture::FromFile(printing::PrintLogo(offer), true);
    if (logo.IsReadable())
        c.StretchDraw(7, 6.15, 52, 16.15, logo);
    else
        notes.Add(dm.Txt("txt1725").arg(logo.file));

    ArialFont(c, 7);
    c.TextOut(7, 16.15, user("Adresse2"));
    c.TextOut(7, 18.65, user("Adresse3"));
    c.TextOut(7, 21.15, user("Adresse4"));
}

void PrintPiedFichePDF(PrintCanvas& c, TDM1& dm)
{
    ArialFont(c, 6);
    // Under the page's frames (their bottom at 192), a line apart.
    c.TextOut(6, 193.5, dm.Txt("txt0437") + " " + dm.Txt("txt0438"));
    c.TextOut(6, 196.5, dm.Txt("txt0439") + " " + dm.Txt("txt0440"));
}

}  // namespace singleflow
