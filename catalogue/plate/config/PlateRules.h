// The rules of a plate unit's configuration that need no window: the
// models with their size bases and groups, the drawing numbers of the unit
// body and of its four openings, the article numbers of the unit's price
// grid and of the external coil box, the quality-control code, the rules
// that tie climate, fan control and post-heating together, the remembered
// choices and the machine-wide switches of the configuration window.
#pragma once

#include "catalogue/kit/rules/CatalogueChoices.h"
#include "catalogue/kit/rules/CataloguePrices.h"
#include "catalogue/kit/rules/ConfigRules.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

namespace plate {

using catalogue::Choices;
using catalogue::Opening;
using enum catalogue::Opening;

// ---- Models -----------------------------------------------------------------

// The thirteen models in the order of the start window's buttons.
const QStringList& Models();
// The thousands part of every drawing and article number of a model
// ("OVQV05" 1000 ... "OVQV26" 11000, then "OVQV06" 12000 and "OVQV04"
// 13000); 0 for a code outside the series.
int SizeBase(const QString& model);
// The small size group: OVQV04, OVQV05, OVQV06, OVQV08 and OVQV10.
bool SmallGroup(const QString& model);
// A code of the series (one of the thirteen).
bool KnownModel(const QString& model);
// The size of the model's option list (column `Taille`); OVQV04 shares the
// list of OVQV05.
QString OptionListSize(const QString& model);
// The four largest models: no 230 V post-heater, EBM as the other fan make.
bool LargeFanGroup(const QString& model);
// The fan code of a fan item: "ZA" for item 0; for item 1 "EBM" on the
// largest models, "VMG" on the others.
QString FanCode(const QString& model, int fanItem);
// Commissioning joins the base unit with the hot-water post-heating coil or
// an external coil box whose application heats, condenses or is reversible
// (items 0, 1, 3, 5 and 6).
bool CommissioningInBase(const Choices& c);
// Drawing units per pixel of a port picture: 4.6964 small, 5.2321 large,
// 5 for a code outside the series.
double PortScale(const QString& model);

// ---- Start window ----------------------------------------------------------------

// The designation on a model's button: the size ("04" ... "26"), or under
// the partner icons BRANTEL.ICO and DUSANO.ICO (any case) the partner's
// designation number.
QString Designation(const QString& model, const QString& iconName);
// OVQV10 and OVQV14 are no longer made.
bool Discontinued(const QString& model);

// ---- Drawing numbers ----------------------------------------------------------

// The step of antifreeze, pre-filter and post-heating in the unit number.
int UnitStep(int antifreeze, bool prefilter, int postHeating);
// Size base, 12 for Left, 6 for the fan make ZA, and the unit step.
int UnitDrawing(const QString& model, const Choices& c);
// The unit number of the printed dimensions and weights: the unit number
// without the antifreeze step (the pre-heater is not part of the body's
// length and weight there).
int DimensionUnitDrawing(const QString& model, const Choices& c);
// The "ECAc" condition of the lower openings is the kit's.
using catalogue::AafJoined;
using catalogue::PafJoined;
// The code of an opening's accessory item (60..99); 0 for an item outside 0-7.
int OpeningCode(Opening opening, int item, const Choices& c);
// Size base + code + servo-motor step + duct step.
int OpeningDrawing(const QString& model, Opening opening, const Choices& c);

// ---- Side view -------------------------------------------------------------

// The lower ports AAF and PAF, whose round connection is a reduction "SR"
// (the upper ports' is "ER").
bool LowerOpening(Opening opening);

// The three layer files of side "D" (PAV above AAF) or "G" (AAV above PAF):
// casing, upper port, lower port; a reduction on a lower port is "SR".
std::array<QString, 3> SideViewFiles(const QString& model, const Choices& c, const QString& gd);

// ---- Price lines -------------------------------------------------------------

// The choice a price line belongs to (the window's control).
enum class Part { PostHeating, AAF, PAV, PAF, AAV, FanControl, Climate, FireBypass, Insulation, MountingKit, Mounting };
using ArticleCall = catalogue::ArticleCallOf<Part>;
// The eleven lines of the unit grid in their order.
QVector<ArticleCall> UnitArticles(const QString& model, const Choices& c);
// The five lines of the coil-box grid (centre, left, right, roof, valve kit).
QVector<catalogue::BoxArticle> CoilBoxArticles(const QString& model, const Choices& c);

// The price grid of the unit: rows of table `prix` (model and "ALL") for the
// eleven lines, with the total in single precision. `describe` gives the
// descriptions of a line's choice and `markers` the heater forms of the
// body's labels.
using Describe = std::function<catalogue::Descriptions(const ArticleCall&)>;
offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                      const offer::PriceSettings& settings, const Describe& describe = {},
                      const QVector<catalogue::LabelMarker>& markers = {});

