#include "series/plafo/coil/ModuleDimensions.h"

#include <QStringList>

namespace plafo::coil {

namespace {

enum class Family { Other, Small, Yk800, Yk1000 };

// The right-handed form of a key: the left-hand keys have the same module.
QString RightHanded(QString key)
{
    if (key.endsWith(" L"))
        key.replace(key.size() - 1, 1, "R");
    return key.replace(" L OUT", " R OUT");
}

Family FamilyOf(const QString& modelKey)
{
    static const QStringList small = {"300T R", "400T R", "450 YK R", "450T YK R", "450 YK R OUT", "450 BE R",
                                      "450 BE R OUT", "450 R", "450 R OUT", "600 YK R", "600 YK R OUT"};
    const QString key = RightHanded(modelKey);
    if (small.contains(key))
        return Family::Small;
    if (key == "800 YK R" || key == "800 YK R OUT")
        return Family::Yk800;
    if (key == "1000 YK R" || key == "1000 YK R OUT")
        return Family::Yk1000;
    return Family::Other;
}

}  // namespace

ModuleSize ModuleHB(const QString& modelKey)
{
    switch (FamilyOf(modelKey)) {
    case Family::Small: return {"320", "500"};
    case Family::Yk800: return {"400", "700"};
    case Family::Yk1000: return {"400", "900"};
    case Family::Other: break;
    }
    return {};
}

ModuleSize DamperSize(const QString& modelKey)
{
    switch (FamilyOf(modelKey)) {
    case Family::Small: return {"0", "0"};
    case Family::Yk800: return {"465", "465"};
    case Family::Yk1000: return {"365", "825"};
    case Family::Other: break;
    }
    return {};
}

}  // namespace plafo::coil
