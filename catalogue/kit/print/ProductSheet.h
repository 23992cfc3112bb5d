// The building-product sheet of the outside environmental-assessment firm:
// one portrait page in the firm's layout (its logo, its Swedish product
// classification codes, the maker and the unit family), which the catalogue
// programs' offer drivers print at the end of a document in the place of
// the energy-performance sheet for the languages that have none.
#pragma once

#include "printing/Impressions.h"
#include "printing/blocks/OfferContext.h"

#include <QString>

namespace catalogue {

// The firm's logo: the user's print logo (Commun\Path logopathPrint) when
// set, else "logoFeldmo.png" in the program's drawings.
QString ProductSheetLogo(const printing::OfferContext& offer);

// The sheet from line `start` (grid units): logo at the top left, the
// sheet's date and class at the top right, the title frame at start + 60,
// the maker's table at start + 110 and the product table at start + 160.
// Leaves LigneSuivante below the product table.
void PrintCertificatFeldmoPDF(TFrm_Impressions& form, const printing::OfferContext& offer, int start);

// Whether a document in user language `langueId` ends with the
// energy-performance sheet (languages 1 to 4) or with the product sheet.
bool EnergySheetLanguage(int langueId);

}  // namespace catalogue
