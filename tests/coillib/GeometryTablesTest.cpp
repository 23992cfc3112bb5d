// Geometry, tube, header and tube inner geometry tables.
#include "Coilab.h"
#include "geometry/GeometryTables.h"

#include <gtest/gtest.h>

#include <string>

// Inside the library's namespace, unqualified names are the C++ API and
// ::Name is the C export of the same name.
namespace coilab {
namespace {

TEST(CoilGeometry, TubeStep)
{
    struct Case {
        int geometry;
        double pitchMm;
    };
    const Case cases[] = {{30, 19.05}, {63, 77.94}, {66, 65.42}, {1, 25}, {11, 40.5}, {20, 40},
                          {5, 0}, {0, 0}, {-1, 0}, {22, 0}, {67, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetTubeStep(c.geometry), c.pitchMm) << c.geometry;
        EXPECT_EQ(::GetTubeStep(c.geometry), c.pitchMm) << c.geometry;
    }
}

TEST(CoilGeometry, GeometryDataInMetres)
{
    const GeometryData d = GetGeometryData(51);
    EXPECT_DOUBLE_EQ(d.tubeOuterDiameter, 0.009525);
    EXPECT_DOUBLE_EQ(d.tubePitch, 0.0254);
    EXPECT_DOUBLE_EQ(d.rowPitch, 0.022);
    EXPECT_EQ(d.finPatternClass, 1);
    EXPECT_EQ(d.inLine, 0);

    const GeometryData g64 = GetGeometryData(64);  // equal pitches, yet staggered
    EXPECT_EQ(g64.tubePitch, g64.rowPitch);
    EXPECT_EQ(g64.inLine, 0);
    EXPECT_EQ(GetGeometryData(9).inLine, 1);

    const GeometryData none = GetGeometryData(13);
    EXPECT_EQ(none.tubeOuterDiameter, 0);
    EXPECT_EQ(none.tubePitch, 0);
    EXPECT_EQ(none.rowPitch, 0);
    EXPECT_EQ(none.finPatternClass, 0);
    EXPECT_EQ(none.inLine, 0);
}

TEST(CoilGeometry, ThirtyThreeGeometriesEachFoundByItsName)
{
    int count = 0;
    for (int geometry = -10; geometry <= 100; ++geometry) {
        const GeometryRow* row = FindGeometry(geometry);
        if (row == nullptr)
            continue;
        ++count;
        EXPECT_EQ(GetGeometryCodeFromString(row->name), geometry) << row->name;
        EXPECT_EQ(::GetGeometryCodeFromString(std::string(row->name).c_str()), geometry);
    }
    EXPECT_EQ(count, 33);
    EXPECT_EQ(GetGeometryCodeFromString("S22-3"), 23);
    EXPECT_EQ(GetGeometryCodeFromString("51916"), 25);  // same data as 23, its own name
    EXPECT_EQ(GetGeometryCodeFromString("S30-L3012_0"), 31);
    EXPECT_EQ(GetGeometryCodeFromString("s22-8"), 0);
    EXPECT_EQ(GetGeometryCodeFromString(""), 0);
    EXPECT_EQ(::GetGeometryCodeFromString(nullptr), 0);
}

TEST(CoilGeometry, WallThicknessWithItsExceptions)
{
    struct Case {
        int tubesType;
        int geometry;
        double wallMm;
    };
    const Case cases[] = {
        {2, 2, 0.28}, {2, 9, 0.28}, {3, 3, 0.33}, {3, 31, 0.32}, {5, 1, 0.25}, {21, 4, 0.25},
        {5, 2, 0.28}, {5, 9, 0.28}, {6, 3, 0.34}, {1, 2, 0.28},  {2, 3, 0.30}, {3, 20, 0.35},
        {40, 11, 1.00}, {9, 2, 0},  {10, 2, 0},   {42, 2, 0},    {0, 1, 0},    {-3, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetTubeWallThickness(c.tubesType, c.geometry) * 1000, c.wallMm)
            << "type " << c.tubesType << " geometry " << c.geometry;
}

TEST(CoilGeometry, TubeMaterials)
{
    struct Case {
        int tubesType;
        double density;
        double conductivity;
    };
    const Case cases[] = {{1, 8960, 401},  {32, 8960, 401}, {17, 2660, 236}, {18, 2660, 236},
                          {19, 7900, 16},  {36, 7900, 16},  {41, 7900, 16},  {9, 8960, 401},
                          {99, 8960, 401}};
    for (const Case& c : cases) {
        const MaterialProperties m = GetTubeMaterialProperties(c.tubesType);
        EXPECT_EQ(m.density, c.density) << c.tubesType;
        EXPECT_EQ(m.conductivity, c.conductivity) << c.tubesType;
    }
}

// An inner-grooved 5/16 in tube: the groove data give a hydraulic diameter
// of 7.748 mm.
TEST(CoilGeometry, InnerGeometryOfAGroovedTube)
{
    const TubeInnerGeometry g = GetTubeInnerGeometry(AddFivePercent(0.0079375), 1, 5);
    EXPECT_DOUBLE_EQ(g.wallThickness, 0.00025);
    EXPECT_NEAR(g.innerDiameter * 1000, 7.834375, 1e-9);
    EXPECT_NEAR(g.innerPerimeter, 38.384, 5e-4);
    EXPECT_NEAR(g.flowArea, 45.896, 5e-4);
    EXPECT_NEAR(g.hydraulicDiameter, 7.748, 5e-4);
    EXPECT_NEAR(g.roughness, 0.0607, 5e-5);
    EXPECT_GT(g.grooveRootWidth, g.grooveTipWidth);
    EXPECT_EQ(g.tubeDensity, 8960);
    EXPECT_EQ(g.tubeConductivity, 401);
}

TEST(CoilGeometry, InnerGeometryOfASmoothTube)
{
    const TubeInnerGeometry g = GetTubeInnerGeometry(AddFivePercent(0.0127), 3, 3);
    EXPECT_NEAR(g.innerDiameter * 1000, 12.675, 1e-9);
    EXPECT_NEAR(g.hydraulicDiameter, 12.675, 1e-9);
    EXPECT_NEAR(g.innerPerimeter, 12.675 * 3.14159265359, 1e-9);
    EXPECT_NEAR(g.flowArea, 12.675 * 12.675 * 3.14159265359 / 4, 1e-9);
    EXPECT_DOUBLE_EQ(g.roughness, 0.002);
}

TEST(CoilGeometry, HeaderSizing)
{
    const double fiveEighths = AddFivePercent(0.015875);
    const double sixteenMm = AddFivePercent(0.016);
    const double fiveSixteenths = AddFivePercent(0.0079375);
    const double threeEighths = AddFivePercent(0.009525);
    struct Case {
        const char* what;
        int mode, geometry, request, circuits, material;
        double diameter;
        int inMetres;
        double wall;
        int inlet;
        int index;
        double odMm, wallMm;
        const char* name;
        double density;
    };
    const Case cases[] = {
        {"5/8 in, 20 circuits: code 10.5 rounds to 10", 1, 20, -1, 20, 1, fiveEighths, 1, 0, 0, 7, 54, 1.5, "2", 8960},
        {"same tubes on a large geometry", 1, 53, -1, 20, 1, fiveEighths, 1, 0, 0, 9, 88.9, 2, "3", 8960},
        {"16 mm tubes round to code 17, large geometry", 2, 64, 13, 10, 1, sixteenMm, 1, 0, 0, 7, 54, 1.5, "2", 8960},
        {"one circuit of 5/16 in tubes", 1, 1, -1, 1, 1, fiveSixteenths, 1, 0, 0, 0, 7.94, 0.5, "5/16", 8960},
        {"geometry 4, one circuit, whatever the request", 1, 4, 5, 1, 1, 0.00735, 1, 0, 0, 5, 7, 0.5, "7", 8960},
        {"5 mm tubes, one circuit", 2, 25, -1, 1, 1, 0.00525, 1, 0, 0, 0, 3, 0.5, "5", 8960},
        {"steel, 3/8 in tubes, list B", 1, 2, -1, 10, 2, threeEighths, 1, 0, 0, 4, 33.7, 3.25, "1", 7850},
        {"size code given directly", 1, 3, -1, 20, 2, 8, 0, 0, 0, 7, 60.3, 3.65, "2", 7850},
        {"explicit request on a large geometry stays", 1, 63, 10, 200, 1, fiveEighths, 1, 0, 0, 10, 108, 2.5, "4", 8960},
        {"the largest water size", 1, 2, 12, 10, 2, threeEighths, 1, 0, 0, 12, 168.3, 5.65, "NW150", 7850},
        {"refrigerant inlet, 12 mm tubes, 4 circuits", 3, 11, -1, 4, 0, 0.0126, 1, 0.0004, 1, 3, 22, 1, "", 8960},
        {"refrigerant outlet, same coil", 3, 11, -1, 4, 0, 0.0126, 1, 0.0004, 0, 1, 12, 1, "", 8960},
        {"refrigerant, one circuit: the tube itself", 4, 11, -1, 1, 0, 0.0126, 1, 0.0004, 1, 0, 12.6, 0.4, "", 8960},
        {"refrigerant, small tubes, request 10 is automatic", 4, 2, 10, 30, 0, threeEighths, 1, 0.0003, 1, 6, 42, 1.5, "", 8960},
        {"refrigerant, large geometry, every step", 3, 63, -1, 60, 0, fiveEighths, 1, 0.0005, 1, 11, 114.3, 2.5, "", 8960},
        {"refrigerant, explicit size", 3, 2, 4, 60, 0, threeEighths, 1, 0.0003, 1, 4, 28, 1.5, "", 8960},
    };
    for (const Case& c : cases) {
        const auto h = GetHeaderData(c.mode, c.geometry, c.request, c.circuits, c.material, c.diameter,
                                     c.inMetres, c.wall, c.inlet);
        ASSERT_TRUE(h.has_value()) << c.what;
        EXPECT_EQ(h->sizeIndex, c.index) << c.what;
        EXPECT_NEAR(h->outerDiameter * 1000, c.odMm, 1e-9) << c.what;
        EXPECT_NEAR(h->wallThickness * 1000, c.wallMm, 1e-9) << c.what;
        EXPECT_NEAR(h->innerDiameter * 1000, c.odMm - 2 * c.wallMm, 1e-9) << c.what;
        EXPECT_EQ(h->sizeName, c.name) << c.what;
        EXPECT_EQ(h->materialDensity, c.density) << c.what;
    }
}

TEST(CoilGeometry, AutomaticHeaderSizeCountsThresholds)
{
    struct Case {
        int mode;
        int circuits;
        double sizeCode;
        int expected;
    };
    const Case cases[] = {
        {3, 1, 0, 0},  {3, 2, 0, 1},   {4, 50, 0, 6},  {4, 51, 0, 7},  {3, 1000, 0, 7},
        {1, 1, 5, 0},  {1, 193, 7, 10}, {1, 192, 5, 9}, {2, 0, 6, 1},   {2, 132, 6, 10},
        {1, 0, 10, 2}, {1, 73, 23, 10}, {1, 5, 17, 3},  {1, 50, 11, 0}, {1, 50, 9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectHeaderSize(c.mode, 2, c.circuits, c.sizeCode, 0), c.expected)
            << "mode " << c.mode << " circuits " << c.circuits << " code " << c.sizeCode;
}

TEST(CoilGeometry, HeaderIndicesOutsideTheTablesAreRefused)
{
    const double d = AddFivePercent(0.009525);
    EXPECT_FALSE(GetHeaderData(1, 2, 14, 10, 1, d, 1, 0, 0).has_value());
    EXPECT_FALSE(GetHeaderData(2, 2, -2, 10, 2, d, 1, 0, 0).has_value());
    EXPECT_FALSE(GetHeaderData(3, 2, 12, 10, 0, d, 1, 0.0003, 1).has_value());
    EXPECT_FALSE(GetHeaderData(4, 2, -5, 10, 0, d, 1, 0.0003, 0).has_value());
    EXPECT_TRUE(GetHeaderData(3, 2, 11, 10, 0, d, 1, 0.0003, 0).has_value());
}

TEST(CoilGeometry, HeaderConfiguration)
{
    EXPECT_EQ(GetHeaderConfigurationData(1).splitRatio, 0.5);
    EXPECT_EQ(GetHeaderConfigurationData(2).splitRatio, 0.33);
    EXPECT_EQ(GetHeaderConfigurationData(0).splitRatio, 0);
    EXPECT_EQ(GetHeaderConfigurationData(7).splitRatio, 0);
    EXPECT_EQ(GetHeaderConfigurationData(2).bendAngle, 90);
    EXPECT_EQ(RemoveFivePercent(AddFivePercent(2.0)), 2.0);
}

}  // namespace
}  // namespace coilab
