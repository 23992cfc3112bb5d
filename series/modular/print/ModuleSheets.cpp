// The sheets of the passive modules (electric heater, filter, carbon
// filter, silencer, dampers, MK2 and MK3 boxes), the one-line strips of
// the connection pieces and outdoor parts, and the description blocks of
// the technical part.
#include "series/modular/print/ModularOffer.h"
#include "series/modular/print/SheetCells.h"

#include "framework/DM1.h"
#include "printing/blocks/SharedOfferBlocks.h"

namespace modular::print {

using namespace printing;

namespace {

const QString kDegrees = QString::fromUtf8("°C");

// Captions and units go in first and stay whatever the record holds, so a heater without figures
// still prints a complete form. The rows lie 8 units apart, at 12, 20 and 28.
Cells HeaterCells(TDM1& dm, const MyKW& kw)
{
    Cells cells{Caption(dm, "txt0170", 35, 12), Caption(dm, "txt0330", 35, 20), Caption(dm, "txt0331", 35, 28),
                Caption(dm, "txt0055", 180, 12), Caption(dm, "txt0175", 180, 20), Caption(dm, "txt0176", 180, 28),
                Caption(dm, "txt0332", 320, 12), Caption(dm, "txt0333", 320, 20),
                {Cell::Left, 285, 12, "mm"}, {Cell::Left, 285, 20, "m/s"}, {Cell::Left, 285, 28, "Pa"},
                {Cell::Left, 410, 12, kDegrees}, {Cell::Left, 410, 20, kDegrees},
                {Cell::Left, 420, 20, "(" + kw.KWUtil + " kW)"}};
    // KWTotal stands for the whole record: when it is empty, none of the eight values is added,
    // even if some of them are filled.
    if (!kw.KWTotal.isEmpty())
        cells.insert(cells.end(), {{Cell::Left, 100, 12, kw.KWTotal}, {Cell::Left, 100, 20, kw.KWEtage},
                                   {Cell::Left, 100, 28, kw.KWAlim}, {Cell::Right, 280, 12, kw.KWDim},
                                   {Cell::Right, 280, 20, kw.KWVitesse}, {Cell::Right, 280, 28, kw.KWPDC},
                                   {Cell::Right, 410, 12, kw.KWTin}, {Cell::Right, 410, 20, kw.KWTout}});
    return cells;
}

// The filter and the carbon filter share their rows; the carbon filter
// shows its contact time where the filter shows the face velocity.
Cells FilterCells(TDM1& dm, const MyEU& eu, const std::optional<CarbonFigures>& carbon)
{
    // Whether `carbon` holds a value switches caption, figure and unit together; changing one
    // without the others would label seconds as m/s. Without a supply flow the contact time is an
    // empty text, and its caption and "s" still print.
    Cells cells{Caption(dm, "txt0262", 35, 12), Caption(dm, "txt0055", 190, 12), Caption(dm, "txt0090", 190, 20),
                Caption(dm, carbon ? "txt0376" : "txt0175", 330, 12), Caption(dm, "txt0297", 330, 20),
                {Cell::Right, 425, 12, carbon ? carbon->contactTime : eu.VitesseEU},
                {Cell::Right, 425, 20, eu.PDCEU},
                {Cell::Left, 430, 12, carbon ? "s" : "m/s"}, {Cell::Left, 430, 20, "Pa"}};
    // An empty class leaves out class, type, dimensions and quantity, while the velocity or
    // contact time and the pressure drop above are added in any case.
    if (!eu.ClasseEU.isEmpty()) {
        // With 4 cells, a mass of "10.0" and a volume of "0.020" this reads "4 (10.0 kg - 0.020
        // m³)"; a plain filter shows just "4".
        const QString quantity =
            carbon ? eu.qteEU + " (" + carbon->mass + " kg - " + carbon->volume + QString::fromUtf8(" m³)") : eu.qteEU;
        cells.insert(cells.end(), {{Cell::Left, 80, 12, eu.ClasseEU + " (" + eu.TypeEU + ")"},
                                   {Cell::Left, 250, 12, eu.DimEU}, {Cell::Left, 250, 20, quantity}});
    }
    return cells;
}

Cells SilencerCells(TDM1& dm, const MyGD& gd)
{
    Cells cells{Caption(dm, "txt0338", 35, 12), Caption(dm, "txt0339", 35, 20), Caption(dm, "txt0175", 330, 12),
                Caption(dm, "txt0176", 330, 20), {Cell::Left, 430, 12, "m/s"}, {Cell::Left, 430, 20, "Pa"}};
    // The dimension decides for all four values, so velocity and pressure drop are left out with
    // it.
    if (!gd.GDDim.isEmpty())
        cells.insert(cells.end(), {{Cell::Left, 120, 12, gd.GDDim + " mm"}, {Cell::Left, 120, 20, gd.GDQty},
                                   {Cell::Right, 425, 12, gd.GDVitesse}, {Cell::Right, 425, 20, gd.GDPDC}});
    return cells;
}

// A damper's dimensions (when known) and its velocity and pressure drop
// ending at `right`; the captions of velocity and pressure drop at `captionX`.
Cells DamperCells(TDM1& dm, const MyCT& ct, double captionX, double right)
{
    // The units stay at 430 whatever `right` is. That leaves room for the MK3 sheet to end this
    // column at 395 and set a second one at 425.
    Cells cells{Caption(dm, "txt0274", 35, 12), Caption(dm, "txt0275", 35, 20), Caption(dm, "txt0175", captionX, 12),
                Caption(dm, "txt0299", captionX, 20), {Cell::Right, right, 12, ct.VitesseCT},
                {Cell::Right, right, 20, ct.PDCCT}, {Cell::Left, 430, 12, "m/s"}, {Cell::Left, 430, 20, "Pa"}};
    // The inner dimension decides for both: an outer dimension alone is not printed.
    if (!ct.DimIntCT.isEmpty())
        cells.insert(cells.end(), {{Cell::Left, 120, 12, ct.DimExtCT}, {Cell::Left, 120, 20, ct.DimIntCT}});
    return cells;
}

// A one-line strip of bold entries, three to a line, 180 units apart.
void PrintStrip(TFrm_Impressions& form, int start, const QStringList& entries, int height, int textDy, int advance)
{
    PrintCanvas& c = form.Canvas();
    // Entries beyond the third go to a further line of the strip, so that
    // none is drawn beyond the frame.
    const int lines = std::max<int>(1, (static_cast<int>(entries.size()) + 2) / 3);
    // The rounding up gives 1 line for 3 entries, 2 for 4 and 3 for 7; an empty list still counts
    // as one line. The same extra height goes to the frame and to the next block's start, so the
    // gap below the strip stays the same.
    const int extra = layout::LinePitch * (lines - 1);
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(30, start, 450, start + height + extra);
    form.SetBlockFont(true);
    // Entries run across before they run down: x is 35, 215 and 395, and the fourth entry (i = 3)
    // starts again at 35 one line pitch lower.
    for (int i = 0; i < entries.size(); ++i)
        c.TextOut(35 + 180 * (i % 3), start + textDy + layout::LinePitch * (i / 3), entries[i]);
    // The font is state of the form, so bold is switched off again before the next block draws.
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = start + advance + extra;
}

// The entries of a strip: for each text whose `source` contains a code,
// its caption with " - " and what follows.
QStringList StripEntries(const ModularOffer& offer, Sheet::Kind kind)
{
    TDM1& dm = offer.dm;
    const Assembly& a = offer.A();
    QStringList entries;
    // These codes are looked for in the modules' advice texts, not in the price lines. A text
    // holding both codes gives two entries, each with the full text.
    if (kind == Sheet::ErSr) {
        for (int k = 1; k <= std::min(a.NbDessin, kMaxModules); ++k) {
            const QString& advice = a.TabDessin[k].conseil;
            if (advice.contains("ER"))
                entries << dm.Txt("txt0347") + " - " + advice;
            if (advice.contains("SR"))
                entries << dm.Txt("txt0348") + " - " + advice;
        }
        return entries;
    }
    // Roof and base come from the assembly's flags, so there are at most two entries and the strip
    // keeps to one line.
    if (kind == Sheet::RoofBase) {
        if (a.Toiture)
            entries << dm.Txt("txt0353") + " - VEX";
        if (a.Socle)
            entries << dm.Txt("txt0364") + " - BA";
        return entries;
    }
    // The remaining kinds share the scan of the price lines, and whatever is not GaGr is read as
    // AuVk. A new strip kind needs its own branch before this point.
    const bool gaGr = kind == Sheet::GaGr;
    const QString first = gaGr ? "GA" : "AU", second = gaGr ? "GR" : "VK";
    for (int p = 1; p <= std::min(a.NbPrix, kMaxPositions); ++p) {
        const QString& label = a.TabPrix[p].libelle;
        if (label.contains(first))
            entries << dm.Txt(gaGr ? "txt0349" : "txt0351") + " - " + first;
        if (label.contains(second))
            entries << dm.Txt(gaGr ? "txt0350" : "txt0352") + " - " + second;
    }
    return entries;
}

}  // namespace

// These heights repeat the advances used when drawing: 38 and 30 in the DrawSheet calls, 12 and 14
// for the strips, 78 in PrintMSPDF. Change both places together, or the space reckoned for a sheet
// no longer matches what it takes.
int SheetAdvance(const Sheet& sheet)
{
    switch (sheet.kind) {
    case Sheet::Fan:
        return 78;
    case Sheet::Coil:
        return 54;
    case Sheet::Heater:
        return 38;
    case Sheet::Ms:
        return 78;
    case Sheet::GaGr:
        return 14;
    case Sheet::ErSr:
    case Sheet::AuVk:
    case Sheet::RoofBase:
        return 12;
    case Sheet::Rkw:
        return 0;  // a description block: its height is its text's
    // Both filters, the silencer, the damper and the MK2 and MK3 boxes share this height; a kind
    // added to the enum gets it too unless it has its own case.
    default:
        return 30;
    }
}

// `index` is a 1-based price line and goes unchecked into the module tables, so it must be valid
// for the kinds that read one. Strips, RKW, MS and fan sheets do not use it.
void PrintModuleSheet(TFrm_Impressions& form, const ModularOffer& offer, const Sheet& sheet, int start)
{
    TDM1& dm = offer.dm;
    const Assembly& a = offer.A();
    const int p = sheet.index;
    switch (sheet.kind) {
    case Sheet::Heater:
        DrawSheet(form, start, 36, 38, dm.Txt("txt0334"), HeaterCells(dm, a.TabKW[p]));
        return;
    case Sheet::Filter:
        DrawSheet(form, start, 28, 30, dm.Txt("txt0296") + " - " + a.TabEU[p].ClasseEU,
                  FilterCells(dm, a.TabEU[p], std::nullopt));
        return;
    case Sheet::CarbonFilter:
        // The carbon filter reads the same table as the plain filter. Its figures need the flow in
        // m³/h, even where the title line shows l/s.
        DrawSheet(form, start, 28, 30, dm.Txt("txt0296") + " - FCA",
                  FilterCells(dm, a.TabEU[p], CarbonFiguresOf(a.TabEU[p].qteEU, offer.unit.flowM3h)));
        return;
    case Sheet::Silencer:
        DrawSheet(form, start, 28, 30, dm.Txt("txt0340"), SilencerCells(dm, a.TabGD[p]));
        return;
    case Sheet::Damper:
        DrawSheet(form, start, 28, 30, dm.Txt("txt0298"), DamperCells(dm, a.TabCT[p], 330, 425));
        return;
    case Sheet::Mk2:
        DrawSheet(form, start, 28, 30, dm.Txt("txt0361"), DamperCells(dm, a.TabMK2[p], 330, 425));
        return;
    case Sheet::Mk3: {
        // Both dampers of the box side by side, under the names of the sides.
        Cells cells = DamperCells(dm, a.TabCT[p], 300, 395);
        // The first column, ending at 395, comes from TabCT and this second one from TabCTExt. The
        // captions move left to 300 to make room, and the dimensions printed are those of TabCT
        // alone.
        cells.insert(cells.end(), {{Cell::Right, 425, 12, a.TabCTExt[p].VitesseCT},
                                   {Cell::Right, 425, 20, a.TabCTExt[p].PDCCT},
                                   {Cell::RightUnderlined, 395, 3, dm.Txt("txt0358")},
                                   {Cell::RightUnderlined, 425, 3, dm.Txt("txt0359")}});
        DrawSheet(form, start, 28, 30, dm.Txt("txt0362"), cells);
        return;
    }
    case Sheet::ErSr:
    case Sheet::AuVk:
    case Sheet::RoofBase:
        PrintStrip(form, start, StripEntries(offer, sheet.kind), 10, 1, 12);
        return;
    case Sheet::GaGr:
        PrintStrip(form, start, StripEntries(offer, sheet.kind), 12, 2, 14);
        return;
    case Sheet::Rkw:
        form.PrintFramedText(start, "RKW", std::nullopt);
        return;
    case Sheet::Ms:
        // MS pieces share one sheet, so it takes the number of lines instead of an index;
        // PrintMSPDF finds the lines itself.
        PrintMSPDF(form, offer, start, sheet.count);
        return;
    case Sheet::Fan:
        // Unlike the price-line index, the fan slot counts from 0.
        PrintZOVPDF(form, offer, start, a.fanSlots[static_cast<size_t>(sheet.fanSlot)], sheet.side);
        return;
    case Sheet::Coil:
        PrintBatteriePDF(form, offer, start, p);
        return;
    }
}

}  // namespace modular::print
