// The driver of a modular document: the technical part (header with the
// unit's schematic, description, the sheets of the fan sections and
// modules), the commercial part (header, production list, price detail,
// accessories, price block, options), the ecodesign page, or the plan
// alone on a landscape page; the catalogue edition's documents, which
// share those blocks without the module sheets; and the CSV pair of the
// offer.
#include "series/modular/print/ModularOffer.h"

#include "framework/offer/OptionTypes.h"
#include "framework/DM1.h"
#include "printing/OfferCsv.h"
#include "printing/blocks/CertificateBlocks.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "framework/MessageTexts.h"

#include <algorithm>

namespace modular::print {

using namespace printing;

namespace {

bool HasFanSection(const Assembly& a)
{
    for (int p = 1; p <= std::min(a.NbPrix, kMaxPositions); ++p)
        if (a.TabPrix[p].sing == "ZOV")
            return true;
    return false;
}

int Labelled(const Assembly& a)
{
    int n = 0;
    for (int p = 1; p <= kMaxPositions; ++p)
        n += a.TabPrix[p].libelle.isEmpty() ? 0 : 1;
    return n;
}

// The unit's description framed at the block cursor.
void Description(TFrm_Impressions& f, const ModularOffer& o, const QString& choix, int nochoix)
{
    const QString description = o.unit.catalogue ? "OrvexKelto" : "Kelto";
    f.TestPage(layout::LinePitch * f.DescriptionLineCount(description) + 12, choix, nochoix);
    f.PrintFramedText(f.LigneSuivante, description, std::nullopt);
    f.SetBlockFont();
}

// The technical part on the first page and, when its blocks do not fit,
// on the pages after it.
void TechnicalPart(TFrm_Impressions& f, const ModularOffer& o, const QString& choix, int nochoix)
{
    TDM1& dm = o.dm;
    PrintEntetePDF(f, o, choix, layout::FirstLine, true);
    Description(f, o, choix, nochoix);
    for (const Sheet& sheet : TechnicalSheets(o.A(), dm.Txt("txt0358"), dm.Txt("txt0359"))) {
        const int height = sheet.kind == Sheet::Rkw ? layout::LinePitch * f.DescriptionLineCount("RKW") + 12
                                                    : SheetAdvance(sheet);
        f.TestPage(height, choix, nochoix);
        PrintModuleSheet(f, o, sheet, f.LigneSuivante);
    }
    f.PrintAddressLine(f.LigneSuivante);
}

// The chosen accessories of `list` (base articles or options) `gap` units
// below the block cursor, when there are any.
void ChosenItems(TFrm_Impressions& f, const ModularOffer& o, const QVector<MyAccessories>& list,
                 const char* status, int gap, const QString& choix, int nochoix)
{
    const int n = static_cast<int>(ChosenEntries(list, o.dm.Accessoires1.size()).size());
    if (n == 0)
        return;
    f.TestPage(layout::LinePitch * n + 34 + gap, choix, nochoix);
    PrintOptionsPDF(f, o, f.LigneSuivante + gap, n, status, {.list = ArticleList()});
}

// The production list, the price detail, the chosen base articles and the
// price block, from the block cursor.
void PriceBlocks(TFrm_Impressions& f, const ModularOffer& o, const QString& choix, int nochoix)
{
    const Assembly& a = o.A();
    int codes = 0;
    for (int p = 1; p <= kMaxPositions; ++p)
        codes += a.TabPrix[p].codeid.isEmpty() ? 0 : 1;
    f.TestPage(16 + layout::LinePitch * ProductionRows(codes), choix, nochoix);
    PrintproductionPDF(f, o, f.LigneSuivante);
    if (const int n = Labelled(a); n > 0) {
        f.TestPage(layout::LinePitch * n + 30, choix, nochoix);
        PrintDetailPDF(f, o, f.LigneSuivante, n);
    }
    ChosenItems(f, o, o.dm.Accessoires4, "base", 0, choix, nochoix);
    f.TestPage(48, choix, nochoix);
    PrintPrixPDF(f, o, f.LigneSuivante);
}

// The options below the block cursor, then the footer: the address line
// under the last block and the closing notes at the foot of the page.
void OptionsAndFooter(TFrm_Impressions& f, const ModularOffer& o, const QString& choix, int nochoix)
{
    ChosenItems(f, o, o.dm.Accessoires3, "option", 8, choix, nochoix);
    f.PrintAddressLine(f.LigneSuivante);
    PrintClosingNotes(f, o.dm);
}

// The header of a part, with the schematic, on top of a new page.
void PartHeader(TFrm_Impressions& f, const ModularOffer& o, const QString& choix)
{
    f.LigneSuivante = f.LigneBloc = layout::FirstLine;
    PrintEntetePDF(f, o, choix, layout::FirstLine, true);
}

void CommercialPart(TFrm_Impressions& f, const ModularOffer& o, const QString& choix, int nochoix)
{
    PartHeader(f, o, choix);
    PriceBlocks(f, o, choix, nochoix);
    OptionsAndFooter(f, o, choix, nochoix);
}

// The catalogue edition's offer, data sheet and order form: no sheet per
// module. The first page carries the description and the price blocks,
// the second the options and the footer.
void CataloguePages(TFrm_Impressions& f, const ModularOffer& o, const QString& choix, int nochoix)
{
    PartHeader(f, o, choix);
    Description(f, o, choix, nochoix);
    PriceBlocks(f, o, choix, nochoix);
    f.OpenPage(Orientation::Portrait);
    ++f.NoPage;
    PartHeader(f, o, choix);
    OptionsAndFooter(f, o, choix, nochoix);
}

// The pages of one document kind, from the first page on.
void DocumentPages(TFrm_Impressions& f, const ModularOffer& o, const QString& choix, int nochoix, bool LOT6)
{
    PrintCanvas& c = f.Canvas();
    c.SetOrientation(nochoix == Plan ? Orientation::Landscape : Orientation::Portrait);
    f.ReadPdfSettings();
    c.BeginDoc();
    f.NoPage = 1;
    if (nochoix == Plan) {
        PrintPlanPDF(f, o);
        return;
    }
    f.SetEchelles();
    if (o.unit.catalogue) {
        if (nochoix == Offer || nochoix == TechnicalSheet || nochoix == OrderForm)
            CataloguePages(f, o, choix, nochoix);
        return;
    }
    if (nochoix == Offer || nochoix == TechnicalSheet) {
        TechnicalPart(f, o, choix, nochoix);
        f.OpenPage(Orientation::Portrait);
        ++f.NoPage;
    }
    CommercialPart(f, o, choix, nochoix);
    if (LOT6 && HasFanSection(o.A())) {
        f.OpenPage(Orientation::Portrait);
        f.LigneSuivante = f.LigneBloc = layout::FirstLine;
        // The unit's ecodesign row is the one of its size (TYPEHR), the
        // subtitle the model name.
        EcodesignSheet sheet;
        sheet.keyColumn = "TYPEHR";
        sheet.key = o.unit.model;
        sheet.articleCode = o.UnitGrid().FirstCode();
        sheet.unitLabel = o.ModelName();
        PrintCertificatLOT6PDF(f, o, sheet, layout::FirstLine);
    }
}

}  // namespace

void PrintOffrePDF(TFrm_Impressions& f, const ModularOffer& o, const QString& choix, int nochoix, bool LOT6)
{
    // Pages the technical or commercial part runs on to repeat the header
    // without the schematic.
    const PageHeaderHook header(f, [&f, &o](const QString& title, int start) {
        PrintEntetePDF(f, o, title, start, false);
    });
    o.dm.RereadLanguage();
    f.Properties.title = choix;
    f.PrintDocument([&] { DocumentPages(f, o, choix, nochoix, LOT6); });
}

void ExportOffreCSV(const ModularOffer& offer, const QString& FileNamePath)
{
    const TDM1& dm = offer.dm;
    const auto id = [&offer](const QString& code) { return TDM1::IdM3forCSV(code, offer.now); };
    // The unit's lines as the assembly window's grid shows them, those from
    // the first line not mounted first.
    const QVector<QStringList> rows = ArticleRows(offer.UnitGrid());
    QStringList mounted;
    for (const QStringList& row : rows)
        mounted << row[5];
    QStringList base;
    for (const int r : CsvOrder(mounted))
        base << CsvLine(id(rows[r][0]), rows[r][1], rows[r][5]);
    QStringList options;
    for (const auto& [list, into] : {std::pair{&dm.Accessoires4, &base}, std::pair{&dm.Accessoires3, &options}})
        for (const MyAccessories& a : ChosenEntries(*list, dm.Accessoires1.size()))
            *into << CsvPieces(id(a.id), a.quantite, a.libelle, a.monte);
    WriteCsvPair(FileNamePath, base, options);
}

// ---- What the program installs ------------------------------------------------------------------

namespace {

UnitSource& Source()
{
    static UnitSource source;
    return source;
}

ModularUnit OpenUnit()
{
    std::optional<ModularUnit> unit = Source() ? Source()() : std::nullopt;
    if (!unit)
        throw PrintError(MessageText("txt2582"));
    return *unit;
}

// An article of the unit missing from the price table or damaged there
// refuses the offer before anything is written: it would print without its
// price or with a price or weight of 0.
void CheckPrices(const ModularOffer& offer)
{
    QString fault = offer::PriceFaultMessage(offer.A().priceFaults, offer.dm.SeriesDb().databaseName(), true);
    if (fault.isEmpty())
        fault = OrderedAccessoryPriceFault(offer.dm);
    if (!fault.isEmpty())
        throw PrintError(fault);
}

}  // namespace

UnitSource SetUnitSource(UnitSource source)
{
    return std::exchange(Source(), std::move(source));
}

void ModularOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool /*PEB*/, bool /*NS*/,
                        bool LOT6, bool /*GRAPHLOT6*/)
{
    const ModularUnit unit = OpenUnit();
    const ModularOffer offer(form.DM(), unit);
    CheckPrices(offer);
    form.DM().Conditions.offre = nochoix;
    PrintOffrePDF(form, offer, choix, nochoix, LOT6);
}

void ModularOfferCsv(TFrm_Impressions& form, const QString& FileNamePath)
{
    // Every kind, the plan included, writes the unit's CSV pair.
    const ModularUnit unit = OpenUnit();
    const ModularOffer offer(form.DM(), unit);
    CheckPrices(offer);
    ExportOffreCSV(offer, FileNamePath);
}

}  // namespace modular::print
