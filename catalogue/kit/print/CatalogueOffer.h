// The document every catalogue program prints: the configuration being
// printed and the offer its page printers read (the model code, choices,
// price grids and quality-control code, the component records of both air
// paths, the unit's drawing rules), the order of the document's parts with
// its commercial part, the front drawing with weights and lengths, the side
// views with the dimensions A to L, the external coil box page and the
// description blocks every catalogue unit prints. A program's driver gives
// the technical part and its drawing rules.
//
// Every printer takes the printing form and the offer, draws at the line
// `start` it is given and leaves LigneSuivante and LigneBloc below what it
// drew; page breaks are the driver's. Nothing here reads a window: the
// pictures of the drawings are found from the drawing numbers of the
// choices, as the configuration window finds them.
#pragma once

#include "catalogue/kit/rules/CatalogueChoices.h"
#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/ConfigRules.h"
#include "catalogue/kit/rules/ConfigurationKit.h"
#include "framework/Records.h"
#include "framework/offer/PriceGrid.h"
#include "printing/Impressions.h"
#include "printing/blocks/DocumentBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "printing/blocks/OfferContext.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class TDM1;

namespace catalogue {
struct CatalogueState;
}

namespace catalogue::print {

// The configuration being printed, as the configuration window's model
// holds it; a program's configuration adds what its pages read besides.
struct CatalogueConfiguration {
    virtual ~CatalogueConfiguration() = default;

    QString modele;
    Choices choices;
    offer::PriceGrid unitGrid, coilBoxGrid;
    QString codeQC;
    int supplyFlow = 0, extractFlow = 0;  // m³/h, the start window's

    // What the program's configuration takes from the catalogue state
    // besides the window's model (the fields above are the kit's).
    virtual void Take(const CatalogueState&) {}
    // The component records of both air paths for these choices, computed
    // when the offer asks for them; none for a unit whose pages read none.
    virtual std::vector<MySING> ComponentRecords(const TDM1&) const { return {}; }
};

// The drawing numbers of an external coil box: its centre (the coil
// application), its left and right sides, the outdoor roof (-1: indoors),
// the casing whose row gives the section, and the damper articles of a
// side with MS and with MS30.
struct BoxNumbers {
    int centre = -1, left = -1, right = -1, roof = -1, casing = -1, ms = -1, ms30 = -1;
};

// What the drawings and weights of a catalogue unit take from its series'
// rules: the size base and group, the drawing numbers of the body and the
// openings, the openings' picture scale, the side views' layer files, the
// body's length label and the side views' reduction. Each program gives
// its table.
struct UnitDrawings {
    int (*sizeBase)(const QString& model) = nullptr;
    bool (*smallSize)(const QString& model) = nullptr;
    int (*unit)(const QString& model, const Choices& c) = nullptr;
    // The body's number for its length and weight on the front drawing;
    // none: the unit number.
    int (*dimensionUnit)(const QString& model, const Choices& c) = nullptr;
    int (*opening)(const QString& model, Opening opening, const Choices& c) = nullptr;
    double (*openingScale)(const QString& model) = nullptr;
    // The text key of the air an opening carries by orientation, as the
    // configuration window captions it; the front drawing labels the
    // openings with it (none: no labels).
    QString (*openingCaptionKey)(Opening opening, int orientation) = nullptr;
    std::array<QString, 3> (*sideViewFiles)(const QString& model, const Choices& c, const QString& gd) = nullptr;
    // The body's length under the front drawing; none: the plain length.
    QString (*bodyLength)(const QString& model, float length) = nullptr;
    // Screen pixels of a side view per grid unit.
    double sideViewDivisor = 0;
    // The drawing numbers of the external coil box; none: the catalogue
    // numbering from the size base + 500 (BoxNumbersOf).
    BoxNumbers (*coilBox)(const QString& model, const Choices& c) = nullptr;
    // The coil box's drawing panel of the configuration window, whose
    // proportions the printed box keeps; none: the catalogue's panel.
    BoxDrawingLayout (*coilBoxPanel)(const QString& model) = nullptr;
    // The coil box's damper block is titled with the damper's name alone
    // (no " - MS" or " - MS30") under the partner's icon.
    bool plainDamperTitleForPartner = false;
    // The diameter (mm) of the coil box's round connections, empty for a
    // size without them; none: 400 for "OVWT10", else 315.
    std::function<QString(const TDM1& dm, const QString& model)> boxRoundDiameter;
};
// A box diameter rule from the table of the sizes with round connections.
std::function<QString(const TDM1& dm, const QString& model)> BoxRoundDiameters(QHash<QString, QString> byModel);

struct CatalogueOffer : printing::OfferContext {
    const CatalogueConfiguration& config;
    UnitDrawings drawings;
    // The component records of both paths; a code without a record reads
    // as an absent component.
    std::vector<MySING> sing;
    // The rotor calculation's result; all zero when nothing was calculated.
    catalogue::TROTOR_OUTPUT rotor{};
    // The unit weight text the page headers write after the unit's label
    // ("1235,0"); empty: the label alone.
    QString unitWeight;

