// The verification list: every argument and result of the last coil
// calculation as key = value rows, in the order of the library call's
// arguments (88 rows).
#pragma once

#include "framework/coilclient/Dllv5Call.h"

#include <QString>
#include <QVector>

namespace coils {

struct VerificationRow {
    QString key;
    QString value;
    bool operator==(const VerificationRow&) const = default;
};

// Integers as decimal integers, numbers in the general format with the
// decimal comma (15 significant digits), texts as they are; the
// user-defined fluid name, never given, is empty.
QVector<VerificationRow> VerificationRows(const coilclient::Dllv5Arguments& in, const coilclient::Dllv5Results& out);

}  // namespace coils
