// Built-in tables of coil geometries, tube types, headers (collectors) and
// the tube inner geometry, with their look-ups. Lengths in metres unless a
// name says mm. Every look-up checks its index: an index outside a table
// gives zeros (or nullopt where the caller must report an error).
#pragma once

#include <optional>
#include <string_view>

namespace coilab {

// ---- Geometries ----------------------------------------------------------

struct GeometryRow {
    int index;
    std::string_view name;   // as accepted by GetGeometryCodeFromString
    double tubeOuterDiameterMm;
    double tubePitchMm;      // between tubes of one row, across the air flow
    double rowPitchMm;       // between rows, along the air flow
    int finPatternClass;     // 1..4, fin corrugation data of the rating tables
    int inLine;              // 1 when the tubes of successive rows stand in line
};

// The table row of a geometry index; nullptr outside the table.
const GeometryRow* FindGeometry(int geometry);
inline bool IsGeometryInTable(int geometry) { return FindGeometry(geometry) != nullptr; }

struct GeometryData {
    double tubeOuterDiameter = 0;  // m
    double tubePitch = 0;          // m
    double rowPitch = 0;           // m
    int finPatternClass = 0;
    int inLine = 0;
};

// Geometry data in metres; all zero for an index outside the table.
GeometryData GetGeometryData(int geometry);

// Tube pitch in mm; 0 outside the table.
double GetTubeStep(int geometry);

// Geometry index of a name (exact, case-sensitive); 0 when none matches.
int GetGeometryCodeFromString(std::string_view name);

// Geometries with metric tubes (sized in mm by the header selection).
bool IsMetricTubeGeometry(int geometry);

// Geometries whose automatic header size is raised by two steps.
bool IsLargeGeometry(int geometry);

// ---- Tube types ----------------------------------------------------------

enum class TubeMaterial { Copper, Aluminium, StainlessSteel };

// Tube types 1..41 except 9 and 10.
bool IsTubeTypeInTable(int tubesType);

// Wall thickness in m, with the geometry-specific exceptions; 0 for a tube
// type outside the table.
double GetTubeWallThickness(int tubesType, int geometry);

// Inner-groove kind 0 (smooth), 1 or 2; 0 outside the table.
int GetInnerGrooveKind(int tubesType);

// Copper for every tube type that is neither aluminium nor stainless steel.
TubeMaterial GetTubeMaterial(int tubesType);

struct MaterialProperties {
    double density;       // kg/m3
    double conductivity;  // W/(m K)
};
MaterialProperties GetTubeMaterialProperties(int tubesType);

inline double AddFivePercent(double x) { return x * 1.05; }
inline double RemoveFivePercent(double x) { return x / 1.05; }

// ---- Tube inner geometry -------------------------------------------------

struct TubeInnerGeometry {
    double wallThickness = 0;       // m
    double innerDiameter = 0;       // m
    double grooveRootWidth = 0;     // mm
    double grooveTipWidth = 0;      // mm
    double grooveFlankLength = 0;   // mm
    double innerPerimeter = 0;      // mm
    double flowArea = 0;            // mm2
    double hydraulicDiameter = 0;   // mm
    double roughness = 0;           // mm
    double tubeDensity = 0;         // kg/m3
    double tubeConductivity = 0;    // W/(m K)
};

// Inner geometry of a tube of outer diameter `tubeDiameter` (m; callers pass
// the expanded diameter, outer diameter x 1.05).
TubeInnerGeometry GetTubeInnerGeometry(double tubeDiameter, int geometry, int tubesType);

// ---- Headers -------------------------------------------------------------

// Size requests: -1 asks for the automatic size in every mode, as do 13 in
// modes 1, 2 and 10 in modes 3, 4.
inline constexpr int kAutomaticHeaderSize = -1;
inline constexpr int kWaterHeaderSizes = 13;        // indices 0..12
inline constexpr int kRefrigerantHeaderSizes = 12;  // indices 0..11

// Automatic header size index from the number of circuits. Modes 3, 4 count
// the refrigerant thresholds; modes 1, 2 choose a threshold list by the tube
// size code (the diameter itself when diameterInMetres is 0, else mm for
// metric geometries and sixteenths of an inch for the others).
int SelectHeaderSize(int mode, int geometry, int nCircuits, double tubeDiameter, double diameterInMetres);

struct HeaderData {
    double outerDiameter = 0;   // m
    double wallThickness = 0;   // m
    double innerDiameter = 0;   // m
    std::string_view sizeName;  // water headers only ("5/16" .. "NW150", "7", "5")
    double materialDensity = 0; // kg/m3
    int sizeIndex = 0;
};

// Header of a coil. Modes 3 and 4 use the refrigerant table (index 0 is the
// tube itself: tubeDiameter and givenWall, m); other modes the water tables,
// copper when headerMaterial is 1, else steel. nullopt when the size index
// (requested or automatic) lies outside its table: the caller reports the
// header value that carried the request (COILAB_BAD_HEADER_VALUE1/2).
std::optional<HeaderData> GetHeaderData(int mode, int geometry, int sizeRequest, int nCircuits,
                                        int headerMaterial, double tubeDiameter, int diameterInMetres,
                                        double givenWall, int inletHeader);

struct HeaderConfigurationData {
    double splitRatio;  // 0.5 (configuration 1), 0.33 (2), else 0
    double bendAngle;   // degrees, always 90
};
HeaderConfigurationData GetHeaderConfigurationData(int headerConfiguration);

}  // namespace coilab
