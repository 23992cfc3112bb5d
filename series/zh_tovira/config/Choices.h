// The choices of an Orvex ZH configuration window and the slots in which
// they outlive it: the window stores them when it closes and, after the
// back button, restores them at its next opening within the program run.
#pragma once

#include "series/zh_tovira/config/Pricing.h"

#include <QtGlobal>

#include <array>
#include <functional>

namespace zh {

struct Choices {
    int orientation = 1;     // wwRadioGroupRL: 0 right, 1 left
    int preHeating = 0;      // wwRadioGroup1: 0 none, 1 electric
    bool coilBox = false;    // wwCheckBox1: external coil box
    CoilBoxChoices box;      // the coil box's groups and its pump
    int postHeating = 0;     // wwRadioGroup8: 0 none, 1 electric
    // The Tovira program's groups instead of the orientation.
    int version = 0;         // wwRadioGroupUMA
    int fanControl = 0;      // wwRadioGroupKitCO2: 0 constant flow, 1 CO2
    int colour = 0;          // wwRadioGroupColor: 0 RAL 9002, 1 RAL 7016

    bool operator==(const Choices&) const = default;
};

// The condensate pump goes with the coils that dry the air: cooling
// (application item 2) and direct-expansion evaporating (item 4).
inline bool PumpOffered(int application) { return application == 2 || application == 4; }

// One byte per slot; the window uses nine of them.
using RememberedChoices = std::array<quint8, 30>;

namespace slot {
inline constexpr int PreHeating = 0;
inline constexpr int CoilBox = 10;
inline constexpr int Application = 11;
inline constexpr int LeftBox = 12;
inline constexpr int RightBox = 13;
inline constexpr int ValveKit = 14;
inline constexpr int Mounting = 15;
inline constexpr int Orientation = 17;
inline constexpr int Pump = 22;
}  // namespace slot

// The slots of a program start (or of a window opened without the back
// button): every slot 0, but left-hand orientation and the pump checked.
RememberedChoices DefaultChoices();
// Writes the choices into their slots; the other slots keep their value.
void StoreChoices(RememberedChoices& stored, const Choices& choices);

// Whether the window offers an item of a group (or a check box) at
// activation; a choice it does not offer falls back.
struct Offered {
    std::function<bool(int slot, int item)> item;  // radio groups, by slot
    std::function<bool(int slot)> check;           // check boxes, by slot
};
// The choices the window restores from `stored`: each slot's item when it is
// offered, else item 1 for the orientation and item 0 (unchecked) for the
// others.
Choices RestoreChoices(const RememberedChoices& stored, const Offered& offered);

}  // namespace zh
