// The general routines behind FloatToStrF and TryStrToFloat. They handle
// every input through the decimal expansion of the exact binary value (and
// the standard library's correctly rounded reading), and the public
// functions fall back to them whenever their short integer paths cannot
// decide a result with certainty. Tests compare the two.
#pragma once

#include "framework/numbers/Numbers.h"

namespace num::exact {

QString FloatToStrF(double value, FloatFormat format, int precision, int digits);
std::optional<double> TryStrToFloat(const QString& text);

}  // namespace num::exact
