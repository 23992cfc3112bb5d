// The plate unit's supply block and the small blocks of its port
// accessories: damper, round connections, MS and outdoor notes.
#include "catalogue/plate/print/PlateOffer.h"

#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/CatalogueState.h"
#include "catalogue/plate/config/PlateRules.h"
#include "catalogue/plate/config/PlateTexts.h"
#include "framework/DM1.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"


#include <algorithm>

namespace plate::print {

using namespace printing;

namespace {

// True as soon as one opening holds one of the listed items: openings 0, 0, 6 and 0 match the list
// 2, 3, 6 through the third port.
bool AnyPort(const Choices& c, std::initializer_list<int> items)
{
    return std::ranges::any_of(c.openings, [&](int item) { return std::ranges::find(items, item) != items.end(); });
}

// A framed one-line note in bold: `text` with its series mark, the text
// alone under the partner icon DUSANO.ICO.
void Note(TFrm_Impressions& form, const CatalogueOffer& offer, int start, const QString& text, const QString& mark)
{
    OneLineBlock(form, start, {Dusano(offer.dm) ? text : text + mark}, {35});
}

}  // namespace

// The base class receives the same configuration as `plate`, which keeps its full type so that
// FanType can reach the fan type. It is held by reference and must outlive the offer.
PlateOffer::PlateOffer(TDM1& dm, const PlateConfiguration& config)
    : CatalogueOffer(dm, config, PlateDrawings()), plate(config)
{
    contactByCrmAlias = true;
    flowMeasurementNote = true;
}

// The fan code of the state replaces the default "ZA". It later decides the heaters' fan type and
// the text and flows of the fire by-pass page.
void PlateConfiguration::Take(const catalogue::CatalogueState& state) { fanType = state.fanCode; }

// The catalogue's drawing code is shared between units and reaches the plate unit's rules through
// these members, as PrintERSRHRbPDF does with `smallSize`. A rule changed here therefore affects
// the shared blocks printed for a plate offer.
UnitDrawings PlateDrawings()
{
    UnitDrawings d;
    d.sizeBase = plate::SizeBase;
    d.smallSize = plate::SmallGroup;
    d.unit = plate::UnitDrawing;
    d.dimensionUnit = plate::DimensionUnitDrawing;
    d.opening = plate::OpeningDrawing;
    d.openingScale = plate::PortScale;
    d.openingCaptionKey = plate::PortCaptionKey;
    d.sideViewFiles = plate::SideViewFiles;
    d.bodyLength = plate::WidthLabel;
    d.sideViewDivisor = 4.5;
    d.plainDamperTitleForPartner = true;
    // The box's round connections: ø 315 on sizes 04 and 05, ø 400 on 06,
    // 08 and 10.
    d.boxRoundDiameter = BoxRoundDiameters(
        {{"OVQV04", "315"}, {"OVQV05", "315"}, {"OVQV06", "400"}, {"OVQV08", "400"}, {"OVQV10", "400"}});
    return d;
}

// Antifreeze 2 with post-heating 2 gives a count of 2 and "230", because one 230 V heater sets the
// voltage for both. With no heater the count is 0 but the voltage still reads "400", so the count
// or the fitted flags tell whether a heater exists. For the partner the marks are left at their
// defaults.
ElectricHeaters Heaters(const Choices& c, const QString& fanType, bool dusano)
{
    ElectricHeaters h;
    h.preFitted = c.antifreeze == 1 || c.antifreeze == 2;
    h.postFitted = c.postHeating == 2 || c.postHeating == 3;
    h.count = (h.preFitted ? 1 : 0) + (h.postFitted ? 1 : 0);
    h.voltage = c.antifreeze == 2 || c.postHeating == 3 ? "230" : "400";
    h.fanType = fanType;
    if (!dusano) {
        h.preMark = " EV";
        h.postMark = " EN";
    }
    return h;
}

// The qualified name picks the shared supply block, which takes the model and the heaters as
// arguments; this function just derives them from the offer.
void PrintAlimentationPDF(TFrm_Impressions& form, const PlateOffer& offer, int start)
{
    printing::PrintAlimentationPDF(form, offer, offer.Modele(),
                                   Heaters(offer.Choix(), offer.FanType(), Dusano(offer.dm)), start);
}

// Item 3 stands in both lists: a port with it counts as carrying a damper and an MS, so one such
// port brings up both the damper block and the MS note.
bool AnyDamper(const Choices& c) { return AnyPort(c, {2, 3, 6}); }
bool AnyMS(const Choices& c) { return AnyPort(c, {1, 3}); }

// Without a damper nothing is drawn and the form's position stays as it was, so the call is
// harmless for any configuration.
void PrintClapetHRbPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start)
{
    if (AnyDamper(offer.Choix()))
        form.PrintFramedText(start, "CTm", offer.dm.Txt("txt0298"));
}

QString RoundConnectionDiameter(const TDM1& dm, const QString& pgm, const QString& model, const QString& sing)
{
    const std::optional<QVariantList> row =
        catalogue::KeptFirstRow(dm, dm.SharedDb(), "SELECT DIA FROM singularites WHERE PGM = ? AND groupe = ? AND sing = ?",
                                {pgm, model, sing});
    // A row with an empty diameter is treated like a missing row, so the printed line shows "NA"
    // instead of a gap before "mm".
    if (row && !row->value(0).toString().isEmpty())
        return row->value(0).toString();
    return "NA";
}

QString RoundConnectionDiameter(const TDM1& dm, const QString& model)
{
    return RoundConnectionDiameter(dm, "OrvexQVN", model, "ERtl");
}

void PrintERSRHRbPDF(TFrm_Impressions& form, const PlateOffer& offer, int start)
{
    PrintERSRHRbPDF(form, offer, start, "OrvexQVN", "ERtl", "SR");
}

// Sizes outside the small group return before anything is read or drawn. The test uses the offer's
// own drawing rules, not the plate unit's, so `smallSize` must be set for each unit that prints
// this block.
void PrintERSRHRbPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start, const QString& pgm,
                     const QString& sing, const QString& outlet)
{
    if (!offer.drawings.smallSize(offer.Modele()))
        return;
    // One diameter serves both connections. A stored "250" with the outlet "SR" gives " - ER ø 250
    // mm" at 35 and " - SR ø 250 mm" at 215 on the same line.
    const QString d = RoundConnectionDiameter(offer.dm, pgm, offer.Modele(), sing);
    const QString mm = QString::fromUtf8(" ø ") + d + " mm";
    OneLineBlock(form, start, {offer.dm.Txt("txt0347") + " - ER" + mm, offer.dm.Txt("txt0348") + " - " + outlet + mm},
                 {35, 215});
}

void PrintMSHRbPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start)
{
    if (AnyMS(offer.Choix()))
        Note(form, offer, start, offer.dm.Txt("txt0650"), " - MS");
}

// Tests the component records instead of the port items, for units whose dampers aren't described
// by `openings`; the printed note is the same as in PrintMSHRbPDF.
void PrintMSOVZHPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start,
                    const std::array<MySING, 4>& dampers)
{
    if (std::ranges::any_of(dampers, [](const MySING& damper) { return !damper.sing.isEmpty(); }))
        Note(form, offer, start, offer.dm.Txt("txt0650"), " - MS");
}

// Mounting 1 is the outdoor one; other values print nothing and leave the position unchanged.
void PrintVEXBAHRbPDF(TFrm_Impressions& form, const PlateOffer& offer, int start)
{
    if (offer.Choix().mounting == 1)
        Note(form, offer, start, offer.dm.Txt("txt0353"), " - OUT");
}

}  // namespace plate::print
