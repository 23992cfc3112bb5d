// The fixed tables of the coil window: applications, fluids with their library codes, grades, and the special-coil lists.
#include "framework/coilclient/CoilTables.h"

#include <gtest/gtest.h>

#include <array>

using namespace coilclient;

// The position in the list ties three things together: item i has mode i + 1 and names[i], and the
// first two items are the water coils. Reordering the applications would therefore change the mode
// number handed to the library.
TEST(CoilTables, ApplicationsAndTheirNames)
{
    const Application all[] = {Application::Heating, Application::Cooling, Application::Condensing,
                               Application::Evaporating};
    const char* names[] = {"HEATING", "COOLING", "CONDENSING", "EVAPORATING"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ModeOf(all[i]), i + 1);
        EXPECT_EQ(ApplicationName(all[i]), names[i]);
        Application back = Application::Heating;
        ASSERT_TRUE(ApplicationOfName(names[i], back));
        EXPECT_EQ(back, all[i]);
        EXPECT_EQ(IsWater(all[i]), i < 2);
    }
    // Failed lookups must leave their output alone. Starting from Cooling, the last check shows
    // that none of the four calls wrote to it. Names match by case, so "Heating" is not found.
    Application a = Application::Cooling;
    EXPECT_FALSE(ApplicationOfName("Heating", a));
    EXPECT_FALSE(ApplicationOfName("", a));
    EXPECT_FALSE(ApplicationOfItem(-1, a));
    EXPECT_FALSE(ApplicationOfItem(4, a));
    EXPECT_EQ(a, Application::Cooling);
}

TEST(CoilTables, FluidsOfWaterCoils)
{
    const QStringList& items = FluidItems(Application::Heating);
    EXPECT_EQ(items, FluidItems(Application::Cooling));
    // An assertion and not an expectation, because the loop below reads items.at(i) up to 8 and
    // must not run on a shorter list.
    ASSERT_EQ(items.size(), 9);
    EXPECT_EQ(items.at(DefaultFluidItem(Application::Cooling)), "Water");
    struct Case {
        QString item;
        int code;
        // The extra tells which further input the fluid needs: a share in percent, a grade from a
        // list, or nothing.
        FluidExtra extra;
    };
    const Case cases[] = {
        {"Water", 1, FluidExtra::None},
        {"Ethylen glycol (10-60%)", 2, FluidExtra::Share},
        {"Propylen glycol (10-60%)", 3, FluidExtra::Share},
        {"Pekasol 50 (40-100%)", 4, FluidExtra::Share},
        {"Pekasol L (20-60%)", 5, FluidExtra::Share},
        {"Glycosol N (20-60%)", 6, FluidExtra::Share},
        {"Tyfoxit", 7, FluidExtra::Grade},
        {"Tyfoxit F", 8, FluidExtra::Grade},
        {"Hycool", 9, FluidExtra::Grade},
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items.at(i), cases[i].item);
        const FluidChoice f = FluidOfItem(Application::Heating, i);
        EXPECT_EQ(f.code, cases[i].code);
        EXPECT_EQ(f.extra, cases[i].extra);
        // The way back must give the same item, otherwise a stored fluid code would select another
        // fluid in the list.
        EXPECT_EQ(ItemOfFluid(Application::Heating, f.code), i);
    }
    // Both ends are tried, -1 for no selection and 9 for one past the last item. The code 0
    // belongs to no fluid in either list.
    EXPECT_EQ(FluidOfItem(Application::Heating, -1).code, 0);
    EXPECT_EQ(FluidOfItem(Application::Heating, 9).code, 0);
}

TEST(CoilTables, RefrigerantsWithTheLibrarysNumbers)
{
    const QStringList& items = FluidItems(Application::Evaporating);
    EXPECT_EQ(items, FluidItems(Application::Condensing));
    EXPECT_EQ(items, QStringList({"R718", "R22", "R123", "R134a", "R152a", "R404a", "R407C", "R410A", "R507A", "R32"}));
    EXPECT_EQ(items.at(DefaultFluidItem(Application::Condensing)), "R410A");
    // The codes have gaps, 1, then 4 to 11, then 20, so they cannot be computed from the item as
    // item + 1 would do for water coils. R22 is item 1 but has code 4.
    const int codes[] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 20};
    for (int i = 0; i < 10; ++i) {
        const FluidChoice f = FluidOfItem(Application::Condensing, i);
        EXPECT_EQ(f.code, codes[i]) << items.at(i).toStdString();
        EXPECT_EQ(f.extra, FluidExtra::None);
    }
    EXPECT_EQ(ItemOfFluid(Application::Evaporating, 10), 7);
    // A code only has a meaning together with its application. Code 2 is ethylene glycol at item 1
    // for water coils, but no refrigerant has it, so the answer is -1.
    EXPECT_EQ(ItemOfFluid(Application::Evaporating, 2), -1);
}

