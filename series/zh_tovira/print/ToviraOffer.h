// The offer of the Tovira program: the Orvex ZH series' offer (the Plafo
// offer's printers on the configuration) with the Tovira blocks: its power
// supply and production blocks, the sound level measured on the unit, its
// fan block arrangement, the post-heater and its own description keys.
#pragma once

#include "series/zh_tovira/print/OrvexOffer.h"

namespace zh::print {

// The type by which the certificate tables hold a version's rows (their
// TYPEHR): "Tovira QV " and the model code; empty for a code of no version.
QString CertificateType(const QString& modelCode);
// The flow (m³/h) at which the offer reads the measured sound level: the
// start window's supply flow; -1 when it is no number.
float MeasuredNoiseFlow(const zh::ConfigModel& model);

// One complete document: `nochoix` 0 offer, 1 technical data sheet, 2 order
// form, titled `choix`, with the energy-performance page (PEB), the
// sound-pressure page (NS) and the ecodesign pages (LOT6, with its chart:
// GRAPHLOT6).
void PrintOffreHRtvPDF(TFrm_Impressions& form, const SeriesOffer& offer, const QString& choix, int nochoix, bool PEB,
                       bool NS, bool LOT6, bool GRAPHLOT6);

// The driver and the Tovira CSV pair on the configuration the offer dialogs
// print (SetConfigurationSource), as InstallImpressionsOutput takes them.
void ToviraOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                       bool GRAPHLOT6);
void ToviraOfferCsv(TFrm_Impressions& form, const QString& FileNamePath);

}  // namespace zh::print
