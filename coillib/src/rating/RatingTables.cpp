#include "rating/RatingTables.h"

#include <array>
#include <cmath>

namespace coilab {

namespace {

struct FinPattern {
    double corrugations;      // nw
    double heightMm;          // hw
    double lengthMm;          // Lw, corrugated length
};

constexpr std::array<FinPattern, kFinPatternClasses> kFinPatterns{{
    {0, 0, 0},
    {5, 0.882, 20},
    {9, 0.744, 28},
    {7, 1.24, 26},
    {11, 0.48, 29},
}};

struct CoatingRow {
    double thickness;
    double density;
    double conductivity;
    double wetFactor;
};

constexpr std::array<CoatingRow, 5> kCoatings{{
    {0, 1000, 0.16, 0},
    {5e-6, 1000, 1, 1},
    {1e-5, 1000, 1, 0},
    {8e-6, 7310, 6, 0},
    {5e-6, 1000, 1, 0.9},
}};

// Index = fin spacing index; 0 and 18..20 have no pitch.
constexpr std::array<double, 18> kFinSpacingsMm{
    0, 1.6, 1.8, 2.0, 2.1, 2.3, 2.5, 2.8, 3.0, 3.2, 3.6, 4.0, 4.2, 5.0, 5.5, 6.0, 1.4, 3.8,
};

const FinPattern& PatternOf(int finPatternClass)
{
    if (finPatternClass < 0 || finPatternClass >= kFinPatternClasses)
        return kFinPatterns[0];
    return kFinPatterns[static_cast<std::size_t>(finPatternClass)];
}

bool IsFlat(int finPatternClass)
{
    return PatternOf(finPatternClass).lengthMm == 0;
}

double CorrugationAngle(const FinPattern& p)
{
    return p.lengthMm == 0 ? 0.0 : std::atan((p.corrugations - 1) * p.heightMm / p.lengthMm);
}

// Enhancement of the corrugations, E2 = E1 (nw + 1)^0.05.
double CorrugationEnhancement(const FinPattern& p)
{
    const double s = std::sin(CorrugationAngle(p));
    const double e1 = 1 + 0.3 * s + 0.2 * s * s;
    return e1 * std::pow(p.corrugations + 1, 0.05);
}

// (E2^e)^nw - 1 with e = hw / free gap between fins (mm).
double PressureTerm(const FinPattern& p, double gapMm)
{
    const double e = p.heightMm / gapMm;
    return std::pow(std::pow(CorrugationEnhancement(p), e), p.corrugations) - 1;
}

}  // namespace

// ---- Fin types -----------------------------------------------------------

bool IsFinTypeInTable(int finType)
{
    return GetFinThickness(finType) > 0;
}

FinTypeData GetFinTypeData(int finType)
{
    switch (finType) {
    case 6: case 7: case 8: case 27: case 28: case 30:
        return {2, 0, 2660, 236};
    case 9: case 33:
        return {1, 0, 2660, 236};
    case 10:
        return {0, 1, 8960, 401};
    case 11:
        return {3, 0, 2660, 236};
    case 31:
        return {4, 0, 2660, 236};
    case 32:
        return {0, 0, 2680, 138};
    case 34: case 35:
        return {0, 2, 7900, 16};
    case 36: case 37:
        return {0, 3, 7900, 16};
    default:
        return {0, 0, 2660, 236};
    }
}

double GetFinThickness(int finType)
{
    switch (finType) {
    case 1: case 6: case 9: case 10: case 11: case 29:
        return 0.1;
    case 2: case 31:
        return 0.11;
    case 3: case 7: case 21: case 27:
        return 0.12;
    case 4: case 8: case 22: case 30: case 32: case 33: case 34: case 36:
        return 0.15;
    case 5: case 23:
        return 0.18;
    case 24: case 28:
        return 0.2;
    case 25:
        return 0.23;
    case 26: case 35: case 37:
        return 0.25;
    default:
        return 0;
    }
}

// ---- Fin spacing ---------------------------------------------------------

bool IsFinSpacingInTable(int finSpacing)
{
    return (finSpacing >= 1 && finSpacing <= 17) || finSpacing == kFreeFinSpacingIndex;
}

double GetFinSpacing(int finSpacing, double freeFinSpacing)
{
    if (finSpacing == kFreeFinSpacingIndex)
        return freeFinSpacing;
    if (finSpacing < 1 || finSpacing >= static_cast<int>(kFinSpacingsMm.size()))
        return 0;
    return kFinSpacingsMm[static_cast<std::size_t>(finSpacing)];
}

// ---- Fin pattern ---------------------------------------------------------

FinGeometry GetFinGeometry(int finPatternClass, double rowPitch, int finType, int finSpacing,
                           double freeFinSpacing)
{
    const double thicknessMm = GetFinThickness(finType);
    const double pitchMm = GetFinSpacing(finSpacing, freeFinSpacing);
    FinGeometry g;
    g.finThickness = thicknessMm / 1000;
    g.finPitch = pitchMm / 1000;
    if (IsFlat(finPatternClass))
        return g;

    const FinPattern& p = PatternOf(finPatternClass);
    const double e = p.heightMm / (pitchMm - thicknessMm);
    g.heatTransferFactor = std::pow(CorrugationEnhancement(p), e);
    g.areaFactor = FinPatternAreaFactor(finPatternClass, rowPitch);
    g.pressureDropTerm = PressureTerm(p, pitchMm - thicknessMm);
    return g;
}

double FinPatternAreaFactor(int finPatternClass, double rowPitch)
{
    if (IsFlat(finPatternClass))
        return 1;
    const FinPattern& p = PatternOf(finPatternClass);
    const double rowPitchMm = rowPitch * 1000;
    return (rowPitchMm - p.lengthMm + p.lengthMm / std::cos(CorrugationAngle(p))) / rowPitchMm;
}

double FinPatternPressureFactor(int finPatternClass, double rowPitch, double finThickness,
                                double finPitch, double turbulatorFactor, double pressureDropCoefficient)
{
    if (IsFlat(finPatternClass))
        return 1;
    const FinPattern& p = PatternOf(finPatternClass);
    return 1 + pressureDropCoefficient * PressureTerm(p, finPitch * 1000 - finThickness * 1000);
}

// ---- Coating and air-side factors ----------------------------------------

bool HasStandardAirSideFactors(int geometry)
{
    return geometry == 1 || geometry == 2 || geometry == 4 || geometry == 9 ||
           (geometry >= 23 && geometry <= 30) || (geometry >= 51 && geometry <= 55) ||
           (geometry >= 60 && geometry <= 63);
}

CoatingData GetCoatingData(int geometry, int coatingClass, double tubeDiameter, int turboFins,
                           double airFlowValue, double finPitch, int mode)
{
    const CoatingRow& coating =
        kCoatings[coatingClass >= 0 && coatingClass < static_cast<int>(kCoatings.size())
                      ? static_cast<std::size_t>(coatingClass)
                      : 0];
    CoatingData d;
    d.coatingThickness = coating.thickness;
    d.coatingDensity = coating.density;
    d.coatingConductivity = coating.conductivity;
    d.coatingWetFactor = coating.wetFactor;

    if (!HasStandardAirSideFactors(geometry)) {
        switch (mode) {
        case 1:
            d.pressureDropCoefficient = 0.055;
            break;
        case 3:
            d.pressureDropCoefficient = -0.09;
            d.modeFactor = 1.15;
            break;
        case 4:
            d.modeFactor = 1.15;
            break;
        default:
            break;
        }
    }

    if (turboFins != 0) {
        const double v = (finPitch * 1000 - 2) + airFlowValue;
        const double g = v == 0 ? -1.0 : 1 + (2.0 / 3.0) / v;
        if (g < 0)
            d.turbulatorFactor = 4;
        else if (g <= 2.5)
            d.turbulatorFactor = g;
        else
            d.turbulatorFactor = std::fmin(std::log(g - 2.5 + 1) + 2.5, 4.0);
        d.pressureDropCoefficient = 1.67;
    }
    return d;
}

}  // namespace coilab
