/*
 * Holds the rules of the two programs as constants, each built on its first use and then shared by
 * reference.
 */
#include "fanunits/windows/FanProgram.h"

namespace fanunits {

const FanProgram& FanProgram::Kvadra()
{
    static const FanProgram p = [] {
        // The values go in by position, so their order must follow the members of FanProgram; the
        // empty last one is ecodesignKeys, filled below.
        FanProgram k{"Kvadra", SeriesLayout::Kvadra(), RatingRules::Kvadra(), "ZOV3", true, true, false, false, {}};
        for (const char* size : {"4", "6", "7", "9", "10", "11"})
            k.ecodesignKeys.emplace_back(size, QString("Kvadra ") + size);
        return k;
    }();
    return p;
}

const FanProgram& FanProgram::Femo()
{
    static const FanProgram p = [] {
        FanProgram f{"Femo", SeriesLayout::Femo(), RatingRules::Femo(), "ZOV", false, false, true, true, {}};
        f.ecodesignKeys = {{"7", "Femo 400"}, {"9", "Femo 500"}, {"10", "Femo 600"}, {"11", "Femo 710"}};
        return f;
    }();
    return p;
}

QString FanProgram::EcodesignKey(const QString& taille) const
{
    for (const auto& [size, key] : ecodesignKeys)
        if (size == taille)
            return key;
    // No match, such as size "4" for Femo, gives an empty key.
    return QString();
}

const FanProgram& FanProgram::For(const QString& program) { return program == "Femo" ? Femo() : Kvadra(); }

}  // namespace fanunits
