// The model keys of the Plafo series and what the configuration window
// decides from them: which option groups a model offers, its size code,
// the size of its drawing, its fan window, and how the mounting and
// orientation groups rewrite the key.
//
// A model key names the configured unit: size, variant, orientation R or L
// and " OUT" for the outdoor version ("450 YK R", "450 L OUT", "300T R").
// Everything here compares keys exactly, except where a test says
// "contains".
#pragma once

#include <QString>
#include <QStringList>

namespace plafo::config {

// Every key of the series: the start key of each family, its left-hand key
// and, where the family has them, its two outdoor keys.
const QStringList& ModelKeys();

// The compact units with built-in heaters: "300T R", "400T R", "300T L",
// "400T L". They offer the heating groups, the metal casing and their own
// base drawing numbers.
bool IsTModel(const QString& key);

// The units without mounting and orientation choice: the T models and
// "450T YK R", "450T YK L".
bool IsCompactModel(const QString& key);

// The fan-control group (constant torque or constant flow) is offered, and
// its kit priced, for keys whose upper-cased text does not contain "YK".
bool HasFanControl(const QString& key);

// Size code of the option catalogue: "3", "4", "6", "8" or "12"; empty for
// a key that is not one of the series.
QString SizeCode(const QString& key);

// The drawing of a key: its base size and the scale it is shown at.
struct DrawingFrame {
    int baseWidth = 0, baseHeight = 0;
    float scale = 1.0f;  // 1.0 or the single-precision value nearest 1.2
    // The drawing panel: Round(base × scale).
    int Width() const;
    int Height() const;
};
// The 600, 800 and 1000 YK keys are found by containment, the others
// exactly; a key of no family gets the largest frame (720 × 570).
DrawingFrame DrawingFrameOf(const QString& key);

// The fan window of a key: the EC window for the 300T, 400T, 450 BE and 450
// families, the tabulated-curve window for every other key.
bool UsesEcFanWindow(const QString& key);

// Height of the external coil module's drawing: 182 for the 800 YK keys,
// 142 for the 1000 YK keys, 159 for every other key.
int ModulePanelHeight(const QString& key);

// The module's left and right connection options are priced only for the
// 800 YK and 1000 YK keys.
bool HasModuleConnections(const QString& key);

// First drawing number of the valve kits of a key's coil module (110 for
// the 300T, 120 the 400T, 130 the 450 families, 140 the 600 YK, 150 the 800
// YK, 160 the 1000 YK keys); 0 for a key of no family.
int ValveKitBase(const QString& key);

// The key after a change of mounting (M: 0 indoor, 1 outdoor) or orientation
// (O: 0 right, 1 left). Families are recognised by any of their forms and
// tested one after the other on the key as the previous test left it; the
// compact families have no outdoor form and follow O alone. A key of no
// family is returned unchanged.
QString RewriteKey(const QString& key, int mounting, int orientation);

// Article codes of the option catalogue that the option picker proposes
// with quantity 1.
const QStringList& PreselectedOptions();

}  // namespace plafo::config
