// The blocks of the technical section built from the component records of
// the two air paths (PlafoOffer::Components): the filters, the circular connections ER and
// SR, and for the outdoor mounting the outdoor intake and outlet parts and
// the outdoor mounting itself.
#include "series/plafo/print/UnitBlocks.h"
#include "series/plafo/print/UnitPages.h"

#include "framework/DM1.h"
#include "series/plafo/calc/Components.h"
#include "series/plafo/calc/Slots.h"
#include "printing/DescriptionMemo.h"
#include "framework/numbers/Numbers.h"

namespace plafo::print {

using namespace printing;

namespace {

// Component records (their numbering in the air paths).

bool Is(const MySING& record, const char* code)
{
    return record.sing == QLatin1String(code);
}

// A filter that was rated has its final pressure drop.
bool FilterRated(const MySING& filter)
{
    return !filter.sing.isEmpty() && !filter.D.isEmpty();
}

// A text of the block's font fits between two grid columns (a grid unit is
// 210 / 467.6 mm of the portrait page; the memo measures in pixels at 96 dpi).
bool FitsBetween(const QString& text, double x1, double x2)
{
    const double pixels = (x2 - x1) * 210.0 / PageGrid::Width * 96.0 / 25.4;
    return DescriptionMemo::LineWidth(text) <= pixels;
}

// The three rows of one filter from line y, values ending at `right`.
void FilterRows(PrintCanvas& c, TDM1& dm, const MySING& f, int y, double right)
{
    const bool rated = FilterRated(f);
    c.TextOut(35, y, LabelOf(dm, "txt0262"));
    // Class and kind of filter on one line before the dimensions' label, or
    // the kind on the line below when both do not fit there.
    if (!f.sing.isEmpty()) {
        const QString classAndKind = f.txt2 + " " + f.txt1;
        if (FitsBetween(classAndKind, 75, 148)) {
            c.TextOut(75, y, classAndKind);
        } else {
            c.TextOut(75, y, f.txt2);
            c.TextOut(75, y + 8, f.txt1);
        }
    }
    c.TextOut(150, y, LabelOf(dm, "txt0055"));
    c.TextOut(200, y, f.Dim_ext);
    c.TextOut(280, y, LabelOf(dm, "txt0175"));
    if (rated)
        RightText(c, right, y, num::Fixed(f.Vitesse, 6, 2));
    c.TextOut(430, y, "m/s");

    c.TextOut(150, y + 8, LabelOf(dm, "txt0090"));
    c.TextOut(200, y + 8, f.Qty);
    c.TextOut(280, y + 8, LabelOf(dm, "txt0297"));
    if (rated)
        RightText(c, right, y + 8, num::Fixed(f.PDC, 6, 0));
    c.TextOut(430, y + 8, "Pa");

    c.TextOut(280, y + 16, LabelOf(dm, "txt0890"));
    if (rated)
        RightText(c, right, y + 16, f.D);
    c.TextOut(430, y + 16, "Pa");
}

// The frame of a one-line block, its texts in bold.
void OneLineFrame(TFrm_Impressions& form, int s)
{
    form.SetBlockFont();
    form.Canvas().Rectangle(30, s, 450, s + 14);
    form.SetBlockFont(true);
}

void Finish(TFrm_Impressions& form, int next)
{
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = next;
}

// The text of the connections of one kind, the fresh-air and the exhaust
// record: "Air inlet - ER ø 200 mm"; both diameters when they differ, so
// that the two never print over each other. Empty when neither record is
// such a connection.
QString ConnectionText(TDM1& dm, const MySING& first, const MySING& second, const char* code, const char* labelKey)
{
    QStringList diameters;
    for (const MySING* r : {&first, &second})
        if (Is(*r, code) && !diameters.contains(r->DIA))
            diameters << r->DIA;
    if (diameters.isEmpty())
        return QString();
    return dm.Txt(labelKey) + " - " + code + " " + QString::fromUtf8("ø") + " " + diameters.join(" / ") + " mm";
}

bool Outdoor(const PlafoOffer& offer)
{
    return offer.config.choices.mounting == 1;
}

}  // namespace

void PrintfiltreHRplPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, const QString& key)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const QStringList lines = form.DescriptionLines(key);
    const int s = start;
    const int n = static_cast<int>(lines.size());
    const int cl = s + layout::LinePitch * n + 16;
    form.LigneBloc = s;

    form.SetBlockFont();
    c.Rectangle(30, s, 450, cl + 70);
    BlockHead(form, s, dm.Txt("txt0484"), lines);

    c.Font.underline = true;
    RightText(c, 380, cl + 2, dm.Txt("txt0358"));
    RightText(c, 420, cl + 2, dm.Txt("txt0359"));
    c.Font.underline = false;
    FilterRows(c, dm, offer.Record("FILTREpul", AirNeuf), cl + 12, 380);
    FilterRows(c, dm, offer.Record("FILTREext", AirVicie), cl + 44, 420);
    Finish(form, cl + 74);
}

void PrintERSRHRplPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    TDM1& dm = offer.dm;
    const auto& t = offer.Components();
    const QString inlet = ConnectionText(dm, Sing(t, Slot::ERFresh), Sing(t, Slot::ERExhaust), "ER", "txt0347");
    const QString outlet = ConnectionText(dm, Sing(t, Slot::SRExhaust), Sing(t, Slot::SRFresh), "SR", "txt0348");
    if (inlet.isEmpty() && outlet.isEmpty()) {
        form.LigneSuivante = form.LigneBloc = start;
        return;
    }
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    OneLineFrame(form, start);
    int x = 35;
    if (!inlet.isEmpty()) {
        c.TextOut(x, start + 4, inlet);
        x = 215;
    }
    if (!outlet.isEmpty())
        c.TextOut(x, start + 4, outlet);
    Finish(form, start + 18);
}

void PrintAUVKHRplPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    if (!Outdoor(offer)) {
        form.LigneSuivante = form.LigneBloc = start;
        return;
    }
    TDM1& dm = offer.dm;
    const auto& t = offer.Components();
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    OneLineFrame(form, start);
    int x = 35;
    if (!Sing(t, Slot::AU).sing.isEmpty() || !Sing(t, Slot::AUCT).sing.isEmpty()) {
        c.TextOut(x, start + 4, dm.Txt("txt0351") + " - AU");
        x = 235;
    }
    if (!Sing(t, Slot::VK).sing.isEmpty())
        c.TextOut(x, start + 4, dm.Txt("txt0352") + " - VK");
    Finish(form, start + 18);
}

void PrintVEXBAHRplPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    if (!Outdoor(offer)) {
        form.LigneSuivante = form.LigneBloc = start;
        return;
    }
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    OneLineFrame(form, start);
    c.TextOut(35, start + 4, dm.Txt("txt0353") + " - OUT");
    c.TextOut(235, start + 4, dm.Txt("txt0364") + " - BA");
    Finish(form, start + 18);
}

}  // namespace plafo::print
