// The offer driver of the Orvex ZH and Lirena units: the configuration it
// prints, the blocks of the technical part in their order with the page
// test before each, the program's production block and coil box page, and
// the offer road a program installs. The commercial part, the page total
// and the energy-performance page are the catalogue document's.
#include "catalogue/zh_lirena/print/ZhLirenaOffer.h"

#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/kit/print/OfferCsvExport.h"
#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/CatalogueState.h"
#include "catalogue/plate/print/PlateOffer.h"
#include "catalogue/zh_lirena/config/Rules.h"
#include "catalogue/zh_lirena/config/WindowRules.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"


namespace zhlirena::print {

using namespace printing;

void Configuration::Take(const catalogue::CatalogueState& state)
{
    fanType = state.fanCode;
    choices.coilBox = choices.externalCoil >= 1 && choices.externalCoil <= 3;
}

namespace {

// The fan type of the configuration's fan item: the model's main type, or
// the program's other make (the maker's own fans unless it names one).
QString FanType(const Variant& v, const QString& model, const Choices& c)
{
    if (c.fan == 0)
        return MainFanCode(v, model);
    return v.otherFanCode.isEmpty() ? QStringLiteral("VMG") : v.otherFanCode;
}

// The antifreeze items of the counter-flow units by their strategy in the
// plate unit's numbering: electric pre-heating, flow modulation, by-pass
// modulation.
constexpr int kPlateStrategy[] = {0, 1, 3, 4};
// The description test's larger reserve: the antifreeze block through the
// by-pass.
constexpr int kBypassReserve = 40;

class TechnicalPart : TechnicalBlocks {
public:
    TechnicalPart(TFrm_Impressions& f, const ZhLirenaOffer& o, const QString& choix, int nochoix)
        : TechnicalBlocks(f, choix, nochoix), o_(o)
    {
    }

