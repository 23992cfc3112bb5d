/*
 * Puts together the wording shown for a configured unit and finds which part of the unit picture
 * lies under a point. Texts come from the caller's `txt`, which is called with a key, so the code
 * here only picks keys and joins the results. PortText serves both the descriptions of
 * GetDescription and the hints of PortItemHint, with a flag for the few items that differ. For the
 * picture, UnitZone turns a position into a zone number and UnitZoneHint turns that number into
 * its text. Where a choice has nothing to say, the result is empty.
 */
#include "catalogue/plate/config/PlateTexts.h"

#include "catalogue/kit/rules/ConfigurationKit.h"

#include <array>

namespace plate {

namespace {

// The slip-clamp suffix: " + <slip clamp>" with slip clamps, else empty.
QString SlipClamps(int duct, const Txt& txt) { return duct == 1 ? " + " + txt("txt0791") : QString(); }
// The same without its leading blank and plus: " <slip clamp>" or empty.
QString SlipClamps3(int duct, const Txt& txt) { return SlipClamps(duct, txt).mid(2); }

QString Inlet(const Txt& txt) { return txt("txt0347") + " / " + txt("txt0348"); }

// A port item's text without the air name; `hint` keeps the slip-clamp
// suffix on the reduction and the rain cowl with damper too.
QString PortText(int item, int duct, const Txt& txt, bool hint)
{
    const QString s = SlipClamps(duct, txt);
    switch (item) {
    // Item 0 has no text of its own for the suffix to follow, so the form without the plus is
    // used.
    case 0: return SlipClamps3(duct, txt);
    case 1: return txt("txt0650") + s;
    case 2: return txt("txt0624") + s;
    case 3: return txt("txt0624") + " + " + txt("txt0650") + s;
    case 4: return Inlet(txt) + (hint ? s : QString());
    case 5: return txt("txt0351") + s;
    case 6: return txt("txt0351") + " / " + txt("txt0624") + (hint ? s : QString());
    // Item 7 ends here too; PortItemHint answers it before calling and GetDescription leaves it
    // out.
    default: return {};
    }
}

bool Joined(Opening opening, const Choices& c) { return catalogue::OpeningJoined(opening, c); }

using Rect = catalogue::ZoneRect;
// Zone rectangles of the unit picture by size block (04-10, 12-16, 18,
// 20-26) and orientation.
const std::array<Rect, 8>& ZoneRects(int sizeBlock, int orientation)
{
    // Indexed by orientation, size block and entry. Each entry starts with the zone number,
    // followed by two pairs of limits; changing the orientation alters only the first pair. In the
    // last block zone 3 lies inside zone 2 (17 to 27 within 17 to 49), so a point there matches
    // both and catalogue::HitZone settles which one counts.
    static const std::array<std::array<std::array<Rect, 8>, 4>, 2> kRects{{
        {{  // right
            {{{1, 20, 75, 142, 192}, {2, 27, 90, 16, 116}, {3, 17, 26, 10, 123}, {4, 112, 273, 121, 229},
              {5, 288, 308, 150, 245}, {6, 231, 304, 16, 116}, {7, 107, 158, 27, 81}, {8, 106, 168, 102, 115}}},
            {{{1, 20, 75, 142, 192}, {2, 27, 90, 16, 116}, {3, 17, 26, 10, 123}, {4, 112, 273, 121, 229},
              {5, 288, 308, 150, 245}, {6, 231, 304, 16, 116}, {7, 107, 158, 27, 81}, {8, 106, 168, 102, 115}}},
            {{{1, 20, 75, 142, 192}, {2, 27, 65, 16, 116}, {3, 17, 26, 10, 123}, {4, 112, 273, 121, 229},
              {5, 288, 308, 150, 245}, {6, 270, 304, 16, 116}, {7, 107, 158, 27, 81}, {8, 84, 96, 10, 117}}},
            {{{1, 19, 72, 145, 193}, {2, 17, 49, 11, 124}, {3, 17, 27, 11, 124}, {4, 113, 273, 120, 229},
              {5, 291, 310, 150, 245}, {6, 276, 310, 11, 124}, {7, 108, 156, 29, 95}, {8, 65, 77, 11, 124}}},
        }},
        {{  // left
            {{{1, 235, 308, 142, 192}, {2, 221, 294, 16, 116}, {3, 294, 305, 10, 123}, {4, 50, 210, 121, 229},
              {5, 15, 35, 150, 245}, {6, 17, 90, 16, 116}, {7, 169, 215, 27, 81}, {8, 153, 215, 102, 115}}},
            {{{1, 230, 308, 142, 192}, {2, 220, 294, 16, 116}, {3, 294, 305, 10, 123}, {4, 49, 209, 121, 229},
              {5, 14, 34, 150, 245}, {6, 17, 90, 16, 116}, {7, 158, 214, 27, 81}, {8, 153, 215, 102, 115}}},
            {{{1, 230, 308, 142, 192}, {2, 261, 294, 16, 116}, {3, 294, 305, 10, 123}, {4, 49, 209, 121, 229},
              {5, 14, 34, 150, 245}, {6, 17, 55, 16, 116}, {7, 158, 214, 27, 81}, {8, 229, 241, 10, 117}}},
            {{{1, 253, 306, 145, 193}, {2, 276, 310, 11, 124}, {3, 298, 309, 11, 124}, {4, 49, 211, 120, 229},
              {5, 15, 34, 150, 245}, {6, 17, 49, 11, 124}, {7, 170, 217, 29, 95}, {8, 249, 260, 11, 124}}},
        }},
    }};
    // An orientation other than 1 reads the right-hand table. The block is not checked and must be
    // 0 to 3, as SizeBlock returns it.
    return kRects[orientation == 1 ? 1 : 0][sizeBlock];
}

int SizeBlock(const QString& model)
{
    if (SmallGroup(model))
        return 0;
    // OVQV18 has a block of its own here, although LargeFanGroup puts it with the three largest
    // models.
    if (model == "OVQV18")
        return 2;
    if (model == "OVQV20" || model == "OVQV24" || model == "OVQV26")
        return 3;
    // Sizes 12 to 16 arrive here, and so does a code outside the series.
    return 1;
}

}  // namespace

QString PortCaptionKey(Opening opening, int orientation)
{
    // Indexed by the Opening value, so the order must follow that enum. Left swaps PAV with AAV
    // and AAF with PAF: PAV has "txt0508" on the right-hand unit and "txt0509" on the left-hand
    // one.
    static const char* const kRight[] = {"txt0508", "txt0511", "txt0510", "txt0509"};
    static const char* const kLeft[] = {"txt0509", "txt0510", "txt0511", "txt0508"};
    return QString::fromLatin1((orientation == 1 ? kLeft : kRight)[opening]);
}

std::array<QString, 2> SideViewNameKeys(const Choices& c, const QString& gd)
{
    return catalogue::SideViewNameKeys(gd, [&c](Opening o) { return PortCaptionKey(o, c.orientation); });
}

catalogue::Descriptions GetDescription(Described what, Opening port, int item, const Choices& c, const Txt& txt,
                                       const QString& boxCaption, const QString& applicationText)
{
    // Starts empty and stays so for an item without a text. `port` matters only for Port, and the
    // two caption arguments only for the coil application and the filter kind.
    catalogue::Descriptions d;
    switch (what) {
    case Described::Port:
        // Item 7 is left out because PortText is empty for it and the caption in brackets would
        // stand alone. Item 1 with duct 1 gives "txt0650 + txt0791 (caption)", each key replaced
        // by its text.
        if (item >= 0 && item < 7)
            d[0] = PortText(item, c.duct, txt, false) + " (" + txt(PortCaptionKey(port, c.orientation)) + ")";
        break;
    case Described::BoxSide: d[0] = BoxSideHint(item, c.duct, txt); break;
    case Described::Mounting:
        if (item == 1)
            d[0] = txt("txt0353");
        break;
    case Described::FanControl:
        if (item == 0)
            d[0] = txt("txt0858");
        break;
    case Described::Climate:
        if (item == 0 || item == 1)
            d[0] = txt(item == 0 ? "txt0820" : "txt0826");
        break;
    // Given whatever `item` is, as for the mounting kit below; these choices have a single text.
    case Described::FireBypass: d[0] = txt("txt0822"); break;
    case Described::MountingKit: d[0] = txt("txt0788"); break;
    case Described::CoilApplication:
        d[0] = txt("txt0803");
        d[1] = boxCaption + " (" + applicationText + ")";
        break;
    case Described::ValveKit:
        if (item == 1)
            d[0] = txt("txt0802");
        break;
    case Described::FilterKind:
        d[0] = txt("txt0899");
        d[1] = boxCaption;
        break;
    case Described::Other: break;
    }
    return d;
}

QString PortItemHint(Opening opening, int item, const Choices& c, const Txt& txt)
{
    // The text of item 7 depends on the state of the opening, which PortText does not receive, so
    // it is settled here.
    if (item == 7)
        return Joined(opening, c) ? txt("txt0888") : QString();
    return PortText(item, c.duct, txt, true);
}

// GetDescription uses this text too, so a change here also alters the description of a box side.
QString BoxSideHint(int item, int duct, const Txt& txt)
{
    switch (item) {
    case 1:
    case 2: return txt("txt0650") + SlipClamps(duct, txt);
    case 3: return SlipClamps3(duct, txt);
    // Takes no slip-clamp suffix, unlike the same item in a port's hint.
    case 4: return Inlet(txt);
    case 5: return txt("txt0888");
    default: return {};
    }
}

int UnitZone(const QString& model, const Choices& c, int x, int y)
{
    // Zones 3, 5 and 8 stand for optional equipment and count only while it is chosen. With
    // antifreeze 3, for example, zone 8 is passed over.
    const auto counts = [&c](int zone) {
        switch (zone) {
        case 3: return c.prefilter;
        case 5: return c.postHeating != 0;
        case 8: return c.antifreeze == 1 || c.antifreeze == 2;
        default: return true;
        }
    };
    return catalogue::HitZone(ZoneRects(SizeBlock(model), c.orientation), x, y, counts);
}

QString UnitZoneHint(int zone, const Choices& c, const Txt& txt)
{
    // Shared by zones 5 and 8; the line breaks set the plus on a line of its own between the two
    // texts.
    const QString electric = txt("txt0334") + "\n+\n" + txt("txt0537");
    switch (zone) {
    case 1: return txt("txt0355");
    case 2:
    case 6: return txt("txt0296");
    case 3: return txt("txt0840");
    case 4: return txt("txt0568");
    case 5:
        // Item 1 has its own text, while 2 and 3 share the electric one. UnitZone does not count
        // zone 5 at item 0, but a direct call still gets an empty hint.
        if (c.postHeating == 1)
            return txt("txt0619");
        return c.postHeating >= 2 ? electric : QString();
    case 7: return txt("txt0466");
    case 8: return electric;
    default: return {};
    }
}

}  // namespace plate
