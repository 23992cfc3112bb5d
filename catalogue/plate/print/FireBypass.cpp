// The antifreeze block of the technical part and the fire by-pass page:
// its description with the nominal and maximum flows, and its scheme with
// the dimensions A to D and the four air streams.
#include "catalogue/plate/print/PlateOffer.h"

#include "catalogue/kit/rules/CatalogueData.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "printing/blocks/SharedOfferBlocks.h"


namespace plate::print {

using namespace printing;

namespace {

constexpr int kBoldMemoWidth = 650;  // pixels

}  // namespace

// Strategies 1 and 2 share one text, and any value outside 1 to 4, 0 included, falls to the
// disabled text, so a caller gets a usable key for any number. The driver's page test and the
// block itself both take their key from here, so the text measured is the text printed.
QString AntifreezeKey(int antifreeze)
{
    switch (antifreeze) {
    case 1:
    case 2:
        return "ANTIFREEZECFKWin";
    case 3:
        return "ANTIFREEZECFAirflow";
    case 4:
        return "ANTIFREEZECFBypass";
    default:
        return "ANTIFREEZECFDisabled";
    }
}

// The frame is sized before anything is drawn: one line pitch for each description and by-pass
// line, plus 16 for the title and margins. With three description lines, one by-pass line and a
// pitch of 8, the bottom lies at start + 48, the by-pass text at start + 40 and the next block at
// start + 52.
void PrintAntifreezeBlock(TFrm_Impressions& form, const CatalogueOffer& offer, int start, int MethodeAntigel,
                          const QStringList& bypass)
{
    PrintCanvas& c = form.Canvas();
    const QStringList lines = form.DescriptionLines(AntifreezeKey(MethodeAntigel));
    const int i = static_cast<int>(lines.size());
    const int bottom = start + (i + static_cast<int>(bypass.size())) * layout::LinePitch + 16;
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, bottom);
    BlockHead(form, start, offer.dm.Txt("txt0794"), lines);
    for (int k = 0; k < bypass.size(); ++k)
        c.TextOut(layout::TextIndent, start + (i + 2 + k) * layout::LinePitch, bypass[k]);
    // Both positions move together: the next block starts at LigneSuivante, while the address line
    // at the end of a page is placed from LigneBloc.
    form.LigneSuivante = form.LigneBloc = bottom + 4;
}

// The note depends on the configuration's antifreeze, the description on MethodeAntigel. The two
// agree because the driver passes the configuration's own value.
void PrintNewAntigelPDF(TFrm_Impressions& form, const PlateOffer& offer, int start, int MethodeAntigel)
{
    const bool bypass = offer.Choix().antifreeze == 4;
    PrintAntifreezeBlock(form, offer, start, MethodeAntigel,
                         bypass ? QStringList{offer.dm.Txt("txt0901")} : QStringList());
}

// The aggregate below is filled by position, so the order of the selected columns must stay that
// of the fields in FireBypassRow. Without a row the defaults remain, with zero flows and empty
// dimensions, so callers test `found` before they print a value.
FireBypassRow ReadFireBypass(const TDM1& dm, const QString& model, const QString& fanType)
{
    const std::optional<QVariantList> q = catalogue::KeptFirstRow(
        dm, dm.SeriesDb(),
        "SELECT DEBITnom, DEBITmax, CoteA, CoteB, CoteC, CoteD FROM FireBypass WHERE MODELE = ? AND FANtype = ?",
        {model, fanType});
    FireBypassRow row;
    if (q)
        row = {true,              q->value(0).toInt(),    q->value(1).toInt(),   q->value(2).toString(),
               q->value(3).toString(), q->value(4).toString(), q->value(5).toString()};
    return row;
}

