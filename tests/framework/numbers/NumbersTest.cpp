/*
 * Pins down how numbers become text and text becomes numbers, with a comma for decimals and a
 * point for thousands, and how values round to whole numbers and convert between m³/h and l/s.
 * Most tests walk a table of inputs and exact results; the formatting tables all feed one
 * parameterized test. Rounding differs by route: Fixed text takes halves away from zero, Round
 * takes them to the even neighbour. The last test repeats a sample of conversions under other
 * locales, which are process-wide, and puts the saved ones back at its end.
 */
#include "framework/numbers/Numbers.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using num::FloatFormat;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN compares unequal even to itself, so it serves only as an input here; the checks compare the
// text or integer made from it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The meaning of digits depends on the form. In Fixed and Number it counts decimals; in an
// exponent it is the least number of exponent digits, so 2 gives "E06". A Fixed value that falls
// back to the general form therefore turns its decimals into exponent width.
struct FormatCase {
    double value;
    FloatFormat format;
    int precision;
    int digits;
    const char* expected;
};

// Also the case's name in the test list: "Fixed 123456.789 p7 d2".
std::ostream& operator<<(std::ostream& os, const FormatCase& c)
{
    // Indexed by the enum's numeric value, so the names must stand in the order of FloatFormat's
    // values.
    static const char* const names[] = {"General", "Exponent", "Fixed", "Number"};
    // Ten digits keep 123456.789 whole in the name; the stream's default of six would print
    // 123457.
    return os << names[static_cast<int>(c.format)] << ' ' << std::setprecision(10) << c.value << " p" << c.precision
              << " d" << c.digits;
}

class FloatToStrFTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FloatToStrFTest, Formats)
{
    const FormatCase& c = GetParam();
    // Converting to std::string makes this a comparison of contents with the expected characters,
    // not of pointers.
    EXPECT_EQ(num::FloatToStrF(c.value, c.format, c.precision, c.digits).toStdString(), c.expected);
}

// Rounding happens once, half away from zero on the decimal expansion, at
// the nearer of precision and decimals; a value with more integer digits
// than the precision falls back to the general form.
INSTANTIATE_TEST_SUITE_P(Fixed, FloatToStrFTest, testing::Values(
    FormatCase{123456.789, FloatFormat::Fixed, 7, 2, "123456,80"},
    FormatCase{123.456, FloatFormat::Fixed, 4, 2, "123,50"},
    FormatCase{12.3, FloatFormat::Fixed, 15, 4, "12,3000"},
    FormatCase{2.675, FloatFormat::Fixed, 15, 2, "2,67"},   // stored as 2.67499999...
    FormatCase{0.125, FloatFormat::Fixed, 15, 2, "0,13"},   // exact half: away from zero
    FormatCase{-0.125, FloatFormat::Fixed, 15, 2, "-0,13"},
    FormatCase{2.5, FloatFormat::Fixed, 15, 0, "3"},
    FormatCase{-2.5, FloatFormat::Fixed, 15, 0, "-3"},
    FormatCase{0.5, FloatFormat::Fixed, 15, 0, "1"},
    FormatCase{0.005, FloatFormat::Fixed, 15, 2, "0,01"},   // first digit decides
    FormatCase{0.0049, FloatFormat::Fixed, 15, 2, "0,00"},
    FormatCase{-0.001, FloatFormat::Fixed, 15, 2, "0,00"},  // no "-0,00"
    FormatCase{-0.0, FloatFormat::Fixed, 15, 1, "0,0"},
    FormatCase{1e-20, FloatFormat::Fixed, 15, 2, "0,00"},
    FormatCase{1234567.0, FloatFormat::Fixed, 6, 2, "1,23457E06"},
    FormatCase{999999.5, FloatFormat::Fixed, 6, 0, "1E6"},  // rounds up past the precision
    FormatCase{999999.4, FloatFormat::Fixed, 6, 0, "999999"},
    FormatCase{0.1, FloatFormat::Fixed, 15, 18, "0,100000000000000000"},
    FormatCase{1e300, FloatFormat::Fixed, 15, 2, "1E300"}));

