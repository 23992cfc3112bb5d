// The page of the external coil box: its header, the box drawing with its
// weights, lengths and section, production, description, round-connection
// and outdoor notes, the motorised dampers of its sides and its prices.
#include "catalogue/kit/print/CatalogueOffer.h"

#include "catalogue/kit/rules/CataloguePrices.h"
#include "catalogue/kit/rules/ConfigurationKit.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"


namespace catalogue::print {

using namespace printing;

namespace {

// The default mark applies only when there are no parts at all; parts with an empty mark print
// none.
QString OutdoorMark(const DocumentParts* parts) { return parts ? parts->coilBoxOutdoorMark : QString(" - OUT"); }

// Connection items of a box side.
enum Side { None = 0, MS = 1, MS30 = 2, SC = 3, ER = 4, ECAc = 5 };

// The box page of the configuration window, in screen pixels: the drawing
// panel with the roof strip (12 high) over the centre and its two side
// panels, by the program's panel or the catalogue's by size class.
constexpr int kRoofStrip = 12;

// Divides screen pixels by 2.55 and cuts the fraction off, so 250 pixels become 98 page units.
int Units(int pixels) { return static_cast<int>(static_cast<float>(pixels) / 2.55f); }

// A panel supplied by the program wins outright. Otherwise the drawing area is 600 by 262 pixels
// for both size classes, and only the side panel width and the side scale depend on the class.
catalogue::BoxDrawingLayout BoxPanelOf(const CatalogueOffer& offer)
{
    const QString& m = offer.Modele();
    if (offer.drawings.coilBoxPanel)
        return offer.drawings.coilBoxPanel(m);
    const bool small = offer.drawings.smallSize(m);
    return {QRect(209, 250, 600, 262), catalogue::BoxSidePanelWidth(small), catalogue::BoxSideScale(small)};
}

struct BoxDrawing {
    PlacedPicture left, centre, right;
};

// Two ways to get a width: with a positive sideScale it follows from the width stored in the
// drawing's row, and with 0 it is widthPixels. A number without a row, or a row whose file cannot
// be resolved, gives an empty picture, which the schema tests with Present() and leaves out.
PlacedPicture BoxPicture(const CatalogueOffer& offer, int number, int widthPixels, int heightPixels,
                         double sideScale)
{
    const catalogue::DrawingRow row = catalogue::KeptDrawing(offer.dm, number, 0);
    if (!row.found)
        return {};
    const QString file = ResolvePicture(offer.dm.DrawingsFolder(), row.dessin + ".wmf");
    if (file.isEmpty())
        return {};
    const int width = sideScale > 0 ? catalogue::PictureWidth(row.larg, sideScale) : widthPixels;
    return {file, Units(width), Units(heightPixels)};
}

BoxDrawing BoxDrawingOf(const CatalogueOffer& offer)
{
    const BoxNumbers n = BoxNumbersOf(offer);
    const catalogue::BoxDrawingLayout panel = BoxPanelOf(offer);
    // The roof strip is not part of the pictures' height: 262 - 12 leaves 250 pixels, or 98 units,
    // for all three parts.
    const int height = panel.drawing.height() - kRoofStrip;
    BoxDrawing d;
    // The centre fills what the two side panels leave of the drawing's width. The sides pass 0 as
    // their width because the scale decides it.
    d.centre = BoxPicture(offer, n.centre, panel.drawing.width() - 2 * panel.sidePanel, height, 0);
    d.left = BoxPicture(offer, n.left, 0, height, panel.sideScale);
    d.right = BoxPicture(offer, n.right, 0, height, panel.sideScale);
    return d;
}

}  // namespace

// Drawing and article numbers are offsets from the base of the model's size, unless the program
// supplies its own set. With a base of 1000 the casing is 1509, MS is 1551, MS30 is 1552 and the
// roof is 1998; any coilMounting other than 1 sets the roof to -1, the value BoxValuesOf also
// passes where it has no number to give.
BoxNumbers BoxNumbersOf(const CatalogueOffer& offer)
{
    const Choices& c = offer.Choix();
    const QString& m = offer.Modele();
    if (offer.drawings.coilBox)
        return offer.drawings.coilBox(m, c);
    const int base = offer.drawings.sizeBase(m);
    BoxNumbers n;
    n.centre = catalogue::CoilBoxCentreDrawing(base, c.coilApplication);
    n.left = catalogue::BoxSideDrawing(base, true, c.coilLeft);
    n.right = catalogue::BoxSideDrawing(base, false, c.coilRight);
    n.roof = c.coilMounting == 1 ? base + 998 : -1;
    n.casing = base + 509;
    n.ms = base + 551;
    n.ms30 = base + 552;
    return n;
}

BoxValues BoxValuesOf(const CatalogueOffer& offer) { return BoxValuesOf(offer.dm, offer.Modele(), BoxNumbersOf(offer)); }

// Only the centre's weight query receives the roof number; lengths and side weights are asked for
// without it. Height and width come from the casing's first article section, not from the drawn
// parts.
BoxValues BoxValuesOf(const TDM1& dm, const QString& m, const BoxNumbers& n)
{
    BoxValues v;
    v.leftLength = GetTailleBA(dm, m, n.left, -1);
    v.leftWeight = GetPoids(dm, m, n.left, -1, -1);
    v.centreLength = GetTailleBA(dm, m, n.centre, -1);
    v.centreWeight = GetPoids(dm, m, n.centre, n.roof, -1);
    v.rightLength = GetTailleBA(dm, m, n.right, -1);
    v.rightWeight = GetPoids(dm, m, n.right, -1, -1);
    const ArticleSection casing = FirstArticleSection(dm, m, n.casing);
    v.height = casing.haut;
    v.width = casing.larg;
    return v;
}

// Places the labels around a centre part whose left edge lies at x = 150, as PrintBAextSchemaPDF
// draws it. With widths 40, 98 and 40 the middles are 130, 199 and 268, and the section stands at
// 318, which is 30 past the right edge of the box. The canvas font is left at size 7, so the
// caller must set its own again.
void PrintBoxLabels(PrintCanvas& c, const BoxValues& v, const BoxLabelPlaces& at)
{
    c.Font = CanvasFont();
    c.Font.size = 7;
    const int xL = 150 - at.leftWidth / 2, xC = 150 + at.centreWidth / 2;
    const int xR = 150 + at.centreWidth + at.rightWidth / 2, xD = 200 + at.centreWidth + at.rightWidth / 2;
    const auto centred = [&c](int middle, int y, const QString& text) { Centred(c, middle - 20, y, text); };
    // A side value of 0 prints no label, while the centre's weight and length are printed whatever
    // they are.
    if (v.leftWeight != 0)
        centred(xL, at.weightY, Kilograms(v.leftWeight));
    if (v.leftLength != 0)
        centred(xL, at.lengthY, Millimetres(v.leftLength));
    centred(xC, at.weightY, Kilograms(v.centreWeight));
    centred(xC, at.lengthY, Millimetres(v.centreLength));
    if (v.rightWeight != 0)
        centred(xR, at.weightY, Kilograms(v.rightWeight));
    if (v.rightLength != 0)
        centred(xR, at.lengthY, Millimetres(v.rightLength));
    centred(xD, at.sectionY, v.height + " mm (H)");
    centred(xD, at.sectionY + at.sectionPitch, " x ");
    centred(xD, at.sectionY + 2 * at.sectionPitch, v.width + " mm (B)");
}

// The centre picture starts at x = 150 and the sides are set against its edges: the left one ends
// at 150, the right one begins at 150 + wC. The frame takes its top from LigneSuivante but its
// bottom from start, so both must be equal on entry, as they are in PrintCoilBoxPage.
void PrintBAextSchemaPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start)
{
    PrintCanvas& c = form.Canvas();
    const BoxDrawing d = BoxDrawingOf(offer);
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, form.LigneSuivante, layout::FrameRight, start + 140);
    const int y0 = start + 20;
    const int wC = d.centre.w;
    if (d.centre.Present())
        c.StretchDraw(150, y0, 150 + wC, y0 + d.centre.h, CanvasPicture::FromFile(d.centre.file));
    if (d.left.Present())
        c.StretchDraw(150 - d.left.w, y0, 150, y0 + d.left.h, CanvasPicture::FromFile(d.left.file));
    if (d.right.Present())
        c.StretchDraw(150 + wC, y0, 150 + wC + d.right.w, y0 + d.right.h, CanvasPicture::FromFile(d.right.file));
    // The roof is no picture but a bar 2 units high on top of the centre, reaching 5 units beyond
    // it on both sides. The pen goes back to width 1 so that later frames are not drawn thick.
    if (offer.Choix().coilMounting == 1) {
        c.Pen.width = 2;
        c.Rectangle(145, y0 - 2, 155 + wC, y0);
        c.Pen.width = 1;
    }

    // Weights and lengths above and below each part, the section beside.
    PrintBoxLabels(c, BoxValuesOf(offer), {wC, d.left.w, d.right.w, start + 3, start + 132, start + 56, 7});
    // PrintBoxLabels changed the font, so the block font is set again. The next block starts 4
    // units below the frame, which ends at start + 140.
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = start + 144;
}

