// Water and brine properties, names, the user-defined fluid and the
// propylene glycol concentrations the input rules refuse.
#include "Coilab.h"
#include "core/Frame.h"
#include "fluids/SecondaryFluids.h"
#include "input/CoilInputs.h"
#include "input/InputRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace coilab {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectClose(double actual, double expected, double relative, const std::string& what)
{
    if (std::isnan(expected))
        return;
    EXPECT_NEAR(actual, expected, std::abs(expected) * relative) << what;
}

TEST(SecondaryFluids, ReferenceValues)
{
    struct Case {
        const char* what;
        int fluid;
        double shareOrGrade, t;
        double density, specificHeat, conductivity, viscosity, freezingPoint, prandtl;
    };
    // Values as published for each fluid, rounded; NaN where none is given.
    const Case cases[] = {
        {"water 20 °C", 1, 0, 20, 998.338, 4183.2, 0.60361, 1.0020e-3, 0, 6.94},
        {"water 0 °C", 1, 0, 0, 999.8414, 4215.142, 0.569004, std::exp(7.467111) / 1e6, 0, kNaN},
        {"ethylene glycol 30 %", 2, 30, 0, 1051.09, 3589.3, 0.42972, 3.945e-3, -16.54, kNaN},
        {"propylene glycol 30 %", 3, 30, 0, 1035.60, 3799.1, 0.42315, 7.076e-3, -13.0, kNaN},
        {"Hycool 45", 9, 3, 0, 1328.7, 2578, 0.475, 3.962e-3, -45, kNaN},
        {"Tyfoxit 1.20", 7, 2, 0, 1208, 3032.1, 0.455, 6.171e-3, -40, kNaN},
        {"Tyfoxit F 60", 8, 4, 10, 1398, 2510, 0.447, kNaN, -60, kNaN},
        {"Kilfrost 30 %", 12, 30, 0, 1130.22, 3280.0, 0.42818, 4.372e-3, -13.70, kNaN},
        {"Pekasol 50 has no freezing limit", 4, 50, 0, kNaN, kNaN, kNaN, kNaN, kNoFreezingPoint, kNaN},
    };
    for (const Case& c : cases) {
        const FluidProperties p = GetFluidProperties(c.fluid, c.shareOrGrade, c.t);
        ExpectClose(p.density, c.density, 5e-6, c.what);
        ExpectClose(p.specificHeat, c.specificHeat, 2e-5, c.what);
        ExpectClose(p.conductivity, c.conductivity, 2e-5, c.what);
        ExpectClose(p.viscosity, c.viscosity, 3e-4, c.what);
        EXPECT_NEAR(p.freezingPoint, c.freezingPoint, 0.006) << c.what;
        ExpectClose(p.prandtl, c.prandtl, 1e-3, c.what);
        EXPECT_DOUBLE_EQ(p.prandtl, p.specificHeat * p.viscosity / p.conductivity) << c.what;
    }
}

TEST(SecondaryFluids, EthanolConcentrationIsCutToWholePercent)
{
    const FluidProperties cut = GetFluidProperties(11, 29.7, 5);
    const FluidProperties whole = GetFluidProperties(11, 29, 5);
    EXPECT_EQ(cut.density, whole.density);
    EXPECT_EQ(cut.viscosity, whole.viscosity);
    EXPECT_EQ(cut.freezingPoint, whole.freezingPoint);
    EXPECT_NE(GetFluidProperties(11, 30, 5).density, whole.density);
    EXPECT_EQ(FluidName(11, 29.7), "Ethanol  29.7%");
}

// Far from the 30 % of the worked example the terms x^3 y^2 and x^2 y^3
// weigh: 60 % ethanol at -30 °C has a viscosity of 27.2 mPa s (the
// exchanged terms gave 18.8); it is lighter than 50 % and still liquid.
TEST(SecondaryFluids, ConcentratedEthanolInTheCold)
{
    const FluidProperties p = GetFluidProperties(11, 60, -30);
    EXPECT_NEAR(p.viscosity, 27.2e-3, 0.1e-3);
    EXPECT_LT(p.density, GetFluidProperties(11, 50, -30).density);
    EXPECT_LT(p.freezingPoint, -30);
}

TEST(SecondaryFluids, PropyleneGlycolViscosityBands)
{
    auto mu = [](double c) { return GetFluidProperties(3, c, 5).viscosity; };
    EXPECT_NEAR(mu(25), (mu(20) + mu(30)) / 2, mu(25) * 1e-12);
    EXPECT_NEAR(mu(20), mu(20 - 1e-9), mu(20) * 1e-9);  // bands meet at their boundary
    EXPECT_TRUE(std::isfinite(mu(10)));
    EXPECT_TRUE(std::isfinite(mu(60)));
    // No viscosity curve outside 10..60 %: the viscosity (and so the Prandtl
    // number) is not a number, never a stale value.
    for (double c : {9.99, 60.01, 0.0, kNaN}) {
        const FluidProperties p = GetFluidProperties(3, c, 5);
        EXPECT_TRUE(std::isnan(p.viscosity)) << c;
        EXPECT_TRUE(std::isnan(p.prandtl)) << c;
    }
    EXPECT_TRUE(std::isfinite(GetFluidProperties(3, 5, 5).density));
}

