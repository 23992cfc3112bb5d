// The front drawing of the unit with its weights and lengths, and the side
// views with the dimensions A to L, rebuilt from the configuration's
// drawing numbers.
#include "catalogue/kit/print/CatalogueOffer.h"

#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/ConfigurationKit.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/numbers/Numbers.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <QPainter>

#include <algorithm>

namespace catalogue::print {

using namespace printing;

namespace {

// The configuration window's drawing, in screen pixels: the body picture
// and the opening panels beside it.
constexpr int kBodyWidth = 326, kBodyHeight = 280;
// Also the lower opening's vertical step: two panels cover 254 of the body's 280 pixels, and the
// strip that remains is what the grey foot fills under a joined box.
constexpr int kOpeningHeight = 127;
// Screen pixels per grid unit of the printed drawing.
constexpr float kPixelsPerUnit = 2.55f;

// Truncates toward zero, so the 326 × 280 body prints 127 × 109 units and a 127 pixel panel 49
// units high.
int Units(int pixels) { return static_cast<int>(static_cast<float>(pixels) / kPixelsPerUnit); }

// The drawing row is read here for its width alone; DrawingPicture then looks the same number up
// again for the file. A number without a row gives an empty picture, which the printing code skips
// through Present().
PlacedPicture OpeningPicture(const CatalogueOffer& offer, Opening opening)
{
    const QString& m = offer.Modele();
    const int number = offer.drawings.opening(m, opening, offer.Choix());
    const catalogue::DrawingRow row = catalogue::KeptDrawing(offer.dm, number, 0);
    if (!row.found)
        return {};
    return DrawingPicture(offer.dm, number, catalogue::PictureWidth(row.larg, offer.drawings.openingScale(m)), kOpeningHeight);
}

void Draw(PrintCanvas& c, double x1, double y1, double x2, double y2, const PlacedPicture& p)
{
    c.StretchDraw(x1, y1, x2, y2, CanvasPicture::FromFile(p.file));
}

// A base picture under a lower opening: the grey foot of the joined box.
void Base(PrintCanvas& c, double x1, double y1, double x2, double y2)
{
    // The canvas brush is put back afterwards, otherwise later rectangles, such as the outdoor
    // roof bar, would be filled grey as well.
    const CanvasBrush brush = c.Brush;
    c.Brush = CanvasBrush{QColor(0x80, 0x80, 0x80), BrushStyle::Solid};
    c.Rectangle(x1, y1, x2, y2);
    c.Brush = brush;
}

}  // namespace

// Goes from drawing number to kept row to the .wmf file named by its `dessin` column. The size is
// taken in screen pixels and returned in grid units. A missing row or file gives an empty picture
// instead of an error.
PlacedPicture DrawingPicture(const TDM1& dm, int number, int widthPixels, int heightPixels)
{
    const catalogue::DrawingRow row = catalogue::KeptDrawing(dm, number, 0);
    if (!row.found)
        return {};
    const QString file = ResolvePicture(dm.DrawingsFolder(), row.dessin + ".wmf");
    if (file.isEmpty())
        return {};
    return {file, Units(widthPixels), Units(heightPixels)};
}

FrontDrawing FrontDrawingOf(const CatalogueOffer& offer)
{
    FrontDrawing d;
    d.body = DrawingPicture(offer.dm, offer.drawings.unit(offer.Modele(), offer.Choix()), kBodyWidth, kBodyHeight);
    d.pav = OpeningPicture(offer, PAV);
    d.aaf = OpeningPicture(offer, AAF);
    d.paf = OpeningPicture(offer, PAF);
    d.aav = OpeningPicture(offer, AAV);
    // Set even when no opening has a picture, because the air names still need a height to stand
    // at.
    d.panelHeight = Units(kOpeningHeight);
    d.baseUnderAaf = AafJoined(offer.Choix());
    d.baseUnderPaf = PafJoined(offer.Choix());
    return d;
}

FrontValues FrontValuesOf(const CatalogueOffer& offer)
{
    const QString& m = offer.Modele();
    const Choices& c = offer.Choix();
    const UnitDrawings& u = offer.drawings;
    // Openings are handled as side pairs: PAV with AAF on the left, AAV with PAF on the right. The
    // numbers must come from the same choices as the drawing so that figures and pictures agree.
    const int pav = u.opening(m, PAV, c), aaf = u.opening(m, AAF, c);
    const int paf = u.opening(m, PAF, c), aav = u.opening(m, AAV, c);
    // A program may supply a separate number for the body's dimensions; without that function the
    // number of the body's picture serves.
    const int body = u.dimensionUnit ? u.dimensionUnit(m, c) : u.unit(m, c);
    // Outdoor mounting (1) adds a roof to the body's weight under the number sizeBase + 999, so a
    // base of 12000 would give 12999. For other mountings -1 is passed.
    const int roof = c.mounting == 1 ? u.sizeBase(m) + 999 : -1;
    FrontValues v;
    v.leftLength = GetTaille(offer.dm, m, pav, aaf);
    v.leftWeight = GetPoids(offer.dm, m, pav, aaf, -1);
    v.bodyLength = GetTaille(offer.dm, m, body, body);
    v.bodyWeight = GetPoids(offer.dm, m, body, roof, -1);
    v.rightLength = GetTaille(offer.dm, m, aav, paf);
    v.rightWeight = GetPoids(offer.dm, m, aav, paf, -1);
    return v;
}

// Everything is placed from the body's left edge at x = 150: the left openings grow leftwards from
// it and the right ones start at 150 + bodyW. Pictures come first, since they settle the outer
// edges and label heights that the air names use, and the weights and lengths follow from the same
// FrontDrawing.
void PrintSchemaOVWTPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start)
{
    PrintCanvas& c = form.Canvas();
    const Choices& ch = offer.Choix();
    const FrontDrawing d = FrontDrawingOf(offer);
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, form.LigneSuivante, layout::FrameRight, start + 140);

    const int top = start + 15;
    const int bodyW = d.body.w;
    if (d.body.Present())
        Draw(c, 150, top, 150 + bodyW, top + d.body.h, d.body);
    // Edges of the drawing and the label lines of the upper and lower openings.
    int left = 150, right = 150 + bodyW;
    // Heights for the names when PAV or AAF has no picture. With a panel height of 49 they are top
    // + 24 and top + 73. Both sides share these two lines, and the left openings' pictures adjust
    // them.
    int upperLine = top + d.panelHeight / 2, lowerLine = top + d.panelHeight + d.panelHeight / 2;
    if (d.pav.Present()) {
        Draw(c, 150 - d.pav.w, top, 150, top + d.pav.h, d.pav);
        left = 150 - d.pav.w;
        upperLine = top + d.pav.h / 2;
    }
    if (d.aav.Present()) {
        Draw(c, 150 + bodyW, top, 150 + bodyW + d.aav.w, top + d.aav.h, d.aav);
        right = 150 + bodyW + d.aav.w;
    }
    if (d.aaf.Present()) {
        // The foot fills the gap from the bottom of the lower panel to the bottom of the body:
        // with heights 49 and 109 it runs from top + 98 to top + 109.
        if (d.baseUnderAaf)
            Base(c, 150 - d.aaf.w, top + 2 * d.aaf.h, 150, top + d.body.h);
        Draw(c, 150 - d.aaf.w, top + d.aaf.h, 150, top + 2 * d.aaf.h, d.aaf);
        // The wider of the two left openings sets the label edge: PAV 40 wide gives 110, and an
        // AAF 30 wide would give 120, so 110 stays.
        left = std::min(left, 150 - d.aaf.w);
        lowerLine = top + d.aaf.h + d.aaf.h / 2;
    }
    if (d.paf.Present()) {
        if (d.baseUnderPaf)
            Base(c, 150 + bodyW, top + 2 * d.paf.h, 150 + bodyW + d.paf.w, top + d.body.h);
        Draw(c, 150 + bodyW, top + d.paf.h, 150 + bodyW + d.paf.w, top + 2 * d.paf.h, d.paf);
        right = std::max(right, 150 + bodyW + d.paf.w);
    }

    // The air names beside the openings, as the configuration window
    // captions them for the orientation.
    TDM1& dm = offer.dm;
    // A program without a caption function gets empty names, and the labels then print nothing.
    const auto caption = [&](Opening opening) {
        const auto key = offer.drawings.openingCaptionKey;
        return key ? dm.Txt(key(opening, ch.orientation)) : QString();
    };
    const QString upperLeft = caption(PAV);
    const QString lowerLeft = caption(AAF);
    const QString upperRight = caption(AAV);
    const QString lowerRight = caption(PAF);
    c.Font = CanvasFont();
    c.Font.size = 6;
    const PageGrid& g = c.Grid();
    // The anchor is converted from grid units to device units first; the gap of 25 and the text
    // width of 200 are device units. Text runs away from the drawing: right-aligned on the left
    // side, left-aligned on the right side.
    const auto label = [&](int edge, int line, bool onLeft, const QString& text) {
        const int x = g.X(edge);
        const int y = g.Y(line);
        if (onLeft)
            c.DrawText(DeviceRect(x - 225, y, x - 25, y + 10), HAlign::Right, VAlign::Top, text);
        else
            c.DrawText(DeviceRect(x + 25, y, x + 225, y + 10), HAlign::Left, VAlign::Top, text);
    };
    label(left, upperLine, true, upperLeft);
    label(left, lowerLine, true, lowerLeft);
    label(right, upperLine, false, upperRight);
    label(right, lowerLine, false, lowerRight);

    form.SetBlockFont();
    // Outdoor units get a roof bar two units high that ends exactly at the body's top (start + 15)
    // and overhangs it by 5 units at both ends. The pen width goes back to 1 so that later frames
    // are not drawn thick.
    if (ch.mounting == 1) {
        c.Pen.width = 2;
        c.Rectangle(145, start + 13, 155 + bodyW, start + 15);
        c.Pen.width = 1;
    }
    PrintCotesPoidsPDF(form, offer, start, d);
    // The next block begins 4 units below the frame, whose bottom is at start + 140.
    form.LigneSuivante = form.LigneBloc = start + 144;
}

