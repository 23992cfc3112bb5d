// Geometric functions of a coil block that the rating drivers call directly:
// the fluid-side internal volume and the outer (finned) surface.
#pragma once

namespace coilab {

struct InternalVolumeInputs {
    int mode = 1;                   // 1..4
    int geometry = 0;               // geometry index; decides metric or inch tube sizes
    double tubeDiameter = 0;        // D, expanded tube outer diameter (outer diameter x 1.05), m
    double wallThickness = 0;       // tw, m
    double tubesPerRow = 0;
    double length = 0;              // L, finned length, m
    double nCircuits = 0;           // Nc
    double tubesPerCircuit = 0;     // Mc
    double height = 0;              // H, coil height, m
    double inletHeaderOuterDiameter = 0;  // OD1, m
    double tubePitch = 0;           // Sq, m
    double inletHeaderInnerDiameter = 0;  // ID1, m
    double outletHeaderInnerDiameter = 0; // ID2, m
};

// Fluid-side volume of the coil in litres: straight tubes, headers, header
// stubs, return bends and (mode 4) distributor tubes.
double InternalVolume(const InternalVolumeInputs& in);

// Outer (air-side) surface of a block of finned tubes, m2. Tube pitch,
// row pitch, tube diameter, fin thickness, fin pitch and length in m; rows
// may be fractional; the fin pattern class (0..4) gives the area factor of
// corrugated fins.
double ExternalSurface(double tubePitch, double rowPitch, double tubeDiameter, double finThickness,
                       double finPitch, double tubesPerRow, double rows, double length,
                       int finPatternClass);

}  // namespace coilab
