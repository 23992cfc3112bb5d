/*
 * Carries a configuration's choices over between two openings of the window as an array of bytes.
 * StoreChoices narrows item indexes to bytes, and RestoreChoices reads the same slots back,
 * replacing what the window does not offer at that moment. The post-heating and Tovira fields have
 * no slot, so they come back at their defaults.
 */
#include "series/zh_tovira/config/Choices.h"

#include <algorithm>

namespace zh {

RememberedChoices DefaultChoices()
{
    RememberedChoices r{};
    r[slot::Orientation] = 1;
    r[slot::Pump] = 1;
    return r;
}

void StoreChoices(RememberedChoices& stored, const Choices& c)
{
    // A negative item, such as -1, is stored as 0; the cast alone would turn it into 255.
    const auto byte = [](int item) { return static_cast<quint8>(std::max(0, item)); };
    stored[slot::PreHeating] = byte(c.preHeating);
    stored[slot::CoilBox] = c.coilBox ? 1 : 0;
    stored[slot::Application] = byte(c.box.application);
    stored[slot::LeftBox] = byte(c.box.leftBox);
    stored[slot::RightBox] = byte(c.box.rightBox);
    stored[slot::ValveKit] = byte(c.box.valveKit);
    stored[slot::Mounting] = byte(c.box.mounting);
    stored[slot::Orientation] = byte(c.orientation);
    stored[slot::Pump] = c.box.pump ? 1 : 0;
}

Choices RestoreChoices(const RememberedChoices& stored, const Offered& offered)
{
    const auto item = [&](int s, int fallback) {
        const int remembered = stored[static_cast<size_t>(s)];
        return offered.item(s, remembered) ? remembered : fallback;
    };
    // Only the byte 1 counts as checked, and offered.check is asked only in that case.
    const auto check = [&](int s) { return stored[static_cast<size_t>(s)] == 1 && offered.check(s); };
    Choices c;
    c.orientation = item(slot::Orientation, 1);
    c.coilBox = check(slot::CoilBox);
    c.preHeating = item(slot::PreHeating, 0);
    c.box.application = item(slot::Application, 0);
    c.box.leftBox = item(slot::LeftBox, 0);
    c.box.rightBox = item(slot::RightBox, 0);
    c.box.valveKit = item(slot::ValveKit, 0);
    c.box.mounting = item(slot::Mounting, 0);
    c.box.pump = check(slot::Pump);
    return c;
}

}  // namespace zh
