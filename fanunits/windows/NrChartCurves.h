// The noise-rating curves of the shared data set as a printed sound page
// draws them, read and fitted once and kept with the data module until the
// data set changes (the same curves stand on every document).
#pragma once

#include "framework/Spline.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

class TDM1;

namespace fanunits {

// One curve: "NR" and its rating, and fifty points of the spline through
// its levels at the chosen bands.
struct FittedNrCurve {
    QString name;
    PlotArray50 points;
};
using FittedNrCurves = std::vector<FittedNrCurve>;

// The curves in the table's order, each fitted through its levels at
// `bands` (1 = 63 Hz … 8 = 8000 Hz, rising). An empty list when the table
// gives no curve; it is then read again at the next call.
std::shared_ptr<const FittedNrCurves> KeptNrCurves(const TDM1& dm, std::initializer_list<int> bands);

}  // namespace fanunits
