// The CSV pair of a catalogue offer (printing/OfferCsv.h) beside its PDF:
// the unit's price-detail articles, the base-unit accessories and, when the
// external coil box is part of the unit, the box's articles in
// "_IdBase.csv"; the optional accessories in "_IdOption.csv".
#pragma once

#include "framework/offer/PriceGrid.h"
#include "printing/blocks/OfferContext.h"

#include <QString>
#include <QStringList>

class TFrm_Impressions;

namespace catalogue::print {
struct CatalogueConfiguration;
}

#include <optional>

namespace catalogue {

// The partner's kit a program orders with every unit under the partner's
// icon ("DUSANO.ICO"): its article and the line's description.
struct PartnerKit {
    QString article, description;
};

// The base file's lines: the unit grid's articles, the base-unit
// accessories (list 4 of the data module, one line per piece), the
// program's partner kit (one mounted piece) under the partner's icon, then
// the coil box grid's articles when `coilBoxGrid` is given. Ids are the
// ordering system's at the offer's clock.
QStringList CsvBaseLines(const printing::OfferContext& offer, const offer::PriceGrid& unitGrid,
                         const offer::PriceGrid* coilBoxGrid, const std::optional<PartnerKit>& partner = {});
// The option file's lines: the optional accessories (list 3), one per piece.
QStringList CsvOptionLines(const printing::OfferContext& offer);

// Writes the pair FileNamePath + "_IdBase.csv" / "_IdOption.csv". Throws
// PrintError when a file cannot be written.
void ExportOffreCSV(const printing::OfferContext& offer, const offer::PriceGrid& unitGrid,
                    const offer::PriceGrid* coilBoxGrid, const QString& FileNamePath,
                    const std::optional<PartnerKit>& partner = {});

// The CSV pair of the configuration being printed, with its coil box when
// chosen and the program's partner kit.
void ExportOffreCSV(TFrm_Impressions& form, const print::CatalogueConfiguration& config, const QString& FileNamePath,
                    const std::optional<PartnerKit>& partner = {});

}  // namespace catalogue
