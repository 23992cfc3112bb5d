// The offer of a rotary unit: what its page printers read (the
// configuration's model code, choices, price grids and quality-control
// code, the component records of both air paths, the rotor result), the
// driver that draws an offer, a technical data sheet or an order form,
// and the page printers of the unit: its blocks and notes, the front
// drawing with weights and lengths, the side views with the dimensions A
// to L, and the external coil box page.
//
// Every printer takes the printing form and the offer, draws at the line
// `start` it is given and leaves LigneSuivante and LigneBloc below what it
// drew; page breaks are the driver's. Nothing here reads a window: the
// pictures of the drawings are found from the drawing numbers of the
// choices, as the configuration window finds them.
#pragma once

#include "catalogue/kit/CatalogueData.h"
#include "catalogue/rotary/config/Configuration.h"
#include "catalogue/rotary/config/Relabel.h"
#include "framework/offer/PriceGrid.h"
#include "printing/Impressions.h"
#include "printing/blocks/OfferContext.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct MySING;

namespace rotary::print {

// The configuration being printed, as the configuration window's model
// holds it.
struct RotaryConfiguration {
    QString modele;  // "OVWT05" ... "OVWT26"
    Choices choices;
    offer::PriceGrid unitGrid, coilBoxGrid;
    QString codeQC;
    int supplyFlow = 0, extractFlow = 0;  // m³/h, the start window's
};

// What the drawings and weights of a catalogue unit take from its series'
// rules: the size base and group, the drawing numbers of the body and the
// openings, the openings' picture scale, the side views' layer files, the
// body's length label and the side views' reduction. The rotary unit's by
// default; the plate unit's printing gives its own.
struct UnitDrawings {
    int (*sizeBase)(const QString& model) = SizeBase;
    bool (*smallSize)(const QString& model) = SmallSize;
    int (*unit)(const QString& model, const Choices& c) = UnitDrawing;
    // The body's number for its length and weight on the front drawing;
    // none: the unit number.
    int (*dimensionUnit)(const QString& model, const Choices& c) = nullptr;
    int (*opening)(const QString& model, Opening opening, const Choices& c) = OpeningDrawing;
    double (*openingScale)(const QString& model) = OpeningScale;
    std::array<QString, 3> (*sideViewFiles)(const QString& model, const Choices& c, const QString& gd) = SideViewFiles;
    // The body's length under the front drawing; none: the plain length.
    QString (*bodyLength)(const QString& model, float length) = nullptr;
    // Screen pixels of a side view per grid unit.
    double sideViewDivisor = 3.5;
};

// The configuration an open configuration window shows (its model code,
// choices, price grids and freshly computed quality-control code) with the
// start window's flows of the catalogue state.
template <class Window, class State>
RotaryConfiguration ConfigurationOf(const Window& window, const State& state)
{
    RotaryConfiguration config;
    config.modele = window.ModelCode();
    config.choices = window.Model().choices;
    config.unitGrid = window.Model().unitGrid;
    config.coilBoxGrid = window.Model().coilBoxGrid;
    config.codeQC = window.GetBarCode();
    config.supplyFlow = state.supplyFlow;
    config.extractFlow = state.extractFlow;
    return config;
}

struct RotaryOffer : printing::OfferContext {
    const RotaryConfiguration& config;
    UnitDrawings drawings;
    // The component records of both paths (22 positions, filled by the
    // pressure-drop calculation); fewer records read as absent components.
    const std::vector<MySING>& sing;
    // The rotor calculation's result; all zero when nothing was calculated.
    catalogue::TROTOR_OUTPUT rotor{};

    RotaryOffer(TDM1& dm, const RotaryConfiguration& config, const std::vector<MySING>& sing)
        : OfferContext{dm}, config(config), sing(sing)
    {
    }
    const QString& Modele() const { return config.modele; }
    const Choices& Choix() const { return config.choices; }
    // The record of a component code; an empty record when absent.
    const MySING& Sing(const QString& code) const;
    bool Present(const QString& code) const;
};

enum Document { Offer = 0, TechnicalSheet = 1, OrderForm = 2 };

// ---- The driver --------------------------------------------------------------------------------------
// One document on the form's channel: `nochoix` 0 the offer, 1 the
// technical data sheet, 2 the order form, titled `choix`; the external
// coil box page when the box is chosen; the energy-performance page when
// `PEB` is set (in the languages without it the building-product sheet
// instead). The page total of the headers is the pages the document
// has (it is laid out once before it is drawn). Errors abandon the
// document and propagate.
void PrintOffreOVWTPDF(TFrm_Impressions& form, const RotaryOffer& offer, const QString& choix, int nochoix, bool PEB);

// What a catalogue unit's document puts around the pages every catalogue
// offer shares (the commercial part, the coil box page and the
// energy-performance page).
struct DocumentParts {
    // The technical part with the pages after it (offer and technical data
    // sheet only); it begins the document.
    std::function<void()> technical;
    // The electric heaters the supply lines of the production block count.
    printing::ElectricHeaters heaters;
    // The languages without the energy-performance sheet get the
    // building-product sheet in its place; otherwise the sheet is printed
    // in every language.
    bool buildingProductSheet = true;
};
// The document of a catalogue unit: lays it out once so that the page total
// of every header counts the pages drawn, then draws it.
void PrintCatalogueDocument(TFrm_Impressions& form, const RotaryOffer& offer, const QString& choix, int nochoix,
                            bool PEB, const DocumentParts& parts);
// The page header of a catalogue document, titled with the unit's label.
void PrintOfferHeader(TFrm_Impressions& form, const RotaryOffer& offer, const QString& choix, int start);

// ---- Unit blocks (UnitBlocks.cpp) -------------------------------------------------------------------
// Description keys of the fan and rotor blocks.
QString FanKey(const Choices& c);
QString RotorKey(const Choices& c);
// The blocks of the technical part (each a titled description block).
void PrintDescriptionPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
void PrintVentiloBWPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
void PrintBatteriePDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
void PrintPrefiltreOVWTPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
void PrintfiltreOVWTPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
// The damper block, when a damper record is present: description, the
// dimension rows and, one column per air path (extract at x 340..380,
// supply at x 380..420), each path's damper dimensions, velocity and
// pressure drop (the sum of the path's two records).
bool HasDamper(const RotaryOffer& offer);
void PrintClapetHRbPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
// The round-connection note (when an ER record is present) and the MS note.
void PrintERSRHRbPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
void PrintMSHRbPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
// Rotor, insulation-class and antifreeze notes.
void PrintHRROT2PDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
void PrintT2TB2PDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
// The antifreeze note of the standard rotor with its flows and rotor
// temperatures; a rotor result that was never calculated prints "-".
void PrintAntigelStandardPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start, int antifreeze);
// Height the antifreeze note takes for its description.
int AntigelStandardHeight(const TFrm_Impressions& form);