// Prints the round-connection note only for a small size with ER on at least one side. Each early
// return sets both line positions to start, so a skipped note takes no room on the page.
void PrintBAextERSRPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start)
{
    const QString& m = offer.Modele();
    const Choices& c = offer.Choix();
    if (!offer.drawings.smallSize(m) || (c.coilLeft != ER && c.coilRight != ER)) {
        form.LigneSuivante = form.LigneBloc = start;
        return;
    }
    const QString diameter = offer.drawings.boxRoundDiameter ? offer.drawings.boxRoundDiameter(offer.dm, m)
                             : m == "OVWT10"                 ? "400"
                                                             : "315";
    // A size whose box has no round connections has no note.
    if (diameter.isEmpty()) {
        form.LigneSuivante = form.LigneBloc = start;
        return;
    }
    // Each side names what it carries: the air enters the box on the side
    // that faces the unit's supply outlet, its left side with orientation
    // Right (where an "ECAc" on the left joins the unit), its right side
    // with Left, and leaves it on the other.
    const bool leftInlet = c.orientation != 1;
    // With orientation 1 leftInlet is false: the left side gets txt0348 and the right side
    // txt0347. Any other orientation swaps the two.
    const auto text = [&](bool left) {
        return offer.dm.Txt(left == leftInlet ? "txt0347" : "txt0348") + QString::fromUtf8(" - ER \u00d8 ") +
               diameter + " mm";
    };
    // Two notes share the line at 35 and 215. A single one stands at 35 whichever side it
    // describes, and the argument is false when only the right side has ER.
    if (c.coilLeft == ER && c.coilRight == ER)
        OneLineBlock(form, start, {text(true), text(false)}, {35, 215});
    else
        OneLineBlock(form, start, {text(c.coilLeft == ER)}, {35});
}

void PrintBAextMSPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start)
{
    PrintBAextMSPDF(form, offer, start, BoxDamperDrawing{});
}

// Draws one framed block for the MS and MS30 dampers of both sides. The line positions are set to
// start first, so returning without a damper, or without an optional picture, leaves no gap.
void PrintBAextMSPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start, const BoxDamperDrawing& drawing)
{
    const Choices& c = offer.Choix();
    const auto damper = [](int item) { return item == MS || item == MS30; };
    form.LigneSuivante = form.LigneBloc = start;
    if (!damper(c.coilLeft) && !damper(c.coilRight))
        return;
    TDM1& dm = offer.dm;
    PrintCanvas& c2 = form.Canvas();
    // The drawing is looked for only when the block prints.
    const QString file = ResolvePicture(dm.DrawingsFolder(), drawing.file + ".wmf");
    if (file.isEmpty() && drawing.optional)
        return;
    // A missing picture that is not optional stops the printing here, before anything of this
    // block is on the canvas.
    if (file.isEmpty())
        throw PrintError(dm.Txt("txt2587")
                             .arg(drawing.file, dm.DrawingsFolder()));
    const CanvasPicture picture = CanvasPicture::FromFile(file);
    const BoxNumbers numbers = BoxNumbersOf(offer);

    // The title names the dampers the sides carry.
    const bool ms = c.coilLeft == MS || c.coilRight == MS;
    const bool ms30 = c.coilLeft == MS30 || c.coilRight == MS30;
    form.SetBlockFont();
    c2.Rectangle(layout::FrameLeft, start, layout::FrameRight, start + 76);
    form.SetBlockFont(true);
    // At least one damper is present by now, so the last case can only mean MS30 alone. The
    // partner test comes first and drops the suffix whatever the sides carry.
    const QString suffix = offer.drawings.plainDamperTitleForPartner && Dusano(dm) ? QString()
                           : ms && ms30                                       ? " - MS / MS30"
                           : ms                                               ? " - MS"
                                                                              : " - MS30";
    c2.TextOut(35, start + 4, dm.Txt("txt0650") + suffix);
    form.SetBlockFont();

    // Each side shows its own damper: its section (its article's, unless
    // the unit gives it) and flange.
    const auto side = [&](int w, int item) {
        // A section function in the drawing overrides the article lookup for both damper types;
        // without it, the item selects the MS or the MS30 article number.
        ArticleSection size;
        if (drawing.section)
            size = drawing.section(offer.Modele());
        else
            size = FirstArticleSection(dm, offer.Modele(), item == MS ? numbers.ms : numbers.ms30);
        c2.StretchDraw(w + 15, start + 18, w + 107, start + 73, picture);
        c2.TextOut(w + 38, start + 14, size.larg);
        EndingAt(c2, w + 17, start + 42, size.haut);
        EndingAt(c2, w + 75, start + 30, "=");
        EndingAt(c2, w + 57, start + 38, item == MS ? "20" : "30");
        EndingAt(c2, w + 75, start + 54, "=");
    };
    if (damper(c.coilLeft))
        side(35, c.coilLeft);
    // The right damper moves to 220 only when the left one occupies 35; alone, it takes the first
    // place.
    if (damper(c.coilRight))
        side(damper(c.coilLeft) ? 220 : 35, c.coilRight);
    form.LigneSuivante = form.LigneBloc = start + 80;
}

