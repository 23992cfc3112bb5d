#include "services/Dimensions.h"

#include "Coilab.h"
#include "core/Numbers.h"
#include "geometry/GeometryTables.h"
#include "input/CoilInputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace coilab {

namespace {

double Round0(double x)
{
    return RoundToDecimals(x, 0);
}

// ---- Evaporator circuit table ------------------------------------------------

// Size s and extra e of the evaporator distributor for a number of circuits:
// each run holds up to and including `lastCircuits`.
struct CircuitRun {
    int lastCircuits;
    double size;
    double extra;
};

constexpr std::array<CircuitRun, 25> kNarrowCircuits{{
    {1, 0, 0}, {3, 16, 32}, {4, 18, 31}, {5, 20, 30}, {7, 22, 29}, {8, 25, 27}, {10, 28, 25},
    {12, 32, 23}, {14, 36, 21}, {16, 40, 19}, {18, 45, 15}, {22, 50, 13}, {24, 55, 10},
    {25, 60, 7}, {28, 65, 3}, {30, 70, 0}, {33, 80, 0}, {36, 85, 0}, {39, 90, 0}, {42, 95, 0},
    {44, 100, 0}, {46, 105, 0}, {48, 110, 0}, {51, 120, 0}, {55, 130, 0},
}};

constexpr std::array<CircuitRun, 26> kWideCircuits{{
    {1, 0, 0}, {2, 19, 32}, {3, 20, 32}, {4, 22, 31}, {5, 25, 30}, {7, 28, 29}, {8, 32, 27},
    {10, 36, 25}, {12, 40, 23}, {14, 45, 21}, {15, 45, 19}, {16, 50, 19}, {18, 55, 15},
    {22, 65, 13}, {23, 65, 10}, {24, 70, 10}, {25, 70, 7}, {27, 70, 3}, {28, 75, 3},
    {37, 90, 0}, {41, 100, 0}, {45, 110, 0}, {49, 120, 0}, {53, 130, 0}, {55, 140, 0},
}};

// Blocks 1 and 2 of the table are equal: geometries 4 and 23..30, and 1, 2, 9,
// 11, 12, 31, 51, 52, 54, 61. Every other geometry takes block 3.
bool HasNarrowCircuitBlock(int g)
{
    switch (g) {
    case 1: case 2: case 4: case 9: case 11: case 12: case 31: case 51: case 52: case 54: case 61:
        return true;
    default:
        return g >= 23 && g <= 30;
    }
}

CircuitRun EvaporatorCircuitValues(int geometry, int circuits)
{
    if (circuits < 1 || circuits > 55)
        return {circuits, 0, 0};
    const std::span<const CircuitRun> runs = HasNarrowCircuitBlock(geometry)
                                                 ? std::span<const CircuitRun>(kNarrowCircuits)
                                                 : std::span<const CircuitRun>(kWideCircuits);
    for (const CircuitRun& run : runs) {
        if (circuits <= run.lastCircuits)
            return run;
    }
    return {circuits, 0, 0};
}

// ---- Headers -------------------------------------------------------------------

// The next standard header size after a refrigerant connection diameter (mm).
double NextRefrigerantHeader(double connection)
{
    constexpr std::array<double, 12> kSizes{12, 16, 22, 28, 35, 42, 54, 76.1, 88.9, 108, 114.3, 114.3};
    for (std::size_t i = 0; i + 1 < kSizes.size(); ++i) {
        if (connection == kSizes[i])
            return kSizes[i + 1];
    }
    return 22;
}

struct ConnectionSizes {
    double header = 0;  // H
    double c1 = 0;
    double c2 = 0;
};

int GetConnectionSizes(const DimensionInput& in, int headerValue1, double tubeDiameter, double wall,
                       ConnectionSizes& out)
{
    const int circuits = TruncToInt(in.nCircuits);
    constexpr int kSteel = 2;
    constexpr int kCopper = 1;
    constexpr int kInMetres = 1;
    if (IsWaterMode(in.mode)) {
        const auto header = GetHeaderData(in.mode, in.geometry, in.headerValue2, circuits, kSteel, tubeDiameter,
                                          kInMetres, wall, 1);
        if (!header)
            return COILAB_BAD_HEADER_VALUE2;
        out.header = 1000 * header->outerDiameter;
        return COILAB_OK;
    }
    const auto first = GetHeaderData(in.mode, in.geometry, headerValue1, circuits, kCopper, tubeDiameter,
                                     kInMetres, wall, 1);
    if (!first)
        return COILAB_BAD_HEADER_VALUE1;
    const auto second = GetHeaderData(in.mode, in.geometry, in.headerValue2, circuits, kCopper, tubeDiameter,
                                      kInMetres, wall, 0);
    if (!second)
        return COILAB_BAD_HEADER_VALUE2;
    const double a = RoundToDecimals(1000 * first->outerDiameter, 1);
    const double b = RoundToDecimals(1000 * second->outerDiameter, 1);
    out.c1 = in.mode == 3 ? a : b;
    out.c2 = in.mode == 3 ? b : a;
    out.header = NextRefrigerantHeader(out.c1);
    return COILAB_OK;
}

bool HasLongSections(int g)
{
    return g == 1 || g == 2 || g == 4 || g == 9 || (g >= 23 && g <= 30) || (g >= 51 && g <= 55);
}

}  // namespace

bool IsFastGeometry(int geometry)
{
    return geometry >= 1 && geometry <= 4;
}

