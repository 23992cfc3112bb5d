// The offer driver of the vertical unit: the blocks of its technical part
// in their order with the page test before each; the commercial part, the
// coil box page and the energy-performance page are the catalogue
// document's.
#include "catalogue/vertical/print/VerticalOffer.h"

#include "catalogue/plate/print/PlateOffer.h"
#include "catalogue/vertical/config/VerticalModels.h"
#include "catalogue/vertical/config/VerticalRules.h"
#include "framework/DM1.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <algorithm>

namespace vertical::print {

using namespace printing;

namespace {

// The description test's larger reserves: the pre-filter's, the antifreeze
// block's through the by-pass.
constexpr int kPrefilterReserve = 32, kBypassReserve = 40;

class TechnicalPart : TechnicalBlocks {
public:
    TechnicalPart(TFrm_Impressions& f, const VerticalOffer& o, const QString& choix, int nochoix)
        : TechnicalBlocks(f, choix, nochoix), o_(o)
    {
    }

    void Print()
    {
        TDM1& dm = o_.dm;
        const Choices& c = o_.Choix();
        OpenTechnicalPart(o_, "OrvexQVUMA", [&] {
            PrintSchemaOVQVuPDF(f_, o_, f_.LigneSuivante);
            PrintSchemaTopOVQVuPDF(f_, o_, f_.LigneSuivante);
        });

        PrintAlimentationPDF(f_, o_, f_.LigneSuivante);
        // The fan and control-box blocks are only tested when their text exists.
        const QString fan = FanKey(c);
        Framed(fan, dm.Txt("txt0480"), f_.HasDescription(fan));
        if (c.silencer) {
            f_.TestPage("SilencerGD", kReserve, choix_, nochoix_);
            PrintGDPDF(f_, o_, f_.LigneSuivante);
        }
        Framed("CBHRoECO", dm.Txt("txt0666") + " - ZOV", f_.HasDescription("CBHRoECO"));
        if (c.antifreeze == 1 || c.antifreeze == 2)
            Heater("KWin", c.antifreeze == 1 ? "KWin400" : "KWin230");
        Framed("HR", dm.Txt("txt0502"));
        if (c.antifreeze >= 1 && c.antifreeze <= 4) {
            f_.TestPage(plate::print::AntifreezeKey(c.antifreeze), c.antifreeze == 4 ? kBypassReserve : kReserve,
                        choix_, nochoix_);
            PrintNewAntigelPDF(f_, o_, f_.LigneSuivante, c.antifreeze);
        }
        if (c.antifreeze == 0)
            Framed(plate::print::AntifreezeKey(0), dm.Txt("txt0794"));
        if (c.climate == 1)
            Framed("COLDCLIMATE", dm.Txt("txt0764"));
        if (c.postHeating == 3 || c.postHeating == 4)
            Heater("KWout", c.postHeating == 3 ? "KWout400" : "KWout230");
        if (c.postHeating == 1 || c.postHeating == 2)
            Tested("HR_NVr", [&] { PrintBatteriePDF(f_, o_, f_.LigneSuivante); });
        if (c.prefilter)
            Tested("Orvex_preGF", kPrefilterReserve, [&] { PrintPrefiltreOVWTPDF(f_, o_, f_.LigneSuivante); });
        Framed("OrvexQVUMA_GF", dm.Txt("txt0484"));
        if (plate::print::AnyDamper(c))
            Tested("CTm", [&] { plate::print::PrintClapetHRbPDF(f_, o_, f_.LigneSuivante); });
        if (SmallSize(o_.Modele()))
            Note([&] {
                // Every port is an "ER": the outlet's text names it so.
                plate::print::PrintERSRHRbPDF(f_, o_, f_.LigneSuivante, dm.Profile().ProgramColumn(), "ER1", "ER");
            });
        if (c.duct == 1 && std::ranges::any_of(c.openings, [](int item) { return item < 4; }))
            Note([&] { OneLineBlock(f_, f_.LigneSuivante, {dm.Txt("txt0791") + " - SC20"}, {35}); });
        Note([&] { plate::print::PrintMSHRbPDF(f_, o_, f_.LigneSuivante); });
        if (c.mountingKit)
            Framed("KitAssembly", dm.Txt("txt0788"));
        if (c.insulation == 1)
            Tested("T2_TB2", [&] { PrintT2TB2PDF(f_, o_, f_.LigneSuivante); });
        f_.PrintAddressLine(f_.LigneBloc);
        if (nochoix_ == TechnicalSheet)
            PrintClosingNotes(f_, dm);
    }

private:
    // The electric heater block of record `code` under the pre-heater's
    // ("KWin") or the post-heater's ("KWout") title and description.
    void Heater(const QString& kind, const QString& code)
    {
        f_.TestPage(kind, kReserve, choix_, nochoix_);
        MySING heater = o_.Sing(code);
        heater.sing = kind;
        PrintKWPDF(f_, o_, heater, f_.LigneSuivante);
    }

    const VerticalOffer& o_;
};

}  // namespace

void PrintOffreOVQVuPDF(TFrm_Impressions& f, const VerticalOffer& o, const QString& choix, int nochoix, bool PEB)
{
    DocumentParts parts;
    parts.technical = [&] { TechnicalPart(f, o, choix, nochoix).Print(); };
    parts.commercialSchema = [&] { PrintSchemaOVQVuPDF(f, o, f.LigneSuivante); };
    parts.heaters = Heaters(o);
    parts.buildingProductSheet = true;
    // The plate units' box dampers have a picture of their own.
    parts.coilBoxDampers = [&] {
        BoxDamperDrawing dampers;
        dampers.file = "msqv";
        PrintBAextMSPDF(f, o, f.LigneSuivante, dampers);
    };
    PrintCatalogueDocument(f, o, choix, nochoix, PEB, parts);
}

// ---- What the program installs ------------------------------------------------------------------

void VerticalOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool /*NS*/,
                         bool /*LOT6*/, bool /*GRAPHLOT6*/)
{
    const VerticalConfiguration& config = OpenConfiguration<VerticalConfiguration>();
    CheckPrices(config);
    // A model the series does not know would print another model's
    // dimensions and supply: refuse it.
    if (!KnownModel(config.modele))
        catalogue::print::UnknownModel(config.modele);
    const VerticalOffer offer(form.DM(), config);
    PrintOffreOVQVuPDF(form, offer, choix, nochoix, PEB);
}

catalogue::OfferDialogOptions VerticalOfferDialog()
{
    catalogue::OfferDialogOptions options;
    options.printer = true;
    return options;
}

void VerticalOfferCsv(TFrm_Impressions& form, const QString& FileNamePath)
{
    catalogue::ExportOffreCSV(form, OpenConfiguration<VerticalConfiguration>(), FileNamePath,
                              plate::print::PlatePartnerKit());
}

}  // namespace vertical::print
