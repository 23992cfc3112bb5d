// The key filters of the coil windows' numeric fields: a typed "." enters
// the decimal comma, and a digit, comma or minus is taken only when the
// field's text with it still reads as a number (a lone "-" of a signed
// field too). Letters and other characters are refused.
#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace coilclient {

// The character typed into the field, or nothing when the field refuses the
// key. `before` and `after` are the field's text before and after the
// insertion point, the selection taken out. `signedField`: the field takes
// a minus sign (temperatures, altitude); humidity, shares and flows do not.
std::optional<QChar> NumericKey(QChar key, const QString& before, const QString& after, bool signedField);

}  // namespace coilclient
