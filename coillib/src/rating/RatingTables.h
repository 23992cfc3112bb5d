// Fin, fin pattern and coating tables of a rating: they turn the fin and
// coating indices of a call and the geometry's fin pattern class into the
// numbers the coil simulation uses.
#pragma once

namespace coilab {

// ---- Fin types -----------------------------------------------------------

struct FinTypeData {
    int coatingClass = 0;       // 0..4
    int finMaterialClass = 0;   // 0 aluminium, 1 copper, 2 and 3 stainless steel
    int finDensity = 2660;      // kg/m3
    double finConductivity = 236; // W/(m K)
};

// Fin types 1..11 and 21..37; other values have no fin thickness.
bool IsFinTypeInTable(int finType);

// Data of a fin type; every value outside the table reads as plain aluminium.
FinTypeData GetFinTypeData(int finType);

// Fin thickness in mm; 0 outside the table.
double GetFinThickness(int finType);

// ---- Fin spacing ---------------------------------------------------------

// Index whose fin pitch is given as a free value.
inline constexpr int kFreeFinSpacingIndex = 21;

// Indices 1..17 and 21.
bool IsFinSpacingInTable(int finSpacing);

// Fin pitch in mm: the table value, freeFinSpacing for index 21, 0 for any
// other index.
double GetFinSpacing(int finSpacing, double freeFinSpacing);

// ---- Fin pattern (corrugated fins) ---------------------------------------

// Fin pattern classes 0 (flat fin) to 4; a class outside reads as flat.
inline constexpr int kFinPatternClasses = 5;

struct FinGeometry {
    double finThickness = 0;       // m
    double finPitch = 0;           // m
    double heatTransferFactor = 1;
    double areaFactor = 1;
    double pressureDropTerm = 0;
};

// Fin thickness and pitch of the fin type and spacing, and the enhancement
// factors of the pattern class at the row pitch (m). A flat fin (class 0)
// has factors 1, 1 and term 0.
FinGeometry GetFinGeometry(int finPatternClass, double rowPitch, int finType, int finSpacing,
                           double freeFinSpacing);

// Developed fin length over one row pitch (m) divided by the row pitch.
double FinPatternAreaFactor(int finPatternClass, double rowPitch);

// 1 + pressureDropCoefficient x the pattern's pressure term, with the fin
// thickness (coated) and pitch in m. rowPitch and turbulatorFactor are not
// used by the formula.
double FinPatternPressureFactor(int finPatternClass, double rowPitch, double finThickness,
                                double finPitch, double turbulatorFactor, double pressureDropCoefficient);

// ---- Coating and air-side factors ----------------------------------------

struct CoatingData {
    double coatingThickness = 0;     // m
    double coatingDensity = 1000;    // kg/m3
    double coatingConductivity = 0.16; // W/(m K)
    double coatingWetFactor = 0;
    double turbulatorFactor = 1;
    double pressureDropCoefficient = 0.2;
    double modeFactor = 1;
};

// Geometries with the standard air-side factors.
bool HasStandardAirSideFactors(int geometry);

// Coating of the coating class (a class outside 0..4 reads as class 0), the
// air-side pressure-drop coefficient and mode factor of the geometry and
// mode, and the turbulator factor of turbulator fins (finPitch in m; the
// rating passes its air flow rate as airFlowValue). The tube diameter is
// accepted and not used.
CoatingData GetCoatingData(int geometry, int coatingClass, double tubeDiameter, int turboFins,
                           double airFlowValue, double finPitch, int mode);

}  // namespace coilab
