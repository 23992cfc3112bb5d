#include "catalogue/rotary/config/Relabel.h"

namespace rotary {

namespace {

bool OutdoorSide(Opening opening, int orientation)
{
    const bool left = opening == PAV || opening == AAF;
    return orientation == 0 ? left : !left;
}

QString DuctSuffix(const Choices& c, const Txt& txt) { return c.duct == 1 ? " + " + txt("txt0791") : QString(); }

}  // namespace

bool OpeningLocked(Opening opening, const Choices& c) { return catalogue::OpeningJoined(opening, c); }

bool OpeningItemEnabled(Opening opening, int item, const QString& model, const Choices& c)
{
    return OpeningItemEnabledBySize(opening, item, SmallSize(model), c);
}

bool OpeningItemEnabledBySize(Opening opening, int item, bool small, const Choices& c)
{
    if (OpeningLocked(opening, c))
        return item == 7;
    const bool large = !small;
    switch (item) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 7:
        return large;
    case 4:
        return !large;
    case 5:
    case 6:
        return OutdoorSide(opening, c.orientation);
    }
    return false;
}

bool OpeningItem7Visible(Opening opening, const Choices& c)
{
    if (c.duct == 1)
        return true;
    // With Standard and Metu frame item 7 is only the "ECAc" of a joined box.
    return OpeningLocked(opening, c);
}

QString OpeningCaption(int item, int duct, const Txt& txt)
{
    static const std::array<std::array<const char*, 3>, 4> kCaptions{{
        {nullptr, "SC", nullptr},
        {"MS", "MS/SC", "MS30"},
        {"CT", "CT/SC", "CT"},
        {"CT/MS", "CT/MS/SC", "CT/MS30"},
    }};
    static const char* kCommon[] = {"ER", "AU", "AU/CT"};
    const int d = duct < 0 || duct > 2 ? 0 : duct;
    if (item >= 0 && item < 4) {
        const char* caption = kCaptions[item][d];
        return caption ? QString(caption) : txt("txt0519");
    }
    if (item >= 4 && item < 7)
        return kCommon[item - 4];
    return txt("txt0519");
}

QString OpeningAccessoryText(int item, const Choices& c, const Txt& txt, bool hint)
{
    const QString suffix = DuctSuffix(c, txt);
    // The price lines name "ER" and "AU/CT" without the duct connection.
    const QString always = hint ? suffix : QString();
    switch (item) {
    case 0:
        return suffix.mid(2);
    case 1:
        return txt("txt0650") + suffix;
    case 2:
        return txt("txt0624") + suffix;
    case 3:
        return txt("txt0624") + " + " + txt("txt0650") + suffix;
    case 4:
        return txt("txt0347") + " / " + txt("txt0348") + always;
    case 5:
        return txt("txt0351") + suffix;
    case 6:
        return txt("txt0351") + " / " + txt("txt0624") + always;
    }
    return {};
}

QString OpeningHint(Opening opening, int item, const Choices& c, const Txt& txt)
{
    if (item == 7)
        return OpeningLocked(opening, c) ? txt("txt0888") : QString();
    return OpeningAccessoryText(item, c, txt, true);
}

GroupItems OpeningItems(Opening opening, const QString& model, const Choices& c, const Txt& txt)
{
    return OpeningItemsBySize(opening, SmallSize(model), c, txt);
}

GroupItems OpeningItemsBySize(Opening opening, bool small, const Choices& c, const Txt& txt)
{
    GroupItems items;
    for (int i = 0; i < 8; ++i) {
        ItemState& s = items[i];
        s.caption = OpeningCaption(i, c.duct, txt);
        s.enabled = OpeningItemEnabledBySize(opening, i, small, c);
        s.visible = i != 7 || OpeningItem7Visible(opening, c);
        s.hint = OpeningHint(opening, i, c, txt);
    }
    if (OpeningLocked(opening, c))
        items[7].caption = "ECAc";
    return items;
}

bool BoxSideItemEnabled(bool leftSide, int item, const QString& model, const Choices& c)
{
    return BoxSideItemEnabledBySize(leftSide, item, SmallSize(model), c);
}

bool BoxSideItemEnabledBySize(bool leftSide, int item, bool small, const Choices& c)
{
    return catalogue::BoxSideItemEnabled(leftSide, item, small, c);
}

