/*
 * Turns a model key into its size, orientation and drawing zones, and a zone into its hint text
 * and click action. The key questions go through SizeOf, which searches one static table, so a key
 * has to match a table entry exactly. The zone path runs from the rectangle table through
 * HotSpots, which puts the zones in test order, to ZoneAt; the resulting number is what ZoneHint
 * and ZoneClick take. An unknown key is not an error: each function has a neutral answer for it.
 */
#include "series/zh_tovira/config/Models.h"

#include <QHash>

#include <array>

namespace zh {

const std::vector<ModelSize>& ModelSizes()
{
    // Built once and never changed, so the row pointers that SizeOf hands out stay valid for the
    // rest of the program run.
    static const std::vector<ModelSize> sizes = {
        {450, "450 YK R", "450 YK L", "4"},      {600, "600 YK R", "600 YK L", "6"},
        {1000, "1000 YK R", "1000 YK L", "10"},  {1300, "1300 YK R", "1300 YK L", "13"},
        {1600, "1600 YK R", "1600 YK L", "16"},  {2000, "2000 YK R", "2000 YK L", "20"},
    };
    return sizes;
}

const ModelSize* SizeOf(const QString& key)
{
    // The comparison is exact and case-sensitive: "1000 YK R" is found, while "1000" or "1000 yk
    // r" gives nullptr.
    for (const ModelSize& s : ModelSizes())
        if (key == QLatin1String(s.right) || key == QLatin1String(s.left))
            return &s;
    return nullptr;
}

QString SizeCode(const QString& key)
{
    const ModelSize* s = SizeOf(key);
    return s ? QString(s->code) : QString();
}

bool IsRightHand(const QString& key)
{
    const ModelSize* s = SizeOf(key);
    // An unknown key counts as not right-hand, so callers that only distinguish the two sides
    // treat it as left-hand.
    return s && key == QLatin1String(s->right);
}

QString KeyForOrientation(const QString& key, int item)
{
    const ModelSize* s = SizeOf(key);
    if (!s)
        return key;
    // Only item 0 selects the right-hand key; any other value, a negative one included, gives the
    // left-hand key. "1300 YK R" with item 1 becomes "1300 YK L".
    return item == 0 ? QString(s->right) : QString(s->left);
}

bool HasInletConnection(const QString& key)
{
    const ModelSize* s = SizeOf(key);
    // An unknown key answers true, because only the two largest sizes are excluded.
    return !s || (s->size != 1600 && s->size != 2000);
}

int DrawingNumber(const QString& key) { return IsRightHand(key) ? 10 : 20; }

// ---- Zones ------------------------------------------------------------------------

namespace {

// x1, x2, y1, y2 of zones 1 to 11, in drawing pixels at scale 1.
using Rects = std::array<std::array<int, 4>, 11>;

const QHash<QString, Rects>& rectangles()
{
    // The position in a row is the zone number less one, so the order of the rectangles must not
    // change. Each rectangle lists both x bounds before both y bounds: zone 1 of "450 YK R" spans
    // x 276 to 331 and y 278 to 288.
    static const QHash<QString, Rects> table = {
        {"450 YK R", {{{276, 331, 278, 288}, {168, 186, 266, 285}, {276, 332, 264, 276}, {187, 275, 263, 285}, {283, 404, 245, 281}, {551, 570, 187, 224}, {394, 489, 243, 295}, {542, 585, 174, 239}, {447, 501, 150, 225}, {210, 239, 183, 215}, {239, 304, 154, 219}}}},
        {"450 YK L", {{{466, 518, 155, 228}, {529, 574, 171, 237}, {476, 500, 170, 213}, {479, 558, 250, 300}, {283, 404, 245, 281}, {194, 257, 258, 270}, {270, 346, 272, 291}, {168, 252, 272, 285}, {252, 269, 273, 287}, {210, 239, 183, 215}, {239, 304, 154, 219}}}},
        {"600 YK R", {{{266, 321, 298, 308}, {158, 176, 286, 305}, {266, 322, 284, 296}, {177, 265, 283, 305}, {266, 465, 268, 295}, {541, 560, 207, 244}, {384, 479, 263, 315}, {532, 575, 194, 259}, {437, 491, 170, 245}, {200, 229, 203, 235}, {229, 294, 174, 239}}}},
        {"600 YK L", {{{456, 508, 175, 248}, {519, 564, 191, 257}, {466, 490, 190, 233}, {469, 548, 270, 320}, {266, 465, 268, 295}, {184, 247, 278, 290}, {260, 336, 292, 311}, {158, 242, 292, 305}, {242, 259, 293, 307}, {200, 229, 203, 235}, {229, 294, 174, 239}}}},
        {"1000 YK R", {{{256, 311, 318, 328}, {148, 166, 306, 325}, {256, 312, 304, 316}, {167, 255, 303, 325}, {256, 455, 288, 315}, {531, 550, 227, 264}, {374, 469, 283, 335}, {522, 565, 214, 279}, {427, 481, 190, 265}, {190, 219, 223, 255}, {219, 284, 194, 259}}}},
        {"1000 YK L", {{{446, 498, 195, 268}, {509, 554, 211, 277}, {456, 480, 210, 253}, {459, 538, 290, 340}, {256, 455, 288, 315}, {174, 237, 298, 310}, {250, 326, 312, 331}, {148, 232, 312, 325}, {232, 249, 313, 327}, {190, 219, 223, 255}, {219, 284, 194, 259}}}},
        {"1300 YK R", {{{246, 301, 313, 323}, {138, 156, 301, 320}, {246, 302, 299, 311}, {157, 245, 298, 320}, {246, 445, 283, 310}, {521, 540, 222, 259}, {364, 459, 278, 330}, {512, 555, 209, 274}, {417, 471, 185, 260}, {180, 209, 218, 250}, {209, 274, 189, 254}}}},
        {"1300 YK L", {{{436, 488, 190, 263}, {499, 544, 206, 272}, {446, 470, 205, 248}, {449, 528, 285, 335}, {246, 445, 283, 310}, {164, 227, 293, 305}, {240, 316, 307, 326}, {138, 222, 307, 320}, {222, 239, 308, 322}, {180, 209, 218, 250}, {209, 274, 189, 254}}}},
        {"1600 YK R", {{{246, 301, 313, 323}, {138, 156, 301, 320}, {246, 302, 299, 311}, {157, 245, 298, 320}, {246, 445, 283, 310}, {521, 540, 222, 259}, {372, 467, 278, 330}, {512, 555, 209, 274}, {423, 477, 185, 260}, {180, 209, 218, 250}, {209, 274, 189, 254}}}},
        {"1600 YK L", {{{436, 488, 190, 263}, {495, 540, 206, 272}, {446, 470, 205, 248}, {449, 528, 285, 335}, {246, 445, 283, 310}, {164, 227, 293, 305}, {240, 316, 307, 326}, {138, 222, 307, 320}, {222, 239, 308, 322}, {180, 209, 218, 250}, {209, 274, 189, 254}}}},
        {"2000 YK R", {{{236, 291, 308, 318}, {128, 146, 296, 315}, {236, 292, 294, 306}, {147, 235, 293, 315}, {236, 435, 278, 305}, {511, 530, 217, 254}, {354, 449, 273, 325}, {502, 545, 204, 269}, {407, 461, 180, 255}, {170, 199, 213, 245}, {142, 199, 174, 237}}}},
        {"2000 YK L", {{{426, 478, 185, 258}, {489, 534, 201, 267}, {436, 460, 200, 243}, {439, 518, 280, 330}, {236, 435, 278, 305}, {154, 217, 288, 300}, {230, 306, 302, 321}, {128, 212, 302, 315}, {212, 229, 303, 317}, {170, 199, 213, 245}, {142, 199, 174, 237}}}},
    };
    return table;
}

// Later entries win where rectangles overlap, so an inner zone has to come after the one around
// it. On "450 YK R" the point (560, 200) lies in zone 8 and in zone 6 within it; 6 is tested later
// and is the answer. Zone 5 comes first and therefore yields to any zone overlapping it. Each of
// the eleven zones must appear once, or it would never be hit.
constexpr std::array<int, 11> kTestOrder = {5, 1, 2, 3, 4, 8, 9, 6, 7, 10, 11};

}  // namespace

std::vector<HotSpot> HotSpots(const QString& key)
{
    std::vector<HotSpot> spots;
    const auto it = rectangles().constFind(key);
    // The empty list leaves the hit test nothing to match, so ZoneAt finds no zone for an unknown
    // key.
    if (it == rectangles().constEnd())
        return spots;
    for (int zone : kTestOrder) {
        // Zones count from 1 and the array from 0, hence the shift.
        const auto& r = (*it)[static_cast<size_t>(zone - 1)];
        spots.push_back({zone, r[0], r[1], r[2], r[3]});
    }
    return spots;
}

int ZoneAt(const QString& key, float scale, int x, int y) { return plafo::config::HitTest(HotSpots(key), scale, x, y); }

QString ZoneHint(int zone, const ZoneTexts& texts, const std::function<QString(const QString&)>& txt)
{
    // The four air streams: fresh, extract, supply and exhaust air.
    const auto A = [&txt] { return txt("txt0508"); };
    // The stream names are lambdas so that only the texts the requested zone needs are looked up.
    // They hold `txt` by reference, which is sound because they do not outlive the call.
    const auto B = [&txt] { return txt("txt0509"); };
    const auto C = [&txt] { return txt("txt0510"); };
    const auto D = [&txt] { return txt("txt0511"); };
    switch (zone) {
    case 1: return D();
    case 2: return A();
    case 3: return txt("txt0355") + " (" + D() + ")";
    case 4: return txt("txt0296") + " (" + texts.supplyFilterClass + ") - (" + A() + ")";
    case 5: return txt("txt0568");
    case 6: return txt("txt0466") + " (" + C() + ")";
    case 7: return txt("txt0296") + " (" + texts.extractFilterClass + ") - (" + B() + ")";
    case 8: return C();
    case 9: return B();
    case 10: return txt("txt0625");
    case 11: return txt("txt0666");
    default: return QString();
    }
}

ZoneAction ZoneClick(int zone)
{
    // The connections, the drain and the control box (1, 2, 8 to 11) share the default with 0, the
    // number for a point outside the rectangles.
    switch (zone) {
    case 3: return ZoneAction::ExhaustFan;
    case 4: return ZoneAction::SupplyFilter;
    case 5: return ZoneAction::Exchanger;
    case 6: return ZoneAction::SupplyFan;
    case 7: return ZoneAction::ExhaustFilter;
    default: return ZoneAction::None;
    }
}

}  // namespace zh
