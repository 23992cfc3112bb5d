// The vertical unit's configuration rules: drawing numbers of the unit, the
// ports and the coil box, the items each size offers, the post-heating and
// coil-box adjustments and the quality-control code.
#include "catalogue/vertical/config/VerticalModels.h"
#include "catalogue/vertical/config/VerticalRules.h"

#include <gtest/gtest.h>

using namespace vertical;
using catalogue::AAF;
using catalogue::AAV;
using catalogue::PAF;
using catalogue::PAV;

TEST(VerticalRules, SizeBasesAndOptionSizes)
{
    // The thousands follow a model's place in Models(), so inserting or reordering a model there
    // shifts the drawing numbers of those after it, and the price and picture rows keyed by them
    // no longer match.
    int base = 1000;
    for (const QString& model : Models()) {
        EXPECT_EQ(SizeBase(model), base) << model.toStdString();
        base += 1000;
    }
    // A code that is not in the list, here one lacking the "u", yields 0 instead of an error, so a
    // caller has to treat 0 as no size.
    EXPECT_EQ(SizeBase("OVQV12"), 0);
    EXPECT_EQ(OptionListSize("OVQVu05"), "5");
    EXPECT_EQ(OptionListSize("OVQVu18"), "18");
    EXPECT_EQ(OptionListSize("OVQVu16"), "");
}

TEST(VerticalRules, UnitDrawingNumbers)
{
    Choices all;
    all.orientation = 1, all.fan = 0, all.silencer = true, all.prefilter = true, all.antifreeze = 1,
    all.postHeating = 2;
    // By choice: orientation 1 adds 12, fan 0 adds 6, the silencer 300, antifreeze 1 adds 100, the
    // pre-filter 1 and post-heating 2 adds 54, which makes 4473.
    EXPECT_EQ(UnitDrawing("OVQVu12", all), 4000 + 12 + 6 + 300 + 100 + 1 + 54);

    // Antifreeze 3 and 4 share the number of antifreeze 0. The post-heating steps do not rise with
    // the index, so they need a table, and they add to the antifreeze step: 200 + 32 = 232.
    const struct {
        int antifreeze, postHeating, step;
    } cases[] = {
        {0, 0, 0}, {3, 0, 0}, {4, 0, 0}, {1, 0, 100}, {2, 0, 200},
        {0, 1, 4}, {0, 2, 54}, {0, 3, 2}, {0, 4, 32}, {2, 4, 232},
    };
    for (const auto& k : cases) {
        Choices c;
        // Fan 1 and orientation 0 add nothing, which leaves the tested step as the only difference
        // from the size base.
        c.fan = 1, c.orientation = 0, c.antifreeze = k.antifreeze, c.postHeating = k.postHeating;
        EXPECT_EQ(UnitDrawing("OVQVu05", c), 1000 + k.step) << k.antifreeze << " " << k.postHeating;
    }
}

TEST(VerticalRules, PortDrawingNumbers)
{
    Choices c;
    // The array is indexed by port in the order PAV, AAF, PAF, AAV, while the drawing tens run AAF
    // 600, PAV 610, PAF 620, AAV 630.
    c.openings = {0, 0, 0, 3};  // AAV: CT and MS
    c.servo = 2, c.duct = 1;
    EXPECT_EQ(PortDrawing("OVQVu08", AAV, c), 2000 + 630 + 3 + 40000 + 50);
    c.openings[AAV] = 1;  // MS alone: the servo-motor adds nothing
    EXPECT_EQ(PortDrawing("OVQVu08", AAV, c), 2681);
    c.openings = {2, 4, 0, 0};
    c.servo = 1, c.duct = 2;
    EXPECT_EQ(PortDrawing("OVQVu14", PAV, c), 5000 + 610 + 2 + 20000 + 100);
    // Item 4 takes no servo-motor step even though servo is 1, just like item 0 on the next port;
    // PAV above, with item 2, gets its 20000.
    EXPECT_EQ(PortDrawing("OVQVu14", AAF, c), 5000 + 600 + 4 + 100);
    EXPECT_EQ(PortDrawing("OVQVu14", PAF, c), 5000 + 620 + 100);
    c.servo = 0, c.duct = 0;
    EXPECT_EQ(PortDrawing("OVQVu14", PAV, c), 5612);
}

