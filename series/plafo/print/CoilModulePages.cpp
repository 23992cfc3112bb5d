// The pages of the external coil module: the section and its blocks but the
// coil data (CoilDataPage.cpp).
#include "series/plafo/print/CoilModulePages.h"
#include "printing/blocks/DocumentBlocks.h"

#include "series/plafo/print/OfferBlocks.h"
#include "series/plafo/print/UnitBlocks.h"
#include "series/plafo/print/UnitPages.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "series/plafo/coil/ModuleDimensions.h"
#include "series/plafo/config/DrawingNumbers.h"
#include "series/plafo/config/ModelKeys.h"

#include <QScopeGuard>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <utility>

namespace plafo::print {

using namespace printing;

namespace {

// The configuration window's view of the module: 515 pixels wide, with a
// panel of 50 pixels for the connection on either side of the coil box and
// a strip of 12 pixels above it for the outdoor frame.
constexpr int kModuleViewWidth = 515;
constexpr int kConnectionPanel = 50;
constexpr int kBavexStrip = 12;

// 415 pixels of coil box make 415 / 2.55 = 162.7, truncated to 162 grid units, so the picture
// printed from x 150 ends at 312, inside the frame that closes at 450.
constexpr double kPixelsPerGridUnit = 2.55;

// Compared with `nochoix` in PrintCoilModulePages: the document with this number gets no price
// block. The enum is unscoped so that it compares directly with the int.
enum Document { TechnicalSheet = 1 };

// The picture of a drawing number of the model (zone 0 of table dessins)
// and its width in pixels of the drawing; no file when there is no row or
// no such picture.
struct Dessin {
    QString file;
    int larg = 0;
};

Dessin DessinOf(const PlafoOffer& offer, int nodessin)
{
    Dessin d;
    // A choice without a drawing returns the empty Dessin (no file, width 0) without touching the
    // database.
    if (nodessin == plafo::config::kNoDrawing)
        return d;
    QSqlQuery q(offer.dm.SeriesDb());
    q.setForwardOnly(true);
    // Several rows may match and the first one is taken; the order by rowid keeps that choice the
    // same from one run to the next.
    q.prepare("SELECT DESSIN, LARG FROM dessins WHERE TYPEHR = ? AND NODESSIN = ? AND ZONE = 0 ORDER BY rowid");
    q.addBindValue(offer.Modele());
    q.addBindValue(nodessin);
    // A query that fails is treated like one that finds no row: the caller sees a missing picture,
    // not an error.
    if (!q.exec() || !q.next())
        return d;
    const QString name = q.value(0).toString();
    if (!name.isEmpty())
        d.file = ResolvePicture(offer.dm.DrawingsFolder(), name + ".wmf");
    // The width is read even when the picture was not found, so a Dessin can have a width without
    // a file. Callers have to test `file` before they use `larg`, as PartWidth does.
    d.larg = q.value(1).toInt();
    return d;
}

// A connection part of the module is shown a third of its drawing's width.
int PartWidth(const PlafoOffer& offer, int item)
{
    const Dessin d = DessinOf(offer, plafo::config::ConnectionDrawingNumber(item));
    // Integer division: a drawing 152 pixels wide gives 50. A part without a picture takes no
    // width, which also shifts the texts that PrintBoxCotesPoidsPDF places by these widths.
    return d.file.isEmpty() ? 0 : d.larg / 3;
}

}  // namespace

// ---- The module's drawing -----------------------------------------------------------------------

ModuleDrawing ModuleDrawingOf(const PlafoOffer& offer)
{
    const plafo::config::Choices& choices = offer.config.choices;
    ModuleDrawing d;
    // Just the file is taken from the table here; the size of the coil box comes from the window's
    // layout below, not from LARG.
    d.coilPicture = DessinOf(offer, plafo::config::ApplicationDrawingNumber(choices.application)).file;
    // The width is fixed at 515 - 2 × 50 = 415 pixels for each model; the height follows the
    // model's panel less the strip above the box.
    d.coil = QSize(kModuleViewWidth - 2 * kConnectionPanel,
                   plafo::config::ModulePanelHeight(offer.Modele()) - kBavexStrip);
    d.leftWidth = PartWidth(offer, choices.leftConnection);
    d.rightWidth = PartWidth(offer, choices.rightConnection);
    return d;
}

QString BoxPictureOf(const PlafoOffer& offer, int nodessin)
{
    return DessinOf(offer, nodessin).file;
}

int GridUnitsOfPixels(int pixels)
{
    return static_cast<int>(num::Trunc(pixels / kPixelsPerGridUnit));
}

// ---- The section ------------------------------------------------------------------------------------

void PrintCoilModulePages(TFrm_Impressions& form, const PlafoOffer& offer, const QString& choix, int nochoix)
{
    // No coil calculated, or its calculation failed: the module has no pages.
    if (offer.dm.Batterie.NVapplication.isEmpty())
        return;
    const plafo::config::Choices& choices = offer.config.choices;
    const QString& modele = offer.Modele();

    // A block that does not fit goes to a next page of the section, under
    // the section's own header.
    auto previous = std::exchange(form.PageHeader, [&form, &offer](const QString& title, int start) {
        PrintHRplBAEntetePDF(form, offer, title, start);
    });
    // The installed header refers to `form` and `offer` by reference, so it must not outlive this
    // call. The guard puts the previous one back also when a block throws PrintError, as the
    // damper block does without its picture.
    const auto restore = qScopeGuard([&form, &previous] { form.PageHeader = std::move(previous); });
    // Has to run before the block's printer is called, because a page change moves LigneSuivante,
    // which is then passed as the block's start. Each height repeats what the printer adds to its
    // start, so the two must be changed together.
    const auto fits = [&](int height) { form.TestPage(height, choix, nochoix); };

    form.OpenPage(Orientation::Portrait);
    ++form.NoPage;
    form.LigneSuivante = layout::FirstLine;
    PrintHRplBAEntetePDF(form, offer, choix, layout::FirstLine);
    fits(114);
    PrintHRplBASchemaPDF(form, offer, form.LigneSuivante);
    // Counted once and used twice: for the lines of article codes in the production block, and for
    // the rows of the itemised prices further down.
    const int n = static_cast<int>(ArticleRows(offer.config.moduleGrid).size());
    fits(layout::LinePitch * ArticleCodeLines(n) + 18);
    PrintHRplBAProductionPDF(form, offer, form.LigneSuivante);
    fits(layout::LinePitch * form.DescriptionLineCount("HR_BAext") + 12);
    PrintHRplBADescriptionPDF(form, offer, form.LigneSuivante);
    fits(58);
    PrintHRplBABatteriePDF(form, offer, form.LigneSuivante);
    if (!modele.contains("1000 YK")) {
        fits(18);
        PrintHRplBAERSRHRplPDF(form, offer, form.LigneSuivante);
    }
    // Room is asked for just when the block will print; otherwise a page could be opened for
    // nothing. The condition must stay the same as the one inside PrintHRplBAVEXPDF, which is
    // called either way and leaves the lines unchanged when it has nothing to print.
    if (choices.moduleMounting == 1)
        fits(18);
    PrintHRplBAVEXPDF(form, offer, form.LigneSuivante);
    PrintHRplBATKPDF(form, offer, form.LigneSuivante);
    // The same test as in PrintHRplBAMSPDF: one damper or two take the same 80 units, since they
    // stand side by side.
    if (choices.leftConnection == 1 || choices.rightConnection == 1)
        fits(80);
    PrintHRplBAMSPDF(form, offer, form.LigneSuivante);
    fits(layout::LinePitch * n + 34);
    PrintHRplBADetailPrixPDF(form, offer, form.LigneSuivante, n);
    // The technical sheet leaves out the price block alone; the itemised block above is still
    // called for it.
    if (nochoix != TechnicalSheet) {
        fits(34);
        PrintHRplBAPrixPDF(form, offer, form.LigneSuivante);
    }
    form.PrintAddressLine(form.LigneBloc);
}

// ---- Header, drawing, production, description -------------------------------------------------

void PrintHRplBAEntetePDF(TFrm_Impressions& form, const PlafoOffer& offer, const QString& choix, int start)
{
    const offer::PriceGrid& grid = offer.config.moduleGrid;
    const QString first = grid.Row(0).value(1);
    const QString second = grid.Row(1).value(1);
    QString model = second.isEmpty() ? first : first + " / " + second;
    // The separator counts too: labels of 45 and 42 characters make exactly 90 and stay together,
    // while 45 and 43 make 91 and leave the first alone.
    if (model.size() > 90)
        model = first;
    PrintEntetePDF(form, offer, choix, start, model);
}

void PrintHRplBASchemaPDF(TFrm_Impressions& form, const PlafoOffer& offer, int s)
{
    // The same drawing supplies the picture's size and the annotation's widths, so the texts
    // follow the picture that is printed.
    const ModuleDrawing drawing = ModuleDrawingOf(offer);
    PrintBoxSchemaPDF(form, offer, drawing.coilPicture, drawing.coil, ModuleAnnotationOf(offer, drawing), s);
}

void PrintHRplBACotesPoidsPDF(TFrm_Impressions& form, const PlafoOffer& offer, int s)
{
    PrintBoxCotesPoidsPDF(form, offer, ModuleAnnotationOf(offer, ModuleDrawingOf(offer)), s);
}

BoxAnnotation ModuleAnnotationOf(const PlafoOffer& offer, const ModuleDrawing& drawing)
{
    namespace cfg = plafo::config;
    const cfg::Choices& choices = offer.config.choices;
    const plafo::coil::ModuleSize size = plafo::coil::ModuleHB(offer.Modele());
    // Filled by position, in the order of BoxAnnotation's fields: three drawing numbers, three
    // widths, then height before width. Neighbouring fields share a type, so a swapped pair would
    // still compile.
    return {cfg::ConnectionDrawingNumber(choices.leftConnection),
            cfg::ApplicationDrawingNumber(choices.application),
            cfg::ConnectionDrawingNumber(choices.rightConnection),
            drawing.leftWidth,
            drawing.coil.width(),
            drawing.rightWidth,
            size.height,
            size.width};
}

void PrintBoxSchemaPDF(TFrm_Impressions& form, const PlafoOffer& offer, const QString& picture, QSize pixels,
                       const BoxAnnotation& annotation, int s)
{
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = s;
    form.SetBlockFont();
    c.Rectangle(30, s, 450, s + 110);
    if (!picture.isEmpty())
        c.StretchDraw(150, s + 25, 150 + GridUnitsOfPixels(pixels.width()), s + 25 + GridUnitsOfPixels(pixels.height()),
                      CanvasPicture::FromFile(picture));
    // Comes after the picture so that the texts lie on top of it.
    PrintBoxCotesPoidsPDF(form, offer, annotation, s);
    // The frame's 110 units and a gap of 4 before the next block.
    form.LigneSuivante = form.LigneBloc = s + 114;
}

void PrintBoxCotesPoidsPDF(TFrm_Impressions& form, const PlafoOffer& offer, const BoxAnnotation& a, int s)
{
    PrintCanvas& c = form.Canvas();
    const int wC = GridUnitsOfPixels(a.coilWidth);
    // Both steps round down: 50 pixels give 19 units and a half width of 9.
    const int hL = GridUnitsOfPixels(a.leftWidth) / 2;
    const int hC = wC / 2;
    const int hR = GridUnitsOfPixels(a.rightWidth) / 2;

    // Starts from a default font so that no style set earlier on the canvas carries over into the
    // small texts; SetBlockFont at the end brings the block's font back.
    c.Font = CanvasFont();
    c.Font.size = 7;
    // Weight and length are tested separately, so a side part may show one without the other. With
    // `always` a zero is printed as well, which is how the coil box is handled.
    const auto part = [&](int nodessin, int x, bool always) {
        const float weight = GetPoids(offer, nodessin, 0, 0);
        const float length = GetTaille(offer, nodessin, 0);
        if (always || weight != 0)
            Centred(c, x, s + 3, Kilograms(weight));
        if (always || length != 0)
            Centred(c, x, s + 102, Millimetres(length));
    };
    // The three parts are laid out along one axis: the left part ends at 130, the coil box runs
    // from there over wC, and the right part follows. Each text is centred on its part; a left
    // width of 19 units puts it at 130 - 9 = 121.
    part(a.left, 130 - hL, false);
    part(a.coil, 130 + hC, true);
    part(a.right, 130 + wC + hR, false);

    // The "H x B" stands to the right of the parts and moves with them: wC 162 and no right part
    // give 180 + 162 = 342.
    const int x = 180 + wC + hR;
    Centred(c, x, s + 44, a.height + " mm (H)");
    Centred(c, x, s + 52, " x ");
    Centred(c, x, s + 60, a.width + " mm (B)");
    form.SetBlockFont();
}

void PrintHRplBAProductionPDF(TFrm_Impressions& form, const PlafoOffer& offer, int s)
{
    PrintBoxProductionPDF(form, offer.config.moduleGrid, s);
}

void PrintHRplBADescriptionPDF(TFrm_Impressions& form, const PlafoOffer&, int start)
{
    form.PrintFramedText(start, "HR_BAext", std::nullopt);
}

// ---- Connections, outdoor mounting, dampers ---------------------------------------------------------

void PrintBoxConnections(TFrm_Impressions& form, const PlafoOffer& offer, int s, bool round250)
{
    // The air enters the box through its inlet (ER) and leaves it through
    // its outlet (SR): the second place names the outlet, not the inlet a
    // second time.
    QString inlet = offer.dm.Txt("txt0347");
    QString outlet = offer.dm.Txt("txt0348");
    if (round250) {
        inlet += QString::fromUtf8(" - ER \u00d8 250 mm");
        outlet += QString::fromUtf8(" - SR \u00d8 250 mm");
    }
    OneLineBlock(form, s, {inlet, outlet}, {35, 215});
}

void PrintHRplBAERSRHRplPDF(TFrm_Impressions& form, const PlafoOffer& offer, int s)
{
    const QString& modele = offer.Modele();
    // The sizes are looked for anywhere in the model's name, so a new model whose name contains
    // one of these digit groups gets the diameter texts too.
    const bool round250 = std::ranges::any_of(std::array{"300", "450", "600", "800"},
                                              [&modele](const char* size) { return modele.contains(QLatin1String(size)); });
    PrintBoxConnections(form, offer, s, round250);
}

void PrintHRplBAVEXPDF(TFrm_Impressions& form, const PlafoOffer& offer, int s)
{
    if (offer.config.choices.moduleMounting != 1) {
        form.LigneSuivante = form.LigneBloc = s;
        return;
    }
    OneLineBlock(form, s, {offer.dm.Txt("txt0353") + " - OUT"}, {35});
}

void PrintHRplBATKPDF(TFrm_Impressions& form, const PlafoOffer&, int s)
{
    form.LigneSuivante = form.LigneBloc = s;
}

void PrintHRplBAMSPDF(TFrm_Impressions& form, const PlafoOffer& offer, int s)
{
    const plafo::config::Choices& choices = offer.config.choices;
    const bool left = choices.leftConnection == 1;
    const bool right = choices.rightConnection == 1;
    // Set before the early return, so that a module without dampers hands the next block the line
    // it was given.
    form.LigneSuivante = form.LigneBloc = s;
    if (!left && !right)
        return;

    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const QString file = ResolvePicture(dm.DrawingsFolder(), "ms.wmf");
    // Checked before this block draws anything; the exception ends the whole document, not just
    // the block.
    if (file.isEmpty())
        throw PrintError(dm.Txt("txt2587").arg("ms", dm.DrawingsFolder()));
    const CanvasPicture picture = CanvasPicture::FromFile(file);
    const plafo::coil::ModuleSize size = plafo::coil::DamperSize(offer.Modele());

    form.SetBlockFont();
    c.Rectangle(30, s, 450, s + 76);
    form.SetBlockFont(true);
    c.TextOut(35, s + 4, dm.Txt("txt0650") + " - MS");
    form.SetBlockFont();
    // Draws one damper with its left edge at `a`: the picture takes 92 by 55 units from a + 15,
    // and the texts are placed relative to `a`, so both positions share one layout. Width and
    // height come from the model, while "22" and "30" are the same for every model.
    const auto damper = [&](int a) {
        c.StretchDraw(a + 15, s + 18, a + 107, s + 73, picture);
        c.TextOut(a + 38, s + 14, size.width);
        EndingAt(c, a + 17, s + 42, size.height);
        EndingAt(c, a + 57, s + 48, "22");
        EndingAt(c, a + 75, s + 30, "30");
    };
    if (left)
        damper(35);
    // A right damper alone moves to the left position; with both, the second starts at 220 and its
    // picture covers 235 to 327.
    if (right)
        damper(left ? 220 : 35);
    // The frame's 76 units and a gap of 4, matching the 80 the section reserves.
    form.LigneSuivante = form.LigneBloc = s + 80;
}

// ---- Prices ---------------------------------------------------------------------------------------------

void PrintHRplBADetailPrixPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, int nbre)
{
    // `nbre` has to be the count the section used when it reserved 8 × nbre + 34 units, or the
    // block may run past the room tested for it.
    PrintDetailPrixPDF(form, offer, offer.config.moduleGrid, start, nbre);
}

void PrintHRplBAPrixPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    PrintPrixPDF(form, offer, offer.config.moduleGrid, start);
}

}  // namespace plafo::print
