#include "series/plafo/config/ModelKeys.h"

#include "framework/numbers/Numbers.h"

namespace plafo::config {

namespace {

constexpr float kScale12 = 1.2f;

// The four forms of a family with an outdoor version.
QStringList Forms(const QString& family)
{
    return {family + " R", family + " L", family + " R OUT", family + " L OUT"};
}

bool OfFamily(const QString& key, const QString& family) { return Forms(family).contains(key); }

// The 600, 800 and 1000 YK families are recognised by containment.
bool ContainsFamily(const QString& key, const QString& family)
{
    return key.contains(family + " R") || key.contains(family + " L");
}

QString Outdoor(const QString& family, int mounting, int orientation)
{
    return family + (orientation == 1 ? " L" : " R") + (mounting == 1 ? " OUT" : "");
}

}  // namespace

const QStringList& ModelKeys()
{
    static const QStringList keys = [] {
        QStringList k = {"300T R", "300T L", "400T R", "400T L", "450T YK R", "450T YK L"};
        for (const char* family : {"450 YK", "450 BE", "450", "600 YK", "800 YK", "1000 YK"})
            k += Forms(family);
        return k;
    }();
    return keys;
}

bool IsTModel(const QString& key)
{
    static const QStringList keys = {"300T R", "400T R", "300T L", "400T L"};
    return keys.contains(key);
}

bool IsCompactModel(const QString& key)
{
    return IsTModel(key) || key == "450T YK R" || key == "450T YK L";
}

bool HasFanControl(const QString& key) { return !key.toUpper().contains("YK"); }

QString SizeCode(const QString& key)
{
    if (IsTModel(key))
        return "3";
    if (key == "450T YK R" || key == "450T YK L" || OfFamily(key, "450 YK") || OfFamily(key, "450 BE") ||
        OfFamily(key, "450"))
        return "4";
    if (OfFamily(key, "600 YK"))
        return "6";
    if (OfFamily(key, "800 YK"))
        return "8";
    if (OfFamily(key, "1000 YK"))
        return "12";
    return QString();
}

int DrawingFrame::Width() const { return static_cast<int>(num::Round(baseWidth * static_cast<double>(scale))); }
int DrawingFrame::Height() const { return static_cast<int>(num::Round(baseHeight * static_cast<double>(scale))); }

DrawingFrame DrawingFrameOf(const QString& key)
{
    if (IsCompactModel(key))
        return {667, 540, 1.0f};
    if (OfFamily(key, "450 YK"))
        return {556, 450, kScale12};
    if (OfFamily(key, "450 BE") || OfFamily(key, "450") || ContainsFamily(key, "600 YK") ||
        ContainsFamily(key, "800 YK"))
        return {657, 567, 1.0f};
    return {720, 570, 1.0f};
}

bool UsesEcFanWindow(const QString& key)
{
    return IsTModel(key) || OfFamily(key, "450 BE") || OfFamily(key, "450");
}

int ModulePanelHeight(const QString& key)
{
    if (OfFamily(key, "800 YK"))
        return 182;
    if (OfFamily(key, "1000 YK"))
        return 142;
    return 159;
}

bool HasModuleConnections(const QString& key) { return OfFamily(key, "800 YK") || OfFamily(key, "1000 YK"); }

int ValveKitBase(const QString& key)
{
    if (key == "300T R" || key == "300T L")
        return 110;
    if (key == "400T R" || key == "400T L")
        return 120;
    if (OfFamily(key, "450 YK") || OfFamily(key, "450 BE") || OfFamily(key, "450") || key == "450T YK R" ||
        key == "450T YK L")
        return 130;
    if (OfFamily(key, "600 YK"))
        return 140;
    if (OfFamily(key, "800 YK"))
        return 150;
    if (OfFamily(key, "1000 YK"))
        return 160;
    return 0;
}

QString RewriteKey(const QString& key, int mounting, int orientation)
{
    const bool left = orientation == 1;
    QString k = key;
    if (k == "300T R" || k == "300T L")
        k = left ? "300T L" : "300T R";
    if (k == "400T R" || k == "400T L")
        k = left ? "400T L" : "400T R";
    if (OfFamily(k, "450 YK"))
        k = Outdoor("450 YK", mounting, orientation);
    if (k == "450T YK R" || k == "450T YK L")
        k = left ? "450T YK L" : "450T YK R";
    if (OfFamily(k, "450 BE"))
        k = Outdoor("450 BE", mounting, orientation);
    if (OfFamily(k, "450"))
        k = Outdoor("450", mounting, orientation);
    for (const char* family : {"600 YK", "800 YK", "1000 YK"})
        if (ContainsFamily(k, family))
            k = Outdoor(family, mounting, orientation);
    return k;
}

const QStringList& PreselectedOptions()
{
    static const QStringList codes = {"510042", "510096", "510097", "370005"};
    return codes;
}

}  // namespace plafo::config
