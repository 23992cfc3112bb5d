// The Plafo offer's forms of the shared blocks (printing/blocks/SharedOfferBlocks.h)
// and the description blocks of its own keys: each passes what the
// configuration holds (the unit's price grid, label and weight, model key,
// heaters, quality-control code) to the shared block. Positions are grid
// units of the offer page layout; every printer takes the line `start`
// where its block begins and leaves LigneSuivante and LigneBloc on the
// first free line below it.
#pragma once

#include "series/plafo/print/PlafoOffer.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <QString>

namespace plafo::print {

// The page header with the unit's label and weight in its second box.
void PrintEntetePDF(TFrm_Impressions& form, const PlafoOffer& offer, const QString& choix, int start);
// The unit's description in a frame without title.
void PrintDescriptionPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// The control-box description under the title "txt0666" (`nochoix` does
// not change the block).
void PrintCB4PDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, int nochoix);
// The production block of the unit's price grid and electric heaters.
void PrintProductionPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// The configuration's quality-control code as a bar code.
void PrintBarCodeQCPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// The article lines of the unit's price grid (`nbre` rows with a code).
void PrintDetailPrixPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, int nbre);

}  // namespace plafo::print
