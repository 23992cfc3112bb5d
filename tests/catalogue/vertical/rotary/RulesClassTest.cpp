// The vertical rotary unit's rules as the shared configuration window asks
// them, on the program's data module: the activation with the machine's
// presets and the remembered choices, the items of a port and of a coil
// box side, the height label of the ports, and both air paths on the built
// data set with the hints that name their filters.
#include "catalogue/vertical/rotary/Rules.h"
#include "framework/DM1.h"
#include "programs/OrvexWTUMAcata/Profile.h"
#include "tests/support/ProgramTree.h"

#include <gtest/gtest.h>

using namespace verticalrotary;

namespace {

const Txt kTxt = [](const QString& key) { return "<" + key + ">"; };

class VerticalRotaryRulesClass : public ::testing::Test {
protected:
    VerticalRotaryRulesClass() : tree(profiles::OrvexWTUMAcata(), true), state(*DM1), rules(*DM1, state) {}

    catalogue::ActivationContext Context(const QString& model, const QString& antifreeze, const QString& duct) const
    {
        catalogue::ActivationContext ctx;
        ctx.model = model;
        ctx.customize = [antifreeze, duct](const QString& name) {
            return name == "wwRadioGroup1.ItemIndex" ? antifreeze : name == "wwRadioGroupDUCT.ItemIndex" ? duct : QString();
        };
        return ctx;
    }

    ProgramTree tree;
    catalogue::CatalogueState state;
    VerticalRotaryRules rules;
};

}  // namespace

TEST_F(VerticalRotaryRulesClass, AFirstOpeningTakesThePresetsAndALaterOneTheRememberedChoices)
{
    RememberedChoices memory{};
    ConfigModel m;
    rules.Activate(memory, false, m, Context("OVWTu 05", "0", "1"));
    EXPECT_EQ(m.choices.antifreeze, 0);
    EXPECT_EQ(m.choices.duct, 1);
    EXPECT_EQ(m.choices.servo, 1);
    EXPECT_EQ(m.choices.openings, (std::array<int, 4>{4, 4, 4, 4}));

    // A damaged preset takes the window's own item.
    ConfigModel damaged;
    RememberedChoices fresh{};
    rules.Activate(fresh, false, damaged, Context("OVWTu 12", "x", ""));
    EXPECT_EQ(damaged.choices.antifreeze, 1);
    EXPECT_EQ(damaged.choices.duct, 1);

    m.choices.orientation = 1;
    m.choices.postHeating = 2;
    rules.StoreChoices(memory, m.choices);
    ConfigModel again;
    rules.Activate(memory, true, again, Context("OVWTu 05", "1", "0"));
    EXPECT_EQ(again.choices.orientation, 1);
    EXPECT_EQ(again.choices.postHeating, 2);
    EXPECT_EQ(again.choices.antifreeze, 0);
    EXPECT_EQ(again.choices.duct, 1);
}

TEST_F(VerticalRotaryRulesClass, ItemsHeightsAndTheBoxesThisUnitHasNot)
{
    Choices c;
    c.duct = 2;
    const catalogue::GroupItems port = rules.OpeningItems(PAF, "OVWTu 12", c, kTxt);
    EXPECT_EQ(port[1].caption, "MS30");
    EXPECT_TRUE(port[3].enabled);
    EXPECT_FALSE(port[4].enabled);
    for (int i = 5; i < 8; ++i)
        EXPECT_FALSE(port[i].visible) << i;
    const catalogue::BoxSideGroupItems side = rules.BoxSideItems(true, "OVWTu 12", c, kTxt);
    EXPECT_TRUE(side[2].enabled);
    EXPECT_FALSE(side[5].visible);

    // The orientation moves the ports' choices diagonally, the box sides stay.
    c.openings = {1, 2, 3, 0};
    c.coilLeft = 1;
    rules.SwapOrientation(c);
    EXPECT_EQ(c.openings, (std::array<int, 4>{3, 0, 1, 2}));
    EXPECT_EQ(c.coilLeft, 1);

    EXPECT_EQ(rules.PortsHeightLabel("OVWTu 10", {200, 200, 200, 200}), "45 mm");
    EXPECT_EQ(rules.PortsHeightLabel("OVWTu 12", {180, 310, 130, 0}), "310 / 130 mm");
    EXPECT_EQ(rules.FanCode("OVWTu 16", 1), "VMG");
    EXPECT_EQ(rules.OptionListSize("OVWTu 13"), "13");
    EXPECT_EQ(rules.FilterBoxClass(), "");
    EXPECT_TRUE(rules.PrixGF({}, "OVWTu 12", c, offer::PriceSettings{}, kTxt).lines.isEmpty());
}

// The records the paths fill are this program's: the hint of the supply
// filter zone names the class of the model's filter in the data set.
TEST_F(VerticalRotaryRulesClass, BothPathsOnTheDataSetAndTheFilterHints)
{
    ASSERT_EQ(DM1->SingTab.size(), static_cast<size_t>(kSingPositions));
    state.modelCode = "OVWTu 12";
    state.supplyFlow = 2400;
    state.extractFlow = 2200;
    Choices c;
    c.openings = {3, 3, 3, 3};
    c.postHeating = 2;
    EXPECT_TRUE(rules.CalculPaths(c).isEmpty());
    EXPECT_EQ(DM1->SingTab[pos::KWout400].sing, "KWout400");
    EXPECT_FLOAT_EQ(DM1->SingTab[pos::CTbl].debit, 2200);
    EXPECT_EQ(DM1->SingTab[pos::ExtractMSp].sing, "MSp");
    catalogue::ComponentIssues issues;
    EXPECT_EQ(rules.BodyHint(2, c, kTxt, issues), "<txt0296> (ePM1 55%)");
    EXPECT_EQ(rules.BodyHint(6, c, kTxt, issues), "<txt0296> (ePM10 50%)");
    EXPECT_TRUE(issues.isEmpty());
}