// Prints the blocks from top to bottom, each starting at the LigneSuivante its predecessor left,
// so every block, including those supplied by parts, must update it. Parts may replace the schema,
// the dampers or the accessories.
void PrintCoilBoxPage(TFrm_Impressions& form, const CatalogueOffer& offer, const QString& choix, int nochoix,
                      const DocumentParts* parts)
{
    const offer::PriceGrid& grid = offer.config.coilBoxGrid;
    form.OpenPage(Orientation::Portrait);
    ++form.NoPage;
    form.LigneSuivante = layout::FirstLine;
    PrintEntetePDF(form, offer, choix, layout::FirstLine, grid.Row(0).value(1));
    if (parts && parts->coilBoxSchema)
        parts->coilBoxSchema();
    else
        PrintBAextSchemaPDF(form, offer, form.LigneSuivante);
    PrintBoxProductionPDF(form, grid, form.LigneSuivante);
    form.PrintFramedText(form.LigneSuivante, "HR_BAextZOV6", std::nullopt);
    // Replacing the accessories replaces the round-connection note, the outdoor note and the
    // dampers together; coilBoxDampers is then not called.
    if (parts && parts->coilBoxAccessories) {
        parts->coilBoxAccessories();
    } else {
        PrintBAextERSRPDF(form, offer, form.LigneSuivante);
        if (offer.Choix().coilMounting == 1)
            OneLineBlock(form, form.LigneSuivante,
                         {offer.dm.Txt("txt0353") + (Dusano(offer.dm) ? QString() : OutdoorMark(parts))},
                         {35});
        if (parts && parts->coilBoxDampers)
            parts->coilBoxDampers();
        else
            PrintBAextMSPDF(form, offer, form.LigneSuivante);
    }
    PrintDetailPrixPDF(form, offer, grid, form.LigneSuivante, static_cast<int>(ArticleRows(grid).size()));
    // A technical sheet still goes through the price detail block above and skips only this one.
    if (nochoix != TechnicalSheet)
        PrintPrixPDF(form, offer, grid, form.LigneSuivante);
    form.PrintAddressLine(form.LigneBloc);
}

// Keeps its own copy of the table. A model not in it yields an empty text, which PrintBAextERSRPDF
// takes as a box without round connections, so the 315 and 400 defaults no longer apply once this
// function is set.
std::function<QString(const TDM1&, const QString&)> BoxRoundDiameters(QHash<QString, QString> byModel)
{
    return [byModel = std::move(byModel)](const TDM1&, const QString& model) { return byModel.value(model); };
}

}  // namespace catalogue::print
