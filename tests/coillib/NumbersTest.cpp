// Rounding and number-to-text functions of the coil library.
#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace coilab {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CoilNumbers, RoundHalfEven)
{
    struct Case {
        double x;
        int expected;
    };
    const Case cases[] = {
        {0.5, 0},    {1.5, 2},     {-1.5, -2},       {2.5, 2},       {3.5, 4},
        {-2.5, -2},  {2.4999, 2},  {-2.6, -3},       {20.5, 20},     {10.5, 10},
        {0.0, 0},    {-0.4, 0},    {7.0000001, 7},   {1e300, INT_MAX}, {-1e300, INT_MIN},
        {kInf, INT_MAX}, {kNaN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.x), c.expected) << c.x;
}

TEST(CoilNumbers, FloorAndTruncate)
{
    struct Case {
        double x;
        int floor;
        int trunc;
    };
    const Case cases[] = {
        {2.7, 2, 2},     {-2.0, -2, -2}, {-2.1, -3, -2}, {-0.5, -1, 0},
        {0.999, 0, 0},   {0.0, 0, 0},    {1e12, INT_MAX, INT_MAX},
        {-1e12, INT_MIN, INT_MIN}, {kNaN, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloorToInt(c.x), c.floor) << c.x;
        EXPECT_EQ(TruncToInt(c.x), c.trunc) << c.x;
    }
}

TEST(CoilNumbers, RoundToDecimals)
{
    struct Case {
        double x;
        int n;
        double expected;
    };
    const Case cases[] = {
        {23.75, 0, 24.0},
        {-2.5, 0, -2.0},   // halves go up, toward +infinity
        {1.005, 2, 1.0},   // 1.005 is stored below 1.005
        {23.744, 2, 23.74},
        {-1.25, 1, -1.2},
        {1234.5, -2, 1200.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundToDecimals(c.x, c.n), c.expected) << c.x << " " << c.n;

    EXPECT_EQ(RoundToTenDecimals(1.0 / 3.0), 0.3333333333);
    EXPECT_EQ(RoundToTenDecimals(2.0 / 3.0), 0.6666666667);
    EXPECT_EQ(RoundToTenDecimals(5.0), 5.0);
}

TEST(CoilNumbers, FormatTwoDecimals)
{
    struct Case {
        double x;
        const char* expected;
    };
    const Case cases[] = {
        {12.345, "12.35"}, {12.5, "12.5"}, {9.0, "9"},     {0.004, "0"},
        {7.9375, "7.94"},  {9.525, "9.53"}, {100.0, "100"}, {0.125, "0.13"},
        {54.0, "54"},      {22.66, "22.66"}, {-3.1, "-3.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTwoDecimals(c.x), c.expected) << c.x;
}

TEST(CoilNumbers, FormatNumberTrimmed)
{
    struct Case {
        double x;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, "2.5"},    {20.0, "20"},    {0.125, "0.125"}, {100.0, "100"},
        {12.0, "12"},    {2.25, "2.25"},  {1e-7, "0"},      {-3.5, "-3.5"},
        {1234567.125, "1234567.125"}, {0.1234567, "0.123457"}, {30.0, "30"},
        {kInf, "inf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumberTrimmed(c.x), c.expected) << c.x;
}

// FormatFixed writes what "%.*f" writes in the C locale, for the values the
// library formats and for the awkward ones (exact halves, huge values).
TEST(CoilNumbers, FormatFixedMatchesPrintfInTheCLocale)
{
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    const double values[] = {0.0, -0.0, 0.125, 0.375, 2.5, 1.005, 9.525, 7.9375, 12.345,
                             -12.345, 1e-7, 123456789.987654321, 1e22, -1e300, 1.7976931348623157e308,
                             4.9e-324, 0.1 + 0.2, 2.0 / 3.0};
    for (double v : values) {
        for (int decimals : {0, 2, 6}) {
            char expected[400];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
            EXPECT_EQ(FormatFixed(v, decimals), expected) << v << " " << decimals;
        }
    }
}

TEST(CoilNumbers, ParseNumber)
{
    EXPECT_EQ(ParseNumber("2.5"), 2.5);
    EXPECT_EQ(ParseNumber("  12"), 12.0);
    EXPECT_EQ(ParseNumber("+3.25x"), 3.25);
    EXPECT_EQ(ParseNumber("-1.5e2"), -150.0);
    EXPECT_EQ(ParseNumber("120"), 120.0);
    EXPECT_FALSE(ParseNumber("x1").has_value());
    EXPECT_FALSE(ParseNumber("").has_value());
    EXPECT_EQ(ParseNumber("2,5"), 2.0);  // reading stops at the comma
}

TEST(CoilNumbers, ParseLeadingIntReadsLikeAtoi)
{
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"28", 28},   {"04", 4},    {"  -12x", -12}, {"+7", 7},     {"A0", 0},
        {"", 0},      {"-", 0},     {"1 2", 1},      {"0099", 99},  {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseLeadingInt(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace coilab
