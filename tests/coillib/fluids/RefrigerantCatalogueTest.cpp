// Refrigerant names and saturation pressures.
#include "Coilab.h"
#include "SaturationTable.h"
#include "core/Frame.h"
#include "fluids/Refrigerants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coilab {
namespace {

TEST(RefrigerantCatalogue, Names)
{
    const char* const names[] = {"",      "R718",  "R717",   "R744",  "R22",        "R123",  "R134a", "R152a",
                                 "R404A", "R407C", "R410A",  "R507A", "R290",       "R600A", "R1270", "",
                                 "R448A", "R449A", "407F",   "R1233zd(E)", "R32",   "R455A", "R452A", "R245fa",
                                 "R513A", "R1234ze(E)", "R417A", "R454A", "R454B", "R454C", ""};
    for (int n = 0; n <= 30; ++n)
        EXPECT_EQ(RefrigerantName(n), names[n]) << n;
    EXPECT_EQ(RefrigerantName(-1), "");

    char* text = GetRefrigerantName(19);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "R1233zd(E)");
    CoilabFree(text);
    text = GetRefrigerantName(15);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    CoilabFree(text);
    SetAllocatorForTesting([](std::size_t, std::size_t) -> void* { return nullptr; });
    EXPECT_EQ(GetRefrigerantName(6), nullptr);
    SetAllocatorForTesting(nullptr);
}

TEST(RefrigerantCatalogue, SaturationPressureEdgeCases)
{
    struct Case {
        int number;
        double t, pressure, tolerance;
    };
    const Case cases[] = {
        // Step tables: an entry for every T in (n - 1, n], lines beyond.
        {2, -60, 21.89, 1e-9},   {2, -60.5, 21.15, 1e-9}, {2, -59.5, 23.37, 0},  {2, 0, 429.38, 0},
        {2, 0.2, 445.68, 0},     {2, 1, 445.68, 0},       {2, 59, 2552.4, 0},    {2, 59.5, 2584.0, 1e-9},
        {2, 60, 2615.6, 1e-9},   {3, 29, 7050.9, 0},      {3, 29.5, 7132.3, 1e-9}, {3, 30, 7213.7, 1e-9},
        {3, -56, 530.65, 1e-9},  {12, 69.5, 2561.65, 1e-9}, {12, -50, 70.57, 1e-9},
        // Water: the first set from 100 °C, the second from 220 °C.
        {1, 100, 101.32, 0.005}, {1, 219.9, 2313.57, 0.005}, {1, 220, 2317.80, 0.005},
        // Polynomials.
        {4, 0, 498.025564155165, 0}, {28, 0, 729.299276238628, 1e-12},
        // No curve.
        {0, 20, 0, 0}, {-1, 20, 0, 0}, {30, 20, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetSaturationPressure(c.t, c.number), c.pressure, c.tolerance) << c.number << " at " << c.t;
}

TEST(RefrigerantCatalogue, StepTableEntries)
{
    const double at[] = {-50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60};
    const double entries[][12] = {
        {40.84, 71.69, 119.43, 190.08, 290.71, 429.38, 615.05, 857.48, 1167.2, 1555.4, 2034.0, NAN},
        {682.34, 1004.5, 1427.8, 1969.6, 2648.7, 3485.1, 4502.2, 5729.1, NAN, NAN, NAN, NAN},
        {NAN, 111.12, 167.83, 244.52, 345.28, 474.46, 636.6, 836.46, 1079.0, 1369.4, 1713.3, 2116.8},
    };
    const int numbers[] = {2, 3, 12};
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 12; ++i) {
            if (!std::isnan(entries[k][i])) {
                EXPECT_EQ(GetSaturationPressure(at[i], numbers[k]), entries[k][i]) << numbers[k] << " at " << at[i];
            }
        }
    }
    const std::pair<int, double> nearBounds[][2] = {{{-58, 24.93}, {57, 2429.5}}, {{-54, 578.05}, {-55, 553.97}},
                                                    {{-49, 74.0}, {69, 2536.5}}};
    for (int k = 0; k < 3; ++k)
        for (auto [t, p] : nearBounds[k])
            EXPECT_EQ(GetSaturationPressure(t, numbers[k]), p) << numbers[k] << " at " << t;
}

// Every curve rises with temperature, across the ends of the step tables
// and the changes of the water sets too.
TEST(RefrigerantCatalogue, CurvesRise)
{
    auto range = [](int n) {
        switch (n) {
        case 1: return std::pair{1.0, 340.0};
        case 2: return std::pair{-65.0, 65.0};
        case 3: return std::pair{-60.0, 35.0};
        case 12: return std::pair{-55.0, 75.0};
        default: return std::pair{-40.0, 60.0};
        }
    };
    for (int n = 1; n <= kRefrigerantCount; ++n) {
        const auto [low, high] = range(n);
        double previous = GetSaturationPressure(low, n);
        for (double t = low + 0.25; t <= high; t += 0.25) {
            const double p = GetSaturationPressure(t, n);
            ASSERT_GE(p, previous) << n << " at " << t;
            previous = p;
        }
    }
    EXPECT_NEAR(GetSaturationPressure(100 - 1e-9, 1), GetSaturationPressure(100, 1), 1e-6);
}

TEST(RefrigerantCatalogue, SeventeenHasTheCurveOfSixteen)
{
    for (double t = -40; t <= 60; t += 3.7)
        EXPECT_EQ(GetSaturationPressure(t, 17), GetSaturationPressure(t, 16)) << t;
}

// The curves fitted here (water below 100 °C, R123, R600A, R1270, R452A)
// against the dew pressure of the tables, and a few fixed points.
TEST(RefrigerantCatalogue, FittedCurves)
{
    EXPECT_NEAR(GetSaturationPressure(20, 1), 2.339, 0.003);
    EXPECT_NEAR(GetSaturationPressure(90, 1), 70.18, 0.1);
    EXPECT_NEAR(GetSaturationPressure(0, 13), 156.96, 0.2);
    EXPECT_NEAR(GetSaturationPressure(0, 14), 584.1, 0.6);
    EXPECT_NEAR(GetSaturationPressure(0, 22), 556.77, 0.6);
    EXPECT_NEAR(GetSaturationPressure(0, 5), 32.65, 0.05);
    EXPECT_GT(GetSaturationPressure(-40, 5), 0);

    struct Curve {
        int number;
        double low, high;
    };
    for (const Curve& c : {Curve{1, 0, 100}, Curve{5, -40, 60}, Curve{13, -40, 60}, Curve{14, -40, 60},
                           Curve{22, -40, 60}}) {
        const auto table = refit::Table::Load(REFRIGERANT_TABLES, c.number);
        if (!table)
            GTEST_SKIP() << "no saturation tables in " << REFRIGERANT_TABLES;
        for (std::size_t i = 0; i < table->Rows(); ++i) {
            const double t = table->At("T_C", i);
            if (t < c.low || t > c.high)
                continue;
            const double expected = table->At("p_dew_kPa", i);
            EXPECT_NEAR(GetSaturationPressure(t, c.number), expected, expected * 0.002) << c.number << " at " << t;
        }
    }
}

}  // namespace
}  // namespace coilab
