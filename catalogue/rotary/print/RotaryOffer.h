// The offer of a rotary unit: its configuration (with the component
// records of both air paths it computes and the wheel's result it reads),
// its drawing rules for the catalogue document's drawings, the driver that
// draws an offer, a technical data sheet or an order form, and the page
// printers of the rotary unit's technical part: its blocks and notes. The
// document, the drawings, the commercial part and the coil box page are
// the catalogue kit's (catalogue/kit/print/).
//
// Every printer takes the printing form and the offer, draws at the line
// `start` it is given and leaves LigneSuivante and LigneBloc below what it
// drew; page breaks are the driver's.
#pragma once

#include "catalogue/kit/print/CatalogueOffer.h"
#include "catalogue/rotary/config/Configuration.h"
#include "catalogue/rotary/config/Relabel.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace rotary::print {

// The catalogue document's names are the rotary offer's.
using namespace catalogue::print;

// The configuration being printed, as the configuration window's model
// holds it, with what the pressure drops of its air paths read besides:
// the wheel's result and the post-heating coil's air pressure drop (the
// component table's program column is the data module's profile's).
struct RotaryConfiguration : CatalogueConfiguration {
    catalogue::TROTOR_OUTPUT wheel{};
    QString coilAirPressureDrop = "0";

    void Take(const catalogue::CatalogueState& state) override;
    // The records of the 22 positions of both paths for these choices and
    // flows, computed afresh.
    std::vector<MySING> ComponentRecords(const TDM1& dm) const override;
};

// The rotary unit's drawing rules for the catalogue document's drawings.
UnitDrawings RotaryDrawings();

struct RotaryOffer : CatalogueOffer {
    // The offer of `config` with the records it computes.
    RotaryOffer(TDM1& dm, const RotaryConfiguration& config);
    // The same with another unit's drawing rules (a unit of the rotary
    // family with drawings of its own).
    RotaryOffer(TDM1& dm, const RotaryConfiguration& config, UnitDrawings drawings);
    // The offer of `config` with the records `sing` (22 positions; fewer
    // records read as absent components).
    RotaryOffer(TDM1& dm, const RotaryConfiguration& config, const std::vector<MySING>& sing);
};

// The damper records of each path, the column of each printed under its
// path's head: the rotary unit's supply path passes its lower openings.
struct DamperRecords {
    std::array<QString, 2> supply{"CTbr", "CTbl"}, extract{"CTtl", "CTtr"};
};

// ---- The technical part (OfferDriver.cpp) -------------------------------------------------------------
// What the technical part of a rotary family unit takes from its program:
// the unit's description, the drawings of the first page, the electric
// heaters of the supply block, and the round-connection and MS notes
// (each drawn at the form's next line, after the page test of a note;
// none: no note).
struct RotaryTechnicalPart {
    QString descriptionKey = "OrvexWT";
    std::function<void()> drawings;
    printing::ElectricHeaters heaters;
    std::function<void()> roundConnections;
    std::function<void()> msNote;
    DamperRecords dampers;
};
// The electric heaters of a rotary unit: the post-heater of post-heating
// items 2 (400 V) and 3 (230 V), with the unit's fan code `fanType`.
printing::ElectricHeaters RotaryHeaters(const Choices& c, const QString& fanType);
// The technical part of a rotary family unit's offer and data sheet: the
// first page (header, description, drawings), then supply, fan, control
// box, rotor, antifreeze, post-heater, pre-filter, filter and damper
// blocks, the program's round-connection note, the slip-clamp note, the
// program's MS note, assembly kit, insulation class and outdoor notes and
// the footer line (the data sheet's closing notes after it).
void PrintRotaryTechnicalPart(TFrm_Impressions& form, const RotaryOffer& offer, const QString& choix, int nochoix,
                              const RotaryTechnicalPart& part);

// ---- The driver --------------------------------------------------------------------------------------
// One document on the form's channel: `nochoix` 0 the offer, 1 the
// technical data sheet, 2 the order form, titled `choix`; the external
// coil box page when the box is chosen; the energy-performance page when
// `PEB` is set (in the languages without it the building-product sheet
// instead). The page total of the headers is the pages the document
// has (it is laid out once before it is drawn). Errors abandon the
// document and propagate.
void PrintOffreOVWTPDF(TFrm_Impressions& form, const RotaryOffer& offer, const QString& choix, int nochoix, bool PEB);

// ---- Unit blocks (UnitBlocks.cpp) -------------------------------------------------------------------
// Description key of the rotor block.
QString RotorKey(const Choices& c);
// The blocks of the technical part (each a titled description block).
void PrintVentiloBWPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
void PrintfiltreOVWTPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
// The damper block, when a damper record is present: description, the
// dimension rows and, one column per air path (extract at x 340..380,
// supply at x 380..420), each path's damper dimensions, velocity and
// pressure drop (the sum of the path's two records).
bool HasDamper(const RotaryOffer& offer);
void PrintClapetHRbPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start,
                       const DamperRecords& dampers = {});
// The round-connection note (when an ER record is present; inlet and outlet
// both named by the ER the unit's four openings carry) and the MS note.
void PrintERSRHRbPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
void PrintMSHRbPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
// Rotor note.
void PrintHRROT2PDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
// The antifreeze note of the standard rotor with its flows and rotor
// temperatures; a rotor result that was never calculated prints "-".
void PrintAntigelStandardPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start, int antifreeze);
// Height the antifreeze note takes for its description.
int AntigelStandardHeight(const TFrm_Impressions& form);

// ---- What the program installs -----------------------------------------------------------------------
// The driver on the open configuration, in the shape the offer dialogs'
// bridge takes it. Throws PrintError when no rotary configuration is open.
void RotaryOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                       bool GRAPHLOT6);
// The CSV pair of the open configuration beside FileNamePath (the offer
// PDF without its extension). Throws PrintError when no configuration is open.
void RotaryOfferCsv(TFrm_Impressions& form, const QString& FileNamePath);

}  // namespace rotary::print
