/*
 * Keeps the configuration window's choices in numbered slots and turns them back into items that
 * can be shown. ResetMemory seeds a fresh memory, StoreChoices writes a Choices out, and
 * RestoreChoices reads the slots back, passing the multi-item groups through Restore, which tests
 * them against what the model and the opening offer. All three address the memory through the one
 * layout from Slots(), so a slot number changed there moves for writing and reading alike.
 */
#include "catalogue/vertical/config/VerticalMemory.h"

#include "catalogue/vertical/config/VerticalRules.h"

#include <algorithm>
#include <functional>

namespace vertical {

namespace {

// The remembered item when offered, else the fallback when offered, else
// the first item offered (0 when none is).
int Restore(int remembered, int count, const std::function<bool(int)>& offered, int fallback)
{
    const int item = catalogue::RestoredItem(remembered, count, offered, fallback);
    // The range test comes first because some predicates index a five-element array with the item.
    // The scan below also covers a fallback that is itself not offered.
    if (item >= 0 && item < count && offered(item))
        return item;
    for (int i = 0; i < count; ++i)
        if (offered(i))
            return i;
    return 0;
}

// Clamps instead of wrapping: a preset of 300 is kept as 255, which lies outside each group's
// range, and not as 44.
quint8 Byte(int v) { return static_cast<quint8>(std::clamp(v, 0, 255)); }

}  // namespace

const catalogue::SlotLayout& Slots()
{
    static const catalogue::SlotLayout layout = [] {
        catalogue::SlotLayout l;
        l.climate = 18;
        l.silencer = 19;
        l.servo = 29;
        return l;
    }();
    return layout;
}

void ResetMemory(RememberedChoices& memory, const OpeningContext& ctx)
{
    const catalogue::SlotLayout& s = Slots();
    memory.fill(0);
    // Item 0 of the servo-motor is not offered on restoring, so the zero fill alone would leave no
    // usable item here.
    memory[s.servo] = 1;
    memory[s.antifreeze] = Byte(ctx.antifreezePreset);
    memory[s.climate] = Byte(ctx.climatePreset);
    memory[s.duct] = Byte(ctx.ductPreset);
}

void StoreChoices(RememberedChoices& memory, const Choices& c) { catalogue::StoreChoices(memory, c, Slots()); }

Choices RestoreChoices(const RememberedChoices& m, const OpeningContext& ctx)
{
    const catalogue::SlotLayout& s = Slots();
    const auto any = [](int) { return true; };
    Choices c;
    c.mounting = 0;
    c.orientation = Restore(m[s.orientation], 2, any, 0);
    // The 230 V heaters are not offered at an opening.
    c.antifreeze = Restore(m[s.antifreeze], 5, [](int it) { return it != 2; }, ctx.antifreezePreset);
    c.postHeating = Restore(m[s.postHeating], 5, [](int it) { return it != 4; }, 0);
    const std::array<bool, 5> ports = PortItems(ctx.model);
    for (int i = 0; i < 4; ++i)
        c.openings[i] = Restore(m[s.firstOpening + i], 5, [&ports](int it) { return ports[it]; }, DefaultPortItem(ctx.model));
    c.climate = Restore(m[s.climate], 2, any, ctx.climatePreset);
    c.fanControl = Restore(m[s.fanControl], 2, any, 0);
    const auto ductOffered = [&ctx](int it) {
        return it == 0 || (!ctx.dusano && (it == 1 ? ctx.ductSlipClamps : ctx.ductFrame));
    };
    c.duct = Restore(m[s.duct], 3, ductOffered, ctx.ductPreset);
    c.servo = Restore(m[s.servo], 3, [](int it) { return it != 0; }, 1);
    c.fan = Restore(m[s.fan], 2, [&ctx](int it) { return it == 0 ? ctx.fanZA : ctx.fanOther; }, ctx.fanZA ? 0 : 1);
    c.coilBox = m[s.coilBox] != 0;
    c.coilApplication = Restore(m[s.coilApplication], 7, [](int it) { return it != 0; }, 1);
    // The duct must be restored before this line, since it decides which side items exist. The
    // fallback 0 is not offered on the small sizes, where the scan in Restore ends at item 4.
    const std::array<bool, 5> sides = CoilSideItems(ctx.model, c.duct);
    const auto sideOffered = [&sides](int it) { return sides[it]; };
    c.coilLeft = Restore(m[s.coilLeft], 5, sideOffered, 0);
    c.coilRight = Restore(m[s.coilRight], 5, sideOffered, 0);
    c.valveKit = Restore(m[s.valveKit], 3, any, 0);
    c.coilMounting = Restore(m[s.coilMounting], 2, any, 0);
    c.mountingKit = ctx.mountingKitOffered && m[s.mountingKit] != 0;
    c.prefilter = m[s.prefilter] != 0;
    c.silencer = m[s.silencer] != 0;
    return c;
}

}  // namespace vertical
