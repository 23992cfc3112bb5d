// The vertical unit's remembered choices: a fresh memory from the presets,
// a round trip through the slots, and the fallbacks of groups whose
// remembered item (or fallback) is not offered.
#include "catalogue/vertical/config/VerticalMemory.h"

#include <gtest/gtest.h>

using namespace vertical;

TEST(VerticalMemory, AFreshOpeningTakesThePresetsAndTheDefaults)
{
    OpeningContext ctx;
    ctx.model = "OVQVu12", ctx.antifreezePreset = 3, ctx.climatePreset = 1, ctx.ductPreset = 2;
    RememberedChoices memory;
    memory.fill(7);
    ResetMemory(memory, ctx);
    const Choices c = RestoreChoices(memory, ctx);
    EXPECT_EQ(c.antifreeze, 3);
    EXPECT_EQ(c.climate, 1);
    EXPECT_EQ(c.duct, 2);
    EXPECT_EQ(c.servo, 1);
    EXPECT_EQ(c.openings, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(c.coilApplication, 1);  // application 0 is not offered
    EXPECT_EQ(c.postHeating, 0);
    EXPECT_FALSE(c.silencer);

    // On the small sizes the ports carry ER, the box sides too.
    ctx.model = "OVQVu05";
    const Choices small = RestoreChoices(memory, ctx);
    EXPECT_EQ(small.openings, (std::array<int, 4>{4, 4, 4, 4}));
    EXPECT_EQ(small.coilLeft, 4);
    EXPECT_EQ(small.coilRight, 4);
}

TEST(VerticalMemory, StoredChoicesComeBack)
{
    OpeningContext ctx;
    ctx.model = "OVQVu14";
    Choices c = RestoreChoices(RememberedChoices{}, ctx);
    c.orientation = 1, c.antifreeze = 1, c.postHeating = 3, c.openings = {2, 1, 3, 0}, c.climate = 1;
    c.fanControl = 1, c.duct = 1, c.servo = 2, c.fan = 1, c.coilBox = true, c.coilApplication = 5;
    c.coilLeft = 3, c.coilRight = 0, c.valveKit = 2, c.coilMounting = 1, c.mountingKit = true, c.prefilter = true,
    c.silencer = true;
    RememberedChoices memory{};
    StoreChoices(memory, c);
    EXPECT_EQ(memory[19], 1);  // the silencer's slot
    EXPECT_EQ(RestoreChoices(memory, ctx), c);
}

TEST(VerticalMemory, ItemsNotOfferedFallBackToOnesThatAre)
{
    OpeningContext ctx;
    ctx.model = "OVQVu12";
    Choices c = RestoreChoices(RememberedChoices{}, ctx);
    c.antifreeze = 2, c.postHeating = 4, c.servo = 0, c.duct = 1, c.fan = 1, c.mountingKit = true;
    c.openings = {4, 4, 4, 4}, c.coilLeft = 4, c.coilRight = 3;
    RememberedChoices memory{};
    StoreChoices(memory, c);

    ctx.antifreezePreset = 2;  // a preset the group does not offer either
    ctx.ductSlipClamps = false, ctx.ductPreset = 1;
    ctx.fanOther = false, ctx.mountingKitOffered = false;
    const Choices r = RestoreChoices(memory, ctx);
    EXPECT_EQ(r.antifreeze, 0);
    EXPECT_EQ(r.postHeating, 0);
    EXPECT_EQ(r.servo, 1);
    EXPECT_EQ(r.duct, 0);
    EXPECT_EQ(r.fan, 0);
    EXPECT_FALSE(r.mountingKit);
    // ER remembered from a small size: the large size's port default.
    EXPECT_EQ(r.openings, (std::array<int, 4>{0, 0, 0, 0}));
    // SC remembered with slip clamps, now standard ducts: the plain side.
    EXPECT_EQ(r.coilLeft, 0);
    EXPECT_EQ(r.coilRight, 0);

    // No fan of either make offered: the first make.
    ctx.fanZA = false;
    EXPECT_EQ(RestoreChoices(memory, ctx).fan, 0);
    // A Dusano installation offers standard ducts only.
    ctx.fanZA = true, ctx.ductSlipClamps = true, ctx.dusano = true;
    EXPECT_EQ(RestoreChoices(memory, ctx).duct, 0);
}
