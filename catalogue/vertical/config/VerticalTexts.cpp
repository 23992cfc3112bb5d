/*
 * Words the accessories of ports and box sides, and maps a point on the unit drawing to a zone and
 * its hint. BodyZone picks a column of the hot spot table from size and orientation, passes over
 * zones whose option is not chosen and returns a zone number, which BodyHint turns into text. The
 * accessory texts share one slip-clamp suffix, empty unless the duct connection is 1. Texts come
 * in through the txt callback and filter data through record, so no state is kept between calls.
 */
#include "catalogue/vertical/config/VerticalTexts.h"

#include "catalogue/vertical/config/VerticalModels.h"
#include "catalogue/vertical/config/VerticalRules.h"
#include "framework/Records.h"

namespace vertical {

namespace {

// The hot spots of the unit drawing, in the order they are tested (the
// last that holds the point wins): zone, column (0 right and sizes 05/08,
// 1 right and the larger sizes, 2 left and 05/08, 3 left and larger) and
// the rectangle's inclusive bounds x0, x1, y0, y1. The silencer has two
// rectangles per column.
struct HotSpot {
    int zone, column, x0, x1, y0, y1;
    bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// Zone 0 covers the whole drawing, with the panel width and unit height of SchemaLayoutFor, and
// gives the same 0 as a miss. It has to stay first, or it would hide the zones before it.
constexpr HotSpot kHotSpots[] = {
    {0, 0, 0, 314, 0, 274}, {0, 1, 0, 318, 0, 280}, {0, 2, 0, 314, 0, 274}, {0, 3, 0, 318, 0, 280},
    {1, 0, 19, 64, 166, 233}, {1, 1, 14, 61, 174, 241}, {1, 2, 248, 295, 166, 233}, {1, 3, 256, 306, 174, 241},
    {2, 0, 60, 140, 57, 75}, {2, 1, 58, 143, 56, 66}, {2, 2, 176, 251, 56, 75}, {2, 3, 176, 258, 56, 66},
    {3, 0, 60, 140, 46, 55}, {3, 1, 58, 143, 46, 55}, {3, 2, 176, 251, 46, 55}, {3, 3, 176, 258, 46, 55},
    {4, 0, 92, 232, 118, 221}, {4, 1, 85, 250, 102, 233}, {4, 2, 81, 224, 118, 221}, {4, 3, 68, 231, 102, 233},
    {5, 0, 256, 304, 131, 156}, {5, 1, 264, 309, 134, 156}, {5, 2, 10, 56, 131, 156}, {5, 3, 8, 55, 134, 156},
    {6, 0, 174, 250, 88, 98}, {6, 1, 173, 258, 75, 85}, {6, 2, 61, 139, 88, 98}, {6, 3, 60, 141, 75, 85},
    {7, 0, 249, 295, 166, 233}, {7, 1, 257, 305, 166, 235}, {7, 2, 17, 63, 166, 233}, {7, 3, 14, 61, 166, 235},
    {8, 0, 62, 124, 98, 110}, {8, 1, 60, 130, 85, 96}, {8, 2, 189, 250, 98, 110}, {8, 3, 189, 256, 85, 96},
    {9, 0, 256, 266, 37, 95}, {9, 0, 295, 305, 37, 95},
    {9, 1, 261, 270, 34, 97}, {9, 1, 301, 310, 34, 97},
    {9, 2, 9, 19, 37, 95}, {9, 2, 48, 58, 37, 95},
    {9, 3, 8, 18, 34, 97}, {9, 3, 48, 58, 34, 97},
};

// Zones 3, 5, 8 and 9 count only with their option; without it a point there gives 0. Zone 8
// leaves out antifreeze 3 and 4, which are modulation modes without a heater.
bool ZoneApplies(int zone, const Choices& c)
{
    switch (zone) {
    case 3: return c.prefilter;
    case 5: return c.postHeating != 0;
    case 8: return c.antifreeze == 1 || c.antifreeze == 2;
    case 9: return c.silencer;
    }
    return true;
}

QString Reduction(const Txt& txt) { return txt("txt0347") + " / " + txt("txt0348"); }

QString ElectricHeater(const Txt& txt) { return txt("txt0334") + "\n+\n" + txt("txt0537"); }

}  // namespace

QString SlipClampSuffix(const Choices& c, const Txt& txt) { return c.duct == 1 ? " + " + txt("txt0791") : QString(); }

QString PortAccessoryText(int item, const Choices& c, const Txt& txt, bool reductionWithSlipClamps)
{
    const QString suffix = SlipClampSuffix(c, txt);
    switch (item) {
    // Cutting two characters removes the " +" that joins the suffix to a preceding text; an empty
    // suffix stays empty.
    case 0: return suffix.mid(2);
    case 1: return txt("txt0650") + suffix;
    case 2: return txt("txt0624") + suffix;
    case 3: return txt("txt0624") + " + " + txt("txt0650") + suffix;
    case 4: return Reduction(txt) + (reductionWithSlipClamps ? suffix : QString());
    }
    return {};
}

QString BoxSideText(int item, const Choices& c, const Txt& txt)
{
    switch (item) {
    // Items 1 and 2 read the same, so only the drawing number tells the two dampers apart.
    case 1:
    case 2: return txt("txt0650") + SlipClampSuffix(c, txt);
    case 3: return SlipClampSuffix(c, txt).mid(2);
    case 4: return Reduction(txt);
    }
    return {};
}

int BodyZone(const QString& model, const Choices& c, int x, int y)
{
    if (!KnownModel(model) || (c.orientation != 0 && c.orientation != 1))
        return 0;
    // Not the same set as SmallSize: OVQVu10 counts as small there but uses the larger drawing
    // here.
    const bool small = model == "OVQVu05" || model == "OVQVu08";
    // Orientation 1 on OVQVu12 gives 2 + 1 = 3, the left column of the larger sizes.
    const int column = (c.orientation == 1 ? 2 : 0) + (small ? 0 : 1);
    int zone = 0;
    // The loop runs on after a hit. On OVQVu05 with orientation 0 and a silencer, the point (260,
    // 60) first matches zone 0 and ends at zone 9, while (280, 60) lies between the two silencer
    // rectangles and stays 0.
    for (const HotSpot& spot : kHotSpots)
        if (spot.column == column && ZoneApplies(spot.zone, c) && spot.Holds(x, y))
            zone = spot.zone;
    return zone;
}

QString BodyHint(int zone, const Choices& c, const Txt& txt, const std::function<const MySING&(const QString&)>& record)
{
    // Only the filter zones 2, 3 and 6 call record, which must then hold a function. Zone 0 has no
    // case and ends in the empty text.
    switch (zone) {
    case 1: return txt("txt0355");
    case 2: return txt("txt0296") + " (" + record("FILTREpul").txt2 + ")";
    case 3: return txt("txt0840") + " (" + record("preFILTREpul").txt2 + ")";
    case 4: return txt("txt0568");
    case 5:
        if (c.postHeating == 1 || c.postHeating == 2)
            return txt("txt0619");
        return c.postHeating == 3 || c.postHeating == 4 ? ElectricHeater(txt) : QString();
    case 6: return txt("txt0296") + " (" + record("FILTREext").txt2 + ")";
    case 7: return txt("txt0466");
    case 8: return ElectricHeater(txt);
    case 9: return txt("txt0912");
    }
    return {};
}

}  // namespace vertical
