// The heat-exchanger calculation of the calculating programs: the exchanger
// library rates the current model for six air conditions. Only programs that
// calculate link it (velmora_exchanger); the catalogue programs take their
// exchanger values from tables.
#pragma once

#include <QString>

class TDM1;

namespace exchanger {

// Rates the exchanger of dm.ModeleCourant for the six air conditions (texts
// in the number format) through the exchanger library: fills dm.JKVInput and
// dm.JKVOutput. The result is reset first, so flows out of the model's range,
// a model missing from HR or a bad text leave status 5 (no result). The
// library is opened at the first rating: when it cannot be, the result
// stays "no result" and ondemand::LibraryError, naming it, is thrown.
void CalculJKV(TDM1& dm, const QString& DebitExt, const QString& TExt, const QString& HRExt,
               const QString& DebitInt, const QString& TInt, const QString& HRInt);

}  // namespace exchanger