// Expects the same `d` and `start` the drawing was printed with, since the columns are centred
// from its picture widths.
void PrintCotesPoidsPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start, const FrontDrawing& d)
{
    PrintCanvas& c = form.Canvas();
    const FrontValues v = FrontValuesOf(offer);
    c.Font = CanvasFont();
    c.Font.size = 7;
    // A side's figures are centred on its wider opening. With a body of 127 and 40 wide openings
    // on both sides, the three middles are 130, 213 and 297.
    const int wl = d.aaf.w < d.pav.w ? d.pav.w : d.aaf.w;
    const int wr = d.aav.w < d.paf.w ? d.paf.w : d.aav.w;
    const int leftMiddle = 150 - wl / 2;
    const int bodyMiddle = 150 + d.body.w / 2;
    const int rightMiddle = 150 + d.body.w + wr / 2;
    const auto write = [&c](int middle, int y, const QString& text) { CenteredText(c, middle - 20, middle + 20, y, text); };
    // A zero on either side leaves its place blank, as for a side without an opening figure; the
    // body's weight and length are written whatever their value.
    if (v.leftWeight != 0)
        write(leftMiddle, start + 3, Kilograms(v.leftWeight));
    if (v.leftLength != 0)
        write(leftMiddle, start + 132, Millimetres(v.leftLength));
    write(bodyMiddle, start + 3, Kilograms(v.bodyWeight));
    // A program can format the body length itself, given the model and the value; otherwise it
    // prints as plain millimetres.
    const auto bodyLength = offer.drawings.bodyLength;
    write(bodyMiddle, start + 132,
          bodyLength ? bodyLength(offer.Modele(), v.bodyLength) : Millimetres(v.bodyLength));
    if (v.rightWeight != 0)
        write(rightMiddle, start + 3, Kilograms(v.rightWeight));
    if (v.rightLength != 0)
        write(rightMiddle, start + 132, Millimetres(v.rightLength));
}

