// The vertical unit's own pages: the unit schema with the strip of nine
// pictures over it, the top view with the dimensions A to I, the power
// supply, the antifreeze block with the by-pass figures and the silencer
// with its attenuation table.
#include "catalogue/vertical/print/VerticalOffer.h"

#include "catalogue/kit/rules/ConfigRules.h"
#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/ConfigurationKit.h"
#include "catalogue/plate/print/PlateOffer.h"
#include "catalogue/vertical/config/Components.h"
#include "catalogue/vertical/config/TopViewLayers.h"
#include "catalogue/vertical/config/VerticalConfigRules.h"
#include "catalogue/vertical/config/VerticalModels.h"
#include "catalogue/vertical/config/VerticalRules.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/numbers/Numbers.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"


#include <algorithm>

namespace vertical::print {

using namespace printing;

namespace {

// Screen pixels per grid unit of the unit schema and of the top view.
constexpr double kSchemaPixels = 2.55, kTopViewPixels = 3.5;

// The cast drops the fraction, so 100 pixels give 39 units (39.2). Sums are therefore converted
// whole rather than piece by piece.
int Units(int pixels) { return static_cast<int>(pixels / kSchemaPixels); }

CanvasFont Arial(double size)
{
    // Only the size is set; the face and style stay those of a default CanvasFont.
    CanvasFont f;
    f.size = size;
    return f;
}

}  // namespace

// ---- Unit schema ------------------------------------------------------------------------------------

void PrintSchemaOVQVuPDF(TFrm_Impressions& form, const VerticalOffer& offer, int start)
{
    // Columns and rows are worked out first, then pictures, weights and heights are placed from
    // the same edges, so a change to the strip layout moves the labels along with the drawing.
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const QString& m = offer.Modele();
    const Choices& ch = offer.Choix();
    const catalogue::TopStripLayout strip = TopStrip(m);
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, start + 165);

    // The columns of the nine pictures from x 150: each edge is the pixel
    // sum up to it over 2.55.
    std::vector<int> edges{150};
    // The running pixel sum is converted, not each width, so rounding losses do not add up: two
    // pictures 50 wide end at 169 and 189, where adding truncated widths would end at 188. The
    // unit's weight is centred between edges[3] and edges[6], so the strip must hold at least six
    // pictures.
    int pixels = 0;
    for (const catalogue::StripPicture& p : strip.pictures) {
        pixels += p.width;
        edges.push_back(150 + Units(pixels));
    }
    const int top = start + 15;
    const int stripBottom = top + Units(strip.height);
    // Both heights are summed before the conversion, for the same reason as the column edges.
    const int unitBottom = start + 15 + Units(strip.height + strip.bodyHeight);
    for (size_t i = 0; i < strip.pictures.size(); ++i) {
        const catalogue::StripPicture& p = strip.pictures[i];
        // The end and gap pieces stay empty on paper; the ports and the
        // centre are drawn.
        if (p.opening < 0 && p.name != "Image5")
            continue;
        PlacedPicture picture;
        if (p.opening >= 0) {
            const auto port = static_cast<catalogue::Opening>(p.opening);
            picture = DrawingPicture(dm, PortDrawing(m, port, ch), p.width, strip.height);
        } else if (const QString file = ResolvePicture(dm.DrawingsFolder(), p.file); !file.isEmpty()) {
            // Only the file of this record reaches the canvas; the picture is stretched to its
            // column whatever size is noted here.
            picture = {file, Units(p.width), Units(strip.height)};
        }
        // A picture that cannot be found leaves its column blank, and the other columns keep their
        // places because the edges are already fixed.
        if (picture.Present())
            c.StretchDraw(edges[i], top, edges[i + 1], stripBottom, CanvasPicture::FromFile(picture.file));
    }
    const PlacedPicture unit = DrawingPicture(dm, UnitDrawing(m, ch), strip.bodyWidth, strip.bodyHeight);
    if (unit.Present())
        c.StretchDraw(150, stripBottom, edges.back(), unitBottom, CanvasPicture::FromFile(unit.file));

