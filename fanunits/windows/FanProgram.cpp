#include "fanunits/windows/FanProgram.h"

namespace fanunits {

const FanProgram& FanProgram::Kvadra()
{
    static const FanProgram p{"Kvadra", SeriesLayout::Kvadra(), RatingRules::Kvadra(), "ZOV3", true, true, false,
                              false};
    return p;
}

const FanProgram& FanProgram::Femo()
{
    static const FanProgram p{"Femo", SeriesLayout::Femo(), RatingRules::Femo(), "ZOV", false, false, true, true};
    return p;
}

const FanProgram& FanProgram::For(const QString& program) { return program == "Femo" ? Femo() : Kvadra(); }

}  // namespace fanunits
