// Code 39 bar codes through zint.
#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

#include <optional>

namespace printing {

// The bars of a plain Code 39 symbol of `value` (no check digit, no text,
// no quiet zone), each as fractions of the symbol's width and height (0..1).
// Nothing when the value is empty or holds a character outside Code 39
// (letters are taken as capitals). zint is opened at the first bar code
// (framework/LibraryOnDemand.h): throws ondemand::LibraryError, naming it,
// when it cannot be, which refuses the print.
std::optional<QVector<QRectF>> Code39Bars(const QString& value);

}  // namespace printing
