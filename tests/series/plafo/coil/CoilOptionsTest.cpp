// The Plafo coil module: the coil options of the configuration window and
// the module's dimensions by model.
#include "series/plafo/coil/CoilOptions.h"
#include "series/plafo/coil/ModuleDimensions.h"

#include <gtest/gtest.h>

#include <array>

using namespace plafo::coil;

// Each row pairs an option number with what CoilOptionOf gives for it: the four enabled flags, the
// selected application and the suffix. Option 7 lies outside the run 0 to 4, and the table expects
// the values of option 1 for it.
TEST(CoilTables, CoilOptionsOfTheConfigurationWindow)
{
    struct Case {
        int option;
        std::array<bool, 4> enabled;
        Application selected;
        QString suffix;
    };
    const Case cases[] = {
        {0, {true, false, false, false}, Application::Heating, "-2"},
        {1, {true, false, false, false}, Application::Heating, "-4"},
        {2, {false, true, false, false}, Application::Cooling, "-4"},
        {3, {false, false, true, false}, Application::Condensing, "-4DX"},
        {4, {false, false, true, true}, Application::Evaporating, "-4DX"},
        {7, {true, false, false, false}, Application::Heating, "-4"},
    };
    for (const Case& c : cases) {
        // Adds the option number to a failure message, as the comparisons below do not name the
        // row they belong to.
        SCOPED_TRACE(c.option);
        const CoilOption& o = CoilOptionOf(c.option);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(o.enabled[i], c.enabled[static_cast<size_t>(i)]);
        EXPECT_EQ(o.selected, c.selected);
        EXPECT_EQ(QString(o.suffix), c.suffix);
    }
}

TEST(ModuleDimensions, HeightAndWidthByModel)
{
    struct Case {
        QString key;
        ModuleSize module, damper;
    };
    // Three outcomes are kept apart: a module with a damper, a module whose damper is "0" by "0",
    // and two empty sizes for a key without dimensions. The ending of the key counts too: "300T R"
    // has a module, "300T R OUT" has none.
    const Case cases[] = {
        {"300T R", {"320", "500"}, {"0", "0"}},
        {"400T L", {"320", "500"}, {"0", "0"}},
        {"450T YK R", {"320", "500"}, {"0", "0"}},
        {"450 YK L OUT", {"320", "500"}, {"0", "0"}},
        {"450 BE R OUT", {"320", "500"}, {"0", "0"}},
        {"450 L", {"320", "500"}, {"0", "0"}},
        {"600 YK L OUT", {"320", "500"}, {"0", "0"}},
        {"800 YK L", {"400", "700"}, {"465", "465"}},
        {"800 YK R OUT", {"400", "700"}, {"465", "465"}},
        {"1000 YK R", {"400", "900"}, {"365", "825"}},
        {"1000 YK L OUT", {"400", "900"}, {"365", "825"}},
        {"300T R OUT", {}, {}},
        {"450T YK L OUT", {}, {}},
        {"1200 YK R", {}, {}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModuleHB(c.key), c.module) << c.key.toStdString();
        EXPECT_EQ(DamperSize(c.key), c.damper) << c.key.toStdString();
    }
}
