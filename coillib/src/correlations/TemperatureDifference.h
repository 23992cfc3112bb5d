// Mean temperature differences between air and fluid: the guarded log-mean
// difference, the cross-flow factor of one pass and the multi-pass mean
// temperature difference of a water or brine coil. Temperatures in °C,
// differences in K.
#pragma once

#include <array>
#include <optional>

namespace coilab {

// Log-mean of two end differences: x when both are equal after rounding to
// ten decimals; kTinyTerm when one is zero, their signs differ or the result
// is not finite; otherwise (x - y) / ln(x / y).
double LogMeanDifference(double x, double y);

// Mean difference of one cross-flow pass divided by the difference of the
// two inlet temperatures: R / ln(1/u) with u = 1 - (R/P) ln(1/(1 - P)), u
// floored at kTinyTerm. P is the temperature change of the mixed stream and
// R that of the unmixed stream, both divided by the inlet difference.
double CrossFlowFactor(double p, double r);

// Mean temperature differences of a coil, index 0 the counterflow value,
// 1 one cross-flow pass, 2 two passes, 3..12 that many passes in
// counter-cross-flow. Hot side a (inlet) to b (outlet), cold side c (inlet)
// to e (outlet).
using PassDifferences = std::array<double, 13>;
PassDifferences MeanTemperatureDifferences(double hotInlet, double hotOutlet, double coldInlet,
                                           double coldOutlet);

// Mean temperature difference of a water or brine coil (K), chosen among
// MeanTemperatureDifferences by the passes the coil makes. Mode 1 passes the
// fluid as the hot side and the air as the cold side, mode 2 the air as the
// hot side. effectiveRows may be fractional, tubesPerCircuit too. Other
// modes compute nothing (nullopt).
std::optional<double> MeanTemperatureDifference(int mode, double hotInlet, double hotOutlet,
                                                double coldInlet, double coldOutlet, bool inLine,
                                                double effectiveRows, double tubesPerCircuit);

}  // namespace coilab
