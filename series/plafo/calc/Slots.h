// The component layout of the Plafo units: one slot of the data module's
// component table (SingTab) per component and air path, the component code
// (column sing of table singularites) each slot holds, the slots of each
// path, and the one way to a slot's record.
#pragma once

#include "framework/Records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace plafo {

enum class Slot : int {
    AU = 0,              // outdoor part, fresh air (outdoor models)
    AUCT = 1,            // its circular connection
    CTFresh = 2,         // circular connection, fresh air
    ERFresh = 3,         // circular connection ER, fresh air
    MSbFresh = 4,
    MStFresh = 5,
    SRFresh = 6,         // circular connection SR, fresh air
    PreHeater = 7,       // KWin: electric pre-heater
    PostHeater = 8,      // KWout: electric post-heater
    CTExhaust = 9,
    ERExhaust = 10,
    MSbExhaust = 11,
    MStExhaust = 12,
    SRExhaust = 13,
    VK = 14,             // outdoor part, exhaust (outdoor models)
    ExhaustFilter = 15,  // FILTREext
    SupplyFilter = 16,   // FILTREpul
    InterneSupply = 17,  // INTERNE, fresh air: the unit's internal resistance
    InterneExhaust = 18, // INTERNE, exhaust
};

// Records of the Plafo layout (ProgramProfile::componentSlots of PlafoQV).
inline constexpr size_t kSingSlots = 19;

// The component code each slot holds.
const char* SlotCode(Slot slot);

// Slots of each air path (InitSingAirNeuf, InitSingAirVicie).
inline constexpr std::array<int, 11> kFreshSlots = {
    int(Slot::AU),       int(Slot::AUCT),      int(Slot::CTFresh),    int(Slot::ERFresh),
    int(Slot::MSbFresh), int(Slot::MStFresh),  int(Slot::SRFresh),    int(Slot::PreHeater),
    int(Slot::PostHeater), int(Slot::SupplyFilter), int(Slot::InterneSupply)};
inline constexpr std::array<int, 8> kExhaustSlots = {
    int(Slot::CTExhaust),  int(Slot::ERExhaust), int(Slot::MSbExhaust),    int(Slot::MStExhaust),
    int(Slot::SRExhaust),  int(Slot::VK),        int(Slot::ExhaustFilter), int(Slot::InterneExhaust)};

// The slot a component code selects on an air side ("Air neuf" or "Air
// vicie"); nothing for an unknown code. Codes on both paths take the fresh
// slot for "Air neuf" and the exhaust slot otherwise (SR: the fresh slot but
// for "Air vicie").
std::optional<Slot> SlotOf(const QString& SING, const QString& air);

// The component layout of a program's units as the pressure-drop routines
// (Components) use it: the record each component code fills on an air path,
// the records of each path (cleared before the path is rated, summed for its
// pressure drop), the records the ecodesign figures count, and the codes
// rated on each path of a model, in order. Series whose units hold the same
// components in another order give their own layout.
struct ComponentLayout {
    size_t records = kSingSlots;  // records the data module's SingTab must hold
    // The record of SING on "Air neuf" or "Air vicie"; nothing for a code the
    // layout does not hold.
    std::function<std::optional<int>(const QString& SING, const QString& air)> recordOf;
    std::vector<int> freshRecords, exhaustRecords;
    std::vector<int> freshLot6Records, exhaustLot6Records;  // besides the exchanger
    std::function<QStringList(const QString& modele, bool preElectric, bool postElectric)> freshCodes;
    std::function<QStringList(const QString& modele)> exhaustCodes;
};
// The Plafo units' layout (the slots above).
const ComponentLayout& PlafoLayout();

// The record of a slot. Throws std::out_of_range when the table is shorter
// than the Plafo layout.
MySING& Sing(std::vector<MySING>& singTab, Slot slot);
const MySING& Sing(const std::vector<MySING>& singTab, Slot slot);

}  // namespace plafo
