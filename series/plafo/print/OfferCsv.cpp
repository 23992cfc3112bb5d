// The CSV pair of the Plafo offer (printing/OfferCsv.h): the unit's
// articles, its base accessories and, with the external coil module, the
// module's articles; the options in the option file.
#include "plafo/print/PlafoOffer.h"

#include "printing/OfferCsv.h"

#include "framework/DM1.h"

namespace plafo::print {

using namespace printing;

void ExportOffreCSV(const PlafoOffer& offer, const QString& FileNamePath)
{
    const TDM1& dm = offer.dm;
    const auto id = [&offer](const QString& code) { return TDM1::IdM3forCSV(code, offer.now); };
    const auto gridLines = [&id](const offer::PriceGrid& grid) {
        QStringList lines;
        for (const QStringList& row : ArticleRows(grid))
            lines << CsvLine(id(row[0]), row[1], row[5]);
        return lines;
    };
    const auto accessoryLines = [&](const QVector<MyAccessories>& list) {
        QStringList lines;
        for (const MyAccessories& a : ChosenEntries(list, list.size()))
            lines << CsvPieces(id(a.id), a.quantite, a.libelle, a.monte);
        return lines;
    };

    QStringList base = gridLines(offer.config.unitGrid) + accessoryLines(dm.Accessoires4);
    if (offer.config.choices.coilModule)
        base += gridLines(offer.config.moduleGrid);
    WriteCsvPair(FileNamePath, base, accessoryLines(dm.Accessoires3));
}

}  // namespace plafo::print
