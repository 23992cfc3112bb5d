// The offer of a modular unit: what its page printers read (the assembly
// as the assembly window left it, the model, the start window's flow and
// the switches of the window), the rules that decide the document's
// layout (the scale and centring of the unit's schematic, which module
// gets which sheet, the carbon filter's figures, the production list's
// columns, the order of the CSV lines), the page printers and the driver
// of the offer, technical data sheet, order form and plan.
//
// Every printer takes the printing form and the offer, draws at the line
// `start` it is given and leaves LigneSuivante and LigneBloc below what it
// drew; page breaks are the driver's. Nothing here reads a window.
#pragma once

#include "framework/offer/PriceGrid.h"
#include "printing/Impressions.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "printing/blocks/OfferContext.h"
#include "series/modular/Assembly.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace modular::print {

// The unit being printed, copied from the assembly window and its start window.
struct ModularUnit {
    Assembly assembly;
    QString model;        // "Kelto U3", "Orvex Kelto U3"
    QString flowM3h;      // the start window's supply flow, m³/h (as typed)
    QString flowLS;       // the same in l/s
    bool catalogue = false;
};

struct ModularOffer : printing::OfferContext {
    const ModularUnit& unit;
    ModularOffer(TDM1& dm, const ModularUnit& unit) : OfferContext{dm}, unit(unit) {}
    const Assembly& A() const { return unit.assembly; }
    // The model name as printed: "Kelto" (any case) replaced by the series
    // name, "Orvex Kelto" by the catalogue's in the catalogue edition.
    QString ModelName() const;
    // The unit's price lines as the assembly window's grid shows them: the
    // code ("*code*" with 50 mm panels), the model name with the line's
    // label, the price with the user's coefficients, currency, delay and
    // mounted flag.
    offer::PriceGrid UnitGrid() const;
};

enum Document { Offer = 0, TechnicalSheet = 1, OrderForm = 2, Plan = 3 };

// ---- Rules (Rules.cpp) ----------------------------------------------------------------------

// The scale from the assembly window's pixels to page units of the unit's
// schematic: 360 / W capped at 0.41 on a portrait page, 580 / W capped at
// 0.9 on the landscape plan, W the sum of the module pictures' widths. A
// unit without width (no module) takes the cap.
float GraphicScale(const Assembly& a, printing::Orientation orientation);
// The left edge of the first module of a schematic `width` units wide,
// centred on a band from x 10 `band` units wide.
int FirstSchemaLeft(int band, int width);

// One sheet of the technical part, in printing order.
struct Sheet {
    enum Kind {
        Fan, Heater, Rkw, Coil, Filter, CarbonFilter, Silencer, Damper, Mk2, Mk3, ErSr, GaGr, AuVk, RoofBase, Ms
    };
    Kind kind = Fan;
    int index = 0;     // the 1-based price line the sheet prints (fan, modules)
    int fanSlot = 0;   // fans: 0 the first fan record, 1 the second
    QString side;      // fans: " ", or the side of the MK3 box in brackets
    int count = 0;     // MS: the number of "MS" lines
    static Sheet Of(Kind kind, int index = 0)
    {
        Sheet s;
        s.kind = kind;
        s.index = index;
        return s;
    }
    bool operator==(const Sheet&) const = default;
};
// The sheets of the technical part, grouped by kind and within a kind in
// price-line order. `before` and `after` are the side labels of fan
// sections before and after an MK3 box.
std::vector<Sheet> TechnicalSheets(const Assembly& a, const QString& before, const QString& after);

// The carbon filter's figures as printed: mass (kg, one decimal), carbon
// volume (m³, three decimals) and contact time (s, three decimals) of
// `cells` cells at the supply flow `flow` m³/h. No flow gives no contact
// time (an empty text), never a division by zero.
struct CarbonFigures {
    QString mass, volume, contactTime;
};
CarbonFigures CarbonFiguresOf(const QString& cells, const QString& flow);

// The production list: `codes` article codes in four columns filled one
// column after the other; the number of rows and the 0-based position at
// row r, column k.
int ProductionRows(int codes);
inline int ProductionPosition(int rows, int r, int k) { return r + k * rows; }

