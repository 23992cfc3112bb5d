// Refrigerant property sets: the reference row of every refrigerant, the
// fits against the saturated-property tables over their range, the given
// set of R455A, glides, oils.
#include "Coilab.h"
#include "SaturationTable.h"
#include "fluids/RefrigerantProperties.h"
#include "fluids/Refrigerants.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace coilab {
namespace {

// Reference values at 0 °C (water 100 °C, R123 20 °C): rhoL, cpL, lamL, muL,
// rhoV, cpV, lamV, muV, r (kJ/kg), sigma, hL (kJ/kg), dp/dT (kPa/K), glide.
// Where the published value is plainly wrong or missing, the saturation
// tables' value stands in its place (noted).
struct ReferenceRow {
    int number;
    double t;
    std::array<double, 13> v;
};

const ReferenceRow kRows[] = {
    {1, 100, {958.1, 4216, 0.6809, 0.000279, 0.5978, 2034, 0.02478, 1.202e-05, 2256, 0.05879, 418.9, 3.629, 0}},
    {2, 0, {638.5, 4600, 0.5388, 0.0001699, 3.452, 2056, 0.02177, 9.221e-06, 1262, 0.03201, 200, 16.07, 0}},
    {3, 0, {926.7, 2548, 0.1109, 0.000103, 97.7, 1872, 0.02021, 1.479e-05, 230.8, 0.00454, 200, 92.26, 0}},
    {4, 0, {1285, 1233, 0.1185, 0.0002548, 21.25, 633.4, 0.00854, 1.168e-05, 205.4, 0.01194, 200, 16.21, 0}},
    // muL (published 9.434e-05) and rhoV (4.482, below the ideal-gas density).
    {5, 20, {1476, 963.4, 0.07676, 0.000442584, 4.91684, 694.6, 0.009978, 1.056e-05, 173.5, 0.01558, 220.1, 2.939, 0}},
    {6, 0, {1293, 1339, 0.0954, 0.0002653, 14.32, 883.9, 0.0123, 1.102e-05, 198.8, 0.01123, 200, 10.6, 0}},
    {7, 0, {958.9, 1699, 0.1167, 0.0002185, 8.353, 1180, 0.01228, 9.347e-06, 306.7, 0.01324, 200, 9.491, 0}},
    {8, 0, {1151, 1402, 0.07601, 0.0001755, 30.31, 1008, 0.01271, 1.113e-05, 168, 0.007537, 200.2, 19.25, 0.5311}},
    {9, 0, {1233, 1436, 0.0962, 0.0002067, 19.01, 925.8, 0.01252, 1.142e-05, 213.9, 0.009997, 200.1, 18.19, 6.256}},
    {10, 0, {1177, 1514, 0.09993, 0.0001674, 30.97, 1063, 0.01306, 1.231e-05, 223.2, 0.008794, 200.1, 25.56, 0.104}},
    {11, 0, {1161, 1413, 0.07512, 0.0001716, 32.51, 1052, 0.01279, 1.121e-05, 161.8, 0.007357, 200.1, 19.55, 0}},
    {12, 0, {529, 2353, 0.078, 0.0001259, 10.37, 1549, 0.015, 7.53e-06, 374.5, 0.01013, 200, 14.52, 0}},
    {13, 0, {580.6, 2279, 0.1088, 0.0002078, 4.265, 1581, 0.014, 6.879e-06, 355.7, 0.01303, 200, 5.591, 0}},
    {14, 0, {546.1, 2448, 0.111, 0.0001302, 12.31, 1656, 0.01571, 8.16e-06, 378.3, 0.009937, 200, 17.45, 0}},
    {15, 0, {1176, 1289, 0.07147, 0.0002083, 17.62, 925.5, 0.01163, 1.007e-05, 163.3, 0.009463, 200, 10.57, 0}},
    // dp/dT (published 19.25, the slope of R404A).
    {16, 0, {1218, 1397, 0.09595, 0.0002037, 22.23, 971.5, 0.012, 1.142e-05, 208.8, 0.01072, 191.9, 17.3967, 5.716}},
    {17, 0, {1218, 1397, 0.09595, 0.0002037, 22.23, 971.5, 0.012, 1.142e-05, 208.8, 0.01072, 191.9, 17.3967, 5.716}},
    // rhoV (published 25.7) and dp/dT (not published).
    {18, 0, {1239, 1418, 0.1012, 0.0002121, 21.4663, 1015, 0.01205, 1.143e-05, 222.3, 0.01079, 191.9, 18.0131, 5.642}},
    {19, 0, {1321, 1226, 0.08222, 0.0006737, 2.82, 784.2, 0.008641, 1.016e-05, 204.9, 0.01794, 200, 2.082, 0}},
    // lamL (published 0.07604, half the measured value).
    {20, 0, {1055, 1733, 0.154568, 0.0001505, 21.93, 1231, 0.01167, 1.151e-05, 315.4, 0.01098, 200, 25.71, 0}},
    {21, 0, {1170, 1386, 0.0938, 0.0001994, 21.01, 973.3, 0.0121, 1.1e-05, 209.8, 0.01019, 182.9, 16.04, 12.08}},
    // dp/dT (not published).
    {22, 0, {1253, 1299, 0.07881, 0.0001994, 29.34, 914.1, 0.01215, 1.155e-05, 166.1, 0.008607, 194.8, 18.2634, 3.914}},
    {23, 0, {1404, 1274, 0.09589, 0.0005728, 3.23, 868.2, 0.01131, 9.568e-06, 204.5, 0.01691, 200, 2.379, 0}},
    // dp/dT (not published).
    {24, 0, {1222, 1313, 0.07921, 0.0002272, 17.2, 920.1, 0.01173, 1.052e-05, 175.9, 0.01071, 200, 11.2093, 0.02078}},
    // dp/dT (published 11.12, against 7.98 of its own saturation curve).
    {25, 0, {1240, 1318, 0.08306, 0.000269, 11.71, 883.4, 0.01158, 1.12e-05, 184.2, 0.01218, 200, 7.97409, 0}},
    {26, 0, {1265, 1321, 0.08402, 0.000242, 21.39, 910.9, 0.01205, 1.118e-05, 176.3, 0.01048, 194.6, 13.98, 4.059}},
    {27, 0, {1137, 1456, 0.09883, 0.0001759, 22.25, 1021, 0.01189, 1.116e-05, 216.3, 0.009387, 191.7, 16.99, 5.661}},
    {28, 0, {1086, 1627, 0.1223, 0.0001553, 23.71, 1145, 0.01194, 1.151e-05, 263.1, 0.01009, 197.9, 21.97, 1.286}},
    {29, 0, {1163, 1376, 0.0896, 0.0001911, 20.56, 971.4, 0.01189, 1.091e-05, 200.1, 0.009264, 189.1, 14.31, 7.798}},
};

// Slot of each column of a row, and the factor to SI.
constexpr std::array<std::size_t, 13> kColumnSlots{kLiquidDensity, kLiquidSpecificHeat, kLiquidConductivity,
                                                  kLiquidViscosity, kVapourDensity, kVapourSpecificHeat,
                                                  kVapourConductivity, kVapourViscosity, kLatentHeat,
                                                  kSurfaceTension, kSaturatedLiquidEnthalpy, kSaturationSlope,
                                                  kGlide};
constexpr std::array<double, 13> kColumnToSi{1, 1, 1, 1, 1, 1, 1, 1, 1000, 1, 1000, 1000, 1};
const char* const kTableColumns[13] = {"rhoL_kg_m3", "cpL_J_kgK", "lambdaL_W_mK", "muL_Pa_s", "rhoV_kg_m3",
                                       "cpV_J_kgK",  "lambdaV_W_mK", "muV_Pa_s", "r_J_kg", "sigma_N_m",
                                       "hL_J_kg",    "dpdT_Pa_K",   "glide_K"};

bool IsTransport(std::size_t slot)
{
    return slot == kLiquidConductivity || slot == kLiquidViscosity || slot == kVapourConductivity ||
           slot == kVapourViscosity || slot == kSurfaceTension;
}

// Relative tolerance of a slot over the fitted range.
double Tolerance(int number, std::size_t slot)
{
    return IsTransport(slot) ? 0.025 : 0.0125;
}

RefrigerantProperties At(int number, double liquidTemperature, double t)
{
    const auto p = GetRefrigerantProperties(number, liquidTemperature, t, 1, 0);
    EXPECT_TRUE(p.has_value()) << number;
    return p.value_or(RefrigerantProperties{});
}

TEST(RefrigerantProperties, EveryReferenceRow)
{
    for (const ReferenceRow& row : kRows) {
        const RefrigerantProperties p = At(row.number, row.t, row.t);
        for (double v : p.slot)
            EXPECT_TRUE(std::isfinite(v)) << row.number;
        for (std::size_t c = 0; c < 13; ++c) {
            const std::size_t s = kColumnSlots[c];
            const double expected = row.v[c] * kColumnToSi[c];
            const std::string what = std::to_string(row.number) + " slot " + std::to_string(s);
            if (s == kSaturatedLiquidEnthalpy)
                EXPECT_NEAR(p.slot[s], expected, 50) << what;
            else if (s == kGlide)
                EXPECT_NEAR(p.slot[s], expected, 0.005) << what;
            else
                EXPECT_NEAR(p.slot[s], expected, std::abs(expected) * 1e-3) << what;
        }
        const double liquidPrandtl = row.v[1] * row.v[3] / row.v[2];
        const double vapourPrandtl = row.v[5] * row.v[7] / row.v[6];
        EXPECT_NEAR(p.liquidPrandtl, liquidPrandtl, liquidPrandtl * 2e-3) << row.number;
        EXPECT_NEAR(p.vapourPrandtl, vapourPrandtl, vapourPrandtl * 2e-3) << row.number;
    }
}

// Each fitted set against the saturation table of its refrigerant, scaled
// to the reference row (a factor per property, an offset for the liquid
// enthalpy), over the range the set was fitted for: within about 1 %
// (thermodynamic properties), 2 % (transport properties and surface
// tension), 2 kJ/kg (liquid enthalpy) and 0.05 K (glide). Number 15 has no
// table; number 21 is the given set (its own test below).
TEST(RefrigerantProperties, FitsFollowTheTables)
{
    for (const ReferenceRow& row : kRows) {
        if (row.number == 15 || row.number == 21)
            continue;
        const auto table = refit::Table::Load(REFRIGERANT_TABLES, row.number);
        if (!table)
            GTEST_SKIP() << "no saturation tables in " << REFRIGERANT_TABLES;
        const RefrigerantSet* set = FindRefrigerantSet(row.number);
        ASSERT_NE(set, nullptr);
        const auto refRow = table->RowOf(row.t);
        ASSERT_TRUE(refRow.has_value()) << row.number;
        for (std::size_t c = 0; c < 13; ++c) {
            const std::size_t s = kColumnSlots[c];
            if (!table->HasValues(kTableColumns[c]))
                continue;  // shape taken from another refrigerant
            const double tableRef = table->At(kTableColumns[c], *refRow);
            const double rowValue = row.v[c] * kColumnToSi[c];
            const double factor = tableRef != 0 ? rowValue / tableRef : 1;
            const double offset = rowValue - tableRef;
            for (std::size_t i = 0; i < table->Rows(); ++i) {
                const double t = table->At("T_C", i);
                if (t < set->fitLow || t > set->fitHigh)
                    continue;
                const double value = At(row.number, t, t).slot[s];
                const double raw = table->At(kTableColumns[c], i);
                if (std::isnan(raw))
                    continue;
                const std::string what = std::to_string(row.number) + " slot " + std::to_string(s) + " at " +
                                         std::to_string(static_cast<int>(t));
                if (s == kSaturatedLiquidEnthalpy)
                    EXPECT_NEAR(value, raw + offset, 2000) << what;
                else if (s == kGlide)
                    EXPECT_NEAR(value, raw * factor, 0.05) << what;
                else
                    EXPECT_NEAR(value, raw * factor, std::abs(raw * factor) * Tolerance(row.number, s)) << what;
            }
        }
    }
}

// The vapour specific heat of R404A, R410A and R507A steepens toward their
// critical points (71..72 °C); it follows the tables within 1 % wherever
// the coils evaporate and condense, -30 to 60 °C, not only at its
// reference row.
TEST(RefrigerantProperties, VapourHeatOfTheNearCriticalBlends)
{
    for (const int number : {8, 10, 11}) {
        const auto table = refit::Table::Load(REFRIGERANT_TABLES, number);
        if (!table)
            GTEST_SKIP() << "no saturation tables in " << REFRIGERANT_TABLES;
        const double factor = At(number, 0, 0).slot[kVapourSpecificHeat] / table->At("cpV_J_kgK", *table->RowOf(0));
        for (std::size_t i = 0; i < table->Rows(); ++i) {
            const double t = table->At("T_C", i);
            if (t < -30 || t > 60)
                continue;
            const double expected = table->At("cpV_J_kgK", i) * factor;
            EXPECT_NEAR(At(number, t, t).slot[kVapourSpecificHeat], expected, expected * 0.01)
                << number << " at " << t << " °C";
        }
    }
}

TEST(RefrigerantProperties, GivenSetOfR455A)
{
    const RefrigerantProperties p = At(21, 0, 0);
    EXPECT_EQ(p.slot[kGlide], 12.078012228661613);
    // Saturated liquid at the bubble temperature -12.08 °C; the liquid at 0 °C
    // is not shifted.
    EXPECT_NEAR(p.slot[kSaturatedLiquidEnthalpy], 182900, 50);
    EXPECT_DOUBLE_EQ(p.slot[kLiquidEnthalpy], 199.9919062298859 * 1000);
    EXPECT_NEAR(p.slot[kLatentHeat], 209800, 50);
    EXPECT_DOUBLE_EQ(p.slot[kVapourDensity], 21.0112757705061);
    EXPECT_DOUBLE_EQ(p.slot[kSaturationSlope], 16044.737398891393);
    EXPECT_NEAR(p.slot[kLiquidViscosity],
                     std::exp(-1.7604309933428623 - 0.012150808714553752 * -12.078012228661613 +
                              5.9362722679876e-06 * std::pow(12.078012228661613, 2) +
                              1.7716567779986074e-07 * std::pow(12.078012228661613, 3) +
                              1.1782404517359878e-10 * std::pow(12.078012228661613, 4) +
                              4.889002630881851e-11 * std::pow(12.078012228661613, 5)) /
                         1000,
                p.slot[kLiquidViscosity] * 1e-12);
    EXPECT_NEAR(At(21, 25, 0).slot[kLiquidEnthalpy] - p.slot[kLiquidEnthalpy], 25 * 1440, 2000);
}

TEST(RefrigerantProperties, SeventeenIsSixteen)
{
    for (double t = -40; t <= 60; t += 7.3) {
        const RefrigerantProperties a = At(16, t - 5, t), b = At(17, t - 5, t);
        EXPECT_EQ(a.slot, b.slot) << t;
        EXPECT_EQ(a.liquidPrandtl, b.liquidPrandtl);
        EXPECT_EQ(a.vapourPrandtl, b.vapourPrandtl);
    }
}

TEST(RefrigerantProperties, Glide)
{
    double glide = -1;
    EXPECT_EQ(GLD(9, 0, 0, 1, 0, &glide), 0);
    EXPECT_EQ(glide, 6.255607853);
    GLD(9, -20, 0, 3, 0.2, &glide);  // liquid temperature and oil change nothing
    EXPECT_EQ(glide, 6.255607853);
    GLD(4, 0, 0, 1, 0, &glide);
    EXPECT_EQ(glide, 0);
    for (int unknown : {0, 30, -5}) {
        glide = 42;
        GLD(unknown, 0, 0, 1, 0, &glide);
        EXPECT_EQ(glide, 42) << unknown;
    }
    EXPECT_EQ(GLD(9, 0, 0, 1, 0, nullptr), 0);

    for (int n : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 19, 20, 23, 25})
        for (double t = -40; t <= 60; t += 10)
            EXPECT_EQ(At(n, t, t).slot[kGlide], 0) << n << " at " << t;
}

