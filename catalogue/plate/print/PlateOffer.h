// The offer of a plate unit: the driver that writes the offer, the
// technical data sheet or the order form, and the plate unit's own blocks
// (power supply with its heaters, damper, round connections, MS and
// outdoor notes, antifreeze block, fire by-pass page). The drawings, the
// commercial part and the coil box page are the catalogue offer's, drawn
// with the plate unit's drawing numbers and side views.
#pragma once

#include "catalogue/kit/print/CatalogueOffer.h"
#include "catalogue/kit/print/OfferCsvExport.h"

#include <QString>
#include <QStringList>

#include <array>

namespace plate::print {

// The catalogue document's names are the plate offer's.
using namespace catalogue::print;
using catalogue::Choices;

// The configuration being printed: the catalogue configuration and the fan
// type the start window chose ("ZA", "VMG" or "EBM").
struct PlateConfiguration : CatalogueConfiguration {
    QString fanType = "ZA";
    void Take(const catalogue::CatalogueState& state) override;
};

struct PlateOffer : CatalogueOffer {
    const PlateConfiguration& plate;
    PlateOffer(TDM1& dm, const PlateConfiguration& config);
    const QString& FanType() const { return plate.fanType; }
};

// The plate unit's drawing rules for the catalogue document's drawings.
UnitDrawings PlateDrawings();

// ---- Supply (PlateBlocks.cpp) ----------------------------------------------------------------------
// The electric heaters of the configuration: one for an electric
// pre-heater (antifreeze 1, 2), one for an electric post-heater (post-heating
// 2, 3); 230 V when either is the 230 V one, else 400 V; marks " KWin" and
// " KWout" under the partner icon DUSANO.ICO, " EV" and " EN" otherwise.
printing::ElectricHeaters Heaters(const Choices& c, const QString& fanType, bool dusano);
void PrintAlimentationPDF(TFrm_Impressions& form, const PlateOffer& offer, int start);

// ---- Accessory blocks (PlateBlocks.cpp) ------------------------------------------------------------
// These blocks serve every catalogue unit whose ports take the plate
// unit's items (the vertical unit's too).
// A port carries a damper (items 2, 3, 6), an MS (items 1, 3).
bool AnyDamper(const Choices& c);
bool AnyMS(const Choices& c);
// Damper description block "CTm"; nothing without a damper.
void PrintClapetHRbPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start);
// The round connection diameter of the model ("NA" when unknown): the
// diameter of component `sing` of program `pgm` in the shared component
// table; the plate unit's is "ERtl" of "OrvexQVN".
QString RoundConnectionDiameter(const TDM1& dm, const QString& pgm, const QString& model, const QString& sing);
QString RoundConnectionDiameter(const TDM1& dm, const QString& model);
// Round connection block with the diameter of `sing` of `pgm`; small size
// group of the offer's drawing rules only. The inlet is named "ER", the
// outlet by the connection its ports carry, `outlet`: the plate unit's
// lower ports "SR", the vertical units' four ports "ER".
void PrintERSRHRbPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start, const QString& pgm,
                     const QString& sing, const QString& outlet);
void PrintERSRHRbPDF(TFrm_Impressions& form, const PlateOffer& offer, int start);
// MS note when a port carries MS; outdoor note for outdoor mounting.
void PrintMSHRbPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start);
// The same MS note for a unit with four damper positions: when one of the
// component records `dampers` carries a component code.
void PrintMSOVZHPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start,
                    const std::array<MySING, 4>& dampers);
void PrintVEXBAHRbPDF(TFrm_Impressions& form, const PlateOffer& offer, int start);

// ---- Antifreeze and fire by-pass (FireBypass.cpp) --------------------------------------------------
// Description key of an antifreeze strategy (1..4; 0: the disclaimer).
QString AntifreezeKey(int antifreeze);
// The antifreeze block of strategy `MethodeAntigel` (1..4): title, the
// strategy's description and the by-pass lines `bypass` under it, 8 units
// a line; next line 4 below the frame.
void PrintAntifreezeBlock(TFrm_Impressions& form, const CatalogueOffer& offer, int start, int MethodeAntigel,
                          const QStringList& bypass);
// The plate unit's: through the by-pass (4) with the note "txt0901".
void PrintNewAntigelPDF(TFrm_Impressions& form, const PlateOffer& offer, int start, int MethodeAntigel);
// The fire by-pass row of the model and fan type; found false without one.
struct FireBypassRow {
    bool found = false;
    int nominal = 0, maximum = 0;  // m³/h
    QString a, b, c, d;            // mm
};
FireBypassRow ReadFireBypass(const TDM1& dm, const QString& model, const QString& fanType);
void PrintFireBypassDetailPDF(TFrm_Impressions& form, const PlateOffer& offer, int start);
void PrintSchemaFireBypassPDF(TFrm_Impressions& form, const PlateOffer& offer, int start);

// ---- The driver (OfferDriver.cpp) --------------------------------------------------------------------
// One document, `nochoix` 0 offer, 1 technical data sheet, 2 order form,
// titled `choix`; the energy-performance page when `PEB` is set. The page
// total in the headers is the pages drawn.
void PrintOffreOVQVPDF(TFrm_Impressions& form, const PlateOffer& offer, const QString& choix, int nochoix, bool PEB);

// ---- What the program installs -------------------------------------------------------------------
// The driver and the CSV pair on the open configuration, in the shape the
// offer dialogs' bridge takes them. Throw PrintError without one.
void PlateOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                      bool GRAPHLOT6);
void PlateOfferCsv(TFrm_Impressions& form, const QString& FileNamePath);
// The partner's kit the plate units (horizontal and vertical) order under
// the partner's icon.
catalogue::PartnerKit PlatePartnerKit();

}  // namespace plate::print
