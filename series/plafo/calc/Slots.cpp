#include "series/plafo/calc/Slots.h"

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

const ComponentLayout& PlafoLayout()
{
    static const ComponentLayout layout = [] {
        ComponentLayout l;
        l.records = kSingSlots;
        l.recordOf = [](const QString& SING, const QString& air) -> std::optional<int> {
            const std::optional<Slot> slot = SlotOf(SING, air);
            return slot ? std::optional<int>(static_cast<int>(*slot)) : std::nullopt;
        };
        l.freshRecords.assign(kFreshSlots.begin(), kFreshSlots.end());
        l.exhaustRecords.assign(kExhaustSlots.begin(), kExhaustSlots.end());
        l.freshLot6Records = {int(Slot::SupplyFilter), int(Slot::InterneSupply)};
        l.exhaustLot6Records = {int(Slot::ExhaustFilter), int(Slot::InterneExhaust)};
        // The outdoor models (" OUT") take the air through their outdoor
        // parts instead of the circular connections on the outdoor side.
        l.freshCodes = [](const QString& modele, bool preElectric, bool postElectric) {
            QStringList codes = {"INTERNE"};
            if (preElectric)
                codes << "KWin";
            if (postElectric)
                codes << "KWout";
            codes << (modele.contains("OUT") ? "AU" : "ER") << "FILTREpul" << "SR";
            return codes;
        };
        l.exhaustCodes = [](const QString& modele) {
            return QStringList{"INTERNE", "ER", "FILTREext", modele.contains("OUT") ? "VK" : "SR"};
        };
        return l;
    }();
    return layout;
}

MySING& Sing(std::vector<MySING>& singTab, Slot slot) { return singTab.at(static_cast<size_t>(slot)); }

const MySING& Sing(const std::vector<MySING>& singTab, Slot slot) { return singTab.at(static_cast<size_t>(slot)); }

}  // namespace plafo
