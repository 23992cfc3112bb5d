// The heat-exchanger block of the technical section: the exchanger's
// description, the air pressure of the calculation, the two inlet streams
// and the two outlet streams with the exchanger's efficiencies and powers,
// all from the result of the last exchanger calculation (JKVOutput).
#include "series/plafo/print/UnitBlocks.h"
#include "series/plafo/print/UnitPages.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

namespace plafo::print {

using namespace printing;

namespace {

using num::Fixed;

// One row of a table: label at `labelX`, the supply and exhaust values
// ending at the two columns, the unit after them.
struct Table {
    PrintCanvas& c;
    double labelX, supplyRight, exhaustRight, unitX;

    void Row(double y, const QString& label, const QString& supply, const QString& exhaust, const QString& unit) const
    {
        if (!label.isEmpty())
            c.TextOut(labelX, y, label);
        RightText(c, supplyRight, y, supply);
        if (!exhaust.isEmpty())
            RightText(c, exhaustRight, y, exhaust);
        c.TextOut(unitX, y, unit);
    }
    void Headings(double y, const QString& supply, const QString& exhaust) const
    {
        c.Font.underline = true;
        RightText(c, supplyRight, y, supply);
        RightText(c, exhaustRight, y, exhaust);
        c.Font.underline = false;
    }
};

// A result of the exchanger calculation: a status other than "no result"
// and both air flows (a record that was never calculated holds zeros,
// status 0 included).
bool HasExchangerResult(const TJKV_OUTPUT& out)
{
    return out.HasResult() && out[2] > 0 && out[5] > 0;
}

}  // namespace

void PrintHRPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start)
{
    TDM1& dm = offer.dm;
    const TJKV_OUTPUT& out = dm.JKVOutput;
    PrintCanvas& c = form.Canvas();
    const QStringList lines = form.DescriptionLines(ExchangerKey(offer.Modele()));
    const int s = start;
    const int n = static_cast<int>(lines.size());
    const int cl = s + layout::LinePitch * n + 8;  // first line below the description
    const bool result = HasExchangerResult(out);
    form.LigneBloc = s;

    // Without a result the block is the description and a note, no figure.
    form.SetBlockFont();
    c.Rectangle(30, s, 450, result ? cl + 90 : cl + 16);
    BlockHead(form, s, dm.Txt("txt0502"), lines);
    if (!result) {
        c.TextOut(35, cl + 4, dm.Txt("txt1200"));
        form.LigneSuivante = form.LigneBloc = cl + 20;
        return;
    }

    c.TextOut(35, cl + 12, LabelOf(dm, "txt0195"));
    RightText(c, 150, cl + 12, Fixed(out[1], 4, 0));
    c.TextOut(155, cl + 12, "mbar");

    // Inlet streams: outdoor air (supply) and extract air (exhaust).
    const Table in{c, 35, 165, 205, 215};
    in.Headings(cl + 22, dm.Txt("txt0597"), dm.Txt("txt0596"));
    in.Row(cl + 32, LabelOf(dm, "txt0110"), FlowText(form, out[2]), FlowText(form, out[5]), num::FlowUnit(dm.DebitLS));
    in.Row(cl + 40, QString(), Fixed(out[2] / 3600, 5, 2), Fixed(out[5] / 3600, 5, 2), QString::fromUtf8("m³/s"));
    in.Row(cl + 48, LabelOf(dm, "txt0464"), Fixed(out[21], 5, 2), Fixed(out[34], 5, 2), "m/s");
    in.Row(cl + 56, LabelOf(dm, "txt0472"), Fixed(out[3], 4, 1), Fixed(out[6], 4, 1), QString::fromUtf8("°C"));
    in.Row(cl + 64, LabelOf(dm, "txt0487"), Fixed(out[4], 4, 1), Fixed(out[7], 4, 1), "%");
    in.Row(cl + 72, LabelOf(dm, "txt0488"), Fixed(out[11], 4, 1), Fixed(out[24], 4, 1), "g/kg");
    in.Row(cl + 80, LabelOf(dm, "txt0483"), Fixed(out[22], 4, 0), Fixed(out[35], 4, 0), "Pa");

    // Outlet streams and the exchanger's results.
    const Table outlet{c, 250, 380, 420, 430};
    outlet.Headings(cl + 22, dm.Txt("txt0358"), dm.Txt("txt0359"));
    outlet.Row(cl + 32, LabelOf(dm, "txt0473"), Fixed(out[13], 4, 1), Fixed(out[26], 4, 1), QString::fromUtf8("°C"));
    outlet.Row(cl + 40, LabelOf(dm, "txt0489"), Fixed(out[14], 4, 1), Fixed(out[27], 4, 1), "%");
    outlet.Row(cl + 48, LabelOf(dm, "txt0490"), Fixed(out[15], 4, 1), Fixed(out[28], 4, 1), "g/kg");
    outlet.Row(cl + 56, LabelOf(dm, "txt0494"), Fixed(out[19], 4, 1), QString(), "kW");
    outlet.Row(cl + 64, LabelOf(dm, "txt0493"), Fixed(out[17], 4, 1), QString(), "%");
    outlet.Row(cl + 72, LabelOf(dm, "txt0492"), Fixed(out[18], 4, 1), QString(), "kW");
    outlet.Row(cl + 80, LabelOf(dm, "txt0491"), Fixed(out[16], 4, 1), QString(), "%");

    form.LigneSuivante = form.LigneBloc = cl + 94;
}

}  // namespace plafo::print
