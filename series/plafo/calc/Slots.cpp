#include "plafo/calc/Slots.h"

#include <QLatin1String>

namespace plafo {

const char* SlotCode(Slot slot)
{
    static constexpr std::array<const char*, kSingSlots> codes = {
        "AU", "AUCT", "CT", "ER", "MSb", "MSt", "SR", "KWin", "KWout", "CT",
        "ER", "MSb", "MSt", "SR", "VK", "FILTREext", "FILTREpul", "INTERNE", "INTERNE"};
    return codes.at(static_cast<size_t>(slot));
}

std::optional<Slot> SlotOf(const QString& SING, const QString& air)
{
    const bool fresh = air == QLatin1String("Air neuf");
    if (SING == "AU") return Slot::AU;
    if (SING == "AUCT") return Slot::AUCT;
    if (SING == "CT") return fresh ? Slot::CTFresh : Slot::CTExhaust;
    if (SING == "ER") return fresh ? Slot::ERFresh : Slot::ERExhaust;
    if (SING == "MSb") return fresh ? Slot::MSbFresh : Slot::MSbExhaust;
    if (SING == "MSt") return fresh ? Slot::MStFresh : Slot::MStExhaust;
    if (SING == "SR") return air != QLatin1String("Air vicie") ? Slot::SRFresh : Slot::SRExhaust;
    if (SING == "KWin") return Slot::PreHeater;
    if (SING == "KWout") return Slot::PostHeater;
    if (SING == "VK") return Slot::VK;
    if (SING == "FILTREext") return Slot::ExhaustFilter;
    if (SING == "FILTREpul") return Slot::SupplyFilter;
    if (SING == "INTERNE") return fresh ? Slot::InterneSupply : Slot::InterneExhaust;
    return std::nullopt;
}

MySING& Sing(std::vector<MySING>& singTab, Slot slot) { return singTab.at(static_cast<size_t>(slot)); }

const MySING& Sing(const std::vector<MySING>& singTab, Slot slot) { return singTab.at(static_cast<size_t>(slot)); }

}  // namespace plafo
