// The offer of the Plafo program: what its page printers and its CSV export
// read, the offer driver that draws an offer, a technical data sheet or an
// order form, and the entry points the program installs for its offer
// dialogs (InstallImpressionsOutput).
//
// The page printers are free functions that take the printing form
// (canvas and layout state) and the offer (PlafoOffer); the blocks every
// program's offer shares are the printing library's (printing/blocks/),
// which the Plafo printers call with the offer as their context. Each
// draws its block at the line `start` it is given and leaves LigneSuivante
// and LigneBloc below what it drew; none starts a page itself: page breaks
// are the driver's.
#pragma once

#include "printing/Impressions.h"
#include "printing/blocks/CertificateBlocks.h"
#include "printing/blocks/OfferContext.h"

#include "series/plafo/calc/Slots.h"
#include "series/plafo/config/Configuration.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class TDM1;
struct MySING;

namespace plafo::print {

using printing::ArticleRows;
using printing::ChosenEntries;

// What every printer of the Plafo offer reads: the offer context of the
// shared blocks (the data module: selection records, offer header and
// print settings, texts, series tables; the clock of the document: today's
// date in the page header, the ordering system's article ids of the CSV
// pair) and the configuration window's model (model key, choices, price
// grids, weight, quality-control code).
struct PlafoOffer : printing::OfferContext {
    const config::ConfigModel& config;

    PlafoOffer(TDM1& dm, const config::ConfigModel& config, QDateTime now = QDateTime::currentDateTime())
        : OfferContext{dm, std::move(now)}, config(config)
    {
    }

    // The component layout of the unit's records: the Plafo layout unless a
    // series whose units order their components otherwise prints with these
    // printers (it must outlive the offer).
    const ComponentLayout* layout = nullptr;
    const ComponentLayout& Layout() const { return layout ? *layout : PlafoLayout(); }
    // What the page header's unit box names in bold; none: the first price
    // row's label with the unit's weight.
    std::function<QString()> headerModel;

    const QString& Modele() const { return config.modele; }
    // The record of component `code` on air side `air` ("Air neuf", "Air
    // vicie") among Components(); a cleared record when the layout holds none.
    const MySING& Record(const QString& code, const QString& air) const;
    // The component records of both air paths the technical section prints:
    // those computed for the configuration at print time (ComputeComponents),
    // else the data module's.
    const std::vector<MySING>& Components() const;
    // Computes the component records of both air paths from the configuration
    // (model key, heaters, inlet air) on a copy of the data module's records,
    // which stay as they are; nothing when the configuration has no inlet.
    void ComputeComponents();
    // The electric pre-heater and post-heater records (fitted when their
    // pressure drop is above 0).
    const MySING& PreHeater() const;
    const MySING& PostHeater() const;
    // The electric heaters the configuration chose and which are fitted.
    printing::ElectricHeaters Heaters() const;

private:
    std::shared_ptr<const std::vector<MySING>> computedComponents() const;
    std::shared_ptr<const std::vector<MySING>> components_;
};

// ---- Model keys --------------------------------------------------------------------------
// Description of the unit: "HRPlafo UP ECO 300" (300T and 400T keys),
// "HRPlafo UP 450" (450T YK), "HRPlafoECO" (450 and 450 BE keys, indoor
// and outdoor), "HRPlafo" otherwise.
QString UnitDescriptionKey(const QString& modele);
// Control box: "CBHRplECO" for the T, 450 BE and 450 keys, "CBHRpl" otherwise.
QString ControlBoxKey(const QString& modele);
// Heat exchanger: "HR_PPE" for the T keys, "HR" otherwise.
QString ExchangerKey(const QString& modele);

// ---- The offer driver ------------------------------------------------------------------------
// One complete document on the form's channel: `nochoix` 0 the offer, 1 the
// technical data sheet, 2 the order form (another value prints only the
// coil-module and certificate pages asked for), titled `choix`; with the
// energy-performance page (PEB), the sound-pressure page (NS) and the
// ecodesign pages (LOT6, with its chart: GRAPHLOT6). The page total in the
// headers is the number of pages the document has. Errors of the canvas or
// of a printer abandon the document (nothing is written) and propagate.
void PrintOffreHRplPDF(TFrm_Impressions& form, const PlafoOffer& offer, const QString& choix, int nochoix, bool PEB,
                       bool NS, bool LOT6, bool GRAPHLOT6);

// The document frame the Plafo driver and the drivers of the series built
// on the Plafo printers share: the pages in their order (technical
// section, price section, drawing page, coil pages, certificate pages) with
// the series' own technical section and coil pages. The price section
// (production, bar code, price detail, base articles, price block,
// options, IRS detail, address line, closing notes) is the same for all.
struct ExtraPages {
    bool PEB = false, NS = false, LOT6 = false, GRAPHLOT6 = false;
};
using OfferSection = std::function<void(TFrm_Impressions& form, const PlafoOffer& offer, const QString& choix,
                                        int nochoix)>;
using OfferBlock = std::function<void(TFrm_Impressions& form, const PlafoOffer& offer, int start)>;
struct OfferSections {
    OfferSection technical;  // from the first page's header to its address line
    OfferSection coilPages;  // when the coil box's coil was rated
    OfferBlock production;   // the price section's production block; empty: the Plafo one
    // The ecodesign sheet of the unit (which CertifLOT6 row its pages print);
    // empty: the row of the unit's article code.
    std::function<printing::EcodesignSheet(const PlafoOffer& offer)> ecodesign;
    // Where the drawing page's line naming the program starts.
    int drawingFooterX = 80;
};
void PrintOfferDocument(TFrm_Impressions& form, const PlafoOffer& offer, const QString& choix, int nochoix,
                        const ExtraPages& extra, const OfferSections& sections);
// The price section on a page of its own (an order form's first page).
void PrintPriceSection(TFrm_Impressions& form, const PlafoOffer& offer, const QString& choix, int nochoix,
                       const OfferBlock& production = {});

// The CSV pair of the offer beside its PDF: FileNamePath + "_IdBase.csv"
// and, when options are chosen, FileNamePath + "_IdOption.csv" (OfferCsv.h).
void ExportOffreCSV(const PlafoOffer& offer, const QString& FileNamePath);

// ---- What the program installs ---------------------------------------------------------------
// Where the offer finds the configuration being printed: the program hands
// in the open configuration window's model (none while no window is open).
// The printing knows no window. Returns the previous source.
using ConfigurationSource = std::function<const config::ConfigModel*()>;
ConfigurationSource SetConfigurationSource(ConfigurationSource source);
// The offer of the open configuration, with the form's data module.
// Throws PrintError when no configuration is open, or when a price of the
// offer is unknown (config::OfferPricesKnown). With `components`, the
// component records are computed for the configuration (ComputeComponents);
// the CSV pair, which prints none, goes without.
PlafoOffer OpenPlafoOffer(TFrm_Impressions& form, bool components = true);
// The driver and the CSV export on the open configuration, in the shape
// InstallImpressionsOutput takes them.
void PlafoOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                      bool GRAPHLOT6);
void PlafoOfferCsv(TFrm_Impressions& form, const QString& FileNamePath);

}  // namespace plafo::print
