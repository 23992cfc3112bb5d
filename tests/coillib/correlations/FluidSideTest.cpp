// Tube-side correlations: friction factor, tube-side coefficient and
// resistance, two-phase multiplier, flow boiling, header pressure drop.
#include "correlations/FluidSide.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coilab {
namespace {

// Darcy friction factor solving the Colebrook equation
// 1/sqrt(f) = -2 log10(2.51/(Re sqrt(f)) + e/(3.71 d)) by bisection on
// y = 1/sqrt(f): the residual y + 2 log10(2.51 y / Re + e/(3.71 d)) rises
// monotonically with y.
double ExactColebrook(double re, double d, double e)
{
    const auto residual = [&](double y) { return y + 2 * std::log10(2.51 * y / re + e / (3.71 * d)); };
    double lo = 0.5;
    double hi = 50;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (residual(mid) > 0 ? hi : lo) = mid;
    }
    const double y = (lo + hi) / 2;
    return 1 / (y * y);
}

TEST(CoilFluidSide, FrictionFactorWorkedExamples)
{
    // 8 mm bore, roughness 0.002 mm.
    const double d = 0.008;
    const double e = 0.002e-3;
    EXPECT_DOUBLE_EQ(FrictionFactor(1000, d, e), 0.064);  // laminar above Colebrook
    EXPECT_NEAR(ColebrookFrictionFactor(1000, d, e), 0.0627, 0.0001);
    EXPECT_NEAR(FrictionFactor(2000, d, e), 0.0496, 0.0001);
    EXPECT_NEAR(FrictionFactor(1e5, d, e), 0.0192, 0.0001);
}

TEST(CoilFluidSide, FrictionFactorSolvesColebrook)
{
    struct Case {
        double re, d, e;
    };
    const Case cases[] = {
        {2300, 0.008, 0.002e-3}, {5000, 0.008, 0.002e-3}, {1e4, 0.0085, 1.5e-6},
        {1e5, 0.008, 0.002e-3},  {1e6, 0.02, 4.6e-5},    {3e4, 0.00635, 0},
        {2e5, 0.05, 1e-4},       {1e7, 0.1, 1e-3},
    };
    for (const Case& c : cases) {
        const double exact = ExactColebrook(c.re, c.d, c.e);
        EXPECT_NEAR(FrictionFactor(c.re, c.d, c.e), exact, 1e-9 * exact) << c.re << " " << c.e;
    }
}

TEST(CoilFluidSide, TubeSideCoefficientForms)
{
    // Water-like fluid, Pr 7 (mu 0.001, cp 4200, lambda 0.6), 8 mm bore.
    const double mu = 0.001, cp = 4200, lambda = 0.6, d = 0.008;
    const double pr = mu * cp / lambda;
    ASSERT_NEAR(pr, 7, 1e-12);
    // Turbulent: Gnielinski, Nu 79.42 at Re 1e4 and Pr 7 (hand calculation:
    // xi = 5.64^-2, Nu = 9000 xi/8 Pr / (1 + 12.7 sqrt(xi/8) (Pr^(2/3) - 1))).
    EXPECT_NEAR(TubeSideCoefficient(mu, cp, lambda, 1e4, d, 2.0) * d / lambda, 79.42, 0.01);
    // Laminar in a long tube: the fully developed limit 3.66.
    EXPECT_NEAR(TubeSideCoefficient(mu, cp, lambda, 500, d, 1e9) * d / lambda, 3.66, 1e-3);
    // Laminar, short tube: the developing value (3.66^3 + 1.61^3 Re Pr d/L)^(1/3).
    const double graetz = 500 * pr * d / 1.0;
    EXPECT_NEAR(TubeSideCoefficient(mu, cp, lambda, 500, d, 1.0) * d / lambda,
                std::cbrt(std::pow(3.66, 3) + std::pow(1.61, 3) * graetz), 1e-9);
}

TEST(CoilFluidSide, TubeSideResistanceAndGrooves)
{
    const TubeGrooves smooth{0, 0, 0, 0.025, 390};
    EXPECT_EQ(GrooveSurfaceEfficiency(3000, smooth), 1);
    EXPECT_DOUBLE_EQ(TubeSideResistance(3000, smooth, 18), 18.0 / 3000);

    // Grooves act as fins: efficiency below 1, falling with the coefficient,
    // resistance above the smooth-tube value.
    const TubeGrooves grooved{0.3, 0.1, 0.02, 0.04, 390};
    const double low = GrooveSurfaceEfficiency(500, grooved);
    const double high = GrooveSurfaceEfficiency(20000, grooved);
    EXPECT_LT(low, 1);
    EXPECT_GT(low, high);
    EXPECT_GT(high, 1 - 0.02 / 0.04);  // never below the share of bare flanks
    EXPECT_DOUBLE_EQ(TubeSideResistance(20000, grooved, 18), 18 / (high * 20000));
}

