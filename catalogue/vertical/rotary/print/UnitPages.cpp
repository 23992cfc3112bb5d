// The vertical rotary unit's own pages of the technical part: the unit
// drawing with the weights of the port pairs and of the unit and the
// heights beside it, and the top view with the dimensions A to K and the
// names of the four connections at its corners.
#include "catalogue/vertical/rotary/print/VerticalRotaryOffer.h"

#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/ConfigurationKit.h"
#include "catalogue/vertical/config/TopViewLayers.h"
#include "catalogue/vertical/rotary/config/VerticalRotary.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <algorithm>
#include <memory>

namespace verticalrotary::print {

using namespace printing;

namespace {

// Screen pixels of the configuration window per grid unit of the unit
// drawing, and of the top view's drawings.
constexpr double kSchemaPixels = 2.55, kTopViewPixels = 3;
// The room of the top view's picture between its corner names (grid
// units).
constexpr int kTopViewRoom = 125;
// The height of the port strip over the unit picture, in screen pixels.
constexpr int kStripPixels = 40;

int Units(int pixels) { return static_cast<int>(pixels / kSchemaPixels); }

void SmallFont(PrintCanvas& c)
{
    c.Font = CanvasFont();
    c.Font.size = 7;
}

}  // namespace

// ---- Unit drawing ------------------------------------------------------------------------------------

void PrintSchemaOVWTuPDF(TFrm_Impressions& form, const VerticalRotaryOffer& offer, int start)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const QString& m = offer.Modele();
    const Choices& ch = offer.Choix();
    const DrawingLayout layout = DrawingLayoutFor(m);
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, start + 165);

    // The strip as the window shows it: the left half holds the lower left
    // and the upper left port, the right half the lower right and the
    // upper right one; the unit below the strip.
    const int half = layout.optionsWidth / 2;
    const std::array<std::pair<Opening, int>, 4> strip{
        {{PAV, half}, {AAF, layout.optionsWidth - half}, {AAV, half}, {PAF, layout.optionsWidth - half}}};
    const int wL = Units(layout.optionsWidth), wB = Units(2 * layout.optionsWidth);
    const int hT = Units(kStripPixels), hB = Units(layout.unitHeight);
    const int top = start + 15, unitTop = top + hT, unitBottom = unitTop + hB;
    int pixels = 0;
    for (const auto& [port, width] : strip) {
        const PlacedPicture p = DrawingPicture(dm, PortDrawing(m, port, ch), width, kStripPixels);
        const int x1 = 150 + Units(pixels);
        pixels += width;
        if (p.Present())
            c.StretchDraw(x1, top, 150 + Units(pixels), unitTop, CanvasPicture::FromFile(p.file));
    }
    const PlacedPicture unit = DrawingPicture(dm, UnitDrawing(m, ch), 2 * layout.optionsWidth, layout.unitHeight);
    if (unit.Present())
        c.StretchDraw(150, unitTop, 150 + wB, unitBottom, CanvasPicture::FromFile(unit.file));

    // Weights of each side's pair over it and the unit's under it, each
    // when it weighs anything.
    const auto weight = [&](int number) { return GetPoids(dm, m, number, -1, -1); };
    const auto port = [&](Opening o) { return PortDrawing(m, o, ch); };
    const float left = weight(port(PAV)) + weight(port(AAF)), right = weight(port(PAF)) + weight(port(AAV));
    const float body = weight(UnitDrawing(m, ch));
    SmallFont(c);
    if (left != 0)
        CenteredText(c, 150, 150 + wL, start + 10, Kilograms(left));
    if (right != 0)
        CenteredText(c, 150 + wL, 150 + wB, start + 10, Kilograms(right));
    if (body != 0)
        CenteredText(c, 150, 150 + wB, unitBottom + 5, Kilograms(body));

    // The ports' heights (the larger of each side's pair) and the unit's
    // height beside the drawing; the round connections stand 45 mm high.
    const auto height = [&](int number) {
        return catalogue::print::KeptDimension(dm, m, number, catalogue::Dimension::Haut);
    };
    const float leftHeight = std::max(height(port(PAV)), height(port(AAF)));
    const float rightHeight = std::max(height(port(PAF)), height(port(AAV)));
    if (RoundPorts(m))
        c.TextOut(180 + wB, start + 9 + hT, "45 mm");
    else if (leftHeight != 0 || rightHeight != 0)
        c.TextOut(180 + wB, start + 9 + hT,
                  num::FloatToStrF(leftHeight, num::FloatFormat::Fixed, 6, 0) + " / " + Millimetres(rightHeight));
    if (const float h = height(UnitDrawing(m, ch)); h != 0)
        c.TextOut(180 + wB, (unitTop + unitBottom) / 2, Millimetres(h));
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = start + 169;
}

// ---- Top view ----------------------------------------------------------------------------------------

QImage TopViewImage(const TDM1& dm, const QString& model, const Choices& c)
{
    // The rules name the frame, then the ports lower left, upper left,
    // upper right and lower right; the view lays the frame, then top left,
    // top right, bottom left and bottom right.
    const std::array<QString, 5> f = TopViewFiles(model, c);
    return LayeredPicture(dm, {f[0], f[2], f[3], f[1], f[4]});
}

void PrintSchemaTopOVWTuPDF(TFrm_Impressions& form, const VerticalRotaryOffer& offer, int start)
{
    TDM1& dm = offer.dm;
    TopViewBlock b;
    // The view at a third of its drawing's size, made smaller where it
    // would reach the bottom names or the frame (from line S + 140 on).
    b.view = offer.Composed("top view", [&] { return TopViewImage(dm, offer.Modele(), offer.Choix()); });
    b.left = 110;
    b.scale = b.view.isNull() ? 0 : std::min(1 / kTopViewPixels, static_cast<double>(kTopViewRoom) / b.view.height());
    // The dimensions A to K of the model's supply row for its rotor and
    // fans, read once per data set; none when the table cannot be read.
    using Dimensions = std::array<QString, kDimensions>;
    Dimensions dims{};
    const VerticalRotaryConfiguration& v = offer.vertical;
    try {
        dims = *dm.Kept<Dimensions>("verticalrotary/top view/" + offer.Modele() + '\x1f' + v.rotorType + '\x1f' + v.fanCode,
                                    [&] {
                                        return std::make_shared<const Dimensions>(
                                            TopViewDimensions(dm.SeriesDb(), offer.Modele(), v.rotorType, v.fanCode));
                                    });
    } catch (const catalogue::CatalogueDataError&) {
    }
    b.dimensions.assign(dims.begin(), dims.end());
    // The connections at the corners, named as the top-view window names
    // them: the left ones from the picture's left edge, the right ones up
    // to its right edge.
    const std::array<QString, 4> keys = vertical::TopViewCornerKeys(offer.Choix().orientation);
    for (size_t k = 0; k < 4; ++k)
        b.corners[k] = dm.Txt(keys[k]);
    b.cornerAlign = {HAlign::Left, HAlign::Right, HAlign::Left, HAlign::Right};
    b.lowerNames = 144;
    PrintTopViewBlock(form, start, b);
}

}  // namespace verticalrotary::print
