// The rules of the vertical rotary unit Orvex WT UMA that need no widgets:
// its seven models and their size bases, the four corner ports (their
// captions, which move diagonally with the orientation, item labels and
// enabling, drawing numbers and hints), the coil box's side items, drawing
// numbers and panel, the zones of the unit picture, the remembered choices
// and the top view's files and dimensions.
//
// The ports are the kit's four openings by group: PAV the lower left
// (wwRadioGroup3), AAF the upper left (wwRadioGroup4), PAF the upper right
// (wwRadioGroup5), AAV the lower right (wwRadioGroup6). Port items: 0 none
// (slip clamps: "SC"), 1 MS, 2 CT, 3 CT and MS, 4 ER; coil box sides: 0
// none, 1 MS, 2 MS30, 3 SC, 4 ER.
#pragma once

#include "catalogue/kit/rules/ConfigRules.h"
#include "catalogue/kit/rules/OpeningItems.h"
#include "catalogue/rotary/config/Configuration.h"
#include "catalogue/rotary/config/Relabel.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>

namespace verticalrotary {

using catalogue::Choices;
using catalogue::ItemState;
using catalogue::Opening;
using catalogue::RememberedChoices;
using catalogue::Txt;
using enum catalogue::Opening;

// ---- Models -------------------------------------------------------------------

// "OVWTu 05", "OVWTu 08", "OVWTu 10", "OVWTu 12", "OVWTu 13", "OVWTu 14",
// "OVWTu 16" (written with a blank).
const QStringList& Models();
// 1000 to 6000 in the order 05, 08, 10, 12, 14, 16 and 7000 for "OVWTu 13";
// 0 for another code.
int SizeBase(const QString& model);
// The size of the option list: "5", "8", "10", "12", "13", "14", "16".
QString SizeText(const QString& model);
// Sizes 05, 08 and 10: every port is a round connection ("ER" only).
bool RoundPorts(const QString& model);
// Sizes 05 and 08: the coil box sides are round connections too, and the
// unit picture and its zones are the small ones.
bool SmallUnit(const QString& model);
// The port item a new configuration starts with: "ER" on the round-port
// sizes, none on the others.
int DefaultPortItem(const QString& model);

// A panel of the configuration window: left, top, width, height.
struct PanelGeometry {
    int left, top, width, height;
    bool operator==(const PanelGeometry&) const = default;
};
// The unit drawing panel, the height of the unit picture's panel and the
// width of each half of the port strip by model (05 and 08 the small ones).
struct DrawingLayout {
    PanelGeometry drawing;
    int unitHeight;
    int optionsWidth;
    bool operator==(const DrawingLayout&) const = default;
};
DrawingLayout DrawingLayoutFor(const QString& model);
// The coil box's drawing panel (its two side panels are 100 wide).
PanelGeometry CoilPanelFor(const QString& model);

// ---- Ports ------------------------------------------------------------------------

inline constexpr int kPortItems = 5;
inline constexpr int kCoilSideItems = 5;
using PortItems = std::array<ItemState, kPortItems>;
using CoilSideItems = std::array<ItemState, kCoilSideItems>;

// The translation key of a port group's caption: with orientation Right the
// lower left "txt0511", upper left "txt0508", upper right "txt0510", lower
// right "txt0509"; with Left each key moves to the opposite corner.
QString PortCaptionKey(Opening port, int orientation);
// The caption as the group shows it: the text between two blanks.
QString PortCaption(Opening port, int orientation, const Txt& txt);
// The orientation change: each port's choice follows its caption to the
// diagonally opposite corner.
void SwapPortsDiagonally(Choices& c);

bool PortItemEnabled(const QString& model, int item);
// The five items of a port group: labels by duct connection, enabling by
// size and hints (the accessory with the slip clamps where the duct
// connection has them).
PortItems PortItemsFor(const QString& model, const Choices& c, const Txt& txt);
// The drawing (and article) number of a port: its item's code, the
// servo-motor step for the dampers, the size base and the duct step.
int PortDrawing(const QString& model, Opening port, const Choices& c);
// The unit's drawing number (the same as its article number).
int UnitDrawing(const QString& model, const Choices& c);

// The servo-motor items' hints are the kit's.
using catalogue::ServoHint;

// ---- External coil box ---------------------------------------------------------------

bool CoilSideItemEnabled(const QString& model, int duct, int item);
CoilSideItems CoilSideItemsFor(const QString& model, const Choices& c, const Txt& txt);
// The drawing numbers of the box's centre (the application's code) and of
// its sides (50 or 60 + item) on the size base + 500.
int CoilCentreDrawing(const QString& model, int application);
// The sides a coil box starts with when it is ticked: "ER" on 05 and 08,
// else "SC" with slip clamps and none with the other connections.
int CoilSideDefault(const QString& model, int duct);
// Whether the application item 0 (2-row heating coil) is offered: not on
// 14 and 16, where the box starts with item 1.
bool CoilApplication0Offered(const QString& model);
int CoilSideDrawing(const QString& model, bool leftSide, int item);

// ---- Unit picture -----------------------------------------------------------------------

// The zone under (x, y) of the unit picture: zones 1 to 7 tested in order,
// the later one winning; zone 3 only with the pre-filter, zone 5 only with
// a post-heating.
int BodyZone(const QString& model, const Choices& c, int x, int y);
// The hint of a zone is the rotary unit's: the filter zones name the filter
// classes of the components last computed.
using rotary::BodyHint;
using rotary::BodyHintContext;

// ---- Remembered choices ----------------------------------------------------------------

// The slots in the window's order: antifreeze, the four ports, post-heating,
// fan control, assembly kit, coil box, application, sides, valve kit, coil
// mounting, duct, orientation, wheel, fan make, pre-filter, servo-motor.
const catalogue::SlotLayout& Slots();
// Every slot 0, the servo-motor 1, the antifreeze and the duct connection
// from the machine-wide presets.
void ResetMemory(RememberedChoices& memory, int antifreezePreset, int ductPreset);
void StoreChoices(RememberedChoices& memory, const Choices& c);
// What an activation knows besides the memory (the rotary unit's context).
struct RestoreContext : rotary::RestoreContext {};
// The choices an activation restores: each remembered item where its group
// offers it, else its fallback (ports the model's default item, the
// antifreeze and duct connection their presets, the others 0).
Choices RestoreChoices(const RememberedChoices& memory, const Choices& start, const RestoreContext& ctx);

// ---- Top view ------------------------------------------------------------------------------

// The files of the top view: the frame, then the ports lower left, upper
// left, upper right, lower right ("UMAR1200CADRE.wmf", "UMAL2000TRCTMS30.wmf").
std::array<QString, 5> TopViewFiles(const QString& model, const Choices& c);

// The dimensions A to K of the model's supply-side row for the rotor type
// and fan code; every one empty when the table has no such row (never
// another model's). Throws catalogue::CatalogueDataError when the query
// fails.
inline constexpr int kDimensions = 11;
std::array<QString, kDimensions> TopViewDimensions(QSqlDatabase series, const QString& model,
                                                   const QString& rotorType, const QString& fanCode);

// The unit's weight (kg): the weights of the price rows of its drawing number.
float UnitWeight(QSqlDatabase series, const QString& model, const Choices& c);

}  // namespace verticalrotary
