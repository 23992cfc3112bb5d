// The CSV pair of the Plafo offer (printing/OfferCsv.h): the unit's
// articles, its base accessories and, with the external coil module, the
// module's articles; the options in the option file.
#include "series/plafo/print/PlafoOffer.h"

#include "printing/OfferCsv.h"

#include "framework/DM1.h"

namespace plafo::print {

using namespace printing;

void ExportOffreCSV(const PlafoOffer& offer, const QString& FileNamePath)
{
    const TDM1& dm = offer.dm;
    const auto gridLines = [&offer](const offer::PriceGrid& grid) { return CsvGridLines(grid, offer.now); };
    const auto accessoryLines = [&offer](const QVector<MyAccessories>& list) {
        return CsvAccessoryLines(list, offer.now);
    };

    QStringList base = gridLines(offer.config.unitGrid) + accessoryLines(dm.Accessoires4);
    if (offer.config.choices.coilModule)
        base += gridLines(offer.config.moduleGrid);
    WriteCsvPair(FileNamePath, base, accessoryLines(dm.Accessoires3));
}

}  // namespace plafo::print
