// The words and aids of the rotary configuration window that need no window:
// the captions, enabling and visibility of the opening items and of the box
// side items by duct connection, size and orientation, the "ECAc" lock of
// the lower opening a box side is joined to, the hints of those items, the
// zones of the unit picture and the file names of the side view.
#pragma once

#include "catalogue/kit/rules/ConfigRules.h"
#include "catalogue/rotary/config/Configuration.h"

#include <QString>

#include <array>
#include <functional>

namespace rotary {

// The translation look-up and the item states are the catalogue kit's.
using catalogue::GroupItems;
using catalogue::ItemState;
using catalogue::Txt;

// Whether item `item` of an opening's group is enabled before any lock:
// 0 to 3 and 7 on the large models, 4 ("ER") on the small ones, 5 and 6
// ("AU", "AU/CT") on the outdoor-air side only (PAV, AAF with Right; PAF,
// AAV with Left); a locked group enables item 7 only.
bool OpeningItemEnabled(Opening opening, int item, const QString& model, const Choices& c);
// The same by size group, for every catalogue series.
bool OpeningItemEnabledBySize(Opening opening, int item, bool small, const Choices& c);
// Whether item 7 of an opening's group is shown.
bool OpeningItem7Visible(Opening opening, const Choices& c);
// Whether the group is locked on "ECAc" (item 7): PAF with Right and a left
// box side at item 5, AAF with Left and a right box side at item 5.
bool OpeningLocked(Opening opening, const Choices& c);

// The caption of each opening item for the duct connection.
QString OpeningCaption(int item, int duct, const Txt& txt);
// The accessory of an opening item 0 to 6 in words (empty for 7), with the
// slip clamps where the duct connection has them; the hint (`hint`) names
// them after "ER" and "AU/CT" too, the price lines do not.
QString OpeningAccessoryText(int item, const Choices& c, const Txt& txt, bool hint);
// The hint of an opening item (also the hover hint of the opening's zone).
QString OpeningHint(Opening opening, int item, const Choices& c, const Txt& txt);
// The items of an opening's group: captions, enabling, visibility, hints.
GroupItems OpeningItems(Opening opening, const QString& model, const Choices& c, const Txt& txt);
GroupItems OpeningItemsBySize(Opening opening, bool small, const Choices& c, const Txt& txt);

// The box side groups (coil box BAL/BAR, filter box GFL/GFR): "None", "MS",
// "MS30", "SC", "ER", "ECAc".
bool BoxSideItemEnabled(bool leftSide, int item, const QString& model, const Choices& c);
bool BoxSideItemEnabledBySize(bool leftSide, int item, bool small, const Choices& c);
QString BoxSideHint(int item, const Choices& c, const Txt& txt);
std::array<ItemState, 6> BoxSideItems(bool leftSide, const QString& model, const Choices& c, const Txt& txt);
std::array<ItemState, 6> BoxSideItemsBySize(bool leftSide, bool small, const Choices& c, const Txt& txt);

// Applies the choices the relabelling forces: an opening on its hidden item
// 7 goes to item 0; a locked opening goes to item 7.
void ApplyOpeningRules(Choices& c);

// The translation key of the caption of each opening group (groups 3, 4, 5,
// 6 in the order PAV, AAF, PAF, AAV) for the orientation: the captions
// follow the physical openings when the unit is turned.
QString OpeningCaptionKey(Opening group, int orientation);

// ---- Unit picture zones -------------------------------------------------------

// The zone of the unit picture (326 x 280) under (x, y): zone 3 counts only
// with the pre-filter, zone 5 only with a post-heating.
int BodyZone(const QString& model, const Choices& c, int x, int y);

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