// The order in which the unit's lines are written to the CSV file: the
// lines from the first one not mounted to the end, then the ones before it.
std::vector<int> CsvOrder(const QStringList& mountedFlags);

// ---- Page printers ---------------------------------------------------------------------------

// The page header (HeaderPages.cpp): logo, version, title, customer box
// with the page "k / n", the unit's title line with the service-side arrow
// and, for the first page of each part, the schematic of the unit.
void PrintEntetePDF(TFrm_Impressions& form, const ModularOffer& offer, const QString& choix, int start,
                    bool schematic);
// The unit's title line: the model name, the price lines' details and the
// flow, " - (3600 m³/h)" or " - (1000 l/s)" (TitleFlow; nothing without a
// flow, as in the catalogue edition).
QString TitleLine(const ModularOffer& offer);
QString TitleFlow(const ModularOffer& offer);
// The unit as the customer database's archive records it: the model code,
// the price lines' details and " - (3600 m³/h)" (without a flow, nothing).
QString ArchiveModele(const ModularUnit& unit);
// The landscape plan page and its MS drawings.
void PrintPlanPDF(TFrm_Impressions& form, const ModularOffer& offer);
void PrintMSsurPlanPDF(TFrm_Impressions& form, const ModularOffer& offer, int start, int count);

// Fan section and coil sheets (SectionSheets.cpp).
// The fan section's sheet: its duty, electrical data, fan and motor
// protection, and the sound the rating kept (a band without a level prints
// empty).
void PrintZOVPDF(TFrm_Impressions& form, const ModularOffer& offer, int start, const FanSectionRecord& fan,
                 const QString& side);
void PrintBatteriePDF(TFrm_Impressions& form, const ModularOffer& offer, int start, int index);

// Module sheets and strips (ModuleSheets.cpp).
void PrintModuleSheet(TFrm_Impressions& form, const ModularOffer& offer, const Sheet& sheet, int start);
void PrintMSPDF(TFrm_Impressions& form, const ModularOffer& offer, int start, int count);
// The height a sheet takes on the page, with its gap below.
int SheetAdvance(const Sheet& sheet);

// Commercial blocks (CommercialBlocks.cpp). The unit's article lines and
// the accessory lists share their placing (ArticleList): the caption
// "txt0312" over the codes, the frame 28 units below the last row's line.
printing::DetailListStyle ArticleList();
void PrintproductionPDF(TFrm_Impressions& form, const ModularOffer& offer, int start);
void PrintDetailPDF(TFrm_Impressions& form, const ModularOffer& offer, int start, int nbre);
void PrintPrixPDF(TFrm_Impressions& form, const ModularOffer& offer, int start);

// ---- The driver and the CSV pair (OfferDriver.cpp) ----------------------------------------------

// One document on the form's channel: `nochoix` 0 the offer, 1 the
// technical data sheet, 2 the order form, 3 the plan, titled `choix`; the
// ecodesign page when `LOT6` is set and the unit has a fan section (not on
// the plan). Blocks that would reach the foot of a page go to the next
// one; the page "k / n" of the headers counts the pages drawn.
// The catalogue edition (unit.catalogue) prints no module sheets and no
// ecodesign page: the header, description and price blocks on a first
// page, the header again with the options and the footer on a second one;
// any kind but the four gives an empty document.
void PrintOffrePDF(TFrm_Impressions& form, const ModularOffer& offer, const QString& choix, int nochoix, bool LOT6);
// The CSV pair of the offer: the unit's lines (mounted lines last, from the
// first line not mounted), the chosen base articles, and the options file
// (an earlier one of the same name is removed when there are no options).
void ExportOffreCSV(const ModularOffer& offer, const QString& FileNamePath);

// Where the offer finds the unit being printed (none while no assembly
// window is open). Returns the previous source.
using UnitSource = std::function<std::optional<ModularUnit>()>;
UnitSource SetUnitSource(UnitSource source);
// The driver and the export on the open unit, in the shapes the offer
// dialogs' bridge takes them. Throw PrintError when no unit is open. The
// export writes nothing after a plan.
void ModularOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                        bool GRAPHLOT6);
void ModularOfferCsv(TFrm_Impressions& form, const QString& FileNamePath);

}  // namespace modular::print
