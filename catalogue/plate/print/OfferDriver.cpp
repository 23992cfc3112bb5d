// The offer driver of the plate unit: the blocks of its technical part in
// their order with the page test before each, and the fire by-pass page;
// the commercial part, the coil box page and the energy-performance page
// are the catalogue document's.
#include "catalogue/plate/print/PlateOffer.h"

#include "catalogue/plate/config/PlateRules.h"
#include "framework/DM1.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <algorithm>

namespace plate::print {

using namespace printing;

namespace {

// Lives for a single Print call. The base class supplies the helpers Framed, Tested and Note, and
// this class decides which blocks appear and in what order.
class TechnicalPart : TechnicalBlocks {
public:
    TechnicalPart(TFrm_Impressions& f, const PlateOffer& o, const QString& choix, int nochoix)
        : TechnicalBlocks(f, choix, nochoix), o_(o)
    {
    }

    // The order of the calls is the order on paper, since each block starts at the LigneSuivante
    // left by the one before. Drawings passed as lambdas read LigneSuivante when they run, not
    // when the call is set up, so they follow any move made before them.
    void Print()
    {
        TDM1& dm = o_.dm;
        const Choices& c = o_.Choix();
        OpenTechnicalPart(o_, "OrvexQVN", [&] {
            PrintSchemaOVWTPDF(f_, o_, f_.LigneSuivante);
            PrintSchemaLateralOVWTPDF(f_, o_, f_.LigneSuivante);
        });

        PrintAlimentationPDF(f_, o_, f_.LigneSuivante);
        // The fan and control-box blocks are only tested when their text exists.
        const QString fan = FanKey(c);
        Framed(fan, dm.Txt("txt0480"), f_.HasDescription(fan));
        Framed("CBHRoECO", dm.Txt("txt0666") + " - ZOV", f_.HasDescription("CBHRoECO"));
        if (c.antifreeze == 1 || c.antifreeze == 2)
            Framed("KWin", ElectricHeaterTitle(dm, true));
        Framed("HR", dm.Txt("txt0502"));
        // The page test comes first because the block's start is read from LigneSuivante
        // afterwards. Strategy 4 passes 40 instead of 24, as its block carries an extra by-pass
        // line under the description.
        if (c.antifreeze >= 1 && c.antifreeze <= 4) {
            f_.TestPage(AntifreezeKey(c.antifreeze), c.antifreeze == 4 ? 40 : 24, choix_, nochoix_);
            PrintNewAntigelPDF(f_, o_, f_.LigneSuivante, c.antifreeze);
        }
        // Strategy 0 has no block of its own, just the disabled text under the same title, so a
        // value from 0 to 4 prints exactly one antifreeze text.
        if (c.antifreeze == 0)
            Framed(AntifreezeKey(0), dm.Txt("txt0794"));
        if (c.climate == 1)
            Framed("COLDCLIMATE", dm.Txt("txt0764"));
        // Values 2 and 3 are the electric post-heaters and 1 is the coil below, so at most one of
        // these two blocks prints.
        if (c.postHeating == 2 || c.postHeating == 3)
            Framed("KWout", ElectricHeaterTitle(dm, false));
        if (c.postHeating == 1)
            Tested("HR_NVr", [&] { PrintBatteriePDF(f_, o_, f_.LigneSuivante); });
        if (c.prefilter)
            Tested("Orvex_preGF", [&] { PrintPrefiltreOVWTPDF(f_, o_, f_.LigneSuivante); });
        Framed("OrvexQV_GF", dm.Txt("txt0484"));
        // PrintClapetHRbPDF makes the same check itself; making it here also spares a page test
        // for a block that would draw nothing.
        if (AnyDamper(c))
            Tested("CTm", [&] { PrintClapetHRbPDF(f_, o_, f_.LigneSuivante); });
        if (plate::SmallGroup(o_.Modele()))
            Note([&] { PrintERSRHRbPDF(f_, o_, f_.LigneSuivante); });
        // One port with an item below 4 is enough: with duct 1, openings 4, 5, 6 and 2 print the
        // note because of the 2, while 4, 5, 6 and 4 don't.
        if (c.duct == 1 && std::ranges::any_of(c.openings, [](int item) { return item < 4; }))
            Note([&] { OneLineBlock(f_, f_.LigneSuivante, {dm.Txt("txt0791") + " - SC20"}, {35}); });
        // No condition is needed here, because the block draws nothing when no port carries an MS.
        Note([&] { PrintMSHRbPDF(f_, o_, f_.LigneSuivante); });
        if (c.mountingKit)
            Framed("KitAssembly", dm.Txt("txt0788"));
        if (c.insulation == 1)
            Tested("T2_TB2", [&] { PrintT2TB2PDF(f_, o_, f_.LigneSuivante); });
        PrintVEXBAHRbPDF(f_, o_, f_.LigneSuivante);
        f_.PrintAddressLine(f_.LigneBloc);
        if (nochoix_ == TechnicalSheet)
            PrintClosingNotes(f_, dm);

        // This stays last: it opens a new page, and the address line of the current page has to be
        // printed before that.
        if (c.fireBypass)
            FireBypassPage();
    }

private:
    // The page number and the line position are set before the header is drawn. The description
    // then leaves LigneSuivante below its frame, which is where the scheme starts. No page test is
    // made between the two, so both must fit on one portrait page.
    void FireBypassPage()
    {
        f_.OpenPage(Orientation::Portrait);
        ++f_.NoPage;
        f_.LigneSuivante = layout::FirstLine;
        PrintOfferHeader(f_, o_, choix_, layout::FirstLine);
        PrintFireBypassDetailPDF(f_, o_, f_.LigneSuivante);
        PrintSchemaFireBypassPDF(f_, o_, f_.LigneSuivante);
        f_.PrintAddressLine(f_.LigneBloc);
    }