TEST(CoilFluidSide, TwoPhaseMultiplier)
{
    // Without mass flux the mixture term vanishes: 0.1 x sum of x^1.75.
    double expected = 0;
    for (double x : {0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95})
        expected += 0.1 * std::pow(x, 1.75);
    EXPECT_NEAR(TwoPhaseMultiplier(1.5e-4, 1.2e-5, 1100, 40, 0), expected, 1e-12);
    // It grows with the mass flux and with the viscosity ratio.
    const double base = TwoPhaseMultiplier(1.5e-4, 1.2e-5, 1100, 40, 300);
    EXPECT_GT(base, expected);
    EXPECT_GT(TwoPhaseMultiplier(1.5e-4, 1.2e-5, 1100, 40, 600), base);
    EXPECT_GT(TwoPhaseMultiplier(3e-4, 1.2e-5, 1100, 40, 300), base);
}

TEST(CoilFluidSide, EvaporationCoefficientTakesTheLargerPart)
{
    // R410A-like evaporator tube at 5 °C.
    EvaporationInputs in;
    in.inletVapourFraction = 0.2;
    in.massFlux = 200;
    in.hydraulicDiameter = 0.0085;
    in.roughness = 1.5e-6;
    in.liquidDensity = 1170;
    in.vapourDensity = 36;
    in.liquidConductivity = 0.1;
    in.liquidViscosity = 1.6e-4;
    in.vapourViscosity = 1.3e-5;
    in.surfaceTension = 0.007;
    in.saturationTemperature = 5;
    in.latentHeatToEvaporate = 0.8 * 215000;

    // At a small heat flux the convective part wins: independent of q.
    in.heatFlux = 1;
    const double convective = EvaporationCoefficient(in);
    in.heatFlux = 2;
    EXPECT_DOUBLE_EQ(EvaporationCoefficient(in), convective);
    // At a large heat flux the nucleate part wins and grows as q^0.7.
    in.heatFlux = 1e7;
    const double nucleate = EvaporationCoefficient(in);
    EXPECT_GT(nucleate, convective);
    in.heatFlux = 2e7;
    EXPECT_NEAR(EvaporationCoefficient(in) / nucleate, std::pow(2.0, 0.7), 1e-12);
}

TEST(CoilFluidSide, CircuitLength)
{
    EXPECT_DOUBLE_EQ(CircuitLength(1.2, 1), 1.2 + 0.54);
    EXPECT_DOUBLE_EQ(CircuitLength(1.2, 8), 9.6 + 7 * 0.27 + 0.54);
}

TEST(CoilFluidSide, HeaderPressureDropBranches)
{
    // w 1 m/s in a 50 mm header, water: Re 50000, Re^0.25 = 14.9535.
    // Full form: 0.5 x 1000 + 0.316 / 14.9535 x (0.85 + 0.15) / 0.05 x 1000
    // + 1000 x 0.8^2 = 500 + 422.64 + 640.
    struct Case {
        int mode, sizeIndex;
        double expected;
    };
    const Case cases[] = {
        {1, 3, 1562.64}, {2, 3, 1562.64}, {1, 0, 1562.64},  // water: one form
        {3, 3, 781.32},  {4, 5, 781.32},                     // refrigerant: halved
        {3, 0, 531.70},  {4, 0, 531.70},  // no header: 500 + 0.0474 / (14.9535 x 0.05) x 500
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HeaderPressureDrop(c.mode, 1, 0.05, 1000, 0.001, 0.85, 0.8, 0.5, c.sizeIndex), c.expected,
                    0.01)
            << c.mode << " " << c.sizeIndex;
    // Without a header the header length and the tube velocity do not count.
    EXPECT_EQ(HeaderPressureDrop(4, 1, 0.05, 1000, 0.001, 3.0, 5.0, 0.5, 0),
              HeaderPressureDrop(4, 1, 0.05, 1000, 0.001, 0.85, 0.0, 0.5, 0));
}

}  // namespace
}  // namespace coilab
