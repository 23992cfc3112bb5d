// The remembered choices of the vertical unit's configuration window: the
// slots it keeps, the memory of a fresh opening and the choices an opening
// restores from it, each group falling back to an item it offers.
#pragma once

#include "catalogue/kit/rules/CatalogueChoices.h"
#include "catalogue/kit/rules/ConfigurationKit.h"

#include <QString>

namespace vertical {

using catalogue::Choices;
using catalogue::RememberedChoices;

// The slots: those the catalogue programs share, the climate 18, the
// silencer 19 and the servo-motor 29.
const catalogue::SlotLayout& Slots();

// What an opening knows besides the memory: the machine-wide presets and
// switches of the series' "Customize" key, the partner and the fan makes
// the flows allow.
struct OpeningContext {
    QString model;
    int antifreezePreset = 0, climatePreset = 0, ductPreset = 0;
    bool ductSlipClamps = true, ductFrame = true, mountingKitOffered = true;
    bool dusano = false;
    bool fanZA = true, fanOther = true;
};

// The memory of an opening without kept choices: every slot 0, the
// servo-motor SMO1, then the antifreeze, climate and duct presets.
void ResetMemory(RememberedChoices& memory, const OpeningContext& ctx);
void StoreChoices(RememberedChoices& memory, const Choices& c);
// The choices an opening starts from: each group's remembered item when it
// is offered, else its fallback, else the first item it offers; a check box
// keeps its state while it is offered.
Choices RestoreChoices(const RememberedChoices& memory, const OpeningContext& ctx);

}  // namespace vertical
