// The offer of the Orvex ZH program: an offer, a technical data sheet or an
// order form of the configured unit, drawn by the Plafo offer's printers
// (the program stands on the Plafo series) in the Orvex ZH order, with the
// Orvex ZH description keys, its fan block arrangement, the unit's sound
// block, the coil box's pages and the CSV pair.
//
// The page total in the page headers is the number of pages the document
// has: the printing form lays it out once before drawing it
// (TFrm_Impressions::PrintDocument), so an order form, which has no drawing
// page, counts none.
#pragma once

#include "series/plafo/print/PlafoOffer.h"
#include "series/plafo/print/UnitPages.h"
#include "printing/blocks/SoundLevelBlock.h"
#include "series/zh_tovira/config/ConfigModel.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace zh::print {

// An Orvex ZH or Tovira configuration as the Plafo printers read it, with
// the program's component layout, beside the configuration itself (the
// coil box's choices and grid, the Tovira version).
class SeriesOffer {
public:
    SeriesOffer(TDM1& dm, const zh::ConfigModel& model, const plafo::ComponentLayout& layout,
                QDateTime now = QDateTime::currentDateTime());
    SeriesOffer(const SeriesOffer&) = delete;
    SeriesOffer& operator=(const SeriesOffer&) = delete;

    const zh::ConfigModel& zh;
    const plafo::config::ConfigModel config;
    plafo::print::PlafoOffer offer;
};

// The Plafo configuration of an Orvex ZH configuration: model key, grids,
// weight, code and the choices both series share (pre-heater, orientation,
// the coil box as the external module with its application, sides and
// mounting).
plafo::config::ConfigModel PlafoConfigOf(const zh::ConfigModel& model);

// ---- Keys ------------------------------------------------------------------------------------------------
// The control box's description: "CBHRsZOV5" for the twelve Orvex ZH keys,
// "CBHRsZOV3" for any other.
QString ControlBoxKey(const QString& modele);
// The coil box's round connections are printed for every size but 1300,
// 1600 and 2000.
bool CoilBoxHasConnections(const QString& modele);

// ---- Blocks --------------------------------------------------------------------------------------------
// The unit's sound: the sound power at the four air openings and of the
// casing, and the casing's sound pressure in the test room, from the
// program's spectra store.
printing::SoundLevels UnitSoundLevels();
// The coil box's drawing in a frame 110 units high with the weights and
// lengths of its parts and its height and width. Next line `start` + 114.
void PrintHRsBASchemaPDF(TFrm_Impressions& form, const SeriesOffer& offer, int start);
// The weights and lengths over the coil box's drawing and its "H x B"; the
// lines do not change.
void PrintHRsBACotesPoidsPDF(TFrm_Impressions& form, const SeriesOffer& offer, int start);
// The coil box's round connections: its inlet at x 35 ("txt0347", with
// " - ER Ø 250 mm" for the 450, 600 and 1000 sizes) and its outlet at
// x 215 ("txt0348", " - SR Ø 250 mm").
// Next line `start` + 18.
void PrintHRsBAERSRHRsPDF(TFrm_Impressions& form, const SeriesOffer& offer, int start);
// The condensate pump's description under the title "txt0874". Next line
// `start` + 8 × lines + 20.
void PrintPompeCondensatPDF(TFrm_Impressions& form, int start);
// The coil box's pages: header, drawing, production, description, coil,
// pump, connections, mounting, prices (no price block on a technical data
// sheet), address line.
void PrintCoilBoxPages(TFrm_Impressions& form, const SeriesOffer& offer, const QString& choix, int nochoix);

// ---- The technical section ------------------------------------------------------------------------
// What the Orvex ZH and Tovira technical sections print differently: the
// unit's description key, the supply block and its page reserve, the fan
// block's arrangement, the sound block (with its own page test), the
// control box's key, the exchanger block's reserve, whether a fitted
// post-heater gets its block, and the filter block's key.
struct TechnicalSection {
    QString description;
    int supplyReserve = 40;
    plafo::print::OfferBlock supply;
    plafo::print::FanBlockStyle fan;
    plafo::print::OfferSection sound;
    QString controlBox;
    int exchangerReserve = 90;
    bool postHeater = false;
    QString filter;
};
// From the first page's header to the address line under its last block:
// description, supply, fans, sound, control box, pre-heater, exchanger,
// post-heater, filters, connections, outdoor parts; each block after its
// page test.
void PrintTechnicalSection(TFrm_Impressions& form, const plafo::print::PlafoOffer& offer, const QString& choix,
                           int nochoix, const TechnicalSection& section);

// ---- The driver ----------------------------------------------------------------------------------------
// One complete document: `nochoix` 0 offer, 1 technical data sheet, 2 order
// form, titled `choix`; with the energy-performance page (PEB), the
// ecodesign page and, for a non-residential unit, the ecodesign sheet at the
// operating point (LOT6, with its chart: GRAPHLOT6).
void PrintOffreHRsPDF(TFrm_Impressions& form, const SeriesOffer& offer, const QString& choix, int nochoix, bool PEB,
                      bool LOT6, bool GRAPHLOT6);
// The CSV pair beside the PDF: the unit's articles, the base accessories
// and, with the coil box, the coil box's articles in FileNamePath +
// "_IdBase.csv"; the options in FileNamePath + "_IdOption.csv".
void ExportOffreCSV(const SeriesOffer& offer, const QString& FileNamePath);

// ---- What the program installs -----------------------------------------------------------------------
// The configuration the offer dialogs print: the program hands in the
// configuration window's model while its offer dialog is open.
using ConfigurationSource = std::function<const zh::ConfigModel*()>;
ConfigurationSource SetConfigurationSource(ConfigurationSource source);
// That configuration; PrintError when none is open or when one of its prices
// is unknown.
const zh::ConfigModel& OpenConfiguration(TFrm_Impressions& form);
// The driver and the CSV export on that configuration, in the shape
// InstallImpressionsOutput takes them; PrintError when none is open.
void OrvexOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                      bool GRAPHLOT6);
void OrvexOfferCsv(TFrm_Impressions& form, const QString& FileNamePath);

}  // namespace zh::print
