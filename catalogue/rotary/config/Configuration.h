// The configuration of one rotary unit as the configuration window keeps it
// (the window's model: the controls show it, the handlers change it) and the
// rules that derive from it without a window: the size of a model, the
// drawing numbers of the unit body and of its four openings, the fan code,
// the remembered-choice slots, the orientation swap and the availability of
// the fan and rotor choices.
#pragma once

#include "catalogue/kit/rules/CatalogueChoices.h"

#include <QString>

#include <array>
#include <functional>

namespace rotary {

// The choices and openings are the catalogue kit's.
using catalogue::Choices;
using catalogue::Opening;
using enum catalogue::Opening;
using catalogue::SwapSides;

// ---- Models -----------------------------------------------------------------

// The thousands part of every drawing and article number of a model
// ("OVWT13" 7000: 13 comes after 16); 0 for a model outside the series.
int SizeBase(const QString& model);
// "OVWT05", "OVWT08", "OVWT10".
bool SmallSize(const QString& model);
// "OVWT18", "OVWT20", "OVWT24", "OVWT26".
bool LargeGroup(const QString& model);
// The fan code of a fan item: "ZA" for item 0; for item 1 "EBM" on the large
// group, "VMG" on the others.
QString FanCode(const QString& model, int fanItem);
inline QString RotorType(int rotorItem) { return rotorItem == 0 ? "PREMIUM" : "STANDARD"; }
// Whether the 230 V post-heating is offered (not on the large group).
inline bool PostHeating230Offered(const QString& model) { return !LargeGroup(model); }

// ---- Drawing numbers ----------------------------------------------------------

// The drawing number of the unit body: size base, 12 for Left, 100 for
// PREMIUM, 6 for ZA, 1 for the pre-filter and the post-heating step (0, 4,
// 2, 32).
int UnitDrawing(const QString& model, const Choices& c);
// The same on a size base of the caller's series (the vertical rotary unit
// numbers its bodies and openings as this one does).
int UnitDrawingAt(int sizeBase, const Choices& c);

using catalogue::AafJoined;
using catalogue::PafJoined;

// The code of an opening's accessory item (70..99).
int OpeningCode(Opening opening, int item, const Choices& c);
// The drawing number of an opening: size base + code + servo-motor step
// (20000 or 40000, items 2, 3 and 6 only) + duct step (100, 200, 300).
int OpeningDrawing(const QString& model, Opening opening, const Choices& c);
int OpeningDrawingAt(int sizeBase, Opening opening, const Choices& c);

// ---- Remembered choices ---------------------------------------------------------

namespace slot {
inline constexpr int Antifreeze = 0, Mounting = 1, FirstOpening = 2, PostHeating = 7, FanControl = 8,
                     MountingKit = 9, CoilBox = 10, CoilApplication = 11, CoilLeft = 12, CoilRight = 13,
                     ValveKit = 14, CoilMounting = 15, Duct = 16, Orientation = 17, Rotor = 21, Fan = 22,
                     Prefilter = 23, FilterBox = 24, FilterKind = 25, FilterLeft = 26, FilterRight = 27,
                     Servo = 28;
}  // namespace slot

// The rotary unit's slots.
const catalogue::SlotLayout& Slots();

// The memory at the first opening of a run: every slot 0, the servo-motor 1,
// the antifreeze and the duct connection from the machine-wide presets, in
// the slots of `layout` (the rotary unit's unless given).
void ResetMemory(catalogue::RememberedChoices& memory, int antifreezePreset, int ductPreset);
void ResetMemory(catalogue::RememberedChoices& memory, int antifreezePreset, int ductPreset,
                 const catalogue::SlotLayout& layout);
// Writes the choices into their slots; slots 6, 18, 19, 20 (and 29) get 0.
void StoreChoices(catalogue::RememberedChoices& memory, const Choices& c);

// What the restore needs to know of the window besides the memory.
struct RestoreContext {
    QString model;
    int antifreezePreset = 1;
    int ductPreset = 1;
    bool fanZA = true, fanOther = true;  // availability of the fan items
    bool rotorPremium = true;           // availability of the PREMIUM item
    bool mountingKitOffered = true;     // PanelKitMontage shown
    bool coilBoxOffered = true;
    bool prefilterOffered = true;
    bool filterBoxOffered = false;      // never switchable in this program
};
// What a series restores as the rotary unit does but with its own slots and
// items: the number of items of an opening group and which of them are
// enabled, the opening item a new configuration starts with, the
// post-heating items offered, the coil applications offered with the
// fallback of one that is not, and the box side items offered. A choice
// whose slot is -1 keeps the window's value.
struct RestoreRules {
    catalogue::SlotLayout layout;
    int openingItems = 8;
    std::function<bool(Opening, int item, const Choices&)> openingEnabled;
    int defaultOpening = 0;
    std::function<bool(int item)> postHeatingEnabled;
    std::function<bool(int item)> applicationEnabled;
    int applicationFallback = 1;
    int boxSideItems = 6;
    std::function<bool(bool leftSide, int item, const Choices&)> boxSideEnabled;
    // The side a remembered box side the model does not offer takes (none
    // when not given).
    std::function<int(const Choices&)> boxSideFallback;
};
// The rotary unit's rules for the model.
RestoreRules RotaryRestoreRules(const QString& model);

// The choices an activation restores from `memory` onto `start` (the
// window's choices before): each remembered item when its item is enabled,
// else the fallback of its slot; a check box only when it is enabled. The
// rotary unit's rules unless given.
Choices RestoreChoices(const catalogue::RememberedChoices& memory, const Choices& start, const RestoreContext& ctx);
Choices RestoreChoices(const catalogue::RememberedChoices& memory, const Choices& start, const RestoreContext& ctx,
                       const RestoreRules& rules);

}  // namespace rotary