    // The offer of `config` with the component records it computes.
    CatalogueOffer(TDM1& dm, const CatalogueConfiguration& config, UnitDrawings drawings);
    // The offer of `config` with the records `sing`.
    CatalogueOffer(TDM1& dm, const CatalogueConfiguration& config, UnitDrawings drawings, std::vector<MySING> sing);

    const QString& Modele() const { return config.modele; }
    const Choices& Choix() const { return config.choices; }
    // The record of a component code; an empty record when absent.
    const MySING& Sing(const QString& code) const;
    bool Present(const QString& code) const;
    // The picture `compose` gives, composed once per document under `key`:
    // the counting run and the drawing run of a document draw the same
    // views (another document of the offer composes them again).
    QImage Composed(const QString& key, const std::function<QImage()>& compose) const;

private:
    mutable quint64 composedFor_ = 0;
    mutable QHash<QString, QImage> composed_;
};

enum Document { Offer = 0, TechnicalSheet = 1, OrderForm = 2 };

// ---- The document (CatalogueDocument.cpp) ---------------------------------------------------------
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
    // The unit's drawing at the head of the commercial part, at the form's
    // next line; none: the front drawing (PrintSchemaOVWTPDF).
    std::function<void()> commercialSchema = nullptr;
    // The coil box page's drawing and its damper block, at the form's next
    // line; none: the kit's (PrintBAextSchemaPDF, PrintBAextMSPDF).
    std::function<void()> coilBoxSchema = nullptr;
    std::function<void()> coilBoxDampers = nullptr;
    // The blocks of the coil box page between its production detail and
    // its price detail (ER/SR, outdoor mounting, dampers); none: the kit's,
    // with coilBoxDampers where given.
    std::function<void()> coilBoxAccessories = nullptr;
    // The mark after the kit's outdoor note of the coil box (none under
    // the partner's icon).
    QString coilBoxOutdoorMark = " - OUT";
    // The production block of the commercial part, at the form's next line;
    // none: the shared block with the heaters above.
    std::function<void()> production = nullptr;
    // Pages after the commercial part, before the coil box page.
    std::function<void()> afterCommercial = nullptr;
};
// One document on the form's channel: `nochoix` 0 the offer, 1 the
// technical data sheet, 2 the order form, titled `choix`; the external
// coil box page when the box is chosen; the energy-performance page when
// `PEB` is set. Lays it out once so that the page total of every header
// counts the pages drawn, then draws it. Errors abandon the document and
// propagate.
void PrintCatalogueDocument(TFrm_Impressions& form, const CatalogueOffer& offer, const QString& choix, int nochoix,
                            bool PEB, const DocumentParts& parts);
// The page header of a catalogue document, titled with the unit's label.
void PrintOfferHeader(TFrm_Impressions& form, const CatalogueOffer& offer, const QString& choix, int start);