TEST(CoilTables, GradesOfTheGradedBrines)
{
    // The number is the position in the fluid list and not the library code: Tyfoxit is item 6
    // with code 7.
    EXPECT_EQ(GradeItems(Application::Heating, 6),
              QStringList({"Tyfoxit 1.10", "Tyfoxit 1.15", "Tyfoxit 1.20", "Tyfoxit 1.24"}));
    EXPECT_EQ(GradeItems(Application::Cooling, 7),
              QStringList({"Tyfoxit F 20", "Tyfoxit F 30", "Tyfoxit F 40", "Tyfoxit F 50", "Tyfoxit F 60"}));
    EXPECT_EQ(GradeItems(Application::Heating, 8),
              QStringList({"Hycool 20", "Hycool 30", "Hycool 40", "Hycool 45", "Hycool 50"}));
    // Water, two fluids with a share and the position after the last fluid all give an empty list.
    for (int item : {0, 1, 5, 9})
        EXPECT_TRUE(GradeItems(Application::Heating, item).isEmpty()) << item;
    // The refrigerant at item 6 has no grades.
    EXPECT_TRUE(GradeItems(Application::Condensing, 6).isEmpty());
}

TEST(CoilTables, HeadersAndConnections)
{
    EXPECT_EQ(HeaderMaterialItems(Application::Heating), QStringList({"Cu", "Fe"}));
    // Water coils count header materials from 1, so item 0 is value 1 and value 2 is item 1.
    // Refrigerant coils use the item number itself, as item 2 gives 2 below.
    EXPECT_EQ(HeaderValue1OfItem(Application::Heating, 0), 1);
    EXPECT_EQ(ItemOfHeaderValue1(Application::Cooling, 2), 1);
    EXPECT_EQ(HeaderMaterialItems(Application::Condensing).size(), 11);
    EXPECT_EQ(HeaderValue1OfItem(Application::Evaporating, 2), 2);

    const QStringList& water = ConnectionItems(Application::Heating);
    ASSERT_EQ(water.size(), 14);
    EXPECT_EQ(water.first(), "5/16\"");
    EXPECT_EQ(water.at(10), "4\"");
    EXPECT_EQ(water.last(), "NO (auto)");
    EXPECT_EQ(ConnectionItems(Application::Condensing), HeaderMaterialItems(Application::Condensing));

    // The same position names different things: 3 is 3/4" for water and 22 for a refrigerant.
    // Positions outside the list, such as 11 in a list of 11, give an empty text.
    EXPECT_EQ(ConnectionText(Application::Heating, 3), "3/4\"");
    EXPECT_EQ(ConnectionText(Application::Cooling, 4), "1\"");
    EXPECT_EQ(ConnectionText(Application::Condensing, 3), "22");
    EXPECT_EQ(ConnectionText(Application::Heating, -1), "");
    EXPECT_EQ(ConnectionText(Application::Evaporating, 11), "");
}

TEST(CoilTables, ListsOfTheSpecialCoilPanel)
{
    EXPECT_EQ(GeometryItems(), QStringList({"S22-8", "S22-10", "S30-12"}));
    EXPECT_EQ(TubeItems().size(), 7);
    EXPECT_EQ(FinSpacingItems().size(), 15);
    // The texts carry a decimal comma. The result panel shows this entry for FINSPACING 3, so the
    // library's value is the position plus one.
    EXPECT_EQ(FinSpacingItems().at(2), "2,0");
    EXPECT_EQ(FinItems().size(), 11);
    EXPECT_EQ(CircuitTypeItems(), QStringList({"Same", "Opp.", "Fixed"}));
    EXPECT_EQ(AirPropertyItems().first(), "Inlet air");
    EXPECT_EQ(ItemText(GeometryItems(), 3), "");
}