    void Print()
    {
        TDM1& dm = o_.dm;
        const Choices& c = o_.Choix();
        const Variant& v = o_.variant;
        const OfferPages& pages = v.offer;
        const bool dusano = catalogue::print::Dusano(dm);
        OpenTechnicalPart(o_, v.descriptionKey, nullptr);
        printing::PrintAlimentationPDF(f_, o_, o_.Modele(), Heaters(o_), f_.LigneSuivante);
        f_.SetBlockFont();
        // The fan and control-box blocks are only tested when their text exists.
        const QString fan = FanKey(c);
        Framed(fan, dm.Txt("txt0480"), f_.HasDescription(fan));
        Framed(pages.controlBoxKey, dm.Txt("txt0666") + " - ZOV", f_.HasDescription(pages.controlBoxKey));
        if (c.antifreeze == 1 && !pages.preHeaterKey.isEmpty())
            Framed(pages.preHeaterKey, ElectricHeaterTitle(dm, true));
        if (pages.rotaryExchanger)
            Framed("HR_ROT", dm.Txt("txt0698") + " - WT");
        else
            Framed("HR", dm.Txt("txt0502"));
        if (pages.unitPump && c.pump)
            Framed("PompeCondensat", dm.Txt("txt0874"));
        if (pages.rotaryExchanger && c.antifreeze != 0) {
            Framed("ANTIFREEZEWTStandard", dm.Txt("txt0794"));
        } else if (c.antifreeze >= 1 && c.antifreeze <= 3) {
            const int strategy = kPlateStrategy[c.antifreeze];
            f_.TestPage(plate::print::AntifreezeKey(strategy), c.antifreeze == 3 ? kBypassReserve : kReserve, choix_,
                        nochoix_);
            plate::print::PrintAntifreezeBlock(f_, o_, f_.LigneSuivante, strategy, {});
        }
        if (c.antifreeze == 0)
            Framed(plate::print::AntifreezeKey(0), dm.Txt("txt0794"));
        if (c.climate == 1)
            Framed("COLDCLIMATE", dm.Txt("txt0821"));
        const std::optional<Heating> post = PostHeatingKind(v, c.postHeating);
        if (post == Heating::Electric)
            Framed(pages.postHeaterKey, ElectricHeaterTitle(dm, false));
        if (post == Heating::HotWater)
            Framed(pages.waterCoilKey,
                   dm.Txt("txt0533") + " (" + dm.Txt("txt0531") + (dusano ? ") - WN" : ") - IBA"));
        Framed(pages.filterKey, dm.Txt("txt0484"));
        if (pages.accessoryNotes) {
            // The round connections, the assembly kit and the outdoor hood
            // are no blocks of these units; their place keeps its page test.
            for (int note = 0; note < 3; ++note)
                Note([] {});
            Note([&] { plate::print::PrintMSOVZHPDF(f_, o_, f_.LigneSuivante, o_.zh.dampers); });
        }
        f_.PrintAddressLine(f_.LigneBloc);
        if (nochoix_ == TechnicalSheet)
            PrintClosingNotes(f_, dm);
    }

private:
    const ZhLirenaOffer& o_;
};

// The drawing page after the commercial part: the unit's plan, landscape.
void PrintPlanPage(TFrm_Impressions& f, const ZhLirenaOffer& o)
{
    // A unit whose drawing the data set lacks has no drawing page.
    const QString plan = o.config.unitGrid.Row(0).value(0) + ".wmf";
    if (ResolvePicture(o.dm.DrawingsFolder(), plan).isEmpty())
        return;
    f.OpenPage(Orientation::Landscape);
    ++f.NoPage;
    // The line names the program as its series is known: "<name> Serie".
    PrintPlanPDF(f, o, plan, 80, o.dm.Txt(o.dm.Profile().captionKey) + " Serie");
}

}  // namespace

BoxNumbers CoilBoxNumbers(const Variant& v, const QString& model, const Choices& c)
{
    BoxNumbers n;
    for (const BoxCall& call : CoilBoxArticles(v, model, c)) {
        if (call.part == BoxPart::Application)
            n.centre = call.number;
        else if (call.part == BoxPart::Left)
            n.left = call.number;
        else if (call.part == BoxPart::Right)
            n.right = call.number;
    }
    n.casing = n.centre;
    return n;
}

ZhLirenaOffer::ZhLirenaOffer(TDM1& dm, const Variant& v, const Configuration& config)
    : CatalogueOffer(dm, config, {}, {}), variant(v), zh(config)
{
    unitWeight = WeightText(UnitWeight(dm.SeriesDb(), v, config.modele, config.choices));
    flowMeasurementNote = true;
}

printing::ElectricHeaters Heaters(const ZhLirenaOffer& o)
{
    const Choices& c = o.Choix();
    ElectricHeaters h;
    // A unit without an electric pre-heater (the rotary unit's antifreeze
    // item 1 modulates the wheel) has no supply for one.
    h.preFitted = c.antifreeze == 1 && !o.variant.offer.preHeaterKey.isEmpty();
    h.postFitted = PostHeatingKind(o.variant, c.postHeating) == Heating::Electric;
    h.count = (h.preFitted ? 1 : 0) + (h.postFitted ? 1 : 0);
    h.fanType = FanType(o.variant, o.Modele(), c);
    h.voltage = "400";
    if (!catalogue::print::Dusano(o.dm)) {
        h.preMark = " EV";
        h.postMark = " EN";
    }
    return h;
}

void PrintOffreOVZHPDF(TFrm_Impressions& f, const ZhLirenaOffer& o, const QString& choix, int nochoix, bool PEB)
{
    DocumentParts parts;
    parts.technical = [&] { TechnicalPart(f, o, choix, nochoix).Print(); };
    // The commercial part has no unit drawing; the drawing page follows it.
    parts.commercialSchema = [] {};
    parts.heaters = Heaters(o);
    if (o.variant.offer.labelledProduction)
        parts.production = [&] {
            PrintProductionPDF(f, o, o.config.unitGrid, o.Modele(), parts.heaters, f.LigneSuivante,
                               {.labelledRowsOnly = true,
                                .ownLineWithoutHeaters = true,
                                .secondSupplyX = 250,
                                .extraSupplyWarning = false});
        };
    parts.afterCommercial = [&] {
        if (nochoix == Offer || nochoix == TechnicalSheet)
            PrintPlanPage(f, o);
    };
    parts.coilBoxSchema = [&] { PrintOVZHBASchemaPDF(f, o, f.LigneSuivante); };
    parts.coilBoxAccessories = [&] { PrintOVZHBAAccessories(f, o, choix, nochoix); };
    parts.buildingProductSheet = true;
    PrintCatalogueDocument(f, o, choix, nochoix, PEB, parts);
}

// ---- What the program installs ------------------------------------------------------------------

void SetOfferRoad(catalogue::CatalogueProgram& program, const Variant& v)
{
    program.configuration = catalogue::MakeConfiguration<Configuration>;
    program.driver = [&v](TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool /*NS*/,
                          bool /*LOT6*/, bool /*GRAPHLOT6*/) {
        const Configuration& config = OpenConfiguration<Configuration>();
        CheckPrices(config);
        if (config.choices.fan < 0)
            throw PrintError(form.DM().Txt(kNoFanReaches));
        // A model the program does not know would print another model's
        // supply and coil box: refuse it.
        if (SizeBase(v, config.modele) <= 0)
            catalogue::print::UnknownModel(config.modele);
        const ZhLirenaOffer offer(form.DM(), v, config);
        PrintOffreOVZHPDF(form, offer, choix, nochoix, PEB && v.offer.energyPerformance);
    };
    program.csv = [](TFrm_Impressions& form, const QString& FileNamePath) {
        catalogue::ExportOffreCSV(form, OpenConfiguration<Configuration>(), FileNamePath,
                                  catalogue::PartnerKit{"883730", "Kit perso DUSANO (ZH)"});
    };
    // A unit without fans (no fan reaches the flows) is no offer.
    program.offerDialog.refusal = [](const catalogue::Choices& c) {
        return c.fan < 0 ? DM1->Txt(kNoFanReaches) : QString();
    };
    program.offerDialog.energyPerformance = v.offer.energyPerformance ? catalogue::EnergyPerformanceBox::SheetLanguages
                                                                      : catalogue::EnergyPerformanceBox::None;
}

}  // namespace zhlirena::print
