// The offer driver of the rotary unit: the order of the pages and blocks
// of an offer, a technical data sheet or an order form, the condition of
// each and the page breaks before blocks.
#include "catalogue/rotary/print/RotaryOffer.h"
#include "catalogue/rotary/print/HeaterBlock.h"

#include "framework/DM1.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "printing/blocks/CertificateBlocks.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <QCoreApplication>

#include <algorithm>

namespace rotary::print {

using namespace printing;

namespace {

// The fixed-height notes: 12 lines with their frame.
constexpr int kNoteHeight = 12;

// A description block of the technical part after its fit test.
void Described(TFrm_Impressions& f, const QString& key, const QString& choix, int nochoix,
               const std::function<void()>& block)
{
    f.TestPage(layout::LinePitch * (f.DescriptionLineCount(key) + 1) + 16, choix, nochoix);
    block();
}

bool AnyOpening(const Choices& c, const std::function<bool(int)>& test)
{
    return std::ranges::any_of(c.openings, test);
}

}  // namespace

ElectricHeaters RotaryHeaters(const Choices& c, const QString& fanType)
{
    ElectricHeaters h;
    h.count = c.postHeating == 2 || c.postHeating == 3 ? 1 : 0;
    h.postFitted = h.count > 0;
    // The supply table has a row for each fan and heater voltage: without
    // both the look-up would take whichever row comes first.
    h.fanType = fanType;
    h.voltage = c.postHeating == 3 ? "230" : "400";
    return h;
}

void PrintRotaryTechnicalPart(TFrm_Impressions& f, const RotaryOffer& o, const QString& choix, int nochoix,
                              const RotaryTechnicalPart& part)
{
    TDM1& dm = o.dm;
    const Choices& c = o.Choix();
    f.NoPage = 1;
    f.LigneSuivante = layout::FirstLine;
    PrintOfferHeader(f, o, choix, layout::FirstLine);
    f.PrintFramedText(f.LigneSuivante, part.descriptionKey, std::nullopt);
    part.drawings();
    f.NouvellePagePDF(choix, nochoix);

    f.SetBlockFont();
    PrintAlimentationPDF(f, o, o.Modele(), part.heaters, f.LigneSuivante);
    const auto framed = [&](const QString& key, const std::optional<QString>& title) {
        Described(f, key, choix, nochoix, [&] { f.PrintFramedText(f.LigneSuivante, key, title); });
    };
    framed(FanKey(c), dm.Txt("txt0480"));
    framed("CBHRb", dm.Txt("txt0666") + " - ZOV");
    Described(f, RotorKey(c), choix, nochoix, [&] { PrintHRROT2PDF(f, o, f.LigneSuivante); });
    if (c.antifreeze != 0 && c.rotor == 0)
        framed("ANTIFREEZEWTPremium", dm.Txt("txt0794"));
    if (c.antifreeze != 0 && c.rotor == 1) {
        f.TestPage(AntigelStandardHeight(f), choix, nochoix);
        PrintAntigelStandardPDF(f, o, f.LigneSuivante, c.antifreeze);
    }
    if (c.antifreeze == 0)
        framed("ANTIFREEZEWTDisabled", dm.Txt("txt0794"));
    if (c.postHeating == 2 || c.postHeating == 3) {
        const QString heater = c.postHeating == 2 ? "KWout400" : "KWout230";
        Described(f, "KWout", choix, nochoix, [&] { PrintKWPDF(f, o, heater, f.LigneSuivante); });
    }
    if (c.postHeating == 1)
        Described(f, "HR_NVr", choix, nochoix, [&] { PrintBatteriePDF(f, o, f.LigneSuivante); });
    if (c.prefilter)
        Described(f, "Orvex_preGF", choix, nochoix, [&] { PrintPrefiltreOVWTPDF(f, o, f.LigneSuivante); });
    Described(f, "HRb_GF", choix, nochoix, [&] { PrintfiltreOVWTPDF(f, o, f.LigneSuivante); });
    if (HasDamper(o)) {
        f.TestPage(layout::LinePitch * f.DescriptionLineCount("CTsmo0_2") + 50, choix, nochoix);
        PrintClapetHRbPDF(f, o, f.LigneSuivante, part.dampers);
    }
    if (part.roundConnections) {
        f.TestPage(kNoteHeight, choix, nochoix);
        part.roundConnections();
    }
    if (c.duct == 1 && AnyOpening(c, [](int item) { return item < 4; })) {
        f.TestPage(kNoteHeight, choix, nochoix);
        OneLineBlock(f, f.LigneSuivante, {dm.Txt("txt0791") + " - SC20"}, {35});
    }
    f.TestPage(kNoteHeight, choix, nochoix);
    part.msNote();
    if (c.mountingKit)
        framed("KitAssembly", dm.Txt("txt0788"));
    if (c.insulation == 1)
        Described(f, "T2_TB2", choix, nochoix, [&] { PrintT2TB2PDF(f, o, f.LigneSuivante); });
    if (c.mounting == 1) {
        f.TestPage(kNoteHeight, choix, nochoix);
        OneLineBlock(f, f.LigneSuivante, {dm.Txt("txt0353") + " - OUT"}, {35});
    }
    f.PrintAddressLine(f.LigneBloc);
    if (nochoix == TechnicalSheet)
        PrintClosingNotes(f, dm);
}

void PrintOffreOVWTPDF(TFrm_Impressions& f, const RotaryOffer& o, const QString& choix, int nochoix, bool PEB)
{
    // The rotary unit's first page shows its front drawing and side views;
    // only the small sizes have round connections.
    RotaryTechnicalPart part;
    part.drawings = [&] {
        PrintSchemaOVWTPDF(f, o, f.LigneSuivante);
        PrintSchemaLateralOVWTPDF(f, o, f.LigneSuivante);
    };
    part.heaters = RotaryHeaters(o.Choix(), FanCode(o.Modele(), o.Choix().fan));
    if (SmallSize(o.Modele()))
        part.roundConnections = [&] { PrintERSRHRbPDF(f, o, f.LigneSuivante); };
    part.msNote = [&] { PrintMSHRbPDF(f, o, f.LigneSuivante); };
    PrintCatalogueDocument(f, o, choix, nochoix, PEB,
                           {[&] { PrintRotaryTechnicalPart(f, o, choix, nochoix, part); }, part.heaters});
}

// ---- What the program installs ------------------------------------------------------------------

void RotaryOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool /*NS*/,
                       bool /*LOT6*/, bool /*GRAPHLOT6*/)
{
    const RotaryConfiguration& config = OpenConfiguration<RotaryConfiguration>();
    CheckPrices(config);
    // The component records are the configuration's own, computed now for
    // the choices it holds.
    const RotaryOffer offer(form.DM(), config);
    PrintOffreOVWTPDF(form, offer, choix, nochoix, PEB);
}

void RotaryOfferCsv(TFrm_Impressions& form, const QString& FileNamePath)
{
    ExportConfigurationCsv(form, OpenConfiguration<RotaryConfiguration>(), FileNamePath);
}

}  // namespace rotary::print
