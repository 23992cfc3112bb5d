/*
 * Turns a unit's choices into drawing-number steps and remembered slots and mirrors them between
 * sides, working only on the arguments passed.
 */
#include "catalogue/kit/CatalogueChoices.h"

#include <utility>

namespace catalogue {

// Item 3 with servo 2 and duct 1 gives 40000 + 200 = 40200; a duct index outside 0 to 2 adds
// nothing.
int OpeningStep(int item, const Choices& c)
{
    int n = 0;
    if (item == 2 || item == 3 || item == 6)
        n += c.servo == 1 ? 20000 : c.servo == 2 ? 40000 : 0;
    if (c.duct >= 0 && c.duct <= 2)
        n += (c.duct + 1) * 100;
    return n;
}

// Leaves the orientation itself unchanged; a second call undoes the first.
void SwapSides(Choices& c)
{
    std::swap(c.openings[PAV], c.openings[AAV]);
    std::swap(c.openings[AAF], c.openings[PAF]);
    std::swap(c.coilLeft, c.coilRight);
    std::swap(c.filterLeft, c.filterRight);
}

void StoreChoices(RememberedChoices& memory, const Choices& c, const SlotLayout& l)
{
    // Skips a slot of -1; a value above 255 would wrap in the quint8.
    const auto put = [&memory](int s, int value) {
        if (s >= 0 && s < static_cast<int>(memory.size()))
            memory[s] = static_cast<quint8>(value < 0 ? 0 : value);
    };
    // Must come before the writes, since skipped slots would otherwise keep old values.
    memory.fill(0);
    put(l.antifreeze, c.antifreeze);
    put(l.mounting, c.mounting);
    // Without this test, -1 + 1 would put the second opening into slot 0.
    if (l.firstOpening >= 0)
        for (int i = 0; i < 4; ++i)
            put(l.firstOpening + i, c.openings[i]);
    put(l.postHeating, c.postHeating);
    put(l.fanControl, c.fanControl);
    put(l.mountingKit, c.mountingKit);
    put(l.coilBox, c.coilBox);
    put(l.coilApplication, c.coilApplication);
    put(l.coilLeft, c.coilLeft);
    put(l.coilRight, c.coilRight);
    put(l.valveKit, c.valveKit);
    put(l.coilMounting, c.coilMounting);
    put(l.duct, c.duct);
    put(l.orientation, c.orientation);
    put(l.rotor, c.rotor);
    put(l.fan, c.fan);
    put(l.prefilter, c.prefilter);
    put(l.filterBox, c.filterBox);
    put(l.filterKind, c.filterKind);
    put(l.filterLeft, c.filterLeft);
    put(l.filterRight, c.filterRight);
    put(l.servo, c.servo);
    put(l.climate, c.climate);
    put(l.fireBypass, c.fireBypass);
}

}  // namespace catalogue