    // Weights over the ports (when they weigh anything) and under the unit.
    c.Font = Arial(7);
    for (size_t i = 0; i < strip.pictures.size(); ++i) {
        const int opening = strip.pictures[i].opening;
        if (opening < 0)
            continue;
        // A weight of zero or less prints nothing over the port. The unit's weight below has no
        // such test and is printed in every case.
        const float weight = GetPoids(dm, m, PortDrawing(m, static_cast<catalogue::Opening>(opening), ch), -1, -1);
        if (weight > 0)
            CenteredText(c, edges[i], edges[i + 1], top - 5 - 4, Kilograms(weight));
    }
    // Image4g is the fourth picture, Image4d the sixth.
    CenteredText(c, edges[3], edges[6], unitBottom + 5, Kilograms(GetPoids(dm, m, UnitDrawing(m, ch), -1, -1)));

    // Heights beside the last column: the unit at its middle, the strip at
    // its middle.
    const auto haut = [&](int number) {
        return catalogue::print::KeptDimension(dm, m, number, catalogue::Dimension::Haut);
    };
    // The array is indexed by the Opening value, 0 to 3, not by the place in the strip.
    // PortsHeight receives all four heights and gives the single figure printed beside the strip.
    std::array<float, 4> ports{};
    for (int o = 0; o < 4; ++o)
        ports[static_cast<size_t>(o)] = haut(PortDrawing(m, static_cast<catalogue::Opening>(o), ch));
    const int x = edges.back() + 30;
    c.TextOut(x, (stripBottom + unitBottom) / 2 - 4, Millimetres(haut(UnitDrawing(m, ch))));
    c.TextOut(x, (top + stripBottom) / 2 - 4, Millimetres(PortsHeight(m, ports)));
    form.SetBlockFont();
    // The frame is 165 high, so the next block starts 4 units below it. The block font is set
    // again just before, since the labels switched the canvas to size 7.
    form.LigneSuivante = form.LigneBloc = start + 169;
}

// ---- Top view ---------------------------------------------------------------------------------------

QImage TopViewImage(const TDM1& dm, const QString& model, const Choices& c)
{
    // The file list is passed on in the order TopViewFiles gives it, so the stacking of the layers
    // is decided there and not here.
    const std::array<QString, 5> files = TopViewFiles(model, c);
    return LayeredPicture(dm, {files.begin(), files.end()});
}

void PrintSchemaTopOVQVuPDF(TFrm_Impressions& form, const VerticalOffer& offer, int start)
{
    // This function only fills a TopViewBlock; the drawing itself is left to PrintTopViewBlock,
    // which gets the start line.
    TDM1& dm = offer.dm;
    TopViewBlock b;
    b.view = offer.Composed("top view", [&] { return TopViewImage(dm, offer.Modele(), offer.Choix()); });
    b.left = 130;
    b.scale = 1 / kTopViewPixels;
    // The dimensions A to I of the model's row.
    const std::optional<QVariantList> row = catalogue::KeptFirstRow(
        dm, dm.SeriesDb(),
        "SELECT CoteA, CoteB, CoteC, CoteD, CoteE, CoteF, CoteG, CoteH, CoteI FROM HR WHERE MODELE = ? LIMIT 1",
        {offer.Modele()});
    // The column index follows the order of the SELECT, so the two must change together. Without a
    // row for the model, nine empty texts are still added and the list keeps its length.
    for (int k = 0; k < 9; ++k)
        b.dimensions.push_back(row ? row->value(k).toString() : QString());
    // The connections at the corners, as the top-view window names them.
    const std::array<QString, 4> keys = TopViewCornerKeys(offer.Choix().orientation);
    // keys, corners and cornerAlign share one index: the first two names are right-aligned, the
    // last two left-aligned. Reordering one means reordering the others.
    for (size_t k = 0; k < 4; ++k)
        b.corners[k] = dm.Txt(keys[k]);
    b.cornerAlign = {HAlign::Right, HAlign::Right, HAlign::Left, HAlign::Left};
    b.lowerNames = 124;
    PrintTopViewBlock(form, start, b);
}

