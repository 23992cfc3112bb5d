// The external coil box of the Orvex ZH and Lirena units on its page: the
// drawing of the box and its two sides at the scale of the configuration
// window's pictures, with weights, lengths and section, and the blocks
// after its description (condensate pump, outdoor hood).
#include "catalogue/zh_lirena/print/ZhLirenaOffer.h"

#include "catalogue/kit/rules/ConfigurationKit.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <algorithm>

namespace zhlirena::print {

using namespace printing;

namespace {

BoxPicture PictureOf(const TDM1& dm, int number)
{
    if (number < 0)
        return {};
    const catalogue::DrawingRow row = catalogue::KeptDrawing(dm, number, 0);
    if (!row.found)
        return {};
    const QString file = ResolvePicture(dm.DrawingsFolder(), row.dessin + ".wmf");
    const QSize size = file.isEmpty() ? QSize() : PictureSize(file);
    if (size.isEmpty())
        return {};
    return {file, size.width(), size.height()};
}

// A picture's pixels in grid units: the quotient truncated.
int Units(int pixels, double divisor) { return static_cast<int>(pixels / divisor); }

// The room of the pictures in the 110-line frame: from line 15, below the
// weights, to line 100, above the lengths at line 102; beside the box the
// section labels need the lines right of 200 + the box's width.
constexpr int kPictureRows = 85;
constexpr int kPictureRight = 240;
constexpr int kPictureLeft = 150 - layout::FrameLeft - 5;

// The model's divisor, enlarged where the pictures at that scale would
// cross the frame, the labels or each other.
double FittedDivisor(const ZhLirenaOffer& o, const BoxPictures& p)
{
    const double q = PictureDivisor(o.variant, o.Modele());
    const int tallest = std::max({p.centre.h, p.left.h, p.right.h});
    return std::max({q, tallest / static_cast<double>(kPictureRows),
                     (p.centre.w + p.right.w) / static_cast<double>(kPictureRight),
                     p.left.w / static_cast<double>(kPictureLeft)});
}

}  // namespace

double PictureDivisor(const Variant& v, const QString& model)
{
    for (const auto& [code, divisor] : v.offer.boxPictureDivisors)
        if (code == model && divisor > 0)
            return divisor;
    return v.offer.boxPictureDivisor;
}

BoxPictures BoxPicturesOf(const ZhLirenaOffer& o)
{
    const BoxNumbers n = CoilBoxNumbers(o.variant, o.Modele(), o.Choix());
    BoxPictures p;
    p.centre = PictureOf(o.dm, n.centre);
    // A side without an accessory shows no picture.
    if (o.Choix().coilLeft > 0)
        p.left = PictureOf(o.dm, n.left);
    if (o.Choix().coilRight > 0)
        p.right = PictureOf(o.dm, n.right);
    return p;
}

void PrintOVZHBASchemaPDF(TFrm_Impressions& form, const ZhLirenaOffer& o, int s)
{
    PrintCanvas& c = form.Canvas();
    const BoxPictures p = BoxPicturesOf(o);
    const double q = FittedDivisor(o, p);
    const int wC = Units(p.centre.w, q), wL = Units(p.left.w, q), wR = Units(p.right.w, q);
    form.LigneBloc = s;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, s, layout::FrameRight, s + 110);
    if (!p.centre.file.isEmpty())
        c.StretchDraw(150, s + 15, 150 + wC, s + 15 + Units(p.centre.h, q), CanvasPicture::FromFile(p.centre.file));
    if (p.left.w > 0)
        c.StretchDraw(150 - wL, s + 15, 150, s + 15 + Units(p.left.h, q), CanvasPicture::FromFile(p.left.file));
    if (p.right.w > 0)
        c.StretchDraw(150 + wC, s + 15, 150 + wC + wR, s + 15 + Units(p.right.h, q),
                      CanvasPicture::FromFile(p.right.file));
    // Outdoors, the hood over the box and its sides.
    if (o.Choix().coilMounting == 1) {
        c.Pen.width = 2;
        c.Rectangle(145 - wL, s + 10, 155 + Units(p.centre.w + p.right.w, q), s + 15);
        c.Pen.width = 1;
    }
    PrintOVZHBACotesPoidsPDF(form, o, s, p);
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = s + 114;
}

void PrintOVZHBACotesPoidsPDF(TFrm_Impressions& form, const ZhLirenaOffer& o, int s, const BoxPictures& p)
{
    const double q = FittedDivisor(o, p);
    const BoxValues v = BoxValuesOf(o.dm, o.Modele(), CoilBoxNumbers(o.variant, o.Modele(), o.Choix()));
    PrintBoxLabels(form.Canvas(), v, {Units(p.centre.w, q), Units(p.left.w, q), Units(p.right.w, q), s + 3, s + 102,
                                      s + 44, 8});
}

void PrintOVZHBAAccessories(TFrm_Impressions& form, const ZhLirenaOffer& o, const QString& choix, int nochoix)
{
    TDM1& dm = o.dm;
    if (o.Choix().coilPump) {
        form.TestPage("PompeCondensat", TechnicalBlocks::kReserve, choix, nochoix);
        form.PrintFramedText(form.LigneSuivante, "PompeCondensat", dm.Txt("txt0874"));
    }
    if (o.Choix().coilMounting == 1)
        OneLineBlock(form, form.LigneSuivante, {dm.Txt("txt0353") + (catalogue::print::Dusano(dm) ? "" : " - VEX")}, {35});
}

}  // namespace zhlirena::print