QString BoxSideHint(int item, const Choices& c, const Txt& txt)
{
    const QString suffix = DuctSuffix(c, txt);
    switch (item) {
    case 1:
    case 2:
        return txt("txt0650") + suffix;
    case 3:
        return suffix.mid(2);
    case 4:
        return txt("txt0347") + " / " + txt("txt0348");
    case 5:
        return txt("txt0888");
    }
    return {};
}

std::array<ItemState, 6> BoxSideItems(bool leftSide, const QString& model, const Choices& c, const Txt& txt)
{
    return BoxSideItemsBySize(leftSide, SmallSize(model), c, txt);
}

std::array<ItemState, 6> BoxSideItemsBySize(bool leftSide, bool small, const Choices& c, const Txt& txt)
{
    static const char* kCaptions[] = {nullptr, "MS", "MS30", "SC", "ER", "ECAc"};
    std::array<ItemState, 6> items;
    for (int i = 0; i < 6; ++i) {
        items[i].caption = kCaptions[i] ? QString(kCaptions[i]) : txt("txt0519");
        items[i].enabled = BoxSideItemEnabledBySize(leftSide, i, small, c);
        items[i].hint = BoxSideHint(i, c, txt);
    }
    return items;
}

void ApplyOpeningRules(Choices& c)
{
    for (int i = 0; i < 4; ++i) {
        const auto opening = static_cast<Opening>(i);
        if (c.openings[i] == 7 && !OpeningItem7Visible(opening, c))
            c.openings[i] = 0;
        if (OpeningLocked(opening, c))
            c.openings[i] = 7;
    }
}

QString OpeningCaptionKey(Opening group, int orientation)
{
    static const char* kRight[] = {"txt0511", "txt0508", "txt0510", "txt0509"};
    static const char* kLeft[] = {"txt0509", "txt0510", "txt0508", "txt0511"};
    return orientation == 1 ? kLeft[group] : kRight[group];
}

int BodyZone(const QString& model, const Choices& c, int x, int y)
{
    using catalogue::ZoneRect;
    // Rectangles by orientation (Right, Left) and size class (small, large).
    static const std::array<ZoneRect, 7> kRightSmall{{{1, 22, 73, 31, 111},
                                                     {2, 39, 119, 138, 236},
                                                     {3, 27, 39, 132, 242},
                                                     {4, 133, 194, 29, 220},
                                                     {5, 212, 232, 126, 242},
                                                     {6, 217, 297, 12, 122},
                                                     {7, 252, 302, 145, 224}}};
    static const std::array<ZoneRect, 7> kRightLarge{{{1, 10, 71, 25, 111},
                                                     {2, 41, 113, 139, 240},
                                                     {3, 31, 40, 133, 246},
                                                     {4, 133, 189, 26, 229},
                                                     {5, 213, 232, 135, 245},
                                                     {6, 218, 290, 10, 123},
                                                     {7, 250, 310, 149, 236}}};
    static const std::array<ZoneRect, 7> kLeftSmall{{{1, 252, 302, 31, 111},
                                                    {2, 206, 286, 138, 236},
                                                    {3, 287, 299, 132, 242},
                                                    {4, 133, 194, 29, 220},
                                                    {5, 92, 113, 126, 242},
                                                    {6, 28, 109, 12, 122},
                                                    {7, 22, 73, 145, 224}}};
    static const std::array<ZoneRect, 7> kLeftLarge{{{1, 250, 310, 25, 111},
                                                    {2, 208, 280, 139, 240},
                                                    {3, 281, 291, 133, 246},
                                                    {4, 133, 189, 26, 229},
                                                    {5, 88, 109, 135, 245},
                                                    {6, 31, 103, 10, 123},
                                                    {7, 12, 73, 149, 236}}};
    const bool small = SmallSize(model);
    const auto& rects = c.orientation == 1 ? (small ? kLeftSmall : kLeftLarge) : (small ? kRightSmall : kRightLarge);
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
        return txt("txt0840") + " (" + ctx.supplyPrefilter + ")";
    case 4:
        return txt("txt0568");
    case 5:
        if (c.postHeating == 1)
            return txt("txt0619");
        if (c.postHeating == 2 || c.postHeating == 3)
            return txt("txt0334") + "\r+\r" + txt("txt0537");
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
    if (SmallSize(model))
        return 4.6964;
    return SizeBase(model) == 0 ? 5.0 : 5.2321;
}

}  // namespace rotary
