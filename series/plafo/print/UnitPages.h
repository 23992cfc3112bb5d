// The page printers of the Plafo offer that describe the unit itself and
// its extra pages, as the offer driver calls them. Each has its one place
// in the driver (OfferDriver.cpp).
//
// Block printers draw at `start` (the driver passes LigneSuivante after
// its page-break test) and leave LigneSuivante and LigneBloc below what
// they drew; a printer with nothing to print leaves both at `start`. Page
// printers open their own pages with TFrm_Impressions::OpenPage (never a
// page they do not fill) and keep NoPage as the driver's steps say: the
// drawing page and the first coil-module page count in NoPage, the
// certificate and noise pages do not.
//
// The driver runs twice per document (a counting pass, then the drawing
// pass, TFrm_Impressions::PrintDocument): every printer must draw the same
// pages both times and must not depend on having run before.
#pragma once

#include "series/plafo/print/PlafoOffer.h"

#include <QString>

#include <optional>

namespace plafo::print {

// ---- Blocks of the technical section -------------------------------------------------------------
// Electric supply block, right after the unit's description and the casing
// block (reserve 40).
void PrintAlimentationPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// Fan block of both fans (description "ZOV", reserve 110).
void PrintVentiloPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// Where a series' fan block places what the table of both fans leaves
// room for, in lines below the description (T): the frame's foot, the fan
// model (its count on the next line), the specific fan power (beside the
// table at x 250 on that line, else the table's tenth row on T + 92), the
// largest by-pass flow, and the sound power and room sound pressure panel.
// The next line is 4 below the frame. The default is the Plafo block.
struct FanBlockStyle {
    int frameBelow = 102;
    int modelLine = 10;
    std::optional<int> sfpBesideLine;
    int byPassLine = 92;
    bool soundPanel = true;
};
void PrintVentiloPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, const FanBlockStyle& style);
// Heat-exchanger block (description "HR" or "HR_PPE", reserve 90).
void PrintHRPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// Filter block (description `key`, reserve 86): both filters' records of
// the offer's layout.
void PrintfiltreHRplPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start,
                        const QString& key = QStringLiteral("HRpl_GF"));
// Circular connections ER and SR (reserve 12).
void PrintERSRHRplPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// Outdoor intake and outlet parts AU and VK, and the outdoor mounting
// (each reserve 12; only for the outdoor mounting).
void PrintAUVKHRplPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
void PrintVEXBAHRplPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);

// ---- IRS detail, after the option list of the price section -----------------------------------
// True when one of the model's IRS elements is among the chosen base
// articles or options.
bool CheckIRSinOption(TFrm_Impressions& form, const PlafoOffer& offer);
// The IRS detail block (reserve IrsDetailReserve, UnitBlocks.h); leaves the
// lines 110 below `start`, 8 more for every row beyond ten.
void PrintDetailIRS(TFrm_Impressions& form, const PlafoOffer& offer, int start);

// ---- Pages --------------------------------------------------------------------------------------
// Offer and technical data sheet: the landscape drawing page of the unit
// (opens the page, NoPage + 1, the drawing of the unit's article code),
// its line naming the program from x `footerX`.
void PrintDrawingPage(TFrm_Impressions& form, const PlafoOffer& offer, int footerX = 80);
// Every document kind, when the external coil module's coil was calculated
// (Batterie.NVapplication not empty): the module's portrait pages from
// their header to their price block (none on a technical data sheet),
// closed with the address line.
void PrintCoilModulePages(TFrm_Impressions& form, const PlafoOffer& offer, const QString& choix, int nochoix);
// The energy-performance page (its flag PEB).
void PrintCertificatPEBPage(TFrm_Impressions& form, const PlafoOffer& offer);
// The ecodesign page, and the page computed at the reference point when
// the unit's certificate row asks for it (its flag LOT6; GRAPHLOT6: with
// the chart), for the row of the unit's article code or for that of `sheet`.
void PrintCertificatLOT6Pages(TFrm_Impressions& form, const PlafoOffer& offer, bool GRAPHLOT6);
void PrintCertificatLOT6Pages(TFrm_Impressions& form, const PlafoOffer& offer, bool GRAPHLOT6,
                              const printing::EcodesignSheet& sheet);
// The sound-pressure detail page (its flag NS).
void PrintDetailNSPage(TFrm_Impressions& form, const PlafoOffer& offer);

}  // namespace plafo::print