// Grouping comes after rounding: 999.999 first becomes 1000,00 and only then gets its point. Seven
// integer digits at precision 6 leave the Number form, and with it the grouping.
INSTANTIATE_TEST_SUITE_P(Number, FloatToStrFTest, testing::Values(
    FormatCase{1234567.891, FloatFormat::Number, 15, 2, "1.234.567,89"},
    FormatCase{-1234.5, FloatFormat::Number, 15, 2, "-1.234,50"},
    FormatCase{999.999, FloatFormat::Number, 15, 2, "1.000,00"},
    FormatCase{123456789.0, FloatFormat::Number, 15, 0, "123.456.789"},
    FormatCase{123.0, FloatFormat::Number, 15, 0, "123"},
    FormatCase{0.5, FloatFormat::Number, 15, 2, "0,50"},
    FormatCase{1234567.0, FloatFormat::Number, 6, 2, "1,23457E06"}));

// General: shortest form; fixed notation from 0,0001 up to `precision`
// integer digits. Exponent: all `precision` digits and a signed exponent.
INSTANTIATE_TEST_SUITE_P(GeneralAndExponent, FloatToStrFTest, testing::Values(
    FormatCase{1234.5678, FloatFormat::General, 6, 0, "1234,57"},
    FormatCase{1234567.0, FloatFormat::General, 6, 2, "1,23457E06"},
    FormatCase{0.00001234, FloatFormat::General, 2, 3, "1,2E-005"},
    FormatCase{0.0001, FloatFormat::General, 15, 0, "0,0001"},
    FormatCase{0.00005, FloatFormat::General, 15, 0, "5E-5"},
    FormatCase{0.00009999999, FloatFormat::General, 4, 0, "0,0001"},  // decided after rounding
    FormatCase{99999.0, FloatFormat::General, 4, 0, "1E5"},
    FormatCase{double{num::FacteurLS}, FloatFormat::General, 15, 0, "3,59999990463257"},
    FormatCase{double{num::FacteurLS}, FloatFormat::General, 7, 0, "3,6"},
    FormatCase{123.456, FloatFormat::Exponent, 6, 2, "1,23456E+02"},
    FormatCase{0.00123, FloatFormat::Exponent, 3, 0, "1,23E-3"},
    FormatCase{-1.5, FloatFormat::Exponent, 4, 4, "-1,500E+0000"},
    FormatCase{0.0, FloatFormat::Exponent, 4, 2, "0,000E+00"},
    FormatCase{9.99, FloatFormat::Exponent, 2, 2, "1,0E+01"},
    FormatCase{1.5, FloatFormat::Exponent, 1, 0, "2E+0"}));

// Precision and digits play no part here, and only infinity carries a sign. These texts do not
// read back: the float parser refuses "INF" and "NAN".
INSTANTIATE_TEST_SUITE_P(NotFinite, FloatToStrFTest, testing::Values(
    FormatCase{kNaN, FloatFormat::Fixed, 15, 2, "NAN"},
    FormatCase{kInf, FloatFormat::Number, 15, 2, "INF"},
    FormatCase{-kInf, FloatFormat::General, 15, 0, "-INF"},
    FormatCase{-kInf, FloatFormat::Exponent, 15, 0, "-INF"}));