// Every calculation refuses such a concentration, with or without input
// checking.
TEST(SecondaryFluids, PropyleneGlycolOutsideItsCurvesIsRefused)
{
    CoilInputs in;
    in.mode = 1;
    in.geometry = 2;
    in.tubesType = 2;
    in.finSpacing = 3;
    in.finType = 1;
    in.fluid = 3;
    in.headerValue1 = 1;
    in.headerValue2 = -1;
    for (auto [c, expected] : {std::pair{10.0, COILAB_OK}, std::pair{60.0, COILAB_OK},
                               std::pair{9.5, COILAB_BAD_FLUID_SPECIFICATION},
                               std::pair{61.0, COILAB_BAD_FLUID_SPECIFICATION},
                               std::pair{kNaN, COILAB_BAD_FLUID_SPECIFICATION}}) {
        in.fluidSpecification = c;
        EXPECT_EQ(CheckTableIndices(in), expected) << c;
    }
    in.fluid = 2;  // ethylene glycol has a correlation at any concentration
    in.fluidSpecification = 5;
    EXPECT_EQ(CheckTableIndices(in), COILAB_OK);
}

TEST(SecondaryFluids, UndefinedFluidsAndGradesGiveNoNumbers)
{
    for (auto [fluid, shareOrGrade] : {std::pair{0, 0.0}, std::pair{13, 0.0}, std::pair{-1, 0.0},
                                        std::pair{7, 4.0}, std::pair{8, 5.0}, std::pair{9, -1.0},
                                        std::pair{9, kNaN}}) {
        const FluidProperties p = GetFluidProperties(fluid, shareOrGrade, 10);
        for (double v : {p.density, p.specificHeat, p.conductivity, p.viscosity, p.freezingPoint, p.prandtl})
            EXPECT_TRUE(std::isnan(v)) << fluid << " / " << shareOrGrade;
    }
    // A fractional grade is cut to its index.
    EXPECT_EQ(GetFluidProperties(7, 3.5, 10).density, GetFluidProperties(7, 3, 10).density);
}

TEST(SecondaryFluids, Names)
{
    struct Case {
        int fluid;
        double shareOrGrade;
        const char* name;
    };
    const Case cases[] = {
        {1, 0, "Water"},          {1, 7, "Water"},
        {2, 30, "Etylen Glycol  30%"}, {3, 32.5, "Propylen Glycol 32.5%"},
        {4, 50, "Pekasol 50 50%"},  {5, 40, "Pekasol L 40%"},
        {6, 35, "Glykosol 35%"},    {7, 0, "Tyfoxit 1.10"},
        {7, 3, "Tyfoxit 1.24"},     {7, 1.5, ""},
        {8, 4, "Tyfoxit F 60"},     {9, 3, "Hycool 45"},
        {9, 5, ""},                 {10, 0, "Other"},
        {11, 29.7, "Ethanol  29.7%"}, {12, 30, "Kilfrost"},
        {0, 0, ""},                 {13, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FluidName(c.fluid, c.shareOrGrade), c.name) << c.fluid << " / " << c.shareOrGrade;
}

void* FailingAllocator(std::size_t, std::size_t)
{
    return nullptr;
}

TEST(SecondaryFluids, NameTexts)
{
    char* text = GetFluidName(2, 30);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Etylen Glycol  30%");
    EXPECT_EQ(text[kTextSize - 1], '\0');
    CoilabFree(text);
    text = GetFluidName(13, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    CoilabFree(text);
    SetAllocatorForTesting(FailingAllocator);
    EXPECT_EQ(GetFluidName(1, 0), nullptr);
    SetAllocatorForTesting(nullptr);
}

TEST(SecondaryFluids, ExportAndUserFluid)
{
    double rho = 0, cp = 0, k = 0, mu = 0, tf = 0, pr = 0;
    double userCp = 4180, userRho = 1000, userMu = 0.001, userK = 0.6;
    EXPECT_EQ(FHCProperties(10, 0, 20, &rho, &cp, &k, &mu, &tf, &pr, &userCp, &userRho, &userMu, &userK), 0);
    EXPECT_EQ(rho, 1000);
    EXPECT_EQ(cp, 4180);
    EXPECT_EQ(k, 0.6);
    EXPECT_EQ(mu, 0.001);
    EXPECT_EQ(tf, kNoFreezingPoint);
    EXPECT_NEAR(pr, 6.9667, 1e-4);

    // The user pointers receive the properties of any fluid.
    FHCProperties(1, 0, 20, &rho, &cp, &k, &mu, &tf, &pr, &userCp, &userRho, &userMu, &userK);
    EXPECT_EQ(userRho, rho);
    EXPECT_EQ(userCp, cp);
    EXPECT_EQ(userMu, mu);
    EXPECT_EQ(userK, k);
    EXPECT_NEAR(rho, 998.338, 0.001);

    // Null user pointers: allowed for every fluid; fluid 10 then has no values.
    FHCProperties(1, 0, 20, &rho, &cp, &k, &mu, &tf, &pr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NEAR(rho, 998.338, 0.001);
    FHCProperties(10, 0, 20, &rho, &cp, &k, &mu, &tf, &pr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(std::isnan(rho));
    EXPECT_TRUE(std::isnan(pr));
}

TEST(SecondaryFluids, KelvinConversions)
{
    EXPECT_EQ(CelsiusToKelvin(20), 293.15);
    EXPECT_EQ(KelvinToCelsius(273.15), 0);
}

}  // namespace
}  // namespace coilab
