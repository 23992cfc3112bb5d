// The test laboratory's dBase tables `labo` (one row per test) and
// `labodata` (its fifteen measured points), read with shapelib: the tests of
// level 4 joined with their points, ordered by test number.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <vector>

namespace singleflow {

inline constexpr int kLabPoints = 15;

// The columns of a listed test in the order the source grid shows them:
// the test's own columns, then C1_3, C1_4, C1_6, C1_8, C1_13, C1_15 and the
// same six for points 2 to 15.
const QStringList& LabColumns();

// The name of a point column: LabPointColumn(2, 13) is "C2_13".
QString LabPointColumn(int point, int value);

// One listed test by column name: a number is a double, a text a QString,
// the three-phase flag a bool; an empty (null) dBase value is an invalid
// QVariant.
using LabTest = QVariantMap;

struct LabRead {
    std::vector<LabTest> tests;
    QString error;  // empty when both tables were read, else the missing
                    // or damaged file, or the missing column
    bool damaged = false;  // `error` is a file that is there but cannot be
                           // read whole (cut, or its header lies)
};

// Reads `labo.dbf` and `labodata.dbf` of `folder` (file names compared
// without regard to case). A missing table or column is an error, and so is
// a damaged table (one whose records do not all fit in its file, or that
// cannot be read): then nothing is listed. A test without its points row is
// not listed.
LabRead ReadLabTests(const QString& folder);

}  // namespace singleflow
