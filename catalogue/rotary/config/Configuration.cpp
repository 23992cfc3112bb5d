/*
 * Derives drawing numbers, fan codes and remembered choices from a model name and the current
 * choices, without a window. A model's place in one list gives its size base, to which the drawing
 * functions add steps for each choice. For the memory, ResetMemory writes the starting values, and
 * RestoreChoices reads slots back one by one, checking items against rules that may depend on
 * choices already restored. The overloads that take a size base, layout or rules serve other
 * series; the short ones fill in the rotary unit's own.
 */
#include "catalogue/rotary/config/Configuration.h"

#include "catalogue/rotary/config/Relabel.h"

#include <QStringList>


namespace rotary {

namespace {

// The models in the order of their size bases (1000, 2000, ...).
const QStringList& Models()
{
    // The order is part of the numbering: inserting or moving a model would shift the drawing
    // numbers of those after it. New models belong at the end.
    static const QStringList models{"OVWT05", "OVWT08", "OVWT10", "OVWT12", "OVWT14", "OVWT16",
                                    "OVWT13", "OVWT18", "OVWT20", "OVWT24", "OVWT26"};
    return models;
}

// Codes of the items 0 to 6 of each opening; item 7 has its own rule.
constexpr std::array<std::array<int, 7>, 4> kOpeningCodes{{
    {70, 72, 73, 71, 79, 74, 75},  // PAV
    {60, 66, 61, 65, 69, 62, 63},  // AAF
    {80, 82, 81, 83, 89, 84, 85},  // PAF
    {90, 94, 91, 93, 99, 95, 96},  // AAV
}};

}  // namespace

int SizeBase(const QString& model)
{
    const qsizetype i = Models().indexOf(model);
    // OVWT13 is at index 6, so its base is (6 + 1) * 1000 = 7000.
    return i < 0 ? 0 : static_cast<int>(i + 1) * 1000;
}

bool SmallSize(const QString& model) { return model == "OVWT05" || model == "OVWT08" || model == "OVWT10"; }

bool LargeGroup(const QString& model)
{
    return model == "OVWT18" || model == "OVWT20" || model == "OVWT24" || model == "OVWT26";
}

QString FanCode(const QString& model, int fanItem) { return catalogue::FanCodeFor(fanItem, LargeGroup(model)); }

int UnitDrawing(const QString& model, const Choices& c) { return UnitDrawingAt(SizeBase(model), c); }

int UnitDrawingAt(int sizeBase, const Choices& c)
{
    // Indexed by the post-heating item. For OVWT10 (base 3000) with orientation 1, rotor 0, fan 0,
    // the pre-filter and post-heating 3, the sum is 3000 + 12 + 100 + 6 + 1 + 32 = 3151.
    static constexpr int kPostHeatingStep[] = {0, 4, 2, 32};
    int n = sizeBase;
    if (c.orientation == 1)
        n += 12;
    // For the rotor and the fan it is item 0 that adds a step; item 1 leaves the number as it is.
    if (c.rotor == 0)
        n += 100;
    if (c.fan == 0)
        n += 6;
    if (c.prefilter)
        n += 1;
    // Keeps the index inside the table; an item outside 0 to 3 adds nothing.
    if (c.postHeating >= 0 && c.postHeating < 4)
        n += kPostHeatingStep[c.postHeating];
    return n;
}

int OpeningCode(Opening opening, int item, const Choices& c)
{
    // The opening picks the row, so the rows of the table must stay in the order of the Opening
    // values. Every item outside 0 to 6, not just 7, goes on to the switch.
    if (item >= 0 && item < 7)
        return kOpeningCodes[opening][item];
    switch (opening) {
    case PAV:
        return 77;
    case AAF:
        // For these two openings the last item has two codes, depending on choices beyond the item
        // itself; PAV and AAV have one.
        return AafJoined(c) ? 68 : 67;
    case PAF:
        return PafJoined(c) ? 88 : 87;
    case AAV:
        return 97;
    }
    return 0;
}

int OpeningDrawing(const QString& model, Opening opening, const Choices& c)
{
    return OpeningDrawingAt(SizeBase(model), opening, c);
}

int OpeningDrawingAt(int sizeBase, Opening opening, const Choices& c)
{
    const int item = c.openings[opening];
    // AAF with item 2 on base 2000 gives 2000 + 61 = 2061 before the step is added.
    return sizeBase + OpeningCode(opening, item, c) + catalogue::OpeningStep(item, c);
}

const catalogue::SlotLayout& Slots()
{
    static const catalogue::SlotLayout layout = [] {
        // Only the rotor and servo slots are set here; the others keep the defaults of SlotLayout.
        catalogue::SlotLayout l;
        l.rotor = slot::Rotor;
        l.servo = slot::Servo;
        return l;
    }();
    return layout;
}

void ResetMemory(catalogue::RememberedChoices& memory, int antifreezePreset, int ductPreset)
{
    ResetMemory(memory, antifreezePreset, ductPreset, Slots());
}

void ResetMemory(catalogue::RememberedChoices& memory, int antifreezePreset, int ductPreset,
                 const catalogue::SlotLayout& layout)
{
    // The zeros must be written first, as the fill would wipe the three values put afterwards.
    memory.fill(0);
    const auto put = [&memory](int s, int value) {
        // A layout marks a choice it does not remember with -1, which is skipped here rather than
        // written outside the memory. A slot holds one byte, so values must lie between 0 and 255.
        if (s >= 0 && s < static_cast<int>(memory.size()))
            memory[s] = static_cast<quint8>(value);
    };
    put(layout.servo, 1);
    put(layout.antifreeze, antifreezePreset);
    put(layout.duct, ductPreset);
}

void StoreChoices(catalogue::RememberedChoices& memory, const Choices& c) { catalogue::StoreChoices(memory, c, Slots()); }

RestoreRules RotaryRestoreRules(const QString& model)
{
    RestoreRules r;
    r.layout = Slots();
    r.openingItems = 8;
    // The rules are returned and used after this call ends, so the lambdas capture the model and
    // the flags by value; a captured reference would dangle.
    r.openingEnabled = [model](Opening o, int it, const Choices& c) { return OpeningItemEnabled(o, it, model, c); };
    // Small sizes fall back to item 4, the "ER" component, where the others fall back to item 0.
    r.defaultOpening = SmallSize(model) ? 4 : 0;
    const bool offers230 = PostHeating230Offered(model);
    r.postHeatingEnabled = [offers230](int it) { return it != 3 || offers230; };
    // The coil application's item 0 is never offered.
    r.applicationEnabled = [](int it) { return it != 0; };
    r.applicationFallback = 1;
    r.boxSideItems = 6;
    const bool small = SmallSize(model);
    r.boxSideEnabled = [small](bool left, int it, const Choices& c) { return BoxSideItemEnabledBySize(left, it, small, c); };
    return r;
}

Choices RestoreChoices(const catalogue::RememberedChoices& m, const Choices& start, const RestoreContext& ctx)
{
    return RestoreChoices(m, start, ctx, RotaryRestoreRules(ctx.model));
}

Choices RestoreChoices(const catalogue::RememberedChoices& m, const Choices& start, const RestoreContext& ctx,
                       const RestoreRules& rules)
{
    using catalogue::RestoredItem;
    const catalogue::SlotLayout& layout = rules.layout;
    // Starting from a copy means that a choice without a slot, or a check box that is not offered,
    // keeps the window's value.
    Choices c = start;
    const auto kept = [](int s) { return s >= 0 && s < static_cast<int>(std::tuple_size_v<catalogue::RememberedChoices>); };
    // Restores the choice of slot `s` (kept as it is without a slot).
    const auto restore = [&](int& choice, int s, int count, const std::function<bool(int)>& enabled, int fallback) {
        if (kept(s))
            choice = RestoredItem(m[s], count, enabled, fallback);
    };
    const auto tick = [&](bool& choice, int s, bool offered) {
        // Only a stored 1 ticks the box; any other value clears it.
        if (kept(s) && offered)
            choice = m[s] == 1;
    };
    const auto all = [](int) { return true; };

    // The order matters from here on: the checks for openings and box sides receive `c` itself, so
    // they see what has been restored above them and the starting values of the rest.
    restore(c.orientation, layout.orientation, 2, all, 0);
    restore(c.antifreeze, layout.antifreeze, 2, all, ctx.antifreezePreset);
    restore(c.mounting, layout.mounting, 2, all, 0);
    // One slot number serves all four openings, which take consecutive slots from it: with 2 as
    // the first, slots 2 to 5.
    if (kept(layout.firstOpening))
        for (int i = 0; i < 4; ++i) {
            // When opening `i` is checked, the openings before it are already restored and those
            // after it still hold their starting values.
            const auto enabled = [&](int it) { return rules.openingEnabled(static_cast<Opening>(i), it, c); };
            restore(c.openings[i], layout.firstOpening + i, rules.openingItems, enabled, rules.defaultOpening);
        }
    restore(c.postHeating, layout.postHeating, 4, rules.postHeatingEnabled, 0);
    restore(c.fanControl, layout.fanControl, 2, all, 0);
    tick(c.mountingKit, layout.mountingKit, ctx.mountingKitOffered);
    tick(c.coilBox, layout.coilBox, ctx.coilBoxOffered);
    restore(c.coilApplication, layout.coilApplication, 7, rules.applicationEnabled, rules.applicationFallback);
    restore(c.valveKit, layout.valveKit, 3, all, 0);
    restore(c.coilMounting, layout.coilMounting, 2, all, 0);
    restore(c.duct, layout.duct, 3, all, ctx.ductPreset);
    // A box side remembered on another model (MS on a size with round
    // connections) takes the plain side, as the openings do.
    const auto side = [&](int& choice, int s, bool left) {
        // The fallback is worked out at the time of the call, from the choices restored so far;
        // rules without a fallback function give side 0.
        restore(choice, s, rules.boxSideItems, [&](int it) { return rules.boxSideEnabled(left, it, c); },
                rules.boxSideFallback ? rules.boxSideFallback(c) : 0);
    };
    side(c.coilLeft, layout.coilLeft, true);
    side(c.coilRight, layout.coilRight, false);
    // STANDARD is never offered; it stays only when PREMIUM is not available.
    restore(c.rotor, layout.rotor, 2, [&](int it) { return it == 0 && ctx.rotorPremium; }, ctx.rotorPremium ? 0 : 1);
    // A remembered item 0 gives way to item 1 when ZA is not available. With neither item
    // available the result is also 1.
    const auto fanEnabled = [&](int it) { return it == 0 ? ctx.fanZA : ctx.fanOther; };
    restore(c.fan, layout.fan, 2, fanEnabled, ctx.fanZA ? 0 : 1);
    tick(c.prefilter, layout.prefilter, ctx.prefilterOffered);
    tick(c.filterBox, layout.filterBox, ctx.filterBoxOffered);
    // Both items are enabled, so the fallback of 1 matters only for a stored value outside the
    // two.
    restore(c.filterKind, layout.filterKind, 2, all, 1);
    // The filter box sides come after the filter box and filter kind, so their check sees the
    // restored values of both.
    side(c.filterLeft, layout.filterLeft, true);
    side(c.filterRight, layout.filterRight, false);
    // The servo-motor's item 0 is never offered.
    restore(c.servo, layout.servo, 3, [](int it) { return it != 0; }, 1);
    return c;
}

}  // namespace rotary