// ---- What the program installs --------------------------------------------------------------------
// Where the drivers find the configuration being printed (none while no
// configuration window is open). Returns the previous source.
using ConfigurationSource = std::function<const CatalogueConfiguration*()>;
ConfigurationSource SetConfigurationSource(ConfigurationSource source);
// The configuration the installed source gives; PrintError when none is open.
const CatalogueConfiguration& OpenConfiguration();
// PrintError: the open configuration is another program's.
[[noreturn]] void ForeignConfiguration();
// PrintError: the open configuration's model `model` is none the program
// knows, so its offer cannot be printed.
[[noreturn]] void UnknownModel(const QString& model);
// The open configuration as the driver's own type; PrintError when none is
// open or it is another program's.
template <class Configuration>
const Configuration& OpenConfiguration()
{
    const auto* config = dynamic_cast<const Configuration*>(&OpenConfiguration());
    if (!config)
        ForeignConfiguration();
    return *config;
}
// What every catalogue program's driver checks and writes: `config` itself
// (PrintError when it is none), a unit whose prices are all known
// (PrintError otherwise), and the CSV pair of the configuration with its
// coil box when chosen.
const CatalogueConfiguration& OpenConfiguration(const CatalogueConfiguration* config);
void CheckPrices(const CatalogueConfiguration& config);
void ExportConfigurationCsv(TFrm_Impressions& form, const CatalogueConfiguration& config, const QString& FileNamePath);
// The CSV pair of the open configuration beside FileNamePath (the offer PDF
// without its extension), in the shape the offer dialogs' bridge takes it.
void OpenConfigurationCsv(TFrm_Impressions& form, const QString& FileNamePath);

// ---- Blocks every catalogue unit prints (CatalogueBlocks.cpp) -------------------------------------
// catalogue::SumDimension of `which` over the rows of `model` and article
// `number`, summed the same way from the model's price rows the data module
// keeps for the documents (a drawing block asks for one article after
// another).
float KeptDimension(const TDM1& dm, const QString& model, int number, Dimension which);
// Description key of the fan block.
QString FanKey(const Choices& c);
// The post-heating coil, pre-filter and insulation-class blocks (each a
// titled description block).
void PrintBatteriePDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start);
void PrintPrefiltreOVWTPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start);
void PrintT2TB2PDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start);
// The partner installation's icon DUSANO.ICO leaves the series marks out.
bool Dusano(const TDM1& dm);
// The title of an electric heater block: the pre-heater's "txt0534 (txt0532)
// - KWin" (" - EV" under the partner's icon), the post-heater's "txt0533
// (txt0532) - KWout" (" - EN").
QString ElectricHeaterTitle(TDM1& dm, bool preHeater);

// The page tests of a program's technical part on the form, for the
// document `choix` of kind `nochoix`: a block after the fit test of its
// description `key` (8 units a line + `reserve`), a titled description
// block, a note of fixed height.
class TechnicalBlocks {
public:
    static constexpr int kReserve = 24, kNoteHeight = 12;
    TechnicalBlocks(TFrm_Impressions& form, const QString& choix, int nochoix)
        : f_(form), choix_(choix), nochoix_(nochoix)
    {
    }
    void Tested(const QString& key, int reserve, const std::function<void()>& block, bool test = true);
    void Tested(const QString& key, const std::function<void()>& block) { Tested(key, kReserve, block); }
    void Framed(const QString& key, const QString& title, bool test = true);
    void Note(const std::function<void()>& block);
    // The technical part's first page: the page header, the unit's
    // description `descriptionKey` and the program's `drawings`; then a new
    // page in the block font for the blocks that follow. Without drawings
    // the blocks follow the description on the same page.
    void OpenTechnicalPart(const CatalogueOffer& offer, const QString& descriptionKey,
                           const std::function<void()>& drawings);

protected:
    TFrm_Impressions& f_;
    const QString& choix_;
    const int nochoix_;
};

// ---- Drawings (DrawingBlocks.cpp) --------------------------------------------------------------------
// A picture of the drawing table placed on the page: its file and its size
// in grid units (screen pixels / 2.55, truncated); absent when width is 0.
struct PlacedPicture {
    QString file;
    int w = 0, h = 0;
    bool Present() const { return w > 0; }
};
// The zone-0 picture of a drawing number shown `widthPixels` by
// `heightPixels` on the configuration window; absent without a row or a
// file.
PlacedPicture DrawingPicture(const TDM1& dm, int number, int widthPixels, int heightPixels);
// The front drawing of the configuration: the body and its four openings,
// as the configuration window shows them (Image3, Image1 PAV, Image2 AAF,
// Image4 PAF, Image5 AAV), with the base pictures under a lower opening
// joined to an external box.
struct FrontDrawing {
    PlacedPicture body, pav, aaf, paf, aav;
    int panelHeight = 0;  // grid height of an opening panel
    bool baseUnderAaf = false, baseUnderPaf = false;
};
FrontDrawing FrontDrawingOf(const CatalogueOffer& offer);
// The weights and lengths written on the front drawing.
struct FrontValues {
    float leftLength = 0, leftWeight = 0, bodyLength = 0, bodyWeight = 0, rightLength = 0, rightWeight = 0;
};
FrontValues FrontValuesOf(const CatalogueOffer& offer);
// Front drawing block (144 lines) with its weights and lengths.
void PrintSchemaOVWTPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start);
void PrintCotesPoidsPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start, const FrontDrawing& d);
// The "D" (left pair) or "G" (right pair) side view composed from its
// three layer files (casing, upper and lower opening) on the casing's
// size; a missing layer is left out, a missing casing gives a null image.
QImage SideViewImage(const TDM1& dm, const QString& modele, const Choices& c, const QString& gd,
                     const UnitDrawings& drawings);
