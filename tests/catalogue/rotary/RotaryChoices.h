// What the tests of the rotary rules share: translation keys that stand
// for their texts and the choices they start from.
#pragma once

#include "catalogue/rotary/config/Relabel.h"

namespace rotarytest {

// Keys stand for their texts.
inline const rotary::Txt kTxt = [](const QString& key) { return "<" + key + ">"; };

// A Right unit without antifreeze on the Standard duct connection.
inline rotary::Choices Base()
{
    rotary::Choices c;
    c.antifreeze = 0;
    c.duct = 0;
    return c;
}

}  // namespace rotarytest
