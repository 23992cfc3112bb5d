// Air-side coefficients, fin efficiency and air pressure drop of a finned
// block.
#include "correlations/AirSide.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coilab {
namespace {

// 3/8" tubes (expanded) on a 25 x 21.65 mm pitch, 2.5 mm fin pitch.
FinnedTubeBlock Block(bool inLine)
{
    return {0.009996, 0.025, 0.02165, 0.0025, 0.00012, inLine};
}

// Air at 20 °C over the face at 2.5 m/s.
const AirFlowState kAir{2.5, 1.2, 1.8e-5, 0.026, 1006};

TEST(CoilAirSide, CoefficientsHaveTheExpectedSize)
{
    for (bool inLine : {false, true}) {
        const double bank = TubeBankCoefficient(Block(inLine), 4, kAir);
        const double finned = FinnedTubeCoefficient(Block(inLine), 4, kAir);
        EXPECT_GT(bank, 30) << inLine;
        EXPECT_LT(bank, 150) << inLine;
        EXPECT_GT(finned, 30) << inLine;
        EXPECT_LT(finned, 150) << inLine;
    }
    // A wet coil's apparent specific heat raises the Prandtl number and the
    // coefficients.
    AirFlowState wet = kAir;
    wet.specificHeat = 2000;
    EXPECT_GT(TubeBankCoefficient(Block(false), 4, wet), TubeBankCoefficient(Block(false), 4, kAir));
    EXPECT_GT(FinnedTubeCoefficient(Block(false), 4, wet), FinnedTubeCoefficient(Block(false), 4, kAir));
}

TEST(CoilAirSide, TubeBankRowFactor)
{
    // One row has factor 1; many staggered rows approach 1 + 2 / (3 b).
    const FinnedTubeBlock block = Block(false);
    const double one = TubeBankCoefficient(block, 1, kAir);
    const double many = TubeBankCoefficient(block, 1e9, kAir);
    EXPECT_NEAR(many / one, 1 + 2 / (3 * block.rowPitch / block.tubeDiameter), 1e-6);
}

TEST(CoilAirSide, FinnedTubeConstantByRows)
{
    struct Case {
        bool inLine;
        double rows, constant;
    };
    const Case cases[] = {
        {false, 1, 0.33},   {false, 2, 0.33}, {false, 2.5, 0.38}, {false, 3, 0.36},
        {false, 3.5, 0.38}, {false, 8, 0.38}, {true, 3, 0.2},     {true, 3.5, 0.22},
    };
    for (const Case& c : cases) {
        const double reference = FinnedTubeCoefficient(Block(c.inLine), 1, kAir) / (c.inLine ? 0.2 : 0.33);
        EXPECT_NEAR(FinnedTubeCoefficient(Block(c.inLine), c.rows, kAir), reference * c.constant, 1e-9)
            << c.inLine << " " << c.rows;
    }
}

TEST(CoilAirSide, FinRadiusRatio)
{
    // The tube-bank coefficient takes the in-line ratio whatever the
    // arrangement.
    const FinnedTubeBlock staggered = Block(false);
    const double d = staggered.tubeDiameter;
    EXPECT_DOUBLE_EQ(TubeBankFinRadiusRatio(staggered),
                     1.28 * (0.02165 / d) * std::sqrt(0.025 / 0.02165 - 0.2));
    EXPECT_DOUBLE_EQ(TubeBankFinRadiusRatio(staggered), FinnedTubeFinRadiusRatio(Block(true)));

    // Each arrangement's two branches meet where they switch: in-line at
    // Sq = Sl, staggered at Sl = Sq / 2.
    for (bool inLine : {true, false}) {
        FinnedTubeBlock below = Block(inLine);
        FinnedTubeBlock above = Block(inLine);
        const double border = inLine ? below.tubePitch : below.tubePitch / 2;
        below.rowPitch = border * (1 - 1e-9);
        above.rowPitch = border * (1 + 1e-9);
        EXPECT_NEAR(FinnedTubeFinRadiusRatio(below), FinnedTubeFinRadiusRatio(above), 1e-6) << inLine;
        EXPECT_GT(FinnedTubeFinRadiusRatio(below), 1) << inLine;
    }
}

TEST(CoilAirSide, FinEfficiency)
{
    const double phi = FinnedTubeFinRadiusRatio(Block(false));
    const double aluminium = FinEfficiency(60, phi, 0.009996, 236, 0.00012, 1);
    EXPECT_GT(aluminium, 0.7);
    EXPECT_LT(aluminium, 0.95);
    // Steel fins are far less efficient; the multiplier scales the result;
    // a vanishing coefficient gives the multiplier itself.
    EXPECT_LT(FinEfficiency(60, phi, 0.009996, 16, 0.00012, 1), aluminium / 2);
    EXPECT_DOUBLE_EQ(FinEfficiency(60, phi, 0.009996, 236, 0.00012, 1.15), aluminium * 1.15);
    EXPECT_NEAR(FinEfficiency(1e-9, phi, 0.009996, 236, 0.00012, 0.9), 0.9, 1e-9);
}

TEST(CoilAirSide, AirPressureDrop)
{
    for (bool inLine : {false, true}) {
        const FinnedTubeBlock block = Block(inLine);
        const double dry = AirPressureDrop(1, block, kAir, 4, 1, 0, 1006, 1, 0.2);
        EXPECT_GT(dry, 30) << inLine;
        EXPECT_LT(dry, 200) << inLine;
        // Dry modes ignore the sensible specific heat.
        EXPECT_EQ(AirPressureDrop(3, block, kAir, 4, 1, 0, 5000, 1, 0.2), dry) << inLine;
        // Wet modes scale by (cA / cS)^0.75.
        AirFlowState wet = kAir;
        wet.specificHeat = 2012;
        for (int mode : {2, 4})
            EXPECT_NEAR(AirPressureDrop(mode, block, wet, 4, 1, 0, 1006, 1, 0.2),
                        AirPressureDrop(1, block, wet, 4, 1, 0, 1006, 1, 0.2) * std::pow(2.0, 0.75), 1e-9)
                << inLine;
        // More rows, more drop; a corrugated fin adds to the channel loss.
        EXPECT_GT(AirPressureDrop(1, block, kAir, 6, 1, 0, 1006, 1, 0.2), dry) << inLine;
        EXPECT_GT(AirPressureDrop(1, block, kAir, 4, 1, 3, 1006, 1, 0.2), dry) << inLine;
    }
    // The drop is computed with the uncorrected row pitch.
    FinnedTubeBlock stretched = Block(false);
    stretched.rowPitch *= 1.2;
    EXPECT_NEAR(AirPressureDrop(1, stretched, kAir, 4, 1.2, 0, 1006, 1, 0.2),
                AirPressureDrop(1, Block(false), kAir, 4, 1, 0, 1006, 1, 0.2), 1e-9);
    // In-line and staggered banks differ.
    EXPECT_NE(AirPressureDrop(1, Block(true), kAir, 4, 1, 0, 1006, 1, 0.2),
              AirPressureDrop(1, Block(false), kAir, 4, 1, 0, 1006, 1, 0.2));
}

}  // namespace
}  // namespace coilab
