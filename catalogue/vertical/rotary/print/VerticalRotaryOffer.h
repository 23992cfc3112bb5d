// The offer of a vertical rotary unit: its configuration (the rotary
// unit's, with this unit's fourteen component records and the rotor type
// and fan code its top view reads), its drawing rules for the catalogue
// document, the driver of the offer, technical data sheet and order form,
// and the unit's own blocks: the unit drawing with the ports' weights and
// heights, the top view with the dimensions A to K, and the coil box
// drawing with its weights, lengths and section. The technical part is the
// rotary unit's; the commercial part and the coil box page are the
// catalogue document's; the MS and round-connection notes the plate
// unit's.
//
// Every printer takes the printing form and the offer, draws at the line
// `start` it is given and leaves LigneSuivante and LigneBloc below what it
// drew; page breaks are the driver's.
#pragma once

#include "catalogue/rotary/print/RotaryOffer.h"

#include <QImage>
#include <QString>

#include <vector>

namespace verticalrotary::print {

using namespace rotary::print;
using catalogue::Choices;

struct VerticalRotaryConfiguration : RotaryConfiguration {
    // The supply row of table HR the top view's dimensions come from.
    QString rotorType = "PREMIUM", fanCode = "ZA";

    void Take(const catalogue::CatalogueState& state) override;
    // The fourteen records of both paths for these choices and flows.
    std::vector<MySING> ComponentRecords(const TDM1& dm) const override;
};

// The vertical rotary unit's drawing rules: its size bases, the round
// connections of sizes 05, 08 and 10 as the small group, its unit and port
// drawings; the coil box numbered from size base + 500, its section the
// coil's row.
UnitDrawings VerticalRotaryDrawings();
// The coil box damper drawing "mswtuma" with the section of each model
// (HAUT beside, LARG above); a missing drawing leaves the block out.
BoxDamperDrawing CoilBoxDamperDrawing();

struct VerticalRotaryOffer : RotaryOffer {
    const VerticalRotaryConfiguration& vertical;
    VerticalRotaryOffer(TDM1& dm, const VerticalRotaryConfiguration& config);
};

// ---- Unit pages (UnitPages.cpp) ------------------------------------------------------------------
// Unit drawing block (169 high): the two port pairs over the unit as the
// configuration window shows them, the pairs' weights over them, the
// unit's under it, the port heights and the unit's height beside it.
void PrintSchemaOVWTuPDF(TFrm_Impressions& form, const VerticalRotaryOffer& offer, int start);
// The top view composed from its five layers (frame, top left, top right,
// bottom left, bottom right); a null image without the frame drawing.
QImage TopViewImage(const TDM1& dm, const QString& model, const Choices& c);
// Top view block (159 high): the picture, the dimensions A to K of the
// model's supply row and the names of the four connections at its corners.
void PrintSchemaTopOVWTuPDF(TFrm_Impressions& form, const VerticalRotaryOffer& offer, int start);

// ---- Coil box (CoilBoxPages.cpp) -----------------------------------------------------------------
// Coil box drawing block (144 high): the coil and its side elements as the
// configuration window's box panel shows them, with their weights, lengths
// and the box's section (PrintHRbBACotesPoidsPDF).
void PrintHRbBASchemaPDF(TFrm_Impressions& form, const VerticalRotaryOffer& offer, int start);
void PrintHRbBACotesPoidsPDF(TFrm_Impressions& form, const VerticalRotaryOffer& offer, int start);
// Coil box MS block (80 high when a side carries MS or MS30, else nothing).
void PrintHRbBAMSPDF(TFrm_Impressions& form, const VerticalRotaryOffer& offer, int start);

// ---- The driver (OfferDriver.cpp) ----------------------------------------------------------------
// The electric heaters of the supply block: the rotary unit's, told apart
// in the supply table by fan code and heater voltage.
printing::ElectricHeaters VerticalRotaryHeaters(const Choices& c);
// One document, `nochoix` 0 offer, 1 technical data sheet, 2 order form,
// titled `choix`; the coil box page when the box is chosen; the
// energy-performance page when `PEB` is set (the building-product sheet in
// the languages without it).
void PrintOffreOVWTuPDF(TFrm_Impressions& form, const VerticalRotaryOffer& offer, const QString& choix, int nochoix,
                        bool PEB);

// ---- What the program installs -------------------------------------------------------------------
// The driver and the CSV pair on the open configuration, in the shape the
// offer dialogs' bridge takes them. Throw PrintError without one.
void VerticalRotaryOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS,
                               bool LOT6, bool GRAPHLOT6);
void VerticalRotaryOfferCsv(TFrm_Impressions& form, const QString& FileNamePath);

}  // namespace verticalrotary::print