int ComputeExternalDimensions(const DimensionInput& in, DimensionVariant variant, ExternalDimensions& out)
{
    if (in.mode < 1 || in.mode > 4)
        return COILAB_BAD_MODE;
    if (!(in.nCircuits >= 1))
        return COILAB_BAD_CIRCUITS;

    const GeometryData geometry = GetGeometryData(in.geometry);
    const double tubeDiameter = AddFivePercent(geometry.tubeOuterDiameter);

    int headerValue1 = in.headerValue1;
    double wall = 0;
    if (headerValue1 < -1000) {
        wall = (-static_cast<double>(headerValue1) - 1000) / 100000;
        headerValue1 = -1;
    } else {
        wall = GetTubeInnerGeometry(tubeDiameter, in.geometry, in.tubesType).wallThickness;
    }

    ConnectionSizes sizes;
    if (const int result = GetConnectionSizes(in, headerValue1, tubeDiameter, wall, sizes); result != COILAB_OK)
        return result;

    const bool fast = variant == DimensionVariant::Fast;
    const bool water = IsWaterMode(in.mode);
    const CircuitRun evaporator = EvaporatorCircuitValues(in.geometry, TruncToInt(in.nCircuits));
    const double s = evaporator.size;
    const double e = evaporator.extra;
    const double p = geometry.tubePitch * 1000;
    const double rp = geometry.rowPitch * 1000;
    const double R = in.nRows;
    const double T = in.tubesForRow;
    const double C = in.nCircuits;
    const double L = in.length;
    const double H = sizes.header;
    const double c1 = sizes.c1;
    const double c2 = sizes.c2;
    const double rowsDepth = (R - 1) * rp;

    ExternalDimensions d;
    d.tubePitch = geometry.tubePitch;
    d.headerDiameter = H;
    d.hasConnectionDiameters = !water;
    d.connectionDiameter1 = c1;
    d.connectionDiameter2 = c2;

    // Depth.
    if (fast && water) {
        d.rowSpan = H > rowsDepth ? Round0(H + 10) : Round0(rowsDepth);
        d.overallDepth = std::max(Round0(d.rowSpan + H + 20), Round0(rowsDepth) + 100);
        d.depthMargin1 = d.depthMargin2 = Round0((d.overallDepth - d.rowSpan) / 2);
    } else {
        const double margin = water ? H : in.mode == 3 ? c1 : std::max(s, c1);
        const double minimumSpan = water ? H + 15 : in.mode == 3 ? c1 / 2 + c2 / 2 + 15 : c1 / 2 + s / 2 + 15;
        d.depthMargin1 = d.depthMargin2 = Round0(margin / 2 + 20);
        d.rowSpan = Round0(std::max(rowsDepth, minimumSpan));
        d.overallDepth = d.depthMargin1 + d.rowSpan + d.depthMargin2;
    }

    // Height and connection positions: the margins below and above the fins.
    const double below = fast ? 20 : 25;
    const double above = fast ? 40 : 25;
    d.heightMargin1 = below;
    d.heightMargin2 = fast ? above : 0;
    d.finnedHeight = T * p;
    d.overallHeight = Round0(below + d.finnedHeight + above);
    // Offset of a connection of diameter x from the edge whose margin is given.
    auto offset = [&](double margin, double x) { return Round0(p / 4 + margin - p / 2 + x / 2); };
    if (water && fast) {
        d.connectionOffset1 = Round0(H / 2 + below + 10);
        d.connectionOffset2 = Round0(H / 2 + above + 10);
    } else if (water) {
        d.connectionOffset1 = in.standardHeader == 1 ? offset(below, H) : Round0(p / 2 + 15);
        d.connectionOffset2 = d.connectionOffset1;
    } else if (in.mode == 3) {
        d.connectionOffset1 = offset(below, c2);
        d.connectionOffset2 = offset(above, c1);
    } else {
        d.connectionOffset1 = offset(below, c1);
        d.connectionOffset2 = Round0(d.finnedHeight / 4);
    }
    d.connectionGap = d.overallHeight - d.connectionOffset1 - d.connectionOffset2;

    // Headers and length.
    d.headerSpan = T < C ? T * p : T * p * (C - 1) / C;
    d.endAllowance = fast ? 40 : 25;
    d.headerClearance = std::max((std::abs(in.fluidInletTemperature - 20) / 4000 + 0.02) * d.headerSpan + 30,
                                 0.6 * H + 30);
    const double connection = water ? H : c1;
    const double k = water ? 0.01375 : 0.015625;
    const double X = 0.6 * connection + 30 + (d.finnedHeight - 2 * p) / 100;
    const double Y = (k + 0.02) * (d.finnedHeight - 2 * p) + 30;
    const double side = in.mode == 4 ? std::max(Round0(std::max(X, Y) + c1), 2 * s + e) : std::max(X, Y) + connection;
    d.headerSideLength = Round0(side);
    d.overallLength = d.headerSideLength + L + d.endAllowance;
    d.finnedLength = L;
    d.lengthSections = std::floor(L / (HasLongSections(in.geometry) ? 2100 : 1500));
    d.connectionStub = 5 * Round0((connection >= 60 ? 2.5 * connection : 150) / 5);

    if (fast) {
        d.extraMargin = headerValue1 < 68 ? 70 : 80;
        const int n = TruncToInt(T * R - R);
        d.roundedRows = n % 2 == 0 ? TruncToInt(R) : TruncToInt(R + 1);
    }
    out = d;
    return COILAB_OK;
}

std::string DimensionIndexText(const DimensionInput& in, const ExternalDimensions& d)
{
    std::string text(1, in.mode == 3 ? 'C' : in.mode == 4 ? 'E' : 'W');
    const double p = d.tubePitch * 1000;
    if (in.standardHeader != 0)
        text += '1';
    else if (IsRefrigerantMode(in.mode))
        text += '2';
    else
        text += in.tubesForRow * p >= d.headerSpan + d.headerDiameter + p / 2 ? '2' : '3';
    return text;
}

}  // namespace coilab
