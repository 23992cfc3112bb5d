// The offer driver of the Plafo program: the order of the pages and
// blocks of an offer, a technical data sheet or an order form, the
// condition of each, the page breaks before blocks and the closing address
// lines. The blocks are drawn by the page printers (OfferBlocks.h,
// UnitPages.h).
#include "series/plafo/print/PlafoOffer.h"

#include "framework/DM1.h"
#include "framework/platform/SettingsKeys.h"
#include "series/plafo/print/OfferBlocks.h"
#include "printing/blocks/DocumentBlocks.h"
#include "framework/platform/Settings.h"
#include "series/plafo/print/UnitBlocks.h"
#include "series/plafo/print/UnitPages.h"
#include "series/plafo/print/CertificatePages.h"
#include "series/plafo/config/ModelKeys.h"

#include <utility>

namespace plafo::print {

using namespace printing;

namespace {

// These are the values of the nochoix argument. Any other number prints none of the unit's own
// sections but can still produce the extra pages.
enum Document { Offer = 0, TechnicalSheet = 1, OrderForm = 2 };

// The unit's technical section, from the first page's header to the
// address line under its last block.
void TechnicalSection(TFrm_Impressions& f, const PlafoOffer& o, const QString& choix, int nochoix)
{
    const QString& modele = o.Modele();
    // Set, not incremented: this section draws on the page BeginDoc started, so it opens none
    // itself.
    f.NoPage = 1;
    f.LigneSuivante = layout::FirstLine;
    PrintEntetePDF(f, o, choix, layout::FirstLine);
    PrintDescriptionPDF(f, o, f.LigneSuivante);
    f.SetBlockFont();

    if (o.config.choices.metalCasing && plafo::config::IsTModel(modele)) {
        // TestPage comes before each block because it may break the page; the start line is read
        // from LigneSuivante only afterwards. Reading it earlier could place the block at a line
        // of the previous page.
        f.TestPage("CasingPPE", 16, choix, nochoix);
        PrintCasingPDF(f, o, f.LigneSuivante, nochoix);
    }
    // The supply and fan blocks are tested like every other block, so that
    // neither runs over the page limit.
    f.TestPage(40, choix, nochoix);
    PrintAlimentationPDF(f, o, f.LigneSuivante);
    f.TestPage("ZOV", 110, choix, nochoix);
    PrintVentiloPDF(f, o, f.LigneSuivante);
    f.TestPage(ControlBoxKey(modele), 16, choix, nochoix);
    PrintCB4PDF(f, o, f.LigneSuivante, nochoix);
    // The computed pressure drop decides, not the configured choice: a heater whose record has a
    // PDC of 0 gets neither block nor page test. PlafoOffer::Heaters applies the same condition.
    if (o.PreHeater().PDC > 0) {
        f.TestPage("KWinExt", 38, choix, nochoix);
        PrintKWPDF(f, o, o.PreHeater(), f.LigneSuivante);
    }
    f.TestPage(ExchangerKey(modele), 90, choix, nochoix);
    PrintHRPDF(f, o, f.LigneSuivante);
    if (o.PostHeater().PDC > 0) {
        f.TestPage("KWoutExt", 38, choix, nochoix);
        PrintKWPDF(f, o, o.PostHeater(), f.LigneSuivante);
    }
    f.TestPage("HRpl_GF", 86, choix, nochoix);
    PrintfiltreHRplPDF(f, o, f.LigneSuivante);
    f.TestPage(12, choix, nochoix);
    PrintERSRHRplPDF(f, o, f.LigneSuivante);
    if (o.config.choices.mounting == 1) {
        f.TestPage(12, choix, nochoix);
        PrintAUVKHRplPDF(f, o, f.LigneSuivante);
        f.TestPage(12, choix, nochoix);
        PrintVEXBAHRplPDF(f, o, f.LigneSuivante);
    }
    f.PrintAddressLine(f.LigneBloc);
}

}  // namespace

// Prints the price pages for all three document kinds. Each list is counted first, the count sets
// the height to reserve, and the same count goes to the printer, so reservation and print must
// keep using one number.
void PrintPriceSection(TFrm_Impressions& f, const PlafoOffer& o, const QString& choix, int nochoix,
                       const OfferBlock& production)
{
    TDM1& dm = o.dm;
    // An order form has no technical section before it and uses the page BeginDoc started; opening
    // another would leave the first one empty.
    if (nochoix != OrderForm)
        f.OpenPage(Orientation::Portrait);
    // The driver starts NoPage at 0, so an order form's price page is number 1.
    ++f.NoPage;
    f.LigneSuivante = layout::FirstLine;
    PrintEntetePDF(f, o, choix, layout::FirstLine);
    if (production)
        production(f, o, f.LigneSuivante);
    else
        PrintProductionPDF(f, o, f.LigneSuivante);
    if (!o.config.codeQC.isEmpty())
        PrintBarCodeQCPDF(f, o, f.LigneSuivante);

    const int n = static_cast<int>(ArticleRows(o.config.unitGrid).size());
    // One line pitch per article plus 30 units for the rest of the block; five articles reserve 5
    // * LinePitch + 30.
    f.TestPage(layout::LinePitch * n + 30, choix, nochoix);
    PrintDetailPrixPDF(f, o, f.LigneSuivante, n);

    // Accessoires4 holds the base accessories, printed above the price block, and Accessoires3 the
    // options, printed below it. An empty list skips its page test as well as its block.
    const int bases = static_cast<int>(ChosenEntries(dm.Accessoires4, dm.Accessoires1.size()).size());
    if (bases > 0) {
        f.TestPage(layout::LinePitch * bases + 30, choix, nochoix);
        PrintOptionsPDF(f, o, f.LigneSuivante, bases, "base");
    }
    f.TestPage(48, choix, nochoix);
    PrintPrixPDF(f, o, f.LigneSuivante);
    const int options = static_cast<int>(ChosenEntries(dm.Accessoires3, dm.Accessoires1.size()).size());
    if (options > 0) {
        f.TestPage(layout::LinePitch * options + 30, choix, nochoix);
        PrintOptionsPDF(f, o, f.LigneSuivante + 4, options, "option");
    }
    if (CheckIRSinOption(f, o)) {
        f.TestPage(IrsDetailReserve(o), choix, nochoix);
        PrintDetailIRS(f, o, f.LigneSuivante);
    }
    f.PrintAddressLine(f.LigneBloc);

    PrintClosingNotes(f, dm);
}

void PrintOffreHRplPDF(TFrm_Impressions& f, const PlafoOffer& o, const QString& choix, int nochoix, bool PEB,
                       bool NS, bool LOT6, bool GRAPHLOT6)
{
    OfferSections sections;
    // Production and ecodesign stay unset here, which selects the default production block and
    // UnitEcodesignSheet.
    sections.technical = TechnicalSection;
    sections.coilPages = PrintCoilModulePages;
    PrintOfferDocument(f, o, choix, nochoix, {PEB, NS, LOT6, GRAPHLOT6}, sections);
}

void PrintOfferDocument(TFrm_Impressions& f, const PlafoOffer& o, const QString& choix, int nochoix,
                        const ExtraPages& extra, const OfferSections& sections)
{
    // The binding is by position and must follow the order of the braces in PrintOffreHRplPDF;
    // swapped flags would still compile and print the wrong pages.
    const auto [PEB, NS, LOT6, GRAPHLOT6] = extra;
    TDM1& dm = o.dm;
    // Comes before the first dm.Txt call, so that the document's texts are read after the
    // language.
    dm.RereadLanguage();
    f.Properties.title = choix;
    // The hook is a named local so that it outlives PrintDocument; its lambda refers to f and o,
    // which must live as long.
    const PageHeaderHook header(f, [&f, &o](const QString& choix, int start) { PrintEntetePDF(f, o, choix, start); });
    const bool unitDocument = nochoix == Offer || nochoix == TechnicalSheet || nochoix == OrderForm;

    f.PrintDocument([&] {
        PrintCanvas& c = f.Canvas();
        c.SetOrientation(Orientation::Portrait);
        f.ReadPdfSettings();
        f.SetEchelles();
        f.NoPage = 0;
        // For other nochoix values the document is not begun here; the Printing() test at the end
        // begins one if no page has done so.
        if (unitDocument)
            c.BeginDoc();
        if (nochoix == Offer || nochoix == TechnicalSheet)
            sections.technical(f, o, choix, nochoix);
        if (unitDocument)
            PrintPriceSection(f, o, choix, nochoix, sections.production);
        // This throws PrintError when the unit has no article code, and by then the technical and
        // price pages are already drawn.
        if (nochoix == Offer || nochoix == TechnicalSheet)
            PrintDrawingPage(f, o, sections.drawingFooterX);
        // Depends on the module's data alone, not on nochoix, so an order form gets these pages
        // too. Unlike production and ecodesign, coilPages is called without a fallback, so callers
        // must supply it.
        if (!dm.Batterie.NVapplication.isEmpty())
            sections.coilPages(f, o, choix, nochoix);
        if (PEB)
            PrintCertificatPEBPage(f, o);
        // GRAPHLOT6 has an effect only together with LOT6.
        if (LOT6) {
            const EcodesignSheet sheet = sections.ecodesign ? sections.ecodesign(o) : UnitEcodesignSheet(o);
            PrintCertificatLOT6Pages(f, o, GRAPHLOT6, sheet);
        }
        if (NS)
            PrintDetailNSPage(f, o);
        // A document that asked for no page at all still is a document.
        if (!c.Printing())
            c.BeginDoc();
    });
}

}  // namespace plafo::print
