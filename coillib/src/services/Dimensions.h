// External dimensions of a finned coil: overall depth, height and length with
// their margins, connection positions, header and connection diameters. Two
// variants: the standard one and the fast one (other margins, three more
// results). Lengths in mm unless a name says otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coilab {

enum class DimensionVariant { Standard, Fast };

struct DimensionInput {
    int mode = 0;              // 1 heating water, 2 cooling water, 3 condenser, 4 evaporator
    int geometry = 0;
    int tubesType = 0;
    int headerValue1 = -1;     // refrigerant connection; -1 or 10 automatic; below -1000 carries a wall
    int headerValue2 = -1;     // water header or second connection; -1 automatic (water also 13)
    double fluidInletTemperature = 0;  // C
    double length = 0;
    double tubesForRow = 0;
    double nRows = 0;
    double nCircuits = 0;
    int standardHeader = 0;    // 1: standard water header arrangement (standard variant)
};

struct ExternalDimensions {
    double overallDepth = 0;
    double depthMargin2 = 0;
    double rowSpan = 0;
    double depthMargin1 = 0;
    double overallHeight = 0;
    double heightMargin1 = 0;  // the standard variant's only height margin
    double heightMargin2 = 0;  // fast variant
    double finnedHeight = 0;
    double connectionOffset2 = 0;
    double connectionGap = 0;
    double connectionOffset1 = 0;
    double overallLength = 0;
    double endAllowance = 0;
    double finnedLength = 0;
    double connectionStub = 0;
    double headerSideLength = 0;
    double headerClearance = 0;
    double headerDiameter = 0;
    double headerSpan = 0;
    double lengthSections = 0;
    bool hasConnectionDiameters = false;  // modes 3 and 4 only
    double connectionDiameter1 = 0;
    double connectionDiameter2 = 0;
    double tubePitch = 0;      // m
    double extraMargin = 0;    // fast variant
    int roundedRows = 0;       // fast variant
};

// COILAB_OK with `out` filled, or a refusal with `out` untouched:
// COILAB_BAD_MODE (mode not 1..4), COILAB_BAD_CIRCUITS (fewer than one
// circuit: the header span would divide by zero), COILAB_BAD_HEADER_VALUE1 or
// COILAB_BAD_HEADER_VALUE2 (a size outside the header tables). A geometry
// outside the tables computes with zero diameters and pitches.
int ComputeExternalDimensions(const DimensionInput& in, DimensionVariant variant, ExternalDimensions& out);

// The geometries the fast variant's index entries serve (1 to 4).
bool IsFastGeometry(int geometry);

// Two characters: 'C' (mode 3), 'E' (mode 4) or 'W'; then '1' for a standard
// header, '2' for modes 3 and 4 or when the headers fit the finned height,
// else '3'.
std::string DimensionIndexText(const DimensionInput& in, const ExternalDimensions& d);

// ---- Coil code ---------------------------------------------------------------

struct DimensionCode {
    DimensionInput input;                 // fluid temperature and standardHeader left 0
    std::optional<std::string> headerText; // water coils: size + inch mark, or "7"
};

inline constexpr int kCodeNotRecognised = -1;

// Reads mode, geometry, tube, tubes per row, rows, length, circuits and the
// header field of a coil code: COILAB_OK or kCodeNotRecognised (shorter than
// 45 characters, or 50 for a condenser or evaporator; unknown tube; header
// field not recognised; the fast variant takes the water headers "3/8" to
// "4" only).
int ParseDimensionCode(std::string_view code, DimensionVariant variant, DimensionCode& out);

// Geometry of the letter at the start of a code; 0 for an unknown letter.
int DimensionGeometryFromLetter(char letter);

// Tube type of a five-character tube text ("28.CU"); -1 when unknown.
int TubesTypeFromText(std::string_view tube, int geometry);

// Refrigerant pipe size index of "12" .. "114.3" (1..11); 0 for any other.
int PipeSizeIndex(std::string_view size);

}  // namespace coilab
