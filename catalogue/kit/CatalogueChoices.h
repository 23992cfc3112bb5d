// The choices of a catalogue unit as its configuration window keeps them
// (the controls show them, the handlers change them), and the rules every
// catalogue program applies to them alike: the servo-motor and duct steps of
// an opening's drawing number, the orientation swap and the writing of the
// remembered-choice slots through a program's slot layout.
#pragma once

#include "catalogue/kit/ConfigurationKit.h"

#include <array>

namespace catalogue {

// The four air openings in the order of their groups' slots.
enum Opening { PAV = 0, AAF = 1, PAF = 2, AAV = 3 };

// Item indexes of the choice controls (check boxes: checked or not).
struct Choices {
    int antifreeze = 1;       // wwRadioGroup1
    int mounting = 0;         // wwRadioGroupVEX: 0 indoor, 1 outdoor
    int orientation = 0;      // wwRadioGroupRL: 0 Right, 1 Left
    int rotor = 0;            // wwRadioGroupROTOR: 0 PREMIUM, 1 STANDARD (rotary units)
    int fan = 0;              // wwRadioGroupFAN: 0 ZA, 1 the other make
    int postHeating = 0;      // wwRadioGroup8: 0 none, 1 hot water, 2 electric 400 V, 3 electric 230 V
    bool prefilter = false;   // wwCheckBoxPrefiltre
    // wwRadioGroup3 (PAV), wwRadioGroup4 (AAF), wwRadioGroup5 (PAF), wwRadioGroup6 (AAV)
    std::array<int, 4> openings{};
    int duct = 1;             // wwRadioGroupDUCT: 0 Standard, 1 Slip Clamps, 2 frame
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
    int climate = 0;          // wwRadioGroupClimate: 0 mild, 1 cold (plate units)
    bool fireBypass = false;  // wwCheckBoxFireBP (plate units)

    bool operator==(const Choices&) const = default;
};

// The part of an opening's drawing number that does not depend on the
// opening: the servo-motor step (20000 for SMO1, 40000 for SMO2) for the
// damper items 2, 3 and 6 only, plus the duct step (100, 200, 300).
int OpeningStep(int item, const Choices& c);

// The orientation change keeps each physical opening's accessory: PAV and
// AAV trade items, AAF and PAF too, and the box sides trade theirs.
void SwapSides(Choices& c);

// Where a program keeps each choice among the 30 remembered slots; -1 for a
// choice the program does not keep.
struct SlotLayout {
    int antifreeze = -1, mounting = -1, firstOpening = -1, postHeating = -1, fanControl = -1, mountingKit = -1,
        coilBox = -1, coilApplication = -1, coilLeft = -1, coilRight = -1, valveKit = -1, coilMounting = -1,
        duct = -1, orientation = -1, rotor = -1, fan = -1, prefilter = -1, filterBox = -1, filterKind = -1,
        filterLeft = -1, filterRight = -1, servo = -1, climate = -1, fireBypass = -1;
};
// Writes the choices into their slots; every other slot gets 0, and so does
// a negative item index (no item chosen).
void StoreChoices(RememberedChoices& memory, const Choices& c, const SlotLayout& layout);

}  // namespace catalogue
