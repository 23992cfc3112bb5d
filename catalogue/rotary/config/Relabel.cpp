/*
 * Works out what the configuration window shows for a unit: the items of an opening or box side,
 * the opening captions, the zone under a point of the picture and the layers of the side view. The
 * item rules are the catalogue kit's; the code here reduces the model to its size class and adds
 * the rotary tables and keys. BodyZone turns a point into a zone number, and BodyHint turns such a
 * number into text. The results depend on the arguments alone, and no state is kept between calls.
 */
#include "catalogue/rotary/config/Relabel.h"

namespace rotary {

bool OpeningItemEnabled(Opening opening, int item, const QString& model, const Choices& c)
{
    // The model counts only through its size class, so two models of one class get the same answer
    // for the same choices.
    return OpeningItemEnabledBySize(opening, item, SmallSize(model), c);
}

GroupItems OpeningItems(Opening opening, const QString& model, const Choices& c, const Txt& txt)
{
    return OpeningItemsBySize(opening, SmallSize(model), c, txt);
}

bool BoxSideItemEnabled(bool leftSide, int item, const QString& model, const Choices& c)
{
    return BoxSideItemEnabledBySize(leftSide, item, SmallSize(model), c);
}

std::array<ItemState, 6> BoxSideItems(bool leftSide, const QString& model, const Choices& c, const Txt& txt)
{
    return BoxSideItemsBySize(leftSide, SmallSize(model), c, txt);
}

QString OpeningCaptionKey(Opening group, int orientation)
{
    // Both tables are indexed by the Opening value. Turning the unit moves the keys: PAV has
    // txt0511 in the right orientation and txt0509 in the left. Each table must hold the four keys
    // once each, because GetBarCode finds an opening by its key.
    static const char* kRight[] = {"txt0511", "txt0508", "txt0510", "txt0509"};
    static const char* kLeft[] = {"txt0509", "txt0510", "txt0508", "txt0511"};
    return orientation == 1 ? kLeft[group] : kRight[group];
}

// A row holds the zone number, its x range and its y range, and the four tables follow the member
// order of BodyZoneTables. The left tables mirror the right ones in x, with the same y ranges:
// zone 1 of the small size spans x 22 to 73 on the right and 252 to 302 on the left.
int BodyZone(const QString& model, const Choices& c, int x, int y)
{
    // Rectangles by orientation (Right, Left) and size class (small, large).
    static const BodyZoneTables kTables{{{{1, 22, 73, 31, 111},
                                          {2, 39, 119, 138, 236},
                                          {3, 27, 39, 132, 242},
                                          {4, 133, 194, 29, 220},
                                          {5, 212, 232, 126, 242},
                                          {6, 217, 297, 12, 122},
                                          {7, 252, 302, 145, 224}}},
                                        {{{1, 10, 71, 25, 111},
                                          {2, 41, 113, 139, 240},
                                          {3, 31, 40, 133, 246},
                                          {4, 133, 189, 26, 229},
                                          {5, 213, 232, 135, 245},
                                          {6, 218, 290, 10, 123},
                                          {7, 250, 310, 149, 236}}},
                                        {{{1, 252, 302, 31, 111},
                                          {2, 206, 286, 138, 236},
                                          {3, 287, 299, 132, 242},
                                          {4, 133, 194, 29, 220},
                                          {5, 92, 113, 126, 242},
                                          {6, 28, 109, 12, 122},
                                          {7, 22, 73, 145, 224}}},
                                        {{{1, 250, 310, 25, 111},
                                          {2, 208, 280, 139, 240},
                                          {3, 281, 291, 133, 246},
                                          {4, 133, 189, 26, 229},
                                          {5, 88, 109, 135, 245},
                                          {6, 31, 103, 10, 123},
                                          {7, 12, 73, 149, 236}}}};
    return BodyZone(kTables, SmallSize(model), c, x, y);
}

int BodyZone(const BodyZoneTables& tables, bool small, const Choices& c, int x, int y)
{
    // Orientation 1 selects the left tables; any other value falls to the right ones.
    const auto& rects = c.orientation == 1 ? (small ? tables.leftSmall : tables.leftLarge)
                                           : (small ? tables.rightSmall : tables.rightLarge);
    // The callback decides by the choices whether a zone counts. It has no written return type, so
    // all its returns must deduce to bool, and c.prefilter has to remain one.
    return catalogue::HitZone(rects, x, y, [&c](int zone) {
        if (zone == 3)
            return c.prefilter;
        if (zone == 5)
            return c.postHeating != 0;
        return true;
    });
}

QString BodyHint(int zone, const Choices& c, const BodyHintContext& ctx, const Txt& txt)
{
    switch (zone) {
    case 1:
        return txt("txt0355");
    case 2:
        return txt("txt0296") + " (" + ctx.supplyFilter + ")";
    case 3:
        // The pre-filter choice is not tested here; BodyZone applies that condition when it looks
        // for the zone.
        return txt("txt0840") + " (" + ctx.supplyPrefilter + ")";
    case 4:
        return txt("txt0568");
    case 5:
        if (c.postHeating == 1)
            return txt("txt0619");
        if (c.postHeating == 2 || c.postHeating == 3)
            return txt("txt0334") + "\n+\n" + txt("txt0537");
        // Reached with post-heating 0, which has no heater to name.
        return {};
    case 6:
        return txt("txt0296") + " (" + ctx.exhaustFilter + ")";
    case 7:
        return txt("txt0466");
    }
    return {};
}

QString SideViewCode(Opening opening, const Choices& c)
{
    // The lock state is worked out here because the kit's function receives the item of one
    // opening and not the choices.
    return catalogue::SideViewCode(c.openings[opening], c.duct, OpeningLocked(opening, c), "ER");
}

std::array<QString, 3> SideViewFiles(const QString& model, const Choices& c, const QString& gd)
{
    return catalogue::SideViewFiles(SmallSize(model), c, gd, [&c](Opening o) { return SideViewCode(o, c); });
}

std::array<QString, 2> SideViewNameKeys(const Choices& c, const QString& gd)
{
    return catalogue::SideViewNameKeys(gd, [&c](Opening o) { return OpeningCaptionKey(o, c.orientation); });
}

double OpeningScale(const QString& model)
{
    // The size class is tested first, so a small model gets 4.6964 whatever its size base. At a
    // scale of 5.0, 100 pixels stand for 500 drawing units.
    if (SmallSize(model))
        return 4.6964;
    return SizeBase(model) == 0 ? 5.0 : 5.2321;
}

}  // namespace rotary
