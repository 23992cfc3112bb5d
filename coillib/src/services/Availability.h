// Availability of a coil: can it be built in one of three availability
// classes? Each class checks six criteria against built-in tables keyed by
// the code prefix (geometry letter, tube wall and tube material, "7.27.CU").
#pragma once

#include "CoilabServices.h"

#include <string_view>

namespace coilab {

inline constexpr int kAvailabilityClasses = 3;
inline constexpr int kAvailabilityCriteria = 6;

// Criteria, numbered as in the result block.
enum AvailabilityCriterion {
    kClassOffered = 1,
    kRows = 2,
    kFinSpacing = 3,
    kTubesPerRow = 4,
    kLength = 5,
    kWeight = 6,
};

struct AvailabilityQuery {
    int tubesForRow = 0;
    int nRows = 0;
    double length = 0;          // mm
    int finType = 0;            // fin type code of the coil calculation
    int finSpacing = 0;         // fin spacing code 1..25; 21 takes freeFinSpacing
    double freeFinSpacing = 0;  // mm
    double weight = 0;          // kg
};

inline constexpr int kAvailable = 1;
inline constexpr int kNotAvailable = 0;
inline constexpr int kUnknownPrefix = -1;

// The verdict: kAvailable when at least one class passes (no criterion with
// status 100), kNotAvailable when none does, kUnknownPrefix when the code
// begins with none of the 49 code prefixes. The entry layer calls this after
// a successful rating with the rated code, tubes per row, rows, length, fin
// choice and weight.
int CalculateAvailability(std::string_view code, const AvailabilityQuery& query);

// The same verdict with every criterion's result in `block` (left as it was
// for kUnknownPrefix).
int CalculateAvailability(std::string_view code, const AvailabilityQuery& query, Availability& block);

// The element of criterion 1..6 of class 1..3.
const AvailabilityElement& ElementOf(const Availability& block, int availabilityClass, int criterion);

// 1..49, or 0 when the code begins with no known prefix.
int FindCodePrefixIndex(std::string_view code);

// Limit-table column of a fin type code; -1 for a fin type the tables do not
// cover.
int FinTypeIndex(int finType);

// Fin spacing record of a fin spacing code: -1 not covered, 0 free spacing
// (code 21), else the code itself.
int FinSpacingIndex(int finSpacing);

}  // namespace coilab