// Fan type ZA gets the common description alone; the other fan types add the bold text and the two
// flows. The frame, the drawing and the next line each depend on `za` and have to change together.
void PrintFireBypassDetailPDF(TFrm_Impressions& form, const PlateOffer& offer, int start)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const bool za = offer.FanType() == "ZA";
    const QStringList a = form.DescriptionLines("FIREBYPASS1");
    // The bold lines of the other fan makes wrap in a memo 650 pixels wide.
    const QStringList b = za ? QStringList() : form.DescriptionLines("FIREBYPASS2", kBoldMemoWidth);
    const int r = static_cast<int>(a.size()), s = static_cast<int>(b.size());
    // `d` is the bottom of the ZA frame; the flows need 24 more. With r = 5, s = 3 and a pitch of
    // 8, d is start + 80, the flows stand at start + 84 and start + 92, the frame ends at start +
    // 104 and the next block starts at start + 108.
    const int d = start + (r + s + 2) * layout::LinePitch;
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, za ? d : d + 24);
    BlockHead(form, start, dm.Txt("txt0822"), a);
    if (!za) {
        form.SetBlockFont(true);
        for (int k = 1; k <= s; ++k)
            c.TextOut(layout::TextIndent, start + (r + k) * layout::LinePitch + 4, b[k - 1]);
        // The flows of the by-pass; a model without a row shows none.
        const int e = start + (r + s + 1) * layout::LinePitch;
        const FireBypassRow row = ReadFireBypass(dm, offer.Modele(), offer.FanType());
        const QString unit = form.FacteurDebit == 1 ? QString::fromUtf8("m³/h") : QStringLiteral("l/s");
        // The caption and the unit print even without a row and just the number is left out, so a
        // missing row can't be read as a flow of 0. The font is set on each call because the two
        // lines differ in weight.
        const auto line = [&](int y, bool bold, const QString& key, int flow) {
            form.SetBlockFont(bold);
            c.TextOut(layout::TextIndent, y, dm.Txt(key) + " :");
            if (row.found)
                RightText(c, 205, y, FlowText(form, flow));
            c.TextOut(215, y, unit);
        };
        line(e + 12, false, "txt0732", row.nominal);
        line(e + 20, true, "txt0823", row.maximum);
        // The last flow line leaves the bold font set, so the plain block font is put back for
        // whatever is drawn next.
        form.SetBlockFont();
    }
    form.LigneSuivante = form.LigneBloc = za ? d + 4 : d + 28;
}

// The frame has a fixed height of 440, so the positions below are plain offsets from `start` and
// don't follow the size of the picture.
void PrintSchemaFireBypassPDF(TFrm_Impressions& form, const PlateOffer& offer, int start)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const bool right = offer.Choix().orientation == 0;
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, start + 440);
    const QString file = ResolvePicture(dm.DrawingsFolder(), right ? "firebypass0.wmf" : "firebypass1.wmf");
    // With no picture file the drawing is skipped, but the captions, dimensions and air streams
    // still print in the frame.
    if (!file.isEmpty()) {
        const QImage picture = LoadPicture(file);
        const int x0 = right ? 50 : 60;
        // Dividing width and height by the same 1.38 keeps the proportions: a picture 276 pixels
        // wide covers 200 units, from x = 50 to x = 250 on a right-hand unit.
        c.StretchDraw(x0, start + 5, x0 + picture.width() / 1.38, start + 5 + picture.height() / 1.38,
                      CanvasPicture::FromFile(file));
    }
    c.DrawText(220, start + 70, 330, start + 78, HAlign::Left, VAlign::Top, dm.Txt("txt0829"));
    c.DrawText(220, start + 230, 330, start + 238, HAlign::Left, VAlign::Top, dm.Txt("txt0828"));

    // The row is read again here instead of being handed over by the description block, so either
    // block can be printed alone.
    const FireBypassRow row = ReadFireBypass(dm, offer.Modele(), offer.FanType());
    const QStringList letters{"A", "B", "C", "D"};
    const QStringList values{row.a, row.b, row.c, row.d};
    // The dimensions are texts and print as stored, one per line pitch: a stored "120" for A gives
    // "A = 120 mm", and a missing row gives "A = -".
    for (int k = 0; k < 4; ++k) {
        const int y = start + 12 + k * layout::LinePitch;
        c.DrawText(390, y, 445, y + 1, HAlign::Left, VAlign::Top,
                   row.found ? letters[k] + " = " + values[k] + " mm" : letters[k] + " = -");
    }

    // The air streams at the four ports; the left-hand unit swaps each pair.
    c.Font = CanvasFont();
    c.Font.size = 6;
    // Both keys are given at each call and the orientation picks one. At the upper left, for
    // example, a right-hand unit shows "txt0509" and a left-hand unit "txt0508", while the upper
    // right shows the reverse.
    const auto label = [&](double x1, double x2, int top, HAlign align, const char* rightKey, const char* leftKey) {
        c.DrawText(x1, start + top, x2, start + top + 1, align, VAlign::Top, dm.Txt(right ? rightKey : leftKey));
    };
    label(20, 85, 112, HAlign::Right, "txt0509", "txt0508");
    label(20, 85, 162, HAlign::Right, "txt0510", "txt0511");
    label(390, 455, 112, HAlign::Left, "txt0508", "txt0509");
    label(390, 455, 162, HAlign::Left, "txt0511", "txt0510");
    // The small font set for the labels stays on the canvas until it is replaced, so the block
    // font is restored before returning.
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = start + 444;
}

}  // namespace plate::print
