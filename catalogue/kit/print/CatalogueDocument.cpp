// The catalogue document: the order of its parts (the program's technical
// part, the commercial part, the coil box page and the energy-performance
// page), the commercial part's blocks and page breaks, and the
// configuration the drivers print.
#include "catalogue/kit/print/CatalogueOffer.h"

#include "catalogue/kit/print/OfferCsvExport.h"
#include "catalogue/kit/print/ProductSheet.h"
#include "framework/DM1.h"
#include "framework/MessageTexts.h"
#include "framework/offer/OptionTypes.h"
#include "printing/blocks/CertificateBlocks.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <utility>

namespace catalogue::print {

using namespace printing;

namespace {

// Assembles a whole catalogue document on one printing form and guards the configuration it is
// made from. PrintCatalogueDocument hands PrintDocument a single lambda that runs the parts in
// order, with PriceSection as the commercial part and the callbacks of DocumentParts replacing or
// adding blocks. Position passes between blocks through the form's shared LigneSuivante, LigneBloc
// and NoPage, so the blocks depend on their order. The configuration itself comes from an
// installed source, and a missing one or a price fault ends in PrintError.
void PriceSection(TFrm_Impressions& f, const CatalogueOffer& o, const QString& choix, int nochoix,
                  const DocumentParts& parts)
{
    const ElectricHeaters& heaters = parts.heaters;
    TDM1& dm = o.dm;
    const offer::PriceGrid& grid = o.config.unitGrid;
    f.OpenPage(Orientation::Portrait);
    ++f.NoPage;
    f.LigneSuivante = layout::FirstLine;
    PrintOfferHeader(f, o, choix, layout::FirstLine);
    if (parts.commercialSchema)
        parts.commercialSchema();
    else
        PrintSchemaOVWTPDF(f, o, f.LigneSuivante);
    if (parts.production)
        parts.production();
    else
        PrintProductionPDF(f, o, grid, o.Modele(), heaters, f.LigneSuivante);
    if (!o.config.codeQC.isEmpty())
        PrintBarCodeQCPDF(f, o.config.codeQC, f.LigneSuivante);

    const int n = static_cast<int>(ArticleRows(grid).size());
    // Reserves one pitch per article row plus 30 units for the table, and passes the same count on
    // to the printer, so the space tested and the rows announced agree.
    f.TestPage(layout::LinePitch * n + 30, choix, nochoix);
    PrintDetailPrixPDF(f, o, grid, f.LigneSuivante, n);
    const int bases = static_cast<int>(ChosenEntries(dm.Accessoires4, dm.Accessoires1.size()).size());
    if (bases > 0) {
        f.TestPage(layout::LinePitch * bases + 30, choix, nochoix);
        PrintOptionsPDF(f, o, f.LigneSuivante, bases, "base", {.zeroAsText = true});
    }
    // The price block stands between the base accessories (Accessoires4) and the options
    // (Accessoires3), so the options are listed after it.
    f.TestPage(48, choix, nochoix);
    PrintPrixPDF(f, o, f.LigneSuivante);
    const int options = static_cast<int>(ChosenEntries(dm.Accessoires3, dm.Accessoires1.size()).size());
    if (options > 0) {
        f.TestPage(layout::LinePitch * options + 30, choix, nochoix);
        PrintOptionsPDF(f, o, f.LigneSuivante + 4, options, "option", {.zeroAsText = true});
    }
    if (CheckIRSinOption(o, o.Modele())) {
        f.TestPage(IrsDetailReserve(o, o.Modele()), choix, nochoix);
        PrintDetailIRS(f, o, o.Modele(), f.LigneSuivante);
    }
    f.PrintAddressLine(f.LigneBloc);
    PrintClosingNotes(f, dm);
}

// The source is a function-local static, built on first use, so it can be installed during static
// initialisation of another file without depending on the order.
ConfigurationSource& Source()
{
    static ConfigurationSource source;
    return source;
}

}  // namespace

// Takes the component records from the configuration once, at construction; later changes to its
// choices do not refresh them. The configuration is held by reference and must outlive the offer.
CatalogueOffer::CatalogueOffer(TDM1& dm, const CatalogueConfiguration& config, UnitDrawings drawings)
    : CatalogueOffer(dm, config, drawings, config.ComponentRecords(dm))
{
}

CatalogueOffer::CatalogueOffer(TDM1& dm, const CatalogueConfiguration& config, UnitDrawings drawings,
                               std::vector<MySING> sing)
    : OfferContext{dm}, config(config), drawings(drawings), sing(std::move(sing))
{
}

const MySING& CatalogueOffer::Sing(const QString& code) const
{
    // Static, so that the reference returned for an absent code stays valid after the call.
    static const MySING none;
    // An empty code would otherwise match a record whose own code is empty and return its other
    // fields.
    if (code.isEmpty())
        return none;
    for (const MySING& record : sing)
        if (record.sing == code)
            return record;
    return none;
}

bool CatalogueOffer::Present(const QString& code) const { return !Sing(code).sing.isEmpty(); }

QImage CatalogueOffer::Composed(const QString& key, const std::function<QImage()>& compose) const
{
    // A new document number drops every picture, so within one document a key must stand for one
    // picture only: a second call with the same key returns the first image without running
    // `compose`.
    if (composedFor_ != TFrm_Impressions::DocumentNumber()) {
        composed_.clear();
        composedFor_ = TFrm_Impressions::DocumentNumber();
    }
    if (const auto it = composed_.constFind(key); it != composed_.constEnd())
        return *it;
    return *composed_.insert(key, compose());
}

void PrintOfferHeader(TFrm_Impressions& f, const CatalogueOffer& o, const QString& choix, int start)
{
    // With the weight "1235,0" the header reads: label, then in brackets the text txt0023, a colon
    // and "1235,0 kg". Without a weight the label stands alone.
    const QString label = o.config.unitGrid.Row(0).value(1);
    PrintEntetePDF(f, o, choix, start,
                   o.unitWeight.isEmpty() ? label
                                          : label + " (" + o.dm.Txt("txt0023") + ": " + o.unitWeight + " kg)");
}

void PrintCatalogueDocument(TFrm_Impressions& f, const CatalogueOffer& o, const QString& choix, int nochoix,
                            bool PEB, const DocumentParts& parts)
{
    TDM1& dm = o.dm;
    dm.RereadLanguage();
    f.Properties.title = choix;
    // Must exist before PrintDocument starts and stay in scope until it returns, because pages
    // opened inside the lambda need this header; it holds the form and the offer by reference.
    const PageHeaderHook header(f,
                                [&f, &o](const QString& title, int start) { PrintOfferHeader(f, o, title, start); });
    const bool unitDocument = nochoix == Offer || nochoix == TechnicalSheet || nochoix == OrderForm;

    // PrintDocument lays the document out before drawing it, so that the
    // page total in the headers counts the pages drawn, the box page too.
    f.PrintDocument([&] {
        PrintCanvas& c = f.Canvas();
        c.SetOrientation(Orientation::Portrait);
        f.ReadPdfSettings();
        f.SetEchelles();
        // The lambda can run more than once per document, so the state it counts with is reset
        // here; otherwise the second run would continue the first one's page numbers. An order
        // form goes from 0 to 1 in PriceSection.
        f.NoPage = 0;
        if (nochoix == Offer || nochoix == TechnicalSheet) {
            // The document is begun before the technical part because OpenTechnicalPart draws
            // straight away without opening a page.
            c.BeginDoc();
            parts.technical();
        }
        if (unitDocument)
            PriceSection(f, o, choix, nochoix, parts);
        if (unitDocument && parts.afterCommercial)
            parts.afterCommercial();
        if (o.Choix().coilBox)
            PrintCoilBoxPage(f, o, choix, nochoix, &parts);
        if (PEB) {
            f.OpenPage(Orientation::Portrait);
            f.LigneSuivante = layout::FirstLine;
            // When buildingProductSheet is false the first test already decides, and the language
            // is not asked.
            if (!parts.buildingProductSheet || catalogue::EnergySheetLanguage(dm.LangueId))
                PrintCertificatPEBPDF(f, o, o.config.unitGrid, layout::FirstLine);
            else
                catalogue::PrintCertificatFeldmoPDF(f, o, layout::FirstLine);
        }
        // A kind outside the three, with neither coil box nor PEB, has drawn nothing so far, so
        // the document is begun here.
        if (!c.Printing())
            c.BeginDoc();
    });
}

// ---- What the program installs ------------------------------------------------------------------

ConfigurationSource SetConfigurationSource(ConfigurationSource source)
{
    // Hands back the previous source, so a caller can put it back later.
    return std::exchange(Source(), std::move(source));
}

// An empty source is not called but passed on as null, which the pointer overload turns into
// PrintError.
const CatalogueConfiguration& OpenConfiguration() { return OpenConfiguration(Source() ? Source()() : nullptr); }

void ForeignConfiguration()
{
    throw PrintError(MessageText("txt2572"));
}

void UnknownModel(const QString& model)
{
    throw PrintError(MessageText("txt2570").arg(model));
}

const CatalogueConfiguration& OpenConfiguration(const CatalogueConfiguration* config)
{
    if (!config)
        throw PrintError(MessageText("txt2573"));
    return *config;
}

void CheckPrices(const CatalogueConfiguration& config)
{
    // Every article the unit and its coil box call for must be in the price
    // table with a number for its price and the unit's weight: an offer
    // without the unit, or with a price of 0 for a damaged one, is wrong.
    if (config.unitGrid.lines.isEmpty())
        throw PrintError(MessageText("txt2571"));
    // Without the data module the file name stays empty and the accessory check below is skipped,
    // while both grids are still checked.
    const QString file = DM1 ? DM1->SeriesDb().databaseName() : QString();
    QString fault = offer::PriceFaultMessage(config.unitGrid, file, true);
    // Each further check runs only while no fault is found, so the message names the first one:
    // unit, then coil box, then accessories.
    if (fault.isEmpty() && config.choices.coilBox)
        fault = offer::PriceFaultMessage(config.coilBoxGrid, file, false);
    if (fault.isEmpty() && DM1)
        fault = AccessoryPriceFault(*DM1, DM1->Accessoires1);
    if (!fault.isEmpty())
        throw PrintError(fault);
    // Last barrier for a grid whose prices are not all known although no fault text was produced;
    // the coil box grid counts only when the box is chosen.
    if (!config.unitGrid.PricesKnown() || (config.choices.coilBox && !config.coilBoxGrid.PricesKnown()))
        throw PrintError(MessageText("txt2571"));
}

void ExportConfigurationCsv(TFrm_Impressions& form, const CatalogueConfiguration& config, const QString& FileNamePath)
{
    catalogue::ExportOffreCSV(form, config, FileNamePath);
}

void OpenConfigurationCsv(TFrm_Impressions& form, const QString& FileNamePath)
{
    // OpenConfiguration throws before the export starts, so no file is written when nothing is
    // open.
    ExportConfigurationCsv(form, OpenConfiguration(), FileNamePath);
}

}  // namespace catalogue::print