TEST(VerticalRules, CoilBoxDrawingNumbers)
{
    Choices c;
    // Applications 5 and 6 reuse the drawings of 2 and 3, so the application cannot be read back
    // from the drawing number.
    const int steps[] = {0, 1, 2, 3, 4, 2, 3};
    for (int application = 0; application < 7; ++application) {
        c.coilApplication = application;
        EXPECT_EQ(CoilCentreDrawing("OVQVu10", c), 3800 + steps[application]) << application;
    }
    c.coilLeft = 3, c.coilRight = 4;
    // The left side counts from size base + 810 and the right from + 820, each plus its item: 3000
    // + 810 + 3 and 3000 + 820 + 4.
    EXPECT_EQ(CoilSideDrawing("OVQVu10", true, c.coilLeft), 3813);
    EXPECT_EQ(CoilSideDrawing("OVQVu10", false, c.coilRight), 3824);
}

// The small sizes carry ER on every port and every coil-box side; the
// others carry the dampers, and a box side the one of the duct connection.
TEST(VerticalRules, ItemsOfferedBySize)
{
    using Items = std::array<bool, 5>;
    for (const QString& model : Models()) {
        // Comparing the codes as text orders them by size because the number always has two
        // digits; size 10 is the last small one.
        const bool small = model <= "OVQVu10";
        SCOPED_TRACE(model.toStdString());
        EXPECT_EQ(SmallSize(model), small);
        EXPECT_EQ(DefaultPortItem(model), small ? 4 : 0);
        EXPECT_EQ(PortItems(model), small ? (Items{false, false, false, false, true}) : (Items{true, true, true, true, false}));
        for (int duct = 0; duct < 3; ++duct) {
            const Items expected = small  ? Items{false, false, false, false, true}
                                   : duct == 0 ? Items{true, true, false, false, false}
                                   : duct == 1 ? Items{true, false, false, true, false}
                                               : Items{true, false, true, false, false};
            EXPECT_EQ(CoilSideItems(model, duct), expected) << duct;
            // The default has to be an item the same duct connection offers, or the group would
            // open on a disabled choice.
            const int start = CoilSideDefault(model, duct);
            EXPECT_TRUE(expected[start]) << duct;
        }
    }
    EXPECT_EQ(CoilSideDefault("OVQVu12", 1), 3);
    EXPECT_EQ(CoilSideDefault("OVQVu12", 2), 0);
}

TEST(VerticalRules, TheAntifreezeLeavesItsPostHeaters)
{
    // Items 3 and 4 stand in for each other: when one is withdrawn the selection moves to the
    // other, not to 0. A selection that is still offered stays.
    const struct {
        int antifreeze;
        bool dusano;
        int before;
        std::vector<bool> items;
        int after;
    } cases[] = {
        {0, false, 4, {true, true, true, true, true}, 4},
        {0, true, 3, {true, true, true, true, false}, 3},
        {1, false, 4, {true, true, true, true, false}, 3},
        {1, false, 1, {true, true, true, true, false}, 1},
        {2, false, 3, {true, true, true, false, true}, 4},
        {4, true, 0, {true, true, true, true, false}, 0},
    };
    for (const auto& k : cases) {
        // The list is adjusted in place, so each case starts with everything enabled and a false
        // entry can only come from the call.
        std::vector<bool> items(5, true);
        int postHeating = k.before;
        AdjustPostHeating(k.antifreeze, k.dusano, items, postHeating);
        EXPECT_EQ(items, k.items) << k.antifreeze << " " << k.dusano;
        EXPECT_EQ(postHeating, k.after) << k.antifreeze << " " << k.dusano;
    }
}

TEST(VerticalRules, TheCoilBoxApplicationsFollowThePostHeater)
{
    std::vector<bool> applications;
    int application = 0;
    // The empty list is filled with seven entries, and application 0, not offered without a
    // post-heater, moves to the first one offered.
    AdjustCoilApplication(0, applications, application);
    EXPECT_EQ(applications, (std::vector<bool>{false, true, true, true, true, true, true}));
    EXPECT_EQ(application, 1);
    application = 1;
    AdjustCoilApplication(3, applications, application);
    EXPECT_EQ(applications, (std::vector<bool>{false, false, true, false, true, false, false}));
    EXPECT_EQ(application, 2);
    // The selection is not reset on each call: 4 survives the change to post-heater 1.
    application = 4;
    AdjustCoilApplication(1, applications, application);
    EXPECT_EQ(application, 4);
}