// ---- Drawings (DrawingBlocks.cpp) --------------------------------------------------------------------
// A picture of the drawing table placed on the page: its file and its size
// in grid units (screen pixels / 2.55, truncated); absent when width is 0.
struct PlacedPicture {
    QString file;
    int w = 0, h = 0;
    bool Present() const { return w > 0; }
};
// The front drawing of the configuration: the body and its four openings,
// as the configuration window shows them (Image3, Image1 PAV, Image2 AAF,
// Image4 PAF, Image5 AAV), with the base pictures under a lower opening
// joined to an external box.
struct FrontDrawing {
    PlacedPicture body, pav, aaf, paf, aav;
    int panelHeight = 0;  // grid height of an opening panel
    bool baseUnderAaf = false, baseUnderPaf = false;
};
FrontDrawing FrontDrawingOf(const RotaryOffer& offer);
// The weights and lengths written on the front drawing.
struct FrontValues {
    float leftLength = 0, leftWeight = 0, bodyLength = 0, bodyWeight = 0, rightLength = 0, rightWeight = 0;
};
FrontValues FrontValuesOf(const RotaryOffer& offer);
// Front drawing block (144 lines) with its weights and lengths.
void PrintSchemaOVWTPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
void PrintCotesPoidsPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start, const FrontDrawing& d);
// The "D" (left pair) or "G" (right pair) side view composed from its
// three layer files (casing, upper and lower opening) on the casing's
// size; a missing layer is left out, a missing casing gives a null image.
QImage SideViewImage(const TDM1& dm, const QString& modele, const Choices& c, const QString& gd,
                     const UnitDrawings& drawings = {});
// Side views block (190 lines) with the dimensions A to L of table HR.
void PrintSchemaLateralOVWTPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);

// ---- External coil box page (BoxPage.cpp) ------------------------------------------------------------
// Weights, lengths and section of the box: left, centre (with the roof
// when outdoors) and right parts, and the casing's height and width.
struct BoxValues {
    float leftLength = 0, leftWeight = 0, centreLength = 0, centreWeight = 0, rightLength = 0, rightWeight = 0;
    QString height, width;
};
BoxValues BoxValuesOf(const RotaryOffer& offer);
void PrintBAextSchemaPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
void PrintBAextERSRPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
// The motorised-damper block: one drawing per side with a damper, each
// with that side's own damper article (MS or MS30) and flange.
void PrintBAextMSPDF(TFrm_Impressions& form, const RotaryOffer& offer, int start);
// The whole coil box page, from its page header to its address line.
void PrintCoilBoxPage(TFrm_Impressions& form, const RotaryOffer& offer, const QString& choix, int nochoix);

// ---- What the program installs -----------------------------------------------------------------------
// Where the offer finds the configuration being printed (none while no
// configuration window is open). Returns the previous source.
using ConfigurationSource = std::function<const RotaryConfiguration*()>;
ConfigurationSource SetConfigurationSource(ConfigurationSource source);
// The driver on the open configuration, in the shape the offer dialogs'
// bridge takes it. Throws PrintError when no configuration is open.
void RotaryOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                       bool GRAPHLOT6);
// The CSV pair of the open configuration beside FileNamePath (the offer
// PDF without its extension). Throws PrintError when no configuration is open.
void RotaryOfferCsv(TFrm_Impressions& form, const QString& FileNamePath);

// What every catalogue program's installed driver checks and writes: the
// configuration its source gives (PrintError when none is open), a unit
// whose prices are all known (PrintError otherwise), and the CSV pair of
// the configuration with its coil box when chosen.
const RotaryConfiguration& OpenConfiguration(const RotaryConfiguration* config);
void CheckPrices(const RotaryConfiguration& config);
void ExportConfigurationCsv(TFrm_Impressions& form, const RotaryConfiguration& config, const QString& FileNamePath);

}  // namespace rotary::print
