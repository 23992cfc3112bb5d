// The certificate pages of the Plafo offer: the shared ecodesign and
// energy-performance sheets for the unit of the configuration, the
// ecodesign sheet computed at the reference point and the sound-pressure
// detail page. Each is a portrait page of its own that the driver opens
// (UnitPages.h); the pages do not count in NoPage and keep their own line
// positions.
#pragma once

#include "series/plafo/print/PlafoOffer.h"
#include "printing/blocks/CertificateBlocks.h"

namespace plafo::print {

// ---- The shared sheets for the configured unit ---------------------------------------------------

// The unit's article code and label (the first row of its price grid).
QString UnitArticle(const PlafoOffer& offer);
QString UnitLabel(const PlafoOffer& offer);
// The unit's ecodesign sheet: the CertifLOT6 row of its article code, the
// unit named by its article code and label.
printing::EcodesignSheet UnitEcodesignSheet(const PlafoOffer& offer);
// The ecodesign sheet and the energy-performance sheet of the unit
// (printing/blocks/CertificateBlocks.h).
void PrintCertificatLOT6PDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
void PrintCertificatPEBPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);

// ---- The ecodesign sheet at the reference point (ReferencePointSheet.cpp) -----------------------

// The ecodesign sheet whose figures are computed for the configured unit at
// the reference conditions (Ecodesign.h), from line `start`; with `graph`
// the unit's working-area picture below the table when there is one.
void PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(TFrm_Impressions& form, const PlafoOffer& offer, int start,
                                              bool graph);

// ---- The sound-pressure detail page (NoiseDetailPage.cpp) -----------------------------------------

// The sound pressure in the remembered test room, per octave band and in
// total, unweighted and A-weighted, from the two fans' A-weighted sound per
// band (the fan records' dbA63 .. dbA8000).
void PrintDetailNS(TFrm_Impressions& form, const PlafoOffer& offer);

}  // namespace plafo::print
