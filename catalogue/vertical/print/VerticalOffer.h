// The offer of a vertical plate unit: its configuration (with the
// component records of both air paths it computes for its choices, the
// silencer's attenuation and the start window's air data), its drawing
// rules for the catalogue document, the driver that writes the offer, the
// technical data sheet or the order form, and the vertical unit's own
// pages: the unit schema with the top strip, the top view, the power
// supply, the antifreeze block with the by-pass figures and the silencer.
// The commercial part, the coil box page and the energy-performance page
// are the catalogue document's; the damper, round-connection and MS blocks
// the plate unit's.
//
// Every printer takes the printing form and the offer, draws at the line
// `start` it is given and leaves LigneSuivante and LigneBloc below what it
// drew; page breaks are the driver's.
#pragma once

#include "catalogue/kit/offer/OfferRoad.h"
#include "catalogue/kit/print/CatalogueOffer.h"
#include "catalogue/vertical/config/Silencer.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vertical::print {

using namespace catalogue::print;
using catalogue::Choices;

// The configuration being printed, with what the vertical pages read
// besides the kit's: the post-heating coil's air pressure drop and the
// applications of the coil box's two coils (the by-pass figures).
struct VerticalConfiguration : CatalogueConfiguration {
    QString coilAirPressureDrop = "0";
    std::array<QString, 2> boxCoilApplications;

    void Take(const catalogue::CatalogueState& state) override;
    // The twenty records of both paths for these choices and flows,
    // computed afresh with the start window's air data.
    std::vector<MySING> ComponentRecords(const TDM1& dm) const override;
};

// The vertical unit's drawing rules for the catalogue document (the coil
// box numbered from its own base, size base + 800).
UnitDrawings VerticalDrawings();
// The coil box's drawing numbers: centre, sides, the outdoor mounting's
// own article (box base + 31) and the casing (the centre's row).
BoxNumbers VerticalBoxNumbers(const QString& model, const Choices& c);

struct VerticalOffer : CatalogueOffer {
    const VerticalConfiguration& vertical;
    // The silencer's attenuation 63 to 8000 Hz (zeros without silencer).
    SilencerBands attenuation{};
    VerticalOffer(TDM1& dm, const VerticalConfiguration& config);
    VerticalOffer(TDM1& dm, const VerticalConfiguration& config, std::vector<MySING> sing);
};

// ---- Unit pages (UnitPages.cpp) --------------------------------------------------------------------
// The unit schema (165 high): the strip of nine pictures over the unit
// with the ports' and the unit's weights and the heights beside.
void PrintSchemaOVQVuPDF(TFrm_Impressions& form, const VerticalOffer& offer, int start);
// The top view of the unit drawn from the same layer list as the top-view
// window (TopViewFiles); a null image without a frame drawing.
QImage TopViewImage(const TDM1& dm, const QString& model, const Choices& c);
// The top-view schema (155 high) with the dimensions A to I and the names
// of the four connections at its corners.
void PrintSchemaTopOVQVuPDF(TFrm_Impressions& form, const VerticalOffer& offer, int start);
// The electric heaters of the supply block: a pre-heater for antifreeze 1
// or 2, a post-heater for post-heating 3 or 4; 230 V when either is the
// 230 V one. A single heater is named only when its record carries a
// pressure drop; marks " KWin" / " KWout", " EV" / " EN" under DUSANO.ICO.
printing::ElectricHeaters Heaters(const CatalogueOffer& offer);
void PrintAlimentationPDF(TFrm_Impressions& form, const VerticalOffer& offer, int start);
// The by-pass figures are printed for the modulating by-pass (4) without
// a post-heater and without a heating or condensing coil in the coil box.
bool BypassFigures(const VerticalConfiguration& config);
// The supply temperature after the modulating by-pass (°C) and the
// post-heating power that brings it to the extract temperature (kW);
// none when the by-pass gives no mix.
struct BypassMix {
    float mixed = 0, power = 0;
    QString extractTemperature;
};
std::optional<BypassMix> BypassMixOf(const TDM1& dm, const VerticalConfiguration& config);
// The antifreeze block of strategy `MethodeAntigel` (1 to 4).
void PrintNewAntigelPDF(TFrm_Impressions& form, const VerticalOffer& offer, int start, int MethodeAntigel);
// The silencer block with its attenuation table; nothing (cursor kept)
// when the silencer's record has no pressure drop.
void PrintGDPDF(TFrm_Impressions& form, const VerticalOffer& offer, int start);

// ---- The driver (OfferDriver.cpp) --------------------------------------------------------------------
// One document, `nochoix` 0 offer, 1 technical data sheet, 2 order form,
// titled `choix`; the energy-performance page when `PEB` is set (the
// building-product sheet in the languages without it).
void PrintOffreOVQVuPDF(TFrm_Impressions& form, const VerticalOffer& offer, const QString& choix, int nochoix,
                        bool PEB);

// ---- What the program installs -------------------------------------------------------------------
// The driver and the CSV pair on the open configuration, in the shape the
// offer dialogs' bridge takes them. Throw PrintError without one.
void VerticalOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                         bool GRAPHLOT6);
void VerticalOfferCsv(TFrm_Impressions& form, const QString& FileNamePath);
// How the program's offer dialogs start: both also print on a printer (the
// CRM dialog archives the printed offer as a PDF too).
catalogue::OfferDialogOptions VerticalOfferDialog();

}  // namespace vertical::print