// The first file is the ground layer: it sets the size of the result, and without it a null image
// is returned. Later layers are laid over it from the top left corner in list order, and those
// that are missing are passed over.
QImage LayeredPicture(const TDM1& dm, const QStringList& files)
{
    const auto resolve = [&dm](const QString& name) {
        return name.isEmpty() ? QString() : ResolvePicture(dm.DrawingsFolder(), name);
    };
    // Missing files stay in the list as empty strings, so index 0 remains the ground layer and the
    // others keep their positions for the key.
    QStringList resolved;
    for (const QString& name : files)
        resolved << resolve(name);
    if (resolved.isEmpty() || resolved[0].isEmpty())
        return {};
    const auto lay = [&resolved] {
        const QImage frame = LoadPicture(resolved[0]);
        if (frame.isNull())
            return QImage();
        // Laid together in the pictures' own (premultiplied) format, which
        // the painter blends directly. On its opaque white ground the view
        // has no transparent pixel: it is handed on as RGB32, which the PDF
        // engine writes without looking for transparency in every document.
        QImage view(frame.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so the ground must be filled before painting.
        view.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // conversion below.
            QPainter p(&view);
            p.drawImage(0, 0, frame);
            for (qsizetype i = 1; i < resolved.size(); ++i)
                if (!resolved[i].isEmpty())
                    p.drawImage(0, 0, LoadPicture(resolved[i]));
        }
        return view.convertToFormat(QImage::Format_RGB32);
    };
    // Laid once for all the documents that show the same layers while
    // their files stay the same; a layer that cannot be read is laid anew.
    QByteArray key = "layered";
    // The "-" holds the place of a missing layer. Ground X with Y as upper layer gives
    // "layered|X|Y|-", and with Y as lower layer "layered|X|-|Y", so the two pictures cannot be
    // mistaken for one another.
    for (const QString& file : resolved) {
        const QByteArray content = file.isEmpty() ? QByteArray("-") : PictureContentKey(file);
        if (content.isEmpty())
            return lay();
        key += '|' + content;
    }
    return KeptPicture(key, lay);
}

