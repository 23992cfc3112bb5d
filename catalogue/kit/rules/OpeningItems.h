// The opening and box-side items of the catalogue units whose openings
// follow the rotary unit's (the rotary and the plate unit): the captions,
// enabling and visibility of the opening items and of the box side items
// by duct connection, size group and orientation, the "ECAc" lock of the
// lower opening a box side is joined to, and the hints of those items.
#pragma once

#include "catalogue/kit/rules/ConfigRules.h"

#include <QString>

namespace catalogue {

// Whether item `item` of an opening's group is enabled before any lock, by
// size group: 0 to 3 and 7 on the large models, 4 ("ER") on the small
// ones, 5 and 6 ("AU", "AU/CT") on the outdoor-air side only (PAV, AAF
// with Right; PAF, AAV with Left); a locked group enables item 7 only.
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
GroupItems OpeningItemsBySize(Opening opening, bool small, const Choices& c, const Txt& txt);

// The box side groups (coil box BAL/BAR, filter box GFL/GFR): "None", "MS",
// "MS30", "SC", "ER", "ECAc".
bool BoxSideItemEnabledBySize(bool leftSide, int item, bool small, const Choices& c);
QString BoxSideHint(int item, const Choices& c, const Txt& txt);
BoxSideGroupItems BoxSideItemsBySize(bool leftSide, bool small, const Choices& c, const Txt& txt);

// The hint of a servo-motor item: none, SMO1 "txt0918", SMO2 "txt0919".
QString ServoHint(int item, const Txt& txt);

// Applies the choices the relabelling forces: an opening on its hidden item
// 7 goes to item 0; a locked opening goes to item 7.
void ApplyOpeningRules(Choices& c);

}  // namespace catalogue
