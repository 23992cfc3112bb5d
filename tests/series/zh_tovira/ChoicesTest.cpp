// The remembered choices: defaults, storing and restoring with fallbacks.
#include "series/zh_tovira/config/Choices.h"

#include <gtest/gtest.h>

using namespace zh;

namespace {

Offered Everything()
{
    return {[](int, int) { return true; }, [](int) { return true; }};
}

TEST(ZhChoices, DefaultsAreLeftNoPreHeaterAndThePump)
{
    const RememberedChoices d = DefaultChoices();
    for (size_t i = 0; i < d.size(); ++i)
        EXPECT_EQ(d[i], i == slot::Orientation || i == slot::Pump ? 1 : 0) << i;
    const Choices c = RestoreChoices(d, Everything());
    EXPECT_EQ(c.orientation, 1);
    EXPECT_EQ(c.preHeating, 0);
    EXPECT_FALSE(c.coilBox);
    EXPECT_TRUE(c.box.pump);
}

TEST(ZhChoices, StoredChoicesComeBackAndOtherSlotsStay)
{
    RememberedChoices stored = DefaultChoices();
    stored[3] = 7;  // a slot this window does not use
    Choices c;
    c.orientation = 0;
    c.preHeating = 1;
    c.coilBox = true;
    c.box = {3, 1, 2, 1, 2, false};
    StoreChoices(stored, c);
    EXPECT_EQ(stored[3], 7);
    EXPECT_EQ(stored[slot::Application], 3);
    EXPECT_EQ(stored[slot::Pump], 0);
    EXPECT_EQ(RestoreChoices(stored, Everything()), c);
}

TEST(ZhChoices, AChoiceNotOfferedFallsBack)
{
    RememberedChoices stored = DefaultChoices();
    stored[slot::Orientation] = 0;
    stored[slot::PreHeating] = 1;
    stored[slot::ValveKit] = 2;
    stored[slot::Application] = 9;  // beyond the group's items
    stored[slot::CoilBox] = 1;
    Offered offered;
    // No orientation is enabled, only item 0 of the other groups and the five
    // applications; no check box.
    offered.item = [](int s, int item) {
        if (s == slot::Orientation)
            return false;
        return s == slot::Application ? item < 5 : item == 0;
    };
    offered.check = [](int) { return false; };
    const Choices c = RestoreChoices(stored, offered);
    EXPECT_EQ(c.orientation, 1);  // the orientation falls back to left
    EXPECT_EQ(c.preHeating, 0);
    EXPECT_EQ(c.box.valveKit, 0);
    EXPECT_EQ(c.box.application, 0);
    EXPECT_FALSE(c.coilBox);
    EXPECT_FALSE(c.box.pump);
}

}  // namespace
