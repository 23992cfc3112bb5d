// The twelve models of the Orvex ZH series and the zones of their drawing.
//
// A model key is the size, " YK " and the orientation letter ("1000 YK R");
// it names a row of table HR, the model's rows of singularites and the
// TYPEHR of tables prix and dessins. The start window opens the left-hand
// key of a size; the orientation group switches between the two keys.
//
// The drawing of each key is a map of eleven zones: 1 and 2 the outdoor-side
// exhaust and fresh-air connections, 3 the extract fan, 4 the supply filter,
// 5 the heat exchanger, 6 the supply fan, 7 the extract filter, 8 and 9 the
// indoor-side supply and extract connections, 10 the condensate drain and
// 11 the control box (hints only).
#pragma once

#include "series/plafo/config/HotSpots.h"

#include <QString>

#include <functional>
#include <vector>

namespace zh {

struct ModelSize {
    int size;
    const char* right;  // right-hand key
    const char* left;   // left-hand key
    const char* code;   // size code (`Taille` of the option list)
};
// The six sizes, smallest first.
const std::vector<ModelSize>& ModelSizes();

// The size row of a key; nullptr for a key of no size.
const ModelSize* SizeOf(const QString& key);
// The size code of a key; empty for a key of no size.
QString SizeCode(const QString& key);
bool IsRightHand(const QString& key);
// The key of the same size for orientation item 0 (right) or 1 (left); the
// key itself when it has no size.
QString KeyForOrientation(const QString& key, int item);
// The sizes 1600 and 2000 take the air in without a circular connection ER.
bool HasInletConnection(const QString& key);

// ---- Zones --------------------------------------------------------------------

using plafo::config::HotSpot;
using plafo::config::ZoneAction;

// The rectangles of a key in the order they are tested (zones 5, 1, 2, 3, 4,
// 8, 9, 6, 7, 10, 11), so that the last match wins: a fan inside its
// connection shows the fan. Empty for a key without a drawing.
std::vector<HotSpot> HotSpots(const QString& key);
// The zone at (x, y) of the drawing at `scale`; 0 outside every rectangle.
int ZoneAt(const QString& key, float scale, int x, int y);

// What the hint of a zone names besides the translated keys: the classes of
// the two filters (field txt2 of their component records).
struct ZoneTexts {
    QString supplyFilterClass;
    QString extractFilterClass;
};
// The translated hint of a zone; empty for zone 0 and unknown zones. `txt`
// looks a translation key up.
QString ZoneHint(int zone, const ZoneTexts& texts, const std::function<QString(const QString&)>& txt);
// What a click on a zone opens: the fans (3, 6), the filters (4, 7) and the
// exchanger (5); the other zones nothing.
ZoneAction ZoneClick(int zone);

// The picture of a key's zone is row (key, DrawingNumber(key), zone) of
// table dessins: 10 for the right-hand keys, 20 for the left-hand ones.
int DrawingNumber(const QString& key);

}  // namespace zh