// ---- Quality-control code -------------------------------------------------------

struct BarCodeInput {
    bool enabled = true;            // Commun\User BarCodeQC is 1
    QString firstArticle;           // column 0 of the grid's first line
    int documentationLanguage = 0;  // INSTALLMANUALID; 0 until chosen
    bool flowLs = false;            // DebitL/S
};
// The two characters of an opening's item with the servo-motor; empty for
// an item or servo-motor outside the table.
QString OpeningQualityCode(Opening opening, int item, int servo);
// The 23-character code, or empty when switched off or when the pieces do
// not make 23 characters.
QString GetBarCode(const Choices& c, const BarCodeInput& in);

// ---- Climate, fan control, post-heating ------------------------------------------

// Which items of the groups that act on each other are enabled.
using catalogue::Availability;
// The 230 V post-heater is offered only without the partner icon DUSANO.ICO
// and below size 18.
bool PostHeating230Offered(const QString& model, bool dusano);
// A climate chosen: cold excludes constant flow; either way the post-heater
// and the external coil box are removed.
void ClimateClick(Choices& c, Availability& a);
// A fan control chosen: constant flow excludes the cold climate.
void FanControlClick(Choices& c, Availability& a);
// The post-heating items after the antifreeze: a 400 V pre-heater takes the
// 230 V post-heater away, a 230 V pre-heater the 400 V one.
void PostHeatingAfterAntifreeze(const QString& model, bool dusano, Choices& c, Availability& a);
// The post-heating items when the coil-box panel is left: a box whose coil
// heats leaves no post-heater (a reversible coil only while the box is on).
void PostHeatingAfterCoilBox(const QString& model, bool dusano, Choices& c, Availability& a);
// The hub's substitute for the antifreeze group when by-pass modulation
// (item 4) is chosen.
using catalogue::HubSender;
HubSender HubSenderFor(HubSender sender, const Choices& c);
// OVQV18 takes no pre-filter with an electric pre-heater.
bool PrefilterOffered(const QString& model, int antifreeze);

// ---- Dimension labels ---------------------------------------------------------------

// The width label: "L mm", or for OVQV20, OVQV24, OVQV26 "(L - 1680) + 1680 mm".
QString WidthLabel(const QString& model, float length);
// The ports' height label: small group "70 mm"; large group "a / b mm",
// empty when both are 0.
QString PortsHeightLabel(const QString& model, float upperLeft, float lowerLeft, float lowerRight,
                         float upperRight);

// ---- Remembered choices and machine switches -----------------------------------------

namespace slot {
inline constexpr int Antifreeze = 0, Mounting = 1, FirstOpening = 2, PostHeating = 7, FanControl = 8,
                     MountingKit = 9, CoilBox = 10, CoilApplication = 11, CoilLeft = 12, CoilRight = 13,
                     ValveKit = 14, CoilMounting = 15, Duct = 16, Orientation = 17, Climate = 18, Fan = 22,
                     Prefilter = 23, FilterBox = 24, FilterKind = 25, FilterLeft = 26, FilterRight = 27,
                     FireBypass = 28, Servo = 29;
}  // namespace slot

// The machine-wide switches of the configuration window ("Customize" of the
// series' machine settings). A value that is missing or not a number keeps
// its default, so a damaged installation still opens the window.
struct MachineSwitches {
    bool mountingKitVisible = true;   // PanelKitMontage.Visible
    bool ductSlipClamps = true;       // wwRadioGroupDUCT.Control[1].Enabled
    bool ductFrame = true;            // wwRadioGroupDUCT.Control[2].Enabled
    bool fireBypassVisible = true;    // PanelFireBP.Visible
    bool climateVisible = true;       // wwRadioGroupClimate.Visible
    int antifreezePreset = 0;         // wwRadioGroup1.ItemIndex
    int climatePreset = 0;            // wwRadioGroupClimate.ItemIndex
    int ductPreset = 0;               // wwRadioGroupDUCT.ItemIndex
};
// `read` gives the text of a machine value by name (empty when absent).
MachineSwitches ReadMachineSwitches(const std::function<QString(const QString&)>& read);

// The memory at an opening without kept choices: every slot 0, the
// servo-motor 1, then the three presets.
void ResetMemory(catalogue::RememberedChoices& memory, const MachineSwitches& sw);
// Writes every slot (6, 19, 20, 21 as 0).
void StoreChoices(catalogue::RememberedChoices& memory, const Choices& c);

struct RestoreContext {
    QString model;
    MachineSwitches switches;
    bool dusano = false;
    bool fanZA = true, fanOther = true;  // the fan items the flows allow
};
// The choices an activation restores: a remembered item when it is enabled,
// else the slot's fallback; a check box only while it is enabled.
Choices RestoreChoices(const catalogue::RememberedChoices& memory, const Choices& start, const RestoreContext& ctx);

}  // namespace plate
