// The ecodesign check of the catalogue programs at its boundaries.
#include "catalogue/kit/rules/Lot6Compliance.h"
#include "programs/OrvexWTcata/Profile.h"
#include "tests/support/ProgramTree.h"

#include <gtest/gtest.h>

using catalogue::Lot6Inputs;

TEST(Lot6Compliance, LimitsAndBoundaries)
{
    const struct {
        const char* what;
        double efficiency, sfp, flow;
        const char *supply, *extract;
        int limit;
        bool complies;
    } cases[] = {
        {"at the limit", 80, 1160, 3600, "F7", "M5", 1160, true},
        {"one above the limit", 80, 1161, 3600, "F7", "M5", 1160, false},
        {"bonus written as a whole number: 210.6 is 211", 80.02, 1161, 3600, "F7", "M5", 1161, true},
        {"7200 m³/h takes the flow formula", 80, 1010, 7200, "F7", "M5", 1010, true},
        {"7201 m³/h takes the fixed formula", 80, 1010, 7201, "F7", "M5", 1010, true},
        {"efficiency below 73 % never complies", 72.9, 0, 3600, "F7", "M5", 947, false},
        {"exactly 73 %", 73, 950, 3600, "F7", "M5", 950, true},
        {"F7 with G4", 80, 0, 3600, "F7", "G4", 1010, true},
        {"G4 with G4", 80, 0, 3600, "G4", "G4", 820, true},
        {"M5 with M5", 80, 0, 3600, "M5", "M5", 970, true},
        {"M5 with F7: a pair outside the table", 80, 0, 3600, "M5", "F7", 1160, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const Lot6Inputs in{k.efficiency, k.sfp, k.flow, k.supply, k.extract};
        EXPECT_EQ(catalogue::SfpIntLimit(in), k.limit);
        EXPECT_EQ(catalogue::CheckLOT6Compliance(in), k.complies);
    }
}

// The check of the data module's unit takes the supply fan's flow and both
// filter records' classes; without the efficiency or SFPint at the operating
// point, which a catalogue program does not rate, there is no verdict.
TEST(Lot6Compliance, TheDataModulesUnit)
{
    const ProgramTree tree(profiles::OrvexWTcata(), true);
    TDM1& dm = *tree.dm;
    dm.FanPulsion.debitfan = "3600";
    dm.SingTab.assign(4, MySING{});
    dm.SingTab[1].sing = "FILTREpul";
    dm.SingTab[1].txt3 = "F7";
    dm.SingTab[3].sing = "FILTREext";
    dm.SingTab[3].txt3 = " G4 ";
    const Lot6Inputs in = catalogue::Lot6InputsOf(dm, 80, 1010);
    EXPECT_EQ(in.supplyFlow, 3600);
    EXPECT_EQ(in.supplyFilter, "F7");
    EXPECT_EQ(in.extractFilter, "G4");

    const struct {
        std::optional<double> efficiency, sfp;
        std::optional<bool> verdict;
        QString text;
    } cases[] = {
        {80, 1010, true, "Yes"},  // limit 1160 − 150 for F7 with G4
        {80, 1011, false, "No"},
        {std::nullopt, 0, std::nullopt, "-"},
        {80, std::nullopt, std::nullopt, "-"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(catalogue::CheckLOT6Compliance(dm, k.efficiency, k.sfp), k.verdict);
        EXPECT_EQ(catalogue::CalculLOT6Compliance(dm, k.efficiency, k.sfp), k.text);
    }
}