QImage SideViewImage(const TDM1& dm, const QString& modele, const Choices& c, const QString& gd,
                     const UnitDrawings& drawings)
{
    // The order casing, upper opening, lower opening matters: LayeredPicture takes the first as
    // the ground and paints the others over it.
    const std::array<QString, 3> names = drawings.sideViewFiles(modele, c, gd);
    return LayeredPicture(dm, {names.begin(), names.end()});
}

void PrintSchemaLateralOVWTPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start)
{
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, form.LigneSuivante, layout::FrameRight, start + 185);
    for (const auto& [gd, x0] : {std::pair<QString, int>{"D", 35}, {"G", 235}}) {
        // The name includes the side, which keeps the two views of one offer apart.
        const QImage view = offer.Composed("side view " + gd, [&] {
            return SideViewImage(offer.dm, offer.Modele(), offer.Choix(), gd, offer.drawings);
        });
        // A view that cannot be built leaves its half blank; the other view and the dimensions
        // still print.
        if (view.isNull())
            continue;
        // Pixels are divided by the program's divisor to get grid units: a view 600 pixels wide
        // with divisor 4 takes 150 units, from 35 to 185. Beyond 200 units the left view would
        // reach into the right one at 235.
        const double reduction = offer.drawings.sideViewDivisor;
        const int w = static_cast<int>(view.width() / reduction), h = static_cast<int>(view.height() / reduction);
        c.StretchDraw(x0, start + 15, x0 + w, start + 15 + h, CanvasPicture::FromImage(view));
    }

    // The model's dimensions A to L.
    c.Font = CanvasFont();
    c.Font.size = 7;
    // The column order must stay A to L, because the loop below pairs value k with the letter 'A'
    // + k. Without a row for the model the letters are printed with empty values.
    const std::optional<QVariantList> row =
        catalogue::KeptFirstRow(offer.dm, offer.dm.SeriesDb(),
                                "SELECT CoteA, CoteB, CoteC, CoteD, CoteE, CoteF, CoteG, CoteH, CoteI, CoteJ, CoteK, "
                                "CoteL FROM HR WHERE MODELE = ? LIMIT 1",
                                {offer.Modele()});
    for (int k = 0; k < 12; ++k) {
        const int y = start + 32 + layout::LinePitch * k;
        c.DrawText(410, y, 425, y + 1, HAlign::Right, VAlign::Top, QString(QChar('A' + k)) + " =");
        c.DrawText(428, y, 460, y + 1, HAlign::Left, VAlign::Top, row ? row->value(k).toString() : QString());
    }
    form.LigneSuivante = form.LigneBloc = start + 190;
}

// Prints a view that the caller has already composed, with its dimensions on the right and a name
// at each of the four corners. The block takes all its content from `b` and looks nothing up.
void PrintTopViewBlock(TFrm_Impressions& form, int start, const TopViewBlock& b)
{
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, start + 155);
    // Without a view a width of 200 units is assumed, so the corner names keep sensible places:
    // left 40 gives right 240 and middle 140.
    const double right = b.view.isNull() ? b.left + 200 : b.left + b.view.width() * b.scale;
    if (!b.view.isNull())
        c.StretchDraw(b.left, start + 15, right, start + 15 + b.view.height() * b.scale,
                      CanvasPicture::FromImage(b.view));
    // Letters follow the list's order from A, so the caller's order decides which value stands
    // beside which letter.
    for (size_t k = 0; k < b.dimensions.size(); ++k) {
        const int y = start + 32 + layout::LinePitch * static_cast<int>(k);
        c.DrawText(410, y, 425, y + 1, HAlign::Right, VAlign::Top, QString(QChar('A' + static_cast<int>(k))) + " =");
        c.DrawText(428, y, 460, y + 1, HAlign::Left, VAlign::Top, b.dimensions[k]);
    }
    // The names share the view's width in two halves. Corners and alignments are indexed upper
    // left, upper right, lower left, lower right.
    const double middle = (b.left + right) / 2;
    const int lower = start + b.lowerNames;
    c.DrawText(b.left, start + 8, middle, start + 9, b.cornerAlign[0], VAlign::Top, b.corners[0]);
    c.DrawText(middle, start + 8, right, start + 9, b.cornerAlign[1], VAlign::Top, b.corners[1]);
    c.DrawText(b.left, lower, middle, lower + 1, b.cornerAlign[2], VAlign::Top, b.corners[2]);
    c.DrawText(middle, lower, right, lower + 1, b.cornerAlign[3], VAlign::Top, b.corners[3]);
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = start + 159;
}

}  // namespace catalogue::print
