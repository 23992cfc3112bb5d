#include "core/Numbers.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace coilab {

namespace {

// Converts an integral-valued double to int without undefined behaviour.
int SaturateToInt(double integral)
{
    if (std::isnan(integral))
        return 0;
    if (integral >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (integral <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(integral);
}

// Removes trailing zeros after the decimal point, then a final point.
std::string TrimZeros(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

int RoundHalfEven(double x)
{
    const double a = std::fabs(x);
    const double i = std::trunc(a);
    double r;
    if (a - i == 0.5)
        r = std::fmod(i, 2.0) == 0.0 ? i : i + 1.0;
    else
        r = std::trunc(a + 0.5);
    return SaturateToInt(x < 0 ? -r : r);
}

int FloorToInt(double x)
{
    const double i = std::trunc(x);
    return SaturateToInt(x < 0 && i != x ? i - 1.0 : i);
}

int TruncToInt(double x)
{
    return SaturateToInt(std::trunc(x));
}

double RoundToDecimals(double x, int n)
{
    const double p = std::pow(10.0, n);
    return std::floor(x * p + 0.5) / p;
}

double RoundToTenDecimals(double x)
{
    return std::floor(x * 1e10 + 0.5) / 1e10;
}

std::string FormatFixed(double x, int decimals)
{
    // The longest fixed text of a double: 309 integer digits, sign, point
    // and the decimals.
    std::array<char, 400> buffer;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 60)
        decimals = 60;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

std::string FormatTwoDecimals(double x)
{
    const std::string fraction = FormatFixed(x - std::trunc(x), 6);
    if (fraction.size() > 4 && fraction[4] == '5')
        x += 0.005;
    return TrimZeros(FormatFixed(x, 2));
}

std::string FormatNumberTrimmed(double x)
{
    return TrimZeros(FormatFixed(x, 6));
}

std::optional<double> ParseNumber(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    if (start < text.size() && text[start] == '+')
        ++start;
    double value = 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr == first)
        return std::nullopt;
    return value;
}

int ParseLeadingInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace coilab