TEST(FloatToStrTest, GeneralWithFifteenDigits)
{
    // Fifteen significant digits set the limits. 123456789012345 just fits, while 1e15 has sixteen
    // integer digits and turns to an exponent. Ten integer digits leave five decimals, hence
    // "1234567890,12346". 0.1 + 0.2 is a hair above 0.3, but the excess lies beyond the fifteenth
    // digit and the trailing zeros are dropped.
    const std::vector<std::pair<double, const char*>> cases = {
        {1e20, "1E20"},
        {1.5, "1,5"},
        {0.1, "0,1"},
        {1e-6, "1E-6"},
        {1000.0, "1000"},
        {-2.5, "-2,5"},
        {0.0, "0"},
        {-0.0, "0"},
        {1e15, "1E15"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1,23456789012346E15"},
        {1234567890.123456789, "1234567890,12346"},
        {2.0 / 3.0, "0,666666666666667"},
        {0.1 + 0.2, "0,3"},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(num::FloatToStr(value).toStdString(), expected);
    }
}

TEST(RoundingTest, RoundHalvesToEvenAndTruncTowardZero)
{
    struct Case {
        double value;
        std::int64_t round;
        std::int64_t trunc;
    };
    // 2.5 goes to 2 and 3.5 to 4, the even neighbours, though Fixed writes 2.5 as "3". 1e15 + 0.5
    // is still an exact half in a double, so it goes to the even 1e15. Values beyond 64 bits stop
    // at the nearest limit and NaN gives 0; a plain cast of these would be undefined in C++.
    const Case cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 3},
        {-2.5, -2, -2},
        {-3.5, -4, -3},
        {0.5, 0, 0},
        {-0.5, 0, 0},
        {1.5, 2, 1},
        {2.4999999, 2, 2},
        {2.5000001, 3, 2},
        {-2.9, -3, -2},
        {1e15 + 0.5, 1000000000000000, 1000000000000000},
        {1e300, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()},
        {-kInf, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()},
        {kNaN, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(num::Round(c.value), c.round);
        EXPECT_EQ(num::Trunc(c.value), c.trunc);
    }
}

TEST(FlowTest, SinglePrecisionFactor)
{
    // The factor is the single 3.5999999046..., so 9 m³/h is 2.50000007 l/s
    // and rounds up where the exact 2.5 would round to even.
    EXPECT_EQ(num::Round(9 / 3.6), 2);
    // 1050 / 3,6 is 291,67 and rounds to 292.
    const std::pair<double, std::int64_t> toLs[] = {{9, 3}, {27, 8}, {1050, 292}, {3.6, 1}};
    for (const auto& [m3h, ls] : toLs) {
        SCOPED_TRACE(m3h);
        EXPECT_EQ(num::M3hToLs(m3h), ls);
    }
    // The way back does not restore the start, since both directions round to whole numbers: 1050
    // m³/h gives 292 l/s, and 292 × 3,6 = 1051,2 gives 1051. Likewise 9 becomes 3, and 3 becomes
    // 11.
    EXPECT_EQ(num::LsToM3h(292), 1051);
    EXPECT_EQ(num::LsToM3h(3), 11);
}

TEST(ParseTest, GoodFloats)
{
    // Spaces around the number are accepted, and one side of the comma may be empty. A value too
    // small for a double reads as 0, whereas one too large is refused, as "1e400" is below.
    const std::pair<const char*, double> cases[] = {
        {"1,5", 1.5},      {" -2,5E3 ", -2500.0}, {",5", 0.5},   {"5,", 5.0},
        {"+7", 7.0},       {"1e-3", 0.001},       {"1,5e+2", 150.0}, {"00012,50", 12.5},
        {"0", 0.0},        {"1E-400", 0.0},       {"1,7976931348623157E308", 1.7976931348623157e308},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = num::TryStrToFloat(QString::fromUtf8(text));
        // Stops the test here on a failed parse, because the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, value);
        EXPECT_EQ(num::StrToFloat(QString::fromUtf8(text)), value);
    }
}

TEST(ParseTest, BadFloats)
{
    // The point is refused even as a thousands separator, so grouped Number texts cannot be read
    // back. A lone comma or sign has no digits, an exponent needs some, and spaces inside the
    // number are an error. Hexadecimal is for integers only.
    const char* const cases[] = {"1.5", "1.000", "1.000,5", "",   "   ",  "abc",  "1,5x", "1e400",
                                 "-1e400", ",",  "-",       "1,2,3", "1E", "1E+", "- 1", "1 5",
                                 "e5",  "1,5 E3", "INF",   "NAN",  "0x10"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(num::TryStrToFloat(QString::fromUtf8(text)).has_value());
        EXPECT_EQ(num::StrToFloatDef(QString::fromUtf8(text), 7.5), 7.5);
    }
}

