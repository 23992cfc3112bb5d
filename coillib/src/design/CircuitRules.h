// The circuit and row rules of the coil design: which circuit counts a coil
// of a given block can be piped with, and which row counts the design tries.
// Rows, circuits and tubes per row are doubles (tubes per row is the finned
// height over the tube pitch, not rounded).
#pragma once

#include <array>
#include <span>

namespace coilab {

// Row counts the design tries, in the order it tries them.
inline constexpr std::array<int, 12> kAdmissibleRows = {1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 24};

// The largest number of tube rows.
inline constexpr int kMaxRows = 24;

// No coil is piped with more circuits than this.
inline constexpr double kMaxCircuits = 96;

// 1 for an admissible row count, else 0.
int SimpleRank(int nRows);

// kMaxRows.
int MaxRank();

// Circuit factor of a circuit type: 1 for types 1 and 3 (even tubes per
// circuit), 3 for type 2 (odd), 0 for any other type.
double GetX(int circuitsType);

// The largest circuit count of a block: at least two tubes per circuit for
// every started group of four rows, rounded to a whole count.
double GetMaxCCC(double rows, double tubesPerRow);

// Tubes per circuit a coil may have, in the order they are tried.
std::span<const int> TubesPerCircuitList(int mode, int fluid);
std::span<const int> RecoveryTubesPerCircuitList();

// Splits the tubes of the block into `circuits` circuits of equal length
// (base tubes) or two tubes longer, writes the tubes so used to
// `utilizedTubes`, and tells whether the circuits match one of the
// tubes-per-circuit lengths of the mode and fluid: 0 feasible, -1 not
// (also for more than kMaxCircuits circuits, and for long circuits whose
// base is below the least circuit length: 6 tubes in modes 3 and 4, 3
// otherwise). Circuit lengths 5 and 7 count only with oddAllowed; lengths
// shorter than two tubes per started group of four rows never count.
int CheckCCC(int mode, int fluid, double rows, double circuits, double circuitFactor, double tubesPerRow,
             int oddAllowed, double& utilizedTubes);

// The rule of the run-around recovery: one list for every mode, no least
// length per row group, and for odd circuits the count of a length cut down
// instead of rounded.
int CheckCCCRecovery(int mode, double rows, double circuits, double circuitFactor, double tubesPerRow,
                     int oddAllowed, double& utilizedTubes);

}  // namespace coilab