TEST(RefrigerantProperties, SlopeOfTheSaturationCurve)
{
    // The slopes fitted here follow each fluid's saturation curve.
    for (int n : {16, 18, 22, 24, 25}) {
        for (double t = -30; t <= 50; t += 10) {
            const double curve = (GetSaturationPressure(t + 0.01, n) - GetSaturationPressure(t - 0.01, n)) / 0.02;
            EXPECT_NEAR(At(n, t, t).slot[kSaturationSlope], curve * 1000, curve * 1000 * 0.03) << n << " at " << t;
        }
    }
}

TEST(RefrigerantProperties, OilMixing)
{
    const RefrigerantProperties pure = At(6, 0, 0);
    const auto mixed = GetRefrigerantProperties(6, 0, 0, 4, 0.05);
    ASSERT_TRUE(mixed.has_value());
    const std::pair<std::size_t, double> expected[] = {
        {kLiquidDensity, 1274.0},     {kLiquidSpecificHeat, 1359.0}, {kLiquidConductivity, 0.09716},
        {kLiquidViscosity, 0.002620}, {kVapourSpecificHeat, 900.5},  {kVapourConductivity, 0.01219},
        {kVapourViscosity, 1.101e-05}, {kSurfaceTension, 0.01129}};
    for (auto [slot, value] : expected)
        EXPECT_NEAR(mixed->slot[slot], value, value * 5e-4) << slot;
    for (std::size_t slot : {kVapourDensity, kLatentHeat, kSaturatedLiquidEnthalpy, kLiquidEnthalpy,
                             kSaturationSlope, kGlide})
        EXPECT_EQ(mixed->slot[slot], pure.slot[slot]) << slot;
    EXPECT_EQ(mixed->liquidPrandtl, pure.liquidPrandtl);
    EXPECT_EQ(mixed->vapourPrandtl, pure.vapourPrandtl);
    EXPECT_NEAR(pure.liquidPrandtl, 3.724, 0.001);
    EXPECT_NEAR(pure.vapourPrandtl, 0.7920, 0.0005);

    // Without oil the oil number is not used; there is no oil outside 1..4
    // to mix, and no refrigerant outside 1..29.
    EXPECT_EQ(GetRefrigerantProperties(6, 0, 0, 99, 0)->slot, pure.slot);
    EXPECT_FALSE(GetRefrigerantProperties(6, 0, 0, 5, 0.05).has_value());
    EXPECT_FALSE(GetRefrigerantProperties(6, 0, 0, 0, 0.05).has_value());
    EXPECT_FALSE(GetRefrigerantProperties(0, 0, 0, 1, 0).has_value());
    EXPECT_FALSE(GetRefrigerantProperties(30, 0, 0, 1, 0).has_value());
}

TEST(RefrigerantProperties, OilViscosityGrades)
{
    // Kinematic viscosity in mm2/s at 40 °C and 100 °C.
    const double grades[][2] = {{30, 4.5}, {44, 5.7}, {65, 7.0}, {100, 8.6}};
    for (int oil = 1; oil <= kOilCount; ++oil) {
        for (int k = 0; k < 2; ++k) {
            const auto o = OilProperties(oil, k == 0 ? 40 : 100);
            ASSERT_TRUE(o.has_value());
            const double nu = (*o)[kLiquidViscosity] / (*o)[kLiquidDensity] * 1e6;
            EXPECT_NEAR(nu, grades[oil - 1][k], grades[oil - 1][k] * 2e-3) << oil;
        }
    }
    EXPECT_FALSE(OilProperties(0, 40).has_value());
}

}  // namespace
}  // namespace coilab
