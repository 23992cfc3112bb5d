/*
 * Turns an offer's price grids and picked accessories into CSV lines and writes them as a pair of
 * files. Grid rows and accessory lists pass through two local helpers, which convert the article
 * ids at the offer's clock. CsvBaseLines joins their results in a fixed order, CsvOptionLines
 * covers the optional accessories, and ExportOffreCSV hands both lists to the writer. The form
 * overload merely gathers the arguments from the configuration.
 */
#include "catalogue/kit/print/OfferCsvExport.h"

#include "catalogue/kit/print/CatalogueOffer.h"
#include "framework/DM1.h"
#include "printing/Impressions.h"
#include "printing/OfferCsv.h"

namespace catalogue {

using printing::OfferContext;

namespace {

QStringList GridLines(const OfferContext& offer, const offer::PriceGrid& grid)
{
    QStringList lines;
    // Columns 0, 1 and 5 of an article row go out as id and the two fields after it, so a change
    // in the row's column order must be followed here.
    for (const QStringList& row : printing::ArticleRows(grid))
        lines << printing::CsvLine(TDM1::IdM3forCSV(row[0], offer.now), row[1], row[5]);
    return lines;
}

// The pieces of the list's picked accessories; the lists are as long as
// the model's option list (list 1).
QStringList AccessoryLines(const OfferContext& offer, const QVector<MyAccessories>& list)
{
    QStringList lines;
    for (const MyAccessories& a : printing::ChosenEntries(list, offer.dm.Accessoires1.size()))
        lines << printing::CsvPieces(TDM1::IdM3forCSV(a.id, offer.now), a.quantite, a.libelle, a.monte);
    return lines;
}

}  // namespace

QStringList CsvBaseLines(const OfferContext& offer, const offer::PriceGrid& unitGrid,
                         const offer::PriceGrid* coilBoxGrid, const std::optional<PartnerKit>& partner)
{
    QStringList lines = GridLines(offer, unitGrid) + AccessoryLines(offer, offer.dm.Accessoires4);
    // Both conditions are needed: a program that passes a kit still gets no line unless Dusano
    // holds for the data module.
    if (partner && print::Dusano(offer.dm))
        lines << printing::CsvLine(TDM1::IdM3forCSV(partner->article, offer.now), partner->description, "1");
    if (coilBoxGrid)
        lines += GridLines(offer, *coilBoxGrid);
    return lines;
}

QStringList CsvOptionLines(const OfferContext& offer) { return AccessoryLines(offer, offer.dm.Accessoires3); }

void ExportOffreCSV(const OfferContext& offer, const offer::PriceGrid& unitGrid, const offer::PriceGrid* coilBoxGrid,
                    const QString& FileNamePath, const std::optional<PartnerKit>& partner)
{
    printing::WriteCsvPair(FileNamePath, CsvBaseLines(offer, unitGrid, coilBoxGrid, partner), CsvOptionLines(offer));
}

void ExportOffreCSV(TFrm_Impressions& form, const print::CatalogueConfiguration& config, const QString& FileNamePath,
                    const std::optional<PartnerKit>& partner)
{
    // A null grid means no coil box, so an unchosen box adds no lines even though the
    // configuration holds a grid for it.
    ExportOffreCSV(OfferContext{form.DM()}, config.unitGrid, config.choices.coilBox ? &config.coilBoxGrid : nullptr,
                   FileNamePath, partner);
}

}  // namespace catalogue