    const PlateOffer& o_;
};

}  // namespace

// The lambdas capture the arguments by reference, which holds because the document is printed
// before this function returns. They must not be kept beyond the call.
void PrintOffreOVQVPDF(TFrm_Impressions& f, const PlateOffer& o, const QString& choix, int nochoix, bool PEB)
{
    DocumentParts parts;
    parts.technical = [&] { TechnicalPart(f, o, choix, nochoix).Print(); };
    parts.heaters = Heaters(o.Choix(), o.FanType(), Dusano(o.dm));
    parts.buildingProductSheet = false;
    // The plate units' box dampers have a picture of their own.
    parts.coilBoxDampers = [&] {
        BoxDamperDrawing dampers;
        dampers.file = "msqv";
        PrintBAextMSPDF(f, o, f.LigneSuivante, dampers);
    };
    PrintCatalogueDocument(f, o, choix, nochoix, PEB, parts);
}

// ---- What the program installs ------------------------------------------------------------------

void PlateOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool /*NS*/,
                      bool /*LOT6*/, bool /*GRAPHLOT6*/)
{
    const PlateConfiguration& config = OpenConfiguration<PlateConfiguration>();
    CheckPrices(config);
    // A model the series does not know would print another model's
    // dimensions and supply: refuse it.
    if (plate::SizeBase(config.modele) <= 0)
        catalogue::print::UnknownModel(config.modele);
    // The offer keeps a reference to the configuration, not a copy, so the open configuration must
    // stay in place until printing ends.
    const PlateOffer offer(form.DM(), config);
    PrintOffreOVQVPDF(form, offer, choix, nochoix, PEB);
}

void PlateOfferCsv(TFrm_Impressions& form, const QString& FileNamePath)
{
    catalogue::ExportOffreCSV(form, OpenConfiguration<PlateConfiguration>(), FileNamePath, PlatePartnerKit());
}

catalogue::PartnerKit PlatePartnerKit() { return {"883729", "Kit perso DUSANO (QV)"}; }

}  // namespace plate::print
