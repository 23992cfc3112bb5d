// Fin, fin pattern and coating tables of a rating.
#include "rating/RatingTables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coilab {
namespace {

TEST(CoilRatingTables, FinTypes)
{
    struct Case {
        int finType;
        int coating, material, density;
        double conductivity, thicknessMm;
    };
    const Case cases[] = {
        {1, 0, 0, 2660, 236, 0.1},   {6, 2, 0, 2660, 236, 0.1},   {9, 1, 0, 2660, 236, 0.1},
        {10, 0, 1, 8960, 401, 0.1},  {11, 3, 0, 2660, 236, 0.1},  {24, 0, 0, 2660, 236, 0.2},
        {31, 4, 0, 2660, 236, 0.11}, {32, 0, 0, 2680, 138, 0.15}, {33, 1, 0, 2660, 236, 0.15},
        {34, 0, 2, 7900, 16, 0.15},  {35, 0, 2, 7900, 16, 0.25},  {36, 0, 3, 7900, 16, 0.15},
        {37, 0, 3, 7900, 16, 0.25},  {25, 0, 0, 2660, 236, 0.23}, {5, 0, 0, 2660, 236, 0.18},
        {15, 0, 0, 2660, 236, 0},    {38, 0, 0, 2660, 236, 0},    {-1, 0, 0, 2660, 236, 0},
    };
    for (const Case& c : cases) {
        const FinTypeData d = GetFinTypeData(c.finType);
        EXPECT_EQ(d.coatingClass, c.coating) << c.finType;
        EXPECT_EQ(d.finMaterialClass, c.material) << c.finType;
        EXPECT_EQ(d.finDensity, c.density) << c.finType;
        EXPECT_EQ(d.finConductivity, c.conductivity) << c.finType;
        EXPECT_EQ(GetFinThickness(c.finType), c.thicknessMm) << c.finType;
        EXPECT_EQ(IsFinTypeInTable(c.finType), c.thicknessMm > 0) << c.finType;
    }
}

TEST(CoilRatingTables, FinSpacing)
{
    const double expected[] = {0, 1.6, 1.8, 2.0, 2.1, 2.3, 2.5, 2.8, 3.0, 3.2,
                               3.6, 4.0, 4.2, 5.0, 5.5, 6.0, 1.4, 3.8, 0, 0, 0};
    for (int index = 0; index <= 20; ++index) {
        EXPECT_EQ(GetFinSpacing(index, 9.9), expected[index]) << index;
        EXPECT_EQ(IsFinSpacingInTable(index), expected[index] > 0) << index;
    }
    EXPECT_EQ(GetFinSpacing(21, 2.75), 2.75);
    EXPECT_TRUE(IsFinSpacingInTable(21));
    EXPECT_EQ(GetFinSpacing(22, 2.75), 0);
    EXPECT_EQ(GetFinSpacing(-4, 2.75), 0);
}

TEST(CoilRatingTables, FlatFinsHaveNoEnhancement)
{
    for (int finPatternClass : {0, 5, -1}) {
        const FinGeometry g = GetFinGeometry(finPatternClass, 0.02165, 1, 3, 0);
        EXPECT_EQ(g.heatTransferFactor, 1);
        EXPECT_EQ(g.areaFactor, 1);
        EXPECT_EQ(g.pressureDropTerm, 0);
        EXPECT_DOUBLE_EQ(g.finThickness, 0.0001);
        EXPECT_DOUBLE_EQ(g.finPitch, 0.002);
        EXPECT_EQ(FinPatternAreaFactor(finPatternClass, 0.02165), 1);
        EXPECT_EQ(FinPatternPressureFactor(finPatternClass, 0.02165, 0.0001, 0.002, 3, 5.0), 1);
    }
}

TEST(CoilRatingTables, CorrugatedFins)
{
    // Class 1 at a 21.65 mm row pitch, 0.1 mm fins at a 2.0 mm pitch.
    const FinGeometry c1 = GetFinGeometry(1, 0.02165, 1, 3, 0);
    EXPECT_NEAR(c1.heatTransferFactor, 1.0701793536929887, 1e-12);
    EXPECT_NEAR(c1.areaFactor, 1.014262627343062, 1e-12);
    EXPECT_NEAR(c1.pressureDropTerm, 0.4037276053605361, 1e-12);
    EXPECT_EQ(FinPatternAreaFactor(1, 0.02165), c1.areaFactor);

    // Class 4 at 34.65 mm, 0.15 mm fins at 2.3 mm.
    const FinGeometry c4 = GetFinGeometry(4, 0.03465, 4, 5, 0);
    EXPECT_NEAR(c4.heatTransferFactor, 1.0403406467301461, 1e-12);
    EXPECT_NEAR(c4.areaFactor, 1.0113869356231053, 1e-12);
    EXPECT_NEAR(c4.pressureDropTerm, 0.5450097932531803, 1e-12);

    // The pressure factor of a coated 0.12 mm fin at 2.5 mm, class 3; the
    // turbulator factor does not enter.
    EXPECT_NEAR(FinPatternPressureFactor(3, 0.035, 0.00012, 0.0025, 1.0, 0.2), 1.2105020648290812, 1e-12);
    EXPECT_EQ(FinPatternPressureFactor(3, 0.035, 0.00012, 0.0025, 3.0, 0.2),
              FinPatternPressureFactor(3, 0.035, 0.00012, 0.0025, 1.0, 0.2));
}

TEST(CoilRatingTables, CoatingClasses)
{
    struct Case {
        int coatingClass;
        double thickness, density, conductivity, wetFactor;
    };
    const Case cases[] = {{0, 0, 1000, 0.16, 0}, {1, 5e-6, 1000, 1, 1}, {2, 1e-5, 1000, 1, 0},
                          {3, 8e-6, 7310, 6, 0}, {4, 5e-6, 1000, 1, 0.9}, {9, 0, 1000, 0.16, 0}};
    for (const Case& c : cases) {
        const CoatingData d = GetCoatingData(2, c.coatingClass, 0.01, 0, 1.0, 0.002, 1);
        EXPECT_EQ(d.coatingThickness, c.thickness) << c.coatingClass;
        EXPECT_EQ(d.coatingDensity, c.density) << c.coatingClass;
        EXPECT_EQ(d.coatingConductivity, c.conductivity) << c.coatingClass;
        EXPECT_EQ(d.coatingWetFactor, c.wetFactor) << c.coatingClass;
        EXPECT_EQ(d.turbulatorFactor, 1) << c.coatingClass;
    }
}

TEST(CoilRatingTables, AirSideFactorsByGeometryAndMode)
{
    struct Case {
        int geometry, mode;
        double coefficient, modeFactor;
    };
    const Case cases[] = {
        {20, 1, 0.055, 1}, {20, 2, 0.2, 1}, {20, 3, -0.09, 1.15}, {20, 4, 0.2, 1.15},
        {2, 1, 0.2, 1},    {2, 3, 0.2, 1},  {63, 4, 0.2, 1},      {25, 3, 0.2, 1},
        {64, 3, -0.09, 1.15}, {11, 1, 0.055, 1},
    };
    for (const Case& c : cases) {
        const CoatingData d = GetCoatingData(c.geometry, 0, 0.01, 0, 1.0, 0.002, c.mode);
        EXPECT_EQ(d.pressureDropCoefficient, c.coefficient) << c.geometry << " mode " << c.mode;
        EXPECT_EQ(d.modeFactor, c.modeFactor) << c.geometry << " mode " << c.mode;
    }
    for (int g : {1, 2, 4, 9, 23, 30, 51, 55, 60, 63})
        EXPECT_TRUE(HasStandardAirSideFactors(g)) << g;
    for (int g : {3, 11, 12, 16, 20, 21, 31, 64, 65, 66})
        EXPECT_FALSE(HasStandardAirSideFactors(g)) << g;
}

TEST(CoilRatingTables, TurbulatorFactor)
{
    struct Case {
        double finPitch, airFlow, factor;
    };
    const Case cases[] = {
        {0.002, 1.5, 1 + (2.0 / 3.0) / 1.5},     // v = 1.5
        {0.002, 0.2, 3.5414538748281608},        // logarithmic branch
        {0.002, 0.1, 4},                         // capped
        {0.001, 0.5, 4},                         // v < 0 gives a negative g
        {0.001, 1.0, 4},                         // v = 0
        {0.0025, 100, 1 + (2.0 / 3.0) / 100.5},
    };
    for (const Case& c : cases) {
        const CoatingData d = GetCoatingData(20, 0, 0.01, 1, c.airFlow, c.finPitch, 3);
        EXPECT_NEAR(d.turbulatorFactor, c.factor, 1e-12) << c.finPitch << " " << c.airFlow;
        EXPECT_EQ(d.pressureDropCoefficient, 1.67);
        EXPECT_EQ(d.modeFactor, 1.15);
    }
}

}  // namespace
}  // namespace coilab
