#include "correlations/CoilBlock.h"

#include "core/Numbers.h"
#include "correlations/PhysicalConstants.h"
#include "rating/RatingTables.h"

namespace coilab {

namespace {

// Geometries whose tubes are sized in whole millimetres (the others in
// sixteenths of an inch).
bool HasMetricTubeSize(int geometry)
{
    switch (geometry) {
    case 4: case 11: case 12: case 52: case 54: case 61: case 64: case 65: case 66:
        return true;
    default:
        return geometry >= 23 && geometry <= 31;
    }
}

double CircleArea(double diameter)
{
    return kPi / 4 * diameter * diameter;
}

}  // namespace

double InternalVolume(const InternalVolumeInputs& in)
{
    // Millimetre arithmetic: outer diameter before expansion and wall.
    const double outer = 952.3809523809523 * in.tubeDiameter;
    const double wall = in.wallThickness * 1000;
    // Size code: whole millimetres or sixteenths of an inch. The outer
    // diameter is rounded to ten decimals first, so that 12 mm recovered from
    // the expanded diameter as 11.999999999999998 stays 12.
    const int sizeCode = HasMetricTubeSize(in.geometry) ? TruncToInt(RoundToTenDecimals(outer))
                                                        : RoundHalfEven(outer * 16 / 25.4);
    const double inner = 1.05 * outer - 2 * wall;
    const double heightMm = in.height * 1000;
    const double nc = in.nCircuits;

    const double tubes = in.tubesPerCircuit * nc * CircleArea(inner) * (in.length * 1000 + inner) / 1e6;

    // Header lengths in mm times diameters in m give litres.
    const double headerLength = in.tubesPerRow > nc ? heightMm * (nc - 1) / nc + 150 : heightMm + 150;
    const double inletHeader = headerLength * CircleArea(in.inletHeaderInnerDiameter);
    double outletHeader;
    switch (in.mode) {
    case 3: outletHeader = headerLength * CircleArea(in.outletHeaderInnerDiameter); break;
    case 4: outletHeader = 150 * CircleArea(in.outletHeaderInnerDiameter); break;
    default: outletHeader = inletHeader; break;
    }

    const double stubLength =
        nc > 1 ? (in.inletHeaderOuterDiameter * 1000 + heightMm / 20 + (sizeCode == 8 ? 40 : 30)) * nc : 150;
    double stubs = stubLength * CircleArea(outer - 3.2 * wall) / 1e6;
    if (in.mode != 4)
        stubs *= 2;

    const double bends = (in.tubesPerCircuit * nc - nc) * (in.tubePitch * 1000 * kPi / 2 + outer)
                         * CircleArea(outer - 3.2 + wall) / 1e6;

    const double distributors = in.mode == 4 ? CircleArea(0.0035) * nc * 0.75 * heightMm : 0;

    return tubes + inletHeader + outletHeader + stubs + bends + distributors;
}

double ExternalSurface(double tubePitch, double rowPitch, double tubeDiameter, double finThickness,
                       double finPitch, double tubesPerRow, double rows, double length,
                       int finPatternClass)
{
    const double areaFactor = FinPatternAreaFactor(finPatternClass, rowPitch);
    const double collar = tubeDiameter + finThickness;
    const double perPitch = 2 * areaFactor * (tubePitch * rowPitch - CircleArea(collar))
                            + kPi * collar * (finPitch - finThickness);
    return perPitch * tubesPerRow * rows * length / finPitch;
}

}  // namespace coilab
