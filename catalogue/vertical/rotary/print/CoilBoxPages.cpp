// The vertical rotary unit's blocks of the coil box page: the box drawing
// as the configuration window's box panel shows it, with its weights,
// lengths and section, and the damper drawing of its sides with the
// section of each model.
#include "catalogue/vertical/rotary/print/VerticalRotaryOffer.h"

#include "catalogue/kit/rules/ConfigurationKit.h"
#include "catalogue/vertical/rotary/config/VerticalRotary.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"

namespace verticalrotary::print {

using namespace printing;

namespace {

// Screen pixels of the box panel per grid unit.
constexpr double kBoxPixels = 2.75;
// The side panels of the box panel, in screen pixels.
constexpr int kSidePanel = 100;

int Units(int pixels) { return static_cast<int>(pixels / kBoxPixels); }

struct BoxPicture {
    QString file;
    int w = 0, h = 0;
};

// The zone-0 picture of `number` at the size the box panel gives it: the
// coil between the side panels, a side element at half its LARG.
BoxPicture Picture(const TDM1& dm, int number, bool side, const PanelGeometry& panel)
{
    const catalogue::DrawingRow row = catalogue::KeptDrawing(dm, number, 0);
    const QString file = row.found ? ResolvePicture(dm.DrawingsFolder(), row.dessin + ".wmf") : QString();
    if (file.isEmpty())
        return {};
    return {file, Units(side ? row.larg / 2 : panel.width - 2 * kSidePanel), Units(panel.height)};
}

struct BoxPictures {
    BoxPicture left, centre, right;
};

BoxPictures PicturesOf(const VerticalRotaryOffer& offer)
{
    const BoxNumbers n = BoxNumbersOf(offer);
    const PanelGeometry panel = CoilPanelFor(offer.Modele());
    return {Picture(offer.dm, n.left, true, panel), Picture(offer.dm, n.centre, false, panel),
            Picture(offer.dm, n.right, true, panel)};
}

}  // namespace

void PrintHRbBASchemaPDF(TFrm_Impressions& form, const VerticalRotaryOffer& offer, int start)
{
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, start + 140);
    const BoxPictures p = PicturesOf(offer);
    const int y = start + 30, wC = p.centre.w;
    if (!p.centre.file.isEmpty())
        c.StretchDraw(150, y, 150 + wC, y + p.centre.h, CanvasPicture::FromFile(p.centre.file));
    if (p.left.w > 0)
        c.StretchDraw(150 - p.left.w, y, 150, y + p.left.h, CanvasPicture::FromFile(p.left.file));
    if (p.right.w > 0)
        c.StretchDraw(150 + wC, y, 150 + wC + p.right.w, y + p.right.h, CanvasPicture::FromFile(p.right.file));
    PrintHRbBACotesPoidsPDF(form, offer, start);
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = start + 144;
}

void PrintHRbBACotesPoidsPDF(TFrm_Impressions& form, const VerticalRotaryOffer& offer, int start)
{
    const BoxPictures p = PicturesOf(offer);
    const int wC = p.centre.w;
    PrintBoxLabels(form.Canvas(), BoxValuesOf(offer), {wC, p.left.w, p.right.w, start + 3, start + 132, start + 56, 7});
}

BoxDamperDrawing CoilBoxDamperDrawing()
{
    BoxDamperDrawing d;
    d.file = "mswtuma";
    d.section = [](const QString& model) -> ArticleSection {
        if (model == "OVWTu 05")
            return {"468", "468"};
        if (model == "OVWTu 08")
            return {"368", "828"};
        if (model == "OVWTu 14" || model == "OVWTu 16")
            return {"568", "828"};
        return {"568", "568"};
    };
    // The drawing is an optional picture of the page: without it the
    // block is left out and the offer prints.
    d.optional = true;
    return d;
}

void PrintHRbBAMSPDF(TFrm_Impressions& form, const VerticalRotaryOffer& offer, int start)
{
    PrintBAextMSPDF(form, offer, start, CoilBoxDamperDrawing());
}

}  // namespace verticalrotary::print
