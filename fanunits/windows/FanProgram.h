// What the two fan-unit programs do differently in their windows: Kvadra
// casings hold one, two or four fans and come in three configurations;
// Femo casings hold one fan. Everything else is shared.
#pragma once

#include "fanunits/FanDataLoader.h"
#include "fanunits/Selection.h"

#include <QString>

#include <utility>
#include <vector>

namespace fanunits {

struct FanProgram {
    QString name;                       // "Kvadra", "Femo"
    SeriesLayout layout;                // its series table
    RatingRules rules;                  // its rating rules
    QString ecType;                     // the EC casing type of the start window's picture
    bool configurations = false;        // MONO / DUO / QUATTRO casings (ConfigCaisson)
    bool ecTypeChoice = false;          // the EC window lets the user change the casing type
    bool selectionCaptionFromKey = false;  // the selection windows translate their caption
    bool flowAxisInThousands = false;   // the AC mini chart labels the flow axis in thousands
    // The ecodesign sheet's key (CertifLOT6 TYPEHR) of each unit size code.
    std::vector<std::pair<QString, QString>> ecodesignKeys;

    // The key of size `taille`; empty for a size without a sheet.
    QString EcodesignKey(const QString& taille) const;

    static const FanProgram& Kvadra();
    static const FanProgram& Femo();
    // The rules of the program of that name (Kvadra's for any other name).
    static const FanProgram& For(const QString& program);
};

// The highest external static pressure of a duty point, Pa (both programs).
inline constexpr int kPressureLimit = 950;

}  // namespace fanunits