TEST(ParseTest, Integers)
{
    // Hexadecimal may fill all 32 bits, so "$FFFFFFFF" is -1, while "$100000000" needs a 33rd bit
    // and fails. The sign goes before the prefix: "-$10" is -16, but "$-1" is refused.
    const std::pair<const char*, int> good[] = {
        {"12", 12},   {" -7", -7},  {"+5", 5},     {"007", 7},           {"$1F", 31},
        {"0x10", 16}, {"0XfF", 255}, {"-$10", -16}, {"$FFFFFFFF", -1},    {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
    };
    for (const auto& [text, value] : good) {
        SCOPED_TRACE(text);
        // An empty optional never equals a value, so a failed parse fails this check too.
        EXPECT_EQ(num::TryStrToInt(QString::fromUtf8(text)), value);
    }
    // Unlike floats, integers may have leading spaces but no trailing ones: " -7" reads, "12 "
    // does not.
    const char* const bad[] = {"",   " ",  "12 ", "2147483648", "-2147483649", "$100000000", "1,5",
                               "1.0", "$", "0x",  "abc",        "1e3",         "--1",        "$-1"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(num::TryStrToInt(QString::fromUtf8(text)).has_value());
        EXPECT_EQ(num::StrToIntDef(QString::fromUtf8(text), -99), -99);
    }
}

TEST(ParseTest, ThrowingFormsNameTheText)
{
    try {
        num::StrToFloat(QStringLiteral("1,5x"));
        // Reached only if nothing was thrown; it also ends the test, so the integer half is then
        // not run.
        FAIL() << "no exception";
    } catch (const num::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'1,5x' is not a valid floating point value");
        // The exception keeps the refused text by itself besides the message, and expected() tells
        // which kind of number was wanted.
        EXPECT_EQ(e.text(), QStringLiteral("1,5x"));
        EXPECT_EQ(e.expected(), num::ConversionError::Expected::Float);
    }
    try {
        num::StrToInt(QStringLiteral("1,5"));
        FAIL() << "no exception";
    } catch (const num::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'1,5' is not a valid integer value");
        EXPECT_EQ(e.expected(), num::ConversionError::Expected::Integer);
    }
}

// Everything the module produces, as one text, to compare across locales.
std::string Sample()
{
    std::string s;
    // 1234567.891 brings in both the decimal comma and the grouping points, the characters a
    // locale could change.
    for (double v : {1234567.891, -0.125, 1e-6, 2.675})
        for (FloatFormat f : {FloatFormat::General, FloatFormat::Exponent, FloatFormat::Fixed, FloatFormat::Number})
            s += num::FloatToStrF(v, f, 15, 2).toStdString() + ' ';
    s += num::IntToStr(-1234567).toStdString() + ' ';
    // "1.5" and "1.000" must be refused and come out as -1; a parser following a locale could read
    // them as numbers.
    for (const char* text : {"1,5", "1.5", " -2,5E3 ", "1.000", "1,5e-2"})
        s += num::FloatToStr(num::StrToFloatDef(QString::fromUtf8(text), -1)).toStdString() + ' ';
    return s + std::to_string(num::StrToIntDef(QStringLiteral("1.000"), -1));
}

TEST(LocaleTest, ResultsIgnoreTheProcessLocale)
{
    // Taken before any locale is changed, as the text all later samples must equal.
    const std::string reference = Sample();
    // A null name only asks for the current locale. The answer is copied because later setlocale
    // calls may overwrite the returned string.
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    const QLocale savedQt;

    std::vector<std::string> skipped;
    for (const char* name : {"de_DE.UTF-8", "en_US.UTF-8"}) {
        SCOPED_TRACE(name);
        // A null result means the locale is not available and the current one stays in force, so
        // comparing would prove nothing.
        if (!std::setlocale(LC_ALL, name)) {
            skipped.emplace_back(name);
            continue;
        }
        // A mismatch is recorded without leaving the test, so the restoring calls below still run.
        EXPECT_EQ(Sample(), reference);
    }
    // The C locale goes back first, so the Qt defaults are tried on their own.
    std::setlocale(LC_ALL, savedC.c_str());
    // German and English swap the roles of comma and point, so a dependence on Qt's default locale
    // would show in one of them.
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English)}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(Sample(), reference);
    }
    QLocale::setDefault(savedQt);
    for (const std::string& name : skipped)
        std::cout << "[   NOTE   ] locale " << name << " not installed, not tried\n";
}

}  // namespace