TEST(VerticalRules, PortsHeight)
{
    // Size 8 gives 45 despite a port height of 120, whereas size 12 gives the tallest height, 140
    // out of 20, 140 and 60, and 35 when all are zero.
    EXPECT_FLOAT_EQ(PortsHeight("OVQVu08", {0, 120, 0, 0}), 45);
    EXPECT_FLOAT_EQ(PortsHeight("OVQVu12", {0, 0, 0, 0}), 35);
    EXPECT_FLOAT_EQ(PortsHeight("OVQVu12", {20, 140, 60, 0}), 140);
}

TEST(VerticalRules, QualityControlCode)
{
    Choices c;
    c.orientation = 0, c.antifreeze = 0, c.fanControl = 0, c.climate = 0, c.postHeating = 0, c.servo = 1;
    c.openings[PAV] = 2, c.openings[AAV] = 0, c.openings[AAF] = 1, c.openings[PAF] = 3;
    BarCodeInput in;
    in.firstArticle = "123456", in.documentationLanguage = 1;
    // After the article and "40" come the port pairs PAV 04, AAV 00, AAF 05, PAF 07, where items
    // 2, 0, 1 and 3 supply the digits. The 19th character is 1 here and 3 for a left-hand unit.
    EXPECT_EQ(GetBarCode(c, in), "12345640040005070110000");
    // Left: the pairs AAV, PAV, PAF, AAF.
    c.orientation = 1;
    EXPECT_EQ(GetBarCode(c, in), "12345640000407050130000");
    // The flag raises the 19th character by one, from 3 to 4, and stays set for the codes below.
    in.flowLs = true;
    EXPECT_EQ(GetBarCode(c, in).mid(18, 1), "4");

    // Position 7 depends on the antifreeze: 4 for 0 and 3, 5 for 1 and 2, 8 for 4. Position 8 can
    // be a letter, so the code must stay text.
    const struct {
        int antifreeze, fanControl, climate, postHeating;
        const char* positions7to8;
        const char* position20;
    } cases[] = {
        {3, 0, 0, 1, "42", "0"}, {1, 0, 1, 2, "58", "0"}, {2, 1, 0, 3, "54", "0"},
        {4, 1, 1, 4, "8A", "1"}, {0, 1, 1, 0, "49", "0"}, {4, 0, 1, 3, "87", "0"},
    };
    for (const auto& k : cases) {
        Choices d;
        d.antifreeze = k.antifreeze, d.fanControl = k.fanControl, d.climate = k.climate, d.postHeating = k.postHeating;
        const QString code = GetBarCode(d, in);
        ASSERT_EQ(code.size(), 23);
        // The names count positions from one but mid() counts from zero, hence 6 for position 7
        // and 19 for position 20.
        EXPECT_EQ(code.mid(6, 2), k.positions7to8) << k.antifreeze << k.fanControl << k.climate << k.postHeating;
        EXPECT_EQ(code.mid(19, 1), k.position20);
    }

    // Every port of a small size carries ER: "02" in the first two pairs.
    Choices er;
    er.openings = {4, 4, 4, 4};
    // Orientation swaps ports only within the first two pairs and within the last two, so equal
    // items give the same digits either way.
    for (int orientation : {0, 1}) {
        er.orientation = orientation;
        EXPECT_EQ(GetBarCode(er, in).mid(8, 8), "02020101") << orientation;
    }

    in.firstArticle = "12345";
    EXPECT_EQ(GetBarCode(c, in), "");
    // The full article number is restored so that the disabled flag alone accounts for the empty
    // code.
    in.firstArticle = "123456", in.enabled = false;
    EXPECT_EQ(GetBarCode(c, in), "");
}

TEST(VerticalRules, SchemaLayoutBySize)
{
    const SchemaLayout small = SchemaLayoutFor("OVQVu08");
    EXPECT_EQ(small.panelWidth, 314);
    EXPECT_EQ(small.unitHeight, 274);
    EXPECT_EQ(small.StripWidth(), 314);
    // Size 10 takes the large layout although SmallSize counts it as small for its port items; the
    // two limits must not be merged.
    const SchemaLayout large = SchemaLayoutFor("OVQVu10");
    EXPECT_EQ(large.panelLeft, 350);
    EXPECT_EQ(large.image3, 18);
    EXPECT_EQ(large.StripWidth(), 318);
}