// ---- Power supply -----------------------------------------------------------------------------------

ElectricHeaters Heaters(const CatalogueOffer& offer)
{
    const Choices& c = offer.Choix();
    const bool pre = c.antifreeze == 1 || c.antifreeze == 2;
    const bool post = c.postHeating == 3 || c.postHeating == 4;
    ElectricHeaters h;
    // The count comes from the choices alone, whether or not the records carry a pressure drop.
    // Antifreeze 1 with post-heating 4 gives a count of 2 and "230"; with no heater the count is 0
    // and the voltage reads "400".
    h.count = (pre ? 1 : 0) + (post ? 1 : 0);
    h.voltage = c.antifreeze == 2 || c.postHeating == 4 ? "230" : "400";
    h.fanType = c.fan == 0 ? "ZA" : "VMG";
    // A heater is named when its record carries a pressure drop.
    const auto computed = [&offer](const char* a, const char* b) {
        // The records of both voltages are tested, so the caller need not work out which one was
        // chosen.
        return offer.Sing(a).PDC > 0 || offer.Sing(b).PDC > 0;
    };
    h.preFitted = pre && computed("KWin230", "KWin400");
    h.postFitted = post && computed("KWout230", "KWout400");
    if (Dusano(offer.dm)) {
        h.preMark = " EV";
        h.postMark = " EN";
    }
    return h;
}

void PrintAlimentationPDF(TFrm_Impressions& form, const VerticalOffer& offer, int start)
{
    // The namespace is spelled out because this function's own name hides the shared printer from
    // a plain lookup.
    printing::PrintAlimentationPDF(form, offer, offer.Modele(), Heaters(offer), start);
}

// ---- Antifreeze -------------------------------------------------------------------------------------

bool BypassFigures(const VerticalConfiguration& config)
{
    // Upper case makes the test ignore case, but the whole text must match: "Heating" counts, an
    // empty application does not.
    const auto heats = [](const QString& application) {
        const QString a = application.toUpper();
        return a == "HEATING" || a == "CONDENSING";
    };
    return config.choices.antifreeze == 4 && config.choices.postHeating == 0 &&
           !std::ranges::any_of(config.boxCoilApplications, heats);
}

std::optional<BypassMix> BypassMixOf(const TDM1& dm, const VerticalConfiguration& config)
{
    // The catalogue rates the exchanger as the configuration window does.
    units::SingRecords none;
    // No component is computed here, so an empty record list is enough; the object only supplies
    // the exchanger data.
    const VerticalComponents paths(dm.SharedDb(), none);
    const std::optional<float> mixed =
        CalculMelangeAirByPassModulant(config.supplyFlow, config.choices.climate, paths.exchanger);
    if (!mixed)
        return std::nullopt;
    BypassMix mix;
    mix.mixed = *mixed;
    mix.extractTemperature = ExtractTemperature(dm);
    // A text that is not a number counts as 22 in the power, while the text itself is kept for
    // printing.
    const float extract = num::StrToFloatDef(mix.extractTemperature, 22);
    // A flow of 300 with 22 extracted and 12 mixed gives 300 * 10 * 0.29 / 860 = 1.01, printed as
    // 1.0. The result turns negative when the mix is warmer than the extract air.
    mix.power = static_cast<float>(config.supplyFlow * (extract - mix.mixed) * 0.29 / 860);
    return mix;
}

