// The short integer paths of FloatToStrF (Fixed, Number) and TryStrToFloat
// against the general routines they fall back to: the same text, the same
// bits, for every kind of input, the hard ones (halves, values a hair off a
// half, the precision's edge) above all.
#include "framework/numbers/Exact.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using num::FloatFormat;

namespace {

std::string Bits(std::optional<double> v)
{
    if (!v)
        return "bad";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, *v, std::chars_format::hex);
    return std::string(buf, res.ptr) + (std::signbit(*v) ? " (negative)" : "");
}

// Values a table of Fixed texts meets, and the ones around them: k / 10^j
// (near halves when the last digit is 5), the neighbours of n + 0.5 at d
// decimals, the edges of each precision, random bit patterns, and the
// special values.
std::vector<double> FormatValues()
{
    std::mt19937_64 random(20261218);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.125,
                                  -0.125,
                                  2.675,
                                  0.005,
                                  0.05,
                                  0.5,
                                  -0.5,
                                  999999.5,
                                  999999.4999999999,
                                  1e15,
                                  1e15 - 0.5,
                                  4503599627370495.5,
                                  9007199254740993.0,
                                  1e300,
                                  -1e-300,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    auto nearby = [&values](double v) {
        values.push_back(v);
        values.push_back(std::nextafter(v, 0.0));
        values.push_back(std::nextafter(v, 2 * v + 1));
        values.push_back(-v);
    };
    for (int d = 0; d <= 18; ++d)
        for (int p = 1; p <= 15; ++p) {
            const double edge = std::pow(10.0, p - d);
            nearby(edge);
            nearby(edge - 0.5 * std::pow(10.0, -d));
        }
    for (int i = 0; i < 20000; ++i) {
        const int j = static_cast<int>(random() % 20);
        const auto k = static_cast<std::int64_t>(random() % 10'000'000'000'000'000);
        const std::int64_t digits = static_cast<std::int64_t>(std::pow(10.0, static_cast<double>(random() % 17)));
        nearby(static_cast<double>(k % digits) / std::pow(10.0, j));
        const int d = static_cast<int>(random() % 19);
        nearby((static_cast<double>(k % 1'000'000) + 0.5) / std::pow(10.0, d));
    }
    for (int i = 0; i < 20000; ++i) {
        const double v = std::bit_cast<double>(random());
        if (std::isfinite(v))
            values.push_back(v);
    }
    return values;
}

TEST(FastPathTest, FixedAndNumberTextsMatchTheGeneralRoutine)
{
    const std::vector<double> values = FormatValues();
    std::mt19937 random(7);
    int compared = 0;
    for (double v : values) {
        // Every precision and decimal count over a run of values, the ones the
        // programs use for all of them, and a few beyond the clamps.
        for (int round = 0; round < 4; ++round) {
            const int precision = round == 0 ? 4 : round == 1 ? 6 : static_cast<int>(random() % 18) - 1;
            const int decimals = round == 0 ? 0 : round == 1 ? 1 : static_cast<int>(random() % 22) - 1;
            for (FloatFormat format : {FloatFormat::Fixed, FloatFormat::Number}) {
                const QString fast = num::FloatToStrF(v, format, precision, decimals);
                const QString general = num::exact::FloatToStrF(v, format, precision, decimals);
                ASSERT_EQ(fast.toStdString(), general.toStdString())
                    << std::hexfloat << v << " precision " << precision << " decimals " << decimals
                    << (format == FloatFormat::Number ? " Number" : " Fixed");
                ++compared;
            }
            // The number a Fixed text holds, given with the text.
            double held = -1;
            const QString text = num::Fixed(v, precision, decimals, held);
            const QString general = num::exact::FloatToStrF(v, FloatFormat::Fixed, precision, decimals);
            ASSERT_EQ(text.toStdString(), general.toStdString());
            ASSERT_EQ(Bits(held), Bits(num::exact::TryStrToFloat(general).value_or(0))) << general.toStdString();
            // The same number without the text.
            ASSERT_EQ(Bits(num::FixedValue(v, precision, decimals)), Bits(held)) << general.toStdString();
        }
    }
    EXPECT_GT(compared, 500000);
}

// Texts the programs write and read back, their plain variants, and the
// ones the short path must leave alone: more than 2^53 in the digits, more
// than 22 decimals, exponents, separators in the wrong place.
std::vector<std::string> ParseTexts()
{
    std::mt19937_64 random(40);
    std::vector<std::string> texts = {"0",    "-0",    "+0",    "-0,0",  ",5",    "5,",     " 7 ",    "  -2,5  ",
                                      "",     " ",     "-",     "+",     ",",     "-,",     "1,2,3",  "1.5",
                                      "1 5",  "1,5e3", "1E-400", "1e400", "0x10",  "9007199254740992",
                                      "9007199254740993",  "9007199254740991,5", "18446744073709551616",
                                      "0,1234567890123456789012", "0,12345678901234567890123",
                                      "00000000000000000000000000001", "1,00000000000000000000000"};
    // Just above 2^53 the digits are no longer an exact double: the comma
    // anywhere in them.
    for (std::uint64_t m = (std::uint64_t{1} << 53) - 9; m <= (std::uint64_t{1} << 53) + 99; ++m) {
        const std::string digits = std::to_string(m);
        for (std::size_t at = 1; at < digits.size(); ++at)
            texts.push_back(digits.substr(0, at) + ',' + digits.substr(at));
    }
    auto comma = [](std::string s) {
        for (char& c : s)
            if (c == '.')
                c = ',';
        return s;
    };
    char buf[64];
    for (int i = 0; i < 30000; ++i) {
        const double v = std::bit_cast<double>(random());
        if (!std::isfinite(v))
            continue;
        const auto fixed =
            std::to_chars(buf, buf + sizeof buf, std::fmod(v, 1e9), std::chars_format::fixed, static_cast<int>(random() % 25));
        if (fixed.ec == std::errc())
            texts.push_back(comma(std::string(buf, fixed.ptr)));
        const auto shortest = std::to_chars(buf, buf + sizeof buf, v);
        texts.push_back(comma(std::string(buf, shortest.ptr)));
    }
    const char alphabet[] = "0123456789,,  -+eE.";
    for (int i = 0; i < 30000; ++i) {
        std::string s;
        const int length = static_cast<int>(random() % 24);
        for (int k = 0; k < length; ++k)
            s += random() % 4 == 0 ? alphabet[random() % (sizeof alphabet - 1)] : static_cast<char>('0' + random() % 10);
        texts.push_back(s);
    }
    return texts;
}

TEST(FastPathTest, ReadingMatchesTheGeneralRoutine)
{
    for (const std::string& text : ParseTexts()) {
        const QString q = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        ASSERT_EQ(Bits(num::TryStrToFloat(q)), Bits(num::exact::TryStrToFloat(q))) << '"' << text << '"';
    }
}

// Writing a value and reading the text back, as the ratings do, gives the
// number of the text whichever path wrote and read it.
TEST(FastPathTest, RoundTripOfFixedTexts)
{
    std::mt19937_64 random(5);
    for (int i = 0; i < 100000; ++i) {
        const double v = static_cast<double>(static_cast<std::int64_t>(random() % 2'000'000'000) - 1'000'000'000) /
                         static_cast<double>(random() % 100'000 + 1);
        const int precision = static_cast<int>(random() % 15) + 1;
        const int decimals = static_cast<int>(random() % 4);
        const QString text = num::Fixed(v, precision, decimals);
        ASSERT_EQ(text, num::exact::FloatToStrF(v, FloatFormat::Fixed, precision, decimals));
        ASSERT_EQ(Bits(num::TryStrToFloat(text)), Bits(num::exact::TryStrToFloat(text))) << text.toStdString();
    }
}

// A table of texts gives the texts and numbers of Fixed and IntToStr,
// whether a text is made or given again: values that repeat (the same
// rounded number from different values, both signs, other decimals) and
// more distinct ones than the table holds, so that slots are taken over.
TEST(FastPathTest, RememberedTextsAreTheTextsOfFixedAndIntToStr)
{
    num::FixedTexts texts;
    std::mt19937_64 random(11);
    std::vector<double> values = FormatValues();
    for (int i = 0; i < 50000; ++i)
        values.push_back(static_cast<double>(static_cast<std::int64_t>(random() % 4001) - 2000) / 7.0);
    for (int round = 0; round < 2; ++round)
        for (double v : values) {
            const int precision = static_cast<int>(random() % 8) + 1;
            const int decimals = static_cast<int>(random() % 4);
            double held = -1, expectedHeld = -2;
            const QString text = texts.Fixed(v, precision, decimals, held);
            ASSERT_EQ(text.toStdString(), num::Fixed(v, precision, decimals, expectedHeld).toStdString())
                << std::hexfloat << v << " precision " << precision << " decimals " << decimals;
            ASSERT_EQ(Bits(held), Bits(expectedHeld));
            ASSERT_EQ(texts.Fixed(v, precision, decimals), text);
        }
    std::vector<std::int64_t> wholes = {0, 1, -1, 9, -10, std::numeric_limits<std::int64_t>::max(),
                                        std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::min() + 1};
    for (int i = 0; i < 20000; ++i)
        wholes.push_back(static_cast<std::int64_t>(random() % 3001) - 1500);
    for (const std::int64_t w : wholes) {
        const std::string expected = QString::number(w).toStdString();
        ASSERT_EQ(num::IntToStr(w).toStdString(), expected);
        ASSERT_EQ(texts.IntToStr(w).toStdString(), expected);
    }
    // A whole number and the same number written with no decimals share
    // their text.
    double held = 0;
    EXPECT_EQ(texts.IntToStr(-1234), texts.Fixed(-1234.25, 6, 0, held));
}

}  // namespace
