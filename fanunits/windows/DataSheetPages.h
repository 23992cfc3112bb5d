// The pages of a fan unit's data sheet after page 1, and its CSV pair:
// - the drawing pages, landscape: in Kvadra the casing drawing of the
//   configuration with the unit's name, configuration, code id, date and
//   weight (and the dimensions of a MONO casing), as the dimension drawing
//   window prints it; in Femo the unit's drawing (AC units: one drawing for
//   all) with its weight and, for EC units, the drawing of its fan. A page
//   whose drawing is missing is left out;
// - the ecodesign information sheet of an EC unit's size, portrait;
// - the CSV pair: the unit and its base articles, the options, one line a
//   piece.
#pragma once

#include "fanunits/windows/DataSheet.h"

#include <QString>

class TFrm_Impressions;

namespace printing {
struct OfferContext;
}

namespace fanunits {

// The drawing pages of the unit, each on a new landscape page of the
// form's open document. Throws (printing::PrintError) when a drawing or the
// white cover of the dimensions cannot be drawn; the page keeps what was
// drawn before.
void PrintPlanPDF(TFrm_Impressions& form, const printing::OfferContext& offer, const DataSheetSnapshot& sheet);

// The ecodesign sheet of the unit's size (FanProgram::EcodesignKey), on a
// new portrait page of the form's open document: header and footer only
// when the size has no sheet.
void PrintEcodesignPage(TFrm_Impressions& form, const printing::OfferContext& offer, const DataSheetSnapshot& sheet);

// The CSV pair FileNamePath + "_IdBase.csv" (the unit, then its base
// articles) and FileNamePath + "_IdOption.csv" (the options), article ids
// as the ordering program knows them on the offer's day.
void ExportOffreCSV(const printing::OfferContext& offer, const DataSheetSnapshot& sheet, const QString& FileNamePath);

}  // namespace fanunits
