// The words and aids of the rotary configuration window that need no window:
// the opening items and box side items of the rotary models (the kit's by
// size group), the zones of the unit picture and the file names of the
// side view.
#pragma once

#include "catalogue/kit/rules/ConfigRules.h"
#include "catalogue/kit/rules/OpeningItems.h"
#include "catalogue/rotary/config/Configuration.h"

#include <QString>

#include <array>
#include <functional>

namespace rotary {

// The translation look-up and the item states are the catalogue kit's.
using catalogue::GroupItems;
using catalogue::ItemState;
using catalogue::Txt;

// The opening and box-side items by size group are the catalogue kit's;
// the rotary unit's follow from its model's size group.
using catalogue::ApplyOpeningRules;
using catalogue::BoxSideHint;
using catalogue::BoxSideItemEnabledBySize;
using catalogue::BoxSideItemsBySize;
using catalogue::OpeningAccessoryText;
using catalogue::OpeningCaption;
using catalogue::OpeningHint;
using catalogue::OpeningItem7Visible;
using catalogue::OpeningItemEnabledBySize;
using catalogue::OpeningItemsBySize;
using catalogue::OpeningLocked;

bool OpeningItemEnabled(Opening opening, int item, const QString& model, const Choices& c);
GroupItems OpeningItems(Opening opening, const QString& model, const Choices& c, const Txt& txt);
bool BoxSideItemEnabled(bool leftSide, int item, const QString& model, const Choices& c);
std::array<ItemState, 6> BoxSideItems(bool leftSide, const QString& model, const Choices& c, const Txt& txt);

// The translation key of the caption of each opening group (groups 3, 4, 5,
// 6 in the order PAV, AAF, PAF, AAV) for the orientation: the captions
// follow the physical openings when the unit is turned.
QString OpeningCaptionKey(Opening group, int orientation);

// ---- Unit picture zones -------------------------------------------------------

// The zone of the unit picture (326 x 280) under (x, y): zone 3 counts only
// with the pre-filter, zone 5 only with a post-heating.
int BodyZone(const QString& model, const Choices& c, int x, int y);
// The rectangles of zones 1 to 7 of a unit picture by orientation and size
// class; the zone under (x, y) in the table of the choices' orientation and
// the size class (`small`), by the same rule.
struct BodyZoneTables {
    std::array<catalogue::ZoneRect, 7> rightSmall, rightLarge, leftSmall, leftLarge;
};
int BodyZone(const BodyZoneTables& tables, bool small, const Choices& c, int x, int y);

// What the body hint reads of the component records besides the choices.
struct BodyHintContext {
    QString supplyFilter;     // txt2 of "FILTREpul"
    QString supplyPrefilter;  // txt2 of "preFILTREpul"
    QString exhaustFilter;    // txt2 of "FILTREext"
};
QString BodyHint(int zone, const Choices& c, const BodyHintContext& ctx, const Txt& txt);

// ---- Side view ----------------------------------------------------------------

// The accessory code of an opening in the side view's layer names ("CTSC").
QString SideViewCode(Opening opening, const Choices& c);
// The three layer files of the side view of side `gd` ("D" the left pair
// PAV/AAF, "G" the right pair AAV/PAF): casing, upper opening, lower opening.
std::array<QString, 3> SideViewFiles(const QString& model, const Choices& c, const QString& gd);
// The translation keys of the upper and lower opening names of a side view.
std::array<QString, 2> SideViewNameKeys(const Choices& c, const QString& gd);

// The scale of the opening pictures (drawing units per pixel).
double OpeningScale(const QString& model);

}  // namespace rotary
