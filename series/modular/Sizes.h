// The unit sizes of the modular series and what the start window checks
// and shows of them: the largest supply flow of each size, the coil whose
// face gives the velocity on the size's button, the button's hint, the
// carbon-filter limits, and the per-edition names (the calculating program
// names its sizes "Kelto U3", the catalogue edition "Orvex Kelto U3").
#pragma once

#include "framework/Profile.h"

#include <QString>

#include <array>
#include <optional>

namespace modular {

struct UnitSize {
    const char* code;      // "U3"
    int maxM3h;            // largest supply flow, m³/h (inclusive)
    const char* coil;      // BA_TYPE of the coil whose face gives the velocity
    const char* hintDims;  // face dimensions on the button's hint
    const char* hintFan;   // fans on the button's hint
    bool shown;            // the button is offered by the calculating program
};

// The eleven sizes in button order (U0 .. M8).
const std::array<UnitSize, 11>& SizeTable();
// The size of a model code of either edition ("Kelto U3", "Orvex Kelto U3");
// nullptr for any other text.
const UnitSize* SizeOfModel(const QString& model);
// The largest flow of a size in l/s: the m³/h maximum / 3.6, truncated.
int MaxLs(const UnitSize& size);
// The highest flow the series takes at all, m³/h.
constexpr int kSeriesMaxM3h = 8800;

// What differs between the two editions of the modular programs.
struct Edition {
    bool catalogue = false;
    QString modelPrefix;   // "Kelto " or "Orvex Kelto "
    QString modelColumn;   // column of table dessins holding the model code
    int firstFamily = 3;   // the module family the chooser opens with
    QString ModelCode(const UnitSize& size) const { return modelPrefix + size.code; }
};
Edition EditionOf(const ProgramProfile& profile);

// The profile of either program: `catalogue` for the catalogue edition.
ProgramProfile ModularProfile(bool catalogue);

// Face velocity of `flow` m³/h through a coil face of h × w mm, m/s, in
// single precision; 0 for a face without area.
float FaceVelocity(int flow, int faceH, int faceW);
// "0,00 m/s" with the decimal comma.
QString VelocityText(float velocity);

// What a click on a size button finds in the flow entry.
enum class SizeCheck {
    Empty,     // no flow typed
    TooLow,    // below 1 m³/h (a flow of 0 cannot be rated)
    TooHigh,   // above the size's maximum in the unit shown
    Open,      // the assembly window opens
};
// `shown` is the text of the edit of the unit on screen, `m3h` the text of
// the m³/h edit (it follows the l/s edit).
SizeCheck CheckSizeFlow(const UnitSize& size, bool inLs, const QString& shown, const QString& m3h);
// The limit text after "txt0326": " 2900 m³/h" or " 805 l/s".
QString SizeLimitText(const UnitSize& size, bool inLs);

// The largest supply flow for a carbon filter in a size (m³/h); none for
// sizes whose cartridges take any flow of the size.
std::optional<int> CarbonFilterLimit(const QString& model);

}  // namespace modular