// The drawing of the layer files `files` of the drawings folder stacked on
// the first one's size (white ground); a missing layer is left out, a
// missing first one gives a null image.
QImage LayeredPicture(const TDM1& dm, const QStringList& files);
// Side views block (190 lines) with the dimensions A to L of table HR.
void PrintSchemaLateralOVWTPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start);
// A top-view block (155 lines) of the vertical units: its frame, the view
// from x `left` at `scale` page units per picture pixel from line
// start + 15, the dimensions "A =", "B =", ... from line start + 32 at the
// right, and the names of the four corners (upper left, upper right, lower
// left, lower right) over the view's halves, the upper ones at line
// start + 8, the lower ones at start + `lowerNames`. Without a view the
// names share 200 units.
struct TopViewBlock {
    QImage view;
    double left = 0, scale = 0;
    std::vector<QString> dimensions;
    std::array<QString, 4> corners;
    std::array<printing::HAlign, 4> cornerAlign{};
    int lowerNames = 0;
};
void PrintTopViewBlock(TFrm_Impressions& form, int start, const TopViewBlock& b);

// ---- External coil box page (BoxPage.cpp) ------------------------------------------------------------
// Weights, lengths and section of the box: left, centre (with the roof
// when outdoors) and right parts, and the casing's height and width.
// The box numbers of the offer's unit: its drawing rules', else the
// catalogue numbering.
BoxNumbers BoxNumbersOf(const CatalogueOffer& offer);
struct BoxValues {
    float leftLength = 0, leftWeight = 0, centreLength = 0, centreWeight = 0, rightLength = 0, rightWeight = 0;
    QString height, width;
};
BoxValues BoxValuesOf(const CatalogueOffer& offer);
// The same for the box numbers `n` of model `m`.
BoxValues BoxValuesOf(const TDM1& dm, const QString& m, const BoxNumbers& n);
// The labels of a box drawing in Arial 7, each centred on its part: the
// weights at `weightY` and the lengths at `lengthY` (a side's only when not
// 0), the section (height, " x ", width) `sectionPitch` apart from
// `sectionY` beside the right side. The parts stand from x 150: the left
// side before it, the centre and the right side after it (widths in grid
// units).
struct BoxLabelPlaces {
    int centreWidth = 0, leftWidth = 0, rightWidth = 0;
    int weightY = 0, lengthY = 0, sectionY = 0, sectionPitch = 0;
};
void PrintBoxLabels(printing::PrintCanvas& c, const BoxValues& v, const BoxLabelPlaces& at);
void PrintBAextSchemaPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start);
// The round connections of a small box's "ER" sides, each named by the air
// it carries: the inlet on the side facing the unit's supply outlet (left
// with orientation Right, right with Left), the outlet on the other.
void PrintBAextERSRPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start);
// The motorised-damper block: one drawing per side with a damper, each
// with that side's own damper article (MS or MS30) and flange.
void PrintBAextMSPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start);
// The damper drawing of a unit's box: its file in the drawings folder
// (without extension); the section written on it (HAUT beside, LARG
// above), none: the side's damper article's; and whether a missing file
// leaves the block out (else the document fails with PrintError).
struct BoxDamperDrawing {
    QString file = "mswt";
    std::function<printing::ArticleSection(const QString& model)> section;
    bool optional = false;
};
void PrintBAextMSPDF(TFrm_Impressions& form, const CatalogueOffer& offer, int start, const BoxDamperDrawing& drawing);
// The whole coil box page, from its page header to its address line, with
// the drawing, accessory and damper blocks of `parts` where it gives them.
void PrintCoilBoxPage(TFrm_Impressions& form, const CatalogueOffer& offer, const QString& choix, int nochoix,
                      const DocumentParts* parts = nullptr);

}  // namespace catalogue::print
