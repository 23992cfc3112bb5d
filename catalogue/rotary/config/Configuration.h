// The configuration of one rotary unit as the configuration window keeps it
// (the window's model: the controls show it, the handlers change it) and the
// rules that derive from it without a window: the size of a model, the
// drawing numbers of the unit body and of its four openings, the fan code,
// the remembered-choice slots, the orientation swap and the availability of
// the fan and rotor choices.
#pragma once

#include "catalogue/kit/ConfigurationKit.h"

#include <QString>

#include <array>

namespace rotary {

// The four air openings in the order of their groups' slots.
enum Opening { PAV = 0, AAF = 1, PAF = 2, AAV = 3 };

// Item indexes of the choice controls (check boxes: checked or not).
struct Choices {
    int antifreeze = 1;       // wwRadioGroup1: 0 none, 1 wheel speed modulation
    int mounting = 0;         // wwRadioGroupVEX: 0 indoor, 1 outdoor
    int orientation = 0;      // wwRadioGroupRL: 0 Right, 1 Left
    int rotor = 0;            // wwRadioGroupROTOR: 0 PREMIUM, 1 STANDARD
    int fan = 0;              // wwRadioGroupFAN: 0 ZA, 1 VMG (EBM on the large models)
    int postHeating = 0;      // wwRadioGroup8: 0 none, 1 hot water, 2 electric 400 V, 3 electric 230 V
    bool prefilter = false;   // wwCheckBoxPrefiltre
    // wwRadioGroup3 (PAV), wwRadioGroup4 (AAF), wwRadioGroup5 (PAF), wwRadioGroup6 (AAV)
    std::array<int, 4> openings{};
    int duct = 1;             // wwRadioGroupDUCT: 0 Standard, 1 Slip Clamps, 2 Metu frame
    int servo = 1;            // wwRadioGroupSMO: 0 none, 1 SMO1, 2 SMO2
    int insulation = 0;       // wwRadioGroupT2TB2: 0 T3/TB2, 1 T2/TB2
    int fanControl = 0;       // wwRadioGroupKitCA: 0 constant torque, 1 constant flow
    bool mountingKit = false; // wwCheckBoxKitMontage
    bool coilBox = false;     // wwCheckBox1: external coil box
    int coilApplication = 1;  // wwRadioGroupBAC
    int coilLeft = 0;         // wwRadioGroupBAL
    int coilRight = 0;        // wwRadioGroupBAR
    int valveKit = 0;         // wwRadioGroupBAV3V
    int coilMounting = 0;     // wwRadioGroupBAVEX
    bool filterBox = false;   // wwCheckBoxGFext
    int filterKind = 1;       // wwRadioGroupGFC
    int filterLeft = 0;       // wwRadioGroupGFL
    int filterRight = 0;      // wwRadioGroupGFR
    int filterMounting = 0;   // wwRadioGroupGFVEX (not remembered)

    bool operator==(const Choices&) const = default;
};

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

// Whether the side of an external box facing the unit is joined to it
// ("ECAc", item 5) on the side of the lower opening it takes over: the left
// side with orientation Right (PAF), the right side with Left (AAF).
bool PafJoined(const Choices& c);  // Right and BAL or GFL at item 5
bool AafJoined(const Choices& c);  // Left and BAR or GFR at item 5

// The code of an opening's accessory item (70..99).
int OpeningCode(Opening opening, int item, const Choices& c);
// The drawing number of an opening: size base + code + servo-motor step
// (20000 or 40000, items 2, 3 and 6 only) + duct step (100, 200, 300).
int OpeningDrawing(const QString& model, Opening opening, const Choices& c);

// ---- Remembered choices ---------------------------------------------------------

namespace slot {
inline constexpr int Antifreeze = 0, Mounting = 1, FirstOpening = 2, PostHeating = 7, FanControl = 8,
                     MountingKit = 9, CoilBox = 10, CoilApplication = 11, CoilLeft = 12, CoilRight = 13,
                     ValveKit = 14, CoilMounting = 15, Duct = 16, Orientation = 17, Rotor = 21, Fan = 22,
                     Prefilter = 23, FilterBox = 24, FilterKind = 25, FilterLeft = 26, FilterRight = 27,
                     Servo = 28;
}  // namespace slot

// The memory at the first opening of a run: every slot 0, the servo-motor 1,
// the antifreeze and the duct connection from the machine-wide presets.
void ResetMemory(catalogue::RememberedChoices& memory, int antifreezePreset, int ductPreset);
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
// The choices an activation restores from `memory` onto `start` (the
// window's choices before): each remembered item when its item is enabled,
// else the fallback of its slot; a check box only when it is enabled.
Choices RestoreChoices(const catalogue::RememberedChoices& memory, const Choices& start, const RestoreContext& ctx);

// ---- Orientation ----------------------------------------------------------------

// The orientation change keeps each physical opening's accessory: PAV and
// AAV trade items, AAF and PAF too, and the box sides trade theirs.
void SwapSides(Choices& c);

}  // namespace rotary