void PrintNewAntigelPDF(TFrm_Impressions& form, const VerticalOffer& offer, int start, int MethodeAntigel)
{
    TDM1& dm = offer.dm;
    QStringList bypass;
    // In the other cases the list stays empty and the block is printed without by-pass lines. When
    // the figures apply but no mix can be computed, the three lines still appear, with "-" in
    // place of both values.
    if (MethodeAntigel == 4 && BypassFigures(offer.vertical)) {
        const std::optional<BypassMix> mix = BypassMixOf(dm, offer.vertical);
        const QString degrees = QString::fromUtf8("°C");
        bypass << dm.Txt("txt0901");
        bypass << dm.Txt("txt0902") + " : " + (mix ? num::Fixed(mix->mixed, 6, 1) : QString("-")) + degrees;
        bypass << dm.Txt("txt0916") + " : " + (mix ? num::Fixed(mix->power, 6, 1) : QString("-")) + " kW ( " +
                      (mix ? mix->extractTemperature : ExtractTemperature(dm)) + degrees + " )";
    }
    plate::print::PrintAntifreezeBlock(form, offer, start, MethodeAntigel, bypass);
}

// ---- Silencer ---------------------------------------------------------------------------------------

void PrintGDPDF(TFrm_Impressions& form, const VerticalOffer& offer, int start)
{
    const MySING& gd = offer.Sing("GD");
    // Written as a negation so that a NaN pressure drop also leaves the page and the cursor
    // untouched.
    if (!(gd.PDC > 0))
        return;
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const QStringList lines = form.DescriptionLines("SilencerGD");
    const int n = static_cast<int>(lines.size());
    // b is the line under the description; the table, the figures and the frame's bottom hang from
    // it, so a longer description pushes them all down.
    const int b = start + n * layout::LinePitch + 8;
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, b + 38);
    BlockHead(form, start, dm.Txt("txt0912") + " - GD", lines);

    // The attenuation by octave band: a grey header band, a value band.
    c.TextOut(260, b + 8, dm.Txt("txt0913"));
    // The brush is saved and put back so that the grey fills the header band only, not the value
    // band.
    const CanvasBrush brush = c.Brush;
    c.Brush = CanvasBrush{QColor(0xC0, 0xC0, 0xC0), BrushStyle::Solid};
    c.Rectangle(260, b + 16, 440, b + 26);
    c.Brush = brush;
    c.Rectangle(260, b + 26, 440, b + 36);
    // Eight dividers cut the width from 260 to 440 into nine cells of 20: eight for the bands and
    // the last for the unit "dBL".
    for (int x = 280; x <= 420; x += 20)
        c.Line(x, b + 16, x, b + 36);
    static const char* const kBands[] = {"63", "125", "250", "500", "1kHz", "2kHz", "4kHz", "8kHz"};
    // Band k fills the cell from 260 + 20 * k, so 8kHz (k = 7) takes 400 to 420. The labels must
    // stay in the order of offer.attenuation.
    for (int k = 0; k < 8; ++k) {
        const int x = 260 + 20 * k;
        c.DrawText(x, b + 18, x + 20, b + 19, HAlign::Center, VAlign::Top, kBands[k]);
        c.DrawText(x, b + 28, x + 20, b + 29, HAlign::Center, VAlign::Top,
                   num::Fixed(offer.attenuation[static_cast<size_t>(k)], 6, 1));
    }
    c.DrawText(420, b + 28, 440, b + 29, HAlign::Center, VAlign::Top, "dBL");

    // The silencer's velocity and pressure drop.
    c.TextOut(35, b + 12, LabelOf(dm, "txt0175"));
    c.TextOut(35, b + 20, LabelOf(dm, "txt0176"));
    // The values end at x 150 and their units start at 155, so figures of different lengths stay
    // lined up.
    c.DrawText(110, b + 12, 150, b + 13, HAlign::Right, VAlign::Top, num::Fixed(gd.Vitesse, 6, 2));
    c.DrawText(110, b + 20, 150, b + 21, HAlign::Right, VAlign::Top, num::Fixed(gd.PDC, 6, 0));
    c.TextOut(155, b + 12, "m/s");
    c.TextOut(155, b + 20, "Pa");
    // The frame ends at b + 38, which leaves the same gap of 4 as under the unit schema.
    form.LigneSuivante = form.LigneBloc = b + 42;
}

}  // namespace vertical::print
