// The opening and box-side items of the catalogue units whose openings
// follow the rotary unit's: the captions, enabling and visibility of each
// item by duct connection, size group and orientation, the "ECAc" lock of
// the lower opening a box side is joined to, and the hints of those items.
#include "catalogue/kit/rules/OpeningItems.h"

namespace catalogue {

namespace {

// PAV and AAF lie on the outdoor side with orientation 0, the other two openings with any other
// orientation.
bool OutdoorSide(Opening opening, int orientation)
{
    const bool left = opening == PAV || opening == AAF;
    return orientation == 0 ? left : !left;
}

// Empty unless the duct connection is 1, so callers can append it without a test of their own. It
// brings its own " + " separator.
QString DuctSuffix(const Choices& c, const Txt& txt) { return c.duct == 1 ? " + " + txt("txt0791") : QString(); }

}  // namespace

bool OpeningLocked(Opening opening, const Choices& c) { return catalogue::OpeningJoined(opening, c); }

bool OpeningItemEnabledBySize(Opening opening, int item, bool small, const Choices& c)
{
    // The lock is tested before the size group, so a joined opening of a small model still has
    // item 7 enabled, which its size alone would refuse.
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
    // With duct connection 1 the item is shown on small models too, where OpeningItemEnabledBySize
    // leaves it disabled unless the opening is locked.
    if (c.duct == 1)
        return true;
    // With Standard and Metu frame item 7 is only the "ECAc" of a joined box.
    return OpeningLocked(opening, c);
}

QString OpeningCaption(int item, int duct, const Txt& txt)
{
    // Rows are items 0 to 3, columns the duct connection 0 to 2: item 3 with duct 2 reads
    // "CT/MS30". A null entry stands for the translated txt0519, which a static table cannot hold
    // because it depends on the language.
    static const std::array<std::array<const char*, 3>, 4> kCaptions{{
        {nullptr, "SC", nullptr},
        {"MS", "MS/SC", "MS30"},
        {"CT", "CT/SC", "CT"},
        {"CT/MS", "CT/MS/SC", "CT/MS30"},
    }};
    static const char* kCommon[] = {"ER", "AU", "AU/CT"};
    // A duct value outside the table uses column 0 instead of reading past the row.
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
        // Without an accessory of its own the item names only the duct part. mid(2) drops the
        // first blank and the plus sign, and an empty suffix stays empty.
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
    // Item 7 has no accessory text, so its hint comes from the lock alone.
    if (item == 7)
        return OpeningLocked(opening, c) ? txt("txt0888") : QString();
    return OpeningAccessoryText(item, c, txt, true);
}

GroupItems OpeningItemsBySize(Opening opening, bool small, const Choices& c, const Txt& txt)
{
    // The group is computed afresh from the choices and nothing is kept, so it has to be built
    // again after a change of duct, orientation or box side.
    GroupItems items;
    for (int i = 0; i < 8; ++i) {
        ItemState& s = items[i];
        s.caption = OpeningCaption(i, c.duct, txt);
        s.enabled = OpeningItemEnabledBySize(opening, i, small, c);
        s.visible = i != 7 || OpeningItem7Visible(opening, c);
        s.hint = OpeningHint(opening, i, c, txt);
    }
    // Set after the loop because OpeningCaption does not know the lock and gives item 7 the text
    // txt0519.
    if (OpeningLocked(opening, c))
        items[7].caption = "ECAc";
    return items;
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
        // Item 4 has no duct part here, unlike item 4 of an opening's hint.
        return txt("txt0347") + " / " + txt("txt0348");
    case 5:
        return txt("txt0888");
    }
    return {};
}

BoxSideGroupItems BoxSideItemsBySize(bool leftSide, bool small, const Choices& c, const Txt& txt)
{
    // The null entry is item 0, whose caption is translated.
    static const char* kCaptions[] = {nullptr, "MS", "MS30", "SC", "ER", "ECAc"};
    BoxSideGroupItems items;
    for (int i = 0; i < 6; ++i) {
        items[i].caption = kCaptions[i] ? QString(kCaptions[i]) : txt("txt0519");
        items[i].enabled = BoxSideItemEnabledBySize(leftSide, i, small, c);
        items[i].hint = BoxSideHint(i, c, txt);
    }
    return items;
}

QString ServoHint(int item, const Txt& txt)
{
    if (item == 1)
        return txt("txt0918");
    if (item == 2)
        return txt("txt0919");
    return {};
}

void ApplyOpeningRules(Choices& c)
{
    for (int i = 0; i < 4; ++i) {
        const auto opening = static_cast<Opening>(i);
        // A locked opening counts as having item 7 visible, so this test leaves it alone and the
        // next one sets it to 7. An opening left on item 7 after the duct connection moved away
        // from 1 falls back to 0.
        if (c.openings[i] == 7 && !OpeningItem7Visible(opening, c))
            c.openings[i] = 0;
        if (OpeningLocked(opening, c))
            c.openings[i] = 7;
    }
}

}  // namespace catalogue
