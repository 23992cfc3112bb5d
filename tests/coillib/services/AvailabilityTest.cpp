#include "services/Availability.h"

#include <gtest/gtest.h>

#include <string_view>

namespace coilab {
namespace {

// 4 rows of 20 tubes, 1000 mm, fin type 1, fin spacing code 5 (2.3 mm), 500 kg.
AvailabilityQuery Coil(int tubes = 20, int rows = 4, double length = 1000, int finType = 1, int finSpacing = 5,
                       double freeFinSpacing = 0, double weight = 500)
{
    return {tubes, rows, length, finType, finSpacing, freeFinSpacing, weight};
}

constexpr std::string_view kCode528 = "5.28.CU.10.AL.20.04.1000.23.W.X.X.008.080.R 1\" L";

struct VerdictCase {
    const char* what;
    std::string_view code;
    AvailabilityQuery query;
    int expected;
};

TEST(CoilAvailability, Verdicts)
{
    const VerdictCase cases[] = {
        {"unknown prefix", "9.27.CU.10.AL.20.04.1000.23.W", Coil(), kUnknownPrefix},
        {"code shorter than a prefix", "5.28.C", Coil(), kUnknownPrefix},
        {"empty code", "", Coil(), kUnknownPrefix},
        {"class 1 passes every criterion", kCode528, Coil(), kAvailable},
        {"weight remark in class 1", kCode528, Coil(20, 4, 1000, 1, 5, 0, 900), kAvailable},
        {"between the weight ranges", kCode528, Coil(20, 4, 1000, 1, 5, 0, 850.5), kAvailable},
        {"too heavy for classes 1 and 2", kCode528, Coil(20, 4, 1000, 1, 5, 0, 1800), kNotAvailable},
        {"just above the remark range", kCode528, Coil(20, 4, 1000, 1, 5, 0, 1700.5), kNotAvailable},
        {"one row, tubes with a remark", kCode528, Coil(5, 1), kAvailable},
        {"fin spacing code 10 not covered", kCode528, Coil(20, 4, 1000, 1, 10), kNotAvailable},
        {"fin spacing code 12 not covered", kCode528, Coil(20, 4, 1000, 1, 12), kNotAvailable},
        {"fin spacing code 16 not covered", kCode528, Coil(20, 4, 1000, 1, 16), kNotAvailable},
        {"fin spacing code 17 not covered", kCode528, Coil(20, 4, 1000, 1, 17), kNotAvailable},
        {"fin spacing code beyond the table", kCode528, Coil(20, 4, 1000, 1, 26), kNotAvailable},
        {"free fin spacing inside 1.6-2.5", kCode528, Coil(20, 4, 1000, 1, 21, 2.0), kAvailable},
        {"free fin spacing above 2.5", kCode528, Coil(20, 4, 1000, 1, 21, 2.6), kNotAvailable},
        {"fin type 11", kCode528, Coil(20, 4, 1000, 11), kNotAvailable},
        {"fin type 11, other prefix", "6.35.CU", Coil(20, 4, 1000, 11), kNotAvailable},
        {"fin type 0 is no fin", kCode528, Coil(20, 4, 1000, 0), kNotAvailable},
        {"no tubes", kCode528, Coil(0, 4), kNotAvailable},
        {"1.28.CU: class 3 limits out of reach", "1.28.CU", Coil(20, 4, 1000, 2, 4, 0, 100), kNotAvailable},
    };
    for (const VerdictCase& c : cases)
        EXPECT_EQ(CalculateAvailability(c.code, c.query), c.expected) << c.what;
}

// Weights count as the next whole kilogram: the class-1 ranges 0-850 (pass)
// and 851-1700 (remark) leave no gap.
TEST(CoilAvailability, WeightRangesAreContiguous)
{
    const struct {
        double weight;
        int status;
    } cases[] = {
        {0, AVAILABILITY_PASS}, {850, AVAILABILITY_PASS}, {850.01, AVAILABILITY_REMARK},
        {850.5, AVAILABILITY_REMARK}, {851, AVAILABILITY_REMARK}, {1700, AVAILABILITY_REMARK},
        {1700.2, AVAILABILITY_FAIL}, {-1, AVAILABILITY_FAIL},
    };
    for (const auto& c : cases) {
        Availability block;
        CalculateAvailability(kCode528, Coil(20, 4, 1000, 1, 5, 0, c.weight), block);
        EXPECT_EQ(ElementOf(block, 1, kWeight).status, c.status) << c.weight;
    }
}

TEST(CoilAvailability, RemarksDoNotFailTheClass)
{
    Availability block;
    ASSERT_EQ(CalculateAvailability(kCode528, Coil(5, 1, 1000, 1, 5, 0, 900), block), kAvailable);
    const AvailabilityElement tubes = ElementOf(block, 1, kTubesPerRow);
    const AvailabilityElement weight = ElementOf(block, 1, kWeight);
    EXPECT_EQ(tubes.passed, 0);
    EXPECT_EQ(tubes.status, AVAILABILITY_REMARK);
    EXPECT_EQ(weight.passed, 0);
    EXPECT_EQ(weight.status, AVAILABILITY_REMARK);
    // Class 3 is not offered for this prefix: every criterion that depends on
    // it fails.
    EXPECT_EQ(ElementOf(block, 3, kClassOffered).status, AVAILABILITY_FAIL);
    EXPECT_EQ(ElementOf(block, 3, kRows).status, AVAILABILITY_FAIL);
}

// Class 3 of 6.35.CR, one row of 50 tubes, 3000 mm: tubes (2-52) and length
// (100-6000) pass on their own, but neither size range holds whole. Range 1
// qualifies by its length: the tubes status turns to a failure, the length
// status stays a pass, and the passed flags keep what the criteria gave.
TEST(CoilAvailability, SizeLimitsOfClassThree)
{
    Availability block;
    EXPECT_EQ(CalculateAvailability("6.35.CR", Coil(50, 1, 3000, 2, 4, 0, 100), block), kAvailable);
    EXPECT_EQ(ElementOf(block, 3, kTubesPerRow).passed, 1);
    EXPECT_EQ(ElementOf(block, 3, kTubesPerRow).status, AVAILABILITY_FAIL);
    EXPECT_EQ(ElementOf(block, 3, kLength).passed, 1);
    EXPECT_EQ(ElementOf(block, 3, kLength).status, AVAILABILITY_PASS);
    // Classes 1 and 2 decide: class 1 passes.
    for (int criterion = 1; criterion <= kAvailabilityCriteria; ++criterion)
        EXPECT_EQ(ElementOf(block, 1, criterion).status, AVAILABILITY_PASS) << criterion;

    // 40 tubes at 3000 mm lie inside range 1: class 3 passes.
    CalculateAvailability("6.35.CR", Coil(40, 1, 3000, 2, 4, 0, 100), block);
    for (int criterion = 1; criterion <= kAvailabilityCriteria; ++criterion)
        EXPECT_EQ(ElementOf(block, 3, criterion).status, AVAILABILITY_PASS) << criterion;

    // 50 tubes at 2000 mm lie inside range 2.
    CalculateAvailability("6.35.CR", Coil(50, 1, 2000, 2, 4, 0, 100), block);
    EXPECT_EQ(ElementOf(block, 3, kTubesPerRow).status, AVAILABILITY_PASS);
    EXPECT_EQ(ElementOf(block, 3, kLength).status, AVAILABILITY_PASS);
}

// Class 3 alone: 6.76.CU is offered in no other class. 1 row of 50 tubes
// fails its tube range (2-46) before the size limits are looked at.
TEST(CoilAvailability, ClassThreeAlone)
{
    EXPECT_EQ(CalculateAvailability("6.76.CU", Coil(40, 2, 3000, 2, 4, 0, 3200)), kAvailable);
    EXPECT_EQ(CalculateAvailability("6.76.CU", Coil(40, 2, 3000, 2, 4, 0, 3200.5)), kNotAvailable);
    EXPECT_EQ(CalculateAvailability("6.76.CU", Coil(50, 1, 3000, 2, 4, 0, 100)), kNotAvailable);
    EXPECT_EQ(CalculateAvailability("6.76.CU", Coil(40, 2, 6500, 2, 4, 0, 100)), kNotAvailable);
    // Fin type 1 (limit column 1) is not offered in class 3.
    EXPECT_EQ(CalculateAvailability("6.76.CU", Coil(40, 2, 3000, 1, 4, 0, 100)), kNotAvailable);
}

TEST(CoilAvailability, FinTableIndices)
{
    const int finTypes[][2] = {{1, 1}, {3, 2}, {21, 2}, {29, 3}, {22, 4}, {25, 8}, {26, 9}, {7, 42},
                               {30, 44}, {9, 81}, {33, 84}, {10, 121}, {31, 162}, {32, 204}, {11, -1}, {15, 15}};
    for (const auto& f : finTypes)
        EXPECT_EQ(FinTypeIndex(f[0]), f[1]) << f[0];
    EXPECT_EQ(FinSpacingIndex(10), -1);
    EXPECT_EQ(FinSpacingIndex(21), 0);
    EXPECT_EQ(FinSpacingIndex(5), 5);
    EXPECT_EQ(FindCodePrefixIndex("7.27.CU.10"), 1);
    EXPECT_EQ(FindCodePrefixIndex("6.60.CU"), 49);
    EXPECT_EQ(FindCodePrefixIndex("6.60.C"), 0);
}

}  // namespace
}  // namespace coilab
