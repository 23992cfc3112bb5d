// The coil code: a text whose characters stand at fixed positions and name
// geometry, tube, fins, tubes per row, rows, length, fin spacing, coil kind,
// circuits, utilized tubes and header. Example (52 characters):
//
//   6.28.CU.10.AL.20.04.1000.20.W.X.X.010.080.R 1 1/4" L
//   0 2  5  8  11 14 17 20   25 28   34  38  44
//
// Every field before the header text has a constant width; the price,
// dimension and availability services read the code back by position, so
// a value that does not fit its field is refused instead of shifting the
// later fields. The utilized tubes field writes 1000 and more with a letter
// for the hundreds above nine ("A45" = 1045, up to "Z99" = 3599), as the
// wall field writes 1.00 mm "A0".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coilab {

struct CoilCodeInput {
    int geometry = 0;
    int tubesType = 0;
    int finType = 0;
    int rippleEdgeFins = 0;
    int turboFins = 0;
    int finSpacing = 0;          // index; 21 takes freeFinSpacing
    int headerConfiguration = 0; // 0 "L", 1 "T", 2 "1/3"
    double freeFinSpacing = 0;   // mm
    double height = 0;           // mm
    double nRows = 0;
    double length = 0;           // mm
    double nCircuits = 0;
    int notUsedTubes = 0;
    std::string_view headerText; // header size name or diameters
    int mode = 0;                // 1..4
};

// Writes the code of `input` into `code`. Returns COILAB_OK, or:
// COILAB_BAD_MODE, COILAB_BAD_GEOMETRY (no geometry letter),
// COILAB_BAD_TUBES_TYPE, COILAB_BAD_FIN_TYPE (no tube or fin fields),
// COILAB_BAD_FIN_SPACING (index without a text), COILAB_BAD_FREE_FIN_SPACING
// (index 21 with a spacing not above 0), COILAB_BAD_HEADER_CONFIGURATION,
// COILAB_CODE_FIELD_OVERFLOW (a value does not fit its field), or
// COILAB_TEXT_FAILED (the code would not fit a library text). `code` is
// left unchanged unless the result is COILAB_OK.
int BuildCoilCode(const CoilCodeInput& input, std::string& code);

// The code as a new library text; nullptr on any refusal or when no buffer
// can be allocated.
char* GetCoilCode(const CoilCodeInput& input);

// ---- Field positions -----------------------------------------------------

inline constexpr int kCodeGeometryPos = 0;
inline constexpr int kCodeTubeWallPos = 2;
inline constexpr int kCodeFinThicknessPos = 8;
inline constexpr int kCodeTubesPerRowPos = 14;
inline constexpr int kCodeRowsPos = 17;
inline constexpr int kCodeLengthPos = 20;
inline constexpr int kCodeFinSpacingPos = 25;
inline constexpr int kCodeKindPos = 28;
inline constexpr int kCodeCircuitsPos = 34;
inline constexpr int kCodeUtilizedTubesPos = 38;
inline constexpr int kCodeHeaderPos = 44;

// ---- Decoders ------------------------------------------------------------
// They read the characters at fixed positions; a field beyond the end of the
// code reads as the characters that are there (possibly none).

// Longest field a decoder copies.
inline constexpr int kMaxCodeField = 100;

// `count` characters from `position` (fewer at the end of the code);
// nullopt when count is outside 0..kMaxCodeField or position is negative.
std::optional<std::string> GetCodeSubstring(std::string_view code, int position, int count);

// The character at `position` ('\0' beyond the end); '\xFF' when position
// is negative.
char GetCodeChar(std::string_view code, int position);

// Decimal value of a field as atoi reads it; -1 when no field can be taken.
int GetCodeInt(std::string_view code, int position, int count);

char GetCoilTypeFromCode(std::string_view code);
int GetGeometryFromCode(std::string_view code);
double GetTubeThicknessFromCode(std::string_view code);  // mm; "6.28.CU" reads 0.3
int GetTubeThicknessHundredthsFromCode(std::string_view code);
double GetFinThicknessFromCode(std::string_view code);   // mm
int GetFinThicknessHundredthsFromCode(std::string_view code);
int GetTubesForRowFromCode(std::string_view code);
int GetRowsFromCode(std::string_view code);
int GetLengthFromCode(std::string_view code);             // mm
double GetFinSpacingFromCode(std::string_view code);      // mm
int GetFinSpacingTenthsFromCode(std::string_view code);
int GetCircuitsFromCode(std::string_view code);
int GetUtilizedTubesFromCode(std::string_view code);      // "A45" reads 1045

}  // namespace coilab
