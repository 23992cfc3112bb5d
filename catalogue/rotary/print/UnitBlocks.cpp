// The rotary unit's blocks of the technical part: the description blocks,
// the damper block, the round-connection and MS notes, and the rotor and
// antifreeze notes.
#include "catalogue/rotary/print/RotaryOffer.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <algorithm>

namespace rotary::print {

using namespace printing;

QString RotorKey(const Choices& c) { return c.rotor == 0 ? "HR_ROTpremium" : "HR_ROT"; }

namespace {

QString Decimals(double value, int decimals) { return num::Fixed(value, 6, decimals); }

}  // namespace

void PrintVentiloBWPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start)
{
    form.PrintFramedText(start, FanKey(offer.Choix()), offer.dm.Txt("txt0480"));
}

void PrintfiltreOVWTPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start)
{
    form.PrintFramedText(start, "HRb_GF", offer.dm.Txt("txt0484"));
}

// ---- Damper block -----------------------------------------------------------------------------------

bool HasDamper(const RotaryOffer& offer)
{
    return std::ranges::any_of(QStringList{"CTtl", "CTbl", "CTtr", "CTbr"},
                               [&offer](const QString& code) { return offer.Present(code); });
}

void PrintClapetHRbPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start, const DamperRecords& dampers)
{
    if (!HasDamper(offer))
        return;
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const QStringList lines = form.DescriptionLines("CTsmo0_2");
    const int b = start + layout::LinePitch * static_cast<int>(lines.size()) + 16;
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, b + 30);
    BlockHead(form, start, dm.Txt("txt0298"), lines);

    c.TextOut(layout::TextIndent, b + 12, LabelOf(dm, "txt0274"));
    c.TextOut(layout::TextIndent, b + 20, LabelOf(dm, "txt0275"));
    c.TextOut(280, b + 12, LabelOf(dm, "txt0175"));
    c.TextOut(280, b + 20, LabelOf(dm, "txt0707"));

    c.Font.underline = true;
    c.DrawText(340, b + 2, 380, b + 3, HAlign::Right, VAlign::Top, dm.Txt("txt0358"));
    c.DrawText(380, b + 2, 420, b + 3, HAlign::Right, VAlign::Top, dm.Txt("txt0359"));
    c.Font.underline = false;

    // One column per path, each with its own damper under its own head:
    // the supply path's records under "txt0358", the extract path's under
    // "txt0359" (the rotary unit's supply passes its lower openings, the
    // vertical rotary unit's the ports its orientation gives). These heads read
    // "supply" and "extract": the extract figures under the first head, as
    // an older layout had them, would print each path's figures under the
    // other path's name.
    const auto column = [&](const QString& first, const QString& second, double right) {
        if (!offer.Present(first) && !offer.Present(second))
            return;
        const MySING& damper = offer.Present(first) ? offer.Sing(first) : offer.Sing(second);
        c.DrawText(right - 40, b + 12, right, b + 13, HAlign::Right, VAlign::Top, Decimals(damper.Vitesse, 2));
        c.DrawText(right - 40, b + 20, right, b + 21, HAlign::Right, VAlign::Top,
                   Decimals(offer.Sing(first).PDC + offer.Sing(second).PDC, 0));
        // The damper's dimensions beside the row labels: the supply path's
        // at x 130, the extract path's at x 205, so that two dampers never
        // print on one spot.
        const double x = right == 380 ? 130 : 205;
        c.TextOut(x, b + 12, damper.Dim_ext + " mm");
        c.TextOut(x, b + 20, damper.H + " x " + damper.L + " mm");
    };
    column(dampers.supply[0], dampers.supply[1], 380);
    column(dampers.extract[0], dampers.extract[1], 420);

    c.TextOut(430, b + 12, "m/s");
    c.TextOut(430, b + 20, "Pa");
    form.LigneSuivante = form.LigneBloc = b + 34;
}

// ---- Notes ----------------------------------------------------------------------------------------------

void PrintERSRHRbPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start)
{
    if (!std::ranges::any_of(QStringList{"ERtl", "ERbl", "ERtr", "ERbr"},
                             [&offer](const QString& code) { return offer.Present(code); }))
        return;
    TDM1& dm = offer.dm;
    // The inlet's diameter is the top-left connection's and the outlet's the
    // bottom-left one's; every round connection of a size has the same
    // diameter, so where that opening holds another accessory the diameter
    // of a connection that is there is printed, never an empty "ø  mm".
    const auto diameter = [&offer](const QString& code) {
        if (!offer.Sing(code).DIA.isEmpty())
            return offer.Sing(code).DIA;
        for (const char* other : {"ERtl", "ERbl", "ERtr", "ERbr"})
            if (offer.Present(other) && !offer.Sing(other).DIA.isEmpty())
                return offer.Sing(other).DIA;
        return QString();
    };
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, start + 14);
    form.SetBlockFont(true);
    c.TextOut(layout::TextIndent, start + 4,
              dm.Txt("txt0347") + " - ER " + QString::fromUtf8("ø") + " " + diameter("ERtl") + " mm");
    // All four openings of the rotary unit carry the round connection ER
    // (ERtl, ERbl, ERtr, ERbr; the unit has no SR), so the outlet is named
    // by the ER its lower-left opening carries, as the inlet is.
    c.TextOut(215, start + 4,
              dm.Txt("txt0348") + " - ER " + QString::fromUtf8("ø") + " " + diameter("ERbl") + " mm");
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = start + 18;
}

void PrintMSHRbPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start)
{
    if (!std::ranges::any_of(QStringList{"MStl", "MSbl", "MStr", "MSbr"},
                             [&offer](const QString& code) { return offer.Present(code); }))
        return;
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, start + 14);
    form.SetBlockFont(true);
    c.TextOut(layout::TextIndent, start + 4, offer.dm.Txt("txt0650") + " - MS");
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = start + 18;
}

void PrintHRROT2PDF(TFrm_Impressions& form, const RotaryOffer& offer, int start)
{
    const bool premium = offer.Choix().rotor == 0;
    form.PrintFramedText(start, RotorKey(offer.Choix()), offer.dm.Txt("txt0698") + (premium ? " WT+" : "WT"));
}

int AntigelStandardHeight(const TFrm_Impressions& form)
{
    return layout::LinePitch * form.DescriptionLineCount("ANTIFREEZEWTStandard") + 8 + 66;
}

void PrintAntigelStandardPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start, int antifreeze)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const QStringList lines = form.DescriptionLines("ANTIFREEZEWTStandard");
    const int bs = start + layout::LinePitch * static_cast<int>(lines.size()) + 8;
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(layout::FrameLeft, start, layout::FrameRight, bs + 62);
    BlockHead(form, start, dm.Txt("txt0794"), lines);

    c.Font.underline = true;
    c.DrawText(65, bs + 10, 165, bs + 11, HAlign::Right, VAlign::Top, dm.Txt("txt0358"));
    c.DrawText(105, bs + 10, 205, bs + 11, HAlign::Right, VAlign::Top, dm.Txt("txt0359"));
    c.Font.underline = false;
    c.TextOut(layout::TextIndent, bs + 20, LabelOf(dm, "txt0110"));
    c.TextOut(layout::TextIndent, bs + 28, LabelOf(dm, "txt0472"));
    c.TextOut(layout::TextIndent, bs + 36, LabelOf(dm, "txt0473"));

    if (antifreeze == 1) {
        const auto cell = [&c](double x2, int y, const QString& text) {
            c.DrawText(x2 - 40, y, x2, y + 1, HAlign::Right, VAlign::Top, text);
        };
        cell(165, bs + 20, FlowText(form, offer.config.supplyFlow));
        cell(205, bs + 20, FlowText(form, offer.config.extractFlow));
        // The catalogue's rotor calculation gives no result: a result of
        // zeros is no temperature and prints "-".
        const catalogue::TROTOR_OUTPUT& r = offer.rotor;
        const bool calculated = std::ranges::any_of(r, [](double v) { return v != 0; });
        const auto value = [&](int index) {
            return calculated ? num::FloatToStrF(r[static_cast<size_t>(index)], num::FloatFormat::Fixed, 4, 1)
                              : QStringLiteral("-");
        };
        cell(165, bs + 28, value(3));
        cell(205, bs + 28, value(6));
        cell(165, bs + 36, value(14));
        cell(205, bs + 36, value(29));
        c.TextOut(layout::TextIndent, bs + 52, dm.Txt("txt0804"));
    }
    c.TextOut(215, bs + 20, form.FacteurDebit == 1 ? QString::fromUtf8("m³/h") : QStringLiteral("l/s"));
    c.TextOut(215, bs + 28, QString::fromUtf8("°C"));
    c.TextOut(215, bs + 36, QString::fromUtf8("°C"));
    form.LigneSuivante = form.LigneBloc = bs + 66;
}

}  // namespace rotary::print
