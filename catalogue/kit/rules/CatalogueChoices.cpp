/*
 * Derives drawing steps, picture file names and quality-control codes from a unit's choices, and
 * moves or stores those choices. The functions keep no state: they work on the Choices passed in,
 * and only SwapSides and StoreChoices change an argument. The side-view functions build layer
 * names from per-opening codes, while the quality functions return pieces of a code that the
 * caller joins. Item indexes outside a code table give an empty string or a neutral code.
 */
#include "catalogue/kit/rules/CatalogueChoices.h"

#include <utility>

namespace catalogue {

QString FanCodeFor(int fanItem, bool largeGroup)
{
    if (fanItem == 0)
        return "ZA";
    return largeGroup ? "EBM" : "VMG";
}

int OpeningStep(int item, const Choices& c)
{
    // Item 2 with SMO1 and duct 1 gives 20000 + 200 = 20200; item 1 with the same choices gives
    // 200. A duct outside 0 to 2 adds nothing.
    int n = 0;
    if (item == 2 || item == 3 || item == 6)
        n += c.servo == 1 ? 20000 : c.servo == 2 ? 40000 : 0;
    if (c.duct >= 0 && c.duct <= 2)
        n += (c.duct + 1) * 100;
    return n;
}

bool PafJoined(const Choices& c) { return c.orientation == 0 && (c.coilLeft == 5 || c.filterLeft == 5); }

bool AafJoined(const Choices& c) { return c.orientation == 1 && (c.coilRight == 5 || c.filterRight == 5); }

bool OpeningJoined(Opening opening, const Choices& c)
{
    return (opening == PAF && PafJoined(c)) || (opening == AAF && AafJoined(c));
}

bool BoxSideItemEnabled(bool leftSide, int item, bool small, const Choices& c)
{
    switch (item) {
    case 0:
        return true;
    // Items 1 to 3 belong to the large class and fit one duct connection apiece: 0, 2 and 1 in
    // that order. Item 4 is for the small class.
    case 1:
        return !small && c.duct == 0;
    case 2:
        return !small && c.duct == 2;
    case 3:
        return !small && c.duct == 1;
    case 4:
        return small;
    case 5:
        return leftSide == (c.orientation == 0);
    }
    return false;
}

QString SideViewCode(int item, int duct, bool joined, const QString& reduction)
{
    static const std::array<std::array<const char*, 3>, 4> kCodes{{
        {"NONE", "SC", "NONE"},
        {"MS", "MSSC", "MS30"},
        {"CT", "CTSC", "CT"},
        {"CTMS", "CTMSSC", "CTMS30"},
    }};
    // An unknown duct is read as the standard one, which keeps the table index in range.
    const int d = duct < 0 || duct > 2 ? 0 : duct;
    if (item >= 0 && item < 4)
        return kCodes[item][d];
    if (item == 4)
        return reduction;
    if (item == 5)
        return "AU";
    if (item == 6)
        return "AUCT";
    return joined ? "ECAc" : "NONE";
}

std::array<QString, 3> SideViewFiles(bool smallGroup, const Choices& c, const QString& gd,
                                     const std::function<QString(Opening)>& code)
{
    // Orientation Left adds "i" and the size class "05" or "12". Side "D" of a small outdoor unit
    // with Left gives "Di05VEX.wmf" for the casing and, with code "CTSC", "Di05T_CTSC.wmf" for the
    // upper opening.
    const QString stem = gd + (c.orientation == 1 ? "i" : "") + (smallGroup ? "05" : "12");
    const bool left = gd == "D";
    return {stem + (c.mounting == 1 ? "VEX" : "") + ".wmf", stem + "T_" + code(left ? PAV : AAV) + ".wmf",
            stem + "B_" + code(left ? AAF : PAF) + ".wmf"};
}

std::array<QString, 2> SideViewNameKeys(const QString& gd, const std::function<QString(Opening)>& captionKey)
{
    if (gd == "D")
        return {captionKey(PAV), captionKey(AAF)};
    return {captionKey(AAV), captionKey(PAF)};
}

QString OpeningQualityCode(int item, int servo, bool upper)
{
    static const std::array<std::array<const char*, 3>, 8> kCodes{{
        {"00", "00", "00"},
        {"05", "05", "05"},
        {"24", "04", "09"},
        {"27", "07", "17"},
        {nullptr, nullptr, nullptr},  // reduction: by opening
        {"03", "03", "03"},
        {"28", "08", "18"},
        {"00", "00", "00"},
    }};
    // Checked before the lookup because both values index the table directly. Item 4 is answered
    // next, so its null row is not read.
    if (item < 0 || item > 7 || servo < 0 || servo > 2)
        return {};
    if (item == 4)
        return upper ? "02" : "01";
    return kCodes[item][servo];
}

QString ControlQualityCode(int fanControl, int climate, int heating)
{
    // Heating picks the character within the string: fan control 1, climate 0 and heating 2 select
    // the third character of "354", which is "4".
    static const char* const kControl[2][2] = {{"021", "687"}, {"354", "9BA"}};
    if (fanControl < 0 || fanControl > 1 || climate < 0 || climate > 1 || heating < 0 || heating > 2)
        return {};
    return QString(QChar::fromLatin1(kControl[fanControl][climate][heating]));
}

QString OpeningPairsQualityCode(const Choices& c)
{
    // Left mirrors the pairs, so the code lists the openings by physical place. Together with
    // SwapSides this keeps an accessory's position in the code when the orientation changes.
    const std::array<Opening, 4> order =
        c.orientation == 0 ? std::array{PAV, AAV, AAF, PAF} : std::array{AAV, PAV, PAF, AAF};
    QString code;
    for (Opening o : order)
        code += OpeningQualityCode(c.openings[o], c.servo, o == PAV || o == AAV);
    return code;
}

QString OrientationQualityCode(int orientation, bool flowLs)
{
    if (orientation != 0 && orientation != 1)
        return {};
    return QString::number((orientation == 1 ? 3 : 1) + (flowLs ? 1 : 0));
}

// Leaves `orientation` itself alone, so the caller must change it too. Calling this twice restores
// the first state.
void SwapSides(Choices& c)
{
    std::swap(c.openings[PAV], c.openings[AAV]);
    std::swap(c.openings[AAF], c.openings[PAF]);
    std::swap(c.coilLeft, c.coilRight);
    std::swap(c.filterLeft, c.filterRight);
}

void StoreChoices(RememberedChoices& memory, const Choices& c, const SlotLayout& l)
{
    // Slots outside the memory are ignored, which is how a layout's -1 drops a choice.
    const auto put = [&memory](int s, int value) {
        if (s >= 0 && s < static_cast<int>(memory.size()))
            memory[s] = static_cast<quint8>(value < 0 ? 0 : value);
    };
    // Cleared first so that slots without a choice hold 0 and not a value from an earlier unit.
    memory.fill(0);
    put(l.antifreeze, c.antifreeze);
    put(l.mounting, c.mounting);
    // This check cannot be left to `put`: with firstOpening at -1, openings 1 to 3 would land in
    // slots 0 to 2 and overwrite other choices.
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
    put(l.silencer, c.silencer);
    put(l.climate, c.climate);
    put(l.fireBypass, c.fireBypass);
}

}  // namespace catalogue
