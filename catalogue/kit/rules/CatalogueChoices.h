// The choices of a catalogue unit as its configuration window keeps them
// (the controls show them, the handlers change them), and the rules every
// catalogue program applies to them alike: the servo-motor and duct steps of
// an opening's drawing number, the orientation swap and the writing of the
// remembered-choice slots through a program's slot layout.
#pragma once

#include "catalogue/kit/rules/ConfigurationKit.h"

#include <QString>

#include <array>
#include <functional>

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
    bool silencer = false;    // wwCheckBoxSilencieux (vertical units)
    // Orvex ZH and Lirena units: the external coil group wwRadioGroup9
    // (0 none, 1 post-heating, 2 post-cooling, 3 reversible) and the two
    // condensate pumps.
    int externalCoil = 0;
    bool pump = false;        // wwCheckBoxPompe
    bool coilPump = false;    // wwCheckBoxBAPompe

    bool operator==(const Choices&) const = default;
};

// The fan code of a fan item: "ZA" for item 0; for item 1 "EBM" on the
// largest models, "VMG" on the others.
QString FanCodeFor(int fanItem, bool largeGroup);

// The part of an opening's drawing number that does not depend on the
// opening: the servo-motor step (20000 for SMO1, 40000 for SMO2) for the
// damper items 2, 3 and 6 only, plus the duct step (100, 200, 300).
int OpeningStep(int item, const Choices& c);

// Whether the side of an external box facing the unit is joined to it
// ("ECAc", item 5) on the side of the lower opening it takes over: the left
// side with orientation Right (PAF), the right side with Left (AAF).
bool PafJoined(const Choices& c);  // Right and BAL or GFL at item 5
bool AafJoined(const Choices& c);  // Left and BAR or GFR at item 5
// PAF or AAF joined to an external box: the opening's item 7 is "ECAc".
bool OpeningJoined(Opening opening, const Choices& c);
// Whether item `item` of a coil or filter box side (0 plain, 1 MS, 2 MS30,
// 3 SC, 4 ER, 5 joined to the unit) is offered on that side of a unit of
// the small class (`small`: round connections) or the large one.
bool BoxSideItemEnabled(bool leftSide, int item, bool small, const Choices& c);

// ---- Side view ------------------------------------------------------------------

// The accessory code of an opening item in the side view's layer names
// ("CTSC") by duct connection; item 4 is `reduction`, item 7 "ECAc" when
// the opening is `joined`, else "NONE".
QString SideViewCode(int item, int duct, bool joined, const QString& reduction);
// The three layer files of the side view of side `gd` ("D" the left pair
// PAV/AAF, "G" the right pair AAV/PAF): casing, upper opening, lower
// opening; `code` gives an opening's layer code.
std::array<QString, 3> SideViewFiles(bool smallGroup, const Choices& c, const QString& gd,
                                     const std::function<QString(Opening)>& code);
// The translation keys of the upper and lower opening names of a side view
// from the openings' caption keys.
std::array<QString, 2> SideViewNameKeys(const QString& gd, const std::function<QString(Opening)>& captionKey);

// The two characters of an opening's item in the quality-control code with
// the servo-motor (0 none, 1 SMO1, 2 SMO2): the reduction (item 4) reads
// "02" on an upper opening and "01" on a lower one; empty for an item or
// servo-motor outside the table.
QString OpeningQualityCode(int item, int servo, bool upper);

// The parts of a unit's quality-control code that the plate units write
// alike. The fan-control, climate and heating character (heating 0 none,
// 1 water coil, 2 electric; empty outside the table); the four opening
// pairs, PAV, AAV, AAF, PAF with orientation Right and AAV, PAV, PAF, AAF
// with Left; the orientation and flow-unit character (Right 1, Left 3, one
// more in l/s; empty for another orientation).
QString ControlQualityCode(int fanControl, int climate, int heating);
QString OpeningPairsQualityCode(const Choices& c);
QString OrientationQualityCode(int orientation, bool flowLs);

// The orientation change keeps each physical opening's accessory: PAV and
// AAV trade items, AAF and PAF too, and the box sides trade theirs.
void SwapSides(Choices& c);

// Where a program keeps each choice among the 30 remembered slots; -1 for a
// choice the program does not keep. The catalogue programs share the slots
// given here and differ in the rotor, climate, fire by-pass and servo-motor.
struct SlotLayout {
    int antifreeze = 0, mounting = 1, firstOpening = 2, postHeating = 7, fanControl = 8, mountingKit = 9,
        coilBox = 10, coilApplication = 11, coilLeft = 12, coilRight = 13, valveKit = 14, coilMounting = 15,
        duct = 16, orientation = 17, fan = 22, prefilter = 23, filterBox = 24, filterKind = 25, filterLeft = 26,
        filterRight = 27;
    int rotor = -1, servo = -1, climate = -1, fireBypass = -1, silencer = -1;
};
// Writes the choices into their slots; every other slot gets 0, and so does
// a negative item index (no item chosen).
void StoreChoices(RememberedChoices& memory, const Choices& c, const SlotLayout& layout);

}  // namespace catalogue
