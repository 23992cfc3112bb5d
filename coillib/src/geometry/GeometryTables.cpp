#include "geometry/GeometryTables.h"

#include "core/Numbers.h"
#include "core/Tables.h"

#include <array>
#include <cmath>
#include <span>

namespace coilab {

namespace {

constexpr double kPi = 3.14159265359;

constexpr std::array<GeometryRow, 33> kGeometries{{
    {1, "S22-8", 7.9375, 25, 21.65, 1, 0},
    {2, "S22-10", 9.525, 25, 21.65, 1, 0},
    {3, "S30-12", 12.7, 35, 30.31, 2, 0},
    {4, "S22-7", 7, 25, 21.65, 1, 0},
    {9, "L35-10", 9.525, 35, 35, 3, 1},
    {11, "S35-12", 12, 40.5, 34.92, 4, 0},
    {12, "L35-12", 12, 35, 35, 3, 1},
    {16, "S40-16", 15.875, 42, 36.37, 4, 0},
    {17, "S60-16", 15.875, 60, 30, 4, 0},
    {19, "S50-16", 15.875, 50, 35, 4, 0},
    {20, "S35-16", 15.875, 40, 34.65, 4, 0},
    {21, "L35-16", 15.875, 35, 35, 3, 1},
    {23, "S22-3", 5, 19, 16.45, 1, 0},
    {24, "52017", 5, 20, 17.32, 1, 0},
    {25, "51916", 5, 19, 16.45, 1, 0},
    {26, "51816", 5, 18, 15.59, 1, 0},
    {27, "52522", 5, 25, 21.65, 1, 0},
    {28, "52512", 5, 25, 12.5, 1, 0},
    {29, "52525", 5, 25, 25, 1, 1},
    {30, "51913", 5, 19.05, 12.7, 1, 0},
    {31, "S30-L3012_0", 12, 35, 30.31, 2, 0},
    {51, "S23-10", 9.525, 25.4, 22, 1, 0},
    {52, "S25-12", 12, 50, 25, 3, 0},
    {53, "L55-16", 15.875, 55, 55, 3, 1},
    {54, "S28-12", 12, 31.75, 27.5, 2, 0},
    {55, "S28-16", 15.875, 55, 27.5, 3, 0},
    {60, "S39-16", 15.875, 45, 38.97, 2, 0},
    {61, "S32-12", 12, 37.5, 32.47, 2, 0},
    {62, "L45-16", 15.875, 45, 45, 3, 1},
    {63, "S67-16", 15.875, 77.94, 67.5, 2, 0},
    {64, "L50-16", 16, 50, 50, 3, 0},
    {65, "S25-16", 16, 50, 25, 2, 0},
    {66, "S57-22", 22, 65.42, 56.66, 2, 0},
}};

struct TubeTypeRow {
    double wallMm;
    int grooveKind;
    TubeMaterial material;
};

constexpr TubeMaterial Cu = TubeMaterial::Copper;
constexpr TubeMaterial Al = TubeMaterial::Aluminium;
constexpr TubeMaterial Ss = TubeMaterial::StainlessSteel;

// Index = tube type; types 0, 9 and 10 are not defined.
constexpr std::array<TubeTypeRow, 42> kTubeTypes{{
    {0, 0, Cu},                                                                  // 0
    {0.28, 0, Cu}, {0.30, 0, Cu}, {0.35, 0, Cu}, {0.50, 0, Cu}, {0.33, 1, Cu},  // 1-5
    {0.36, 2, Cu}, {0.25, 0, Cu}, {0.40, 2, Cu}, {0, 0, Cu}, {0, 0, Cu},        // 6-10
    {0.32, 0, Cu}, {0.35, 0, Cu}, {0.50, 0, Cu}, {0.32, 2, Cu}, {0.35, 2, Cu},  // 11-15
    {0.50, 2, Cu}, {0.60, 0, Al}, {0.80, 0, Al}, {0.50, 0, Ss}, {0.70, 0, Cu},  // 16-20
    {0.31, 1, Cu}, {0.41, 0, Cu}, {0.23, 0, Cu}, {0.21, 2, Cu}, {0.23, 2, Cu},  // 21-25
    {0.40, 0, Cu}, {0.27, 0, Cu}, {0.38, 0, Cu}, {0.38, 1, Cu}, {0.99, 0, Cu},  // 26-30
    {0.76, 0, Cu}, {0.63, 0, Cu}, {0.60, 0, Cu}, {0.90, 0, Cu}, {0.71, 0, Cu},  // 31-35
    {0.50, 0, Ss}, {0.50, 0, Ss}, {0.70, 0, Ss}, {0.70, 0, Ss}, {1.00, 0, Ss},  // 36-40
    {1.00, 0, Ss},                                                               // 41
}};

struct WallException {
    int geometryA;
    int geometryB;
    int tubesType;
    double wallMm;
};

// Tested in this order before the tube type table.
constexpr std::array<WallException, 7> kWallExceptions{{
    {2, 9, 2, 0.28},
    {3, 3, 3, 0.33},
    {31, 31, 3, 0.32},
    {1, 1, 5, 0.25},
    {4, 4, 21, 0.25},
    {2, 9, 5, 0.28},
    {3, 3, 6, 0.34},
}};

struct GrooveRow {
    double helixAngleDeg;
    double apexAngleDeg;
    double count;
    double heightMm;
    double hydraulicFactor;
};

constexpr std::array<GrooveRow, 3> kGrooves{{
    {0, 180, 0, 0, 1},
    {18, 40, 54, 0.19, 1.62},
    {18, 30, 70, 0.19, 1.77},
}};

constexpr MaterialProperties kCopper{8960, 401};
constexpr MaterialProperties kAluminium{2660, 236};
constexpr MaterialProperties kStainless{7900, 16};

struct WaterHeaderRow {
    std::string_view name;
    double copperOdMm;
    double copperWallMm;
    double steelOdMm;
    double steelWallMm;
};

constexpr std::array<WaterHeaderRow, kWaterHeaderSizes> kWaterHeaders{{
    {"5/16", 7.94, 0.5, 7.94, 0.5},
    {"3/8", 16, 1, 17.2, 2.35},
    {"1/2", 18, 1, 21.3, 2.65},
    {"3/4", 22, 1, 26.9, 2.65},
    {"1", 28, 1.5, 33.7, 3.25},
    {"1 1/4", 35, 1.5, 42.4, 3.25},
    {"1 1/2", 42, 1.5, 48.3, 3.25},
    {"2", 54, 1.5, 60.3, 3.65},
    {"2 1/2", 76.1, 2, 76.1, 3.65},
    {"3", 88.9, 2, 88.9, 4.05},
    {"4", 108, 2.5, 114.3, 4.5},
    {"NW125", 139.7, 5.35, 139.7, 5.35},
    {"NW150", 168.3, 5.65, 168.3, 5.65},
}};

constexpr double kCopperHeaderDensity = 8960;
constexpr double kSteelHeaderDensity = 7850;

struct Size {
    double odMm;
    double wallMm;
};

// Index 0 is the tube itself (given by the caller, not read here).
constexpr std::array<Size, kRefrigerantHeaderSizes> kRefrigerantHeaders{{
    {0, 0}, {12, 1}, {16, 1}, {22, 1}, {28, 1.5}, {35, 1.5},
    {42, 1.5}, {54, 2}, {76.1, 2}, {88.9, 2}, {108, 2.5}, {114.3, 2.5},
}};

constexpr std::array<int, 7> kRefrigerantThresholds{2, 5, 8, 13, 25, 38, 51};
constexpr std::array<int, 10> kWaterThresholdsA{2, 5, 8, 15, 23, 39, 53, 84, 141, 193};
constexpr std::array<int, 10> kWaterThresholdsB{0, 2, 6, 10, 16, 27, 37, 58, 96, 132};
constexpr std::array<int, 10> kWaterThresholdsC{0, 0, 2, 6, 9, 15, 20, 32, 54, 73};

// Walks a threshold list once with a running index: the result is the
// number of thresholds not above nCircuits (the lists are ascending).
int CountThresholds(std::span<const int> thresholds, int nCircuits)
{
    std::size_t index = 0;
    for (std::size_t step = 0; step < thresholds.size(); ++step) {
        if (index < thresholds.size() && nCircuits >= thresholds[index])
            ++index;
    }
    return static_cast<int>(index);
}

const TubeTypeRow* FindTubeType(int tubesType)
{
    return IsTubeTypeInTable(tubesType) ? &kTubeTypes[static_cast<std::size_t>(tubesType)] : nullptr;
}

}  // namespace

// ---- Geometries ----------------------------------------------------------

const GeometryRow* FindGeometry(int geometry)
{
    return FindRow(kGeometries, &GeometryRow::index, geometry);
}

GeometryData GetGeometryData(int geometry)
{
    const GeometryRow* row = FindGeometry(geometry);
    if (row == nullptr)
        return {};
    return {row->tubeOuterDiameterMm / 1000, GetTubeStep(geometry) / 1000, row->rowPitchMm / 1000,
            row->finPatternClass, row->inLine};
}

double GetTubeStep(int geometry)
{
    const GeometryRow* row = FindGeometry(geometry);
    return row ? row->tubePitchMm : 0.0;
}

int GetGeometryCodeFromString(std::string_view name)
{
    const GeometryRow* row = FindRow(kGeometries, &GeometryRow::name, name);
    return row ? row->index : 0;
}

bool IsMetricTubeGeometry(int geometry)
{
    return geometry == 4 || (geometry >= 23 && geometry <= 30) || geometry == 64 || geometry == 65 ||
           geometry == 66;
}

bool IsLargeGeometry(int geometry)
{
    switch (geometry) {
    case 53: case 55: case 60: case 62: case 63: case 64: case 65: case 66:
        return true;
    default:
        return false;
    }
}

// ---- Tube types ----------------------------------------------------------

bool IsTubeTypeInTable(int tubesType)
{
    return tubesType >= 1 && tubesType <= 41 && tubesType != 9 && tubesType != 10;
}

double GetTubeWallThickness(int tubesType, int geometry)
{
    for (const WallException& e : kWallExceptions) {
        if (e.tubesType == tubesType && (geometry == e.geometryA || geometry == e.geometryB))
            return e.wallMm / 1000;
    }
    const TubeTypeRow* row = FindTubeType(tubesType);
    return row ? row->wallMm / 1000 : 0.0;
}

int GetInnerGrooveKind(int tubesType)
{
    const TubeTypeRow* row = FindTubeType(tubesType);
    return row ? row->grooveKind : 0;
}

TubeMaterial GetTubeMaterial(int tubesType)
{
    const TubeTypeRow* row = FindTubeType(tubesType);
    return row ? row->material : TubeMaterial::Copper;
}

MaterialProperties GetTubeMaterialProperties(int tubesType)
{
    switch (GetTubeMaterial(tubesType)) {
    case TubeMaterial::Aluminium:
        return kAluminium;
    case TubeMaterial::StainlessSteel:
        return kStainless;
    case TubeMaterial::Copper:
        break;
    }
    return kCopper;
}

// ---- Tube inner geometry -------------------------------------------------

TubeInnerGeometry GetTubeInnerGeometry(double tubeDiameter, int geometry, int tubesType)
{
    TubeInnerGeometry g;
    g.wallThickness = GetTubeWallThickness(tubesType, geometry);
    g.innerDiameter = tubeDiameter - 2 * g.wallThickness;

    const GrooveRow& groove = kGrooves[static_cast<std::size_t>(GetInnerGrooveKind(tubesType))];
    const double di = g.innerDiameter * 1000;
    const double e = groove.heightMm;
    const double n = groove.count;
    const double dr = di - 2 * e;
    const bool smooth = di == dr;

    const double halfPitch = smooth ? 0.0 : (di + dr) * kPi / (4 * n);
    const double gamma = groove.apexAngleDeg / 2 * kPi / 180;
    g.grooveRootWidth = halfPitch + e * std::tan(gamma);
    g.grooveTipWidth = halfPitch - e * std::tan(gamma);
    g.grooveFlankLength = n * (2 * e / std::cos(gamma) + g.grooveTipWidth);
    g.innerPerimeter = smooth ? di * kPi : n * g.grooveTipWidth + g.grooveFlankLength;
    g.flowArea = (di + dr) * (di + dr) * kPi / 16;
    g.hydraulicDiameter = 4 * g.flowArea / g.innerPerimeter * groove.hydraulicFactor;
    g.roughness = e * std::sin(groove.helixAngleDeg * kPi / 180) + 0.002;

    const MaterialProperties material = GetTubeMaterialProperties(tubesType);
    g.tubeDensity = material.density;
    g.tubeConductivity = material.conductivity;
    return g;
}

// ---- Headers -------------------------------------------------------------

int SelectHeaderSize(int mode, int geometry, int nCircuits, double tubeDiameter, double diameterInMetres)
{
    if (mode == 3 || mode == 4)
        return CountThresholds(kRefrigerantThresholds, nCircuits);

    double code = tubeDiameter;
    if (diameterInMetres != 0) {
        code = IsMetricTubeGeometry(geometry) ? tubeDiameter * 1000 : tubeDiameter * 1000 * 16 / 25.4;
    }
    switch (RoundHalfEven(code)) {
    case 5: case 7:
        return CountThresholds(kWaterThresholdsA, nCircuits);
    case 6:
        return CountThresholds(kWaterThresholdsB, nCircuits);
    case 8: case 10: case 17: case 23:
        return CountThresholds(kWaterThresholdsC, nCircuits);
    default:
        return 0;
    }
}

std::optional<HeaderData> GetHeaderData(int mode, int geometry, int sizeRequest, int nCircuits,
                                        int headerMaterial, double tubeDiameter, int diameterInMetres,
                                        double givenWall, int inletHeader)
{
    HeaderData h;
    if (mode == 3 || mode == 4) {
        const bool automatic = sizeRequest == kAutomaticHeaderSize || sizeRequest == 10;
        int index = sizeRequest;
        if (automatic) {
            index = SelectHeaderSize(mode, geometry, nCircuits, tubeDiameter, diameterInMetres);
            if (inletHeader != 0 && index != 0)
                index += tubeDiameter < 0.012 ? 1 : 2;
            if (IsLargeGeometry(geometry))
                index += 2;
        }
        if (index < 0 || index >= kRefrigerantHeaderSizes)
            return std::nullopt;
        if (index == 0) {
            h.outerDiameter = tubeDiameter;
            h.wallThickness = givenWall;
        } else {
            const Size& size = kRefrigerantHeaders[static_cast<std::size_t>(index)];
            h.outerDiameter = size.odMm / 1000;
            h.wallThickness = size.wallMm / 1000;
        }
        h.materialDensity = kCopperHeaderDensity;
        h.sizeIndex = index;
    } else {
        const bool automatic = sizeRequest == kAutomaticHeaderSize || sizeRequest == 13;
        int index = sizeRequest;
        if (automatic) {
            index = SelectHeaderSize(mode, geometry, nCircuits, tubeDiameter, diameterInMetres);
            if (IsLargeGeometry(geometry))
                index += 2;
        }
        if (index < 0 || index >= kWaterHeaderSizes)
            return std::nullopt;
        const WaterHeaderRow& row = kWaterHeaders[static_cast<std::size_t>(index)];
        const bool copper = headerMaterial == 1;
        if (copper && geometry == 4 && nCircuits == 1) {
            h.outerDiameter = 0.007;
            h.wallThickness = 0.0005;
            h.sizeName = "7";
        } else if (copper && geometry >= 23 && geometry <= 30 && nCircuits == 1) {
            h.outerDiameter = 0.003;
            h.wallThickness = 0.0005;
            h.sizeName = "5";
        } else {
            h.outerDiameter = (copper ? row.copperOdMm : row.steelOdMm) / 1000;
            h.wallThickness = (copper ? row.copperWallMm : row.steelWallMm) / 1000;
            h.sizeName = row.name;
        }
        h.materialDensity = copper ? kCopperHeaderDensity : kSteelHeaderDensity;
        h.sizeIndex = index;
    }
    h.innerDiameter = h.outerDiameter - 2 * h.wallThickness;
    return h;
}

HeaderConfigurationData GetHeaderConfigurationData(int headerConfiguration)
{
    switch (headerConfiguration) {
    case 1:
        return {0.5, 90};
    case 2:
        return {0.33, 90};
    default:
        return {0, 90};
    }
}

}  // namespace coilab
