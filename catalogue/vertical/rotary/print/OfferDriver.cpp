// The offer driver of the vertical rotary unit: the rotary unit's technical
// part with this unit's description, drawings and notes, its unit drawing
// at the head of the commercial part and its coil box blocks on the
// catalogue document's coil box page.
#include "catalogue/vertical/rotary/print/VerticalRotaryOffer.h"

#include "catalogue/plate/print/PlateOffer.h"
#include "catalogue/vertical/rotary/config/Components.h"
#include "catalogue/vertical/rotary/config/VerticalRotary.h"
#include "framework/DM1.h"

namespace verticalrotary::print {

using namespace printing;

ElectricHeaters VerticalRotaryHeaters(const Choices& c)
{
    return RotaryHeaters(c, c.fan == 0 ? "ZA" : "VMG");
}

void PrintOffreOVWTuPDF(TFrm_Impressions& f, const VerticalRotaryOffer& o, const QString& choix, int nochoix, bool PEB)
{
    RotaryTechnicalPart part;
    part.descriptionKey = "OrvexWTUMA";
    part.drawings = [&] {
        PrintSchemaOVWTuPDF(f, o, f.LigneSuivante);
        PrintSchemaTopOVWTuPDF(f, o, f.LigneSuivante);
    };
    part.heaters = VerticalRotaryHeaters(o.Choix());
    // The round connections of sizes 05, 08 and 10 with their diameter.
    if (RoundPorts(o.Modele()))
        part.roundConnections = [&] {
            // Every port is an "ER": the outlet's text names it so.
            plate::print::PrintERSRHRbPDF(f, o, f.LigneSuivante, kProgramKey, "ER", "ER");
        };
    // The MS note when a corner port carries MS (alone or with its damper).
    part.msNote = [&] { plate::print::PrintMSHRbPDF(f, o, f.LigneSuivante); };
    // Each damper under the head of the air its port carries: the fresh
    // air passes the upper ports with orientation Right, the lower ones
    // with Left.
    const PathDampers dampers = DampersOf(o.Choix().orientation);
    part.dampers = {dampers.supply, dampers.extract};

    DocumentParts parts;
    parts.technical = [&] { PrintRotaryTechnicalPart(f, o, choix, nochoix, part); };
    parts.heaters = part.heaters;
    parts.buildingProductSheet = true;
    parts.commercialSchema = [&] { PrintSchemaOVWTuPDF(f, o, f.LigneSuivante); };
    parts.coilBoxSchema = [&] { PrintHRbBASchemaPDF(f, o, f.LigneSuivante); };
    parts.coilBoxDampers = [&] { PrintHRbBAMSPDF(f, o, f.LigneSuivante); };
    parts.coilBoxOutdoorMark = " - VEX";
    PrintCatalogueDocument(f, o, choix, nochoix, PEB, parts);
}

// ---- What the program installs ------------------------------------------------------------------

void VerticalRotaryOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool /*NS*/,
                               bool /*LOT6*/, bool /*GRAPHLOT6*/)
{
    const VerticalRotaryConfiguration& config = OpenConfiguration<VerticalRotaryConfiguration>();
    CheckPrices(config);
    // A model the series does not know would print another model's
    // drawings and supply: refuse it.
    if (!Models().contains(config.modele))
        catalogue::print::UnknownModel(config.modele);
    const VerticalRotaryOffer offer(form.DM(), config);
    PrintOffreOVWTuPDF(form, offer, choix, nochoix, PEB);
}

void VerticalRotaryOfferCsv(TFrm_Impressions& form, const QString& FileNamePath)
{
    ExportConfigurationCsv(form, OpenConfiguration<VerticalRotaryConfiguration>(), FileNamePath);
}

}  // namespace verticalrotary::print
