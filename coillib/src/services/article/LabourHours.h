// Labour hours of one coil by the article method: setup hours, spread over
// the order, and per-piece hours, each the sum of its operations.
#pragma once

#include "services/article/ArticleCode.h"
#include "services/article/PartsLists.h"

#include <optional>

namespace coilab {

struct LabourHours {
    // Setup, once per order.
    double slotSetup = 0;      // tube preparation per slot in use
    double machineSetup = 0;   // 0.25 + 0.14 + the finning machine's time
    double straightSetup = 0;  // straight tube cutting
    double fixedSetup = 0;     // 0.12 + 0.12
    double piecesSetup = 0;    // each different piece
    double tubesSetup = 0;     // each cut tube record
    double sheetsSetup = 0;    // each sheet record
    // Per piece, for every coil.
    double headerWork = 0;
    double tubeHandling = 0;
    double straightTubes = 0;
    double bendJoints = 0;
    double circuitWork = 0;
    double test = 0;
    double handling = 0;  // 1/60 h
    double surface = 0;
    double sheets = 0;

    double Setup() const;
    double PerPiece() const;
};

// nullopt when the geometry, the coil type, a piece kind or a sheet kind has
// no times (the price reports "Cannot calculate price [M.O.]").
std::optional<LabourHours> SumLabourHours(const ArticleCoilData& coil, const PartsLists& lists);

}  // namespace coilab
