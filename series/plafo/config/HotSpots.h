// The zones of the configuration window's drawing: the hot-spot rectangles
// of each model key, the hit-test, the hint of each zone and what a click on
// it opens.
//
// Zones: 1 and 2 the connections of the first end, 3 the exhaust fan, 4 the
// supply filter, 5 the heat exchanger, 6 the supply fan, 7 the exhaust
// filter, 8 and 9 the connections of the second end, 10 the second end
// between them, 11 the electrical box, 12 and 13 the roof and the base frame
// of the outdoor version, 14 and 15 the electric pre- and post-heater.
#pragma once

#include "framework/PictureZones.h"

#include <QString>

#include <functional>
#include <vector>

namespace plafo::config {

// One rectangle in drawing pixels at scale 1, bounds inclusive: the
// framework's zone rectangle.
using HotSpot = ZoneRect;

// The rectangles of a key in test order. The left-hand keys "450 YK L",
// "600 YK L", "800 YK L" and "1000 YK L" use the list of their right-hand
// key with the zones exchanged in pairs (1-8, 2-9, 3-6, 4-7); every other
// key without a list of its own (the other left-hand and left outdoor keys)
// has none.
std::vector<HotSpot> HotSpots(const QString& key);

// The zone at (x, y) of the drawing shown at `scale`: each rectangle whose
// bounds, multiplied by the scale and rounded, contain the point assigns its
// zone, so the last containing rectangle wins (a zone-0 rectangle takes a
// zone back); 0 outside every rectangle.
int HitTest(const QString& key, float scale, int x, int y);
// The same over a list of rectangles in test order (the last match wins).
int HitTest(const std::vector<HotSpot>& spots, float scale, int x, int y);

// What the hint of a zone needs besides the zone.
struct ZoneContext {
    int mounting = 0;            // wwRadioGroupVEX item
    bool preElectric = false;    // wwRadioGroup1 on item 1
    bool postElectric = false;   // wwRadioGroup8 on item 1
    QString supplyFilterClass;   // field txt2 of the supply filter's record (FILTREpul)
    QString exhaustFilterClass;  // field txt2 of the exhaust filter's record (FILTREext)
};

// The translated hint of a zone; empty for zone 0, an unknown zone and a
// heater zone whose heater is not chosen. `txt` looks a translation key up.
QString ZoneHint(int zone, const ZoneContext& context, const std::function<QString(const QString&)>& txt);

// What a click on a zone opens (after the pressure drops are recomputed).
enum class ZoneAction {
    None,
    FirstEndView,   // zones 1, 2: side view "_d" (or "_t")
    ExhaustFan,     // zone 3
    SupplyFilter,   // zone 4
    Exchanger,      // zone 5
    SupplyFan,      // zone 6
    ExhaustFilter,  // zone 7
    SecondEndView,  // zones 8, 9, 10: side view "_g" (or "_t")
    PreHeater,      // zone 14 with electric pre-heating
    PostHeater,     // zone 15 with electric post-heating
};
ZoneAction ZoneClick(int zone, const ZoneContext& context);

// The side view a click shows, as the data names it ("450 YK R_d.wmf"); empty
// when the key has none for that end (the second end of the T models).
QString SideView(const QString& key, ZoneAction action);

}  // namespace plafo::config
